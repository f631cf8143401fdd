#include "ui/UndoEntries.h"

#include <QAction>
#include <QMenu>

#include "lines/GameHistory.h"

namespace mur::ui {
namespace {

// A menu entry shows '&' as the mark of its shortcut letter; a player's name means it as is. The
// entry's name is a sentence in UTF-8, its player names already converted by the core.
QString menuText(const std::string& sentence) {
    return QString::fromStdString(sentence).replace(u'&', QStringLiteral("&&"));
}

}  // namespace

UndoEntries addUndoEntries(QMenu* edit, const QString& undoName, const QString& redoName) {
    UndoEntries entries{edit->addAction(QObject::tr("Undo")), edit->addAction(QObject::tr("Redo"))};
    entries.undo->setObjectName(undoName);
    entries.undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    entries.redo->setObjectName(redoName);
    // The system's own: Ctrl+Shift+Z on Linux, Ctrl+Y beside it on Windows.
    entries.redo->setShortcuts(QKeySequence::Redo);
    return entries;
}

void showUndoEntries(const UndoEntries& entries, const GameSession& session) {
    entries.undo->setText(menuText(undoText(session)));
    entries.undo->setEnabled(canUndo(session));
    entries.redo->setText(menuText(redoText(session)));
    entries.redo->setEnabled(canRedo(session));
}

}  // namespace mur::ui
