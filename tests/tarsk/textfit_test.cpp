#include "fixture.h"
#include "formen.h"

#include "support/fieldlength.h"
#include "support/textfit.h"

#include "paletten/palettenleiste.h"

#include <QApplication>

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
        formen::jedesWerkzeugfenster(
            [&](QWidget *fenster, const QString &form) { zeigen(fenster, form, ansehen); });
        formen::Liste liste(main);
        for (const auto *gruppe : {&liste.einzeln, &liste.urlEingaben})
            for (const formen::Form &bau : *gruppe) {
                std::unique_ptr<QWidget> form(bau.bauen());
                form->setAttribute(Qt::WA_DeleteOnClose, false);
                zeigen(form.get(), bau.name, ansehen, bau.eigenesFenster);
            }
    }

private:
    // Shows a window as the program would and lets it lay out before it is looked at.
    static void zeigen(QWidget *fenster, const QString &name, const Ansehen &ansehen,
                       bool eigenesFenster = true) {
        ASSERT_TRUE(fenster) << name.toStdString();
        fenster->show();
        QApplication::processEvents();
        // A text set while the events ran (the status bar's tick, on a slow machine) asks for a
        // new layout only afterwards; each layout may ask for the next one further down.
        for (int stufe = 0; stufe < 4; ++stufe)
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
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
