#pragma once

#include "editorsettings.h"

#include <QString>

#include <vector>

namespace wendrit {

// How a command's markup goes into the editor.
enum class Insertion {
    Wrap,   // start and end around the selection, tag-case rule applied
    Insert, // replaces the selection, tag-case rule applied
    Plain,  // replaces the selection as written
};

// Where the caret goes after the insertion.
enum class Caret {
    Natural,   // between start and end of an empty wrap, otherwise behind the insertion
    FromStart, // n characters after where the selection began
    Back,      // n characters before the end of the insertion
};

// What a command needs before its markup can be built.
enum class Ask { Nothing, Colour, Font, TextFile };

// One markup command of the menus, the editor's context menu and the buttons. Markup may hold
// placeholders: %c the picked colour, %f the picked font name, %a the author, %p the closing
// paragraph tag, %g the picture tag, %h the horizontal rule, %H the home page, %E the e-mail
// address, %s the page skeleton's start.
struct TagCommand {
    const char *name;
    const char *menu; // "Menu|Submenu" path; "@" starts the editor's context menu
    const char *caption;
    const char *shortcut; // portable key text, empty when none
    Insertion mode;
    const char *start;
    const char *end;
    Caret caret = Caret::Natural;
    int caretBy = 0;
    Ask ask = Ask::Nothing;
};

const std::vector<TagCommand> &tagCommands();
const TagCommand *findTagCommand(const QString &name);

// The markup a command inserts, with every placeholder filled in.
struct TagSnippet {
    Insertion mode = Insertion::Plain;
    QString start, end;
    Caret caret = Caret::Natural;
    int caretBy = 0;
};
// picked: the colour's six digits or the font's name, as the command asks for.
TagSnippet buildSnippet(const TagCommand &command, const EditorSettings &settings,
                        bool hasSelection, const QString &picked = QString());

// "TEXT="#000000" BGCOLOR=..." for the colour settings that are set; the last without a blank.
QString bodyColourAttributes(const EditorSettings &settings);

// A whole new page from the new-document dialog's fields.
QString newDocumentText(const EditorSettings &settings, const QString &title,
                        const QString &keywords, const QString &description);

} // namespace wendrit
