#include "fixture.h"
#include "libjpegfiles.h"
#include "pictures.h"

#include "imageviewers.h"
#include "jpegdecoder.h"
#include "tjpgform.h"

namespace {

class ImageViewersTest : public WendritTest {
protected:
    wendrit::ImageViewers &viewers() { return *tmain().viewers(); }
};

} // namespace

// A small file of one scan written many times is refused with a reason of its own, no viewer
// shown; pictures of the usual scans still show.
TEST_F(ImageViewersTest, APictureOfTooManyScansIsReportedAndShowsNoViewer) {
    using namespace wendrit_testing;
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString many =
        writeFile("viele.jpg", withFirstScanRepeated(greyJpeg(picture, greyScript(2)), 10000));
    const QString baseline = writeFile("einfach.jpg", jpegBytes(64, 48));
    const QString progressive = writeFile("progressiv.jpg", jpegBytes(64, 48, true));
    for (const QString &shown : {baseline, progressive}) {
        d.dialogs->messages.clear();
        viewers().ShowJpegFile(shown);
        ASSERT_TRUE(viewers().JPGFORM->isVisible()) << shown.toStdString();
        EXPECT_TRUE(d.dialogs->messages.empty());

        viewers().ShowJpegFile(many);
        ASSERT_EQ(d.dialogs->messages.size(), 1u);
        EXPECT_EQ(d.dialogs->messages[0].text,
                  QString("Das Bild %1 kann nicht geladen werden.\r\nZu viele Durchläufe im Bild "
                          "(mehr als %2)")
                      .arg(many)
                      .arg(wendrit::mostJpegScans));
        EXPECT_TRUE(d.dialogs->messages[0].style & platform::mb::Critical);
        EXPECT_FALSE(viewers().JPGFORM->isVisible());
    }
}
