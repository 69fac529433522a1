// The main window's markup commands: one table drives the menus, the editor's context menu and
// the buttons; the line commands of "Markierung" work on the selection's lines.
#include "tmain.h"

#include "errorreport.h"
#include "linecommands.h"
#include "tagcommands.h"
#include "textconversions.h"

#include "platform/controls/plainedit.h"
#include "platform/services/services.h"
#include "platform/text/cp1252.h"
#include "platform/text/lineends.h"
#include "platform/text/textfile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>

#include <exception>

namespace wendrit {

// Menus are cached by their path, so every command naming the same path lands in the same menu. A
// bar separates the levels, and recursion makes the parent first: "&Markierung|Listen" gets
// "&Markierung" from the cache or the menu bar, then a submenu "Listen" under it. The lone path
// "@" stands for the editor's context menu TextboxPopUp, so "@|x" becomes a submenu of it.
QMenu *TMain::menuAt(const QString &path) {
    if (QMenu *known = menus_.value(path))
        return known;
    const qsizetype bar = path.lastIndexOf(u'|');
    QMenu *menu = nullptr;
    if (bar < 0) {
        menu = path == QLatin1String("@") ? TextboxPopUp : menuBar()->addMenu(path);
    } else {
        menu = menuAt(path.left(bar))->addMenu(path.mid(bar + 1));
    }
    menus_.insert(path, menu);
    return menu;
}

// Each table entry becomes one action. The lambdas keep a reference to the entry, so the table
// behind tagCommands() must stay alive as long as the window's actions do.
void TMain::fillTagMenus() {
    for (const TagCommand &command : tagCommands()) {
        const QString name = QString::fromLatin1(command.name);
        const QString path = QString::fromUtf8(command.menu);
        QAction *item = nullptr;
        if (path.isEmpty()) {
            // A command of the buttons only.
            item = new QAction(this);
            item->setObjectName(name);
            connect(item, &QAction::triggered, this, [this, &command] { runTagCommand(command); });
        } else {
            item = addItem(
                menuAt(path), name, QString::fromUtf8(command.caption),
                [this, &command] { runTagCommand(command); },
                QKeySequence(QString::fromLatin1(command.shortcut)));
        }
        // The context menu's keys work while it is closed.
        if (path.startsWith(u'@'))
            addAction(item);
    }

    // menuAt returns the cached menu, so these line commands follow a separator after whatever
    // table entries already went into "&Markierung".
    QMenu *markierung = menuAt(QStringLiteral("&Markierung"));
    markierung->addSeparator();
    QAction *bullets =
        addItem(markierung, QStringLiteral("SList"), QStringLiteral("Standard&liste - Bullets"),
                [this] { replaceLines(BulletList); });
    // The default action is shown emphasised in the menu.
    markierung->setDefaultAction(bullets);
    addItem(
        markierung, QStringLiteral("InListeumwandeln1"), QStringLiteral("&Nummerieren"),
        [this] { numberedList(u'1', false); }, QKeySequence(Qt::CTRL | Qt::Key_N));
    // Only the alphabet list is also copied to the clipboard. The three lists differ only in the
    // first character and flag passed on.
    addItem(markierung, QStringLiteral("InListeumwandelnAlphabet1"),
            QStringLiteral("&Alphabet-Liste"), [this] { numberedList(u'A', true); });
    addItem(markierung, QStringLiteral("InListeumwandelnBullets1"),
            QStringLiteral("&Römisch Nummerieren"), [this] { numberedList(u'I', false); });
    addItem(markierung, QStringLiteral("BRamEndederZeile1"),
            QStringLiteral("<BR> am Ende der Zeilen"), [this] { replaceLines(LineBreaks); });
}

// The dialog opens on the last colour chosen. A cancel returns an empty optional and leaves
// lastColour_ as it was.
std::optional<QColor> TMain::AskColour() {
    platform::ColorDialogRequest request;
    request.initial = lastColour_;
    const auto colour = platform::dialogs().chooseColor(this, request);
    if (colour)
        lastColour_ = colour;
    return colour;
}

// An unknown name does nothing.
void TMain::runTagCommand(const QString &name) {
    if (const TagCommand *command = findTagCommand(name))
        runTagCommand(*command);
}

// Every ask step that is cancelled or fails returns before the editor changes. A file's bytes are
// decoded as CP1252 and given CRLF line ends before they become the picked text. A read error is
// reported, and the text stays as it was.
void TMain::runTagCommand(const TagCommand &command) {
    QString picked;
    if (command.ask == Ask::Colour) {
        const auto colour = AskColour();
        if (!colour)
            return;
        picked = ColorToHex(*colour);
    } else if (command.ask == Ask::Font) {
        const auto font = platform::dialogs().chooseFont(this, Textbox->font());
        if (!font)
            return;
        picked = font->family();
    } else if (command.ask == Ask::TextFile) {
        const QString path =
            AskFileName(QStringLiteral("Text aus Datei in Dokument einfügen"), QString());
        if (path.isEmpty())
            return;
        try {
            picked = platform::crlfEverywhere(
                platform::cp1252::decode(platform::textfile::readAll(path)));
        } catch (const std::exception &) {
            reportFileError(this, FileFailure::Read, path);
            return;
        }
    }
    // Taken before the insertion moves the selection. With Caret::FromStart and caretBy 3 on a
    // selection starting at 10, the caret ends at 13; Caret::Back counts back from wherever the
    // insertion left it.
    const int began = Textbox->selStart();
    // The selection enters only as a yes or no: buildSnippet sees whether text is selected, not
    // the text itself.
    const TagSnippet snippet = buildSnippet(command, settings, Textbox->selLength() > 0, picked);
    switch (snippet.mode) {
    case Insertion::Wrap:
        WrapSelection(snippet.start, snippet.end);
        break;
    case Insertion::Insert:
        InsertWithTagCase(snippet.start);
        break;
    case Insertion::Plain:
        Textbox->setSelText(snippet.start);
        break;
    }
    if (snippet.caret == Caret::FromStart)
        Textbox->setSelStart(began + snippet.caretBy);
    else if (snippet.caret == Caret::Back)
        Textbox->setSelStart(Textbox->selStart() - snippet.caretBy);
}

// Goes straight to the editor, not through InsertWithTagCase.
void TMain::insertPlain(const QString &text) {
    Textbox->setSelText(text);
}

// With nothing selected, the rewrite gets an empty text and its result goes in at the caret.
void TMain::replaceLines(QString (*rewrite)(const QString &)) {
    insertPlain(rewrite(Textbox->selText()));
}

void TMain::numberedList(QChar type, bool toClipboard) {
    const QString list = NumberedList(Textbox->selText(), type);
    insertPlain(list);
    if (toClipboard)
        QApplication::clipboard()->setText(list);
}

} // namespace wendrit
