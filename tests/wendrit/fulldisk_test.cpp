#include "fixture.h"

#include "support/limits.h"

namespace {
const QByteArray oldText = "<p>alter Text, 35 Bytes, bleibt</p>";
} // namespace

// A disk that takes only the first 64 bytes of any file: each save of the program fails, says
// so, and leaves the old file as it was and the document changed.
TEST_F(WendritTest, SavesThatFailAtTheDiskKeepTheOldFileAndSaySo) {
    ASSERT_EQ(oldText.size(), 35);
    const QString longText(200, u'x');
    const QString page = openWritten("seite.htm", oldText, longText);
    const QString other = dir.filePath("anders.htm");
    const struct {
        const char *name;
        std::function<void()> save;
        QString file;
    } cases[] = {
        {"F10", [&] { trigger("Speichern1"); }, page},
        {"Speichern als",
         [&] {
             d.dialogs->fileAnswers.push_back(other);
             trigger("Speichernals1");
         },
         other},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        d.dialogs->messages.clear();
        {
            testing_support::FileSizeLimit limit(64);
            c.save();
        }
        EXPECT_EQ(d.dialogs->messages.size(), 1u);
        EXPECT_EQ(panel(3), QString("Geändert"));
        EXPECT_EQ(text(), longText + QString::fromLatin1(oldText));
    }
    EXPECT_EQ(readFile(page), oldText);
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"seite.htm"});
}

TEST_F(WendritTest, ASettingsFileThatFailsAtTheDiskIsKeptAtClosing) {
    writeSettingsFile(oldText);
    {
        testing_support::FileSizeLimit limit(64);
        EXPECT_TRUE(closeProgram());
    }
    EXPECT_EQ(d.dialogs->messages.size(), 1u);
    EXPECT_EQ(readFile(wendrit::settingsFilePath()), oldText);
}
