#pragma once

#include <QFont>

namespace mur::ui {

// The fixed-pitch font of the lists and their header labels.
QFont listFont();
// The windows' own font.
QFont windowFont();

}  // namespace mur::ui
