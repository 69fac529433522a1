/*
 * Tests the head-section tag dialogs opened from palette buttons. A shared table runs each case
 * through Tagdialogfaelle: it queues colour and font answers, types into named fields, presses OK,
 * and compares the inserted snippet and the dialog's cleanup. Further tests check that the heading
 * dialog switches level when another heading button is pressed, focus after cancelling, the check
 * box that disables the repetitions field, the meta dialog's labels, the URL composers that fill a
 * dialog's field, the base dialog's remembered address, which lasts only until the main window is
 * recreated, and that every dialog reopened after cancelling shows its start values.
 */
#include "dialogbedienung.h"

#include "gemeinsam/hauptmodul.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

using namespace tarsk;
using namespace dialogbedienung;

namespace {

// The dialog counts as closed when it has been deleted or is only hidden.
bool zu(const QPointer<Feldtagdialog> &dialog) {
    return dialog.isNull() || !dialog->isVisible();
}

} // namespace

// Every group's table runs through this: palette button, fields, OK, then the document's text.
TEST_P(Tagdialogfaelle, PaletteButtonFieldsAndOkInsertTheSnippet) {
    const Fall &fall = GetParam();
    Form2 *doc = neu();
    doc->Text1->setText(QString());
    doc->geandert = false;
    // Queued answers are handed out in order to any colour or font dialog the palette dialog
    // opens.
    for (const QColor &farbe : fall.farben)
        d.dialogs->colorAnswers.push_back(farbe);
    for (const QFont &schrift : fall.schriften)
        d.dialogs->fontAnswers.push_back(schrift);
    QPointer<Feldtagdialog> dialog = paletteDruecken(main, fall.knopf);
    ASSERT_TRUE(dialog);
    // The form name is copied before OK because the dialog may be deleted afterwards.
    const std::string form(dialog->zeile().form);
    for (const auto &[name, wert] : fall.eingaben)
        eingeben(dialog, name, wert);
    ok(dialog);
    EXPECT_EQ(doc->Text1->text(), fall.erwartet);
    // A dialog that inserts nothing leaves the document unchanged.
    EXPECT_EQ(doc->geandert, !fall.erwartet.isEmpty());
    EXPECT_TRUE(zu(dialog));
    EXPECT_FALSE(hm().offenFlag(form));
    EXPECT_TRUE(d.dialogs->messages.empty());
    // Every queued answer must have been used, and unscripted must stay at 0.
    EXPECT_TRUE(d.dialogs->colorAnswers.empty() && d.dialogs->fontAnswers.empty());
    EXPECT_EQ(d.dialogs->unscripted, 0);
}

// Meta writes name, http-equiv, content and URL in that order whatever the typing order, and it
// does not escape values. An empty DOCTYPE or NEXTID inserts nothing, but a single blank counts
// and gives two blanks. Style keeps "notation=" even when empty. In bgsound, the Infinite check
// box wins over repetitions, and ticking it twice unticks it.
INSTANTIATE_TEST_SUITE_P(
    Kopf, Tagdialogfaelle,
    ::testing::Values(
        Fall{"TitleEmpty", "C4", {}, "<title></title>"},
        Fall{"TitleText", "C4", {{"Text1", "Meine Seite"}}, "<title>Meine Seite</title>"},
        Fall{"HeadingThree", "Command17", {{"Text1", "Kapitel"}}, "<h3>Kapitel</h3>"},
        Fall{"HeadingOneEmpty", "Command15", {}, "<h1></h1>"},
        Fall{"DoctypeHtml", "C10", {{"Text1", "HTML"}}, "<!DOCTYPE HTML>"},
        Fall{"DoctypeEmptyInsertsNothing", "C10", {}, ""},
        Fall{"DoctypeBlankCounts", "C10", {{"Text1", " "}}, "<!DOCTYPE  >"},
        Fall{"NextidZ4", "C13", {{"Text1", "z4"}}, "<nextid N=z4>"},
        Fall{"NextidEmptyInsertsNothing", "C13", {}, ""}, Fall{"MetaEmpty", "C5", {}, "<meta>"},
        Fall{"MetaAllInTheirOrder",
             {"C5"},
             {{"Text1", "http://a/b.htm"}, {"Text2", "5"}, {"Text3", "n"}, {"Combo1", "refresh"}},
             "<meta name=\"n\" http-equiv=\"refresh\" content=\"5\" URL=\"http://a/b.htm\">"},
        Fall{"MetaNameBeforeContent",
             "C5",
             {{"Text2", "html"}, {"Text3", "keywords"}},
             "<meta name=\"keywords\" content=\"html\">"},
        Fall{"MetaTypedHttpEquiv",
             "C5",
             {{"Combo1", "Content-Type"}},
             "<meta http-equiv=\"Content-Type\">"},
        Fall{"MetaValueUnescaped", "C5", {{"Text3", "a\"<&>"}}, "<meta name=\"a\"<&>\">"},
        Fall{"BaseEmpty", "C14", {}, "<base>"},
        Fall{"BaseTyped", "C14", {{"Text1", "http://x/"}}, "<base href=\"http://x/\">"},
        Fall{"StyleEmpty", "C7", {}, "<style notation=></style>"},
        Fall{"StyleText", "C7", {{"Text1", "text/css"}}, "<style notation=text/css></style>"},
        Fall{"RangeOnlyUntil", "C9", {{"Text2", "b"}}, "<range until=b>"},
        Fall{"RangeBoth", "C9", {{"Text1", "a"}, {"Text2", "b"}}, "<range from=a until=b>"},
        Fall{"IsindexEmpty", "C12", {}, "<isindex>"},
        Fall{"IsindexBoth",
             "C12",
             {{"Text2", "Suche"}, {"Text1", "s.cgi"}},
             "<isindex href=\"s.cgi\" prompt=\"Suche\">"},
        Fall{"JavaEmpty", "Command80", {}, "<script></script>"},
        Fall{"JavaLanguage",
             "Command80",
             {{"Text1", "JavaScript"}},
             "<script language=\"JavaScript\"></script>"},
        Fall{"BgsoundNothing", "Command84", {}, "<bgsound>"},
        Fall{"BgsoundRepeats",
             "Command84",
             {{"Text1", "a.mid"}, {"Text2", "3"}},
             "<bgsound src=\"a.mid\" loop=\"3\">"},
        Fall{"BgsoundInfiniteWinsOverRepeats",
             "Command84",
             {{"Text2", "3"}, {"Check1", ""}},
             "<bgsound loop=\"infinite\">"},
        Fall{"BgsoundInfiniteTickedTwice",
             "Command84",
             {{"Check1", ""}, {"Check1", ""}, {"Text2", "2"}},
             "<bgsound loop=\"2\">"}),
    fallname);

namespace {

class Kopfdialoge : public TarskTest {
protected:
    Feldtagdialog *druecken(std::string_view knopf) { return paletteDruecken(main, knopf); }
};

} // namespace

TEST_F(Kopfdialoge, AnHButtonPressedWhileTheHeadingIsOpenChangesTheLevelAndKeepsTheText) {
    Form2 *doc = neu();
    doc->Text1->setText(QString());
    QPointer<Feldtagdialog> dialog = druecken("Command17");
    ASSERT_TRUE(dialog);
    eingeben(dialog, "Text1", "Kapitel");
    // While the h3 dialog is open, the h5 button returns the same dialog and keeps the typed text,
    // so OK writes h5.
    EXPECT_EQ(druecken("Command19"), dialog.data());
    EXPECT_EQ(dialog->feld<QLineEdit>("Text1")->text(), QString("Kapitel"));
    ok(dialog);
    EXPECT_EQ(doc->Text1->text(), QString("<h5>Kapitel</h5>"));
    EXPECT_FALSE(hm().offenFlag("headerform"));
}

// Its unload only clears its flag: the focus stays where the window manager puts it.
TEST_F(Kopfdialoge, TheHeadingsUnloadLeavesTheFocusAlone) {
    Form2 *doc = neu();
    QPointer<Feldtagdialog> dialog = druecken("Command17");
    ASSERT_TRUE(dialog);
    // The main window's focus is moved away from the document first, so that only an unload can
    // bring it back.
    main->knopf("Image14")->setFocusPolicy(Qt::StrongFocus);
    main->knopf("Image14")->setFocus();
    dialog->activateWindow();
    dialog->feld<QLineEdit>("Text1")->setFocus();
    abbrechen(dialog);
    EXPECT_FALSE(hm().offenFlag("headerform"));
    EXPECT_NE(QApplication::focusWidget(), doc->Text1);
    // Another dialog's unload does give it to the document.
    dialog = druecken("C4");
    ASSERT_TRUE(dialog);
    abbrechen(dialog);
    EXPECT_EQ(QApplication::focusWidget(), doc->Text1);
}

TEST_F(Kopfdialoge, InfiniteDisablesTheRepetitionsAndTheirLabel) {
    neu();
    Feldtagdialog *dialog = druecken("Command84");
    ASSERT_TRUE(dialog);
    auto *wiederholungen = dialog->feld<QLineEdit>("Text2");
    QLabel *label = nullptr;
    // The label has no name to find it by, so it is found by its text.
    for (auto *l : dialog->findChildren<QLabel *>())
        if (l->text() == "Wiederholungen")
            label = l;
    ASSERT_TRUE(wiederholungen && label);
    EXPECT_FALSE(dialog->feld<QCheckBox>("Check1")->isChecked());
    EXPECT_TRUE(wiederholungen->isEnabled() && label->isEnabled());
    // Ticking Check1 disables both the repetitions field and its label, and unticking enables them
    // again.
    eingeben(dialog, "Check1", "");
    EXPECT_FALSE(wiederholungen->isEnabled());
    EXPECT_FALSE(label->isEnabled());
    eingeben(dialog, "Check1", "");
    EXPECT_TRUE(wiederholungen->isEnabled() && label->isEnabled());
}

TEST_F(Kopfdialoge, TheMetaDialogShowsItsLabelsAsWritten) {
    neu();
    Feldtagdialog *dialog = druecken("C5");
    ASSERT_TRUE(dialog);
    QStringList labels;
    for (auto *l : dialog->findChildren<QLabel *>())
        labels << l->text();
    // " http-equiv" is listed with its leading blank, as written on the label.
    for (const char *erwartet : {"URL", "Content", "Name", " http-equiv"})
        EXPECT_TRUE(labels.contains(erwartet)) << erwartet;
    EXPECT_EQ(dialog->feld<QPushButton>("Command1")->text(), QString("URL"));
    EXPECT_EQ(dialog->feld<QPushButton>("Command2")->text(), QString("&OK"));
    EXPECT_EQ(dialog->feld<QPushButton>("Command3")->text(), QString("&Abbrechen"));
}

namespace {

struct Komponist {
    const char *name;
    std::string_view knopf;    // palette button
    std::string_view urlknopf; // the dialog's "URL" button
    QString erwartet;          // OK of the dialog after composing "http://" "h" "a.htm"
};

void PrintTo(const Komponist &k, std::ostream *os) {
    *os << k.name;
}

class Komponisten : public TarskTest, public ::testing::WithParamInterface<Komponist> {};

} // namespace

TEST_P(Komponisten, TheComposersUrlReachesTheField) {
    Form2 *doc = neu();
    doc->Text1->setText(QString());
    Feldtagdialog *dialog = paletteDruecken(main, GetParam().knopf);
    ASSERT_TRUE(dialog);
    eingeben(dialog, "Text1", "alt");
    // The composed address replaces the "alt" typed first, and OK writes it into the attribute for
    // that dialog.
    ASSERT_TRUE(urlKomponieren(dialog, GetParam().urlknopf, "http://", "h", "a.htm"));
    EXPECT_EQ(dialog->feld<QLineEdit>("Text1")->text(), QString("http://h/a.htm"));
    ok(dialog);
    EXPECT_EQ(doc->Text1->text(), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Kopf, Komponisten,
    ::testing::Values(Komponist{"Meta", "C5", "Command1", "<meta URL=\"http://h/a.htm\">"},
                      Komponist{"Isindex", "C12", "Command3", "<isindex href=\"http://h/a.htm\">"},
                      Komponist{"Base", "C14", "Command3", "<base href=\"http://h/a.htm\">"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Kopfdialoge, AfterTheComposerTheDialogIsActiveAgainAndEnterIsItsOk) {
    Form2 *doc = neu();
    doc->Text1->setText(QString());
    QPointer<Feldtagdialog> dialog = druecken("C12");
    ASSERT_TRUE(dialog);
    // Events are processed so that the dialog becomes the active window before the composer opens.
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), dialog.data());
    ASSERT_TRUE(urlKomponieren(dialog, "Command3", "http://", "h", ""));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), dialog.data());
    ASSERT_TRUE(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(doc->Text1->text(), QString("<isindex href=\"http://h\">"));
    EXPECT_TRUE(zu(dialog));
}

TEST_F(Kopfdialoge, TheBaseComposersUrlIsOfferedAgainButATypedAddressIsNot) {
    neu();
    QPointer<Feldtagdialog> dialog = druecken("C14");
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(urlKomponieren(dialog, "Command3", "ftp://", "host1", "pub"));
    abbrechen(dialog);
    dialog = druecken("C14");
    ASSERT_TRUE(dialog);
    // The base dialog reopens with the last composed address.
    EXPECT_EQ(dialog->feld<QLineEdit>("Text1")->text(), QString("ftp://host1/pub"));
    // A cancelled composer keeps the remembered address.
    ASSERT_TRUE(urlKomponieren(dialog, "Command3", "http://", "x", "", false));
    EXPECT_EQ(dialog->feld<QLineEdit>("Text1")->text(), QString("ftp://host1/pub"));
    dialog->feld<QLineEdit>("Text1")->clear();
    eingeben(dialog, "Text1", "getippt");
    ok(dialog);
    dialog = druecken("C14");
    ASSERT_TRUE(dialog);
    // An address typed and confirmed with OK does not replace the remembered composed one.
    EXPECT_EQ(dialog->feld<QLineEdit>("Text1")->text(), QString("ftp://host1/pub"));
    abbrechen(dialog);
}

TEST_F(Kopfdialoge, RememberedAddressesLastForTheRunOnly) {
    neu();
    Feldtagdialog *dialog = druecken("C14");
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(urlKomponieren(dialog, "Command3", "http://", "h", ""));
    ok(dialog);
    // The program ends and starts again.
    main->close();
    delete main;
    // Processing events lets any deferred deletions from the old window run before a new one is
    // created and loaded.
    QApplication::processEvents();
    main = new MDIForm1;
    main->laden();
    neu();
    dialog = druecken("C14");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->feld<QLineEdit>("Text1")->text(), QString());
}

namespace {

struct Wiederoeffnen {
    const char *name;
    std::string_view knopf;
    std::vector<std::pair<const char *, QString>> eingaben;
};

void PrintTo(const Wiederoeffnen &w, std::ostream *os) {
    *os << w.name;
}

class NachAbbrechen : public TarskTest, public ::testing::WithParamInterface<Wiederoeffnen> {};

} // namespace

// Every field, option, check box, combo box and scroll bar starts afresh.
TEST_P(NachAbbrechen, ADialogReopenedShowsItsStartValues) {
    Form2 *doc = neu();
    doc->Text1->setText("bleibt");
    QPointer<Feldtagdialog> dialog = paletteDruecken(main, GetParam().knopf);
    ASSERT_TRUE(dialog);
    // The snapshot records each field's value, the checked state of button fields, and whether
    // each field is enabled.
    auto zustand = [](Feldtagdialog *dlg) {
        QStringList werte;
        for (const Feld &f : dlg->zeile().felder) {
            QWidget *w = dlg->steuerelement(f.name);
            werte << dlg->wertVon(f.name);
            if (auto *k = qobject_cast<QAbstractButton *>(w))
                werte << QString::number(k->isChecked());
            werte << QString::number(w->isEnabled());
        }
        return werte;
    };
    const QStringList vorher = zustand(dialog);
    for (const auto &[name, wert] : GetParam().eingaben)
        eingeben(dialog, name, wert);
    // The inputs must change the snapshot. Otherwise, comparing after reopening would prove
    // nothing.
    ASSERT_NE(zustand(dialog), vorher);
    abbrechen(dialog);
    EXPECT_EQ(doc->Text1->text(), QString("bleibt"));
    dialog = paletteDruecken(main, GetParam().knopf);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(zustand(dialog), vorher);
}

// Cases include option buttons and scroll bars, with HScroll1 set to 4 for basefont and to -2 for
// font.
INSTANTIATE_TEST_SUITE_P(
    Alle, NachAbbrechen,
    ::testing::Values(
        Wiederoeffnen{"Title", "C4", {{"Text1", "x"}}},
        Wiederoeffnen{"Meta", "C5", {{"Text1", "u"}, {"Combo1", "expires"}, {"Text3", "n"}}},
        Wiederoeffnen{"Bgsound", "Command84", {{"Text2", "3"}, {"Check1", ""}}},
        Wiederoeffnen{"Range", "C9", {{"Text1", "a"}, {"Text2", "b"}}},
        Wiederoeffnen{"P", "Command26", {{"Option3", ""}}},
        Wiederoeffnen{"Basefont", "Command14", {{"HScroll1", "4"}}},
        Wiederoeffnen{"Hr", "Command54", {{"Text1", "3"}, {"Option4", ""}, {"Check1", ""}}},
        Wiederoeffnen{"Marquee", "Command83", {{"Text1", "s"}, {"Combo2", "top"}, {"Check1", ""}}},
        Wiederoeffnen{"Font", "Command29", {{"HScroll1", "-2"}}}),
    [](const auto &info) { return std::string(info.param.name); });
