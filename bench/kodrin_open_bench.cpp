// kodrin's whole-text paths on pages of 8 MB and 60 MB: opening through its load path, a key
// typed in the middle and saving, each against its floor.
#include "benchtools.h"
#include "plaintextrounds.h"
#include "support/doubles.h"

#include "frmchild.h"
#include "frmedit.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>

int main(int argc, char **argv) {
    bench::Session session(argc, argv, 5);
    testing_doubles::Doubles &doubles = session.doubles;

    kodrin::frmEdit window;
    window.starten();
    window.show();
    QApplication::processEvents();

    bench::PlainTextProgram program;
    program.name = "kodrin";
    program.open = [&](const QString &path) -> QPlainTextEdit * {
        doubles.dialogs->fileAnswers.push_back(path);
        window.action(QStringLiteral("mnu_Load"))->trigger();
        kodrin::frmChild *doc = window.aktivesDokument();
        return doc && doc->windowTitle() == path ? doc->Text1 : nullptr;
    };
    program.save = [&](const QString &path) {
        doubles.dialogs->fileAnswers.push_back(path);
        window.action(QStringLiteral("mnu_Save"))->trigger();
    };
    program.close = [&] {
        for (kodrin::frmChild *doc : window.dokumente()) {
            doc->Changed = false;
            qobject_cast<QMdiSubWindow *>(doc->parentWidget())->close();
        }
    };
    const int code = bench::plainTextRounds(program, session.rounds);
    program.close();
    return code;
}
