#include "fixture.h"

#include "support/limits.h"

namespace {
const QByteArray alterText = "<p>alter Text, 35 Bytes, bleibt</p>";
} // namespace

// A disk that takes only the first 40 bytes of any file: the save fails, says so, and leaves the
// old file as it was and the document changed; at closing the settings file stays as it was.
TEST_F(QuorrelTest, SpeichernAufEinerVollenPlatteBehaeltDieAlteDatei) {
    const QString datei = writeFile("seite.htm", alterText);
    quorrel::EditForm *dokument = oeffnen(datei);
    ASSERT_NE(dokument, nullptr);
    dokument->Editor->setText(QString(200, u'x'));
    {
        testing_support::FileSizeLimit grenze(40);
        klick("bSave");
    }
    EXPECT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_TRUE(dokument->Editor->modified());
    EXPECT_EQ(readFile(datei), alterText);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"seite.htm"});

    dokument->Editor->setModified(false);
    testing_support::writeFile(iniPfad(), alterText);
    {
        testing_support::FileSizeLimit grenze(40);
        frame->close();
    }
    EXPECT_EQ(readFile(iniPfad()), alterText);
}
