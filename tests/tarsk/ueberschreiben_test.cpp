#include "farbkarte.h"
#include "fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QTest>

#include <functional>

using namespace tarsk;

// Whatever replaces a selection of tags and text, by key, paste or cut, one Ctrl+Z gives back
// the text with its colours and the selection; the next one takes back the user's step before.

namespace {

const QColor blue(0, 0, 255);

// "b" blue, "." window text, "?" any other colour.
QString farben(platform::RichEdit *edit) {
    return colourMap(edit, {{blue, u'b'}, {platform::windowTextColor(), u'.'}}, u'?');
}

struct UeberschreibFall {
    const char *name;
    char vorher;      // typed at the start first: the user's step before
    const char *ab;   // the selection starts at this text of the template
    bool rueckwaerts; // made from its end to its start
    std::function<void(platform::RichEdit *)> ersetzen;
};

void PrintTo(const UeberschreibFall &f, std::ostream *os) {
    *os << f.name;
}

void taste(platform::RichEdit *text1, char zeichen) {
    QTest::keyClick(text1, zeichen);
}

void strg(platform::RichEdit *text1, Qt::Key k) {
    QTest::keyClick(text1, k, Qt::ControlModifier);
}

class Ueberschreiben : public TarskTest, public ::testing::WithParamInterface<UeberschreibFall> {
protected:
    void TearDown() override {
        QGuiApplication::clipboard()->clear();
        TarskTest::TearDown();
    }
};

} // namespace

TEST_P(Ueberschreiben, EinRueckgaengigBringtTextFarbenUndAuswahlZurueck) {
    const UeberschreibFall &f = GetParam();
    QGuiApplication::clipboard()->setText("a<i>b");
    Form2 *doc = neu();
    main->Timer2->stop(); // the test sets the edit commands' state itself
    main->activateWindow();
    doc->Text1->setFocus();
    const QString vorlage = doc->Text1->text();
    const QString vorlagenfarben = farben(doc->Text1);
    ASSERT_TRUE(vorlagenfarben.contains(u'b'));

    doc->Text1->select(0, 0);
    taste(doc->Text1, f.vorher);
    const QString text = doc->Text1->text();
    const QString marken = farben(doc->Text1);
    ASSERT_NE(text, vorlage);

    // From a place in the title through "</TITLE>" and the line break into "</HEAD>".
    const int von = int(text.indexOf(f.ab));
    const int bis = int(text.indexOf("</HEAD>")) + 3;
    ASSERT_GT(von, 0);
    const int anker = f.rueckwaerts ? bis : von;
    const int position = f.rueckwaerts ? von : bis;
    QTextCursor auswahl(doc->Text1->document());
    auswahl.setPosition(doc->Text1->toDocument(anker));
    auswahl.setPosition(doc->Text1->toDocument(position), QTextCursor::KeepAnchor);
    doc->Text1->setTextCursor(auswahl);
    for (const char *befehl : {"ausschneiden", "kopieren", "loschen", "einfugen"})
        main->action(befehl)->setEnabled(true);

    f.ersetzen(doc->Text1);
    const QString ersetzt = doc->Text1->text();
    const QString ersetztFarben = farben(doc->Text1);
    const int caret = doc->Text1->selStart();
    ASSERT_NE(ersetzt, text);

    auto rueckgaengig = [&] {
        strg(doc->Text1, Qt::Key_Z);
        EXPECT_EQ(doc->Text1->text(), text);
        EXPECT_EQ(farben(doc->Text1), marken);
        EXPECT_EQ(doc->Text1->toControl(doc->Text1->textCursor().anchor()), anker);
        EXPECT_EQ(doc->Text1->toControl(doc->Text1->textCursor().position()), position);
        QApplication::processEvents(); // nothing left over moves it later
        EXPECT_EQ(doc->Text1->toControl(doc->Text1->textCursor().anchor()), anker);
        EXPECT_EQ(doc->Text1->toControl(doc->Text1->textCursor().position()), position);
    };
    rueckgaengig();

    // Redone with the control's own key, the step is whole again, caret and all.
    const QKeyCombination wiederholen = QKeySequence(QKeySequence::Redo)[0];
    QTest::keyClick(doc->Text1, wiederholen.key(), wiederholen.keyboardModifiers());
    QApplication::processEvents();
    EXPECT_EQ(doc->Text1->text(), ersetzt);
    EXPECT_EQ(farben(doc->Text1), ersetztFarben);
    EXPECT_EQ(doc->Text1->selStart(), caret);
    EXPECT_EQ(doc->Text1->selLength(), 0);
    rueckgaengig();

    strg(doc->Text1, Qt::Key_Z);
    EXPECT_EQ(doc->Text1->text(), vorlage);
    EXPECT_EQ(farben(doc->Text1), vorlagenfarben);
}

INSTANTIATE_TEST_SUITE_P(
    Wege, Ueberschreiben,
    ::testing::Values(
        UeberschreibFall{"Buchstabe", 'y', "Seite", false, [](auto *t) { taste(t, 'x'); }},
        UeberschreibFall{"BuchstabeRueckwaerts", 'y', "Seite", true,
                         [](auto *t) { taste(t, 'x'); }},
        // The letters typed after the first join its step.
        UeberschreibFall{"Wort", 'y', "Titel", false, [](auto *t) { QTest::keyClicks(t, "abc"); }},
        // The live colouring makes what "<" replaces blue, what follows a ">" window text.
        UeberschreibFall{"KleinerZeichen", 'y', "Seite", false, [](auto *t) { taste(t, '<'); }},
        UeberschreibFall{"HinterEinemTag", 'y', "Titel", false, [](auto *t) { taste(t, 'x'); }},
        UeberschreibFall{"HinterEinemTagRueckwaerts", 'y', "Titel", true,
                         [](auto *t) { taste(t, 'x'); }},
        UeberschreibFall{"NachGetipptemGroesserZeichen", '>', "Seite", false,
                         [](auto *t) { taste(t, 'x'); }},
        UeberschreibFall{"Rueckschritt", 'y', "Titel", false,
                         [](auto *t) { QTest::keyClick(t, Qt::Key_Backspace); }},
        UeberschreibFall{"Entf", 'y', "Titel", false,
                         [](auto *t) { QTest::keyClick(t, Qt::Key_Delete); }},
        UeberschreibFall{"StrgV", 'y', "Titel", false, [](auto *t) { strg(t, Qt::Key_V); }},
        UeberschreibFall{"StrgX", 'y', "Titel", true, [](auto *t) { strg(t, Qt::Key_X); }},
        UeberschreibFall{"Kontextmenue", 'y', "Titel", false, [](auto *t) { t->paste(); }}),
    [](const auto &info) { return std::string(info.param.name); });
