// The command prompt: it covers the screen in black, and the 13th key gives the desktop back.
#include "session.h"

#include <QThread>

#include <gtest/gtest.h>

using namespace e2e;

TEST(CommandPrompt, ThirteenKeysTypeTheCommandAndLeaveThePrompt)
{
    Session s;
    s.waitForDesktop();
    Session::doubleClick(40, 420);  // the command-prompt icon
    ASSERT_TRUE(s.waitForPixel(900, 100, qRgb(0, 0, 0), 5000)) << "no prompt";
    ASSERT_TRUE(near(s.pixel(20, screenHeight - 10), qRgb(0, 0, 0)));  // the taskbar is covered too
    for (int key = 1; key <= 12; ++key) {
        Session::key(key % 2 ? QStringLiteral("a") : QStringLiteral("Return"));
        QThread::msleep(60);
    }
    QThread::msleep(700);
    s.keep(QStringLiteral("cmd"));
    EXPECT_TRUE(near(s.pixel(900, 100), qRgb(0, 0, 0)));
    Session::key(QStringLiteral("space"));
    EXPECT_TRUE(s.waitForPixel(900, 100, navy, 5000)) << "the desktop did not come back";
    EXPECT_TRUE(s.running());
}
