/*
 * Writes a byte buffer to a real file through std::ofstream, truncating whatever the file held
 * before.
 */
#include "doubles/DiskBytes.h"

#include <fstream>
#include <stdexcept>

#include "league/PathText.h"

namespace mur::build {

void writeBytes(const std::filesystem::path& path, const Bytes& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()),
              static_cast<std::streamsize>(data.size()));
    // One check after the write is enough: a failed open leaves the stream failed, so the write
    // does nothing and this still throws.
    if (!out) {
        throw std::runtime_error("cannot write " + utf8Text(path));
    }
}

}  // namespace mur::build
