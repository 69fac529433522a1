/*
 * Checks the toolbar pictures and badges drawn by platform's painting functions against their
 * pixels. The three helpers turn each pixmap into an ARGB32 image and count or search its pixels.
 * The tests then check several things: that each picture has its size, is distinct and drawn the
 * same every time, and stays within the content square; that its ink is coloured and its width is
 * in pixels; that the painted grid is scaled onto the pixmap; that the raised face swaps its edges
 * when pressed; and that the badge carries its letter.
 */
#include "platform/window/toolbarpictures.h"

#include <QImage>
#include <QPainter>

#include "support/qtgtest.h"

#include <vector>

using platform::PictureInk;
using platform::ToolbarPicture;

namespace {

// The tests loop over this list, so a picture missing from it is never checked.
const std::vector<ToolbarPicture> allPictures = {
    ToolbarPicture::NewPage, ToolbarPicture::OpenFolder, ToolbarPicture::SaveDisk,
    ToolbarPicture::Print,   ToolbarPicture::Cut,        ToolbarPicture::Copy,
    ToolbarPicture::Paste,   ToolbarPicture::Delete,     ToolbarPicture::Find,
    ToolbarPicture::Picture, ToolbarPicture::Link,       ToolbarPicture::Globe,
};

QImage image(const QPixmap &pixmap) {
    // Converting gives every image one format, so images compare equal by their pixels and a pixel
    // can be matched exactly against a qRgb colour.
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Any alpha above zero counts, so faint antialiased edge pixels add to the total.
int paintedPixels(const QImage &img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) > 0;
    return n;
}

// The match includes alpha, and qRgb is opaque, so a half-transparent pixel of the same hue does
// not count.
bool hasColour(const QImage &img, QRgb colour) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == colour)
                return true;
    return false;
}

} // namespace

// The sizes the toolbars ask for: 16, 20 and 24 pixels, and tarsk's 25.
TEST(ToolbarPictures, EachPictureIsDrawnAtItsSizeOfItsOwnAndAlike) {
    for (int size : {16, 20, 24, 25}) {
        std::vector<QImage> drawn;
        for (ToolbarPicture picture : allPictures) {
            const QImage img = image(platform::toolbarPicture(picture, size));
            // drawn grows by one per picture, so n is the current picture's index in allPictures,
            // used to name it in failures.
            const int n = int(drawn.size());
            EXPECT_EQ(img.size(), QSize(size, size)) << n << " at " << size;
            // More than an eighth must be painted: at 16, more than 32 of 256 pixels.
            EXPECT_GT(paintedPixels(img), size * size / 8) << n << " at " << size;
            // A picture keeps a transparent border where the button shows through.
            EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << n << " at " << size;
            // A second drawing must equal the first, so the result depends only on picture and
            // size.
            EXPECT_EQ(image(platform::toolbarPicture(picture, size)), img) << n << " at " << size;
            // Comparing with every earlier picture at this size keeps all twelve distinct: 66
            // comparisons per size.
            for (std::size_t other = 0; other < drawn.size(); ++other)
                EXPECT_NE(img, drawn[other]) << n << " and " << other << " at " << size;
            drawn.push_back(img);
        }
    }
}

// A small button shows only the content square, so nothing may be drawn beside it.
TEST(ToolbarPictures, EveryPictureStaysInsideTheContentSquare) {
    // toolbarContent is in grid units; at four pixels per unit, scaling its corner and size by 4
    // and rounding gives its pixel rectangle.
    const int size = 4 * platform::toolbarGrid;
    const QRect content(
        QRectF(platform::toolbarContent.topLeft() * 4, platform::toolbarContent.size() * 4)
            .toRect());
    // Both the default ink and a black ink of 1.4 are tried, as a wider outline could reach past
    // the square.
    for (const PictureInk &ink : {PictureInk{}, PictureInk{Qt::black, 1.4}}) {
        for (ToolbarPicture picture : allPictures) {
            const QImage img = image(platform::toolbarPicture(picture, size, ink));
            // Uniting with a null QRect yields the other rectangle, so after the loop painted
            // bounds every painted pixel.
            QRect painted;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    if (qAlpha(img.pixel(x, y)) > 0)
                        painted |= QRect(x, y, 1, 1);
            EXPECT_TRUE(content.contains(painted))
                << int(picture) << " " << painted.left() << "," << painted.top() << " "
                << painted.right() << "," << painted.bottom();
        }
    }
    // Shown alone, the content square fills the picture.
    const QImage shown =
        image(platform::toolbarPicture(ToolbarPicture::Link, 21, {}, platform::toolbarContent));
    const QImage whole = image(platform::toolbarPicture(ToolbarPicture::Link, 24));
    // The stretched square must keep over nine tenths of the whole 24-pixel picture's painted
    // pixel count.
    EXPECT_GT(paintedPixels(shown), paintedPixels(whole) * 9 / 10);
    // Pixels at both side edges, at mid-height, show that the content reaches across the whole
    // width.
    EXPECT_GT(qAlpha(shown.pixel(0, 10)), 0);
    EXPECT_GT(qAlpha(shown.pixel(20, 10)), 0);
}

TEST(ToolbarPictures, OutlinesAreDrawnInTheProgramsInk) {
    const PictureInk red{QColor(255, 0, 0), 2};
    for (ToolbarPicture picture :
         {ToolbarPicture::NewPage, ToolbarPicture::OpenFolder, ToolbarPicture::SaveDisk,
          ToolbarPicture::Print, ToolbarPicture::Copy, ToolbarPicture::Paste}) {
        const QImage plain = image(platform::toolbarPicture(picture, 24));
        const QImage inked = image(platform::toolbarPicture(picture, 24, red));
        // The plain pictures have no pure red, so red in the inked one can only come from the ink.
        EXPECT_FALSE(hasColour(plain, qRgb(255, 0, 0)));
        EXPECT_TRUE(hasColour(inked, qRgb(255, 0, 0)));
    }
}

// The ink's width is in pixels: a small picture's outline is as wide as a large one's.
TEST(ToolbarPictures, InkKeepsItsWidthAtEverySize) {
    const PictureInk red{QColor(255, 0, 0), 1};
    // Measures the longest unbroken vertical run of reddish pixels in the middle column. The loose
    // thresholds let antialiased shades count.
    auto redRun = [&](int size) {
        const QImage img = image(platform::toolbarPicture(ToolbarPicture::Print, size, red));
        // Down the middle, the column crosses the paper's and the printer's edges.
        int longest = 0;
        int run = 0;
        for (int y = 0; y < size; ++y) {
            const QColor c = img.pixelColor(size / 2, y);
            run = c.red() > 100 && c.green() < 100 && c.alpha() > 0 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest;
    };
    // Scaled with the picture, a line of 1 would be 4 pixels wide at 96 pixels.
    EXPECT_GE(redRun(96), 1);
    // A width of 1 may spread over two rows through antialiasing, but not the 4 it would reach if
    // scaled.
    EXPECT_LE(redRun(96), 2);
}

TEST(ToolbarPictures, PaintedPictureMapsTheGridOntoThePixmap) {
    // The grid is 10 units over 30 pixels, so each unit is 3 pixels: the fill from 5 to 10 covers
    // pixels 15 to 29.
    const QImage img = image(platform::paintedPicture(
        30, 10, [](QPainter &p) { p.fillRect(QRectF(5, 0, 5, 10), Qt::blue); }));
    ASSERT_EQ(img.size(), QSize(30, 30));
    // Pixel 10 is at grid 3.3, left of the fill.
    EXPECT_EQ(qAlpha(img.pixel(10, 15)), 0);
    EXPECT_EQ(img.pixel(20, 15), qRgb(0, 0, 255));
    // The fill reaches the last pixel, at the right and bottom edges.
    EXPECT_EQ(img.pixel(29, 29), qRgb(0, 0, 255));
}

TEST(ToolbarPictures, RaisedFaceSwapsItsEdgesWhenPressed) {
    struct Case {
        bool pressed;
        QRgb topLeft;
        QRgb bottomRight;
    };
    const QRgb white = qRgb(255, 255, 255);
    const QRgb grey = qRgb(128, 128, 128);
    for (const Case &c : {Case{false, white, grey}, Case{true, grey, white}}) {
        QImage img(25, 25, QImage::Format_ARGB32);
        // A new QImage's pixels are uninitialised, so it is cleared before drawing.
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            platform::drawRaisedFace(p, 25, c.pressed);
        }
        // The left and top edges share one colour, the right and bottom edges another. Pressing
        // swaps the two.
        EXPECT_EQ(img.pixel(0, 12), c.topLeft) << c.pressed;
        EXPECT_EQ(img.pixel(12, 0), c.topLeft) << c.pressed;
        EXPECT_EQ(img.pixel(24, 12), c.bottomRight) << c.pressed;
        EXPECT_EQ(img.pixel(12, 24), c.bottomRight) << c.pressed;
        EXPECT_EQ(img.pixel(12, 12), qRgb(192, 192, 192)) << c.pressed;
        // Pixel (1,1) is already the face, so the edge is one pixel wide at this size.
        EXPECT_EQ(img.pixel(1, 1), qRgb(192, 192, 192)) << c.pressed;
    }
}

TEST(ToolbarPictures, ProgramBadgeIsARoundedSquareWithItsLetter) {
    const QString font = QStringLiteral("Liberation Sans");
    for (int size : {16, 32, 48}) {
        const QImage img = image(platform::programBadge(size, QColor(0, 0, 160), "P", font, 0.6));
        ASSERT_EQ(img.size(), QSize(size, size));
        // A corner more transparent than the middle of the top edge shows the rounding.
        EXPECT_LT(qAlpha(img.pixel(0, 0)), qAlpha(img.pixel(size / 2, 0))) << size;
        EXPECT_EQ(img.pixel(size / 8, size / 2), qRgb(0, 0, 160)) << size;
        EXPECT_TRUE(hasColour(img, qRgb(255, 255, 255))) << size;
        // Another letter must give another image, so the letter is drawn.
        const QImage other = image(platform::programBadge(size, QColor(0, 0, 160), "R", font, 0.6));
        EXPECT_NE(img, other) << size;
    }
}
