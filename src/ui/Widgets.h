#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class QAbstractItemView;
class QLabel;
class QLineEdit;
class QListWidget;
class QPalette;
class QPushButton;
class QWidget;

namespace mur {
struct CountText;
struct RowMeaning;
}  // namespace mur

namespace mur::ui {

// The fixed-pitch font of the lists and their header labels.
QFont listFont();
// The windows' own font.
QFont windowFont();

QPushButton* makeButton(const QString& name, const QString& text, QWidget* parent);
QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent);
// The header line above the roster and locker room lists, its columns explained in its tooltip.
QLabel* makeRosterHeader(const QString& name, QWidget* parent);
// A read-only, centred box for a number, which a screen reader reads as a read-only value.
QLineEdit* makeCountBox(const QString& name, const QString& accessibleName, QWidget* parent);
// Gives a list its name, the fixed-pitch font and at least the room for `columns` characters
// and `rows` rows.
void shapeList(QAbstractItemView* list, const QString& name, const QString& accessibleName,
               int columns, int rows);
// A list in the fixed-pitch font, at least wide enough for `columns` characters and high enough
// for `rows` rows.
QListWidget* makeList(const QString& name, const QString& accessibleName, int columns, int rows,
                      QWidget* parent);

// Puts `rows` into a list and marks the rows `marked` as the core holds the marks, the first of
// them current; none (or only rows the list lacks, such as -1) leaves no row marked and none
// current.
void setRows(QListWidget* list, const QStringList& rows, const std::vector<int>& marked);
// The same for rows of players: each row also says what it means to a screen reader (its
// accessible text, with the ratings as its description), and an injured player's row is drawn in
// the warning colour. `meanings[i]` belongs to `rows[i]`.
void setRows(QListWidget* list, const QStringList& rows, const std::vector<RowMeaning>& meanings,
             const std::vector<int>& marked);

// What a player row keeps beside its text: its ratings in words, and whether he is injured.
inline constexpr int kRatingsRole = Qt::UserRole + 1;
inline constexpr int kInjuredRole = Qt::UserRole + 2;

// What a row of a list tells a screen reader and its own drawing, for each of the roles above
// and Qt's accessible text and description: the one way the roster, the locker room and the
// statistics rows read. Nothing for another role.
QVariant rowMeaningData(const RowMeaning& meaning, int role);

// A text colour that stands out as a warning and stays readable on the palette's base, light or
// dark.
QColor warningColour(const QPalette& palette);

// Shows a count, red when out of range; the reason for the red joins the box's accessible name.
void showCount(QLineEdit* box, const CountText& count);

// Gives a window its fixed size and puts it in the middle of the primary screen.
void centreOnScreen(QWidget* window);

// Gives a resizable window its first size, the one its layout asks for with every list at its
// full height, but no larger than the available geometry of the screen it opens on; lets its
// lists shrink from then on, so that every control stays reachable on a small screen; and
// puts it in the middle of that screen.
void fitOnScreen(QWidget* window);

// Where a main window lies, in the two measures that a window system sets as asked, even before
// it has put its frame around the window: the top left corner of the frame (QWidget::move) and
// the size inside the frame (QWidget::resize). The frame's whole size, set back as the size
// inside, would cost the window its frame at every start.
struct WindowPlacement {
    QPoint frameTopLeft;
    QSize size;
    bool operator==(const WindowPlacement&) const = default;
};

// The placement of a window whose frame covers `frameGeometry` around `geometry`.
WindowPlacement placementOf(const QRect& frameGeometry, const QRect& geometry);

// The frame, `frame` being its margins, of a window placed at `placement`, moved and shrunk as
// far as needed to lie wholly in `available`.
QRect placedFrame(const WindowPlacement& placement, const QMargins& frame, const QRect& available);

// Puts a window back at `placement`, moved and shrunk onto the screen that holds its middle;
// false, and nothing changes, when no screen holds it. A window not yet shown has no frame yet,
// so only the moving and shrinking allow for a guessed one.
bool restorePlacement(QWidget* window, const WindowPlacement& placement);

}  // namespace mur::ui
