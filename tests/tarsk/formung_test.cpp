#include "fixture.h"

#include "paletten/benutzertagsform.h"
#include "paletten/selektor.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <functional>

using namespace tarsk;

// Tags are laid out without glyph shaping, which is cheap; the text outside them must never be:
// Arabic drawn without it shows each letter in its isolated form instead of joined.

namespace {

const QString arabisch = QString::fromUtf8("مرحبا");

// The glyphs the document window draws for [von, von + laenge) of one line, in any order.
QList<quint32> gezeichnet(platform::RichEdit &edit, int von, int laenge) {
    QTextDocument *doc = edit.document();
    const QTextBlock block = doc->findBlock(von);
    doc->documentLayout()->blockBoundingRect(block); // laid out now
    QList<quint32> glyphen;
    for (const QGlyphRun &run : block.layout()->glyphRuns(von - block.position(), laenge))
        glyphen += run.glyphIndexes();
    std::sort(glyphen.begin(), glyphen.end());
    return glyphen;
}

// The glyphs of the text laid out by itself in the font, in any order.
QList<quint32> fuerSich(const QString &text, const QFont &font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<quint32> glyphen;
    for (const QGlyphRun &run : layout.glyphRuns())
        glyphen += run.glyphIndexes();
    std::sort(glyphen.begin(), glyphen.end());
    return glyphen;
}

// QTest types ASCII keys only: these come as a keyboard with Arabic letters sends them.
void tippen(QWidget *w, const QString &text) {
    for (QChar z : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(z), Qt::NoModifier);
}

// The steps the ways below take, as the user takes them.
class Eingabeweg : public TarskTest {
public:
    // The document's caret right behind the template's "</HEAD>".
    static void hinterHead(Form2 &doc) {
        const QString ende = QStringLiteral("</HEAD>");
        doc.Text1->select(int(doc.Text1->text().indexOf(ende) + ende.size()), 0);
    }

    // Shows the selector's palette and presses the button on it.
    void druecken(const char *selektor, const char *knopf) {
        QTest::mouseClick(main->leiste1->findChild<Selektor *>(selektor), Qt::LeftButton);
        auto *button = main->leiste2->findChild<QPushButton *>(knopf);
        ASSERT_TRUE(button) << knopf;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void befehl(const char *name) { trigger(name); }
    QWidget *fenster(const char *form) { return main->geladenesFenster(form); }
};

struct Weg {
    const char *name;
    // Brings the Arabic word into the document as the user would.
    std::function<void(Eingabeweg &, Form2 &)> hinein;
};

void PrintTo(const Weg &w, std::ostream *os) {
    *os << w.name;
}

class FormungDerWege : public Eingabeweg, public ::testing::WithParamInterface<Weg> {};

} // namespace

// Typed or inserted right behind a tag, the word is drawn joined, as the same word laid out by
// itself in the document's font.
TEST_P(FormungDerWege, TextOutsideTagsIsShaped) {
    Form2 *doc = neu();
    ASSERT_NE(doc, nullptr);
    const QFont font = doc->Text1->document()->defaultFont();
    QFont ungeformt = font;
    ungeformt.setStyleStrategy(QFont::PreferNoShaping);
    ASSERT_NE(fuerSich(arabisch, font), fuerSich(arabisch, ungeformt)) << "no Arabic font";

    main->activateWindow();
    doc->Text1->setFocus();
    GetParam().hinein(*this, *doc);
    const int wo = int(doc->Text1->document()->toRawText().indexOf(arabisch));
    ASSERT_GE(wo, 0) << doc->Text1->text().toStdString();
    EXPECT_EQ(gezeichnet(*doc->Text1, wo, int(arabisch.size())), fuerSich(arabisch, font));
    QTextCursor c(doc->Text1->document());
    c.setPosition(wo + 1);
    EXPECT_FALSE(c.charFormat().hasProperty(QTextFormat::FontStyleStrategy));
    for (const auto &meldung : d.dialogs->messages)
        EXPECT_NE(meldung.title, QString("Fehler in Programmausführung"));
}

INSTANTIATE_TEST_SUITE_P(Wege, FormungDerWege,
                         ::testing::Values(Weg{"NachDemPalettenknopfB",
                                               [](Eingabeweg &f, Form2 &doc) {
                                                   doc.Text1->setText(QString());
                                                   f.druecken("command3", "Command31");
                                                   tippen(doc.Text1, arabisch);
                                               }},
                                           Weg{"AmEndeVonHead",
                                               [](Eingabeweg &, Form2 &doc) {
                                                   Eingabeweg::hinterHead(doc);
                                                   tippen(doc.Text1, arabisch);
                                               }},
                                           Weg{"NachTagsInGrossbuchstaben",
                                               [](Eingabeweg &f, Form2 &doc) {
                                                   Eingabeweg::hinterHead(doc);
                                                   f.befehl("gross");
                                                   tippen(doc.Text1, arabisch);
                                               }},
                                           Weg{"UeberEinemMarkiertenTag",
                                               [](Eingabeweg &, Form2 &doc) {
                                                   const QString text = doc.Text1->text();
                                                   doc.Text1->select(int(text.indexOf("</HEAD>")),
                                                                     7);
                                                   tippen(doc.Text1, arabisch);
                                               }},
                                           Weg{"InDerNeuenZeileNachEinemTag",
                                               [](Eingabeweg &, Form2 &doc) {
                                                   Eingabeweg::hinterHead(doc);
                                                   QTest::keyClick(doc.Text1, Qt::Key_Return);
                                                   tippen(doc.Text1, arabisch);
                                               }},
                                           Weg{"MitDerEingabemethode",
                                               [](Eingabeweg &, Form2 &doc) {
                                                   Eingabeweg::hinterHead(doc);
                                                   QInputMethodEvent eingabe;
                                                   eingabe.setCommitString(arabisch);
                                                   QCoreApplication::sendEvent(doc.Text1, &eingabe);
                                               }},
                                           Weg{"UeberDasKontextmenue",
                                               [](Eingabeweg &, Form2 &doc) {
                                                   Eingabeweg::hinterHead(doc);
                                                   QGuiApplication::clipboard()->setText(arabisch);
                                                   doc.Text1->paste();
                                               }},
                                           Weg{"AlsBenutzertag",
                                               [](Eingabeweg &f, Form2 &doc) {
                                                   Eingabeweg::hinterHead(doc);
                                                   f.befehl("benutzertags");
                                                   auto *w = qobject_cast<benutzertagsform *>(
                                                       f.fenster("benutzertagsform"));
                                                   ASSERT_TRUE(w);
                                                   w->Text1->setText(arabisch);
                                                   QTest::mouseClick(w->Command3,
                                                                     Qt::LeftButton); // "&Einfügen"
                                                   w->List1->setCurrentRow(w->List1->count() - 1);
                                                   QTest::mouseClick(w->Command1, Qt::LeftButton);
                                                   w->close();
                                               }},
                                           Weg{"OhneFarbe",
                                               [](Eingabeweg &, Form2 &doc) {
                                                   hm().tagsfarbig = 0;
                                                   Eingabeweg::hinterHead(doc);
                                                   tippen(doc.Text1, arabisch);
                                               }}),
                         [](const auto &info) { return std::string(info.param.name); });

// Typed over a selected tag, the word and the tag it replaced are one step to undo, as any typing
// over a selection: the next undo takes back the step before it.
TEST_F(Eingabeweg, TypingOverASelectedTagIsOneStepToUndo) {
    Form2 *doc = neu();
    const QString vorlage = doc->Text1->text();
    doc->Text1->select(0, 0);
    QTest::keyClick(doc->Text1, Qt::Key_X);
    doc->Text1->select(int(vorlage.indexOf("</HEAD>")) + 1, 7);
    tippen(doc->Text1, arabisch);
    ASSERT_EQ(doc->Text1->text(), "x" + QString(vorlage).replace("</HEAD>", arabisch));
    trigger("ruckgangig");
    EXPECT_EQ(doc->Text1->text(), "x" + vorlage);
    trigger("ruckgangig");
    EXPECT_EQ(doc->Text1->text(), vorlage);
}

// Backspace over a selected tag removes the selection and nothing more.
TEST_F(Eingabeweg, BackspaceOverASelectedTagRemovesOnlyIt) {
    Form2 *doc = neu();
    const QString vorlage = doc->Text1->text();
    doc->Text1->select(int(vorlage.indexOf("</HEAD>")), 7);
    QTest::keyClick(doc->Text1, Qt::Key_Backspace);
    EXPECT_EQ(doc->Text1->text(), QString(vorlage).replace("</HEAD>", ""));
}
