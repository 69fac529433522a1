// Tag case and tag removal on a document of about 8,000 tags, as a ratio to putting the same
// text uncoloured into a visible document window.
#include "benchdata.h"

#include "dokument/dateibefehle.h"
#include "dokument/form2.h"
#include "dokument/tagsbearbeiten.h"
#include "gemeinsam/hauptmodul.h"
#include "hauptfenster/mdiform1.h"
#include "platform/controls/richedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/services.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler vorigerHandler = nullptr;

// The offscreen platform's notes about window hints say nothing about the program.
void leiserHandler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (!message.contains(QLatin1String("propagateSizeHints")))
        vorigerHandler(type, context, message);
}

// A message box here means the run went wrong: say so and stop.
class FailingDialogs : public platform::Dialogs {
public:
    int messageBox(QWidget *, const QString &text, int, const QString &) override {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        std::abort();
    }
    std::optional<QString> inputBox(QWidget *, const QString &, const QString &,
                                    const QString &) override {
        std::abort();
    }
    std::optional<QString> openFile(QWidget *, const platform::FileDialogRequest &) override {
        std::abort();
    }
    std::optional<QString> saveFile(QWidget *, const platform::FileDialogRequest &) override {
        std::abort();
    }
    std::optional<QColor> chooseColor(QWidget *, const platform::ColorDialogRequest &) override {
        std::abort();
    }
    std::optional<QFont> chooseFont(QWidget *, const QFont &) override { std::abort(); }
};

constexpr int dateigroesse = 64999;

struct Umgebung {
    QTemporaryDir ordner;
    QString datei;
    tarsk::MDIForm1 *main = nullptr;
    QString text; // the file's text as a document holds it
    int spannen = 0;
};

Umgebung *umgebung = nullptr;

tarsk::Form2 *dokumentLaden() {
    for (tarsk::Form2 *d : umgebung->main->dokumente())
        d->schliessenOhneFrage();
    QApplication::processEvents();
    // Closed windows really go: deleteLater does not run under a bare processEvents.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    tarsk::hm().dateipfad = umgebung->datei;
    tarsk::dokumentladen();
    QApplication::processEvents();
    return umgebung->main->aktivesDokument();
}

// Both measurements end when the window has laid out the whole text and handled its events:
// a layout left for later would look cheap.
void fertigstellen(tarsk::Form2 *dokument) {
    QTextDocument *text = dokument->Text1->document();
    text->documentLayout()->blockBoundingRect(text->lastBlock());
    QApplication::processEvents();
}

// The floor: the same text, uncoloured, put into the visible document window.
double grundzeit(tarsk::Form2 *dokument) {
    // Emptied first: the text would otherwise take the format of the tag it starts with.
    dokument->Text1->clear();
    QApplication::processEvents();
    QElapsedTimer uhr;
    uhr.start();
    dokument->Text1->setText(umgebung->text);
    fertigstellen(dokument);
    return double(uhr.nsecsElapsed());
}

void messen(benchmark::State &state, const char *modus) {
    double summe = 0, grund = 0;
    for (auto _ : state) {
        tarsk::Form2 *dokument = dokumentLaden();
        QElapsedTimer uhr;
        uhr.start();
        tarsk::tagsbearbeiten(QString::fromLatin1(modus));
        fertigstellen(dokument);
        const double zeit = double(uhr.nsecsElapsed());
        state.SetIterationTime(zeit / 1e9);
        summe += zeit;
        grund += grundzeit(dokument);
    }
    state.counters["ratio"] = summe / grund;
    state.counters["floor_ms"] = grund / 1e6 / double(state.iterations());
    state.counters["spans"] = umgebung->spannen;
}

void BM_Grossbuchstaben(benchmark::State &state) {
    messen(state, "g");
}
void BM_Kleinbuchstaben(benchmark::State &state) {
    messen(state, "k");
}
void BM_TagsEntfernen(benchmark::State &state) {
    messen(state, "l");
}

BENCHMARK(BM_Grossbuchstaben)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Kleinbuchstaben)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TagsEntfernen)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and data go to a private folder, never the real home.
    QTemporaryDir home;
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
        const QString dir = home.filePath(QString::fromLatin1(name).toLower());
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner);
        qputenv(name, dir.toLocal8Bit());
    }
    vorigerHandler = qInstallMessageHandler(leiserHandler);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarsk"));
    platform::installDialogs(std::make_unique<FailingDialogs>());

    Umgebung u;
    umgebung = &u;
    u.datei = u.ordner.filePath(QStringLiteral("seite.htm"));
    const QByteArray inhalt = bench::markupPage(dateigroesse);
    {
        QFile f(u.datei);
        if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
            return 1;
    }
    u.text = QString::fromLatin1(inhalt);
    for (char c : inhalt)
        u.spannen += c == '>';
    u.main = new tarsk::MDIForm1;
    u.main->laden();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (tarsk::Form2 *d : u.main->dokumente())
        d->geandert = false;
    delete u.main;
    return 0;
}
