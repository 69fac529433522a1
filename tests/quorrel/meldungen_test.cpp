#include "fixture.h"

#include "support/shownmessages.h"
#include "support/wholeclusters.h"

using namespace quorrel;

namespace {

class MeldungenTest : public QuorrelTest {};

// A file named like a tag is named in the real box as it is, not drawn as bold text.
TEST_F(MeldungenTest, AFailedSaveNamesTheFileAsItIs) {
    const QString alt = writeFile("alt.htm", "alter Inhalt");
    EditForm *dokument = oeffnen(alt);
    ASSERT_NE(dokument, nullptr);
    dokument->Editor->setSelText("neu ");
    testing_doubles::ShownMessages *boxen = testing_doubles::ShownMessages::install();
    // below a regular file nothing can be created, also for root
    dokument->FileName = pfad("alt.htm/<b>fett.htm");
    klick("bSave");
    ASSERT_EQ(boxen->shown.size(), 1);
    EXPECT_EQ(boxen->shown[0], "Kann Datei " + dokument->FileName + " nicht erstellen");
    EXPECT_TRUE(dokument->Editor->modified());
}

// A file name of flags, emoji sequences, accented letters or many lines is shown in the box by
// whole grapheme clusters: no half of a flag at either cut, no flag made of two halves.
TEST_F(MeldungenTest, AShortenedFileNameKeepsEveryClusterWhole) {
    const QString alt = writeFile("alt.htm", "alter Inhalt");
    EditForm *dokument = oeffnen(alt);
    ASSERT_NE(dokument, nullptr);
    dokument->Editor->setSelText("neu ");
    for (const auto &c : testing_support::clusterTexts()) {
        SCOPED_TRACE(c.name);
        testing_doubles::ShownMessages *boxen = testing_doubles::ShownMessages::install();
        dokument->FileName = pfad("alt.htm/" + c.text + ".htm");
        klick("bSave");
        ASSERT_EQ(boxen->shown.size(), 1);
        ASSERT_TRUE(boxen->messages[0].text.contains(c.text));
        EXPECT_NE(boxen->shown[0], boxen->messages[0].text) << "not shortened";
        EXPECT_TRUE(testing_support::showsWholeClusters(boxen->messages[0].text, boxen->shown[0]));
    }
}

} // namespace
