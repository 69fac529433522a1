#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <functional>
#include <vector>

namespace wendrit_testing {

// One scan of a progressive picture of one component: its band of coefficients and its
// successive-approximation bits.
struct ScanStep {
    int Ss, Se, Ah, Al;
};

// What libjpeg writes at quality 100 of a picture whose rows `row` fills, `components` samples a
// pixel (1: grey, 4: CMYK as stored), by libjpeg's own choice of scans or, for one component,
// exactly by the script given.
QByteArray libjpegFile(QSize size, int components,
                       const std::function<void(int y, unsigned char *row)> &row,
                       const std::vector<ScanStep> &script = {});

// The picture in grey, written by exactly this scan script.
QByteArray greyJpeg(const QImage &image, const std::vector<ScanStep> &script);

// A legal script of `count` scans (2 to 127) for one component: the DC coefficients, then the AC
// ones in single-coefficient bands (the last band takes the rest), the first of them in two
// steps where more scans are asked for than there are coefficients.
std::vector<ScanStep> greyScript(int count);

// The file with its first scan written again `times` times right after it, tables and all as
// before: libjpeg reads each copy as a scan of its own.
QByteArray withFirstScanRepeated(const QByteArray &jpeg, int times);

} // namespace wendrit_testing
