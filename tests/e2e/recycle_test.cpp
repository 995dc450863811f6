// The recycle bin: a click empties it, the crash screen follows, and a key dismisses it.
#include "session.h"

#include <gtest/gtest.h>

using namespace e2e;

TEST(RecycleBin, AClickLeadsToTheCrashScreenAndAKeyBackToTheDesktop)
{
    Session s;
    s.waitForDesktop();
    Session::doubleClick(52, screenHeight - 80);  // the recycle-bin icon, 1600 twips above the bottom
    const int left = (screenWidth - 667) / 2, top = (screenHeight - 480) / 2;
    ASSERT_TRUE(s.waitFor([&] { return !near(s.pixel(left + 400, top + 300), navy, 20); }, 5000)) << "no bin";
    s.keep(QStringLiteral("recy"));
    s.strayClicks([&] { return !near(s.pixel(left + 400, top + 300), navy, 20); });
    Session::click(left + 400, top + 300);
    const QRgb blue = qRgb(0, 0, 192);
    ASSERT_TRUE(s.waitForPixel(5, 5, blue, 6000)) << "no crash screen";
    // The information box stands in front, in the middle of the screen, where the crash screen is bare.
    const QRect middle(screenWidth / 2 - 60, screenHeight / 2 - 20, 120, 40);
    const auto boxShown = [&] { return s.countPixels(middle, [&](QRgb c) { return !near(c, blue); }) > 100; };
    ASSERT_TRUE(s.waitFor(boxShown, 5000)) << "no box in front of the crash screen";
    s.keep(QStringLiteral("bluescreen"));
    s.strayClicks([&] { return boxShown() && near(s.pixel(5, 5), blue); }, {.box = true, .fullScreen = blue});
    // The first key closes the box; its release is the box's, so the crash screen stays for the next.
    Session::key(QStringLiteral("Return"));
    ASSERT_TRUE(s.waitFor([&] { return !boxShown(); }, 5000)) << "the box stays";
    EXPECT_FALSE(s.waitFor([&] { return !near(s.pixel(5, 5), blue); }, 500)) << "Return also ended the crash screen";
    Session::key(QStringLiteral("space"));
    EXPECT_TRUE(s.waitForPixel(900, 100, navy, 5000)) << "the desktop did not come back";
    EXPECT_TRUE(s.running());
}
