#include "fixture.h"

#include "support/shownmessages.h"
#include "support/wholeclusters.h"

namespace {

// A file named like a tag is named in the real box as it is, not drawn as markup.
TEST_F(WendritTest, MessagesNameTheFileAsItIs) {
    openWritten("a.htm", "erste", "neu ");
    testing_doubles::ShownMessages *boxes = testing_doubles::ShownMessages::install();
    const QString target = dir.filePath("<b>fehlt/<i>c.htm");
    boxes->fileAnswers.push_back(target);
    trigger("Speichernals1");
    ASSERT_EQ(boxes->shown.size(), 1);
    EXPECT_EQ(boxes->shown[0], boxes->messages[0].text);
    EXPECT_TRUE(boxes->shown[0].startsWith("Die Datei " + target + " kann nicht geschrieben"))
        << boxes->shown[0].toStdString();
}

// A file name of flags, emoji sequences, accented letters or many lines is shown in the box by
// whole grapheme clusters: no half of a flag at either cut, no flag made of two halves.
TEST_F(WendritTest, AShortenedFileNameKeepsEveryClusterWhole) {
    openWritten("a.htm", "erste", "neu ");
    for (const auto &c : testing_support::clusterTexts()) {
        SCOPED_TRACE(c.name);
        testing_doubles::ShownMessages *boxes = testing_doubles::ShownMessages::install();
        boxes->fileAnswers.push_back(dir.filePath("fehlt/" + c.text + ".htm"));
        trigger("Speichernals1");
        ASSERT_EQ(boxes->shown.size(), 1);
        ASSERT_TRUE(boxes->messages[0].text.contains(c.text));
        EXPECT_NE(boxes->shown[0], boxes->messages[0].text) << "not shortened";
        EXPECT_TRUE(testing_support::showsWholeClusters(boxes->messages[0].text, boxes->shown[0]));
    }
}

} // namespace
