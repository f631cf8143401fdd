#include "ui/ScreenFit.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace mur::ui {

void centreOnScreen(QWidget* window) {
    window->setFixedSize(window->sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window->move(screen->availableGeometry().center() - window->rect().center());
    }
}

namespace {

// A list shrinks to this many rows and columns when its window is too small for all of them.
constexpr int kShrunkRows = 4;
constexpr int kShrunkColumns = 40;

// The frame the window system puts around a window: known once the window has been shown,
// and until then the title bar and borders the style draws for a window of its own.
QMargins frameMargins(const QWidget* window) {
    if (const QWindow* handle = window->windowHandle();
        handle != nullptr && !handle->frameMargins().isNull()) {
        return handle->frameMargins();
    }
    const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return {border, title + border, border, border};
}

void letListsShrink(QWidget* window) {
    for (QAbstractItemView* list : window->findChildren<QAbstractItemView*>()) {
        if (list->window() != window) {
            continue;  // a list of a window that this one owns
        }
        const QFontMetrics metrics(list->font());
        const int frame = 2 * list->frameWidth() + 4;
        list->setMinimumSize(
            std::min(list->minimumWidth(),
                     metrics.horizontalAdvance(QString(kShrunkColumns, u'0')) + frame),
            std::min(list->minimumHeight(), metrics.height() * kShrunkRows + frame));
        // A row wider than its list can then be scrolled to its end.
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // The layouts between the list and the window keep the list's old minimum until they
        // are told; the window's own minimum follows once its layout is laid out again.
        for (QWidget* inside = list; inside != nullptr; inside = inside->parentWidget()) {
            inside->updateGeometry();
            if (QLayout* layout = inside->layout()) {
                layout->invalidate();
                layout->activate();
            }
            if (inside == window) {
                break;
            }
        }
    }
}

// Moves and sizes a window so that its frame, `margins` around it, is `frame`.
void placeFrame(QWidget* window, const QRect& frame, const QMargins& margins) {
    window->resize(frame.marginsRemoved(margins).size().expandedTo(window->minimumSize()));
    window->move(frame.topLeft());
}

}  // namespace

QRect clampedFrame(QRect frame, const QRect& available) {
    frame.setSize(frame.size().boundedTo(available.size()));
    frame.moveLeft(
        std::clamp(frame.left(), available.left(), available.right() - frame.width() + 1));
    frame.moveTop(
        std::clamp(frame.top(), available.top(), available.bottom() - frame.height() + 1));
    return frame;
}

void placeShrinkable(QWidget* window, const std::function<QRect(const QMargins&)>& frameFor) {
    letListsShrink(window);
    const QMargins margins = frameMargins(window);
    placeFrame(window, frameFor(margins), margins);
}

void fitOnScreen(QWidget* window) {
    const QSize wanted = window->sizeHint();
    const QScreen* screen = window->screen();
    if (screen == nullptr) {
        letListsShrink(window);
        window->resize(wanted);
        return;
    }
    const QRect available = screen->availableGeometry();
    placeShrinkable(window, [&](const QMargins& margins) {
        QRect frame(QPoint(), wanted.grownBy(margins));
        frame.moveCenter(available.center());
        return clampedFrame(frame, available);
    });
}

}  // namespace mur::ui
