/*
 * Turns a libjpeg message code into a short German reason by searching a table of reason groups in
 * order; the first group that holds the code gives the text, and a code found in no group gives
 * the general reason.
 */
#include "jpegreasons.h"

#include <cstdio>

#include <jpeglib.h>
// jpeglib.h first: jerror.h needs its types.
#include <jerror.h>

#include <initializer_list>

namespace wendrit {
namespace {

// One reason text together with every message code that shares it; the text is stored as UTF-8 and
// read with fromUtf8.
struct Reason {
    const char *text;
    std::initializer_list<int> codes;
};

// Only codes that every libjpeg build defines; the rest fall to the general reason.
const Reason reasons[] = {
    {"Keine JPEG-Datei", {JERR_NO_SOI}},
    {"Die Datei endet vorzeitig",
     {JWRN_JPEG_EOF, JERR_INPUT_EOF, JERR_INPUT_EMPTY, JWRN_HIT_MARKER}},
    {"Beschädigte Bilddaten",
     {JWRN_HUFF_BAD_CODE, JWRN_EXTRANEOUS_DATA, JWRN_MUST_RESYNC, JWRN_NOT_SEQUENTIAL,
      JWRN_BOGUS_PROGRESSION, JERR_BAD_DCT_COEF}},
    {"Fehlerhafte Tabelle im Bild",
     {JERR_BAD_HUFF_TABLE, JERR_NO_HUFF_TABLE, JERR_HUFF_CLEN_OVERFLOW, JERR_HUFF_MISSING_CODE,
      JERR_NO_QUANT_TABLE, JERR_DHT_INDEX, JERR_DQT_INDEX, JERR_DAC_INDEX, JERR_DAC_VALUE}},
    {"Fehlerhafter Aufbau der JPEG-Datei",
     {JERR_BAD_LENGTH, JERR_SOI_DUPLICATE, JERR_SOF_DUPLICATE, JERR_SOF_NO_SOS, JERR_SOS_NO_SOF,
      JERR_EOI_EXPECTED, JERR_UNKNOWN_MARKER, JERR_NO_IMAGE, JERR_EMPTY_IMAGE,
      JERR_BAD_COMPONENT_ID, JERR_COMPONENT_COUNT, JERR_BAD_SAMPLING, JERR_BAD_PROGRESSION,
      JERR_BAD_MCU_SIZE}},
    {"Diese Art von JPEG-Datei wird nicht unterstützt",
     {JERR_SOF_UNSUPPORTED, JERR_ARITH_NOTIMPL, JERR_BAD_PRECISION, JERR_NOTIMPL, JERR_NOT_COMPILED,
      JERR_CONVERSION_NOTIMPL, JERR_CCIR601_NOTIMPL, JERR_FRACT_SAMPLE_NOTIMPL,
      JERR_BAD_J_COLORSPACE, JERR_IMAGE_TOO_BIG, JERR_WIDTH_OVERFLOW, JERR_BAD_DCTSIZE}},
    {"Nicht genug Speicher für das Bild", {JERR_OUT_OF_MEMORY}},
};

} // namespace

// Each lookup walks every group and every code in turn, so a code listed in two groups would get
// the earlier group's text.
QString jpegReason(int messageCode) {
    for (const Reason &reason : reasons)
        for (int code : reason.codes)
            if (code == messageCode)
                return QString::fromUtf8(reason.text);
    // The general reason, for every code that has no group of its own.
    return QStringLiteral("Bild beschädigt");
}

} // namespace wendrit
