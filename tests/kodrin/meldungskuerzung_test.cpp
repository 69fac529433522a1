#include "dialoge.h"

#include "support/shownmessages.h"
#include "support/surrogates.h"
#include "support/wholeclusters.h"

namespace {

using testing_doubles::ShownMessages;

// A search text of many emoji is shown by its start and end in the closing message, and every
// emoji shown is whole: none is cut in half into a replacement character.
TEST_F(KodrinDialogTest, AShortenedSearchTextKeepsEveryCharacterWhole) {
    const QString emoji = QString::fromUtf8("\U0001F600");
    const struct {
        QString such;
        std::vector<const char *> haken;
        QString beginn, ende;
    } faelle[] = {
        {emoji.repeated(60),
         {"chWort"},
         "Der Suchtext < " + emoji.repeated(22) + "\u2026",
         "\u2026" + emoji.repeated(22) + " > wurde nicht gefunden."},
        {"x" + emoji.repeated(60),
         {},
         "Der Suchtext <x" + emoji.repeated(21) + "\u2026",
         "\u2026" + emoji.repeated(22) + "> wurde nicht gefunden."},
    };
    for (const auto &f : faelle) {
        ShownMessages *boxen = ShownMessages::install();
        kodrin::frmChild *doc = dokument("Haus");
        ASSERT_TRUE(
            bedienen("mnu_Suchen", {{}, f.haken, Schluss::Knopf0},
                     [&](kodrin::Dialogform *form) { form->feld("Text1")->setText(f.such); }));
        ASSERT_EQ(boxen->shown.size(), 1);
        const QString &gezeigt = boxen->shown[0];
        EXPECT_EQ(testing_support::loneSurrogate(gezeigt), -1) << gezeigt.toStdString();
        EXPECT_TRUE(gezeigt.startsWith(f.beginn)) << gezeigt.toStdString();
        EXPECT_TRUE(gezeigt.contains(f.ende)) << gezeigt.toStdString();
        doc->Changed = false;
        closeDocument(doc);
    }
}

// The closing message shows a shortened search text by whole grapheme clusters: no half of a flag
// at either cut, no flag made of two halves.
TEST_F(KodrinDialogTest, AShortenedSearchTextKeepsEveryClusterWhole) {
    for (const auto &c : testing_support::clusterTexts()) {
        SCOPED_TRACE(c.name);
        ShownMessages *boxen = ShownMessages::install();
        kodrin::frmChild *doc = dokument("Haus");
        ASSERT_TRUE(bedienen("mnu_Suchen", {}, [&](kodrin::Dialogform *form) {
            form->feld("Text1")->setText(c.text);
        }));
        ASSERT_EQ(boxen->shown.size(), 1);
        // Line separators reach the message as the line ends the page would hold.
        ASSERT_TRUE(boxen->messages[0].text.startsWith("Der Suchtext <"));
        EXPECT_NE(boxen->shown[0], boxen->messages[0].text) << "not shortened";
        EXPECT_TRUE(testing_support::showsWholeClusters(boxen->messages[0].text, boxen->shown[0]));
        doc->Changed = false;
        closeDocument(doc);
    }
}

} // namespace
