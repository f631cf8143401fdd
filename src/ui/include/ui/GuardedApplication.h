#pragma once

#include <QApplication>
#include <string_view>

namespace mur {
class UserPrompt;
}

namespace mur::ui {

// The application, with one boundary between the handlers and Qt's event loop: an exception
// that leaves a handler (an index out of range, memory running out) stops that one action and
// is told to the manager with the core's internal error texts, instead of ending the program
// on the spot. The files are left as they are, and the windows stay usable.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    // The prompt that tells the manager; without one the error goes to standard error.
    void setPrompt(UserPrompt* prompt) { prompt_ = prompt; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void tellInternalError(std::string_view what);

    UserPrompt* prompt_ = nullptr;
    // An error met while one is being told goes to standard error only, so that a fault in the
    // message box itself cannot open box after box.
    bool telling_ = false;
};

}  // namespace mur::ui
