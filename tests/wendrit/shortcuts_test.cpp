/*
 * Presses each menu shortcut into the focused main editor. It checks that the named menu action
 * fires exactly once and, where a result is given, what text is left. Every press starts from the
 * same state: the window active, the editor focused, "Wort" fully selected and UPPER on. The
 * dialog doubles hold one red colour and one No answer, and a zero-delay timer closes any modal
 * dialog the item opens, so each press returns and leaves the loop ready for the next case.
 */
#include "fixture.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

// Every menu key pressed into the focused editor runs its item, not the editor's own binding.
TEST_F(WendritTest, MenuKeysWinOverTheEditorsOwnKeys) {
    // Keys reach the editor only once the window is active, so the test waits for activation
    // before giving the editor focus.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    tmain().Textbox()->setFocus();
    struct Case {
        QKeyCombination keys;
        const char *item;
        QString result; // on "Wort" selected with UPPER on; empty: not looked at
    };
    // Short names keep the key table readable.
    const auto C = Qt::ControlModifier, S = Qt::ShiftModifier, A = Qt::AltModifier;
    // A {} result is a null QString, so only the trigger count is checked. Ausschneiden1 instead
    // expects "", which is empty but not null, so the cut really must leave no text. With UPPER on
    // and "Wort" selected, Fett1 expects <B>Wort</B>.
    const std::vector<Case> cases = {
        {C | Qt::Key_C, "Schriftfarbe1", "<FONT COLOR=#FF0000>Wort</FONT>"},
        {C | Qt::Key_F4, "N41", "<FONT SIZE=+4>Wort</FONT>"},
        {C | Qt::Key_F3, "N32", {}},
        {C | Qt::Key_F2, "N210", {}},
        {C | Qt::Key_F1, "N110", {}},
        {S | Qt::Key_F1, "N111", "<FONT SIZE=-1>Wort</FONT>"},
        {S | Qt::Key_F2, "N211", {}},
        {C | Qt::Key_F, "Fett1", "<B>Wort</B>"},
        {C | Qt::Key_K, "Kursiv1", "<I>Wort</I>"},
        {C | Qt::Key_U, "Unterstrichen1", "<U>Wort</U>"},
        {QKeyCombination(Qt::Key_F1), "N1Ordnung1", "<H1>Wort</H1>"},
        {QKeyCombination(Qt::Key_F2), "N2Ordnung1", {}},
        {QKeyCombination(Qt::Key_F3), "N3Ordnung1", {}},
        {QKeyCombination(Qt::Key_F4), "N4Ordnung1", {}},
        {QKeyCombination(Qt::Key_F5), "N5Ordnung1", "<H5>Wort</H5>"},
        {C | Qt::Key_S, "KleineralsNormal1", "<SMALL>Wort</SMALL>"},
        {C | Qt::Key_B, "GrsseralsNormal1", "<BIG>Wort</BIG>"},
        {C | Qt::Key_E, "Betont1", "<EM>Wort</EM>"},
        {C | Qt::Key_Z, "Zitat1", "<CITE>Wort</CITE>"},
        {C | Qt::Key_T, "Typewriter1", "<TT>Wort</TT>"},
        {C | Qt::Key_L, "Hyperlink1", "<A HREF=\"\">Wort</A>"},
        {C | Qt::Key_I, "Grafik1", "<IMG SRC=\"\">Wort"},
        {C | Qt::Key_A, "Anker1", "<A NAME=\"\">Wort</A>"},
        {C | Qt::Key_H, "HorizontaleLeiste1", "<HR>"},
        {C | Qt::Key_R, "Farbe1", "#FF0000"},
        {C | Qt::Key_N, "InListeumwandeln1", "<OL START=1 TYPE=1 ><LI>Wort</OL>"},
        {C | Qt::Key_Plus, "SList", "<LI>Wort"},
        {S | Qt::Key_Return, "BRamEndederZeile1", "Wort<BR>"},
        {C | Qt::Key_Return, "Begin4", "<P>Wort"},
        {C | S | Qt::Key_L, "links", "<DIV ALIGN=LEFT>Wort</DIV>"},
        {C | S | Qt::Key_Z, "zentriert", "<DIV ALIGN=CENTER>Wort</DIV>"},
        {C | S | Qt::Key_R, "rechts", "<DIV ALIGN=RIGHT>Wort</DIV>"},
        {C | S | Qt::Key_C, "color", " color=#FF0000 "},
        {C | S | Qt::Key_B, "bgcolor", " bgcolor=#FF0000 "},
        {C | S | Qt::Key_U, "upperc", "WORT"},
        {C | S | Qt::Key_Delete, "umlkonvert", "Wort"},
        {C | Qt::Key_Delete, "HTMLBefehleentfernen1", "Wort"},
        {C | Qt::Key_Tab, "NchstesDokument1", {}},
        {C | S | Qt::Key_Backtab, "LetztesDokument1", {}},
        {A | Qt::Key_Backspace, "Rckgngig1", {}},
        {S | Qt::Key_Delete, "Ausschneiden1", ""},
        {C | Qt::Key_Insert, "Kopieren2", "Wort"},
        {S | Qt::Key_Insert, "Einfuegen", "Wort"},
        {C | Qt::Key_M, "Allesmarkieren1", "Wort"},
        {QKeyCombination(Qt::Key_F7), "Standard1", "Wort"},
        {QKeyCombination(Qt::Key_F8), "Alternativ1", "Wort"},
        {C | Qt::Key_O, "Einstellungen1", "Wort"},
        {QKeyCombination(Qt::Key_F9), "VorschauinBrowser1", {}},
        {QKeyCombination(Qt::Key_F10), "Speichern1", {}},
        {QKeyCombination(Qt::Key_F11), "Laden1", {}},
        {QKeyCombination(Qt::Key_F12), "HTMLDokumentation1", {}},
        {C | Qt::Key_F12, "HilfezumRERODudiru1", {}},
        {C | Qt::Key_Q, "Schliessen1", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        // A dialog that was shown took the activation with it.
        main->activateWindow();
        // ASSERT returns from the whole test, so a window that never becomes active again skips
        // all remaining cases.
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        tmain().Textbox()->setFocus();
        // Items are found by their object name; a null result means no action carries that name.
        QAction *item = main->action(c.item);
        ASSERT_NE(item, nullptr);
        // A new spy for each press, so the count covers only this key.
        QSignalSpy spy(item, &QAction::triggered);
        // UPPER on is what makes the expected tags upper case; it is set again before every press.
        tmain().settings().UPPER = true;
        tmain().Textbox()->setText("Wort");
        tmain().Textbox()->select(0, 4);
        // The answers are refilled each round because a command that asks takes one. Red gives
        // #FF0000 in the colour items, and No answers any message box.
        d.dialogs->colorAnswers = {QColor(255, 0, 0)};
        d.dialogs->messageAnswers = {platform::mb::No};
        // The settings dialog is modal: leave it as soon as it shows.
        QTimer::singleShot(0, main, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        // The press goes to the editor widget itself; the spy then shows that the menu action, not
        // the editor's own binding, handled it.
        QTest::keyClick(tmain().Textbox(), c.keys.key(), c.keys.keyboardModifiers());
        EXPECT_EQ(spy.count(), 1);
        if (!c.result.isNull())
            EXPECT_EQ(text(), c.result);
    }
}
