// kodrin's "Alle" of the replace dialog on pages of 1, 2 and 4 MB with about 100,000 places per
// MB, against opening the same page in the same round; the time should grow with the page, not
// with its square, and a line or paragraph separator in the replacement (pasted from another
// program) should cost no more than a plain text.
#include "benchdata.h"
#include "benchtools.h"
#include "support/doubles.h"

#include "dialogform.h"
#include "frmchild.h"
#include "frmedit.h"

#include "platform/text/cp1252.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

// Every 'e' of the page becomes "ee", or two e around a separator: the replacement holds the
// search text, and the case option is left as it comes, so the page is compared in lower case.
const QString such = QStringLiteral("e");
// One replacement case; name becomes part of each sample key, e.g. "replace_all_" + "plain" +
// "1MB" gives "replace_all_plain1MB".
struct Ersatz {
    const char *name;
    QString feld;    // typed into the dialog
    QString gelesen; // what the page then holds in its place
};
// Each case runs on every size in every round; the separator cases expect them back as LF and as
// CR LF.
const Ersatz ersaetze[] = {
    {"plain", QStringLiteral("ee"), QStringLiteral("ee")},
    {"U+2028", QStringLiteral("e\u2028e"), QStringLiteral("e\ne")},
    {"U+2029", QStringLiteral("e\u2029e"), QStringLiteral("e\r\ne")},
};

// Ends the process with exit code 1 at once, so a wrong result never reaches the printed figures.
[[noreturn]] void fail(const char *what) {
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

} // namespace

int main(int argc, char **argv) {
    bench::Session session(argc, argv, 5);
    testing_doubles::Doubles &doubles = session.doubles;
    const int rounds = session.rounds;

    kodrin::frmEdit window;
    window.starten();
    window.show();
    // Drained so start-up events and deferred deletions are done before the first timing.
    bench::drain();

    QElapsedTimer clock;
    double closingMessage = 0;
    QString closingText;
    // The scripted message box ends the Alle timing: it stores the clock's reading and the message
    // text when the closing message appears.
    doubles.dialogs->onMessage = [&](const testing_doubles::MessageCall &m) {
        closingMessage = bench::ms(clock);
        closingText = m.text;
    };

    // 1 << 20 is 1,048,576 bytes; each size doubles the one before, which the printed ratio to
    // half the page relies on.
    const std::pair<const char *, int> sizes[] = {
        {"1MB", 1 << 20}, {"2MB", 2 << 20}, {"4MB", 4 << 20}};
    bench::Samples s;
    std::map<std::string, qsizetype> places;
    for (int round = 0; round < rounds; ++round) {
        for (const auto &[name, bytesWanted] : sizes) {
            QByteArray bytes = bench::markupPage(bytesWanted);
            // Cut after the last LF so the page ends on a whole line; a page without any LF would
            // become empty.
            bytes.truncate(bytes.lastIndexOf('\n') + 1);
            const QString text = platform::cp1252::decode(bytes);
            // Counted in the decoded text: the number the closing message must report as found and
            // as replaced.
            places[name] = text.count(such);
            const QString path = session.home.filePath(QStringLiteral("page_%1.htm").arg(name));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                fail("cannot write the page");
            file.close();

            for (const Ersatz &ersatz : ersaetze) {
                // The page as "Alle" leaves it, opened: the same lines without the search.
                const QString ergebnis = QString(text).replace(such, ersatz.gelesen);
                const QString ergebnisPfad = session.home.filePath(
                    QStringLiteral("result_%1_%2.htm").arg(name, ersatz.name));
                QFile ergebnisDatei(ergebnisPfad);
                const QByteArray ergebnisBytes = platform::cp1252::encode(ergebnis);
                if (!ergebnisDatei.open(QIODevice::WriteOnly) ||
                    ergebnisDatei.write(ergebnisBytes) != ergebnisBytes.size())
                    fail("cannot write the page");
                ergebnisDatei.close();
                // Opening this result file is the denominator of the printed Alle ratio: the same
                // final text, reached without replacing.
                clock.start();
                doubles.dialogs->fileAnswers.push_back(ergebnisPfad);
                window.action(QStringLiteral("mnu_Load"))->trigger();
                QApplication::processEvents();
                s[std::string("open_result_") + ersatz.name + name].push_back(bench::ms(clock));
                if (kodrin::frmChild *doc = window.aktivesDokument()) {
                    doc->Changed = false;
                    qobject_cast<QMdiSubWindow *>(doc->parentWidget())->close();
                }
                // Drained so the closed window is deleted before the next timing starts.
                bench::drain();

                clock.start();
                doubles.dialogs->fileAnswers.push_back(path);
                // The original page's open is timed again for every case, giving three samples per
                // size and round.
                window.action(QStringLiteral("mnu_Load"))->trigger();
                QApplication::processEvents();
                s[std::string("open_") + name].push_back(bench::ms(clock));
                kodrin::frmChild *doc = window.aktivesDokument();
                // The opened document must hold as many characters as the decoded page, or the
                // timings below would be of another text.
                if (!doc || doc->Text1->textLength() != text.size())
                    fail("kodrin did not open the page");
                bench::drain();

                // Queued before the trigger and run by the modal dialog's event loop: it fills
                // search and replacement and clicks the button; with no modal widget it does
                // nothing.
                QTimer::singleShot(0, &window, [&ersatz] {
                    auto *form =
                        qobject_cast<kodrin::Dialogform *>(QApplication::activeModalWidget());
                    if (!form)
                        return;
                    form->feld("Text1")->setText(such);
                    form->feld("Text2")->setText(ersatz.feld);
                    form->knopf(1)->click(); // "&Alle"
                });
                // Cleared so a missing closing message fails the check below instead of matching
                // the previous case's text.
                closingText.clear();
                // Started before the trigger, so the sample covers showing and filling the dialog
                // up to the closing message, not until trigger returns.
                clock.start();
                window.action(QStringLiteral("mnu_Replace"))->trigger();
                s[std::string("replace_all_") + ersatz.name + name].push_back(closingMessage);
                const QString count = QString::number(places[name]);
                // For 100000 places the text must end " 100000 Mal gefunden und 100000 Mal
                // ersetzt.".
                if (!closingText.endsWith(" " + count + " Mal gefunden und " + count +
                                          " Mal ersetzt."))
                    fail("the closing message does not count every place");
                // Compared with the whole expected text, so each separator must come back as
                // gelesen says.
                if (doc->Text1->text() != ergebnis)
                    fail("the page was not replaced as it should be");

                doc->Changed = false;
                qobject_cast<QMdiSubWindow *>(doc->parentWidget())->close();
                bench::drain();
            }
        }
    }

    std::printf("kodrin \"Alle\", \"%s\" by two e around nothing, U+2028 or U+2029: medians of %d "
                "rounds, ms; machine load %s\n",
                qPrintable(such), rounds, bench::machineLoad().constData());
    for (const Ersatz &ersatz : ersaetze) {
        // Zero for the smallest size, so the half-page ratio starts at 2MB: 40 ms at 2MB after 20
        // ms at 1MB prints 2.00.
        double previous = 0;
        std::printf("%s\n", ersatz.name);
        for (const auto &[name, bytes] : sizes) {
            const double open = bench::median(s[std::string("open_") + name]);
            const double all = bench::median(s[std::string("replace_all_") + ersatz.name + name]);
            const double result =
                bench::median(s[std::string("open_result_") + ersatz.name + name]);
            // Alle is set against reading the same final text: 30 ms over 20 ms prints 1.50.
            std::printf("  %-4s %7lld places: open %9.1f, open of the result %9.1f, Alle %9.1f, "
                        "Alle / open of the result %.2f (aim at most 2)",
                        name, qlonglong(places[name]), open, result, all, all / result);
            if (previous > 0)
                std::printf(", Alle / Alle of half the page %.2f (linear: about 2)",
                            all / previous);
            std::printf("\n");
            previous = all;
        }
    }
    return 0;
}
