#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace testing_support {

// A text whose shortening for a box may cut a grapheme cluster; each is long enough to be
// shortened.
struct ClusterText {
    const char *name;
    QString text;
};

// Flags (also behind a lone regional indicator, so that the pairs shift), emoji with a skin tone,
// families joined by ZWJ, letters with a combining accent, Hangul syllables of jamo, plain ASCII,
// lines parted by U+2028 and U+2029, a long text of short words.
std::vector<ClusterText> clusterTexts();

// Whether `shown`, what a box shows for `original`, is made of whole grapheme clusters of it: the
// pieces between the gaps ("…") are runs of the original's clusters, in order, the first at its
// start and the last at its end. So no half of a flag shows and no two halves make a flag the
// original lacks. Every line break counts as one.
testing::AssertionResult showsWholeClusters(const QString &original, const QString &shown);

} // namespace testing_support
