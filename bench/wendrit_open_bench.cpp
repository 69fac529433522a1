// wendrit's whole-text paths on pages of 8 MB and 60 MB: opening through its load path, a key
// typed in the middle and saving, each against its floor.
#include "benchtools.h"
#include "plaintextrounds.h"
#include "support/doubles.h"
#include "wendrit/tmainaccess.h"

#include "tmain.h"

#include <QAction>
#include <QApplication>

int main(int argc, char **argv) {
    bench::Session session(argc, argv, 5);
    testing_doubles::Doubles &doubles = session.doubles;

    wendrit::TMain window({});
    const wendrit::TMainAccess inside(window);
    window.show();
    QApplication::processEvents();
    std::printf("entities converted on loading: %s, on saving: %s\n",
                inside.settings().LOADUML ? "yes" : "no", inside.settings().SAVEUML ? "yes" : "no");

    bench::PlainTextProgram program;
    program.name = "wendrit";
    program.open = [&](const QString &path) -> QPlainTextEdit * {
        doubles.dialogs->fileAnswers.push_back(path);
        window.action(QStringLiteral("Laden1"))->trigger();
        return inside.Dateiname() == path ? inside.Textbox() : nullptr;
    };
    program.save = [&](const QString &) { window.action(QStringLiteral("Speichern1"))->trigger(); };
    program.close = [&] { window.CloseDocument(); };
    return bench::plainTextRounds(program, session.rounds);
}
