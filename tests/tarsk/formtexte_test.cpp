/*
 * Checks that no text is cut off anywhere in the program's windows, and that the application font
 * is the one the forms were laid out for. Each window is shown and measured through the support
 * helpers `cutTexts` and `cutCaption`, and whatever they report is printed with `describe`. The
 * tests cover the main window with each palette in turn, every tool window that has a factory, and
 * the forms a test builds itself, including one URL composer for each row of `urlzeilen`.
 */
#include "fixture.h"

#include "support/textfit.h"

#include "assistenten/assistent1.h"
#include "assistenten/assistent2.h"
#include "assistenten/assistent3.h"
#include "assistenten/assistent4.h"
#include "assistenten/assistent5.h"
#include "hauptfenster/einstellungen.h"
#include "infofenster/form6.h"
#include "infofenster/infos.h"
#include "infofenster/splash.h"
#include "paletten/benutzertagsform.h"
#include "paletten/palettenleiste.h"
#include "url/urleingabe.h"
#include "url/urlzeilen.h"
#include "vorschau/quickview.h"
#include "vorschau/quickview1.h"
#include "vorschau/urlquick.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <memory>

using namespace tarsk;
using testing_support::cutCaption;
using testing_support::cutTexts;
using testing_support::describe;

namespace {

// Shows a window as the program would, lets it lay out, and checks every text in it and, for a
// window of its own, its caption.
void expectTextsFit(QWidget *window, const QString &name, bool eigenesFenster = true) {
    // A fatal assertion inside a void helper returns only from this helper, so a null tool window
    // fails the test while the caller's loop goes on to the next form.
    ASSERT_TRUE(window) << name.toStdString();
    window->show();
    // The window must lay out before anything is measured; otherwise controls would be checked at
    // their unshown sizes.
    QApplication::processEvents();
    auto cut = cutTexts(window);
    if (eigenesFenster)
        for (const auto &caption : cutCaption(*window))
            cut.push_back(caption);
    EXPECT_TRUE(cut.empty()) << name.toStdString() << ":\n" << describe(cut);
}

} // namespace

// The form font is what the forms were placed for.
TEST_F(TarskTest, ProgramsUseTheFormFont) {
    // The exact 8.25 point size is compared as well as the family, because a form laid out for one
    // size can cut texts at another.
    EXPECT_EQ(QApplication::font().family(), QString("Liberation Sans"));
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 8.25);
    // QFontInfo reports the font actually resolved, so this fails if the family is missing and the
    // system substitutes another, even though the requested family above matches.
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QString("Liberation Sans"));
}

TEST_F(TarskTest, EveryTextFitsItsControlInTheMainWindowAndItsPalettes) {
    neu();
    // A fixed size makes the measurement independent of whatever default size the offscreen
    // platform gives the window.
    main->resize(1024, 768);
    expectTextsFit(main, "MDIForm1");
    // Every palette, shown one after the other through its selector.
    for (const char *selektor :
         {"command13", "command1", "command2", "command3", "command4", "command5", "command6",
          "command7", "command8", "command9", "command10"}) {
        // Each selector swaps the palette shown in `leiste2`, and the events are processed so that
        // the new buttons are laid out before only that bar is measured.
        main->paletten->selektorKlick(selektor);
        QApplication::processEvents();
        const auto cut = cutTexts(main->leiste2);
        EXPECT_TRUE(cut.empty()) << selektor << ":\n" << describe(cut);
    }
}

TEST_F(TarskTest, EveryTextFitsItsControlInEveryToolWindow) {
    neu();
    int geprueft = 0;
    for (const ToolWindowInfo &info : werkzeugfenster) {
        const QString form = QString::fromLatin1(info.form.data(), qsizetype(info.form.size()));
        // Forms without a factory are skipped, and the count at the end keeps the loop from
        // passing with nothing checked; the QPointer turns null if closing deletes the window.
        if (!fensterfabrikVorhanden(form))
            continue;
        QPointer<QWidget> fenster = werkzeugfensterOeffnen(form);
        expectTextsFit(fenster, form);
        ++geprueft;
        if (fenster)
            fenster->close();
        QApplication::processEvents();
    }
    EXPECT_GE(geprueft, 3);
}

TEST_F(TarskTest, EveryTextFitsItsControlInTheOtherForms) {
    neu();
    QLineEdit ziel;
    QString seite;
    const std::vector<std::pair<QString, std::function<QWidget *()>>> formen = {
        {"Einstellungen", [&] { return new Einstellungen(main); }},
        {"urlquick", [&] { return new Urlquick(main); }},
        {"quickview1", [&] { return new Quickview1(main); }},
        {"quickview", [&] { return new Quickview; }},
        {"infos", [&] { return new Infos(main); }},
        {"Form6", [&] { return new Form6(main); }},
        {"splash", [&] { return new Splash; }},
        {"assistent1", [&] { return new assistent1(seite, main); }},
        {"assistent2", [&] { return new assistent2(seite, main); }},
        {"assistent3", [&] { return new assistent3(seite, main); }},
        {"assistent4", [&] { return new assistent4(seite, main); }},
        {"assistent5", [&] { return new assistent5(seite, main); }},
    };
    for (const auto &[name, bauen] : formen) {
        std::unique_ptr<QWidget> form(bauen());
        // Turning off delete-on-close leaves the unique_ptr as the only owner, so a close during
        // the check cannot delete the form before the unique_ptr does.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        // The viewer lives maximised in the main window's document area, under its caption.
        expectTextsFit(form.get(), name, name != "quickview");
    }
    for (const UrlZeile &zeile : urlzeilen) {
        // The composer lives on the stack for one row; `ziel`, declared earlier in the test,
        // outlives every composer that writes into it.
        urleingabe form(zeile, &ziel, main);
        expectTextsFit(&form, QString::fromLatin1(zeile.name.data()));
    }
}
