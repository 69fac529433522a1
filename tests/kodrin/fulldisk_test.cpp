#include "fixture.h"

#include "support/limits.h"

// A disk that takes only the first 40 bytes of any file: the save fails (quietly, as the program
// always fails), leaves the old file as it was and the document changed.
TEST_F(KodrinTest, ASaveThatFailsAtTheDiskKeepsTheOldFile) {
    const QByteArray oldText = "<p>alter Text, 35 Bytes, bleibt</p>";
    const QString a = writeFile("a.htm", oldText);
    kodrin::frmChild *doc = open(a);
    ASSERT_NE(doc, nullptr);
    doc->Text1->setText(QString(200, u'x'));
    {
        testing_support::FileSizeLimit limit(40);
        d.dialogs->fileAnswers.push_back(a);
        trigger("mnu_Save");
    }
    EXPECT_TRUE(doc->Changed);
    EXPECT_EQ(readFile(a), oldText);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.htm"});
}
