// The desktop's pictures: icons on the desktop's navy, the start button running into the taskbar
// strip, and the start menu's frame, band, separators and entries.
#include "picture_file.h"

#include <gtest/gtest.h>

namespace {

using pictures::brightness;
using pictures::image;
using pictures::isNearWhite;
using pictures::rgb;

// Every test compares pixels with == against this exact value, so a pixel off by one in any
// channel counts as not navy.
const QRgb navy = rgb(0, 0, 128);

// True only for an equal-channel grey from 100 to 200 inclusive, so white (255) and black both
// fail the frame and separator checks.
bool isGrey(QRgb c)
{
    return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) >= 100 && qRed(c) <= 200;
}
// Dark means a channel sum under 300: rgb(100,100,99) sums 299 and is ink, rgb(100,100,100) sums
// 300 and is not.
bool isInk(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c) < 300; }

// One parameter of DesktopIcon: the path that image() and isBmp24 take, and the picture's expected
// size in pixels.
struct Icon {
    const char* file;
    int width, height;
};

// Each entry runs every DesktopIcon test once.
const Icon icons[] = {
    {"deskt/Image5.bmp", 110, 56}, {"deskt/Image4.bmp", 83, 59}, {"deskt/recycle.bmp", 57, 57},
    {"deskt/Image3.bmp", 83, 51},  {"deskt/Image2.bmp", 77, 54}, {"deskt/Image1.bmp", 62, 52},
};

class DesktopIcon : public ::testing::TestWithParam<Icon> {};

TEST_P(DesktopIcon, IsABmpOfItsControlsSize)
{
    EXPECT_TRUE(pictures::isBmp24(GetParam().file));
    EXPECT_EQ(image(GetParam().file).size(), QSize(GetParam().width, GetParam().height));
}

// Only the outermost ring is checked, and each ASSERT stops at the first pixel that is off,
// reporting its position along that edge.
TEST_P(DesktopIcon, NavyMarginRunsRoundTheWholePicture)
{
    const QImage img = image(GetParam().file);
    const int w = img.width(), h = img.height();
    for (int x = 0; x < w; ++x) {
        ASSERT_EQ(img.pixel(x, 0), navy) << x;
        ASSERT_EQ(img.pixel(x, h - 1), navy) << x;
    }
    for (int y = 0; y < h; ++y) {
        ASSERT_EQ(img.pixel(0, y), navy) << y;
        ASSERT_EQ(img.pixel(w - 1, y), navy) << y;
    }
}

// The caption scan uses this to find the navy rows below and above the lettering.
bool navyRow(const QImage& img, int y)
{
    for (int x = 0; x < img.width(); ++x)
        if (img.pixel(x, y) != navy)
            return false;
    return true;
}

// Left and right end of the non-navy pixels of rows [from, to).
std::pair<int, int> extent(const QImage& img, int from, int to)
{
    // Starting at width and -1 means a range with no non-navy pixel returns {width, -1}. For
    // example, a 57-wide icon gives {57, -1}, a width of -58 that fails the width checks below.
    int left = img.width(), right = -1;
    for (int y = from; y < to; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != navy) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

TEST_P(DesktopIcon, SymbolAboveAWhiteCaptionCentredUnderIt)
{
    const QImage img = image(GetParam().file);
    // This is twice the centre in pixel indices, so left + right can be compared without halving.
    // For a width of 57 it is 56, so a caption spanning columns 10 to 46 counts as centred.
    const int w = img.width(), centre2 = w - 1;
    // Scan up from the bottom: navy margin, the caption's rows, a navy gap, then the symbol.
    int y = img.height() - 1;
    while (y > 0 && navyRow(img, y)) --y;
    // y now rests on the lowest row holding any non-navy pixel.
    const int captionBottom = y;
    while (y > 0 && !navyRow(img, y)) --y;
    // The second loop stops on the navy gap above the lettering, so the caption starts one row
    // below it.
    const int captionTop = y + 1;
    // A difference of 6 to 13 means the caption is 7 to 14 rows tall.
    ASSERT_GE(captionBottom - captionTop, 6) << "caption rows";
    ASSERT_LE(captionBottom - captionTop, 13) << "caption rows";
    int light = 0;
    for (int cy = captionTop; cy <= captionBottom; ++cy)
        for (int x = 0; x < w; ++x) {
            const QRgb c = img.pixel(x, cy);
            // Each pixel with all channels above 170 adds one, since the bool converts to 0 or 1.
            light += qRed(c) > 170 && qGreen(c) > 170 && qBlue(c) > 170;
        }
    EXPECT_GT(light, 60) << "white lettering";
    const auto [captionLeft, captionRight] = extent(img, captionTop, captionBottom + 1);
    // A tolerance of 3 on the doubled centre lets the caption sit up to 1.5 pixels off centre.
    EXPECT_NEAR(captionLeft + captionRight, centre2, 3);
    EXPECT_GT(captionRight - captionLeft, 28);

    // The symbol keeps to a 32-pixel square centred above the caption.
    const auto [symbolLeft, symbolRight] = extent(img, 0, captionTop);
    // For the 110-wide icon, (110 - 32) / 2 is 39, so every symbol column must lie between 39 and
    // 71.
    EXPECT_GE(symbolLeft, (w - 32) / 2);
    EXPECT_LE(symbolRight, (w - 32) / 2 + 32);
    EXPECT_GE(symbolRight - symbolLeft, 20) << "a symbol above the caption";
}

// The test name comes from the file name without folder or extension: "deskt/recycle.bmp" becomes
// "recycle".
INSTANTIATE_TEST_SUITE_P(Pictures, DesktopIcon, ::testing::ValuesIn(icons),
                         [](const auto& info) {
                             return QString::fromLatin1(info.param.file).section('/', 1).section('.', 0, 0).toStdString();
                         });

TEST(TaskbarStrip, EveryRowIsOneColourLightAboveDarkBelow)
{
    EXPECT_TRUE(pictures::isBmp24("deskt/bar2.bmp"));
    const QImage strip = image("deskt/bar2.bmp");
    ASSERT_EQ(strip.size(), QSize(6, 30));
    // Every row must be one colour, so the checks below read column 0 only.
    for (int y = 0; y < 30; ++y)
        for (int x = 1; x < 6; ++x)
            ASSERT_EQ(strip.pixel(x, y), strip.pixel(0, y)) << x << "," << y;
    // Rows 1, 15 and 29 sample the strip's top, middle and bottom.
    const QRgb highlight = strip.pixel(0, 1), body = strip.pixel(0, 15), bottom = strip.pixel(0, 29);
    EXPECT_GT(qBlue(body), qRed(body) + 100);
    EXPECT_GT(brightness(highlight), brightness(body));
    EXPECT_LT(brightness(bottom), brightness(body));
}

TEST(StartButton, RunsIntoTheStripWithoutASeam)
{
    EXPECT_TRUE(pictures::isBmp24("deskt/bar1.bmp"));
    const QImage button = image("deskt/bar1.bmp"), strip = image("deskt/bar2.bmp");
    ASSERT_EQ(button.size(), QSize(121, 30));
    // Row by row, columns 100 to 120 must equal the strip's colour, so the button ends in exactly
    // the strip's shading.
    for (int y = 0; y < 30; ++y)
        for (int x = 100; x < 121; ++x)
            ASSERT_EQ(button.pixel(x, y), strip.pixel(0, y)) << x << "," << y;
}

TEST(StartButton, IsAGreenButtonWithWhiteLettering)
{
    const QImage button = image("deskt/bar1.bmp");
    // Row 27 lies near the button's foot; at each sampled column green must exceed both red and
    // blue by more than 30.
    for (int x : {3, 50, 90}) {
        const QRgb c = button.pixel(x, 27);
        EXPECT_GT(qGreen(c), qRed(c) + 30) << x;
        EXPECT_GT(qGreen(c), qBlue(c) + 30) << x;
    }
    int white = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 30; x < 98; ++x)
            white += isNearWhite(button.pixel(x, y));
    EXPECT_GT(white, 60);
}

class StartMenu : public ::testing::Test {
protected:
    // Each test gets a fresh fixture, so the picture is loaded again for every test.
    const QImage menu = image("deskt/taskbar3.bmp");
};

TEST_F(StartMenu, IsA209By403Bmp)
{
    EXPECT_TRUE(pictures::isBmp24("deskt/taskbar3.bmp"));
    EXPECT_EQ(menu.size(), QSize(209, 403));
}

TEST_F(StartMenu, GreyFrameAlongTopRightAndBottom)
{
    // The top and bottom edges are checked from column 21, because columns 0 to 20 belong to the
    // band.
    for (int x = 21; x < 209; ++x) {
        ASSERT_TRUE(isGrey(menu.pixel(x, 0))) << x;
        ASSERT_TRUE(isGrey(menu.pixel(x, 402))) << x;
    }
    for (int y = 0; y < 403; ++y)
        ASSERT_TRUE(isGrey(menu.pixel(208, y))) << y;
}

TEST_F(StartMenu, BandShadesFromBlackToBlueWithLetteringLow)
{
    const QRgb top = menu.pixel(2, 3), low = menu.pixel(2, 395);
    EXPECT_LT(brightness(top), 30);
    EXPECT_GT(qBlue(low), 150);
    EXPECT_GT(qBlue(low), qRed(low) + 100);
    int whiteHigh = 0, whiteLow = 0;
    for (int y = 1; y < 402; ++y)
        for (int x = 0; x < 21; ++x)
            (y < 201 ? whiteHigh : whiteLow) += isNearWhite(menu.pixel(x, y));
    EXPECT_EQ(whiteHigh, 0);
    EXPECT_GT(whiteLow, 200);
    // This fails on any row where column 21 is near-white but column 22 is not.
    for (int y = 1; y < 402; ++y)
        ASSERT_FALSE(isNearWhite(menu.pixel(21, y)) && !isNearWhite(menu.pixel(22, y))) << "band ends at column 20";
}

TEST_F(StartMenu, SeparatorLinesAtRows133And333WithWhiteAroundThem)
{
    for (int row : {133, 333})
        for (int x = 28; x < 200; ++x) {
            ASSERT_TRUE(isGrey(menu.pixel(x, row))) << x << "," << row;
            ASSERT_TRUE(isNearWhite(menu.pixel(x, row - 1))) << x << "," << row - 1;
            ASSERT_TRUE(isNearWhite(menu.pixel(x, row + 1))) << x << "," << row + 1;
        }
}

TEST_F(StartMenu, TwelveEntriesOneEvery32PixelsInThreeGroups)
{
    // The entries are 32 rows apart, except for the jumps from 98 to 138 and from 298 to 338,
    // which leave room for the separators at rows 133 and 333.
    const int tops[] = {2, 34, 66, 98, 138, 170, 202, 234, 266, 298, 338, 370};
    for (int top : tops) {
        int labelInk = 0, iconPixels = 0;
        for (int y = top; y < top + 32; ++y) {
            for (int x = 57; x < 190; ++x)
                labelInk += isInk(menu.pixel(x, y));
            for (int x = 22; x < 54; ++x)
                iconPixels += !isNearWhite(menu.pixel(x, y));
        }
        EXPECT_GT(labelInk, 40) << "label of the entry at " << top;
        EXPECT_GT(iconPixels, 150) << "icon of the entry at " << top;
        // Entries stay within their 32 rows: the label's edge rows are free of ink.
        for (int x = 57; x < 190; ++x) {
            // Ink on an entry's first or last row means its label would touch the next entry.
            ASSERT_FALSE(isInk(menu.pixel(x, top))) << x << "," << top;
            ASSERT_FALSE(isInk(menu.pixel(x, top + 31))) << x << "," << top + 31;
        }
    }
}

TEST_F(StartMenu, SubmenuArrowsOnlyOnTheFourMenus)
{
    const int tops[] = {2, 34, 66, 98, 138, 170, 202, 234, 266, 298, 338, 370};
    for (int i = 0; i < 12; ++i) {
        int ink = 0;
        for (int y = tops[i]; y < tops[i] + 32; ++y)
            for (int x = 192; x < 206; ++x)
                ink += isInk(menu.pixel(x, y));
        // Indices 4 to 7 are the entries starting at rows 138, 170, 202 and 234, the first four
        // after the upper separator.
        if (i >= 4 && i <= 7)
            EXPECT_GT(ink, 8) << "entry " << i;
        else
            EXPECT_EQ(ink, 0) << "entry " << i;
    }
}

} // namespace
