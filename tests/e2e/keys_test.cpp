// Keys on the real program while every core is busy, with detectable auto-repeat granted and with
// it withheld: held keys, Shift released first and fast taps each count once, so the command
// prompt closes exactly at its thirteenth key.
#include "session.h"

#include <QFile>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <xcb/xtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace e2e;

namespace {

// Keeps every core busy for as long as it lives.
class Load {
public:
    Load()
    {
        for (int i = 0; i < QThread::idealThreadCount(); ++i) {
            auto& p = busy_.emplace_back(std::make_unique<QProcess>());
            p->start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
        }
    }
    ~Load()
    {
        for (auto& p : busy_) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
    Load(const Load&) = delete;
    Load& operator=(const Load&) = delete;

private:
    std::vector<std::unique_ptr<QProcess>> busy_;
};

bool lit(const QImage& screen, QRect r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(screen.pixel(x, y)) > 100) return true;
    return false;
}

// The prompt's lines in pixels: the n-th character of the command (1-based) after "C:\", and the
// question, error and any-key lines below it.
QRect character(int n) { return QRect(40 + (n - 1) * 96 / 10 + 1, 9, 7, 14); }
const QRect question(8, 58, 300, 14), error(8, 90, 300, 14), anyKey(8, 106, 200, 14);

void hold(const QString& key, const QString& seconds)
{
    Session::xdotool({"keydown", key, "sleep", seconds, "keyup", key});
}

// Key events through XTEST on a connection of this test's own, several in one flush when asked.
class Keyboard {
public:
    static constexpr uint8_t b = 56;  // the X keycode of B

    Keyboard() : c_(xcb_connect(nullptr, nullptr), xcb_disconnect)
    {
        EXPECT_FALSE(xcb_connection_has_error(c_.get()));
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_.get())).data->root;
    }
    // Sends the events in one flush and returns once the server has handled them: events sent
    // together carry one server time, as a release and the repeat press after it do.
    void together(std::initializer_list<std::pair<uint8_t, uint8_t>> events)
    {
        for (const auto& [type, keycode] : events)
            xcb_test_fake_input(c_.get(), type, keycode, XCB_CURRENT_TIME, root_, 0, 0, XCB_NONE);
        std::free(xcb_get_input_focus_reply(c_.get(), xcb_get_input_focus(c_.get()), nullptr));
    }

private:
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> c_;
    xcb_window_t root_ = XCB_NONE;
};

// Five taps of B, 20 ms apart, each release and the next press in one flush.
void tapsInPairs()
{
    Keyboard k;
    k.together({{XCB_KEY_PRESS, Keyboard::b}});
    for (int i = 0; i < 4; ++i) {
        QThread::msleep(20);
        k.together({{XCB_KEY_RELEASE, Keyboard::b}, {XCB_KEY_PRESS, Keyboard::b}});
    }
    QThread::msleep(20);
    k.together({{XCB_KEY_RELEASE, Keyboard::b}});
}

// Five taps of B with 2 ms from a release to the next press, so that the program often reads
// both at once; the server has handled each event before the next is sent, so no two carry one
// time.
void tapsApart()
{
    Keyboard k;
    for (int i = 0; i < 5; ++i) {
        k.together({{XCB_KEY_PRESS, Keyboard::b}});
        QThread::msleep(20);
        k.together({{XCB_KEY_RELEASE, Keyboard::b}});
        QThread::msleep(2);
    }
}

// Types all thirteen keys on the prompt under load; fiveTaps types the fifth to ninth.
void promptCountsEachKeyOnce(Session& s, const std::function<void()>& fiveTaps)
{
    s.waitForDesktop();
    const Load load;
    Session::doubleClick(40, 420);  // the command-prompt icon
    ASSERT_TRUE(s.waitForPixel(900, 100, qRgb(0, 0, 0), 10000)) << "no prompt";
    auto shows = [&](QRect r) { return s.waitFor([&] { return lit(s.screen(), r); }, 10000); };
    auto staysDark = [&](QRect r) { return !s.waitFor([&] { return lit(s.screen(), r); }, 700); };

    hold(QStringLiteral("a"), QStringLiteral("2"));
    hold(QStringLiteral("a"), QStringLiteral("2"));
    ASSERT_TRUE(shows(character(2))) << "two held keys typed less than \"fo\"";
    s.keep(QStringLiteral("keys-held"));
    EXPECT_TRUE(staysDark(character(3))) << "a held key typed more than one character";

    Session::xdotool({"keydown", "shift", "keydown", "1", "keyup", "shift", "keyup", "1"});
    ASSERT_TRUE(shows(character(4))) << "Shift released before 1 is not two keys";
    EXPECT_TRUE(staysDark(character(5))) << "Shift released before 1 typed more than two characters";

    fiveTaps();
    ASSERT_TRUE(shows(character(9))) << "five fast taps typed less than \"format C:\"";
    EXPECT_TRUE(staysDark(question)) << "five fast taps typed more than five characters";

    Session::key(QStringLiteral("space"));
    ASSERT_TRUE(shows(question)) << "no question after the space";
    Session::key(QStringLiteral("Return"));
    Session::key(QStringLiteral("period"));
    ASSERT_TRUE(shows(error)) << "no error line after Return and the period";
    ASSERT_TRUE(shows(anyKey)) << "the prompt went before the thirteenth key";
    s.keep(QStringLiteral("keys-twelve"));
    EXPECT_TRUE(near(s.pixel(900, 100), qRgb(0, 0, 0)));

    Session::key(QStringLiteral("x"));
    EXPECT_TRUE(s.waitForPixel(900, 100, navy, 10000)) << "the thirteenth key did not close the prompt";
    EXPECT_TRUE(s.running());
}

} // namespace

// Qt flags the paired taps' releases as auto-repeat; with repeats detectable they are real.
TEST(Keys, HeldKeysShiftAndFastTapsEachCountOnceOnALoadedMachine)
{
    Session s;
    promptCountsEachKeyOnce(s, tapsInPairs);
}

TEST(Keys, WithDetectableAutoRepeatWithheldEachKeyStillCountsOnceOnALoadedMachine)
{
    const QTemporaryDir dir;
    const QString withheld = dir.filePath(QStringLiteral("withheld"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(WITHHOLD_DETECTABLE_REPEAT_PATH));
    // The sanitizer's runtime wants to be loaded first; the preloaded library needs none of it.
    const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("verify_asan_link_order=0"));
    env.insert(QStringLiteral("MORVANE_WITHHELD_LOG"), withheld);
    Session s(env);
    // Told apart from a held key by nothing, taps paired by time would count as one here.
    promptCountsEachKeyOnce(s, tapsApart);
    QFile log(withheld);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << "the program never asked for detectable auto-repeat";
    EXPECT_EQ(log.readAll(), "detectable auto-repeat withheld\n");
}
