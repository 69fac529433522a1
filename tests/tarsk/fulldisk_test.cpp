#include "fixture.h"

#include "support/limits.h"

using namespace tarsk;

// A disk that takes only the first 40 bytes of any file: saving and saving under a new name fail,
// say so, and leave the old file as it was and the document changed.
TEST_F(TarskTest, SpeichernAufEinerVollenPlatteBehaeltDieAlteDatei) {
    const QByteArray alterText = "<p>alter Text, 35 Bytes, bleibt</p>";
    const QString pfad = writeFile("alt.htm", alterText);
    Form2 *doc = open(pfad);
    doc->Text1->setSelText(QString(200, u'x'));
    const QString anders = dir.filePath("anders.htm");
    const struct {
        const char *befehl;
        std::optional<QString> antwort;
    } faelle[] = {{"speichern", std::nullopt}, {"speichernunter", anders}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.befehl);
        d.dialogs->messages.clear();
        if (fall.antwort)
            d.dialogs->fileAnswers.push_back(*fall.antwort);
        {
            testing_support::FileSizeLimit grenze(40);
            trigger(fall.befehl);
        }
        EXPECT_EQ(d.dialogs->messages.size(), 1u);
        EXPECT_TRUE(doc->geandert);
        EXPECT_EQ(doc->caption(), pfad);
    }
    EXPECT_EQ(readFile(pfad), alterText);
    EXPECT_FALSE(QFile::exists(anders));
}
