// What counts as a change of a saved document, seen where it matters: closing the window asks to
// save exactly when the text may differ from the file, and no command but a save writes it.
#include "dialoge.h"

#include "platform/services/dialogs.h"

#include <QMimeData>

#include <functional>

namespace {

using namespace platform;

// Only adds a drop helper to the dialog fixture.
class GeaendertTest : public KodrinDialogTest {
protected:
    // The text dropped onto the control as the windowing system delivers a drop.
    static void fallenLassen(kodrin::frmChild *doc, const QString &text) {
        // The events go to the viewport, the widget that takes drops. They follow the order of a
        // real drag: enter, move, drop. They are sent synchronously, so the QMimeData on the stack
        // outlives all three.
        QWidget *flaeche = doc->Text1->viewport();
        QMimeData daten;
        daten.setText(text);
        const QPointF stelle = QPointF(flaeche->rect().center());
        QDragEnterEvent hinein(stelle.toPoint(), Qt::CopyAction, &daten, Qt::LeftButton, {});
        QCoreApplication::sendEvent(flaeche, &hinein);
        QDragMoveEvent ueber(stelle.toPoint(), Qt::CopyAction, &daten, Qt::LeftButton, {});
        QCoreApplication::sendEvent(flaeche, &ueber);
        QDropEvent fallen(stelle, Qt::CopyAction, &daten, Qt::LeftButton, {});
        QCoreApplication::sendEvent(flaeche, &fallen);
    }
};

TEST_F(GeaendertTest, ClosingAsksExactlyWhenTheTextMayDifferFromTheFile) {
    using Befehl = std::function<void(kodrin::frmChild *)>;
    // Wraps a menu action as a Befehl; the document argument is not needed.
    const auto menue = [this](const char *name) {
        return [this, name](kodrin::frmChild *) { trigger(name); };
    };
    // The clipboard is set first, even to an empty text, so paste and undo see known contents.
    const auto ablage = [this](const QString &text, const char *name) {
        return [this, text, name](kodrin::frmChild *) {
            setClipboard(text);
            trigger(name);
        };
    };
    // The dialog's fields are filled in as given, whatever the selection put there.
    const auto dialog = [this](const char *befehl, Bedienung b, std::deque<int> antworten = {}) {
        // The copy of b has tippen cleared, so bedienen types nothing. The callback sets the
        // fields with setText instead, replacing what the selection filled in, here "und" from the
        // selection of "Hund und Katze".
        return [this, befehl, b, antworten](kodrin::frmChild *) {
            // The answers go to the questions the command asks, e.g. {ja, ja} for replacing
            // "Katze" one by one.
            d.dialogs->messageAnswers = antworten;
            Bedienung knopf = b;
            knopf.tippen.clear();
            EXPECT_TRUE(bedienen(befehl, knopf, [&b](kodrin::Dialogform *form) {
                for (const auto &[feld, text] : b.tippen)
                    form->feld(feld)->setText(text);
            })) << befehl;
        };
    };
    const int ja = mb::Yes, nein = mb::No;
    struct Fall {
        const char *name;
        Befehl befehl;
        bool geaendert;
    };
    // geaendert says whether the command may make the text differ from the file, and so whether
    // closing must ask.
    const Fall faelle[] = {
        // The text changes.
        {"a key typed", [](kodrin::frmChild *doc) { QTest::keyClicks(doc->Text1, "x"); }, true},
        {"text dropped", [](kodrin::frmChild *doc) { fallenLassen(doc, "fallen"); }, true},
        {"the control's own paste key",
         [](kodrin::frmChild *doc) {
             setClipboard("p");
             QTest::keyClick(doc->Text1, Qt::Key_V, Qt::ControlModifier);
         },
         true},
        {"&Ausschneiden", menue("mnu_Cut"), true},
        {"&Einfügen", ablage("clip", "mnu_insert"), true},
        // Its item is off after a save; its toolbar button runs it all the same.
        {"&Rückgängig with text on the clipboard",
         [this](kodrin::frmChild *) {
             setClipboard("clip");
             // The undo button in toolbar 1 at index 9 runs even though its menu item is disabled
             // after a save.
             toolbar(1, 9);
         },
         true},
        {"H&1", menue("mnu_H1"), true},
        {"Anker confirmed", dialog("mnu_anker", {}), true},
        {"Grund confirmed", dialog("mnu_grund", {{{"Text1", "#FFFFCC"}}}), true},
        {"E&rsetzen, &Alle",
         dialog("mnu_Replace", {{{"Text1", "Katze"}, {"Text2", "Maus"}}, {}, Schluss::Knopf1}),
         true},
        {"E&rsetzen, Ei&nzeln answered Ja",
         dialog("mnu_Replace", {{{"Text1", "Katze"}, {"Text2", "Maus"}}}, {ja, ja}), true},
        // The text stays as it was saved.
        {"&Rückgängig with an empty clipboard", [this](kodrin::frmChild *) { toolbar(1, 9); },
         false},
        {"&Einfügen with an empty clipboard", ablage("", "mnu_insert"), false},
        {"&Kopieren", menue("mnu_Copy"), false},
        {"&Kopie löschen", menue("mnu_delcopy"), false},
        {"&Alles makieren", menue("mnu_Mark"), false},
        {"&Makierung aufheben", menue("mnu_Unmark"), false},
        {"an arrow key", [](kodrin::frmChild *doc) { QTest::keyClick(doc->Text1, Qt::Key_Right); },
         false},
        {"Anker cancelled", dialog("mnu_anker", {{{"Text1", "x"}}, {}, Schluss::Knopf1}), false},
        {"Link confirmed empty", dialog("mnu_Link", {}), false},
        {"Grund cancelled", dialog("mnu_grund", {{{"Text1", "#FFFFCC"}}, {}, Schluss::Esc}), false},
        {"&Suchen answered Ja", dialog("mnu_Suchen", {{{"Text1", "u"}}}, {ja, ja, ja}), false},
        {"E&rsetzen, Ei&nzeln answered Nein",
         dialog("mnu_Replace", {{{"Text1", "u"}, {"Text2", "o"}}}, {nein, nein, nein}), false},
        {"E&rsetzen, &Alle finding nothing",
         dialog("mnu_Replace", {{{"Text1", "Maus"}, {"Text2", "x"}}, {}, Schluss::Knopf1}), false},
        {"E&rsetzen cancelled",
         dialog("mnu_Replace", {{{"Text1", "u"}, {"Text2", "o"}}, {}, Schluss::Knopf2}), false},
        {"&Drucken.....",
         [this](kodrin::frmChild *) {
             // The print dialog gets a choice instead of nullopt, so printing actually runs and
             // must still leave the document unchanged.
             printer->choices.push_back(PrintChoice{1, false});
             trigger("mnu_PrintDialog");
         },
         false},
        {"Dokumentvorschau",
         [this](kodrin::frmChild *) {
             // The preview asks for a program file; the path is queued for that dialog.
             d.dialogs->fileAnswers.push_back(QString("/bin/browser"));
             trigger("mnu_doku");
         },
         false},
        {"Format Text", menue("mnu_noHtm"), false},
        {"&Speichern cancelled",
         [this](kodrin::frmChild *) {
             // A nullopt answer cancels the file dialog, so nothing is written and Changed keeps
             // its value.
             d.dialogs->fileAnswers.push_back(std::nullopt);
             trigger("mnu_Save");
         },
         false},
    };
    // Every case starts from this file, reopened and saved, so text and file agree and Changed is
    // false.
    const QByteArray gespeichert = "Hund und Katze";
    const QString datei = writeFile("a.htm", gespeichert);
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        QGuiApplication::clipboard()->clear();
        kodrin::frmChild *doc = open(datei);
        ASSERT_NE(doc, nullptr);
        d.dialogs->fileAnswers.push_back(datei);
        trigger("mnu_Save");
        ASSERT_FALSE(doc->Changed);
        // Selects "und" (start 5, length 3), the text that cut, copy and the dialogs act on.
        doc->Text1->select(5, 3);
        d.dialogs->messages.clear();
        // Only what the command itself shows or asks for may count.
        d.dialogs->fileCalls.clear();

        f.befehl(doc);
        // The flag and the real text difference must both match, so a change the flag misses still
        // fails.
        EXPECT_EQ(doc->Changed, f.geaendert);
        EXPECT_EQ(doc->Text1->text() != QString::fromLatin1(gespeichert), f.geaendert)
            << doc->Text1->text().toStdString();
        // No command in the table may write the file.
        EXPECT_EQ(readFile(datei), gespeichert) << "only a save writes the file";
        main->action("mnu_HTM")->trigger();

        d.dialogs->messages.clear();
        // One No is queued for the save question: a changed document asks exactly once and
        // discards its changes. An unchanged one asks nothing, and the unused answer is cleared so
        // that the next case does not take it.
        d.dialogs->messageAnswers = {mb::No};
        closeDocument(doc);
        EXPECT_TRUE(main->dokumente().isEmpty());
        EXPECT_EQ(d.dialogs->messages.size(), f.geaendert ? 1u : 0u);
        if (!f.geaendert)
            d.dialogs->messageAnswers.clear();
        // Answering No leaves the file as saved.
        EXPECT_EQ(readFile(datei), gespeichert);
    }
}

} // namespace
