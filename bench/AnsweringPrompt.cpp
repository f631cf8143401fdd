/*
 * Answers every jersey number question without asking, with what firstFree(1) returns.
 */
#include "AnsweringPrompt.h"

namespace mur::bench {

int AnsweringPrompt::pickJerseyNumber(const std::string&, const JerseyNumbers& numbers) {
    return numbers.firstFree(1);
}

}  // namespace mur::bench
