/*
 * Catches exceptions thrown while handling events so they do not leave the event loop. Each is
 * written to standard error and shown through the prompt once one is set.
 */
#include "ui/GuardedApplication.h"

#include <exception>
#include <iostream>
#include <string>

#include "league/UserPrompt.h"
#include "session/InternalError.h"

namespace mur::ui {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        tellInternalError(error.what());
    } catch (...) {
        tellInternalError("an error of unknown kind");
    }
    // An event whose handler threw counts as not handled.
    return false;
}

void GuardedApplication::tellInternalError(std::string_view what) {
    const InternalErrorTexts texts = internalErrorTexts(what);
    std::cerr << "mur-gm: " << texts.message << "\n";
    // telling_ stops a second message while one is shown, such as an error thrown from an event
    // handled inside the message box's own loop.
    if (prompt_ == nullptr || telling_) {
        return;
    }
    telling_ = true;
    try {
        prompt_->detailedMessage(texts.message, texts.detail);
    } catch (...) {
        std::cerr << "mur-gm: the internal error could not be shown\n";
    }
    telling_ = false;
}

}  // namespace mur::ui
