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

#include "ui/DialogPrompt.h"
#include "ui/ProgramStart.h"

namespace {

// Runs the event loop until the window is really on the screen.
void waitUntilShown(QWidget& window) {
    window.show();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// The bare window of `width` x `height` pixels, with a label if asked.
int showBare(int& argc, char** argv, int width, int height, bool label) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(width, height);
    if (label) {
        new QLabel(QStringLiteral("MUR-GM"), &window);
    }
    waitUntilShown(window);
    return 0;
}

// The main window on the league in `folder`, started as the program starts it.
int showMain(int& argc, char** argv, const char* folder) {
    mur::ui::DialogPrompt prompt;
    mur::ui::ProgramApplication app(argc, argv, prompt);
    mur::ui::MainWindowStart start(folder, prompt);
    if (!start.open()) {
        return 1;
    }
    waitUntilShown(start.window);
    std::printf("%d %d\n", start.window.width(), start.window.height());
    return 0;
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
    return bare || label ? showBare(qtArgc, argv, std::atoi(argv[2]), std::atoi(argv[3]), label)
                         : showMain(qtArgc, argv, argv[1]);
}
