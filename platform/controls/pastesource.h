#pragma once

#include <QString>

#include <functional>
#include <optional>

class QApplication;
class QDropEvent;
class QMenu;
class QObject;
class QWidget;

namespace platform {

// Under X11 the source of a paste or a drop is another program, asked again at every read of it;
// a program that answers once and quits (a one-shot clipboard tool, a program that copied and
// closed), or a clipboard with no owner at all, leaves a source that lists no formats, and
// Qt 6.4's text boxes take the first of them unchecked and crash. A paste or drop reads the text
// once and hands Qt only a copy of it.

// Hands the drop on to `target` once more, carrying only `text`, read from its source already;
// the answer the target gives is kept.
void dropTextOnly(QWidget &target, QDropEvent &drop, const QString &text);
// Whether the drop is one that dropTextOnly hands on.
bool isTextOnlyDrop(const QDropEvent &drop);

// Qt enables the paste command of its own text boxes' and line edits' context menus by reading
// the clipboard's text, which uses up a program that answers once: the text is read once as the
// menu is asked for, and the menu's command pastes what was read then.
// Points the paste command of a context menu (captioned `command`, before its shortcut) at
// `paste`, which lives as long as `context`; Qt's own connection goes. `enabled`, when given,
// sets whether the command may be chosen.
void rewirePasteCommand(QMenu &menu, const QString &command, QObject &context,
                        std::optional<bool> enabled, const std::function<void()> &paste);
// Reads the clipboard's text for the context menu `box` is about to open.
void readClipboardForMenu(QWidget &box);
// The text read for the menu `box` opens, taken once; nothing when none was read for it.
std::optional<QString> takeClipboardReadForMenu(const QWidget &box);

// Qt's own text boxes in the programs' dialogs paste with the keyboard, the context menu and the
// middle button by one read (the layer's editor controls see to that themselves); every text box
// takes a drop by one read.
void pasteIntoTextBoxesByOneRead(QApplication &app);

} // namespace platform
