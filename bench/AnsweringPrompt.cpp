#include "AnsweringPrompt.h"

namespace mur::bench {

int AnsweringPrompt::pickJerseyNumber(const std::string&, const std::array<bool, 100>& taken) {
    for (int number = 1; number < 100; ++number) {
        if (!taken[static_cast<std::size_t>(number)]) {
            return number;
        }
    }
    return 0;
}

}  // namespace mur::bench
