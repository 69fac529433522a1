#include "fixture.h"

#include "support/shownmessages.h"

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

} // namespace
