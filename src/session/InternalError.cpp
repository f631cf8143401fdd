/*
 * Builds the texts shown when an action stops on an internal error: the error's own words after a
 * fixed lead-in, plus a fixed detail paragraph.
 */
#include "session/InternalError.h"

namespace mur {

InternalErrorTexts internalErrorTexts(std::string_view what) {
    // Only the message changes with `what`; the detail text is the same for every error.
    return {
        .message = "MUR-GM met an internal error: " + std::string(what),
        .detail =
            "The action stopped where the error met it. Every file MUR-GM writes is "
            "written whole or not at all, so the league files and your line files are as "
            "they were or whole, and none was removed. You may go on working; should "
            "anything look wrong, close MUR-GM and start it again. If the error comes "
            "back, please report it with the words above and what you did before it.",
    };
}

}  // namespace mur
