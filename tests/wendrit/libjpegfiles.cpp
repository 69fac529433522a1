/*
 * Builds JPEG files for the tests in memory through libjpeg. libjpegFile compresses rows that a
 * callback supplies, as grey for one component and as CMYK otherwise, optionally following a
 * script of scans. greyJpeg feeds it a grey picture, greyScript writes a script of a chosen number
 * of scans, and withFirstScanRepeated copies a file's first scan to make files of many scans.
 */
#include "libjpegfiles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

namespace wendrit_testing {

QByteArray libjpegFile(QSize size, int components,
                       const std::function<void(int y, unsigned char *row)> &row,
                       const std::vector<ScanStep> &script) {
    std::vector<jpeg_scan_info> scans;
    // Each step becomes a scan of component 0 alone, so a script fits only one-component pictures.
    for (const ScanStep &step : script) {
        jpeg_scan_info scan{};
        scan.comps_in_scan = 1;
        scan.component_index[0] = 0;
        scan.Ss = step.Ss;
        scan.Se = step.Se;
        scan.Ah = step.Ah;
        scan.Al = step.Al;
        scans.push_back(scan);
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *out = nullptr;
    unsigned long written = 0;
    jpeg_mem_dest(&info, &out, &written);
    info.image_width = JDIMENSION(size.width());
    info.image_height = JDIMENSION(size.height());
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    // Without a script the scans from jpeg_set_defaults stand.
    if (!scans.empty()) {
        info.scan_info = scans.data();
        info.num_scans = int(scans.size());
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> samples(std::size_t(size.width()) * std::size_t(components));
    while (info.next_scanline < info.image_height) {
        row(int(info.next_scanline), samples.data());
        JSAMPROW rows[1] = {samples.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // jpeg_mem_dest allocated the output with malloc, so it is copied out and then freed.
    QByteArray bytes(reinterpret_cast<const char *>(out), qsizetype(written));
    std::free(out);
    return bytes;
}

QByteArray greyJpeg(const QImage &image, const std::vector<ScanStep> &script) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    return libjpegFile(
        grey.size(), 1,
        [&grey](int y, unsigned char *row) {
            std::memcpy(row, grey.constScanLine(y), std::size_t(grey.width()));
        },
        script);
}

// Gives exactly count scans for count from 2 to 127: a DC scan, then AC scans. Up to 64, each
// coefficient gets its own scan and the last scan takes the rest up to 63, so 2 gives {0,0} and
// {1,63}. Beyond 64, each of the 63 coefficients gets a scan, and the first count − 64 of them are
// sent again to refine their lowest bit: 70 gives 1 + 63 + 6.
std::vector<ScanStep> greyScript(int count) {
    const int ac = count - 1;
    const int twoStep = std::max(0, ac - 63);
    std::vector<ScanStep> script{{0, 0, 0, 0}};
    if (ac <= 63) {
        for (int k = 1; k < ac; ++k)
            script.push_back({k, k, 0, 0});
        script.push_back({ac, 63, 0, 0});
        return script;
    }
    for (int k = 1; k <= 63; ++k)
        script.push_back({k, k, 0, k <= twoStep ? 1 : 0});
    for (int k = 1; k <= twoStep; ++k)
        script.push_back({k, k, 1, 0});
    return script;
}

QByteArray withFirstScanRepeated(const QByteArray &jpeg, int times) {
    const qsizetype start = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
    if (start < 0)
        return {};
    // The scan's data end at the first marker that is neither a stuffed 0xFF nor a restart.
    qsizetype end = start + 2 + ((quint8(jpeg[start + 2]) << 8) | quint8(jpeg[start + 3]));
    while (end + 1 < jpeg.size() &&
           !(quint8(jpeg[end]) == 0xFF && quint8(jpeg[end + 1]) != 0 &&
             (quint8(jpeg[end + 1]) < 0xD0 || quint8(jpeg[end + 1]) > 0xD7)))
        ++end;
    const QByteArray scan = jpeg.mid(start, end - start);
    // The original scan stays, so the result holds times + 1 copies of it: 50 repeats of a
    // two-scan file give 52 scans.
    return jpeg.left(end) + scan.repeated(times) + jpeg.mid(end);
}

} // namespace wendrit_testing
