#include "fixture.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using platform::mb::No;
using platform::mb::Yes;

namespace {
// A page with a raw umlaut: any rewrite of it would turn the byte into an entity.
const QByteArray untouched = "M\xE4rz";
} // namespace

class CloseMarksTest : public WendritTest {
protected:
    // The status bar's mark of each listed document, shown in turn.
    QStringList marks() {
        QStringList out;
        for (int i = 0; i < tmain().dropdown()->count(); ++i) {
            tmain().dropdown()->setCurrentIndex(i);
            emit tmain().dropdown()->activated(i);
            out << entries()[i] + ": " + panel(3);
        }
        return out;
    }

    // What the exit window offers to save; it is left with "Zurück ins Programm".
    QStringList exitList() { return quitThrough(&wendrit::Texitform::Button1); }
};

// Whichever way a document is closed, the documents still open keep their marks: the one opened
// just before it stays unchanged and is neither listed nor written when the program ends.
TEST_F(CloseMarksTest, ClosingADocumentLeavesTheOthersMarks) {
    struct Row {
        const char *way;
        // Opens a further document after p1 and closes it.
        std::function<void(const QString &folder)> closeIt;
        QString shownMark = "Nicht geändert"; // of what the editor shows afterwards
    };
    const std::vector<Row> rows = {
        {"Strg+Q, unchanged, no question",
         [&](const QString &folder) {
             open(testing_support::writeFile(folder + "/p2.htm", "zwei"));
             QTest::keyClick(tmain().Textbox(), Qt::Key_Q, Qt::ControlModifier);
         }},
        {"tool button, changed, Ja",
         [&](const QString &folder) {
             open(testing_support::writeFile(folder + "/p2.htm", "zwei"));
             typeAtStart("X");
             d.dialogs->messageAnswers = {Yes};
             QTest::mouseClick(main->findChild<QToolButton *>("schliessenButton"), Qt::LeftButton);
         }},
        {"menu, changed, Nein",
         [&](const QString &folder) {
             open(testing_support::writeFile(folder + "/p2.htm", "zwei"));
             typeAtStart("X");
             d.dialogs->messageAnswers = {No};
             trigger("Schliessen1");
         }},
        {"a new page named on Ja, then closed",
         [&](const QString &folder) {
             trigger("NeuesHTMLDokument1");
             QTest::mouseClick(tmain().newform()->Button1, Qt::LeftButton);
             d.dialogs->messageAnswers = {Yes};
             d.dialogs->fileAnswers = {folder + "/neu.htm"};
             trigger("Schliessen1");
         }},
        {"its file deleted, its text then closed with Nein",
         [&](const QString &folder) {
             open(testing_support::writeFile(folder + "/p2.htm", "zwei"));
             d.dialogs->messageAnswers = {platform::mb::Ok, platform::mb::Ok};
             trigger("Dateilschen1");
             d.dialogs->messageAnswers = {No};
             trigger("Schliessen1");
         }},
        {"the exit window saves and closes it, then fails on p0",
         [&](const QString &folder) {
             open(testing_support::writeFile(folder + "/p2.htm", "zwei"));
             typeAtStart("X");
             const QString p0 = folder + "/p0.htm";
             QFile::remove(p0);
             QDir().mkdir(p0); // its save fails: the program stays
             onExitDialog([](wendrit::Texitform &form) { form.Beenden->click(); });
             ASSERT_FALSE(closeProgram());
         },
         "Geändert"},
    };
    int n = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.way);
        freshWindow();
        d.dialogs->messages.clear();
        const QString sub = QString("r%1").arg(n++);
        const QString folder = dir.filePath(sub);
        QDir().mkpath(folder);
        const QString p0 = openWritten(sub + "/p0.htm", "null", "1");
        const QString p1 = openWritten(sub + "/p1.htm", untouched);
        row.closeIt(folder);
        EXPECT_EQ(panel(3), row.shownMark);
        EXPECT_EQ(panel(0), QString("Offene Dateien :2"));
        EXPECT_EQ(entries(), (QStringList{p1, p0}));
        EXPECT_EQ(marks(), (QStringList{p1 + ": Nicht geändert", p0 + ": Geändert"}));
        EXPECT_EQ(exitList(), QStringList{p0});
        EXPECT_EQ(readFile(p1), untouched);
    }
}
