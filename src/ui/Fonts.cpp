#include "ui/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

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

}  // namespace mur::ui
