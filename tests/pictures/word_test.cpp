// The word-processor pictures: splash, document window and bomb, with the regions the
// document form lays its text box and bomb onto.
#include "picture_file.h"

#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The worst distance of any pixel of `r` from `expected`.
int worstIn(const QImage& image, const QRect& r, QRgb expected)
{
    // Starts at 0, which is also the result for an empty rectangle; each pixel raises it to its
    // channel distance from expected when that is larger.
    int worst = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            worst = std::max(worst, pictures::channelDistance(image.pixel(x, y), expected));
    return worst;
}

// Stricter than the other files' blue tests: blue above 150, over red by more than 80 and over
// green by more than 40.
bool isBlue(QRgb c) { return qBlue(c) > 150 && qBlue(c) > qRed(c) + 80 && qBlue(c) > qGreen(c) + 40; }

const QRgb white = pictures::rgb(255, 255, 255);
const QRgb black = pictures::rgb(0, 0, 0);

TEST(WordSplash, IsAnInterlacedSixteenColourGifWithoutTransparency)
{
    // Reads the file's header facts rather than the decoded image: palette size, interlacing,
    // transparent index (−1 when none) and frame count.
    const pictures::GifFacts g = pictures::gif("word1/word1.gif");
    EXPECT_EQ(g.width, 399);
    EXPECT_EQ(g.height, 316);
    EXPECT_EQ(g.paletteSize, 16);
    EXPECT_TRUE(g.interlaced);
    EXPECT_EQ(g.transparentIndex, -1);
    EXPECT_EQ(g.frames, 1);
}

TEST(WordSplash, HasTheBlueBandInItsUpperThirdOnALightGround)
{
    const QImage img = pictures::image("word1/word1.gif");
    ASSERT_EQ(img.size(), QSize(399, 316));
    int bandRows = 0;
    // 316 / 3 is 105, so rows 0 to 104 are searched, and a row counts only when both columns 200
    // and 390 are blue.
    for (int y = 0; y < 316 / 3; ++y)
        bandRows += isBlue(img.pixel(200, y)) && isBlue(img.pixel(390, y)) ? 1 : 0;
    EXPECT_GE(bandRows, 10);
    // From row 105 down, column 390 must never be blue; the first blue row ends the test.
    for (int y = 316 / 3; y < 316; ++y)
        ASSERT_FALSE(isBlue(img.pixel(390, y))) << "row " << y;
    EXPECT_LE(worstIn(img, QRect(300, 140, 80, 20), white), 8);
}

TEST(WordBomb, IsASingleFrameGifWhoseDeclaredTransparentColourIsUnused)
{
    const pictures::GifFacts g = pictures::gif("word2/bomb.gif");
    EXPECT_EQ(g.width, 64);
    EXPECT_EQ(g.height, 90);
    EXPECT_EQ(g.paletteSize, 256);
    EXPECT_EQ(g.frames, 1);
    // Stops here when no transparent index is declared, before the count below would look for −1.
    ASSERT_GE(g.transparentIndex, 0);
    ASSERT_FALSE(g.usedIndices.empty());
    // The declared transparent index must not appear among the indices the frame uses.
    EXPECT_EQ(std::count(g.usedIndices.begin(), g.usedIndices.end(), g.transparentIndex), 0);
}

TEST(WordBomb, IsADarkBallOnALightGround)
{
    const QImage img = pictures::image("word2/bomb.gif");
    ASSERT_EQ(img.size(), QSize(64, 90));
    // The corners must be within 8 of white and the ball's middle within 60 of black.
    EXPECT_LE(worstIn(img, QRect(0, 0, 4, 4), white), 8);
    EXPECT_LE(worstIn(img, QRect(0, 86, 3, 4), white), 8);
    EXPECT_LE(worstIn(img, QRect(26, 66, 10, 10), black), 60);
}

class WordDocument : public testing::Test {
protected:
    QImage img = pictures::image("word2/word2.jpg");
};

TEST_F(WordDocument, IsAJpegOfTheWindowSize)
{
    EXPECT_TRUE(pictures::isJpeg("word2/word2.jpg"));
    EXPECT_EQ(img.size(), QSize(692, 587));
}

// The text box and the bomb lie on the page in their own white: any tint would show as a seam.
TEST_F(WordDocument, PageIsPureWhite)
{
    // QRect(QPoint, QPoint) includes both corners: columns 52 to 646 and rows 120 to 511, each
    // channel within 1 of white.
    EXPECT_LE(worstIn(img, QRect(QPoint(52, 120), QPoint(646, 511)), white), 1);
    EXPECT_LE(worstIn(img, QRect(QPoint(112, 192), QPoint(570, 210)), white), 1);
    // The last rows share their compression blocks with the scroll bar below.
    EXPECT_LE(worstIn(img, QRect(QPoint(52, 512), QPoint(646, 517)), white), 10);
}

TEST_F(WordDocument, PageHasItsBlackEdges)
{
    // The page's white starts at column 52 and row 120 and its check ends at column 646, so the
    // edges are column 51, row 119 and columns 647 to 649, each within 60 of black.
    EXPECT_LE(worstIn(img, QRect(QPoint(51, 119), QPoint(51, 517)), black), 60);
    EXPECT_LE(worstIn(img, QRect(QPoint(51, 119), QPoint(649, 119)), black), 60);
    EXPECT_LE(worstIn(img, QRect(QPoint(647, 119), QPoint(649, 517)), black), 60);
}

TEST_F(WordDocument, DarkGreyBackgroundSurroundsThePage)
{
    const QRgb grey = pictures::rgb(110, 110, 110);
    // The grey must stay within 12 in the left, top and right strips outside the page's black
    // edges.
    EXPECT_LE(worstIn(img, QRect(QPoint(30, 110), QPoint(46, 510)), grey), 12);
    EXPECT_LE(worstIn(img, QRect(QPoint(30, 108), QPoint(662, 115)), grey), 12);
    EXPECT_LE(worstIn(img, QRect(QPoint(653, 110), QPoint(665, 510)), grey), 12);
}

TEST_F(WordDocument, BlueTitleBarAndFrame)
{
    struct Strip { QRect r; const char* name; };
    // Every pixel of each strip must be blue; ASSERT_TRUE ends the test at the first one that is
    // not and names the strip.
    for (const Strip& s : {Strip{{QPoint(440, 2), QPoint(600, 27)}, "title bar"},
                           Strip{{QPoint(1, 40), QPoint(4, 570)}, "left frame"},
                           Strip{{QPoint(686, 40), QPoint(690, 570)}, "right frame"},
                           Strip{{QPoint(20, 583), QPoint(670, 585)}, "bottom frame"}})
        for (int y = s.r.top(); y <= s.r.bottom(); ++y)
            for (int x = s.r.left(); x <= s.r.right(); ++x)
                ASSERT_TRUE(isBlue(img.pixel(x, y))) << s.name << " at " << x << "," << y;
}

TEST_F(WordDocument, RulerShowsTheLeftIndentMarkerOverTheTextEdge)
{
    // The marker's outline closes at columns 118 and 126, on the ruler's white and grey.
    for (int y = 101; y <= 105; ++y) {
        // On rows 101 to 105 the grey level of columns 118 and 126 must be under 140, and at (122,
        // 103) between them above 190.
        EXPECT_LT(qGray(img.pixel(118, y)), 140) << y;
        EXPECT_LT(qGray(img.pixel(126, y)), 140) << y;
    }
    EXPECT_GT(qGray(img.pixel(122, 103)), 190);
    // A patch of the ruler away from the marker stays within 12 of white.
    EXPECT_LE(worstIn(img, QRect(QPoint(300, 89), QPoint(310, 91)), white), 12);
}

// Every pixel of each listed rectangle needs a grey level above 180; the first darker one ends the
// test with its position.
TEST_F(WordDocument, BarsAroundThePageAreLight)
{
    // Menu bar, toolbar gaps, scroll bars and status bar: painted controls, no dark blocks.
    for (const QRect& r : {QRect(QPoint(470, 32), QPoint(510, 56)), QRect(QPoint(672, 160), QPoint(682, 440)),
                           QRect(QPoint(100, 520), QPoint(340, 530)), QRect(QPoint(580, 536), QPoint(680, 558)),
                           QRect(QPoint(530, 567), QPoint(670, 577))})
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ASSERT_GT(qGray(img.pixel(x, y)), 180) << x << "," << y;
}

} // namespace
