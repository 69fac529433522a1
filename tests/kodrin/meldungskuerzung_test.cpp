#include "dialoge.h"

#include "support/shownmessages.h"

namespace {

using testing_doubles::ShownMessages;

// Where a surrogate stands without its partner, or -1.
qsizetype einzelnesSurrogat(const QString &text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && (i + 1 == text.size() || !text.at(i + 1).isLowSurrogate()))
            return i;
        if (c.isLowSurrogate() && (i == 0 || !text.at(i - 1).isHighSurrogate()))
            return i;
    }
    return -1;
}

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
        EXPECT_EQ(einzelnesSurrogat(gezeigt), -1) << gezeigt.toStdString();
        EXPECT_TRUE(gezeigt.startsWith(f.beginn)) << gezeigt.toStdString();
        EXPECT_TRUE(gezeigt.contains(f.ende)) << gezeigt.toStdString();
        doc->Changed = false;
        closeDocument(doc);
    }
}

} // namespace
