#include "ui/Widgets.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <iterator>
#include <vector>

#include "lines/GameState.h"
#include "roster/RosterDisplay.h"
#include "ui/LeagueText.h"
#include "ui/SpokenWidgets.h"

namespace mur::ui {

// Both fonts are ones the system has: asking for a family that is not installed makes the font
// database search for a substitute, which costs more than all the rest of the start-up. Where the
// system's fixed-pitch font is not one (Qt's offscreen platform on Windows names a proportional
// font), the lists take the first fixed-pitch family installed of those Windows and Linux have.
QFont listFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!QFontInfo(font).fixedPitch()) {
        for (const QString& family :
             {QStringLiteral("Consolas"), QStringLiteral("Courier New"),
              QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")}) {
            if (QFontDatabase::isFixedPitch(family)) {
                font.setFamily(family);
                break;
            }
        }
    }
    font.setPointSizeF(9);
    return font;
}

QFont windowFont() {
    QFont font = QApplication::font();
    font.setPointSizeF(9);
    return font;
}

namespace {

// Enter presses the focused button, as on Windows; Qt's own buttons take only Space outside a
// dialog's default-button scheme, which these buttons stay out of.
class EnterPressesButton final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

}  // namespace

QPushButton* makeButton(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->installEventFilter(new EnterPressesButton(button));
    return button;
}

QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QLabel* makeRosterHeader(const QString& name, QWidget* parent) {
    QLabel* header = makeLabel(name, fromLeagueText(std::string(kRosterHeader)), parent);
    header->setFont(listFont());
    const QString explained = fromLeagueText(std::string(kRosterColumnsExplained));
    header->setToolTip(explained);
    header->setAccessibleDescription(explained);
    return header;
}

// The name a count box has when its count is in range.
constexpr const char* kPlainNameProperty = "plainAccessibleName";

QLineEdit* makeCountBox(const QString& name, const QString& accessibleName, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    readAsValue(box);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setProperty(kPlainNameProperty, accessibleName);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFixedWidth(QFontMetrics(box->font()).horizontalAdvance(QStringLiteral("0000")) + 12);
    return box;
}

void shapeList(QAbstractItemView* list, const QString& name, const QString& accessibleName,
               int columns, int rows) {
    list->setObjectName(name);
    list->setAccessibleName(accessibleName);
    list->setFont(listFont());
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFontMetrics metrics(list->font());
    const int frame = 2 * list->frameWidth() + 4;
    list->setMinimumWidth(metrics.horizontalAdvance(QString(columns, u'0')) + frame + 16);
    list->setMinimumHeight(metrics.height() * rows + frame + 2);
}

QListWidget* makeList(const QString& name, const QString& accessibleName, int columns, int rows,
                      QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setUniformItemSizes(true);
    shapeList(list, name, accessibleName, columns, rows);
    return list;
}

void setRows(QListWidget* list, const QStringList& rows, const std::vector<int>& marked) {
    if (list->count() != rows.size()) {
        list->clear();
        list->addItems(rows);
    } else {
        for (int i = 0; i < rows.size(); ++i) {
            if (list->item(i)->text() != rows[i]) {
                list->item(i)->setText(rows[i]);
            }
        }
    }
    std::vector<int> shown;
    std::copy_if(marked.begin(), marked.end(), std::back_inserter(shown),
                 [list](int row) { return row >= 0 && row < list->count(); });
    if (shown.empty()) {
        // No current row either: a key that acts on the current row must not find one that the
        // manager did not mark, and the arrow keys start again at the top.
        list->selectionModel()->clear();
        return;
    }
    list->setCurrentRow(shown.front());
    for (const int row : shown) {
        list->item(row)->setSelected(true);
    }
}

void setRows(QListWidget* list, const QStringList& rows, const std::vector<RowMeaning>& meanings,
             const std::vector<int>& marked) {
    setRows(list, rows, marked);
    const QColor normal = list->palette().color(QPalette::Text);
    const QColor warning = warningColour(list->palette());
    static const RowMeaning unknown;
    for (int row = 0; row < list->count(); ++row) {
        const auto r = static_cast<std::size_t>(row);
        const RowMeaning& meaning = r < meanings.size() ? meanings[r] : unknown;
        QListWidgetItem* item = list->item(row);
        for (const int role : {int(Qt::AccessibleTextRole), int(Qt::AccessibleDescriptionRole),
                               kRatingsRole, kInjuredRole}) {
            item->setData(role, rowMeaningData(meaning, role));
        }
        item->setForeground(meaning.injured ? warning : normal);
    }
}

QVariant rowMeaningData(const RowMeaning& meaning, int role) {
    switch (role) {
        case Qt::AccessibleTextRole:
            return fromLeagueText(meaning.spoken);
        case Qt::AccessibleDescriptionRole:
        case kRatingsRole:
            return fromLeagueText(meaning.description);
        case kInjuredRole:
            return meaning.injured;
        default:
            return {};
    }
}

QColor warningColour(const QPalette& palette) {
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    return dark ? QColor(0xff, 0x8a, 0x65) : QColor(0xb3, 0x26, 0x1e);
}

void showCount(QLineEdit* box, const CountText& count) {
    box->setText(QString::fromStdString(count.text));
    const QString plainName = box->property(kPlainNameProperty).toString();
    box->setAccessibleName(count.warning.empty() ? plainName
                                                 : plainName + QStringLiteral(", ") +
                                                       QString::fromStdString(count.warning));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, count.red ? QColor(Qt::red)
                                               : QApplication::palette(box).color(QPalette::Text));
    box->setPalette(palette);
}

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

// `frame` cut down to `available` and moved into it.
QRect clampedFrame(QRect frame, const QRect& available) {
    frame.setSize(frame.size().boundedTo(available.size()));
    frame.moveLeft(
        std::clamp(frame.left(), available.left(), available.right() - frame.width() + 1));
    frame.moveTop(
        std::clamp(frame.top(), available.top(), available.bottom() - frame.height() + 1));
    return frame;
}

// Moves and sizes a window so that its frame, `margins` around it, is `frame`.
void placeFrame(QWidget* window, const QRect& frame, const QMargins& margins) {
    window->resize(frame.marginsRemoved(margins).size().expandedTo(window->minimumSize()));
    window->move(frame.topLeft());
}

}  // namespace

void fitOnScreen(QWidget* window) {
    const QSize wanted = window->sizeHint();
    letListsShrink(window);
    const QScreen* screen = window->screen();
    if (screen == nullptr) {
        window->resize(wanted);
        return;
    }
    const QRect available = screen->availableGeometry();
    const QMargins margins = frameMargins(window);
    QRect frame(QPoint(), wanted.grownBy(margins));
    frame.moveCenter(available.center());
    placeFrame(window, clampedFrame(frame, available), margins);
}

WindowPlacement placementOf(const QRect& frameGeometry, const QRect& geometry) {
    return {frameGeometry.topLeft(), geometry.size()};
}

QRect placedFrame(const WindowPlacement& placement, const QMargins& frame, const QRect& available) {
    return clampedFrame(QRect(placement.frameTopLeft, placement.size.grownBy(frame)), available);
}

bool restorePlacement(QWidget* window, const WindowPlacement& placement) {
    const QRect inside(placement.frameTopLeft, placement.size);
    const QScreen* screen = QGuiApplication::screenAt(inside.center());
    if (screen == nullptr || inside.isEmpty()) {
        return false;
    }
    letListsShrink(window);
    const QMargins margins = frameMargins(window);
    placeFrame(window, placedFrame(placement, margins, screen->availableGeometry()), margins);
    return true;
}

}  // namespace mur::ui
