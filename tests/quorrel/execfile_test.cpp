/*
 * Runs TExecFile against a helper child program, QUORREL_TESTKIND, which writes its arguments one
 * per line to the file named in QUORREL_KIND_PROTOKOLL and sleeps as long as QUORREL_KIND_MS says.
 * The fixture installs the test doubles and remembers PATH; TearDown restores PATH and unsets both
 * variables, so a test may put a copy of the child first on PATH under the name xdg-open. The
 * tests cover waiting with events running or blocked, starts without waiting through the launcher
 * double, failed starts with OnFail, and Associate falling back to xdg-open.
 */
#include "support/doubles.h"
#include "support/files.h"
#include "support/qtgtest.h"

#include "execfile.h"

#include "platform/services/launcher.h"
#include "platform/services/services.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

using quorrel::TExecFile;

namespace {

// The helper child: it records its arguments and sleeps as the environment tells it.
class ExecFileTest : public ::testing::Test {
protected:
    // Every child started during a test writes to this test's one protocol file, which is why two
    // runs give four entries.
    void SetUp() override {
        d = testing_doubles::Doubles::install();
        altPfad = qgetenv("PATH");
        qputenv("QUORREL_KIND_PROTOKOLL", protokoll().toLocal8Bit());
    }
    // PATH is restored even where falschesXdgOpen prepended its folder.
    void TearDown() override {
        qputenv("PATH", altPfad);
        qunsetenv("QUORREL_KIND_PROTOKOLL");
        qunsetenv("QUORREL_KIND_MS");
    }
    QString protokoll() const { return dir.filePath("protokoll.txt"); }
    // Empty lines are dropped, so a trailing newline adds no empty argument.
    QStringList argumente() const {
        return QString::fromLocal8Bit(testing_support::readFile(protokoll()))
            .split(u'\n', Qt::SkipEmptyParts);
    }
    // A folder holding the child under the name xdg-open, put first on PATH.
    QString falschesXdgOpen() {
        const QString ordner = dir.filePath("bin");
        QDir().mkpath(ordner);
        const QString ziel = ordner + "/xdg-open";
        EXPECT_TRUE(QFile::copy(QUORREL_TESTKIND, ziel));
        // The copy goes first on PATH so it is found before any installed xdg-open, with the old
        // PATH kept after it.
        qputenv("PATH", (ordner + ":" + QString::fromLocal8Bit(altPfad)).toLocal8Bit());
        return ziel;
    }

    // The installed doubles, among them the launcher whose calls are recorded.
    testing_doubles::Doubles d{};
    QByteArray altPfad;
    QTemporaryDir dir;
};

} // namespace

TEST_F(ExecFileTest, WaitingRegularlyKeepsEventsGoingAndSuspendedBlocksThem) {
    qputenv("QUORREL_KIND_MS", "400");
    for (auto art : {TExecFile::wRegular, TExecFile::wSuspend}) {
        TExecFile exec;
        exec.CommandLine = QUORREL_TESTKIND;
        exec.Parameters = {"a b", "c"};
        exec.Wait = true;
        exec.WaitStyle = art;
        int ticks = 0;
        bool wartend = false;
        QTimer uhr;
        // Each 50 ms tick is counted and notes whether Waiting was set at that moment.
        QObject::connect(&uhr, &QTimer::timeout, [&] {
            ++ticks;
            wartend = wartend || exec.Waiting;
        });
        uhr.start(50);
        QElapsedTimer zeit;
        zeit.start();
        EXPECT_TRUE(exec.Execute());
        const qint64 dauer = zeit.elapsed();
        const int waehrend = ticks;
        uhr.stop();
        EXPECT_GE(dauer, 400) << art;
        EXPECT_FALSE(exec.Waiting);
        if (art == TExecFile::wRegular) {
            // With wRegular events keep running while the child sleeps its 400 ms, so at least
            // three ticks arrive and one of them sees Waiting; with wSuspend no tick is delivered
            // during Execute.
            EXPECT_GE(waehrend, 3);
            EXPECT_TRUE(wartend);
        } else {
            EXPECT_EQ(waehrend, 0);
        }
        EXPECT_EQ(exec.LastError, 0);
    }
    // "a b" arrives as one argument in both runs, and waiting starts bypass the launcher double
    // entirely.
    EXPECT_EQ(argumente(), QStringList({"a b", "c", "a b", "c"}));
    EXPECT_TRUE(d.launcher->calls.empty());
}

TEST_F(ExecFileTest, AStartWithoutWaitingGoesThroughTheProgramStart) {
    TExecFile exec;
    exec.CommandLine = "/opt/mit blank/programm";
    exec.Parameters = {"/tmp/a b.htm"};
    exec.Priority = TExecFile::pcHigh;
    exec.WindowStyle = TExecFile::wsHide;
    // Without Wait the start goes to the launcher double, with program and parameters passed
    // separately and blanks kept.
    EXPECT_TRUE(exec.Execute());
    ASSERT_EQ(d.launcher->calls.size(), 1u);
    EXPECT_EQ(d.launcher->calls[0].program, QString("/opt/mit blank/programm"));
    EXPECT_EQ(d.launcher->calls[0].arguments, QStringList{"/tmp/a b.htm"});
}

TEST_F(ExecFileTest, AMissingProgramFailsSetsLastErrorAndCallsOnFailOnce) {
    // The real process launcher is installed so that a missing program actually fails to start.
    platform::installLauncher(std::make_unique<platform::ProcessLauncher>());
    for (bool warten : {false, true}) {
        TExecFile exec;
        exec.CommandLine = dir.filePath("gibt es nicht");
        exec.Wait = warten;
        int fehler = 0;
        // OnFail receives the TExecFile that failed.
        exec.OnFail = [&](TExecFile *sender) {
            EXPECT_EQ(sender, &exec);
            ++fehler;
        };
        EXPECT_FALSE(exec.Execute()) << warten;
        EXPECT_NE(exec.LastError, 0) << warten;
        EXPECT_EQ(fehler, 1) << warten;
    }
    // the same without a handler: false, and nothing else happens
    TExecFile ohne;
    // Without a handler the failure still returns false and sets LastError.
    EXPECT_FALSE(ohne.Execute());
    EXPECT_NE(ohne.LastError, 0);
}

TEST_F(ExecFileTest, AssociateFallsBackToXdgOpenOnPathWithTheFileAndTheParameters) {
    const QString dokument = testing_support::writeFile(dir.filePath("seite eins.htm"), "x");
    const QString oeffner = falschesXdgOpen();
    TExecFile exec;
    exec.CommandLine = dokument;
    exec.Parameters = {"--p q"};
    exec.Associate = true;
    exec.Wait = true;
    exec.WaitStyle = TExecFile::wSuspend;
    int fehler = 0;
    exec.OnFail = [&](TExecFile *) { ++fehler; };
    EXPECT_TRUE(exec.Execute());
    // AssociatedExe is the xdg-open found first on PATH.
    EXPECT_EQ(exec.AssociatedExe, oeffner);
    // The opener gets the document path first, then each parameter as one argument.
    EXPECT_EQ(argumente(), QStringList({dokument, "--p q"}));
    EXPECT_EQ(fehler, 0);

    // no xdg-open anywhere: a failed start
    qputenv("PATH", dir.filePath("leer").toLocal8Bit());
    TExecFile ohne;
    ohne.CommandLine = dokument;
    ohne.Associate = true;
    ohne.Wait = true;
    ohne.OnFail = [&](TExecFile *) { ++fehler; };
    EXPECT_FALSE(ohne.Execute());
    EXPECT_EQ(fehler, 1);
    EXPECT_NE(ohne.LastError, 0);
}
