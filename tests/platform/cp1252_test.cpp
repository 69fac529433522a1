#include "platform/cp1252.h"

#include "support/qtgtest.h"

using namespace platform;

TEST(Cp1252, EveryByteSurvivesDecodeAndEncode) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(cp1252::encode(cp1252::decode(all)), all);
}

TEST(Cp1252, DecodesTheHighRangeAsWindowsDoes) {
    const struct {
        unsigned char byte;
        char16_t expected;
    } cases[] = {{0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160}, {0x9F, 0x0178},
                 {0xA0, 0x00A0}, {0xE4, 0x00E4}, {0x9D, 0x009D}};
    for (const auto &c : cases) {
        QString s = cp1252::decode(QByteArray(1, char(c.byte)));
        ASSERT_EQ(s.size(), 1);
        EXPECT_EQ(s.at(0).unicode(), c.expected) << int(c.byte);
    }
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeReferences) {
    EXPECT_EQ(cp1252::encode(QString::fromUtf8("a∞b")), QByteArray("a&#8734;b"));
    EXPECT_EQ(cp1252::encode(QString::fromUtf8("😀")), QByteArray("&#128512;"));
    EXPECT_EQ(cp1252::encode(QString::fromUtf8("€")), QByteArray("\x80"));
}
