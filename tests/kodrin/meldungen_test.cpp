#include "dialoge.h"

#include "support/shownmessages.h"

namespace {

using testing_doubles::ShownMessages;

// The search text comes back in the closing message; it may hold tags, and the real box must show
// it as typed, not draw it as markup.
TEST_F(KodrinDialogTest, MessagesShowTheSearchTextAsTyped) {
    const struct {
        const char *befehl;
        QString such;
        Schluss schluss;
        QString beginn;
    } faelle[] = {
        {"mnu_Suchen", "h1", Schluss::Knopf0, "Der Suchtext <h1> wurde nicht gefunden."},
        {"mnu_Suchen", "<b>fett</b>", Schluss::Knopf0,
         "Der Suchtext <<b>fett</b>> wurde nicht gefunden."},
        {"mnu_Replace", "a", Schluss::Knopf1, "Der Suchtext <a> wurde nicht erneut gefunden."},
    };
    for (const auto &f : faelle) {
        ShownMessages *boxen = ShownMessages::install();
        kodrin::frmChild *doc = dokument("Haus");
        doc->Changed = false;
        ASSERT_TRUE(bedienen(f.befehl, {{}, {}, f.schluss}, [&](kodrin::Dialogform *form) {
            form->feld("Text1")->setText(f.such);
        }));
        ASSERT_EQ(boxen->shown.size(), 1) << f.such.toStdString();
        EXPECT_TRUE(boxen->shown[0].startsWith(f.beginn)) << boxen->shown[0].toStdString();
        EXPECT_EQ(boxen->shown[0], boxen->messages[0].text);
        doc->Changed = false;
        closeDocument(doc);
    }
}

} // namespace
