/*
 * Parameterized GoogleTest checks over the rows of `dialogtabelle()` and the tool-window tables
 * they point into. `Dialogzeilen` takes each row and checks three things: that its fields, snippet
 * pieces and rules name only fields of the same row, that the row opens as a `Feldtagdialog` with
 * the expected controls, and that Abbrechen leaves the document untouched. `Dialogfaelle` fills in
 * listed inputs, presses OK and compares the document text with the expected snippet.
 * `Uebereinstimmung` cross-checks the tool-window table, the palette's dialog buttons and the
 * registered window factories against one another, so that a row, button or registration added in
 * only one place fails here.
 */
#include "dialogzeilenname.h"
#include "feldeingabe.h"
#include "fixture.h"

#include "paletten/palettentabelle.h"
#include "rahmen/dialogtabelle.h"
#include "rahmen/feldtagdialog.h"
#include "url/urlzeilen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <set>
#include <utility>
#include <vector>

using namespace tarsk;

namespace {

// Uses the view's explicit size, so a `string_view` that is not NUL-terminated converts only its
// own bytes.
QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// An empty view gives an empty list, where `split` would give one empty entry; "a|b" gives ["a",
// "b"].
QStringList teile(std::string_view s) {
    return s.empty() ? QStringList() : text(s).split(u'|');
}

// Tool windows that no palette button opens: the menu opens the first two, the link chooser
// the other three.
const std::set<std::string_view> andersGeoeffnet = {"finden", "benutzertagsform", "innerhalb",
                                                    "andere", "weltweit"};

// The parameter is a pointer into the dialog table; `zeile()` dereferences it, so every check
// reads the row in place.
class Dialogzeilen : public TarskTest, public ::testing::WithParamInterface<const Dialogzeile *> {
protected:
    const Dialogzeile &zeile() const { return *GetParam(); }

    // Linear search over the row's fields by exact name.
    bool hatFeld(std::string_view name) const {
        for (const Feld &f : zeile().felder)
            if (f.name == name)
                return true;
        return false;
    }

    // A frame the row's fields sit in, named by its caption.
    bool hatRahmen(std::string_view caption) const {
        for (const Feld &f : zeile().felder)
            if (f.gruppe == caption)
                return true;
        return false;
    }

    // A condition of kind `Wenn::Immer` depends on no field; any other kind must name a field of
    // this row, otherwise it could never be evaluated.
    void bedingungPruefen(const Bedingung &b) const {
        if (b.wenn != Wenn::Immer)
            EXPECT_TRUE(hatFeld(b.feld)) << "condition on " << b.feld;
    }
};

} // namespace

// Static checks on the table alone, with no window opened.
TEST_P(Dialogzeilen, RowBelongsToTheToolWindowTableAndNamesOnlyItsOwnFields) {
    // A negative index means the form is absent from `werkzeugfenster`; the assertion stops before
    // that index is used.
    const int index = werkzeugIndex(zeile().form);
    ASSERT_GE(index, 0) << "not a tool window";
    EXPECT_EQ(werkzeugfenster[std::size_t(index)].caption, zeile().caption);
    std::set<std::string_view> namen;
    for (const Feld &f : zeile().felder) {
        // `insert` reports `false` for a name already seen, so a duplicate field name fails with
        // its name.
        EXPECT_TRUE(namen.insert(f.name).second) << "twice: " << f.name;
        // A field must not share a name with the OK or Abbrechen button, or a lookup by name could
        // return the wrong control.
        EXPECT_NE(f.name, zeile().ok);
        EXPECT_NE(f.name, zeile().abbrechen);
        // A URL button must point at a field of the row and name a URL kind that `urlZeile` knows.
        if (f.art == Feldart::UrlKnopf) {
            EXPECT_TRUE(hatFeld(f.ziel)) << f.name;
            EXPECT_NE(urlZeile(f.url), nullptr) << "no composer " << f.url;
        }
        if (f.art == Feldart::Farbknopf) {
            EXPECT_FALSE(f.ziel.empty());
            // A colour button's target may list several fields separated by '|', as in "a|b"; each
            // one must exist.
            for (const QString &probe : teile(f.ziel))
                EXPECT_TRUE(hatFeld(probe.toStdString())) << f.name;
        }
    }
    for (const Stueck &s : zeile().snippet) {
        for (const Bedingung &b : s.bedingungen)
            bedingungPruefen(b);
        if (s.art == Stueckart::Wert || s.art == Stueckart::Attribut)
            EXPECT_TRUE(hatFeld(s.feld)) << s.feld;
        // A choice piece either reads one named field or, when `feld` is empty, tests each
        // mapping's `wahl` field.
        if (s.art == Stueckart::Wahl) {
            if (!s.feld.empty())
                EXPECT_TRUE(hatFeld(s.feld)) << s.feld;
            else
                for (const Zuordnung &z : s.zuordnungen)
                    EXPECT_TRUE(hatFeld(z.wahl)) << z.wahl;
        }
    }
    // The row's own insert condition follows the same rule as every other condition.
    bedingungPruefen(zeile().einfuegen);
    for (const Regel &r : zeile().regeln) {
        EXPECT_TRUE(hatFeld(r.ausloeser)) << r.ausloeser;
        bedingungPruefen(r.bedingung);
        // A rule's targets may name a field or a frame caption, the `gruppe` that fields sit in.
        for (const QString &ziel : teile(r.ziele))
            EXPECT_TRUE(hatFeld(ziel.toStdString()) || hatRahmen(ziel.toStdString()))
                << ziel.toStdString();
    }
}

TEST_P(Dialogzeilen, OpensWithItsControlsAndAbbrechenInsertsNothing) {
    Form2 *doc = neu();
    doc->Text1->setText("bleibt");
    // `QPointer` turns null if the dialog deletes itself on close, which the check after Abbrechen
    // allows for.
    QPointer<QWidget> w = werkzeugfensterOeffnen(text(zeile().form));
    auto *dialog = qobject_cast<Feldtagdialog *>(w);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), text(zeile().caption));
    EXPECT_TRUE(hm().offenFlag(zeile().form));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    auto *ok = dialog->findChild<QPushButton *>(text(zeile().ok));
    auto *abbrechen = dialog->findChild<QPushButton *>(text(zeile().abbrechen));
    ASSERT_TRUE(ok && abbrechen);
    EXPECT_EQ(ok->text(), QString("&OK"));
    EXPECT_EQ(ok->isDefault(), zeile().okStandard);
    EXPECT_EQ(abbrechen->text(), QString("&Abbrechen"));
    for (const Feld &f : zeile().felder) {
        // Every field of the row must be reachable through `steuerelement` and carry its field
        // name as object name.
        QWidget *control = dialog->steuerelement(f.name);
        ASSERT_TRUE(control) << f.name;
        EXPECT_EQ(control->objectName(), text(f.name));
        if (auto *knopf = qobject_cast<QAbstractButton *>(control))
            EXPECT_EQ(knopf->text(), text(f.label)) << f.name;
        // A line edit whose field has no start value must open empty.
        if (auto *zeile = qobject_cast<QLineEdit *>(control); zeile && f.startwert.empty())
            EXPECT_TRUE(zeile->text().isEmpty()) << f.name;
    }
    abbrechen->click();
    // Either outcome counts as closed: the window was destroyed, or it is only hidden.
    EXPECT_TRUE(w.isNull() || !w->isVisible());
    EXPECT_FALSE(hm().offenFlag(zeile().form));
    // The text set before opening must be unchanged, so Abbrechen inserted nothing.
    EXPECT_EQ(doc->Text1->text(), QString("bleibt"));
}

// A paste of any length goes whole into every one-line field, combo boxes included.
TEST_P(Dialogzeilen, EveryOneLineFieldTakesAPasteOfAnyLength) {
    neu();
    QPointer<QWidget> dialog = werkzeugfensterOeffnen(text(zeile().form));
    ASSERT_TRUE(dialog);
    // 40000 characters; the growth check below fails if a field truncates the paste, for example
    // through a maximum length.
    const QString lang(40000, u'y');
    QApplication::clipboard()->setText(lang);
    int felder = 0;
    // Editable combo boxes hold a `QLineEdit` child, so this search reaches them too.
    for (QLineEdit *feld : dialog->findChildren<QLineEdit *>()) {
        // Hidden, disabled and read-only fields cannot take a paste, so they are not counted.
        if (!feld->isVisible() || !feld->isEnabled() || feld->isReadOnly())
            continue;
        // Measured against the text already present, so a field with a start value passes when it
        // grows by exactly 40000.
        const qsizetype vorher = feld->text().size();
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(feld->text().size(), vorher + lang.size()) << feld->objectName().toStdString();
        ++felder;
    }
    dialog->close();
    // The skip comes after the close, so a row without one-line fields reports as skipped rather
    // than passed.
    if (felder == 0)
        GTEST_SKIP() << "no one-line field";
}

// Each row becomes one instance, named by `zeilenname` after its form.
INSTANTIATE_TEST_SUITE_P(Tabelle, Dialogzeilen, ::testing::ValuesIn(dialogtabelle()), zeilenname);

namespace {

// What each dialog of the table inserts for some input: add the cases of a new dialog here.
struct Fall {
    // Test name, used both for printing and as the instance name.
    const char *name;
    std::string_view form;
    // Control name and value pairs, fed through `eingeben` in this order before OK is pressed.
    std::vector<std::pair<const char *, QString>> eingaben;
    // The whole document text expected after OK, not just the inserted part.
    QString erwartet;
};

// Lets GoogleTest print a case by its name instead of dumping its bytes.
void PrintTo(const Fall &f, std::ostream *os) {
    *os << f.name;
}

class Dialogfaelle : public TarskTest, public ::testing::WithParamInterface<Fall> {};

} // namespace

TEST_P(Dialogfaelle, OkInsertsTheSnippet) {
    Form2 *doc = neu();
    // Emptying the document first means `erwartet` is exactly the inserted snippet.
    doc->Text1->setText(QString());
    QPointer<QWidget> w = werkzeugfensterOeffnen(text(GetParam().form));
    auto *dialog = qobject_cast<Feldtagdialog *>(w);
    ASSERT_TRUE(dialog);
    for (const auto &[name, wert] : GetParam().eingaben)
        eingeben(dialog, name, wert);
    // The OK button is looked up through the row the dialog itself reports.
    dialog->findChild<QPushButton *>(text(dialog->zeile().ok))->click();
    EXPECT_EQ(doc->Text1->text(), GetParam().erwartet);
    EXPECT_TRUE(w.isNull() || !w->isVisible());
    // A successful insert must not show any message.
    EXPECT_TRUE(d.dialogs->messages.empty());
}

// Traced: "kommentar" with Text1 = "Seite 1" inserts "<!--Seite 1-->"; with no input the snippet
// is still written, as "<!---->".
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Dialogfaelle,
    ::testing::Values(Fall{"KommentarText", "kommentar", {{"Text1", "Seite 1"}}, "<!--Seite 1-->"},
                      Fall{"KommentarEmpty", "kommentar", {}, "<!---->"}),
    [](const auto &info) { return std::string(info.param.name); });

// The tool-window table, the palette's dialog buttons and the registered windows agree.
class Uebereinstimmung : public TarskTest {};

// Every palette dialog button must name a form in the tool-window table, and be enabled exactly
// when a factory is registered for that form.
TEST_F(Uebereinstimmung, EveryDialogButtonOpensAToolWindowAndIsEnabledExactlyWhenRegistered) {
    neu();
    for (const Dialogknopf &k : dialogknoepfe) {
        EXPECT_GE(werkzeugIndex(k.form), 0) << k.name;
        auto *knopf = main->findChild<QPushButton *>(text(k.name));
        ASSERT_TRUE(knopf) << k.name;
        EXPECT_EQ(knopf->isEnabled(), fensterfabrikVorhanden(text(k.form))) << k.name;
    }
}

// A tool window counts as reachable if some button opens it or it is listed in `andersGeoeffnet`.
TEST_F(Uebereinstimmung, EveryToolWindowIsOpenedByAButtonOrKnownElsewhere) {
    for (const ToolWindowInfo &w : werkzeugfenster) {
        bool geoeffnet = andersGeoeffnet.count(w.form) > 0;
        for (const Dialogknopf &k : dialogknoepfe)
            geoeffnet = geoeffnet || k.form == w.form;
        EXPECT_TRUE(geoeffnet) << w.form;
    }
}

// Three directions are checked: each row is registered, no form appears in two rows, and each
// registered name is a tool window.
TEST_F(Uebereinstimmung, EveryRowIsRegisteredAndEveryRegisteredNameIsAToolWindow) {
    for (const Dialogzeile *zeile : dialogtabelle())
        EXPECT_TRUE(fensterfabrikVorhanden(text(zeile->form))) << zeile->form;
    std::set<std::string_view> formen;
    for (const Dialogzeile *zeile : dialogtabelle())
        EXPECT_TRUE(formen.insert(zeile->form).second) << "twice: " << zeile->form;
    for (const QString &name : fensterfabrikNamen())
        EXPECT_GE(werkzeugIndex(name.toStdString()), 0) << name.toStdString();
}

// Opens each registered window in turn; the open flag must be set while the window is open and
// cleared by its close.
TEST_F(Uebereinstimmung, EveryRegisteredWindowOpensWithItsCaptionAndFlag) {
    neu();
    for (const QString &name : fensterfabrikNamen()) {
        const std::string form = name.toStdString();
        QPointer<QWidget> w = werkzeugfensterOeffnen(name);
        ASSERT_TRUE(w) << form;
        EXPECT_EQ(w->objectName(), name);
        // The caption comes from the tool-window table entry found by the form's index.
        EXPECT_EQ(w->windowTitle(), text(werkzeugfenster[std::size_t(werkzeugIndex(form))].caption))
            << form;
        EXPECT_TRUE(hm().offenFlag(form)) << form;
        w->close();
        EXPECT_FALSE(hm().offenFlag(form)) << form;
    }
}
