/*
 * Tests the main window: which actions, menus, toolbars and tool buttons show or are enabled with
 * and without a document, every menu caption and shortcut, the globals set at start-up, the
 * "Color" setting, the help messages, and the about and dedication boxes. StateTest stops the
 * status timer so only the two states are seen, and expectState checks every state-dependent item
 * against the tables.
 */
#include "fixture.h"

#include "hauptfenster/werkzeugleiste.h"
#include "infofenster/form6.h"
#include "infofenster/infos.h"

#include <QPushButton>
#include <QTest>

#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>

namespace {

struct Expected {
    const char *name;
    // Entries marked false stay visible in both states; only true entries follow the document
    // state.
    bool withDocument; // visible with a document; hidden without
};

const Expected documentActions[] = {
    {"speichern", true},
    {"speichernunter", true},
    {"drucken", true},
    {"schliessen", true},
    {"vorschau", true},
    {"vorschauquick", true},
    {"strich1", true},
    {"strich8", true},
    {"neu", false},
    {"offnen", false},
    {"druckereinrichten", false},
    {"beenden", false},
    {"urlladen", false},
    {"assistent", false},
    {"optionen", false},
};

class StateTest : public TarskTest {
protected:
    void SetUp() override {
        TarskTest::SetUp();
        // The status timer adjusts the edit buttons on its own ticks; here only the two states
        // are looked at.
        main->Timer2->stop();
    }

    // The Datei, Extras and Hilfe menus always stay visible; the Bearbeiten, Fenster and Tags
    // menus, both toolbars and the tool buttons marked brauchtDokument follow the state.
    void expectState(bool withDocument) {
        for (const auto &e : documentActions) {
            bool visible = e.withDocument ? withDocument : true;
            EXPECT_EQ(main->action(e.name)->isVisible(), visible) << e.name;
        }
        for (const char *name : {"bearbeiten", "fenster", "tags"})
            EXPECT_EQ(main->menu(name)->menuAction()->isVisible(), withDocument) << name;
        for (const char *name : {"datei", "extras", "hilfe"})
            EXPECT_TRUE(main->menu(name)->menuAction()->isVisible()) << name;
        EXPECT_EQ(main->leiste1->isVisible(), withDocument);
        EXPECT_EQ(main->leiste2->isVisible(), withDocument);
        for (const auto &k : tarsk::werkzeugknoepfe) {
            bool enabled = k.brauchtDokument ? withDocument : true;
            EXPECT_EQ(main->knopf(QString::fromLatin1(k.name))->isEnabled(), enabled) << k.name;
        }
    }
};

} // namespace

TEST_F(StateTest, WithoutDocumentWithOneAndAfterTheLastCloses) {
    EXPECT_EQ(main->windowTitle(), QString("Pelmo"));
    EXPECT_TRUE(main->isVisible());
    expectState(false);
    neu();
    expectState(true);
    neu();
    // With two documents open, closing one leaves the with-document state in place.
    active()->close();
    expectState(true);
    // The last document is closed through its MDI subwindow; only then does the open-document
    // count drop to 0 and the window return to the empty state.
    main->mdiArea()->currentSubWindow()->close();
    EXPECT_EQ(tarsk::hm().offenedokumente, 0);
    expectState(false);
}

TEST_F(StateTest, MenuBarHoldsEveryItemWithCaptionAndShortcut) {
    const struct {
        const char *name;
        const char *caption;
        // An empty key sequence means the item has no shortcut.
        QKeySequence shortcut;
    } items[] = {
        {"neu", "&Neu", {}},
        {"offnen", "&Öffnen...", {}},
        {"speichern", "&Speichern", {}},
        {"speichernunter", "Speichern &unter...", {}},
        {"drucken", "&Drucken...", {}},
        {"druckereinrichten", "Drucker &einrichten...", {}},
        {"schliessen", "S&chliessen", {}},
        {"beenden", "&Beenden", {}},
        {"ruckgangig", "&Rückgängig", QKeySequence("Ctrl+Z")},
        {"ausschneiden", "&Ausschneiden", QKeySequence("Ctrl+X")},
        {"kopieren", "&Kopieren", QKeySequence("Ctrl+C")},
        {"einfugen", "&Einfügen", QKeySequence("Ctrl+V")},
        {"loschen", "&Löschen", QKeySequence("Del")},
        {"allesmarkieren", "Alles &markieren", {}},
        {"gross", "In &Grossbuchstaben", {}},
        {"klein", "In &Kleinbuchstaben", {}},
        {"tagsentfernen", "Tags &entfernen", {}},
        {"benutzertags", "&Benutzerdefinierte Tags...", {}},
        {"suchen", "&Suchen...", {}},
        {"weitersuchen", "&Weitersuchen", QKeySequence("F3")},
        {"vorschau", "&Vorschau (Browser)", {}},
        {"vorschauquick", "Vorschau (&Quickviewer)", {}},
        {"urlladen", "&URL laden...", {}},
        {"assistent", "HTML-&Assistent...", {}},
        {"optionen", "&Optionen...", {}},
        {"horizontal", "&Horizontal", {}},
        {"vertikal", "&Vertikal", {}},
        {"uberlappend", "&Überlappend", {}},
        {"anordnen", "&Symbole anordnen", {}},
        {"inhalt", "&Inhalt", {}},
        {"hilfezurhilfe", "Hilfe &zur Hilfe", {}},
        {"info", "&Info...", {}},
    };
    for (const auto &item : items) {
        EXPECT_EQ(main->action(item.name)->text(), QString::fromUtf8(item.caption)) << item.name;
        EXPECT_EQ(main->action(item.name)->shortcut(), item.shortcut) << item.name;
    }
    QStringList titles;
    for (QAction *a : main->menuBar()->actions())
        titles << a->text();
    // The top-level menus must appear in exactly this order, and the Tags menu is not among them.
    EXPECT_EQ(titles, QStringList({"&Datei", "&Bearbeiten", "&Extras", "&Fenster", "&Hilfe"}));
    EXPECT_EQ(main->menu("tags")->title(), QString("&Tags bearbeiten"));
}

TEST_F(StateTest, StartUpSetsTheGlobals) {
    auto &g = tarsk::hm();
    EXPECT_EQ(g.tagsfarbig, 1); // no "Color" setting: colouring on
    EXPECT_EQ(g.offenedokumente, 0);
    EXPECT_EQ(g.neuzaehler, 1);
    EXPECT_EQ(g.bodyhintergrundfarbe, 0xFFFFFFu);
    EXPECT_EQ(g.bodytextfarbe, 0u);
    // No dialog is flagged open at start-up.
    for (bool flag : g.offen)
        EXPECT_FALSE(flag);
    // Integer division gives a width of 79.
    EXPECT_EQ(main->leiste2->width(), 1185 / 15);
    // Start-up sleeps once, for 1000.
    EXPECT_EQ(d.clock->sleeps, std::vector<int>{1000});
}

class ColourOffStart : public TarskTest {
    // The setting is written before loading so start-up reads it.
    void beforeLoad() override { setSetting("Color", "0"); }
};

TEST_F(ColourOffStart, ColourSettingZeroSwitchesColouringOff) {
    EXPECT_EQ(tarsk::hm().tagsfarbig, 0);
}

TEST_F(StateTest, HelpCommandsReportThatHelpIsNotAvailable) {
    trigger("hilfezurhilfe");
    trigger("inhalt");
    // Messages are kept in trigger order: index 0 belongs to hilfezurhilfe and index 1 to inhalt.
    ASSERT_EQ(d.dialogs->messages.size(), 2u);
    EXPECT_EQ(d.dialogs->messages[1].title, QString("Pelmo"));
    EXPECT_EQ(d.dialogs->messages[0].text,
              QString("Die Hilfe zur Hilfe ist auf diesem System nicht verfügbar."));
    EXPECT_EQ(d.dialogs->messages[1].text,
              QString("Die Hilfedatei tarsk.HLP wurde nicht gefunden."));
}

// Neither box has a cancel button or a close box: only its OK button ends it.
TEST_F(StateTest, AboutAndDedicationBoxesEndOnlyThroughOk) {
    tarsk::Infos infos(main);
    tarsk::Form6 widmung(main);
    for (QDialog *box : std::initializer_list<QDialog *>{&widmung, &infos}) {
        box->show();
        box->activateWindow();
        // Waiting until the box is active ensures the Escape key actually reaches it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_TRUE(box->isVisible()) << box->objectName().toStdString();
        box->findChild<QPushButton *>("Command1")->click();
        EXPECT_FALSE(box->isVisible()) << box->objectName().toStdString();
    }
}
