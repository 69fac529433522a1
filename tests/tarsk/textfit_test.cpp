#include "fixture.h"

#include "support/fieldlength.h"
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

class FormtexteTest : public TarskTest {
protected:
    // Every form of the program as the user sees it, one after the other: the main window with a
    // document and each of its palettes, every tool window, the other forms and the URL
    // composers. `ansehen` looks at each while it is shown; `eigenesFenster` tells a window of
    // its own, with a caption in a title bar, from a part of one.
    using Ansehen = std::function<void(QWidget *form, const QString &name, bool eigenesFenster)>;

    void jedesFormular(const Ansehen &ansehen) {
        neu();
        main->resize(1024, 768);
        zeigen(main, "MDIForm1", ansehen);
        // Every palette, shown one after the other through its selector.
        for (const char *selektor :
             {"command13", "command1", "command2", "command3", "command4", "command5", "command6",
              "command7", "command8", "command9", "command10"}) {
            main->paletten->selektorKlick(selektor);
            QApplication::processEvents();
            ansehen(main->leiste2, QString::fromLatin1(selektor), false);
        }
        int werkzeuge = 0;
        for (const ToolWindowInfo &info : werkzeugfenster) {
            const QString form = QString::fromLatin1(info.form.data(), qsizetype(info.form.size()));
            if (!fensterfabrikVorhanden(form))
                continue;
            QPointer<QWidget> fenster = werkzeugfensterOeffnen(form);
            zeigen(fenster, form, ansehen);
            ++werkzeuge;
            if (fenster)
                fenster->close();
            QApplication::processEvents();
        }
        EXPECT_GE(werkzeuge, 3);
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
            form->setAttribute(Qt::WA_DeleteOnClose, false);
            // The viewer lives maximised in the main window's document area, under its caption.
            zeigen(form.get(), name, ansehen, name != "quickview");
        }
        for (const UrlZeile &zeile : urlzeilen) {
            urleingabe form(zeile, &ziel, main);
            zeigen(&form, QString::fromLatin1(zeile.name.data()), ansehen);
        }
    }

private:
    // Shows a window as the program would and lets it lay out before it is looked at.
    static void zeigen(QWidget *fenster, const QString &name, const Ansehen &ansehen,
                       bool eigenesFenster = true) {
        ASSERT_TRUE(fenster) << name.toStdString();
        fenster->show();
        QApplication::processEvents();
        ansehen(fenster, name, eigenesFenster);
    }
};

} // namespace

// The form font is what the forms were placed for.
TEST_F(TarskTest, ProgramsUseTheFormFont) {
    EXPECT_EQ(QApplication::font().family(), QString("Liberation Sans"));
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 8.25);
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QString("Liberation Sans"));
}

// Every text of every form fits its control, and a window's caption its title bar.
TEST_F(FormtexteTest, EveryTextFitsItsControlInEveryForm) {
    jedesFormular([](QWidget *form, const QString &name, bool eigenesFenster) {
        auto cut = cutTexts(form);
        if (eigenesFenster)
            for (const auto &caption : cutCaption(*form))
                cut.push_back(caption);
        EXPECT_TRUE(cut.empty()) << name.toStdString() << ":\n" << describe(cut);
    });
}

// No one-line field of any form cuts a long text at Qt's default limit.
TEST_F(FormtexteTest, EveryOneLineFieldTakesATextOfAnyLength) {
    int felder = 0;
    jedesFormular([&](QWidget *form, const QString &name, bool) {
        felder += testing_support::oneLineFields(form);
        EXPECT_EQ(testing_support::fieldsCuttingLongTexts(form), QStringList())
            << name.toStdString();
    });
    EXPECT_GE(felder, 100);
}
