#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace mur::build {

// A small splitmix64 generator. The demo league must come out byte for byte the same from the
// same seed on every machine, which the standard library's distributions do not promise.
class DemoRandom {
public:
    explicit DemoRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A number in 0..bound-1; 0 when bound is 0. The slight bias of the modulo is harmless here.
    unsigned below(std::uint64_t bound) {
        return bound == 0 ? 0u : static_cast<unsigned>(next() % bound);
    }

    // A number in low..high, both included.
    int between(int low, int high) {
        return low + static_cast<int>(below(static_cast<std::uint64_t>(high - low) + 1));
    }

    bool chance(unsigned percent) { return below(100) < percent; }

    template <typename T>
    void shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::swap(items[i - 1], items[below(i)]);
        }
    }

private:
    std::uint64_t state_;
};

}  // namespace mur::build
