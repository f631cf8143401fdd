#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mur {

// Paths travel as UTF-8 text on both systems: a folder typed, chosen or stored as "Ligå" names
// the same folder on Linux, where a name is bytes, and on Windows, where it is UTF-16. A plain
// std::string would be taken in the system's code page on Windows instead.

// The path that UTF-8 `text` names; a byte that is no part of a UTF-8 character becomes U+FFFD
// where names are UTF-16, and stays as it is where names are bytes.
std::filesystem::path pathFromUtf8(std::string_view text);

// `text` with every byte sequence that is no UTF-8 character (a stray continuation byte, a
// character cut short, an overlong form, a surrogate, a byte no UTF-8 uses) replaced by U+FFFD,
// one for each longest start of a character, as Unicode recommends; whole characters stay.
std::string mendedUtf8(std::string_view text);

// The path whose name is `bytes` themselves where names are bytes; nothing where names are
// UTF-16, which bytes name only through a code page.
std::optional<std::filesystem::path> pathOfBytes(std::string_view bytes);

// `path` as UTF-8 text, for messages, settings and lists.
std::string utf8Text(const std::filesystem::path& path);

}  // namespace mur
