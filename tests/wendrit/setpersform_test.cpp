/*
 * Checks the settings dialog opened from the Einstellungen menu item. Its fields must show the
 * current editor settings, and Speichern must carry edits and picked values into those settings
 * and into the file written on quitting. Abbrechen and cancelled pickers must change nothing. Each
 * test runs its steps through withDialog, inside the dialog's modal loop. Pasting goes through the
 * clipboard and Ctrl+V with the field's tab shown, to test multi-line and long texts.
 */
#include "fixture.h"

#include "tsetpersform.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

class SetpersformTest : public WendritTest {
protected:
    // Opens the dialog from the menu and acts on it while it is shown modally.
    void withDialog(std::function<void(wendrit::Tsetpersform &)> act) {
        // Set only when the callback found the settings dialog, so the check after trigger catches
        // a dialog that never opened.
        bool acted = false;
        // The zero-delay timer is queued before trigger and fires inside the modal dialog's own
        // event loop, where the dialog is the active modal widget.
        QTimer::singleShot(0, main, [&] {
            auto *dialog = qobject_cast<wendrit::Tsetpersform *>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no settings dialog";
                // Closing any other modal window ends its loop, so trigger returns instead of
                // blocking the test.
                if (QWidget *other = QApplication::activeModalWidget())
                    other->close();
                return;
            }
            acted = true;
            act(*dialog);
            // Steps that pressed Speichern or Abbrechen have already closed the dialog. Otherwise
            // rejecting it ends the modal loop.
            if (dialog->isVisible())
                dialog->reject();
        });
        trigger("Einstellungen1");
        EXPECT_TRUE(acted);
    }
};

TEST_F(SetpersformTest, FieldsShowTheSettingsAndSaveTakesThem) {
    tmain().settings().AUTOR = "Alt";
    tmain().settings().HTMLDOK = "/doku/index.htm";
    tmain().Textbox()->setText("abc");
    // Whatever was selected, opening the dialog leaves the editor at position 1 with nothing
    // selected, and the callback checks this.
    tmain().Textbox()->select(2, 1);
    withDialog([&](wendrit::Tsetpersform &f) {
        EXPECT_EQ(f.windowTitle(), QString("Einstellungen"));
        EXPECT_EQ(f.TabbedNotebook1->count(), 4);
        EXPECT_EQ(f.name->text(), QString("Alt"));
        EXPECT_EQ(f.cback->text(), QString("FFFFFF"));
        EXPECT_TRUE(f.upper->isChecked());
        EXPECT_TRUE(f.htmldok->isReadOnly());
        EXPECT_EQ(tmain().Textbox()->selStart(), 1);
        EXPECT_EQ(tmain().Textbox()->selLength(), 0);
        f.name->clear();
        QTest::keyClicks(f.name, "Neu");
        f.ctext->clear();
        // The colour field upper-cases what is typed and keeps six characters: "ff00aa" shows as
        // "FF00AA", and the extra "bb" is dropped.
        QTest::keyClicks(f.ctext, "ff00aa");
        EXPECT_EQ(f.ctext->text(), QString("FF00AA"));
        QTest::keyClicks(f.ctext, "bb");
        EXPECT_EQ(f.ctext->text(), QString("FF00AA"));
        f.cvlink->clear();
        QTest::keyClicks(f.cvlink, "xyz");
        EXPECT_EQ(f.cvlink->text(), QString("XYZ"));
        f.upper->setChecked(false);
        f.p->setChecked(true);
        f.hr->setText("<hr size=1>");
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    const wendrit::EditorSettings &s = tmain().settings();
    EXPECT_EQ(s.AUTOR, QString("Neu"));
    EXPECT_EQ(s.TEXT, QString("FF00AA"));
    EXPECT_EQ(s.VLINK, QString("XYZ"));
    EXPECT_FALSE(s.UPPER);
    EXPECT_TRUE(s.P);
    EXPECT_EQ(s.HR, QString("<hr size=1>"));
    EXPECT_EQ(s.HTMLDOK, QString("/doku/index.htm"));

    // The scripted No answers the question asked while closing. After that, the settings file is
    // read back.
    d.dialogs->messageAnswers = {platform::mb::No};
    ASSERT_TRUE(closeProgram());
    const QByteArray ini = readFile(wendrit::settingsFilePath());
    // Lines end in CR LF and booleans are written as TRUE or FALSE, so each key is matched as a
    // whole line.
    for (const char *line :
         {"\r\nTEXT=FF00AA\r\n", "\r\nVLINK=XYZ\r\n", "\r\nUPPER=FALSE\r\n", "\r\nP=TRUE\r\n"})
        EXPECT_TRUE(ini.contains(line)) << line;
    EXPECT_TRUE(ini.contains("Neu"));
}

TEST_F(SetpersformTest, CancelledPickersAndCancelChangeNothing) {
    tmain().settings().HTMLVIEWER = "/bin/browser";
    const wendrit::EditorSettings kept = tmain().settings();
    tmain().Textbox()->setText("abc");
    tmain().Textbox()->setSelStart(3);
    withDialog([&](wendrit::Tsetpersform &f) {
        f.htmlviewer->setText("getippt");
        // No colour or file answers are scripted, so every picker is cancelled, and each field
        // keeps its value, including the typed htmlviewer text.
        for (QToolButton *button : f.colourButtons)
            QTest::mouseClick(button, Qt::LeftButton);
        for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
                 f.SpeedButton1, f.SpeedButton2, f.Button3, f.Button4})
            QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(f.ctext->text(), QString("000000"));
        EXPECT_EQ(f.cvlink->text(), QString("FF0000"));
        EXPECT_EQ(f.htmlviewer->text(), QString("getippt"));
        EXPECT_EQ(f.htmldok->text(), QString());
        EXPECT_EQ(f.fname1->text(), kept.FNAME1);
        EXPECT_EQ(f.fsize2->text(), QString::number(kept.FSIZE2));
        f.name->setText("Weg");
        f.upper->setChecked(false);
        // Button2 cancels, so the changed name and case box must not reach the settings.
        QTest::mouseClick(f.Button2, Qt::LeftButton);
    });
    EXPECT_EQ(tmain().settings().AUTOR, kept.AUTOR);
    EXPECT_TRUE(tmain().settings().UPPER);
    EXPECT_EQ(tmain().Textbox()->selStart(), 1);
    // Only the two file pickers call the file dialog. The viewer picker starts from the saved
    // path, not from the typed "getippt".
    ASSERT_EQ(d.dialogs->fileCalls.size(), 2u);
    EXPECT_EQ(d.dialogs->fileCalls[0].request.title, QString("Externe HTML-Doku :"));
    EXPECT_EQ(d.dialogs->fileCalls[1].request.title, QString("Programm wählen..."));
    EXPECT_EQ(d.dialogs->fileCalls[1].request.initialName, QString("/bin/browser"));
    // The pickers leave the title of the main window's open dialog as it was.
    EXPECT_EQ(tmain().OpenDialog().title, QString("Datei laden"));
}

TEST_F(SetpersformTest, PickedValuesFillTheFieldsAndANewFontShowsAtOnce) {
    tmain().Textbox()->setText("abc");
    // The modified flag is cleared so the status panel can show that applying a new font does not
    // mark the text changed.
    tmain().Textbox()->document()->setModified(false);
    const QString doc = writeFile("doku.htm", "x");
    // Answers are used in click order: the colour for the second colour button, then the
    // documentation file, then the viewer program.
    d.dialogs->colorAnswers = {QColor(0x0a, 0xbc, 0xde)};
    d.dialogs->fileAnswers = {doc, QString("/usr/bin/firefox")};
    QFont chosen("DejaVu Serif");
    chosen.setPointSize(14);
    d.dialogs->fontAnswers = {chosen};
    withDialog([&](wendrit::Tsetpersform &f) {
        QTest::mouseClick(f.colourButtons[1], Qt::LeftButton);
        // The picked colour is written as six upper-case hex digits: 0x0a, 0xbc and 0xde give
        // "0ABCDE".
        EXPECT_EQ(f.cback->text(), QString("0ABCDE"));
        QTest::mouseClick(f.SpeedButton1, Qt::LeftButton);
        EXPECT_EQ(f.htmldok->text(), doc);
        QTest::mouseClick(f.SpeedButton2, Qt::LeftButton);
        EXPECT_EQ(f.htmlviewer->text(), QString("/usr/bin/firefox"));
        QTest::mouseClick(f.Button3, Qt::LeftButton);
        EXPECT_EQ(f.fname1->text(), QString("DejaVu Serif"));
        EXPECT_EQ(f.fsize1->text(), QString("14"));
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    EXPECT_EQ(tmain().settings().BGCOLOR, QString("0ABCDE"));
    EXPECT_EQ(tmain().settings().HTMLDOK, doc);
    EXPECT_EQ(tmain().settings().FSIZE1, 14);
    // Saving applies the new font to the editor at once and names it in the Standard menu item.
    EXPECT_EQ(tmain().Textbox()->font().family(), QString("DejaVu Serif"));
    EXPECT_EQ(tmain().Textbox()->font().pointSize(), 14);
    EXPECT_EQ(main->action("Standard1")->text(), QString("&Standard = DejaVu Serif"));
    EXPECT_EQ(panel(3), QString("Nicht geändert"));
}

namespace {

// Pastes the text into the field through the keyboard, its page of the dialog shown.
void pasteInto(wendrit::Tsetpersform &form, QLineEdit *field, const QString &text) {
    // The field's tab is made current first, so focus and the key press reach the field.
    for (int page = 0; page < form.TabbedNotebook1->count(); ++page)
        if (form.TabbedNotebook1->widget(page)->isAncestorOf(field))
            form.TabbedNotebook1->setCurrentIndex(page);
    field->clear();
    field->setFocus();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

// A text of several lines pasted into "Autor" gives its first line: the settings file gets one
// AUTOR line and no key from the rest of the text.
TEST_F(SetpersformTest, APastedTextOfSeveralLinesGivesOneSettingsLine) {
    tmain().settings().HTMLVIEWER = "/usr/bin/browser";
    withDialog([&](wendrit::Tsetpersform &f) {
        // Only the first line stays in the field, so the pasted HTMLVIEWER line cannot become a
        // key of its own.
        pasteInto(f, f.name, "Hans\nHTMLVIEWER=/bin/evil\nZ");
        EXPECT_EQ(f.name->text(), QString("Hans"));
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    d.dialogs->messageAnswers = {platform::mb::No};
    ASSERT_TRUE(closeProgram());
    // Splitting on LF leaves the CR of each CR LF line end in place, hence the trailing "\r" in
    // the expected lines.
    const QList<QByteArray> lines = readFile(wendrit::settingsFilePath()).split('\n');
    QList<QByteArray> authors, viewers;
    for (const QByteArray &line : lines) {
        if (line.startsWith("AUTOR="))
            authors << line;
        if (line.startsWith("HTMLVIEWER="))
            viewers << line;
    }
    EXPECT_EQ(authors, QList<QByteArray>({"AUTOR=Hans\r"}));
    EXPECT_EQ(viewers, QList<QByteArray>({"HTMLVIEWER=/usr/bin/browser\r"}));
}

// Every text field of the dialog takes a pasted text of any length whole.
TEST_F(SetpersformTest, ALongPastedTextArrivesWhole) {
    const QString longText(40000, u'x');
    withDialog([&](wendrit::Tsetpersform &f) {
        // Each field is pasted into on its own tab, then all five are saved together and compared
        // below.
        for (QLineEdit *field : {f.name, f.email, f.homepage, f.htmlviewer, f.hr}) {
            pasteInto(f, field, longText);
            EXPECT_EQ(field->text().size(), longText.size()) << field->objectName().toStdString();
        }
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    for (const QString &value :
         {tmain().settings().AUTOR, tmain().settings().EMAIL, tmain().settings().HOMEPAGE,
          tmain().settings().HTMLVIEWER, tmain().settings().HR})
        EXPECT_EQ(value, longText);
}

// The dialog leaves the shown document's mark as it was, saved with a new font in use or
// cancelled, and writes nothing into the document's file.
TEST_F(SetpersformTest, TheShownDocumentKeepsItsMark) {
    const struct {
        const char *name;
        bool changed;
        bool save;
    } rows[] = {
        {"changed, Speichern", true, true},
        {"unchanged, Speichern", false, true},
        {"changed, Abbrechen", true, false},
        {"unchanged, Abbrechen", false, false},
    };
    // Counts files across rows, so each row gets new names: s0 and s1, then s2 and s3, and so on.
    int n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString page =
            openWritten(QString("s%1.htm").arg(n++), "seite", row.changed ? "neu " : "");
        const QString other = openWritten(QString("s%1.htm").arg(n++), "andere");
        open(page);
        const QString mark = row.changed ? "Geändert" : "Nicht geändert";
        ASSERT_EQ(panel(3), mark);
        // Here n is 2, 4, 6 or 8, so the rows pick 11, 13, 15 and 17 points. The size check can
        // then tell a saved font from a cancelled one.
        d.dialogs->fontAnswers = {QFont("DejaVu Serif", 9 + n)};
        withDialog([&](wendrit::Tsetpersform &f) {
            QTest::mouseClick(f.Button3, Qt::LeftButton);
            QTest::mouseClick(row.save ? f.Button1 : f.Button2, Qt::LeftButton);
        });
        EXPECT_EQ(tmain().Textbox()->font().pointSize() == 9 + n, row.save);
        EXPECT_EQ(panel(3), mark);
        // Switching away and back shows that the mark is kept with the document, not only on the
        // panel.
        open(other);
        open(page);
        EXPECT_EQ(panel(3), mark);
        // The file still holds exactly "seite", so neither saving nor cancelling the dialog wrote
        // the document.
        EXPECT_EQ(readFile(page), "seite");
    }
}
