/*
 * Checks that each way of putting text in at the caret is refused with one message and no change
 * when the result would pass memoKapazitaet, and goes in when it fills that capacity exactly. Each
 * input carries the number of characters it adds as the capacity counts them, with CR LF counting
 * two. textDerLaenge builds a document just short of the limit or exactly at it. Each input runs
 * on a fresh document, which is then closed without asking. Two further tests check that a file
 * saved at the capacity opens again, and that replacing a selection counts the characters it
 * removes.
 */
#include "fixture.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <functional>

using quorrel::EditForm;
using quorrel::memoKapazitaet;

namespace {

const QString zuGross = "Text überschreitet Memo-Kapazität";

// A document of lines of markup, exactly `laenge` characters long (CR LF counting two).
QString textDerLaenge(qsizetype laenge) {
    // The line is 19 characters long: 17 of markup plus CR LF. For laenge 45 the loop adds two
    // lines (38 characters), then pads with 7 'x'. Any laenge below 19 gives only x's.
    const QString zeile = "<p>Eine Zeile</p>\r\n";
    QString text;
    text.reserve(laenge);
    while (text.size() + zeile.size() <= laenge)
        text += zeile;
    return text + QString(laenge - text.size(), u'x');
}

class KapazitaetTest : public QuorrelTest {
protected:
    struct Eingabe {
        const char *name;
        qsizetype zeichen; // what it adds, CR LF counting two
        std::function<void(EditForm *)> eingeben;
    };

    // Each way of putting text in at the caret, as a user does it.
    std::vector<Eingabe> eingaben() {
        auto einfuegen = [](const QString &text) {
            return [text](EditForm *d) {
                // Puts the text on the system clipboard and then pastes, so each run replaces what
                // the clipboard holds.
                QApplication::clipboard()->setText(text);
                d->Editor->paste();
            };
        };
        // A key whose text QTest cannot spell, as a keyboard layout or xdotool sends it.
        auto tippen = [](const QString &text) {
            return [text](EditForm *d) {
                // Key_unknown carries only the event's text, so the editor must take the inserted
                // text from the event itself. sendEvent delivers it straight to the editor,
                // whatever widget has the focus.
                QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
                QCoreApplication::sendEvent(d->Editor, &druck);
            };
        };
        auto eingabemethode = [](const QString &text) {
            return [text](EditForm *d) {
                QInputMethodEvent eingabe;
                eingabe.setCommitString(text);
                QCoreApplication::sendEvent(d->Editor, &eingabe);
            };
        };
        const QString absatz(QChar(QChar::ParagraphSeparator));
        return {
            {"typed character", 1, [](EditForm *d) { QTest::keyClicks(d->Editor, "y"); }},
            // The document takes a paragraph separator as a line break: CR LF once saved.
            {"pasted paragraph separator", 2, einfuegen(absatz)},
            {"pasted paragraphs", 6, einfuegen("a" + absatz + "b" + absatz)},
            {"typed paragraph separator", 2, tippen(absatz)},
            {"input method paragraph separator", 2, eingabemethode(absatz)},
            {"pasted emoji", 2, einfuegen(QString::fromUtf8("\xF0\x9F\x98\x80"))},
            {"pasted line separator", 1, einfuegen(QString(QChar(QChar::LineSeparator)))},
            {"pasted frame marks", 4, einfuegen(QString(QChar(0xFDD0)) + QChar(0xFDD1))},
            {"typed line break", 2,
             [](EditForm *d) { QTest::keyClick(d->Editor, Qt::Key_Return); }},
            {"pasted", 3, einfuegen("<b>")},
            {"pasted line feed", 2, einfuegen("\n")},
            {"menu paste", 3,
             [this, einfuegen](EditForm *) {
                 // The document argument goes unused: the menu item acts on the active document,
                 // which dokumentMit has just created.
                 QApplication::clipboard()->setText("<i>");
                 ausloesen("&Bearbeiten|&Einfügen");
             }},
            {"snippet <BR>", 4, [this](EditForm *) { klick("SpeedButton2"); }},
            {"input method", 2, eingabemethode(QString::fromUtf8("äö"))},
        };
    }

    EditForm *dokumentMit(const QString &text) {
        EditForm *dokument = neu();
        dokument->Editor->setText(text);
        dokument->Editor->setModified(false);
        // An empty selection in the middle puts the caret away from both ends of the text. The
        // messages are cleared so the checks count only what the input raises.
        dokument->Editor->select(int(text.size() / 2), 0);
        dokument->Editor->setFocus();
        d.dialogs->messages.clear();
        return dokument;
    }
};

TEST_F(KapazitaetTest, WhatWouldPassTheCapacityIsRefusedAndChangesNothing) {
    for (const Eingabe &e : eingaben()) {
        SCOPED_TRACE(e.name);
        // The room left is one short. For "typed line break" (2) the text is capacity − 1 long, so
        // the input would bring it to capacity + 1.
        const QString voll = textDerLaenge(memoKapazitaet - e.zeichen + 1);
        EditForm *dokument = dokumentMit(voll);
        e.eingeben(dokument);
        ASSERT_EQ(d.dialogs->messages.size(), 1u);
        EXPECT_EQ(d.dialogs->messages[0].text, zuGross);
        // Length, text and modified flag are all compared, so a refused input may leave no partial
        // insertion behind.
        EXPECT_EQ(dokument->Editor->textLength(), voll.size());
        EXPECT_TRUE(dokument->Editor->text() == voll);
        EXPECT_FALSE(dokument->Editor->modified());
        dokument->ohneFrageSchliessen();
        // The flush lets the closed window be deleted before the next input runs on a new
        // document.
        flush();
    }
}

TEST_F(KapazitaetTest, WhatFillsItExactlyGoesIn) {
    for (const Eingabe &e : eingaben()) {
        SCOPED_TRACE(e.name);
        // capacity − zeichen, plus the zeichen that the input adds, ends exactly at
        // memoKapazitaet.
        EditForm *dokument = dokumentMit(textDerLaenge(memoKapazitaet - e.zeichen));
        e.eingeben(dokument);
        EXPECT_TRUE(d.dialogs->messages.empty());
        EXPECT_EQ(dokument->Editor->textLength(), memoKapazitaet);
        EXPECT_TRUE(dokument->Editor->modified());
        dokument->ohneFrageSchliessen();
        flush();
    }
}

TEST_F(KapazitaetTest, AFileSavedAtTheCapacityOpensAgain) {
    EditForm *dokument = dokumentMit(textDerLaenge(memoKapazitaet - 2));
    // capacity − 2 plus one line break (CR LF, 2) is exactly the capacity. The reopen must then
    // show no message, so a file of exactly that size loads.
    QTest::keyClick(dokument->Editor, Qt::Key_Return);
    const QString datei = pfad("voll.htm");
    d.dialogs->fileAnswers.push_back(datei);
    ASSERT_TRUE(dokument->Saveas1Click());
    const QString gespeichert = dokument->Editor->text();
    ASSERT_EQ(gespeichert.size(), memoKapazitaet);
    dokument->ohneFrageSchliessen();
    flush();

    EditForm *wieder = oeffnen(datei);
    ASSERT_NE(wieder, nullptr);
    EXPECT_TRUE(d.dialogs->messages.empty());
    EXPECT_TRUE(wieder->Editor->text() == gespeichert);
}

TEST_F(KapazitaetTest, ReplacingASelectionCountsWhatItTakesAway) {
    const QString voll = textDerLaenge(memoKapazitaet);
    EditForm *dokument = dokumentMit(voll);
    // On a full document, "ab" replaces the three selected characters "<p>". That is a net change
    // of −1, giving capacity − 1, and no message, because the removed characters are counted
    // before the refusal check.
    dokument->Editor->select(0, 3);
    QTest::keyClicks(dokument->Editor, "ab");
    EXPECT_TRUE(d.dialogs->messages.empty());
    EXPECT_EQ(dokument->Editor->textLength(), memoKapazitaet - 1);
    EXPECT_TRUE(dokument->Editor->text().startsWith("abEine Zeile"));
}

} // namespace
