// The recycle bin: a click empties it, the crash screen follows, and a key dismisses it.
#include "session.h"

#include <QThread>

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
    Session::click(left + 400, top + 300);
    const QRgb blue = qRgb(0, 0, 192);
    ASSERT_TRUE(s.waitForPixel(5, 5, blue, 6000)) << "no crash screen";
    QThread::msleep(300);
    s.keep(QStringLiteral("bluescreen"));
    // The information box is still open in front: the first key closes it, the next one the screen.
    Session::key(QStringLiteral("Return"));
    QThread::msleep(400);
    EXPECT_TRUE(near(s.pixel(5, 5), blue));
    Session::key(QStringLiteral("space"));
    EXPECT_TRUE(s.waitForPixel(900, 100, navy, 5000)) << "the desktop did not come back";
    EXPECT_TRUE(s.running());
}
