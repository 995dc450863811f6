// The recycle-bin window picture: its format, the regions the window relies on, and that the white
// cover shown on the first click hides every file and leaves the rest of the file pane untouched.
#include "picture_file.h"

#include <QRect>

#include <gtest/gtest.h>

#include <functional>

namespace {

using pictures::count;
using pictures::isPureWhite;

// Every test of the fixture loads this one picture, and the two rectangles below are given as
// left, top, width and height, so each right or bottom edge is left plus width minus one.
constexpr char file[] = "recy/recy.bmp";
constexpr QRect filePane(256, 122, 407, 354);   // x 256-662, y 122-475
// The cover lies wholly inside the file pane, so the pane test can skip its pixels with contains()
// and check everything else for white.
constexpr QRect cover(272, 128, 321, 129);      // x 272-592, y 128-256

// A pixel counts as blue when blue is at least 150 and clearly above both other channels; rgb(0,
// 51, 153), for example, passes, as 153 ≥ 150, 153 > 0 + 50 and 153 > 51 + 20.
bool isBlue(QRgb c) { return qBlue(c) >= 150 && qBlue(c) > qRed(c) + 50 && qBlue(c) > qGreen(c) + 20; }
bool isRed(QRgb c) { return qRed(c) >= 150 && qRed(c) > qGreen(c) + 40 && qRed(c) > qBlue(c) + 40; }
bool isLight(QRgb c) { return qRed(c) >= 200 && qGreen(c) >= 200 && qBlue(c) >= 190; }
bool isDark(QRgb c) { return qGray(c) < 128; }

// The fraction of r's pixels, from 0 to 1, that pass test; a region passes when this reaches its
// least share.
double share(const QImage& img, const QRect& r, const std::function<bool(QRgb)>& test)
{
    return double(count(img, r, test)) / (r.width() * r.height());
}

class RecycleWindowPicture : public ::testing::Test {
protected:
    // Loaded afresh for each test; every test that reads pixels first asserts the image is not
    // null, so a missing file stops the test at that assertion.
    QImage img = pictures::image(file);
};

TEST_F(RecycleWindowPicture, IsA24BitBmpThatFillsTheWindow)
{
    EXPECT_TRUE(pictures::isBmp24(file));
    EXPECT_EQ(img.size(), QSize(667, 480));
}

TEST_F(RecycleWindowPicture, FilePaneIsWhiteOutsideTheCover)
{
    ASSERT_FALSE(img.isNull());
    // Walks every pixel of the 407 × 354 pane and stops at the first painted one outside the
    // cover, since ASSERT_TRUE returns from the test.
    for (int y = filePane.top(); y <= filePane.bottom(); ++y)
        for (int x = filePane.left(); x <= filePane.right(); ++x)
            if (!cover.contains(x, y)) {
                ASSERT_TRUE(isPureWhite(img.pixel(x, y))) << "painted pixel outside the cover at " << x << "," << y;
            }
}

TEST_F(RecycleWindowPicture, FilesSpanTheirColumnsAndRows)
{
    ASSERT_FALSE(img.isNull());
    // Starts empty; uniting each non-white pixel's one-pixel rectangle grows it into the bounding
    // box of everything painted in the pane.
    QRect painted;
    for (int y = filePane.top(); y <= filePane.bottom(); ++y)
        for (int x = filePane.left(); x <= filePane.right(); ++x)
            if (!isPureWhite(img.pixel(x, y)))
                painted |= QRect(x, y, 1, 1);
    // 280 is where the autoexec.bat and config.sys captions begin, and 574 is the last column of
    // the command.com caption, 508 + 67 - 1.
    EXPECT_EQ(painted.left(), 280);
    EXPECT_EQ(painted.right(), 574);
    EXPECT_GE(painted.top(), 128);   // the icons' top row lies on the cover's edge and stays white
    EXPECT_LE(painted.bottom(), 250);
}

struct FileCase {
    const char* name;
    QRect icon;
    QRect caption;
};

TEST_F(RecycleWindowPicture, EveryFileHasItsIconAndNameUnderTheCover)
{
    ASSERT_FALSE(img.isNull());
    const FileCase files[] = {
        {"autoexec.bat", QRect(298, 127, 32, 32), QRect(280, 163, 68, 15)},
        {"boot.ini", QRect(412, 127, 32, 32), QRect(394, 163, 68, 15)},
        {"command.com", QRect(526, 127, 32, 32), QRect(508, 163, 67, 15)},
        {"config.sys", QRect(298, 202, 32, 32), QRect(280, 240, 68, 11)},
        {"user.dat", QRect(412, 202, 32, 32), QRect(394, 240, 68, 11)},
    };
    for (const FileCase& f : files) {
        SCOPED_TRACE(f.name);
        // The icon rectangles start at row 127, one above the cover's top of 128, so their top row
        // is dropped before the containment check.
        EXPECT_TRUE(cover.contains(f.icon.adjusted(0, 1, 0, 0)));
        EXPECT_TRUE(cover.contains(f.caption));
        // More than 300 of an icon's 32 × 32 = 1024 pixels must be painted, and more than 25
        // caption pixels must be dark.
        EXPECT_GT(count(img, f.icon, [](QRgb c) { return !isPureWhite(c); }), 300);
        EXPECT_GT(count(img, f.caption, isDark), 25);
    }
    // The third column holds nothing in the second row.
    EXPECT_EQ(count(img, QRect(526, 202, 32, 49), [](QRgb c) { return !isPureWhite(c); }), 0);
}

TEST_F(RecycleWindowPicture, FirstNameHasADottedFocusFrame)
{
    ASSERT_FALSE(img.isNull());
    // The frame follows the first caption's rectangle, columns 280 to 347 and rows 163 to 177:
    // along the top and bottom rows only even columns are dark, down the sides only odd rows, and
    // the corners agree, as (280, 163) is even in x and odd in y.
    for (int x = 280; x <= 346; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(isDark(img.pixel(x, 163)), x % 2 == 0);
        EXPECT_EQ(isDark(img.pixel(x, 177)), x % 2 == 0);
    }
    for (int y = 163; y <= 177; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(isDark(img.pixel(280, y)), y % 2 == 1);
        EXPECT_EQ(isDark(img.pixel(347, y)), y % 2 == 1);
    }
}

struct RegionCase {
    const char* region;
    QRect area;
    bool (*test)(QRgb);
    double least;  // share of the area's pixels that must pass
};

TEST_F(RecycleWindowPicture, RegionsShowWhatTheWindowPromises)
{
    ASSERT_FALSE(img.isNull());
    // Frame strips and margins need every pixel to pass (1.0); areas holding buttons, text or
    // icons need only a lower share.
    const RegionCase regions[] = {
        {"left frame", QRect(0, 30, 4, 450), isBlue, 1.0},
        {"right frame", QRect(663, 30, 4, 450), isBlue, 1.0},
        {"bottom frame", QRect(0, 476, 667, 4), isBlue, 1.0},
        {"title bar", QRect(0, 0, 667, 30), isBlue, 0.85},
        {"title bar beside the title", QRect(200, 0, 380, 30), isBlue, 1.0},
        {"minimise button", QRect(594, 4, 21, 21), isBlue, 0.5},
        {"maximise button", QRect(617, 4, 21, 21), isBlue, 0.3},
        {"close button", QRect(640, 4, 21, 21), isRed, 0.5},
        {"menu bar", QRect(4, 30, 659, 23), isLight, 0.85},
        {"toolbar", QRect(4, 53, 659, 46), isLight, 0.75},
        {"address bar", QRect(4, 99, 659, 23), isLight, 0.8},
        {"task pane", QRect(4, 122, 252, 354), isBlue, 0.3},
        {"task pane margins", QRect(4, 122, 12, 354), isBlue, 1.0},
        {"task pane foot", QRect(4, 450, 252, 26), isBlue, 1.0},
        {"file pane", filePane, isPureWhite, 0.95},
    };
    // A failure names its region and the loop goes on, so one run reports every region that falls
    // short.
    for (const RegionCase& r : regions)
        EXPECT_GE(share(img, r.area, r.test), r.least) << r.region;
}

} // namespace
