// The menu bar of the main window, built from one table.
#include "dokument/bearbeitenbefehle.h"
#include "dokument/dateibefehle.h"
#include "dokument/suche.h"
#include "dokument/tagsbearbeiten.h"
#include "gemeinsam/formnamen.h"
#include "gemeinsam/hauptmodul.h"
#include "gemeinsam/qtext.h"
#include "gemeinsam/seitenassistentstart.h"
#include "gemeinsam/werkzeugfenster.h"
#include "hauptfenster/befehlsnamen.h"
#include "hauptfenster/einstellungen.h"
#include "hauptfenster/mdiform1.h"
#include "infofenster/infos.h"
#include "platform/controls/richedit.h"
#include "platform/mdi/arrange.h"
#include "platform/mdi/windowmenu.h"
#include "platform/services/help.h"
#include "vorschau/quickview.h"
#include "vorschau/urlquick.h"
#include "vorschau/vorschau.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include <functional>

namespace tarsk {

namespace {

// One menu item: the name becomes the object name and the key in actions_, the caption is read as
// UTF-8 for the menu text, and an empty shortcut means the item gets none.
struct Eintrag {
    const char *name;
    const char *caption; // "-" is a separator
    QKeySequence shortcut = {};
};

struct Menue {
    const char *name;
    const char *caption;
    std::vector<Eintrag> eintraege;
    const char *untermenue = nullptr; // items after this one go into the submenu
};

// Built once on the first call as a function-local static; the order of the entries is the order
// of the menus in the bar and of the items in each menu.
const std::vector<Menue> &menuetabelle() {
    static const std::vector<Menue> tabelle = {
        {"datei",
         "&Datei",
         {{"neu", "&Neu"},
          {"offnen", "&Öffnen..."},
          {"strich1", "-"},
          {"speichern", "&Speichern"},
          {"speichernunter", "Speichern &unter..."},
          {"drucken", "&Drucken..."},
          {"druckereinrichten", "Drucker &einrichten..."},
          {"strich2", "-"},
          {"schliessen", "S&chliessen"},
          {"beenden", "&Beenden"}}},
        {"bearbeiten",
         "&Bearbeiten",
         {{"ruckgangig", "&Rückgängig", QKeySequence(Qt::CTRL | Qt::Key_Z)},
          {"strich10", "-"},
          {"ausschneiden", "&Ausschneiden", QKeySequence(Qt::CTRL | Qt::Key_X)},
          {"kopieren", "&Kopieren", QKeySequence(Qt::CTRL | Qt::Key_C)},
          {"einfugen", "&Einfügen", QKeySequence(Qt::CTRL | Qt::Key_V)},
          {"loschen", "&Löschen", QKeySequence(Qt::Key_Delete)},
          {"allesmarkieren", "Alles &markieren"},
          {"strich3", "-"},
          {"tags", "&Tags bearbeiten"},
          {"strich9", "-"},
          {"suchen", "&Suchen..."},
          {"weitersuchen", "&Weitersuchen", QKeySequence(Qt::Key_F3)}}},
        {"extras",
         "&Extras",
         {{"vorschau", "&Vorschau (Browser)"},
          {"vorschauquick", "Vorschau (&Quickviewer)"},
          {"strich8", "-"},
          {"urlladen", "&URL laden..."},
          {"strich7", "-"},
          {"assistent", "HTML-&Assistent..."},
          {"strich4", "-"},
          {"optionen", "&Optionen..."}}},
        {"fenster",
         "&Fenster",
         {{"horizontal", "&Horizontal"},
          {"vertikal", "&Vertikal"},
          {"uberlappend", "&Überlappend"},
          {"anordnen", "&Symbole anordnen"}}},
        {"hilfe",
         "&Hilfe",
         {{"inhalt", "&Inhalt"},
          {"hilfezurhilfe", "Hilfe &zur Hilfe"},
          {"strich5", "-"},
          {"info", "&Info..."}}},
    };
    return tabelle;
}

// Items of the "tags" submenu. menusBauen puts them in place of the table's "tags" entry, whose
// caption becomes the submenu's title.
const std::vector<Eintrag> tagsUntermenue = {{"gross", "In &Grossbuchstaben"},
                                             {"klein", "In &Kleinbuchstaben"},
                                             {"tagsentfernen", "Tags &entfernen"},
                                             {"benutzertags", "&Benutzerdefinierte Tags..."}};

} // namespace

void MDIForm1::menusBauen() {
    // Collects every shortcut set below; it is handed to RichEdit::reserveShortcuts only after all
    // menus are built, so the list is complete.
    QList<QKeySequence> reserviert;
    // Separators get an object name and an actions_ entry too, so action("strich1") returns the
    // separator's action; a duplicate name would overwrite the earlier map entry.
    auto anlegen = [&](QMenu *in, const Eintrag &e) {
        QAction *action = nullptr;
        if (QString::fromLatin1(e.caption) == QStringLiteral("-")) {
            action = in->addSeparator();
        } else {
            action = in->addAction(QString::fromUtf8(e.caption));
            if (!e.shortcut.isEmpty()) {
                action->setShortcut(e.shortcut);
                // With ApplicationShortcut the key works in any window of this application, not
                // only while the main window is active.
                action->setShortcutContext(Qt::ApplicationShortcut);
                reserviert << e.shortcut;
            }
        }
        action->setObjectName(QString::fromLatin1(e.name));
        actions_[action->objectName()] = action;
        return action;
    };
    for (const Menue &m : menuetabelle()) {
        QMenu *menu = menuBar()->addMenu(QString::fromUtf8(m.caption));
        menu->setObjectName(QString::fromLatin1(m.name));
        // The menu's own action carries the same name, so menu(name)->menuAction() can later hide
        // or show the whole menu title, as bearbeitungZeigen does with "bearbeiten".
        menu->menuAction()->setObjectName(QString::fromLatin1(m.name));
        menus_[menu->objectName()] = menu;
        // Opening any top-level menu stops the quick help timer and hides its label.
        connect(menu, &QMenu::aboutToShow, this, &MDIForm1::quickhilfeaus);
        for (const Eintrag &e : m.eintraege) {
            // The "tags" entry turns into a submenu instead of a plain action; its menu action is
            // stored under "tags" in actions_ and its menu in menus_, so both action("tags") and
            // menu("tags") find it.
            if (QString::fromLatin1(e.name) == QStringLiteral("tags")) {
                QMenu *sub = menu->addMenu(QString::fromUtf8(e.caption));
                sub->setObjectName(QStringLiteral("tags"));
                sub->menuAction()->setObjectName(QStringLiteral("tags"));
                menus_[QStringLiteral("tags")] = sub;
                actions_[QStringLiteral("tags")] = sub->menuAction();
                for (const Eintrag &u : tagsUntermenue)
                    anlegen(sub, u);
                // Skips anlegen, so "tags" is not added a second time as a plain item.
                continue;
            }
            anlegen(menu, e);
        }
    }
    platform::RichEdit::reserveShortcuts(reserviert);

    // Every name here is looked up with action() in the loop below, so each must exist in the
    // table or in tagsUntermenue; items without an entry, such as the separators and "tags", stay
    // unconnected.
    const std::map<QString, std::function<void()>> befehle = {
        {"neu", neuesdokument},
        {"offnen", dokumentoeffnen},
        {"speichern", dokumentspeichern},
        {"speichernunter", speichernals},
        {"drucken", drucken},
        {"druckereinrichten", druckereinrichten},
        {"schliessen",
         [this] {
             // Closes only the active child; with no active child the command does nothing.
             if (QMdiSubWindow *sub = area_->currentSubWindow())
                 sub->close();
         }},
        {"beenden", [this] { close(); }},
        {"ruckgangig", ruckgangig},
        {"ausschneiden", ausschneiden},
        {"kopieren", kopieren},
        {"einfugen", einfugen},
        {"loschen", loschen},
        {"allesmarkieren", allesmarkieren},
        {"vorschau", vorschau},
        {"optionen", optionen},
        {"vorschauquick", Quickview::vorschauquick},
        {"urlladen", Urlquick::urlladen},
        {"assistent", seitenassistentStarten},
        {"gross", [] { tagsbearbeiten(QStringLiteral("g")); }},
        {"klein", [] { tagsbearbeiten(QStringLiteral("k")); }},
        {"tagsentfernen", [] { tagsbearbeiten(QStringLiteral("l")); }},
        {"horizontal", [this] { platform::mdi::tileHorizontally(*area_); }},
        {"vertikal", [this] { platform::mdi::tileVertically(*area_); }},
        {"uberlappend", [this] { area_->cascadeSubWindows(); }},
        {"anordnen", [this] { platform::mdi::arrangeIcons(*area_); }},
        {"inhalt", [this] { platform::showHelp(this, QStringLiteral("tarsk.HLP"), 3, apptitle); }},
        {"hilfezurhilfe", [this] { platform::showHelp(this, QString(), 4, apptitle); }},
        {"suchen", [] { werkzeugfensterOeffnen(qtext(formname::finden)); }},
        {"weitersuchen", suchefortsetzen},
        {"benutzertags", [] { werkzeugfensterOeffnen(qtext(formname::benutzertagsform)); }},
        {"info",
         [this] {
             // Modal: exec blocks until the dialog is closed, and the stack object is destroyed on
             // return.
             Infos infos(this);
             infos.exec();
         }},
    };
    // std::map runs in name order, but each action gets exactly one handler here, so the order has
    // no effect.
    for (const auto &[name, befehl] : befehle)
        connect(action(name), &QAction::triggered, this, befehl);

    // Created last, once the "fenster" menu and its four tiling items exist.
    new platform::mdi::WindowMenu(menu(qtext(befehlsname::fenster)), area_);
}

} // namespace tarsk
