#include "documentwriter.h"
#include "textconversions.h"

#include "platform/text/cp1252.h"
#include "platform/text/lineends.h"

#include "support/qtgtest.h"

#include <vector>

using namespace wendrit;

namespace {

// Collects what a save would write.
class Collected final : public platform::textfile::Sink {
public:
    bool put(QByteArrayView bytes) override {
        this->bytes += bytes;
        return true;
    }
    QByteArray bytes;
};

// The file's bytes as the whole text was converted and encoded before.
QByteArray wholeText(const QString &text, bool entities) {
    return platform::cp1252::encode(
        platform::crlfEverywhereLastLineEnded(entities ? CharsToEntities(text) : text));
}

QByteArray inPieces(const QString &text, bool entities, const std::vector<qsizetype> &cuts) {
    Collected file;
    DocumentWriter writer(file, entities);
    qsizetype from = 0;
    for (qsizetype cut : cuts) {
        writer.add(QStringView(text).sliced(from, cut - from));
        from = cut;
    }
    writer.add(QStringView(text).sliced(from));
    writer.finish();
    return file.bytes;
}

} // namespace

// However the editor's text is cut into pieces, the file gets the bytes the whole text gave: a
// CR LF or a surrogate pair cut in two stays one, a lone CR at a cut still gets its LF.
TEST(DocumentWriter, PiecesWriteWhatTheWholeTextWrote) {
    const QChar high(0xD83D), low(0xDE00);
    const QString texts[] = {
        QString(),
        QString::fromUtf8("Größe 5 µm² – Ñ ç"),
        "a\rb\nc\r\nd",
        "\r",
        "\n",
        "x\r",
        "ende\r\n",
        "\r\n\r\n\r\r\n\n\r",
        QString::fromUtf8("∞ und 😀 bleiben"),
        QString("a") + high + low + "b" + high + "\r" + low + "\n" + high,
        "&auml; bleibt &uuml",
        QString::fromUtf8("\u0081 \u009D € \u00A0"),
    };
    for (const QString &text : texts) {
        for (bool entities : {false, true}) {
            SCOPED_TRACE(text.toStdString() + (entities ? " with entities" : ""));
            const QByteArray whole = wholeText(text, entities);
            for (qsizetype cut = 0; cut <= text.size(); ++cut)
                EXPECT_EQ(inPieces(text, entities, {cut}), whole) << cut;
            std::vector<qsizetype> everyCharacter;
            for (qsizetype cut = 0; cut <= text.size(); ++cut)
                everyCharacter.push_back(cut);
            EXPECT_EQ(inPieces(text, entities, everyCharacter), whole);
        }
    }
    EXPECT_EQ(inPieces(QString::fromUtf8("Ü\r"), true, {2}), QByteArray("&Uuml;\r\n"));
    EXPECT_EQ(inPieces("a\r", false, {2}), QByteArray("a\r\n"));
}

// Long runs of plain text and runs of every character up to U+017F, against a conversion done
// character by character.
TEST(DocumentWriter, LongTextsKeepEveryCharacter) {
    QString line;
    for (char16_t c = 1; c < 0x180; ++c)
        if (c != u'\r' && c != u'\n')
            line += QChar(c);
    line += QString(100, u'x') + QString::fromUtf8("äöü") + QString(33, u'y') + "\r\n";
    const QString page = line.repeated(3);
    for (bool entities : {false, true}) {
        SCOPED_TRACE(entities);
        QByteArray expected;
        for (const QChar c : page) {
            const EntityRow *row = nullptr;
            for (int i = 0; i < entityTableSize; ++i)
                if (EntityTable()[i].character == c.unicode())
                    row = &EntityTable()[i];
            const int byte = platform::cp1252::byteOf(c);
            if (entities && row)
                expected += QString::fromUtf16(row->entity).toLatin1();
            else if (byte >= 0)
                expected += char(byte);
            else
                expected += "&#" + QByteArray::number(c.unicode()) + ';';
        }
        EXPECT_EQ(wholeText(page, entities), expected);
        for (qsizetype step : {7, 31, 32, 33, 1000}) {
            std::vector<qsizetype> cuts;
            for (qsizetype cut = step; cut < page.size(); cut += step)
                cuts.push_back(cut);
            EXPECT_EQ(inPieces(page, entities, cuts), expected) << step;
        }
    }
}

TEST(DocumentWriter, StopsWhenTheFileTakesNoMore) {
    class Full final : public platform::textfile::Sink {
    public:
        bool put(QByteArrayView) override { return false; }
    } full;
    DocumentWriter writer(full, true);
    EXPECT_FALSE(writer.add(u"a"));
    EXPECT_FALSE(writer.finish());
}
