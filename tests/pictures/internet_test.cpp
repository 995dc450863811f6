// The internet prank's pictures: the dial-up window's pieces, the browser, the update page
// and the photo, with the regions that the forms' controls are laid over.
#include "picture_file.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using pictures::brightness;
using pictures::near;
using pictures::rgb;

// The GIF writer keeps five bits a channel, so flat colours come back up to 7 levels lower.
constexpr int gifTolerance = 8;

const QRgb navy = rgb(0, 0, 128);
const QRgb magenta = rgb(255, 0, 255);
// The grey of the window face, which the menu bar and the status fields are compared with.
const QRgb face = rgb(236, 233, 216);
const QRgb white = rgb(255, 255, 255);
const QRgb orange = rgb(255, 128, 0);
const QRgb cyan = rgb(0, 255, 255);


// Blue must reach 100 and also lead red by 60 and green by 40. So navy 0,0,128 passes, while the
// face grey 236,233,216 fails, since its blue is below its red.
bool isBlue(QRgb c) { return qBlue(c) >= 100 && qBlue(c) - qRed(c) >= 60 && qBlue(c) - qGreen(c) >= 40; }
// qGray weights green most and blue least. Navy 0,0,128 gives 128*5/32 = 20, well under 110.
bool isDark(QRgb c) { return qGray(c) < 110; }

// The first pixel of `r` (inclusive corners) that fails `ok`, as "x,y rgb", or "" when all pass.
std::string firstFailure(const QImage& img, const QRect& r, const std::function<bool(QRgb)>& ok)
{
    // Scans row by row, so the pixel reported is the topmost failure, and the leftmost in that
    // row.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (!ok(img.pixel(x, y))) {
                const QRgb c = img.pixel(x, y);
                // The text names the spot, so a failed EXPECT_EQ against "" shows where the
                // picture differs, e.g. "12,40 (236,233,216)".
                return std::to_string(x) + "," + std::to_string(y) + " (" + std::to_string(qRed(c)) + ","
                    + std::to_string(qGreen(c)) + "," + std::to_string(qBlue(c)) + ")";
            }
    // An empty string is the pass value every test compares with. A region whose right lies left
    // of its left scans nothing and so also passes.
    return {};
}

// Turns near into a predicate, so firstFailure can check a flat colour over a region. The default
// tolerance allows for the GIF's channel loss.
std::function<bool(QRgb)> nearTo(QRgb colour, int tolerance = gifTolerance)
{
    return [=](QRgb c) { return near(c, colour, tolerance); };
}

// Builds the rectangle from both inclusive corners, so cells(5, 6, 17, 6) is one row of 13 pixels.
// The width and height constructor would need 13 and 1.
QRect cells(int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right, bottom)); }

// ---- The dial-up window's pieces ------------------------------------------------------------

TEST(DialUpPictures, AreBmp24OfTheirSizes)
{
    struct Case { const char* file; int width, height; };
    // Image3 is the one-column title middle, and the 4-by-1 and 1-by-4 pieces are the frame edges
    // that the tests below check.
    for (Case c : {Case{"ie1/Image1.bmp", 242, 73}, {"ie1/Image2.bmp", 28, 30}, {"ie1/Image3.bmp", 1, 30},
                   {"ie1/Image4.bmp", 4, 1}, {"ie1/Image5.bmp", 12, 30}, {"ie1/Image6.bmp", 4, 1},
                   {"ie1/Image7.bmp", 4, 1}, {"ie1/Image8.bmp", 1, 4}, {"ie1/Image9.bmp", 4, 1}}) {
        // Tags each failure inside the loop with the file, so the failing case is named.
        SCOPED_TRACE(c.file);
        EXPECT_TRUE(pictures::isBmp24(c.file));
        EXPECT_EQ(pictures::image(c.file).size(), QSize(c.width, c.height));
    }
}

TEST(DialUpPictures, TwinPiecesShareTheirPixels)
{
    // QImage's == compares size, format and pixels. Both sides come from image(), so both are
    // RGB32 and only size and pixels can differ.
    EXPECT_EQ(pictures::image("ie1/Image4.bmp"), pictures::image("ie1/Image6.bmp"));
    EXPECT_EQ(pictures::image("ie1/Image9.bmp"), pictures::image("ie1/Image7.bmp"));
}

TEST(DialUpPictures, FrameEdgesRunFromLightInsideToDarkOutside)
{
    const QImage left = pictures::image("ie1/Image6.bmp"), right = pictures::image("ie1/Image7.bmp"),
                 bottom = pictures::image("ie1/Image8.bmp");
    // Each edge is four pixels across, and each of its three neighbouring pairs must change in one
    // direction. The left piece brightens from x 0 to 3, the right piece darkens along x, and the
    // bottom piece darkens along y.
    for (int i = 0; i < 3; ++i) {
        EXPECT_LT(brightness(left.pixel(i, 0)), brightness(left.pixel(i + 1, 0)));
        EXPECT_GT(brightness(right.pixel(i, 0)), brightness(right.pixel(i + 1, 0)));
        EXPECT_GT(brightness(bottom.pixel(0, i)), brightness(bottom.pixel(0, i + 1)));
    }
    // Besides the gradient, every pixel of all three edges has to stay blue.
    for (const QImage* edge : {&left, &right, &bottom})
        EXPECT_EQ(firstFailure(*edge, edge->rect(), isBlue), "");
}

TEST(DialUpPictures, TitlePiecesJoinWithoutSeam)
{
    const QImage left = pictures::image("ie1/Image5.bmp"), middle = pictures::image("ie1/Image3.bmp"),
                 right = pictures::image("ie1/Image2.bmp");
    // Rows 0 to 29 cover the full height. The left piece's last column, 11, and the right piece's
    // first column must each equal the one-column middle on every row.
    for (int y = 0; y < 30; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(left.pixel(11, y), middle.pixel(0, y));
        EXPECT_EQ(right.pixel(0, y), middle.pixel(0, y));
    }
    EXPECT_EQ(firstFailure(middle, middle.rect(), isBlue), "");
    EXPECT_GT(brightness(middle.pixel(0, 1)), brightness(middle.pixel(0, 0)));  // light line under the top edge
    EXPECT_GT(brightness(middle.pixel(0, 1)), brightness(middle.pixel(0, 3)));
    EXPECT_LT(brightness(middle.pixel(0, 29)), brightness(middle.pixel(0, 15)));  // darker bottom edge
}

TEST(DialUpPictures, NavyLiesOutsideTheRoundedCornersOnly)
{
    const QImage left = pictures::image("ie1/Image5.bmp"), right = pictures::image("ie1/Image2.bmp");
    // Only the corner pixel and its two neighbours are navy: for the left piece at its top-left,
    // and for the right piece at column 27, its last.
    for (QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1)})
        EXPECT_EQ(left.pixel(p), navy) << p.x() << "," << p.y();
    for (QPoint p : {QPoint(27, 0), QPoint(26, 0), QPoint(27, 1)})
        EXPECT_EQ(right.pixel(p), navy) << p.x() << "," << p.y();
    // Seven pixels along either side the title is no longer navy, so the navy stays within the
    // rounded cut.
    EXPECT_NE(left.pixel(7, 0), navy);
    EXPECT_NE(left.pixel(0, 7), navy);
    EXPECT_NE(right.pixel(20, 0), navy);
    EXPECT_NE(right.pixel(27, 7), navy);
}

TEST(DialUpPictures, CloseButtonIsAWhiteEdgedRedSquareWithACross)
{
    const QImage img = pictures::image("ie1/Image2.bmp");
    // For example, 240,240,240 is pale and 200,60,50 is red, while 200,140,50 is neither.
    auto isPale = [](QRgb c) { return qRed(c) > 225 && qGreen(c) > 225 && qBlue(c) > 225; };
    auto isRed = [](QRgb c) { return qRed(c) > 150 && qGreen(c) < 130 && qBlue(c) < 110; };
    EXPECT_EQ(firstFailure(img, cells(5, 6, 17, 6), isPale), "");     // top outline
    EXPECT_EQ(firstFailure(img, cells(5, 26, 17, 26), isPale), "");   // bottom outline
    EXPECT_EQ(firstFailure(img, cells(1, 10, 1, 22), isPale), "");    // left outline
    EXPECT_EQ(firstFailure(img, cells(21, 10, 21, 22), isPale), "");  // right outline
    EXPECT_TRUE(isPale(img.pixel(11, 16)));                           // the cross's middle
    // Red lies both at 4,9 and at 18,23, inside the outline near opposite corners.
    EXPECT_TRUE(isRed(img.pixel(4, 9)));
    EXPECT_TRUE(isRed(img.pixel(18, 23)));
    EXPECT_TRUE(isBlue(img.pixel(0, 16)));   // the button starts one pixel in
    EXPECT_TRUE(isBlue(img.pixel(11, 5)));   // and six pixels down
}

TEST(DialUpPictures, BannerLettersStandOnTheFormsMagenta)
{
    const QImage img = pictures::image("ie1/Image1.bmp");
    // Exact equality, not near: a 24-bit BMP keeps all 8 bits of a channel, so the border must be
    // exactly 255,0,255.
    const auto isMagenta = [](QRgb c) { return c == magenta; };
    // Together, row 0, row 72, column 0 and column 241 make a one-pixel magenta frame round the
    // 242-by-73 banner.
    EXPECT_EQ(firstFailure(img, cells(0, 0, 241, 0), isMagenta), "");
    EXPECT_EQ(firstFailure(img, cells(0, 72, 241, 72), isMagenta), "");
    EXPECT_EQ(firstFailure(img, cells(0, 0, 0, 72), isMagenta), "");
    EXPECT_EQ(firstFailure(img, cells(241, 0, 241, 72), isMagenta), "");
    // The name runs across the whole width; the price line stands at the right under it.
    EXPECT_NE(firstFailure(img, cells(0, 0, 15, 50), std::not_fn(isDark)), "");
    EXPECT_NE(firstFailure(img, cells(226, 0, 241, 50), std::not_fn(isDark)), "");
    // Rows 55 to 68 up to column 70 hold no dark pixel, so the price line starts further right.
    EXPECT_EQ(firstFailure(img, cells(0, 55, 70, 68), std::not_fn(isDark)), "");
    EXPECT_NE(firstFailure(img, cells(228, 55, 241, 66), std::not_fn(isDark)), "");
}

TEST(DialUpPictures, BlueDashLiesOnTheFootOfThePriceLinesLastWord)
{
    // Image9 lies at the banner's pixel 208,64.
    const QImage img = pictures::image("ie1/Image1.bmp");
    // Dark lettering must lie around the dash's spot at 208,64, while rows 66 to 72 below it stay
    // pure magenta, so nothing of the word hangs below the dash.
    EXPECT_NE(firstFailure(img, cells(204, 58, 215, 64), std::not_fn(isDark)), "");
    EXPECT_EQ(firstFailure(img, cells(200, 66, 220, 72), [](QRgb c) { return c == magenta; }), "");
}

// ---- The browser window ---------------------------------------------------------------------

TEST(BrowserPictures, GifsHaveTheirSizesAndFullPalettes)
{
    struct Case { const char* file; int width, height; };
    // Both GIFs need a 256-entry global palette, one frame, no interlace and no transparent index.
    // Qt's decoded size must also agree with the size that gif() reads from the header.
    for (Case c : {Case{"ie2/ie2.gif", 641, 501}, {"ie2/microsoft.gif", 844, 507}}) {
        SCOPED_TRACE(c.file);
        const pictures::GifFacts facts = pictures::gif(c.file);
        EXPECT_EQ(facts.width, c.width);
        EXPECT_EQ(facts.height, c.height);
        EXPECT_EQ(facts.paletteSize, 256);
        EXPECT_EQ(facts.frames, 1);
        EXPECT_FALSE(facts.interlaced);
        EXPECT_EQ(facts.transparentIndex, -1);
        EXPECT_EQ(pictures::image(c.file).size(), QSize(c.width, c.height));
    }
}

TEST(BrowserPictures, PhotoIsAJpegLandscape)
{
    EXPECT_TRUE(pictures::isJpeg("ie2/fotobild.jpg"));
    const QImage img = pictures::image("ie2/fotobild.jpg");
    ASSERT_EQ(img.size(), QSize(387, 311));
    // These checks test where sky and meadow lie rather than exact values, which JPEG's lossy
    // coding would shift.
    EXPECT_GT(qBlue(img.pixel(20, 5)), qRed(img.pixel(20, 5)) + 60);     // sky at the top
    EXPECT_GT(qGreen(img.pixel(200, 300)), qBlue(img.pixel(200, 300)));  // meadow at the bottom
}

TEST(BrowserPictures, WindowRegionsLieAtTheirRowsAndColumns)
{
    const QImage img = pictures::image("ie2/ie2.gif");
    // Each case pairs an inclusive region with the test that all its pixels must pass. The loop
    // reports the first failing pixel together with the case's name.
    struct Case { const char* what; QRect region; std::function<bool(QRgb)> ok; };
    // brightness(face) is 236+233+216 = 685, so the progress field's shaded top and left must stay
    // below 625, while its right and bottom edge are near white.
    const Case cases[] = {
        {"title bar right of the title", cells(480, 0, 550, 29), isBlue},
        {"menu bar's top row", cells(4, 30, 590, 30), nearTo(face)},
        {"dark line under the toolbar", cells(4, 84, 636, 84), isDark},
        {"white page area", cells(4, 85, 619, 476), nearTo(white)},
        {"left frame", cells(0, 30, 3, 500), isBlue},
        {"right frame", cells(637, 30, 640, 500), isBlue},
        {"bottom frame", cells(0, 496, 640, 500), isBlue},
        {"status text under Label2", cells(24, 481, 216, 494), nearTo(face)},
        {"percentage field under percent", cells(232, 481, 257, 494), nearTo(face)},
        {"gap under percent", cells(259, 481, 261, 494), nearTo(face)},
        {"progress field inside", cells(263, 481, 352, 494), nearTo(face)},
        {"status bar above the fields", cells(4, 478, 636, 479), nearTo(face)},
        {"status bar band under the labels", cells(24, 477, 264, 495), [](QRgb c) { return qGray(c) > 150; }},
        {"progress field's shaded top", cells(262, 480, 353, 480), [](QRgb c) { return brightness(c) < brightness(face) - 60; }},
        {"progress field's shaded left", cells(262, 480, 262, 494), [](QRgb c) { return brightness(c) < brightness(face) - 60; }},
        {"progress field's light right", cells(353, 481, 353, 495), nearTo(white)},
        {"progress field's light bottom", cells(263, 495, 353, 495), nearTo(white)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(firstFailure(img, c.region, c.ok), "") << c.what;
}

TEST(BrowserPictures, StatusFieldsHaveTheirIcons)
{
    // An icon is checked only for presence: one pixel off the face grey beyond the GIF tolerance
    // is enough.
    const QImage img = pictures::image("ie2/ie2.gif");
    // Something other than the field's grey is painted in each icon's place.
    for (QRect icon : {cells(8, 481, 20, 494), cells(359, 481, 374, 494), cells(381, 481, 396, 494),
                       cells(470, 481, 490, 494)})
        EXPECT_NE(firstFailure(img, icon, nearTo(face)), "") << icon.x();
    EXPECT_EQ(firstFailure(img, cells(403, 481, 463, 494), nearTo(face)), "");  // the empty field
}

// ---- The update page ------------------------------------------------------------------------

TEST(UpdatePage, HeadingBandIsOrangeWithBlueLettering)
{
    const QImage img = pictures::image("ie2/microsoft.gif");
    // The band's four corners are orange. The columns just outside, 8 and 283, are more than 40
    // from orange, so the band ends exactly at columns 9 and 282.
    for (QPoint p : {QPoint(9, 13), QPoint(282, 13), QPoint(9, 41), QPoint(282, 41)})
        EXPECT_TRUE(near(img.pixel(p), orange, gifTolerance)) << p.x() << "," << p.y();
    EXPECT_NE(firstFailure(img, cells(9, 13, 282, 41), std::not_fn(isBlue)), "");
    EXPECT_FALSE(near(img.pixel(8, 20), orange, 40));
    EXPECT_FALSE(near(img.pixel(283, 20), orange, 40));
}

TEST(UpdatePage, TableGridLinesAreTwoPixelsOfBlue)
{
    const QImage img = pictures::image("ie2/microsoft.gif");
    // Lines are two pixels wide: the column pairs 9/10, 202/203 and 281/282 run the whole table
    // height, rows 99 to 321.
    for (int x : {9, 10, 202, 203, 281, 282})
        EXPECT_EQ(firstFailure(img, cells(x, 99, x, 321), isBlue), "") << "column " << x;
    // Each row pair runs the whole table width, columns 9 to 282.
    for (int y : {99, 100, 120, 121, 160, 161, 200, 201, 259, 260, 299, 300, 320, 321})
        EXPECT_EQ(firstFailure(img, cells(9, y, 282, y), isBlue), "") << "row " << y;
    // Right next to the lines lie the cells, not more line.
    for (QPoint p : {QPoint(11, 110), QPoint(201, 110), QPoint(204, 110), QPoint(280, 110)})
        EXPECT_TRUE(near(img.pixel(p), cyan, gifTolerance)) << p.x() << "," << p.y();
    for (int y : {122, 159, 162, 199, 202, 258, 261, 298})
        EXPECT_TRUE(near(img.pixel(280, y), orange, gifTolerance)) << "row " << y;
}

TEST(UpdatePage, FifthRowIsEmptyOrangeUnderBildAndDownload)
{
    const QImage img = pictures::image("ie2/microsoft.gif");
    EXPECT_EQ(firstFailure(img, cells(11, 301, 201, 319), nearTo(orange)), "");
    EXPECT_EQ(firstFailure(img, cells(204, 301, 280, 319), nearTo(orange)), "");
}

TEST(UpdatePage, FourRowsHaveADescriptionAndALinkFromColumn204)
{
    const QImage img = pictures::image("ie2/microsoft.gif");
    struct Row { int top, bottom; };
    // Each row runs between two line pairs, e.g. 122 to 159 between 120/121 and 160/161. Its
    // description cell must hold some dark text.
    for (Row r : {Row{122, 159}, {162, 199}, {202, 258}, {261, 298}}) {
        SCOPED_TRACE(r.top);
        EXPECT_NE(firstFailure(img, cells(11, r.top, 201, r.bottom), std::not_fn(isDark)), "");
        // The underline starts the link at column 204 and no link reaches past the cell.
        EXPECT_NE(firstFailure(img, cells(204, r.top, 204, r.top + 18), std::not_fn(isBlue)), "");
        // Some blue must also lie in columns 255 to 260 within the link's 19 rows.
        EXPECT_NE(firstFailure(img, cells(255, r.top, 260, r.top + 18), std::not_fn(isBlue)), "");
        // Below those 19 rows the link cell is plain orange out to column 280, so no link runs
        // onto a second line.
        EXPECT_EQ(firstFailure(img, cells(204, r.top + 19, 280, r.bottom), nearTo(orange)), "");
    }
}

} // namespace
