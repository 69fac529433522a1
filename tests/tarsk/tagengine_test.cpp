#include "dialogeingabe.h"
#include "farbkarte.h"
#include "fixture.h"

#include "dokument/fortschritt.h"
#include "dokument/tagengine.h"
#include "gemeinsam/fehlermeldung.h"
#include "gemeinsam/pfade.h"

#include "platform/runtime/events.h"
#include "platform/services/busycursor.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

using namespace tarsk;

namespace {

const QColor blue(0, 0, 255);

// "b" for a blue character, "." for any other.
QString colourMap(platform::RichEdit *edit) {
    return ::colourMap(edit, {{blue, u'b'}}, u'.');
}

} // namespace

struct ColourCase {
    const char *name;
    QString snippet;
    QString marks;
};

class Colouring : public TarskTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(Colouring, InsertedSnippetIsColouredSpanBySpan) {
    Form2 *doc = neu();
    doc->Text1->setText(QString());
    tagseinfuegen(GetParam().snippet);
    EXPECT_EQ(doc->Text1->text(), GetParam().snippet);
    EXPECT_EQ(colourMap(doc->Text1), GetParam().marks);
    EXPECT_EQ(doc->Text1->selStart(), GetParam().snippet.size());
    EXPECT_TRUE(main->Text2->text().isEmpty());
    EXPECT_TRUE(main->isEnabled());
    EXPECT_FALSE(platform::hourglassShown());
    EXPECT_FALSE(main->Pic->isVisible());
    EXPECT_TRUE(d.dialogs->messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, Colouring,
                         ::testing::Values(ColourCase{"Pair", "<b></b>", "bbbbbbb"},
                                           ColourCase{"TextBetween", "x<b>y</b>z", ".bbb.bbbb."},
                                           ColourCase{"OneCharacter", "<", "."},
                                           ColourCase{"EndsInOpenBracket", "<a>b<", "bbb.."},
                                           ColourCase{"OpenWithoutClose", "<a>b<cd", "bbb...."},
                                           ColourCase{"CloseBeforeFirstOpen", "a>b<c>", "...bbb"},
                                           ColourCase{"NestedOpen", "<a<b>c", "bbbbb."},
                                           ColourCase{"AcrossLines", "<a\r\nb>c\r\n<d>",
                                                      "bb||bb.||bbb"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TarskTest, ColouringOffInsertsBlackAndTouchesNothing) {
    Form2 *doc = neu();
    hm().tagsfarbig = 0;
    doc->Text1->setText(QString());
    main->setEnabled(false);
    platform::setHourglass();
    main->Pic->tag = -1;
    tagseinfuegen("<b></b>");
    EXPECT_EQ(colourMap(doc->Text1), QString("......."));
    EXPECT_FALSE(main->isEnabled());
    EXPECT_TRUE(platform::hourglassShown());
    EXPECT_EQ(main->Pic->tag, -1); // never drawn
    platform::setDefaultPointer();
    main->setEnabled(true);
}

TEST_F(TarskTest, InsertionReplacesTheSelectionAndMarksTheDocument) {
    Form2 *doc = neu();
    doc->Text1->setText("abc\r\ndef");
    doc->geandert = false;
    doc->Text1->select(2, 4); // "c", CR LF, "d"
    tagseinfuegen("<i>");
    EXPECT_EQ(doc->Text1->text(), QString("ab<i>ef"));
    EXPECT_EQ(doc->Text1->selStart(), 5);
    EXPECT_TRUE(doc->geandert);
}

TEST_F(TarskTest, TemplateOfANewDocumentIsColoured) {
    Form2 *doc = neu();
    const QString text = doc->Text1->text();
    QString expected;
    bool inTag = false;
    for (QChar c : text) {
        if (c == u'<')
            inTag = true;
        expected += c == u'\r' || c == u'\n' ? u'|' : inTag ? u'b' : u'.';
        if (c == u'>')
            inTag = false;
    }
    EXPECT_EQ(colourMap(doc->Text1), expected);
}

TEST_F(TarskTest, WithoutDocumentTheInsertionReportsErrorNinetyOne) {
    tagseinfuegen("<b>");
    ASSERT_EQ(d.dialogs->messages.size(), 2u); // the replacement and the focus
    EXPECT_TRUE(d.dialogs->messages[0].text.contains("Fehlernummer: 91"));
    EXPECT_TRUE(main->Text2->text().isEmpty());
}

struct TypingCase {
    const char *name;
    QString before; // text with the caret at its end
    QString typed;
    QString marks;
};

class Typing : public TarskTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(Typing, TypedTagsAreColouredLive) {
    const TypingCase &c = GetParam();
    Form2 *doc = neu();
    doc->Text1->setText(QString());
    if (!c.before.isEmpty())
        tagseinfuegen(c.before);
    main->activateWindow();
    doc->Text1->setFocus();
    QTest::keyClicks(doc->Text1, c.typed);
    EXPECT_EQ(doc->Text1->text(), c.before + c.typed);
    EXPECT_EQ(colourMap(doc->Text1), c.marks);
}

INSTANTIATE_TEST_SUITE_P(Cases, Typing,
                         ::testing::Values(TypingCase{"TagThenLetter", "", "<a>b", "bbb."},
                                           TypingCase{"TagAfterTag", "", "<a><b>c", "bbbbbb."},
                                           TypingCase{"BehindExistingTag", "<p>", "x", "bbb."},
                                           TypingCase{"PlainText", "", "ab", ".."}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TarskTest, TypingWithColouringOffStaysBlack) {
    Form2 *doc = neu();
    hm().tagsfarbig = 0;
    doc->Text1->setText(QString());
    doc->Text1->setFocus();
    QTest::keyClicks(doc->Text1, "<a>b");
    EXPECT_EQ(colourMap(doc->Text1), QString("...."));
}

TEST_F(TarskTest, ErrorBoxText) {
    fehlermeldung(platform::RuntimeError(5));
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    const auto &m = d.dialogs->messages[0];
    EXPECT_EQ(m.title, QString("Fehler in Programmausführung"));
    EXPECT_EQ(m.style, platform::mb::Critical);
    EXPECT_EQ(m.text, "Bei der Ausführung von Pelmo ist folgender Fehler aufgetreten:\r\n\r\n"
                      "Fehlernummer: 5\r\nFehlerbeschreibung: " +
                          platform::RuntimeError::describe(5) +
                          "\r\n\r\n\r\nBitte informieren Sie den Autor.");
}

TEST_F(TarskTest, GuardShowsTheBoxAndGoesOn) {
    int after = 0;
    guarded([] { throw platform::RuntimeError(91); });
    guarded([&] { ++after; });
    EXPECT_EQ(after, 1);
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_TRUE(d.dialogs->messages[0].text.contains("Fehlernummer: 91\r\n"));
}

TEST_F(TarskTest, LoadingShowsTheProgressAndHidesItAfterwards) {
    QByteArray text;
    for (int i = 0; i < 200; ++i)
        text += "<p>x</p>\r\n";
    const std::vector<int> seen = progressDuring([&] { open(writeFile("lang.htm", text)); });
    EXPECT_FALSE(seen.empty());
    EXPECT_FALSE(main->Pic->isVisible());
    EXPECT_EQ(main->Pic->tag, 0);
    EXPECT_TRUE(main->isEnabled());
}

// While the largest page that opens is coloured, the window's events run now and then and the
// progress box is painted: not after every span and not only at the start and the end. The clock
// moves on by one millisecond per reading, so the count does not depend on the machine's speed.
TEST_F(TarskTest, ColouringALargePageKeepsTimersAndTheProgressBoxGoing) {
    const QByteArray line = "<tr><td>Die erste Zelle</td><td><b>fett</b> und</td><td>"
                            "<a href=\"ziel.htm\">Ziel</a></td></tr>\r\n";
    QByteArray page;
    while (page.size() + line.size() < 65000)
        page += line;
    const qsizetype spans = page.count('<');

    // Counts the passes of the event loop while the progress box shows: an event that posts
    // itself again is handled once per pass.
    struct Durchgaenge : QObject {
        QWidget *box = nullptr;
        int gezaehlt = 0, bilder = 0;
        bool aus = false;
        bool event(QEvent *e) override {
            if (e->type() != QEvent::User)
                return QObject::event(e);
            if (box->isVisible())
                ++gezaehlt;
            if (!aus)
                QCoreApplication::postEvent(this, new QEvent(QEvent::User));
            return true;
        }
        bool eventFilter(QObject *, QEvent *e) override {
            if (e->type() == QEvent::Paint && box->isVisible())
                ++bilder;
            return false;
        }
    } durchgaenge;
    durchgaenge.box = main->Pic;
    main->Pic->installEventFilter(&durchgaenge);
    QCoreApplication::postEvent(&durchgaenge, new QEvent(QEvent::User));
    d.clock->msPerReading = 1;

    Form2 *doc = open(writeFile("gross.htm", page));
    durchgaenge.aus = true;
    d.clock->msPerReading.reset();
    ASSERT_NE(doc, nullptr);
    EXPECT_GE(durchgaenge.bilder, 1);
    EXPECT_GE(durchgaenge.gezaehlt, spans / (4 * platform::PacedEvents::everyMs))
        << spans << " spans";
    EXPECT_LE(durchgaenge.gezaehlt, spans / 2) << spans << " spans";
    EXPECT_TRUE(main->isEnabled());
    // coloured to the end
    const QString text = doc->Text1->text();
    EXPECT_EQ(doc->Text1->colorAt(int(text.lastIndexOf(u'>'))), blue);
    EXPECT_NE(doc->Text1->colorAt(int(text.lastIndexOf(u'Z'))), blue);
}

// Tags are laid out without glyph shaping, which costs most with thousands of short runs; the
// text between them keeps the editor's full shaping.
TEST_F(TarskTest, OnlyTagsAreLaidOutWithoutShaping) {
    Form2 *doc = open(writeFile("seite.htm", "<p>Hallo AV Welt</p>\r\n<b>x</b> y"));
    int tags = 0, texte = 0;
    for (QTextBlock b = doc->Text1->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const bool tag = f.text().startsWith(u'<');
            (tag ? tags : texte) += 1;
            EXPECT_EQ(f.charFormat().hasProperty(QTextFormat::FontStyleStrategy), tag)
                << f.text().toStdString();
            if (tag)
                EXPECT_EQ(f.charFormat().fontStyleStrategy(), QFont::PreferNoShaping)
                    << f.text().toStdString();
        }
    EXPECT_EQ(tags, 4);
    EXPECT_EQ(texte, 3);
}

namespace {

// "u" for a tag span laid out without glyph shaping, "g" for one laid out with it, "?" for one
// whose characters differ; "x" for text between spans of which a character goes without.
QString formungen(const platform::RichEdit &edit) {
    const QTextDocument &doc = *edit.document();
    const QString raw = doc.toRawText();
    auto ungeformt = [&](qsizetype i) {
        QTextCursor c(const_cast<QTextDocument *>(&doc));
        c.setPosition(int(i) + 1);
        return raw.at(i) != QChar::ParagraphSeparator &&
               c.charFormat().fontStyleStrategy() == QFont::PreferNoShaping;
    };
    auto zaehlen = [&](qsizetype von, qsizetype bis) {
        int n = 0;
        for (qsizetype i = von; i < bis; ++i)
            n += ungeformt(i);
        return n;
    };
    QString marks;
    qsizetype ab = 0;
    for (qsizetype a = raw.indexOf(u'<'); a >= 0; a = raw.indexOf(u'<', ab)) {
        const qsizetype b = raw.indexOf(u'>', a);
        if (b < 0)
            break;
        if (zaehlen(ab, a) > 0)
            marks += u'x';
        const qsizetype zeichen =
            b + 1 - a - QStringView(raw).sliced(a, b + 1 - a).count(QChar::ParagraphSeparator);
        const int n = zaehlen(a, b + 1);
        marks += n == 0 ? u'g' : n == zeichen ? u'u' : u'?';
        ab = b + 1;
    }
    if (zaehlen(ab, raw.size()) > 0)
        marks += u'x';
    return marks;
}

} // namespace

struct FormungCase {
    const char *name;
    QString snippet;
    QString formungen;
};

void PrintTo(const FormungCase &c, std::ostream *os) {
    *os << c.name;
}

class Formung : public TarskTest, public ::testing::WithParamInterface<FormungCase> {};

// A tag holding a character outside Latin-1 is laid out with glyph shaping, so that Arabic
// joins, a combining mark sits on its letter and an emoji keeps its modifier; every other tag
// keeps the cheap layout. The same through a palette's insertion and through pasting.
TEST_P(Formung, TagsThatNeedShapingAreLaidOutWithIt) {
    const FormungCase &c = GetParam();
    Form2 *eingefuegt = neu();
    eingefuegt->Text1->setText(QString());
    tagseinfuegen(c.snippet);
    EXPECT_EQ(eingefuegt->Text1->text(), c.snippet);
    EXPECT_EQ(formungen(*eingefuegt->Text1), c.formungen);

    Form2 *eingeklebt = neu();
    eingeklebt->Text1->setText(QString());
    QGuiApplication::clipboard()->setText(c.snippet);
    trigger("einfugen");
    EXPECT_EQ(eingeklebt->Text1->text(), c.snippet);
    EXPECT_EQ(formungen(*eingeklebt->Text1), c.formungen);
    EXPECT_TRUE(d.dialogs->messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Formung,
    ::testing::Values(
        FormungCase{"Plain", "<b>x</b>", "uu"},
        FormungCase{"LatinOneAccent", QString::fromUtf8("<a title=\"café\">"), "u"},
        FormungCase{"Arabic", QString::fromUtf8("<img alt=\"مرحبا\">"), "g"},
        FormungCase{"CombiningAcute", QString::fromUtf8("<a title=\"cafe\u0301\">"), "g"},
        FormungCase{"EmojiWithSkinTone", QString::fromUtf8("<img alt=\"\U0001F44D\U0001F3FD\">"),
                    "g"},
        FormungCase{"ZeroWidthJoiner", QString::fromUtf8("<img alt=\"a\u200Db\">"), "g"},
        // Outside Latin-1 though the files' code page holds it.
        FormungCase{"TypographicQuotes", QString::fromUtf8("<a title=\"„x“\">"), "g"},
        FormungCase{"EachSpanByItself", QString::fromUtf8("<b><img alt=\"مرحبا\"><i>مرحبا</i>"),
                    "uguu"},
        // The document's own line break is no character that needs shaping.
        FormungCase{"AcrossLines", "<a\r\nb>c\r\n<d>", "uu"}),
    [](const auto &info) { return std::string(info.param.name); });

// Opening colours the same way: a Windows-1252 page holds characters outside Latin-1 in the
// bytes 0x80 to 0x9F.
TEST_F(TarskTest, AnOpenedPageShapesTheTagsThatNeedIt) {
    Form2 *doc = open(writeFile("seite.htm", "<p title=\"\x84Zitat\x93\">x</p>\r\n<b>\x9f</b>"));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(formungen(*doc->Text1), QString("guuu"));
}

// A tag dialog's OK inserts through the same colouring.
TEST_F(DialogTest, ADialogsArabicTextIsShaped) {
    Form2 *doc = neu();
    doc->Text1->setText(QString());
    Feldtagdialog *dialog = oeffnen("grafik");
    ASSERT_TRUE(dialog);
    dialogEingeben(dialog, {"Text1", "a.gif"});
    // QTest types ASCII keys only: these come as a keyboard with Arabic letters sends them.
    auto *alt = qobject_cast<QLineEdit *>(dialog->steuerelement("Text2"));
    ASSERT_TRUE(alt);
    for (QChar z : QString::fromUtf8("مرحبا"))
        QTest::sendKeyEvent(QTest::Click, alt, Qt::Key_unknown, QString(z), Qt::NoModifier);
    dialog->okKnopf()->click();
    EXPECT_EQ(doc->Text1->text(), QString::fromUtf8("<img src=\"a.gif\" alt=\"مرحبا\">"));
    EXPECT_EQ(formungen(*doc->Text1), QString("g"));
}

struct BefehlFormungCase {
    const char *name;
    char modus;
    QString snippet;
    int tippen; // where `getippt` goes into the coloured text, as a user's key would
    QString getippt;
    QString text;
    QString formungen;
};

void PrintTo(const BefehlFormungCase &c, std::ostream *os) {
    *os << c.name;
}

class BefehlFormung : public TarskTest, public ::testing::WithParamInterface<BefehlFormungCase> {};

// The tag commands keep each character's format, and a span that needs shaping afterwards is
// laid out with it.
TEST_P(BefehlFormung, TagCommandsKeepTheRule) {
    const BefehlFormungCase &c = GetParam();
    Form2 *doc = neu();
    doc->Text1->setText(QString());
    tagseinfuegen(c.snippet);
    if (c.tippen >= 0) {
        doc->Text1->select(c.tippen, 0);
        doc->Text1->setSelText(c.getippt);
    }
    trigger(c.modus == 'g' ? "gross" : c.modus == 'k' ? "klein" : "tagsentfernen");
    EXPECT_EQ(doc->Text1->text(), c.text);
    EXPECT_EQ(formungen(*doc->Text1), c.formungen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BefehlFormung,
    ::testing::Values(
        BefehlFormungCase{"UpperKeepsBoth",
                          'g',
                          QString::fromUtf8("<b><img alt=\"مرحبا\">x</b>"),
                          -1,
                          {},
                          QString::fromUtf8("<B><IMG ALT=\"مرحبا\">x</B>"),
                          "ugu"},
        BefehlFormungCase{"LowerKeepsBoth",
                          'k',
                          QString::fromUtf8("<A TITLE=\"E\u0301\"><B>"),
                          -1,
                          {},
                          QString::fromUtf8("<a title=\"e\u0301\"><b>"),
                          "gu"},
        // Upper-case ÿ is Ÿ, outside Latin-1.
        BefehlFormungCase{"UpperOfYDiaeresis",
                          'g',
                          QString::fromUtf8("<p title=\"ÿ\"><p>"),
                          -1,
                          {},
                          QString::fromUtf8("<P TITLE=\"Ÿ\"><P>"),
                          "gu"},
        // A character typed into a tag takes the tag's format; the command shapes the span.
        BefehlFormungCase{"UpperOfATagTypedInto", 'g', "<img alt=\"\"><b>", 10,
                          QString::fromUtf8("مرحبا"), QString::fromUtf8("<IMG ALT=\"مرحبا\"><B>"),
                          "gu"},
        BefehlFormungCase{"RemovalLeavesTextShaped",
                          'l',
                          QString::fromUtf8("<i>مر</i>حبا<b title=\"ا\">x"),
                          -1,
                          {},
                          QString::fromUtf8("مرحباx"),
                          ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Fortschritt, BarCoversItsShareAndClamps) {
    Bildfeld box;
    box.resize(160, 17);
    const QColor back = box.backColor;
    const struct {
        int prozent;
        int shown;
    } cases[] = {{0, 0}, {50, 50}, {100, 100}, {150, 100}, {-5, 0}};
    for (const auto &c : cases) {
        fortschrittsbalken(box, c.prozent, true);
        EXPECT_EQ(box.tag, c.shown);
        // a point near the left edge, below the text line: filled once anything is done
        const QColor left = box.bild().pixelColor(3, 14);
        const QColor right = box.bild().pixelColor(150, 14);
        EXPECT_EQ(left == back, c.shown == 0) << c.prozent;
        EXPECT_EQ(right == back, c.shown < 95) << c.prozent;
    }
    fortschrittsbalken(box, 0, false);
    EXPECT_FALSE(box.isVisible());
}

// Many changes between two repaints draw the bar once; what the box shows is the last of them.
TEST(Fortschritt, ThePaintedBoxShowsTheLastBar) {
    Bildfeld box;
    box.resize(160, 17);
    for (int prozent : {10, 60, 100, 30}) {
        fortschrittsbalken(box, prozent, true);
        if (prozent == 100)
            EXPECT_NE(box.grab().toImage().pixelColor(150, 14), box.backColor);
    }
    const QImage shown = box.grab().toImage();
    EXPECT_NE(shown.pixelColor(3, 14), box.backColor);
    EXPECT_EQ(shown.pixelColor(150, 14), box.backColor);
    EXPECT_EQ(box.tag, 30);
}

TEST(Pfade, FileNameAfterTheLastSeparator) {
    const struct {
        QString path, name;
    } cases[] = {{"C:\\Web\\seiten\\index.htm", "index.htm"},
                 {"index.htm", "index.htm"},
                 {"C:\\Web\\", ""},
                 {"/home/web/seite.html", "seite.html"},
                 {"C:\\mixed/dir\\a.htm", "a.htm"},
                 {"", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(dateinameauspfad(c.path), c.name) << c.path.toStdString();
    EXPECT_FALSE(windowsverzeichnis().isEmpty());
}

// The page as the scratch box coloured it, copied into a control of its own: what a document
// held after opening when the text was moved over as a fragment.
TEST_F(TarskTest, AnOpenedPageHoldsTheColouredTextAndIsReadyToEdit) {
    const QByteArray page = "<html>\r\n<a href=\"x>y\">z</a> a>b <i<j>k\r\n<p\r\nq> <\r\nende<";
    Form2 *doc = open(writeFile("seite.htm", page));
    ASSERT_NE(doc, nullptr);

    platform::RichEdit fragmentRoad;
    main->Text2->setText(doc->Text1->text());
    tagsfaerben(false);
    fragmentRoad.setRichText(main->Text2->richText());
    main->Text2->setText(QString());
    EXPECT_EQ(doc->Text1->text(), fragmentRoad.text());
    EXPECT_EQ(colourMap(doc->Text1), colourMap(&fragmentRoad));
    EXPECT_TRUE(colourMap(doc->Text1).startsWith("bbbbbb||bbbbbbbbbbb....bbbb.....bbbbb.||"));

    EXPECT_EQ(doc->Text1->selStart(), 0);
    EXPECT_FALSE(doc->geandert);
    EXPECT_FALSE(doc->Text1->document()->isUndoAvailable());
    EXPECT_EQ(doc->Text1->document()->defaultFont(), fragmentRoad.document()->defaultFont());
    EXPECT_NE(main->Text2->document(), doc->Text1->document());
    EXPECT_TRUE(main->Text2->text().isEmpty());

    // Typing reaches the window's own signals: the document is marked and one undo takes it back.
    const QString loaded = doc->Text1->text();
    main->activateWindow();
    doc->Text1->setFocus();
    QTest::keyClicks(doc->Text1, "<b>");
    EXPECT_TRUE(doc->geandert);
    EXPECT_TRUE(colourMap(doc->Text1).startsWith("bbbbbbbbb||"));
    trigger("ruckgangig");
    EXPECT_EQ(doc->Text1->text(), loaded);
}

TEST_F(TarskTest, NewDocumentsKeepTheirOwnTextWhenTheScratchBoxIsUsedAgain) {
    Form2 *first = neu();
    const QString vorlage = first->Text1->text();
    Form2 *second = neu();
    second->Text1->setText(QString());
    tagseinfuegen("<b>x</b>");
    EXPECT_EQ(first->Text1->text(), vorlage);
    EXPECT_EQ(second->Text1->text(), QString("<b>x</b>"));
    EXPECT_EQ(colourMap(second->Text1), QString("bbb.bbbb"));
}

struct KeysCase {
    const char *name;
    int caret;
    std::vector<int> keys; // a letter, Return, Backspace or Delete
};

class PositionsWhileTyping : public TarskTest, public ::testing::WithParamInterface<KeysCase> {};

// After every key each position of the control maps into the document as it would in a control
// that has just been given the same text.
TEST_P(PositionsWhileTyping, EveryPositionMapsAsInAFreshControl) {
    const KeysCase &c = GetParam();
    Form2 *doc = neu();
    doc->Text1->setText("ab\r\ncd\r\n\r\nef");
    doc->Text1->select(c.caret, 0);
    doc->Text1->textLength(); // the cache is built before the first key
    main->activateWindow();
    doc->Text1->setFocus();
    for (int key : c.keys) {
        QTest::keyClick(doc->Text1, Qt::Key(key));
        platform::RichEdit fresh;
        fresh.setText(doc->Text1->text());
        ASSERT_EQ(doc->Text1->textLength(), fresh.textLength());
        for (int p = 0; p <= fresh.textLength(); ++p) {
            ASSERT_EQ(doc->Text1->toDocument(p), fresh.toDocument(p)) << p;
            ASSERT_EQ(doc->Text1->toControl(fresh.toDocument(p)),
                      fresh.toControl(fresh.toDocument(p)));
        }
        const int caret = doc->Text1->toControl(doc->Text1->textCursor().position());
        EXPECT_EQ(doc->Text1->selStart(), caret);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PositionsWhileTyping,
    ::testing::Values(KeysCase{"LettersAtTheStart", 0, {Qt::Key_X, Qt::Key_Y}},
                      KeysCase{"BreakInTheMiddle", 5, {Qt::Key_Return, Qt::Key_X, Qt::Key_Return}},
                      KeysCase{"BackspaceJoinsLines", 4, {Qt::Key_Backspace, Qt::Key_Backspace}},
                      KeysCase{"DeleteJoinsEmptyLine", 8, {Qt::Key_Delete, Qt::Key_Delete}},
                      KeysCase{"AtTheEnd", 12, {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Z}}),
    [](const auto &info) { return std::string(info.param.name); });

namespace {

struct RueckgaengigCase {
    const char *name;
    bool rueckwaerts; // the selection made from its end to its start
    bool perDialog;   // the comment dialog's OK rather than the palette's "B"
};

void PrintTo(const RueckgaengigCase &c, std::ostream *os) {
    *os << c.name;
}

class InsertionUndo : public TarskTest, public ::testing::WithParamInterface<RueckgaengigCase> {};

} // namespace

// Undoing a tag insertion gives back the text it replaced, selected as before, as the tag
// commands do; redoing it gives back the snippet with the caret behind it.
TEST_P(InsertionUndo, UndoSelectsTheReplacedTextAgain) {
    const RueckgaengigCase &c = GetParam();
    Form2 *doc = neu();
    doc->Text1->setText("ein Wort hier");
    const int anker = c.rueckwaerts ? 8 : 4;
    const int ende = c.rueckwaerts ? 4 : 8;
    QTextCursor auswahl(doc->Text1->document());
    auswahl.setPosition(anker);
    auswahl.setPosition(ende, QTextCursor::KeepAnchor);
    doc->Text1->setTextCursor(auswahl);
    QString eingefuegt;
    if (c.perDialog) {
        QWidget *kommentar = werkzeugfensterOeffnen("kommentar");
        ASSERT_TRUE(kommentar);
        kommentar->findChild<QPushButton *>("Command1")->click();
        eingefuegt = "ein <!---->";
    } else {
        QTest::mouseClick(main->leiste1->findChild<QWidget *>("command3"), Qt::LeftButton);
        QTest::mouseClick(main->leiste2->findChild<QPushButton *>("Command31"), Qt::LeftButton);
        eingefuegt = "ein <b></b>";
    }
    ASSERT_EQ(doc->Text1->text(), eingefuegt + " hier");

    trigger("ruckgangig");
    EXPECT_EQ(doc->Text1->text(), QString("ein Wort hier"));
    EXPECT_EQ(doc->Text1->selText(), QString("Wort"));
    EXPECT_EQ(doc->Text1->textCursor().anchor(), anker);
    EXPECT_EQ(doc->Text1->textCursor().position(), ende);

    doc->Text1->redo();
    doc->vorgemerkteStelleEinnehmen();
    EXPECT_EQ(doc->Text1->text(), eingefuegt + " hier");
    EXPECT_EQ(doc->Text1->selStart(), eingefuegt.size());
    EXPECT_EQ(doc->Text1->selLength(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, InsertionUndo,
                         ::testing::Values(RueckgaengigCase{"Palette", false, false},
                                           RueckgaengigCase{"PaletteBackwards", true, false},
                                           RueckgaengigCase{"Dialog", false, true},
                                           RueckgaengigCase{"DialogBackwards", true, true}),
                         [](const auto &info) { return std::string(info.param.name); });
