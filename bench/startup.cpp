// Start-up cost of the real main window next to its floor, a bare window of the same size.
//   mur-gm-startup LEAGUE_FOLDER     shows the main window on the league, prints its size, ends
//   mur-gm-startup --bare W H         shows a bare window of W x H pixels, ends
//   mur-gm-startup --label W H        the bare window with one line of text: what showing any
//                                     text costs (the font database), for comparison
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <memory>

#include "session/Session.h"
#include "ui/DialogPrompt.h"
#include "ui/frmMain.h"

namespace {

// Runs the event loop until the window is really on the screen.
void waitUntilShown(QWidget& window) {
    window.show();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool bare = argc == 4 && std::strcmp(argv[1], "--bare") == 0;
    const bool label = argc == 4 && std::strcmp(argv[1], "--label") == 0;
    if (!bare && !label && argc != 2) {
        std::fprintf(stderr,
                     "usage: mur-gm-startup LEAGUE_FOLDER | --bare WIDTH HEIGHT | "
                     "--label WIDTH HEIGHT\n");
        return 2;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    if (bare || label) {
        QWidget window;
        window.resize(std::atoi(argv[2]), std::atoi(argv[3]));
        if (label) {
            new QLabel(QStringLiteral("MUR-GM"), &window);
        }
        waitUntilShown(window);
        return 0;
    }
    mur::Session session(argv[1]);
    mur::ui::DialogPrompt prompt;
    mur::ui::frmMain window(session, prompt);
    prompt.setOwner(&window);
    if (!window.load()) {
        return 1;
    }
    waitUntilShown(window);
    std::printf("%d %d\n", window.width(), window.height());
    return 0;
}
