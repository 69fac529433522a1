#include "fixture.h"

#include "support/shownmessages.h"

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

} // namespace
