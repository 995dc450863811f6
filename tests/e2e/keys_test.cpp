// Keys on the real program while every core is busy: held keys, Shift released first and single
// keys each count once, so the command prompt closes exactly at its thirteenth key.
#include "session.h"

#include <QProcess>
#include <QRect>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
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

} // namespace

TEST(Keys, HeldKeysShiftAndSingleKeysEachCountOnceOnALoadedMachine)
{
    Session s;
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
    EXPECT_TRUE(staysDark(character(5)));

    for (int key = 5; key <= 9; ++key) Session::key(QStringLiteral("b"));
    ASSERT_TRUE(shows(character(9))) << "no \"format C:\"";
    EXPECT_TRUE(staysDark(question));

    Session::key(QStringLiteral("space"));
    ASSERT_TRUE(shows(question));
    Session::key(QStringLiteral("Return"));
    Session::key(QStringLiteral("period"));
    ASSERT_TRUE(shows(error));
    ASSERT_TRUE(shows(anyKey)) << "the prompt went before the thirteenth key";
    s.keep(QStringLiteral("keys-twelve"));
    EXPECT_TRUE(near(s.pixel(900, 100), qRgb(0, 0, 0)));

    Session::key(QStringLiteral("x"));
    EXPECT_TRUE(s.waitForPixel(900, 100, navy, 10000)) << "the thirteenth key did not close the prompt";
    EXPECT_TRUE(s.running());
}
