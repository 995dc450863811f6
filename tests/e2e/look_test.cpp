/*
 * Walks tesvirk through a fixed run of scenes and keeps a screenshot of each in
 * $MORVANE_E2E_SHOTS, when set, for a person to look at. Only the fixed sleeps decide what each
 * shot catches, and nothing checks the pictures themselves.
 */
#include "session.h"
#include <QThread>
#include <gtest/gtest.h>
using namespace e2e;
TEST(Look, Scenes)
{
    Session s;
    s.waitForDesktop();
    s.keep("desktop");
    // The start button at the left end of the taskbar, where strayClicks clicks it too.
    Session::click(20, screenHeight - 15);
    QThread::msleep(500);
    s.keep("menu");
    Session::moveTo(600, 300);
    Session::doubleClick(40, 275);  // word icon (Image2 top 3840/15=256)
    QThread::msleep(1000);
    s.keep("word1");
    QThread::msleep(2600);
    // Nine keys in all, five before the shot and four after, 50 ms apart.
    for (int i = 0; i < 5; ++i) { Session::key("a"); QThread::msleep(50); }
    s.keep("word2_typing");
    for (int i = 0; i < 4; ++i) { Session::key("a"); QThread::msleep(50); }
    QThread::msleep(700);
    s.keep("word2_blink");
    QThread::msleep(2800);
    s.keep("word2_box");
    Session::key("Return"); QThread::msleep(300);
    Session::key("Return"); QThread::msleep(300);
    Session::key("Return"); QThread::msleep(1500);
    s.keep("word2_bomb");
    QThread::msleep(2200);
    s.keep("word2_cover");
    QThread::msleep(4500);
    s.keep("after_word");
    Session::doubleClick(40, 200);  // ie icon (top 2760/15=184)
    QThread::msleep(6500);
    s.keep("ie1");
    QThread::msleep(10000);
    s.keep("ie2_photo");
    QThread::msleep(12000);
    s.keep("ie2_update");
    Session::doubleClick(40, 40);  // Image1
    QThread::msleep(500);
    s.keep("info_box");
}
