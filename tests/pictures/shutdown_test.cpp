// The shut-down dialog and progress pictures: the frame's regions at their rows, the painted
// buttons and captions where no control covers them, and the empty panel of the progress window.
#include "picture_file.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using pictures::brightness;
using pictures::count;
using pictures::isNearWhite;

// Both pictures share the frame tests below; only the dialog is tested for buttons and captions.
const QString kDialog = "shutdown/shutdown.bmp";
const QString kProgress = "shutdown2/shutdown2.bmp";
// The panel spans rows 45 to 154 inclusive, 110 rows, the height the panel rectangles below use.
constexpr int kPanelTop = 45, kPanelBottom = 154;


// A strong colour whose hue lies in [from, to] degrees.
bool hueIn(QRgb c, int from, int to)
{
    // The saturation and value thresholds keep grey, white and dark pixels out whatever hue QColor
    // gives them.
    const QColor q(c);
    return q.hsvSaturationF() > 0.4f && q.valueF() > 0.3f && q.hsvHue() >= from && q.hsvHue() <= to;
}
bool isYellow(QRgb c) { return hueIn(c, 38, 62); }
// Red hue wraps around 0 degrees, so it takes two ranges, 0 to 16 and 345 to 359.
bool isRed(QRgb c) { return hueIn(c, 0, 16) || hueIn(c, 345, 359); }
bool isGreen(QRgb c) { return hueIn(c, 85, 150); }
bool isButtonColour(QRgb c) { return isYellow(c) || isRed(c) || isGreen(c); }


// Parameterised by picture path: each TEST_P runs once for the dialog and once for the progress
// picture.
class FrameTest : public testing::TestWithParam<QString> {};

TEST_P(FrameTest, IsA24BitBmpOfTheFormSize)
{
    EXPECT_TRUE(pictures::isBmp24(GetParam()));
    EXPECT_EQ(pictures::image(GetParam()).size(), QSize(310, 199));
}

TEST_P(FrameTest, BandsAreDarkBlueWhereNothingIsPainted)
{
    const QImage im = pictures::image(GetParam());
    ASSERT_FALSE(im.isNull());
    // Pixels are compared with this colour for exact equality, not within a tolerance.
    const QRgb band = pictures::rgb(0, 51, 153);
    // Between the title and the logo, and right of the logo.
    for (const QRect& r : {QRect(240, 0, 20, 43), QRect(304, 0, 6, 43)})
        EXPECT_EQ(count(im, r, [&](QRgb c) { return c == band; }), r.width() * r.height());
    // The bottom band is empty over its whole width: labels and a push button lie over it.
    const QRect bottom(0, 155, 310, 43);
    // The rectangle covers rows 155 to 197; row 198 is the edge line, tested on its own.
    EXPECT_EQ(count(im, bottom, [&](QRgb c) { return c == band; }), bottom.width() * bottom.height());
}

TEST_P(FrameTest, TitleIsWhiteAtTheLeftAndTheFlagOfFourColoursAtTheRight)
{
    const QImage im = pictures::image(GetParam());
    ASSERT_FALSE(im.isNull());
    EXPECT_GT(count(im, QRect(10, 4, 200, 35), isNearWhite), 200);
    // Every near-white pixel of the top 43 rows must fall inside the title rectangle, columns 10
    // to 209 and rows 4 to 38.
    EXPECT_EQ(count(im, QRect(0, 0, 310, 43), isNearWhite), count(im, QRect(10, 4, 200, 35), isNearWhite));
    // Each of the four logo colours needs more than 20 matching pixels within columns 263 to 300
    // and rows 4 to 36.
    const QRect logo(263, 4, 38, 33);
    EXPECT_GT(count(im, logo, [](QRgb c) { return qRed(c) > 200 && qGreen(c) > 80 && qGreen(c) < 170 && qBlue(c) < 100; }), 20) << "orange";
    EXPECT_GT(count(im, logo, isGreen), 20) << "green";
    EXPECT_GT(count(im, logo, [](QRgb c) { return qBlue(c) > 200 && qRed(c) < 140; }), 20) << "blue";
    EXPECT_GT(count(im, logo, [](QRgb c) { return qRed(c) > 220 && qGreen(c) > 180 && qBlue(c) < 120; }), 20) << "yellow";
    // Nothing left of the logo's first column may pass any of the button colour tests.
    EXPECT_EQ(count(im, QRect(0, 0, 263, 43), isButtonColour), 0);
}

TEST_P(FrameTest, LightLineIsBrightestInTheMiddle)
{
    const QImage im = pictures::image(GetParam());
    ASSERT_FALSE(im.isNull());
    // Rows 43 and 44 lie between the band, which ends at row 42, and the panel, which starts at
    // row 45: the middle must beat row 45 below it, the edge must beat row 42 above it and stay
    // more than 150 under the middle.
    for (int y : {43, 44}) {
        const QRgb middle = im.pixel(155, y), edge = im.pixel(0, y);
        EXPECT_GT(brightness(middle), 650);
        EXPECT_LT(brightness(edge), brightness(middle) - 150);
        EXPECT_GT(brightness(edge), brightness(im.pixel(0, 42)));
        EXPECT_GT(brightness(im.pixel(155, y)), brightness(im.pixel(155, 45)));
    }
}

TEST_P(FrameTest, PanelIsLightBlueAndLightestNearItsCentre)
{
    const QImage im = pictures::image(GetParam());
    ASSERT_FALSE(im.isNull());
    // Two columns at each side on every panel row: blue must exceed red by more than 60, and
    // brightness must exceed the band's by more than 120.
    for (int y = kPanelTop; y <= kPanelBottom; ++y)
        for (int x : {0, 20, 289, 309}) {
            const QRgb c = im.pixel(x, y);
            EXPECT_GT(qBlue(c), qRed(c) + 60) << x << "," << y;
            EXPECT_GT(brightness(c), brightness(pictures::rgb(0, 51, 153)) + 120) << x << "," << y;
        }
    // Centre column above the buttons, the panel's sides at that row, and its lower corners.
    const int centre = brightness(im.pixel(155, 70));
    // The point (155, 70) must beat each listed point by more than 40 in brightness.
    for (const QPoint& p : {QPoint(0, 70), QPoint(309, 70), QPoint(0, 154), QPoint(309, 154), QPoint(155, 154)})
        EXPECT_GT(centre, brightness(im.pixel(p)) + 40) << p.x() << "," << p.y();
}

TEST_P(FrameTest, EdgeLineIsDarkerThanTheBand)
{
    const QImage im = pictures::image(GetParam());
    ASSERT_FALSE(im.isNull());
    // The bottom row takes its colour from its first pixel; all 310 pixels must equal it, and it
    // must be darker than the band by more than 40.
    const QRgb edge = im.pixel(0, 198);
    EXPECT_LT(brightness(edge), brightness(pictures::rgb(0, 51, 153)) - 40);
    EXPECT_EQ(count(im, QRect(0, 198, 310, 1), [&](QRgb c) { return c == edge; }), 310);
}

// The values are the two paths, so every FrameTest test appears twice.
INSTANTIATE_TEST_SUITE_P(Shutdown, FrameTest, testing::Values(kDialog, kProgress));

struct Button {
    int left;
    bool (*colour)(QRgb);
    const char* name;
};
// Squares start at these columns on row 80 and are 33 pixels wide, covering columns 53 to 85, 139
// to 171 and 224 to 256.
constexpr Button kButtons[] = {{53, isYellow, "standby"}, {139, isRed, "switch off"}, {224, isGreen, "restart"}};

TEST(ShutdownDialog, ButtonsAreSquaresOfTheirColourAtTheirPlaces)
{
    const QImage im = pictures::image(kDialog);
    ASSERT_FALSE(im.isNull());
    for (const Button& b : kButtons) {
        const QRect square(b.left, 80, 33, 33);
        // More than 653 of the 1089 pixels, 33 × 33 × 6 / 10 in integer arithmetic, must be the
        // button's colour.
        EXPECT_GT(count(im, square, b.colour), 33 * 33 * 6 / 10) << b.name;
        // Along each side the square's border and its body are the button's colour, and the
        // pixel just outside is panel.
        for (int i = 4; i < 29; ++i) {
            // Offsets 4 to 28 leave four pixels at each end of every side unchecked; the two rings
            // are the square and the one 2 pixels inside it, so for standby columns 53 and 55 on
            // the left.
            for (const QRect& ring : {square, square.adjusted(2, 2, -2, -2)})
                for (const QPoint& p : {QPoint(ring.left(), 80 + i), QPoint(ring.right(), 80 + i),
                                        QPoint(b.left + i, ring.top()), QPoint(b.left + i, ring.bottom())})
                    EXPECT_TRUE(b.colour(im.pixel(p))) << b.name << " at " << p.x() << "," << p.y();
            // The pixels just outside, such as columns 52 and 86 for standby, must pass no button
            // colour test.
            for (const QPoint& p : {QPoint(square.left() - 1, 80 + i), QPoint(square.right() + 1, 80 + i),
                                    QPoint(b.left + i, square.top() - 1), QPoint(b.left + i, square.bottom() + 1)})
                EXPECT_FALSE(isButtonColour(im.pixel(p))) << b.name << " at " << p.x() << "," << p.y();
        }
        // The white symbol sits in the middle of the square.
        EXPECT_GT(count(im, square.adjusted(6, 6, -6, -6), isNearWhite), 30) << b.name;
    }
    // Every button-coloured pixel of the panel must lie inside the three squares: the panel's
    // total equals the sum of the squares' counts.
    EXPECT_EQ(count(im, QRect(0, kPanelTop, 310, 110), isButtonColour),
              count(im, QRect(53, 80, 33, 33), isButtonColour) + count(im, QRect(139, 80, 33, 33), isButtonColour) +
                  count(im, QRect(224, 80, 33, 33), isButtonColour));
}

TEST(ShutdownDialog, CaptionsAreWhiteOnTheirRowsUnderTheirButtons)
{
    const QImage im = pictures::image(kDialog);
    ASSERT_FALSE(im.isNull());
    // Rows kPanelTop to kPanelBottom inclusive, 154 - 45 + 1 = 110 rows.
    const QRect panel(0, kPanelTop, 310, kPanelBottom - kPanelTop + 1);
    int inCaptions = 0;
    for (const Button& b : kButtons) {
        // A strip 93 pixels wide starting 30 left of the button on rows 121 to 131; for standby,
        // columns 23 to 115.
        const QRect under(b.left - 30, 121, 93, 11);
        const int white = count(im, under, isNearWhite);
        EXPECT_GT(white, 40) << b.name;
        inCaptions += white;
    }
    int inSymbols = 0;
    for (const Button& b : kButtons)
        inSymbols += count(im, QRect(b.left, 80, 33, 33), isNearWhite);
    // The panel's near-white pixels must be exactly those counted in the caption strips and the
    // symbols.
    EXPECT_EQ(count(im, panel, isNearWhite), inCaptions + inSymbols) << "white outside the buttons and caption rows";
}

TEST(ShutdownProgress, PanelIsTheDialogsWithoutButtonsOrCaptions)
{
    const QImage dialog = pictures::image(kDialog), progress = pictures::image(kProgress);
    ASSERT_FALSE(dialog.isNull());
    ASSERT_FALSE(progress.isNull());
    // Over the whole panel the progress picture has no button colour and no near-white at all.
    EXPECT_EQ(count(progress, QRect(0, kPanelTop, 310, 110), isButtonColour), 0);
    EXPECT_EQ(count(progress, QRect(0, kPanelTop, 310, 110), isNearWhite), 0);
    // The rest is the very same frame.
    for (int y = 0; y < 199; ++y)
        for (int x = 0; x < 310; ++x) {
            // Columns 20 to 290 on rows 78 to 133 are left out of the comparison; every other
            // pixel must match the dialog exactly.
            const bool painted = y >= 78 && y <= 133 && x >= 20 && x <= 290;
            if (!painted && dialog.pixel(x, y) != progress.pixel(x, y)) {
                // Reports only the first differing pixel and stops, instead of one failure per
                // pixel.
                ADD_FAILURE() << "frames differ at " << x << "," << y;
                return;
            }
        }
}

} // namespace
