#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include "league/UserPrompt.h"

namespace mur::fuzz {

// Says No to every question and picks the first free number.
class QuietPrompt : public UserPrompt {
public:
    void message(const std::string&) override {}
    bool confirm() override { return false; }
    int pickJerseyNumber(const std::string&, const std::array<bool, 100>& taken) override {
        for (int k = 0; k < 100; ++k) {
            if (!taken[static_cast<std::size_t>(k)]) {
                return k;
            }
        }
        return 0;
    }
};

// Stops the fuzzer on a broken promise, whatever the build type.
inline void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace mur::fuzz
