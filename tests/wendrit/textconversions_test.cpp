/*
 * Checks the text conversion functions against fixed input and output pairs and against
 * properties. A table runs the entity, escaping, tag-case, slash and replace functions on short
 * inputs. Further tests pin the colour byte order, a random round trip through the entity
 * conversion, and both directions for every row of the entity table.
 */
#include "support/qtgtest.h"

#include "textconversions.h"

#include <QRandomGenerator>

#include <functional>

using namespace wendrit;

namespace {

// One named row; the name is streamed with a failing check, so the row can be found.
struct Case {
    const char *name;
    std::function<QString(const QString &)> convert;
    QString input;
    QString expected;
};

// The literals are UTF-8, so they are decoded explicitly and their umlauts reach ReplaceAll
// intact.
QString replaceCase(const QString &t, const char *find, const char *by, bool matchCase) {
    return ReplaceAll(t, QString::fromUtf8(find), QString::fromUtf8(by), matchCase);
}

} // namespace

TEST(TextConversions, TableOfCases) {
    // EntitiesToChars takes a piece from "&" to the first ";" and converts it only on an
    // exact-case table match, and an "&" inside a piece starts a new one, so "&a&ouml;" gives
    // "&aö". RestoreHtmlSpecials turns "&amp;quot;" into a quote but "&amp;lt;" only into "&lt;".
    // ReplaceAll rescans around each replacement, so removing "ab" from "aabb" leaves "", and "aa"
    // → "aba" turns "aaa" into "ababa".
    const std::vector<Case> cases = {
        {"entities", CharsToEntities, "Größe 5 µm²", "Gr&ouml;&szlig;e 5 &micro;m&sup2;"},
        {"not in the table", CharsToEntities, "Ñç&<>\"\u00A0ÃÅÇ", "Ñç&<>\"\u00A0ÃÅÇ"},
        {"every row", CharsToEntities, "²³µÀÁÂÄÈÉÊÌÍÎÒÓÔÖÙÚÛÜßàáâäèéêìíîòóôöùúûü",
         "&sup2;&sup3;&micro;&Agrave;&Aacute;&Acirc;&Auml;&Egrave;&Eacute;&Ecirc;&Igrave;"
         "&Iacute;&Icirc;&Ograve;&Oacute;&Ocirc;&Ouml;&Ugrave;&Uacute;&Ucirc;&Uuml;&szlig;"
         "&agrave;&aacute;&acirc;&auml;&egrave;&eacute;&ecirc;&igrave;&iacute;&icirc;"
         "&ograve;&oacute;&ocirc;&ouml;&ugrave;&uacute;&ucirc;&uuml;"},
        {"back", EntitiesToChars, "&Uuml;ber &uuml &UUML; &nbsp;", "Über &uuml &UUML; &nbsp;"},
        {"ends with &", EntitiesToChars, "a &", "a &"},
        {"piece with two &", EntitiesToChars, "& und &auml;", "& und ä"},
        {"piece through the first ;", EntitiesToChars, "x &szlig y &szlig;", "x &szlig y ß"},
        {"& inside a piece starts none", EntitiesToChars, "&a&ouml;&x;&Ouml;", "&aö&x;Ö"},
        {"no ; at all", EntitiesToChars, "&auml", "&auml"},
        {"escape", EscapeHtmlSpecials, "a<b & \"c\">", "a&lt;b &amp; &quot;c&quot;&gt;"},
        {"escape entities again", EscapeHtmlSpecials, "&amp;", "&amp;amp;"},
        {"restore order", RestoreHtmlSpecials, "&amp;quot;", "\""},
        {"restore lt", RestoreHtmlSpecials, "&amp;lt;", "&lt;"},
        {"restore case", RestoreHtmlSpecials, "&AMP;", "&AMP;"},
        {"strip", StripTags, "a<b>b</b>c<d", "abc"},
        {"strip adjacent", StripTags, "<b><i>x</i></b> > y", "x > y"},
        {"upper link", TagsToUpper, "<a href=\"x.htm\">link</a>", "<A HREF=\"x.htm\">link</A>"},
        {"lower img", TagsToLower, "<IMG SRC=x ALT=\"A\">", "<img src=x alt=\"A\">"},
        {"; in a quoted value", TagsToUpper, "<a t=\"x;y\" b>", "<A T=\"x;Y\" b>"},
        {"entity run in a tag", TagsToUpper, "<p a=&nbsp;b>", "<P A=&nbsp;B>"},
        {"flag carried into the next tag", TagsToUpper, "<a b=\"x><i c> d <b \"d>",
         "<A B=\"x><i c> d <b \"D>"},
        {"open tag to the end", TagsToLower, "X<B", "X<b"},
        {"ascii only", TagsToUpper, "<äbc é>", "<äBC é>"},
        {"upper ascii only", asciiUpper, "straße é", "STRAßE é"},
        {"lower ascii only", asciiLower, "STRAßE É", "straße É"},
        {"slashes", BackslashToSlash, "c:\\web\\a.htm", "c:/web/a.htm"},
        {"case-insensitive", [](auto t) { return replaceCase(t, "haus", "Heim", false); },
         "Haus HAUS haus", "Heim Heim Heim"},
        {"case-sensitive", [](auto t) { return replaceCase(t, "haus", "Heim", true); },
         "Haus HAUS haus", "Haus HAUS Heim"},
        {"no case beyond ascii", [](auto t) { return replaceCase(t, "öl", "x", false); }, "Öl öl",
         "Öl x"},
        {"empty find", [](auto t) { return replaceCase(t, "", "x", false); }, "abc", "abc"},
        {"same replacement ends", [](auto t) { return replaceCase(t, "ab", "ab", false); }, "abab",
         "abab"},
        {"blanks collapse", [](auto t) { return replaceCase(t, "  ", " ", true); }, "a     b  c",
         "a b c"},
        {"rescan backs up", [](auto t) { return replaceCase(t, "ab", "", true); }, "aabb", ""},
        {"one-character find goes on after", [](auto t) { return replaceCase(t, "a", "aa", true); },
         "aXa", "aaXaa"},
        {"rescan inside the inserted text",
         [](auto t) { return replaceCase(t, "aa", "aba", true); }, "aaa", "ababa"},
        {"empty text", [](auto t) { return replaceCase(t, "a", "b", true); }, "", ""},
    };
    // Every row is checked and named on failure, so one wrong row does not hide the others.
    for (const Case &c : cases)
        EXPECT_EQ(c.convert(c.input), c.expected) << c.name;
}

// The colour's low byte is written first: 0xFF2010 gives 10, 20 and FF, that is "1020FF", and the
// top byte of 0xFFABCDEF is dropped.
TEST(TextConversions, ColorsAsRedGreenBlue) {
    EXPECT_EQ(ColorToHex(0x0000FF), QString("FF0000"));
    EXPECT_EQ(ColorToHex(0xFF2010), QString("1020FF"));
    EXPECT_EQ(ColorToHex(0), QString("000000"));
    EXPECT_EQ(ColorToHex(0xFFABCDEF), QString("EFCDAB"));
}

// Only texts that EntitiesToChars leaves unchanged can round-trip, so texts whose random letters
// already spell an entity, such as "&auml;", are skipped.
TEST(TextConversions, EntitiesRoundTripForTextsWithoutEntitySpellings) {
    // Texts of table characters, "&", ";" and letters, but no entity spelling of their own.
    const QString alphabet = QString::fromUtf8("äöüßÄÖÜé²µ&;a uml ;<>\"Ñ\r\n");
    // A fixed seed makes the 2000 texts the same on every run.
    QRandomGenerator random(1997);
    int checked = 0;
    for (int round = 0; round < 2000; ++round) {
        QString text;
        const int length = random.bounded(40);
        for (int i = 0; i < length; ++i)
            text += alphabet.at(random.bounded(alphabet.size()));
        if (EntitiesToChars(text) != text)
            continue; // holds an entity spelling already
        ++checked;
        ASSERT_EQ(EntitiesToChars(CharsToEntities(text)), text);
    }
    // Requiring more than 1000 checked texts keeps the skip rule from leaving most rounds
    // unchecked.
    EXPECT_GT(checked, 1000);
}

// Each row must convert both ways, and "x" followed by two copies checks that adjacent entities
// both convert and that leading text is kept.
TEST(TextConversions, EveryTableRowConvertsBothWays) {
    for (int i = 0; i < entityTableSize; ++i) {
        const EntityRow &row = EntityTable()[i];
        const QString character(QChar(row.character));
        const QString entity = QString::fromUtf16(row.entity);
        EXPECT_EQ(CharsToEntities(character), entity);
        EXPECT_EQ(EntitiesToChars(entity), character);
        EXPECT_EQ(EntitiesToChars("x" + entity + entity), "x" + character + character);
    }
}
