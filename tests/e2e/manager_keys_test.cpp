// The window manager's own keys for leaving full screen and resizing (xfwm4's Alt+F11 and Alt+F8) leave
// the desktop over the whole screen, and the program can still be ended from its start menu.
#include "session.h"

#include <gtest/gtest.h>

using namespace e2e;

TEST(ManagerKeys, FullScreenAndResizeKeysLeaveTheDesktopOverTheWholeScreen)
{
    Session s;
    if (!s.managed()) GTEST_SKIP() << "the keys belong to a window manager";
    s.waitForDesktop();
    // The icon column from the first icon down to the bin, which stands just above the taskbar.
    const QRect icons(0, 30, 120, screenHeight - 30 - 30);
    const QImage before = s.screen();

    Session::key(QStringLiteral("alt+F11"));
    Session::key(QStringLiteral("alt+F8"));
    // Where a resize by the pointer would end, then a click that ends it.
    Session::click(300, 400);
    const auto asBefore = [&] {
        const QImage now = s.screen();
        return s.uncovered(now, {}) && now.copy(icons) == before.copy(icons) && near(now.pixel(900, 100), navy);
    };
    EXPECT_TRUE(s.waitFor(asBefore, 5000)) << "the desktop does not cover the screen again: "
                                           << s.uncovered(s.screen(), {}).message();
    s.keep(QStringLiteral("manager-keys"));

    Session::click(20, screenHeight - 15);  // the start button
    ASSERT_TRUE(s.waitFor([&] { return !near(s.pixel(100, screenHeight - 200), navy, 40); }, 3000)) << "no start menu";
    Session::click(100, screenHeight - 200);
    const int left = (screenWidth - 310) / 2, top = (screenHeight - 199) / 2;
    ASSERT_TRUE(s.waitForPixel(left + 150, top + 10, qRgb(0, 51, 153), 5000)) << "no shut-down dialog";
    Session::click(left + 69, top + 96);  // stand-by
    ASSERT_TRUE(s.waitForExit(60000)) << "the program did not end";
    EXPECT_EQ(s.exitCode(), 0);
}
