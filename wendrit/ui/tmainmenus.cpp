// The main window's menus, tool buttons and shortcuts.
#include "tmain.h"

#include "textconversions.h"

#include "platform/controls/plainedit.h"
#include "platform/text/shortcuttext.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>

namespace wendrit {

// Every menu command is made here. The object name is what action(name) and the tool buttons use
// to find the item later. An empty key leaves the item with no shortcut. run is moved into the
// slot lambda. Because the connection uses this as its context, it is dropped when either the item
// or the window is destroyed.
QAction *TMain::addItem(QMenu *menu, const QString &name, const QString &caption,
                        std::function<void()> run, const QKeySequence &key) {
    QAction *item = menu->addAction(caption);
    item->setObjectName(name);
    if (!key.isEmpty())
        item->setShortcut(key);
    connect(item, &QAction::triggered, this, [run = std::move(run)] { run(); });
    return item;
}

// The buttons hold no commands of their own. On each click a button looks up the menu item named
// in its table row and triggers it. Those items must therefore exist by the time a click happens,
// and a renamed item breaks its button.
void TMain::buildToolPanel(QWidget *panel) {
    // Each button runs the menu item of the same command.
    struct Button {
        const char *name;
        QStyle::StandardPixmap icon;
        const char *text;
        const char *hint;
        const char *item;
    };
    // SP_CustomBase marks a button without a standard icon: it shows its text instead and is 44
    // pixels wide rather than 31.
    const Button buttons[] = {
        {"SpeedButton6", QStyle::SP_FileIcon, "", "Neue Datei anlegen", "NeuesHTMLDokument1"},
        {"SpeedButton13", QStyle::SP_DialogOpenButton, "", "Datei öffnen", "Laden1"},
        {"SpeedButton36", QStyle::SP_DialogSaveButton, "", "Datei speichern", "Speichern1"},
        {"SpeedButton39", QStyle::SP_CustomBase, "&View", "Vorschau in Browser",
         "VorschauinBrowser1"},
        {"schliessenButton", QStyle::SP_DialogCloseButton, "", "Datei schliessen", "Schliessen1"},
    };
    // Buttons sit in a row 2 pixels apart. For the table below they start at x = 4, 37, 70, 103
    // (the 44-wide View button) and 149, leaving x at 182, so the dropdown starts at 190.
    int x = 4;
    for (const Button &b : buttons) {
        auto *button = new QToolButton(panel);
        button->setObjectName(QString::fromLatin1(b.name));
        const QString hint = QString::fromUtf8(b.hint);
        // A tool tip only: a status tip would cover the status bar's panels.
        button->setToolTip(hint);
        if (b.icon != QStyle::SP_CustomBase)
            button->setIcon(style()->standardIcon(b.icon));
        else
            button->setText(QString::fromUtf8(b.text));
        const int width = b.icon == QStyle::SP_CustomBase ? 44 : 31;
        button->setGeometry(x, 3, width, 31);
        x += width + 2;
        connect(button, &QToolButton::clicked, this,
                [this, item = QString::fromLatin1(b.item)] { action(item)->trigger(); });
    }
    dropdown = new QComboBox(panel);
    dropdown->setObjectName(QStringLiteral("dropdown"));
    dropdown->setGeometry(x + 8, 7, 396, 22);
    // The panel's events are passed to this window's eventFilter.
    panel->installEventFilter(this);
}

// Builds the menu bar in order: Datei, Bearbeiten with its conversions, the three tag menus,
// Markierung and Extras. It then fills the tag menus and creates the user menu. The panel commands
// come last because they connect to the user menu's slots.
void TMain::buildMenus() {
    QMenuBar *bar = menuBar();
    QMenu *datei = menuAt(QStringLiteral("&Datei"));
    addItem(datei, QStringLiteral("NeuesHTMLDokument1"), QStringLiteral("&Neues HTML Dokument"),
            [this] { showNewDocumentDialog(); });
    addItem(
        datei, QStringLiteral("Laden1"), QStringLiteral("&Laden"), [this] { AskOpenDocument(); },
        Qt::Key_F11);
    addItem(
        datei, QStringLiteral("Speichern1"), QStringLiteral("&Speichern"),
        [this] { SaveDocument(); }, Qt::Key_F10);
    addItem(datei, QStringLiteral("Speichernals1"), QStringLiteral("Speichern &als"),
            [this] { SaveDocumentAs(); });
    addItem(
        datei, QStringLiteral("Schliessen1"), QStringLiteral("S&chliessen"),
        [this] { CloseWithPrompt(); }, QKeySequence(Qt::CTRL | Qt::Key_Q));
    datei->addSeparator();
    addItem(datei, QStringLiteral("Drucken1"), QStringLiteral("&Drucken"), [this] { printText(); });
    datei->addSeparator();
    addItem(
        datei, QStringLiteral("VorschauinBrowser1"), QStringLiteral("&Vorschau in Browser"),
        [this] { preview(); }, Qt::Key_F9);
    datei->addSeparator();
    // The Originaltext submenu holds two commands: restore the original text, or accept the
    // current text as the new original.
    QMenu *original = datei->addMenu(QStringLiteral("&Originaltext"));
    addItem(original, QStringLiteral("Originaltextwiederherstellen1"),
            QStringLiteral("Originaltext wiederherstellen"), [this] { restoreOriginalText(); });
    addItem(original, QStringLiteral("AktuellenTextalsOriginaltextbernehmen1"),
            QStringLiteral("Aktuellen Text als Originaltext übernehmen"),
            [this] { acceptOriginalText(); });
    addItem(datei, QStringLiteral("Dateilschen1"), QStringLiteral("Datei löschen"),
            [this] { deleteFile(); });
    datei->addSeparator();
    addItem(datei, QStringLiteral("NchstesDokument1"), QStringLiteral("Nächstes Dokument"),
            [this] { nextDocument(); });
    addItem(datei, QStringLiteral("LetztesDokument1"), QStringLiteral("Letztes Dokument"),
            [this] { previousDocument(); });
    datei->addSeparator();
    addItem(datei, QStringLiteral("Beenden1"), QStringLiteral("&Beenden"), [this] { close(); });

    QMenu *bearbeiten = menuAt(QStringLiteral("Be&arbeiten"));
    // The edit commands are added before the Umlaute submenu, so they come first in Bearbeiten.
    buildEditItems();
    QMenu *umlaute = bearbeiten->addMenu(QStringLiteral("&Umlaute"));
    addItem(umlaute, QStringLiteral("Konvertieren1"), QStringLiteral("&Konvertieren"),
            [this] { convertWhole(CharsToEntities); });
    addItem(umlaute, QStringLiteral("Restaurieren1"), QStringLiteral("&Restaurieren"),
            [this] { convertWhole(EntitiesToChars); });
    addItem(bearbeiten, QStringLiteral("HTMLCodesinGrossbuchstaben1"),
            QStringLiteral("HTML-Codes in Grossbuchstaben"), [this] { convertWhole(TagsToUpper); });
    addItem(bearbeiten, QStringLiteral("HTMLCodesinKleinbuchstaben1"),
            QStringLiteral("HTML-Codes in Kleinbuchstaben"), [this] { convertWhole(TagsToLower); });

    // menuAt is called here only for its effect; the returned menus are not kept.
    for (const char *caption : {"&Text-Physik", "Text-&Logik", "&Einfügen"})
        menuAt(QString::fromUtf8(caption));

    QMenu *markierung = menuAt(QStringLiteral("&Markierung"));
    // The Markierung commands go through convertSelection, which leaves the text untouched when
    // nothing is selected.
    addItem(markierung, QStringLiteral("umlkonvert"),
            QStringLiteral("HTML &Sonderzeichen konvertieren"),
            [this] { convertSelection(EscapeHtmlSpecials); });
    addItem(markierung, QStringLiteral("HTMLSonderzeichenrestaurieren1"),
            QStringLiteral("HTML Sonderzeichen restaurieren"),
            [this] { convertSelection(RestoreHtmlSpecials); });
    addItem(
        markierung, QStringLiteral("HTMLBefehleentfernen1"),
        QStringLiteral("HTML Befehle entfernen"), [this] { convertSelection(StripTags); },
        QKeySequence(Qt::CTRL | Qt::Key_Delete));
    addItem(markierung, QStringLiteral("upperc"), QStringLiteral("In &Großbuchstaben umwandeln"),
            [this] { convertSelection(asciiUpper); });
    addItem(markierung, QStringLiteral("lowerc"), QStringLiteral("In &Kleinbuchstaben wandeln"),
            [this] { convertSelection(asciiLower); });
    addItem(markierung, QStringLiteral("ersetzendurch1"),
            QStringLiteral("\" \\ \" ersetzen durch \" / \""),
            [this] { convertSelection(BackslashToSlash); });

    QMenu *extras = menuAt(QStringLiteral("E&xtras"));
    addItem(
        extras, QStringLiteral("Einstellungen1"), QStringLiteral("&Einstellungen"),
        [this] { showSettingsDialog(); }, QKeySequence(Qt::CTRL | Qt::Key_O));
    QMenu *fonts = extras->addMenu(QStringLiteral("Editor-&Schriftart"));
    // Both font items are kept as members and made checkable, so their check marks can be set
    // later; F7 and F8 select font 1 and font 2.
    font1_ = addItem(
        fonts, QStringLiteral("Standard1"), QStringLiteral("&Standard = "),
        [this] { selectEditorFont(1); }, Qt::Key_F7);
    font2_ = addItem(
        fonts, QStringLiteral("Alternativ1"), QStringLiteral("&Alternativ = "),
        [this] { selectEditorFont(2); }, Qt::Key_F8);
    font1_->setCheckable(true);
    font2_->setCheckable(true);
    addItem(
        extras, QStringLiteral("HTMLDokumentation1"), QStringLiteral("HTML &Dokumentation"),
        [this] { openHtmlDocumentation(); }, Qt::Key_F12);
    addItem(
        extras, QStringLiteral("HilfezumRERODudiru1"), QStringLiteral("&Hilfe zum RERO Dudiru"),
        [this] { openHelpPage(); }, QKeySequence(Qt::CTRL | Qt::Key_F12));

    fillTagMenus();

    // The user menu has ten fixed slots, named u0 to u9 and labelled "-leer-" at first.
    // UpdateUserMenu replaces the labels with the names in settings.user, and addPanelCommands
    // connects each slot by its index.
    user = new QMenu(this);
    user->setObjectName(QStringLiteral("user"));
    for (int i = 0; i < 10; ++i) {
        userItems_[i] = user->addAction(QStringLiteral("-leer-"));
        userItems_[i]->setObjectName(QStringLiteral("u%1").arg(i));
    }
    user->addSeparator();
    user->addAction(QStringLiteral("&Anpassen..."))->setObjectName(QStringLiteral("anpassen"));
    // This call must come after the user menu is built: it connects userItems_ and looks up the
    // "anpassen" action.
    addPanelCommands(bearbeiten, markierung);
}

// Sets keys by caption text. Every action whose text equals a table caption exactly, including its
// & marker, gets the key parsed from the German key text. A caption matching nothing is skipped
// silently. All shortcuts are then reserved so the editor control does not handle them itself.
void TMain::assignShortcuts() {
    struct Assignment {
        const char *caption;
        const char *text;
    };
    static const Assignment table[] = {
        {"&Linksausgerichtet", "STRG+UMSCH+L"},
        {"&Zentriert", "STRG+UMSCH+Z"},
        {"&Rechtsausgerichtet", "STRG+UMSCH+R"},
        {"In &Großbuchstaben umwandeln", "STRG+UMSCH+U"},
        {"HTML &Sonderzeichen konvertieren", "STRG+UMSCH+ENTF"},
        {"Standard&liste - Bullets", "STRG++"},
        {"color= ?", "STRG+UMSCH+C"},
        {"&bgcolor= ?", "STRG+UMSCH+B"},
        {"Nächstes Dokument", "STRG+TAB"},
        {"Letztes Dokument", "Umsch+STRG+TAB"},
        {"<BR> am Ende der Zeilen", "Umsch+ENTER"},
        {"Absatz", "STRG+ENTER"},
    };
    // findChildren searches recursively, so actions held by menus that are children of the window
    // are found too.
    const QList<QAction *> items = findChildren<QAction *>();
    for (const Assignment &a : table)
        for (QAction *item : items)
            if (item->text() == QString::fromUtf8(a.caption))
                item->setShortcut(platform::shortcutFromText(QString::fromUtf8(a.text)));
    // Every menu key wins over the editor's own binding of it. Shift+Tab arrives as Backtab.
    QList<QKeySequence> reserved;
    for (QAction *item : items) {
        const QKeySequence key = item->shortcut();
        if (key.isEmpty())
            continue;
        reserved.append(key);
        // Only the first key of each sequence is checked. Example: Ctrl+Shift+Tab is also reserved
        // as Ctrl+Shift+Backtab.
        const QKeyCombination combination = key[0];
        if (combination.key() == Qt::Key_Tab &&
            (combination.keyboardModifiers() & Qt::ShiftModifier))
            reserved.append(QKeySequence(combination.keyboardModifiers() | Qt::Key_Backtab));
    }
    platform::PlainEdit::reserveShortcuts(reserved);
    // Shift+Tab arrives as Backtab: the step back listens for it too.
    if (QAction *back = action(QStringLiteral("LetztesDokument1")))
        back->setShortcuts(
            {back->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)});
}

// Slot i takes the name of settings.user[i], so settings.user needs at least ten entries.
void TMain::UpdateUserMenu() {
    for (int i = 0; i < 10; ++i)
        userItems_[i]->setText(settings.user[i].name);
}

} // namespace wendrit
