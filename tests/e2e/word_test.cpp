// The word processor: its splash, nine keys that uncover the sentence, the blink, three boxes, the bomb,
// the flashing cover, and the desktop again.
#include "session.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace e2e;

TEST(WordProcessor, NineKeysUncoverTheSentenceThenBoxesBombAndCoverLeadBackToTheDesktop)
{
    Session s;
    s.waitForDesktop();
    Session::doubleClick(54, 283);  // the word-processor icon
    const int splashLeft = (screenWidth - 399) / 2, splashTop = (screenHeight - 316) / 2;
    ASSERT_TRUE(s.waitFor([&] { return paintedBlue(s.pixel(splashLeft + 200, splashTop + 90)); }, 5000)) << "no splash";
    s.keep(QStringLiteral("word1"));
    EXPECT_TRUE(near(s.pixel(splashLeft + 200, splashTop + 40), qRgb(255, 255, 255), 20));

    // The document, 692 x 587 pixels, centred: its title bar lies above the splash.
    const int left = (screenWidth - 692) / 2, top = (screenHeight - 587) / 2;
    const auto documentInFront = [&] { return !near(s.pixel(left + 300, top + 12), navy, 20); };
    // The splash may hand over to the document meanwhile, which counts every key.
    s.strayClicks([&] { return paintedBlue(s.pixel(splashLeft + 200, splashTop + 90)) || documentInFront(); },
                  {.countsKeys = true});
    ASSERT_TRUE(s.waitFor([&] { return paintedBlue(s.pixel(left + 300, top + 12)); }, 15000)) << "no document";
    // Where the splash showed its blue band, the document's empty page.
    EXPECT_TRUE(near(s.pixel(splashLeft + 200, splashTop + 90), qRgb(255, 255, 255), 4)) << "the splash is still there";
    s.keep(QStringLiteral("word2"));
    s.strayClicks(documentInFront, {.countsKeys = true});

    // The text box on the page: one line of 19 pixels from column 112, row 192.
    const int boxLeft = left + 112, boxTop = top + 192;
    const auto darkIn = [&](int from, int to) {
        return s.countPixels(QRect(boxLeft + from, boxTop, to - from, 19), dark);
    };
    EXPECT_EQ(darkIn(0, 480), 0) << "the sentence shows before any key";
    // Letters on the box between two columns, whatever their colours: the box's background, as its leading
    // blank shows it, and pixels far from it, on one screenshot. The ninth key starts the blink, which may
    // recolour both before the letters are looked for.
    const auto lettersIn = [&](int from, int to) {
        const QImage shot = s.screen();
        const QRgb back = shot.pixel(boxLeft + 2, boxTop + 9);
        const QRect area(boxLeft + from, boxTop, to - from, 19);
        return Session::countPixels(shot, area, [&](QRgb c) { return near(c, back, 40); }) > 0 &&
               Session::countPixels(shot, area, [&](QRgb c) { return !near(c, back, 100); }) > 0;
    };
    const struct {
        const char* key;
        int width;  // pixels
    } steps[] = {{"a", 20},     {"Return", 67}, {"space", 127}, {"Right", 167}, {"Shift_L", 200},
                 {"x", 240},    {"BackSpace", 333}, {"Tab", 380}, {"period", 459}};
    int shown = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.key);
        Session::key(QString::fromUtf8(step.key));
        EXPECT_TRUE(s.waitFor([&] { return lettersIn(shown, step.width); }, 5000)) << "no more of the sentence";
        EXPECT_EQ(darkIn(step.width + 2, 480), 0) << "more of the sentence than the box is wide";
        shown = step.width;
    }
    s.keep(QStringLiteral("word2-typed"));

    // The blink: the box's leading blank turns yellow, then red.
    const QRgb yellow = qRgb(255, 255, 0), red = qRgb(255, 0, 0);
    EXPECT_TRUE(s.waitForPixel(boxLeft + 2, boxTop + 9, yellow, 3000, 40)) << "no blink";
    EXPECT_TRUE(s.waitForPixel(boxLeft + 2, boxTop + 9, red, 3000, 40)) << "the blink stopped";

    const QRect bomb(left + 304, top + 312, 174, 200);  // its place at the largest size
    // Three boxes one after the other, centred on the screen below the text box: each shows its own icon.
    const QRect centre(screenWidth / 2 - 250, boxTop + 40, 500, 200);
    const struct {
        const char* name;
        bool (*icon)(QRgb);
    } boxes[] = {
        {"error", [](QRgb c) { return qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90; }},
        {"warning", [](QRgb c) { return qRed(c) > 200 && qGreen(c) > 150 && qBlue(c) < 90; }},
        {"information", [](QRgb c) { return qBlue(c) > 180 && qRed(c) < 90; }},
    };
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.name);
        ASSERT_TRUE(s.waitFor([&] { return s.countPixels(centre, box.icon) > 30; }, 8000)) << "no box";
        s.keep(QStringLiteral("word2-") + QString::fromUtf8(box.name));
        // Where the centred box leaves the bomb's place free.
        EXPECT_EQ(s.countPixels(QRect(bomb.left(), 460, bomb.width(), bomb.bottom() - 460), dark), 0)
            << "a bomb while a box is open";
        s.strayClicks([&] { return s.countPixels(centre, box.icon) > 30; }, {.box = true});
        Session::key(QStringLiteral("Return"));
        ASSERT_TRUE(s.waitFor([&] { return s.countPixels(centre, box.icon) == 0; }, 5000)) << "the box stays";
    }

    // Then the bomb grows on the page until the cover hides the window, painted title bar included.
    EXPECT_TRUE(s.waitFor([&] { return s.countPixels(bomb, dark) > 300; }, 10000)) << "no bomb";
    s.keep(QStringLiteral("word2-bomb"));
    const auto covered = [&] {
        const QRgb c = s.pixel(left + 300, top + 12);
        return near(c, yellow, 40) || near(c, red, 40);
    };
    ASSERT_TRUE(s.waitFor(covered, 10000)) << "no cover";
    QElapsedTimer sinceCover;
    sinceCover.start();
    s.keep(QStringLiteral("word2-cover"));
    EXPECT_EQ(s.countPixels(bomb, dark), 0) << "the bomb shows through the cover";

    ASSERT_TRUE(s.waitForPixel(left + 300, top + 12, navy, 15000)) << "the desktop did not come back";
    EXPECT_GT(sinceCover.elapsed(), 3000);
    EXPECT_TRUE(near(s.pixel(boxLeft + 2, boxTop + 9), navy));
    EXPECT_TRUE(s.running());
}
