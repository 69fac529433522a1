#include "fixture.h"

#include "support/focusedbuttons.h"
#include "support/settings.h"

#include "assistenten/assistentschritt.h"
#include "gemeinsam/optionen.h"
#include "infofenster/form6.h"
#include "paletten/benutzertagsform.h"
#include "platform/controls/htmlview.h"
#include "rahmen/dialogtabelle.h"
#include "url/urlzeilen.h"
#include "vorschau/quickview1.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <string>
#include <vector>

using namespace tarsk;
using testing_support::Opening;

namespace {

// How a window is reached.
enum class Weg {
    Tagdialog, // a tool window by its form name
    Url,       // a URL composer through the "URL" button of its tag dialog
    Menue,     // a modal window of a menu item
    Widmung,   // the dedication box
    Viewer,    // the HTML viewer showing a page
    Schritt,   // a step of the page wizard, the steps before it left as they open
};

// Every window of the program with push buttons. `abbrechen` leaves as the close box does; `ok`
// must leave a trace in the document or the settings. Both by object name or caption.
struct Fenster {
    std::string name;
    Weg weg;
    std::string ziel; // form, composer, menu item or step
    std::string abbrechen;
    std::string ok;
};

void PrintTo(const Fenster &f, std::ostream *os) {
    *os << f.name;
}

// The tag dialog that shows each composer.
const std::pair<const char *, const char *> urlDialoge[] = {
    {"area1", "area"},     {"base1", "base"},       {"body1", "body"}, {"formular1", "Formular"},
    {"grafik1", "grafik"}, {"isindex1", "isindex"}, {"meta1", "meta"}, {"weltweit1", "weltweit"},
};

std::vector<Fenster> alleFenster() {
    std::vector<Fenster> alle;
    for (const Dialogzeile *z : dialogtabelle())
        alle.push_back({std::string(z->form), Weg::Tagdialog, std::string(z->form),
                        std::string(z->abbrechen), std::string(z->ok)});
    alle.push_back({"link", Weg::Tagdialog, "link", "Command2", ""});
    alle.push_back({"finden", Weg::Tagdialog, "finden", "cmdcancel", "cmdFind"});
    alle.push_back({"benutzertagsform", Weg::Tagdialog, "benutzertagsform", "", ""});
    for (const auto &[url, dialog] : urlDialoge)
        alle.push_back({url, Weg::Url, url, "Command2", "Command1"});
    alle.push_back({"optionen", Weg::Menue, "optionen", "Command3", "Command2"});
    alle.push_back({"urlladen", Weg::Menue, "urlladen", "Command2", "Command1"});
    // The boxes that only inform: their one button leaves as the close box does.
    alle.push_back({"info", Weg::Menue, "info", "Command1", ""});
    alle.push_back({"widmung", Weg::Widmung, "", "Command1", ""});
    alle.push_back({"quickview1", Weg::Viewer, "", "Command1", "Command2"});
    for (const char *schritt :
         {"assistent1", "assistent2", "assistent3", "assistent4", "assistent5"})
        alle.push_back({schritt, Weg::Schritt, schritt, "", ""});
    for (Fenster &f : alle)
        std::replace_if(
            f.name.begin(), f.name.end(), [](char c) { return !std::isalnum(c); }, '_');
    return alle;
}

class FokusknopfTest : public TarskTest, public ::testing::WithParamInterface<Fenster> {
protected:
    void SetUp() override {
        TarskTest::SetUp();
        // A main window closed by an earlier test may have asked the application to quit, which
        // would end every modal window at once; one turn of the application loop clears that.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        QFile::remove(benutzertagsform::tagsdatei());
        seite = dir.filePath("seite.htm");
        QFile datei(dir.filePath("seite1.htm"));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write("<html><body>Quelle</body></html>");
        datei.close();
        doc = neu();
    }

    void TearDown() override {
        QFile::remove(benutzertagsform::tagsdatei());
        TarskTest::TearDown();
    }

    // The same start for every opening: the document with "Wort" selected, no other window.
    void zuruecksetzen() {
        for (QWidget *w : main->findChildren<QWidget *>())
            if (w->isWindow() && w->isVisible())
                w->close();
        for (Form2 *anderes : main->dokumente())
            if (anderes != doc) {
                anderes->geandert = false;
                anderes->close();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        doc->Text1->setText("vor Wort nach");
        doc->Text1->select(4, 4);
        doc->geandert = false;
        hm().baseurl.clear();
        hm().bodyhintergrundgrafik.clear();
        hm().suchbegriff.clear();
        QFile::remove(seite);
        QFile::remove(benutzertagsform::tagsdatei());
        testing_support::clearSettings();
        d.dialogs->messages.clear();
        d.dialogs->colorCalls.clear();
        d.dialogs->fileCalls.clear();
        d.dialogs->unscripted = 0;
        d.dialogs->fileAnswers.clear();
    }

    // Every empty one-line field gets a text and every scroll bar of the form a step, so that
    // each button has something to work on.
    static void ausfuellen(QWidget &fenster, const QString &text) {
        for (QLineEdit *feld : fenster.findChildren<QLineEdit *>())
            if (feld->isVisible() && feld->isEnabled() && !feld->isReadOnly() &&
                feld->text().isEmpty())
                QTest::keyClicks(feld, text);
        for (QScrollBar *schieber : fenster.findChildren<QScrollBar *>())
            if (!schieber->objectName().isEmpty())
                schieber->setValue(schieber->value() + 1);
    }

    // What a user can see of the program, and what the window held before it was closed.
    QString zustand(const QString &fenster) {
        QStringList zeilen;
        zeilen << "Fenster: " + QString(fenster).replace(u'\n', u'|');
        zeilen << QStringLiteral("Text: %1 (%2+%3)%4")
                      .arg(doc->Text1->text())
                      .arg(doc->Text1->selStart())
                      .arg(doc->Text1->selLength())
                      .arg(doc->geandert ? " geändert" : "");
        for (Form2 *anderes : main->dokumente())
            if (anderes != doc)
                zeilen << "Dokument: " + anderes->Text1->text();
        QStringList offen;
        for (QWidget *w : main->findChildren<QWidget *>())
            if (w->isWindow() && w->isVisible())
                offen << w->objectName();
        offen.sort();
        zeilen << "offen: " + offen.join(u',');
        for (const auto &m : d.dialogs->messages)
            zeilen << "Meldung: " + m.title + ": " + m.text;
        zeilen << QStringLiteral("Farben %1, Dateien %2, ohne Antwort %3")
                      .arg(d.dialogs->colorCalls.size())
                      .arg(d.dialogs->fileCalls.size())
                      .arg(d.dialogs->unscripted);
        zeilen << "baseurl: " + hm().baseurl;
        zeilen << "Hintergrundgrafik: " + hm().bodyhintergrundgrafik;
        zeilen << "Suchbegriff: " + hm().suchbegriff;
        zeilen << "Browser: " + optionLesen(QStringLiteral("browser"), QString());
        zeilen << "tags.dat: " + QString::fromLatin1(readFile(benutzertagsform::tagsdatei()));
        zeilen << "Seite: " + QString::fromLatin1(readFile(seite));
        return zeilen.join(u'\n');
    }

    // A window beside the main window: filled in, handed on, closed.
    Opening werkzeug(const QString &form) {
        return [this, form](const std::function<void(QWidget &)> &handeln) {
            zuruecksetzen();
            QWidget *fenster = werkzeugfensterOeffnen(form);
            EXPECT_TRUE(fenster && fenster->isVisible());
            if (!fenster)
                return QString();
            ausfuellen(*fenster, "x");
            if (auto *liste = fenster->findChild<QListWidget *>("List1")) {
                liste->addItem("<y>");
                liste->setCurrentRow(liste->count() - 1);
            }
            QPointer<QWidget> offen = fenster;
            handeln(*fenster);
            const QString gehalten =
                offen && offen->isVisible() ? testing_support::contents(*offen) : "zu";
            if (offen)
                offen->close();
            return zustand(gehalten);
        };
    }

    // A modal window that `oeffnen` brings up: filled in, handed on, cancelled if still shown.
    Opening modal(const std::function<void()> &oeffnen, bool vonVorn = true) {
        return [this, oeffnen, vonVorn](const std::function<void(QWidget &)> &handeln) {
            if (vonVorn)
                zuruecksetzen();
            QString gehalten = "nie gezeigt";
            QTimer::singleShot(0, main, [&] {
                QPointer<QDialog> fenster =
                    qobject_cast<QDialog *>(QApplication::activeModalWidget());
                ASSERT_TRUE(fenster);
                ausfuellen(*fenster, "y");
                handeln(*fenster);
                gehalten =
                    fenster && fenster->isVisible() ? testing_support::contents(*fenster) : "zu";
                if (fenster && fenster->isVisible())
                    fenster->reject();
            });
            oeffnen();
            return zustand(gehalten);
        };
    }

    // The page wizard up to the step; it and every later step are left as they open, and the
    // page is saved.
    Opening schritt(const QString &name) {
        return [this, name](const std::function<void(QWidget &)> &handeln) {
            zuruecksetzen();
            d.dialogs->fileAnswers.push_back(seite);
            QString gehalten = "nie gezeigt";
            QStringList gesehen;
            QTimer treiber;
            QObject::connect(&treiber, &QTimer::timeout, [&] {
                QPointer<Assistentschritt> s =
                    qobject_cast<Assistentschritt *>(QApplication::activeModalWidget());
                if (!s || gesehen.contains(s->objectName()))
                    return;
                gesehen << s->objectName();
                if (s->objectName() == name) {
                    treiber.stop();
                    ausfuellen(*s, "x");
                    handeln(*s);
                    gehalten = s && s->isVisible() ? testing_support::contents(*s) : "weiter";
                    treiber.start(1);
                }
                if (s && s->isVisible())
                    s->Command1->click();
            });
            treiber.start(1);
            trigger("assistent");
            treiber.stop();
            return zustand(gehalten);
        };
    }

    Opening oeffnung() {
        const Fenster &f = GetParam();
        const QString ziel = QString::fromStdString(f.ziel);
        switch (f.weg) {
        case Weg::Tagdialog:
            return werkzeug(ziel);
        case Weg::Url:
            // What the composer held comes first, what its tag dialog held after.
            return [this, ziel](const std::function<void(QWidget &)> &handeln) {
                QString dialog;
                for (const auto &[url, form] : urlDialoge)
                    if (ziel == url)
                        dialog = form;
                QString komponist;
                const QString aussen = werkzeug(dialog)([&](QWidget &fenster) {
                    QPushButton *url = nullptr;
                    for (QPushButton *k : fenster.findChildren<QPushButton *>())
                        if (k->text() == "URL" && k->isVisible())
                            url = k;
                    ASSERT_TRUE(url);
                    komponist = modal([url] { url->click(); }, false)(handeln);
                });
                return komponist.section(u'\n', 0, 0) + "\nTagdialog " + aussen;
            };
        case Weg::Menue:
            return modal([this, ziel] { trigger(ziel.toLatin1().constData()); });
        case Weg::Widmung:
            return modal([this] {
                Form6 widmung(main);
                widmung.exec();
            });
        case Weg::Viewer:
            return [this](const std::function<void(QWidget &)> &handeln) {
                zuruecksetzen();
                Quickview1::urlLaden("file://" + dir.filePath("seite1.htm"));
                auto *viewer = qobject_cast<Quickview1 *>(main->geladenesFenster("quickview1"));
                EXPECT_TRUE(viewer);
                if (!viewer)
                    return QString();
                EXPECT_TRUE(QTest::qWaitFor([&] { return !viewer->HTML1->retrieving(); }));
                QPointer<QWidget> offen = viewer;
                handeln(*viewer);
                const QString gehalten = offen && offen->isVisible() ? "offen" : "zu";
                if (offen)
                    offen->close();
                return zustand(gehalten);
            };
        case Weg::Schritt:
            return schritt(ziel);
        }
        return {};
    }

    Form2 *doc = nullptr;
    QString seite;
};

} // namespace

// Return and keypad Enter press the focused button, Space too. The cancelling button leaves as
// the close box does; the confirming one changes the document or the settings; every other
// button does something a user sees.
TEST_P(FokusknopfTest, EnterPressesTheFocusedButton) {
    const Fenster &f = GetParam();
    const auto ergebnis = testing_support::checkEveryButton(oeffnung());
    const QString nichts = ergebnis.closed + "\nmodal windows: ";
    ASSERT_EQ(ergebnis.byButton.size(), std::size_t(ergebnis.names.size()));
    auto ist = [&](qsizetype i, const std::string &knopf) {
        return !knopf.empty() && (ergebnis.names[i].toStdString() == knopf ||
                                  ergebnis.captions[i].toStdString() == knopf);
    };
    for (qsizetype i = 0; i < ergebnis.names.size(); ++i) {
        SCOPED_TRACE(ergebnis.names[i].toStdString() + " " + ergebnis.captions[i].toStdString());
        const QString nach = ergebnis.byButton[std::size_t(i)];
        // Beyond what the window held.
        const QString ausser = nach.section(u'\n', 1);
        if (ist(i, f.abbrechen)) {
            EXPECT_EQ(ausser, nichts.section(u'\n', 1));
            EXPECT_NE(nach, nichts); // closed
        } else if (ist(i, f.ok) || nach.startsWith("Fenster: zu")) {
            EXPECT_NE(ausser, nichts.section(u'\n', 1));
        } else {
            EXPECT_NE(nach, nichts);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fenster, FokusknopfTest, ::testing::ValuesIn(alleFenster()),
                         [](const auto &info) { return info.param.name; });
