/*
 * Checks that every command, menu and button name the main window looks up exists and that
 * start-up reports nothing. A lookup of a name that does not exist must fail with error number
 * five, reported through the guard's message.
 */
#include "fixture.h"

#include "gemeinsam/fehlermeldung.h"
#include "hauptfenster/befehlsnamen.h"
#include "hauptfenster/werkzeugleiste.h"

#include <QMenu>
#include <QToolButton>

#include <functional>

using namespace tarsk;

namespace {

class Befehlsnamen : public TarskTest {};

struct Nachschlagen {
    const char *name;
    std::function<void(MDIForm1 &)> unbekannt;
};

void PrintTo(const Nachschlagen &n, std::ostream *os) {
    *os << n.name;
}

class UnbekannterName : public TarskTest, public ::testing::WithParamInterface<Nachschlagen> {};

} // namespace

TEST_F(Befehlsnamen, EveryNameTheCodeUsesResolvesAndStartUpReportsNothing) {
    EXPECT_EQ(unbekannteBefehlsnamen(*main), QStringList());
    EXPECT_TRUE(d.dialogs->messages.empty());
    // Each toolbar button looked up by its UTF-8 name must carry that same object name.
    for (const Werkzeugknopf &k : werkzeugknoepfe)
        EXPECT_EQ(main->knopf(QString::fromUtf8(k.name.data(), qsizetype(k.name.size())))
                      ->objectName()
                      .toStdString(),
                  k.name);
}

TEST_P(UnbekannterName, FailsWithErrorFiveThatTheGuardReports) {
    // Each unknown lookup runs inside guarded, which must turn the failure into exactly one
    // message.
    guarded([&] { GetParam().unbekannt(*main); });
    ASSERT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_TRUE(d.dialogs->messages[0].text.contains("Fehlernummer: 5"));
    EXPECT_EQ(d.dialogs->messages[0].title, QString("Fehler in Programmausführung"));
}

INSTANTIATE_TEST_SUITE_P(
    Lookups, UnbekannterName,
    ::testing::Values(Nachschlagen{"Action", [](MDIForm1 &m) { m.action("speicher"); }},
                      Nachschlagen{"Menu", [](MDIForm1 &m) { m.menu("Datei"); }},
                      Nachschlagen{"Knopf", [](MDIForm1 &m) { m.knopf("Image48"); }}),
    [](const auto &info) { return std::string(info.param.name); });
