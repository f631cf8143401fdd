/*
 * Builds the About dialog: the emblem beside an enlarged bold title and the version, a
 * description, credits and the licence text read from the application's resources, and an OK
 * button. Everything is laid out in nested box layouts under one fixed-size constraint, so the
 * dialog takes the size its contents ask for.
 */
#include "ui/frmAbout.h"

#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Controls.h"
#include "ui/Fonts.h"

namespace mur::ui {
namespace {

QFrame* separator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QString licenceText() {
    QFile file(QStringLiteral(":/LICENSE"));
    // A licence resource that cannot be opened leaves the licence box empty rather than raising an
    // error.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About MUR-GM"));
    setFont(windowFont());

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setPixmap(QPixmap(QStringLiteral(":/mur-gm.png")));
    icon->setAccessibleName(tr("MUR-GM emblem"));
    auto* title = makeLabel(QStringLiteral("lblTitle"),
                            tr("MUR-GM, the general manager for a VKS2 hockey league"), this);
    QFont titleFont = title->font();
    // The title's point size grows by 1.6: a 9-point font becomes 14.4 points.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    title->setFont(titleFont);
    auto* version = makeLabel(QStringLiteral("lblVersion"),
                              tr("Version %1").arg(QStringLiteral(MUR_GM_VERSION)), this);
    auto* description =
        makeLabel(QStringLiteral("lblDescription"),
                  tr("The general manager's desk for a club of a simulated ice-hockey league:\n"
                     "rosters, transfers, the game roster and lines, and the team's statistics."),
                  this);
    auto* credits = makeLabel(QStringLiteral("lblDisclaimer"),
                              tr("Written by the MUR-GM developers. Built with Qt.\n"
                                 "Free software under the MIT licence:"),
                              this);
    auto* licence = new QPlainTextEdit(licenceText(), this);
    licence->setObjectName(QStringLiteral("txtLicence"));
    licence->setAccessibleName(tr("Licence"));
    licence->setReadOnly(true);
    licence->setFont(listFont());
    // Room for the licence's widest line; its height scrolls.
    licence->setMinimumWidth(licence->fontMetrics().horizontalAdvance(QString(80, u'0')));
    // Eight lines of the licence font high, whatever the licence's length.
    licence->setFixedHeight(licence->fontMetrics().lineSpacing() * 8);
    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);

    auto* heading = new QVBoxLayout;
    heading->addWidget(title);
    heading->addWidget(version);
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    // The stretch factor of 1 gives the heading all the width the icon leaves.
    top->addLayout(heading, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(separator(this));
    layout->addWidget(description);
    layout->addWidget(separator(this));
    layout->addWidget(credits);
    layout->addWidget(licence);
    layout->addLayout(bottom);
    // SetFixedSize makes the dialog take its layout's size hint and stops the user resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // OK is the default button (Enter) and QDialog rejects on Escape: both close the window.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace mur::ui
