#include "league/windows/WindowsErrors.h"

#include <array>

namespace mur {

std::string windowsErrorText(DWORD error) {
    std::array<char, 512> text{};
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, MAKELANGID(LANG_ENGLISH, SUBLANG_DEFAULT),
                                        text.data(), static_cast<DWORD>(text.size()), nullptr);
    std::string sentence(text.data(), length);
    while (!sentence.empty() && (sentence.back() == '\n' || sentence.back() == '\r' ||
                                 sentence.back() == '.' || sentence.back() == ' ')) {
        sentence.pop_back();
    }
    return sentence.empty() ? "Windows error " + std::to_string(error) : sentence;
}

}  // namespace mur
