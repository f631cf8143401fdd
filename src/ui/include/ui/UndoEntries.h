#pragma once

#include <QString>

class QAction;
class QMenu;

namespace mur {
struct GameSession;
}

namespace mur::ui {

// The Undo and Redo entries of a window's Edit menu (Ctrl+Z; Ctrl+Shift+Z, and Ctrl+Y on
// Windows). Each names the change to the next game that it takes back or makes again.
struct UndoEntries {
    QAction* undo = nullptr;
    QAction* redo = nullptr;
};

// Adds the two entries to `edit`, with the object names given.
UndoEntries addUndoEntries(QMenu* edit, const QString& undoName, const QString& redoName);

// Names and enables the entries after the game's history.
void showUndoEntries(const UndoEntries& entries, const GameSession& session);

}  // namespace mur::ui
