// The start-up splash, its progress line and the application icon: the regions the splash form lays
// its controls over, and the icon's two 16-colour images.
#include "picture_file.h"

#include <QImageReader>

#include <gtest/gtest.h>

namespace {

using pictures::image;
using pictures::rgb;

// The splash's flat dark blue. It is compared exactly, since the 24-bit BMP keeps all 8 bits of
// each channel.
const QRgb titleBlue = rgb(0, 51, 153);
const QRgb navy = rgb(0, 0, 128);

bool isPaleLine(QRgb c) { return qRed(c) > 200 && qGreen(c) > 210 && qBlue(c) > 230; }
// E.g. 60,120,220 is mid blue: its blue is over 180, its red under 110, and its blue exceeds its
// red by 160.
bool isMidBlue(QRgb c) { return qBlue(c) > 180 && qRed(c) < 110 && qBlue(c) - qRed(c) > 100; }
bool isWhite(QRgb c) { return qRed(c) > 235 && qGreen(c) > 235 && qBlue(c) > 235; }
// The same sum as pictures::brightness, 0 to 765.
int brightness(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); }

// Every pixel of the rows and columns (end inclusive) outside `except` has `colour`.
void expectFilled(const QImage& img, int rowFrom, int rowTo, int colFrom, int colTo, QRgb colour,
                  const QRect& except = {})
{
    for (int y = rowFrom; y <= rowTo; ++y)
        for (int x = colFrom; x <= colTo; ++x) {
            if (!except.contains(x, y)) {
                // ASSERT_EQ returns from this helper only, so the first wrong pixel ends the scan
                // and the calling test goes on. The default empty rectangle contains no point, so
                // nothing is skipped.
                ASSERT_EQ(img.pixel(x, y), colour) << "at " << x << "," << y;
            }
        }
}

TEST(SplashPicture, IsA312By198Bmp)
{
    EXPECT_TRUE(pictures::isBmp24("load/splash.bmp"));
    EXPECT_EQ(image("load/splash.bmp").size(), QSize(312, 198));
}

TEST(SplashPicture, TitleBandIsEmptyDarkBlueButForTheLogo)
{
    const QImage img = image("load/splash.bmp");
    // The logo covers columns 263 to 300 and rows 4 to 36. Everywhere else in rows 0 to 41 from
    // column 1 must be exactly titleBlue.
    const QRect logo(263, 4, 38, 33);
    expectFilled(img, 0, 41, 1, 311, titleBlue, logo);
    int warm = 0, green = 0;
    for (int y = logo.top(); y <= logo.bottom(); ++y)
        for (int x = logo.left(); x <= logo.right(); ++x) {
            const QRgb c = img.pixel(x, y);
            // Each bool adds as 0 or 1, so these lines count warm and green pixels inside the
            // logo.
            warm += qRed(c) > 200 && qBlue(c) < 100;
            green += qGreen(c) > 140 && qRed(c) < 160 && qBlue(c) < 80;
        }
    EXPECT_GT(warm, 40);
    EXPECT_GT(green, 20);
}

TEST(SplashPicture, LightLineUnderTheTitleGlowsInTheMiddle)
{
    const QImage img = image("load/splash.bmp");
    // Rows 42 and 43 form the two-pixel line: pale at the middle column 156, and mid blue at
    // columns 1 and 311.
    for (int y : {42, 43}) {
        EXPECT_TRUE(isPaleLine(img.pixel(156, y))) << y;
        EXPECT_TRUE(isMidBlue(img.pixel(1, y))) << y;
        EXPECT_TRUE(isMidBlue(img.pixel(311, y))) << y;
    }
}

TEST(SplashPicture, PanelIsLightestALittleRightOfTheMiddle)
{
    const QImage img = image("load/splash.bmp");
    for (int y : {44, 70, 120, 153}) {
        // The search starts at column 1 and keeps the first column of greatest brightness. That
        // column must fall between 157 and 229, and it must not be white.
        int brightest = 1;
        for (int x = 1; x < 312; ++x)
            if (brightness(img.pixel(x, y)) > brightness(img.pixel(brightest, y)))
                brightest = x;
        EXPECT_GT(brightest, 156) << y;
        EXPECT_LT(brightest, 230) << y;
        EXPECT_TRUE(isMidBlue(img.pixel(1, y))) << y;
        EXPECT_TRUE(isMidBlue(img.pixel(311, y))) << y;
        EXPECT_FALSE(isWhite(img.pixel(brightest, y))) << y;
    }
}

TEST(SplashPicture, WhiteWordsLieOnlyInsideTheirBox)
{
    const QImage img = image("load/splash.bmp");
    // The box covers columns 102 to 209 and rows 90 to 103.
    const QRect box(102, 90, 108, 14);
    int inside = 0, outside = 0, left = 312, right = 0;
    // Over panel rows 44 to 153, counts white pixels outside the box, and inside it counts them
    // and tracks the leftmost and rightmost white column.
    for (int y = 44; y <= 153; ++y)
        for (int x = 1; x < 312; ++x) {
            if (!isWhite(img.pixel(x, y)))
                continue;
            if (!box.contains(x, y)) {
                ++outside;
                continue;
            }
            ++inside;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 150);
    EXPECT_LT(left, 116) << "the words should span most of the box";
    EXPECT_GT(right, 195);
}

TEST(SplashPicture, BottomRowsAndLeftEdge)
{
    const QImage img = image("load/splash.bmp");
    // The colour of row 154 is read from the picture itself; the whole row must then match it and
    // be mid blue.
    const QRgb line = img.pixel(1, 154);
    EXPECT_TRUE(isMidBlue(line));
    expectFilled(img, 154, 154, 1, 311, line);
    expectFilled(img, 155, 194, 1, 311, titleBlue);
    // A single black row at 195 lies between the dark blue and the two navy rows.
    expectFilled(img, 195, 195, 1, 311, rgb(0, 0, 0));
    expectFilled(img, 196, 197, 0, 311, navy);
    expectFilled(img, 0, 197, 0, 0, navy);
}

TEST(ProgressPicture, IsAPaleLineTurningBlueAtBothEnds)
{
    EXPECT_TRUE(pictures::isBmp24("load/progress.bmp"));
    const QImage img = image("load/progress.bmp");
    // ASSERT, so the fixed columns up to 310 read below are inside the image.
    ASSERT_EQ(img.size(), QSize(311, 2));
    for (int y : {0, 1}) {
        EXPECT_TRUE(isPaleLine(img.pixel(155, y)));
        EXPECT_TRUE(isMidBlue(img.pixel(0, y)));
        EXPECT_TRUE(isMidBlue(img.pixel(310, y)));
        EXPECT_GT(brightness(img.pixel(80, y)), brightness(img.pixel(20, y)));
        EXPECT_GT(brightness(img.pixel(230, y)), brightness(img.pixel(290, y)));
    }
}

// The last byte is shifted in first, so bytes 02 01 read with n 2 give 0x0102.
quint32 le(const QByteArray& b, int at, int n)
{
    quint32 v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | quint8(b[at + i]);
    return v;
}

TEST(ApplicationIcon, HasA32And16PixelImageOf16ColoursEach)
{
    const QByteArray ico = pictures::bytes("load/tesvirk.ico");
    // The 6-byte header and both 16-byte directory entries must be present before any of them is
    // read.
    ASSERT_GE(ico.size(), 6 + 2 * 16);
    // The ICO header: reserved 0, type 1 for an icon, then the image count, which must be 2.
    EXPECT_EQ(le(ico, 0, 2), 0u);
    EXPECT_EQ(le(ico, 2, 2), 1u);
    ASSERT_EQ(le(ico, 4, 2), 2u);
    const int sizes[] = {32, 16};
    for (int i = 0; i < 2; ++i) {
        // Entry i begins at 6 + 16*i. Bytes 0 and 1 hold width and height, byte 2 the colour
        // count, bytes 6 and 7 the bit count, and bytes 12 to 15 the image's offset.
        const int entry = 6 + 16 * i;
        EXPECT_EQ(quint8(ico[entry]), sizes[i]);
        EXPECT_EQ(quint8(ico[entry + 1]), sizes[i]);
        EXPECT_EQ(quint8(ico[entry + 2]), 16);
        EXPECT_EQ(le(ico, entry + 6, 2), 4u);
        const int offset = int(le(ico, entry + 12, 4));
        ASSERT_LE(offset + 40, ico.size());
        // At the offset lies a 40-byte BITMAPINFOHEADER; its bit count, at byte 14, must be 4,
        // i.e. 16 colours.
        EXPECT_EQ(le(ico, offset + 14, 2), 4u) << "bits per pixel of image " << i;
    }
}

TEST(ApplicationIcon, PngCopiesShowTheSameIcon)
{
    QImageReader reader(pictures::path("load/tesvirk.ico"));
    // Each of the two images is compared with the PNG named after its width, tesvirk-32.png and
    // tesvirk-16.png.
    ASSERT_EQ(reader.imageCount(), 2);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage ico = reader.read().convertToFormat(QImage::Format_ARGB32);
        const int size = ico.width();
        const QString png = QStringLiteral("load/tesvirk-%1.png").arg(size);
        const QImage copy = QImage(pictures::path(png)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(copy.size(), QSize(size, size)) << png.toStdString();
        EXPECT_EQ(qAlpha(copy.pixel(0, 0)), 0) << "corners are transparent";
        int opaque = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb a = ico.pixel(x, y), b = copy.pixel(x, y);
                // Opacity must agree on the same side of half. Colours are compared only where the
                // pixel is opaque, with alpha forced to 255 so that only RGB counts.
                ASSERT_EQ(qAlpha(a) > 127, qAlpha(b) > 127) << x << "," << y;
                if (qAlpha(b) > 127) {
                    ++opaque;
                    ASSERT_EQ(a | 0xff000000, b | 0xff000000) << x << "," << y;
                }
            }
        // At 32 pixels this needs over 341 of 1024 pixels opaque, so a nearly empty copy cannot
        // pass.
        EXPECT_GT(opaque, size * size / 3);
    }
}

} // namespace
