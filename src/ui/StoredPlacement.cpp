/*
 * Saves and restores the main window's placement under the "Settings" group as four whole-number
 * strings in twips: the frame's left and top, then the size inside the frame. Both axes use the
 * horizontal logical DPI; at 96 DPI one pixel is 15 twips, so a width of 800 pixels is stored as
 * "12000".
 */
#include "ui/StoredPlacement.h"

#include <QSettings>
#include <QString>
#include <QWidget>
#include <array>

#include "ui/LeagueSettings.h"
#include "ui/WindowPlacement.h"

namespace mur::ui {
namespace {

// The order matches the pixel array filled in both functions.
const std::array<QString, 4> kPlacementKeys = {
    QStringLiteral("MainLeft"), QStringLiteral("MainTop"), QStringLiteral("MainWidth"),
    QStringLiteral("MainHeight")};

}  // namespace

void storeMainWindowPlacement(const QWidget* window) {
    // The placement is kept in twips, 1440 to the inch.
    const double twipsPerPixel = 1440.0 / window->logicalDpiX();
    const WindowPlacement placement = placementOf(window->frameGeometry(), window->geometry());
    const std::array<int, 4> pixels = {placement.frameTopLeft.x(), placement.frameTopLeft.y(),
                                       placement.size.width(), placement.size.height()};
    QSettings settings = ui::settings();
    settings.beginGroup(QStringLiteral("Settings"));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        settings.setValue(kPlacementKeys[i], QString::number(qRound(pixels[i] * twipsPerPixel)));
    }
}

bool restoreMainWindowPlacement(QWidget* window) {
    QSettings settings = ui::settings();
    settings.beginGroup(QStringLiteral("Settings"));
    const double pixelsPerTwip = window->logicalDpiX() / 1440.0;
    std::array<int, 4> pixels{};
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        bool isNumber = false;
        // A missing key reads as an empty string, which fails toInt, so restoring stops with false
        // and moves nothing.
        const int twips = settings.value(kPlacementKeys[i]).toString().toInt(&isNumber);
        if (!isNumber) {
            return false;
        }
        pixels[i] = qRound(twips * pixelsPerTwip);
    }
    return restorePlacement(window, {QPoint(pixels[0], pixels[1]), QSize(pixels[2], pixels[3])});
}

}  // namespace mur::ui
