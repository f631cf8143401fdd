/*
 * Shows the opening window with the program's emblem, a heading, an explanation and three buttons:
 * open a league folder, open the demo league, or quit. Opening asks for a folder through
 * `chooseFolder_` and checks it with `chosenLeague`. The demo button goes through
 * `demoLeagueToOpen` with `demoFolder_` and a builder that uses the default demo seed. Both paths
 * end in `openLeague`, which stores the folder in `league_` and accepts only when there is one.
 * Quit rejects.
 */
#include "ui/frmWelcome.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "demo/DemoLeague.h"
#include "session/Welcome.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/LeagueSettings.h"

namespace mur::ui {
namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QPushButton* makeWelcomeButton(const QString& name, const WelcomeButton& texts, QWidget* parent) {
    QPushButton* button = makeButton(name, text(texts.label), parent);
    button->setAccessibleName(text(texts.name));
    button->setAccessibleDescription(text(texts.description));
    button->setToolTip(text(texts.description));
    return button;
}

}  // namespace

frmWelcome::frmWelcome(FileSystem& fs, UserPrompt& prompt, std::filesystem::path demoFolder)
    : fs_(fs),
      prompt_(prompt),
      chooseFolder_(dialogFolderChooser(this)),
      demoFolder_(std::move(demoFolder)) {
    const WelcomeTexts texts = welcomeTexts(demoFolder_, homeFolder());
    setObjectName(QStringLiteral("frmWelcome"));
    setWindowTitle(text(texts.title));  // it names the program already
    setFont(windowFont());

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("welcomeIcon"));
    icon->setPixmap(QPixmap(QStringLiteral(":/mur-gm.png")));
    icon->setAccessibleName(tr("MUR-GM emblem"));
    QLabel* heading = makeLabel(QStringLiteral("welcomeHeading"), text(texts.heading), this);
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    QLabel* explanation =
        makeLabel(QStringLiteral("welcomeExplanation"), text(texts.explanation), this);
    explanation->setWordWrap(true);
    // The explanation is built from `demoFolder_` and the home folder, so it is shown as plain
    // text and no character in it is read as markup.
    explanation->setTextFormat(Qt::PlainText);

    QPushButton* open = makeWelcomeButton(QStringLiteral("welcomeOpen"), texts.open, this);
    QPushButton* demo = makeWelcomeButton(QStringLiteral("welcomeDemo"), texts.demo, this);
    QPushButton* quit = makeWelcomeButton(QStringLiteral("welcomeQuit"), texts.quit, this);
    // Enter opens a league folder, the way most managers come; Escape quits.
    open->setDefault(true);
    open->setFocus();

    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    auto* words = new QVBoxLayout;
    words->addWidget(heading);
    words->addWidget(explanation);
    top->addLayout(words, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(open);
    buttons->addWidget(demo);
    buttons->addStretch(1);
    buttons->addWidget(quit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // A width of about 60 average characters keeps the word-wrapped explanation from being laid
    // out as a narrow column.
    explanation->setMinimumWidth(explanation->fontMetrics().averageCharWidth() * 60);
    // The window's size is fixed to what its layout asks for, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(open, &QPushButton::clicked, this, [this] { welcomeOpen_click(); });
    connect(demo, &QPushButton::clicked, this, [this] { welcomeDemo_click(); });
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
}

void frmWelcome::welcomeOpen_click() {
    openLeague(chosenLeague(fs_, prompt_, chooseFolder_(homeFolder())));
}

void frmWelcome::welcomeDemo_click() {
    // The demo builder is handed over as a function that always uses the default seed.
    openLeague(demoLeagueToOpen(fs_, prompt_, demoFolder_, homeFolder(),
                                [] { return build::buildDemoLeague(build::kDefaultDemoSeed); }));
}

// Stays open, so that the manager can try another way, when there is no league to open.
void frmWelcome::openLeague(const std::optional<std::filesystem::path>& folder) {
    // An empty result stores nothing and does not accept.
    if (folder) {
        league_ = folder;
        accept();
    }
}

}  // namespace mur::ui
