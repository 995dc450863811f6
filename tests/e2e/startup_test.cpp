// A whole start: the splash centred with its picture, then the desktop and its start menu.
#include "session.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace e2e;

TEST(Startup, TheSplashIsCentredThenTheDesktopFollows)
{
    Session s;
    // The splash, 310 x 195 pixels, centred on 1024 x 768: its title band is dark blue.
    const int left = (screenWidth - 310) / 2, top = (screenHeight - 195) / 2;
    ASSERT_TRUE(s.waitForPixel(left + 150, top + 8, qRgb(0, 51, 153), 10000)) << "no splash";
    QElapsedTimer shown;
    shown.start();
    const QImage splash = s.screen();
    s.keep(QStringLiteral("splash"));
    EXPECT_TRUE(near(splash.pixel(left - 3, top + 8), qRgb(0, 0, 0)));          // outside: bare screen
    EXPECT_TRUE(near(splash.pixel(left + 150, top + 185), qRgb(0, 51, 153)));   // bottom band
    EXPECT_TRUE(near(splash.pixel(left, top + 100), navy));                       // the dark left edge

    s.waitForDesktop();
    // 188 ticks of 15 ms: the desktop comes about 2.8 s after the splash.
    EXPECT_GT(shown.elapsed(), 1500);
    EXPECT_LT(shown.elapsed(), 10000);
    EXPECT_TRUE(s.running());
}
TEST(Startup, TheStartButtonOpensTheMenuAndTheBackgroundClosesIt)
{
    Session s;
    s.waitForDesktop();
    const int menuX = 100, menuY = screenHeight - 200;  // on the menu's white face
    ASSERT_TRUE(near(s.pixel(menuX, menuY), navy));
    Session::click(20, screenHeight - 15);
    ASSERT_TRUE(s.waitFor([&] { return !near(s.pixel(menuX, menuY), navy, 40); }, 3000)) << "menu did not open";
    Session::moveTo(menuX, menuY);  // onto the menu: it stays open
    Session::moveTo(600, 300);      // over bare background: it closes
    EXPECT_TRUE(s.waitForPixel(menuX, menuY, navy, 3000)) << "menu did not close";
}
