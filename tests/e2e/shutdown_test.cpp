// A whole run from start to end: start menu, shut-down dialog, progress window, exit code 0.
#include "session.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace e2e;

TEST(Shutdown, TheProgressWindowEndsTheProgramAbout24SecondsAfterTheClick)
{
    Session s;
    s.waitForDesktop();
    Session::click(20, screenHeight - 15);  // the start button
    ASSERT_TRUE(s.waitFor([&] { return !near(s.pixel(100, screenHeight - 200), navy, 40); }, 3000)) << "no start menu";
    Session::click(100, screenHeight - 200);  // anywhere on the menu
    // The dialog, 310 x 199 pixels, centred: its dark-blue title band and its yellow button.
    const int left = (screenWidth - 310) / 2, top = (screenHeight - 199) / 2;
    ASSERT_TRUE(s.waitForPixel(left + 150, top + 10, qRgb(0, 51, 153), 5000)) << "no dialog";
    s.keep(QStringLiteral("shutdown"));
    s.strayClicks([&] { return near(s.pixel(left + 150, top + 10), qRgb(0, 51, 153)); });
    // While the dialog has the keyboard no panel of the user's lies over the program's taskbar strip.
    EXPECT_TRUE(near(s.pixel(screenWidth / 2, screenHeight - 13), qRgb(45, 104, 219), 30)) << "the strip is covered";
    const QRgb button = s.pixel(left + 69, top + 96);
    EXPECT_GT(qRed(button), 150);
    EXPECT_GT(qGreen(button), 120);

    QElapsedTimer sinceClick;
    Session::click(left + 69, top + 96);  // the painted stand-by button, away from "Abbrechen"
    sinceClick.start();
    ASSERT_TRUE(s.waitFor([&] { return qGreen(s.pixel(left + 69, top + 96)) < 200 && qBlue(s.pixel(left + 69, top + 96)) > 150; },
                          5000))
        << "no progress window";
    s.keep(QStringLiteral("shutdown2"));
    s.strayClicks([&] { return !near(s.pixel(left + 150, top + 10), navy, 20); });
    ASSERT_TRUE(s.waitForExit(60000)) << "the program did not end";
    EXPECT_EQ(s.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(s.exitCode(), 0);
    EXPECT_GT(sinceClick.elapsed(), 20000);
    EXPECT_LT(sinceClick.elapsed(), 40000);
}
