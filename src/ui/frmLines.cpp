#include "ui/frmLines.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "lines/Dressing.h"
#include "lines/LineEditor.h"
#include "lines/LineFileActions.h"
#include "ui/LeagueText.h"
#include "ui/LockerRoomFrame.h"
#include "ui/Widgets.h"

namespace mur::ui {

namespace {

const QStringList kSituationCaptions = {"5 on 5", "4 on 4", "5 on 4", "5 on 3", "4 on 5", "3 on 5"};
const QStringList kBoxLetters = {"C", "L", "R", "D", "D"};

// White with black text where a player can go, the button face where the situation has no
// place.
void paintNameBox(QLineEdit* box, bool enabled) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base,
                     enabled ? QColor(Qt::white) : QApplication::palette().color(QPalette::Button));
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
    box->setEnabled(enabled);
}

}  // namespace

frmLines::frmLines(Session& session, UserPrompt& prompt, std::function<void()> refreshAll,
                   QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      session_(session),
      prompt_(prompt),
      refreshAll_(std::move(refreshAll)) {
    setObjectName(QStringLiteral("frmLines"));
    setWindowTitle(tr("Lines"));
    setFont(windowFont());
    locker_ = new LockerRoomFrame(LockerRoomWindow::Lines, QStringLiteral("Label8"),
                                  QStringLiteral("Label7"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(locker_);
    layout->addWidget(buildSituations());
    layout->addWidget(buildLines());
    setFixedSize(sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }

    connect(locker_, &LockerRoomFrame::rowMarked, this, &frmLines::gamebox_click);
    connect(locker_, &LockerRoomFrame::positionChosen, this, &frmLines::position_click);
}

QWidget* frmLines::buildSituations() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    auto* group = new QButtonGroup(row);
    for (int s = 0; s < kSituations; ++s) {
        auto* button = new QRadioButton(kSituationCaptions[s], row);
        button->setObjectName(QStringLiteral("linechoice_%1").arg(s));
        group->addButton(button, s);
        layout->addWidget(button);
        linechoice_[static_cast<std::size_t>(s)] = button;
        connect(button, &QRadioButton::clicked, this, [this, s] { linechoice_click(s); });
    }
    layout->addStretch();
    return row;
}

QLineEdit* frmLines::makeNameBox(const QString& name, const QString& accessibleName) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFixedWidth(QFontMetrics(box->font()).horizontalAdvance(QString(21, u'n')) + 12);
    box->installEventFilter(this);
    paintNameBox(box, true);
    return box;
}

QWidget* frmLines::buildLines() {
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout;
    constexpr int kLines = 3;
    constexpr int kBoxesPerLine = kLineBoxes / kLines;
    for (int line = 0; line < kLines; ++line) {
        grid->addWidget(
            makeLabel(QStringLiteral("Label%1").arg(line + 2), tr("Line%1").arg(line + 1), area), 0,
            2 * line + 1);
        for (int place = 0; place < kBoxesPerLine; ++place) {
            const int k = line * kBoxesPerLine + place;
            auto* letter = makeLabel(QStringLiteral("Label5_%1").arg(k), kBoxLetters[place], area);
            QLineEdit* box = makeNameBox(QStringLiteral("roster_%1").arg(k),
                                         tr("Line %1, %2").arg(line + 1).arg(kBoxLetters[place]));
            letter->setBuddy(box);
            roster_[static_cast<std::size_t>(k)] = box;
            grid->addWidget(letter, place + 1, 2 * line);
            grid->addWidget(box, place + 1, 2 * line + 1);
        }
    }
    auto* goalieLabel = makeLabel(QStringLiteral("Label1"), tr("Starting goalie"), area);
    goalie_ = makeNameBox(QStringLiteral("goalie"), tr("Starting goalie"));
    goalieLabel->setBuddy(goalie_);
    grid->addWidget(goalieLabel, 0, 2 * kLines + 1);
    grid->addWidget(goalie_, 1, 2 * kLines + 1);

    auto* lineWrite = makeButton(QStringLiteral("LineWrite"), tr("Make line file"), area);
    auto* exit = makeButton(QStringLiteral("exit"), tr("Exit"), area);
    lineWrite->setToolTip(tr("Check the lines and write the team's line file"));
    connect(lineWrite, &QPushButton::clicked, this, &frmLines::LineWrite_click);
    connect(exit, &QPushButton::clicked, this, &QDialog::hide);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(lineWrite);
    buttons->addWidget(exit);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);
    return area;
}

void frmLines::render() {
    locker_->render(session_.game.lockerRoom);
    const LinesView& view = session_.game.lines;
    linechoice_.at(static_cast<std::size_t>(view.currentSituation))->setChecked(true);
    for (std::size_t k = 0; k < roster_.size(); ++k) {
        roster_[k]->setText(fromLeagueText(view.boxes[k]));
        paintNameBox(roster_[k], view.boxEnabled[k]);
    }
    goalie_->setText(fromLeagueText(view.goalie));
}

bool frmLines::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == goalie_) {
            goalie_click();
        }
        for (std::size_t k = 0; k < roster_.size(); ++k) {
            if (watched == roster_[k]) {
                roster_click(static_cast<int>(k));
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

int frmLines::markedRow() const {
    return session_.game.lockerRoom.mark(LockerRoomWindow::Lines).row;
}

void frmLines::linechoice_click(int situation) {
    chooseSituation(session_, situation);
    refreshAll_();
}

void frmLines::roster_click(int box) {
    placeInLine(session_, markedRow(), box);
    refreshAll_();
}

void frmLines::goalie_click() {
    chooseStartingGoalie(session_, prompt_, markedRow());
    refreshAll_();
}

void frmLines::gamebox_click(int row) {
    markLockerRoomRow(session_, LockerRoomWindow::Lines, row);
    refreshAll_();
}

void frmLines::position_click(int code) {
    chooseGamePosition(session_, prompt_, LockerRoomWindow::Lines, code);
    refreshAll_();
}

void frmLines::LineWrite_click() {
    writeTeamLineFile(session_, prompt_);
    refreshAll_();
}

}  // namespace mur::ui
