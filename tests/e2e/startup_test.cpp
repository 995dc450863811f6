// A whole start: the splash centred with its picture, then the desktop and its start menu; and many starts, each
// as the only client of a fresh X server.
#include "session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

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

namespace {

// An X server of its own, fresh, that no one has connected to yet. It keeps its screen in a file, so that watching
// the screen needs no connection, which would keep the server from being left alone by its clients.
class FreshServer {
public:
    FreshServer()
    {
        EXPECT_TRUE(folder_.isValid());
        server_.setProcessChannelMode(QProcess::SeparateChannels);
        server_.setStandardErrorFile(QProcess::nullDevice());
        // It writes its display number to its standard output once it takes connections.
        server_.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                                               "-fbdir", folder_.path()});
        EXPECT_TRUE(server_.waitForStarted(10000)) << "Xvfb did not start";
        QElapsedTimer waited;
        waited.start();
        while (!server_.canReadLine() && waited.elapsed() < 10000) server_.waitForReadyRead(100);
        const QByteArray number = server_.readLine().trimmed();
        EXPECT_FALSE(number.isEmpty()) << "Xvfb named no display within 10 s";
        display_ = ':' + QString::fromLatin1(number);
    }
    ~FreshServer()
    {
        server_.terminate();
        if (!server_.waitForFinished(5000)) server_.kill();
        server_.waitForFinished(5000);
    }
    QString display() const { return display_; }

    // A pixel of the screen file: an X window dump with 32 bits to a pixel, as -screen 0 1024x768x24 makes it.
    QRgb pixel(int x, int y) const
    {
        // Opened anew each time, as the server may make the file anew when it resets.
        QFile screen(folder_.filePath(QStringLiteral("Xvfb_screen0")));
        if (!screen.open(QIODevice::ReadOnly)) return 0;
        const auto word = [&](qint64 at) {
            uchar b[4] = {};
            screen.seek(at);
            screen.read(reinterpret_cast<char*>(b), 4);
            return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | b[3];
        };
        // The header's size, then its fields as 32-bit words: bits per pixel (11), bytes per line (12), colours (19),
        // each colour 12 bytes; the pixels follow in the server's byte order (7), here the machine's own.
        const qint64 header = word(0);
        if (header == 0 || word(11 * 4) != 32) return 0;
        const qint64 at = header + word(19 * 4) * 12 + y * qint64(word(12 * 4)) + x * 4;
        const quint32 big = word(at);
        return word(7 * 4) == 0 ? qFromBigEndian(big) : big;
    }

private:
    QTemporaryDir folder_;
    QProcess server_;
    QString display_;
};

// One start of the program as the first client of a fresh server.
struct AloneStart {
    FreshServer server;
    QProcess program;
    QElapsedTimer since;
    int number;

    explicit AloneStart(int n) : number(n)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), server.display());
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(TESVIRK_PATH), {});
        since.start();
    }
    ~AloneStart()
    {
        program.kill();
        program.waitForFinished(5000);
    }
    bool desktopShown() const
    {
        // Bare desktop right of the icons, and where the splash was, clear of the pointer the server draws in the
        // middle of the screen file.
        return near(server.pixel(900, 100), navy) && near(server.pixel(600, 450), navy);
    }
};

} // namespace

TEST(Startup, AsTheOnlyClientOfAFreshServerEveryStartReachesTheDesktop)
{
    // A few at a time; $MORVANE_E2E_ALONE_STARTS asks for more than the default.
    const int starts = qEnvironmentVariableIsSet("MORVANE_E2E_ALONE_STARTS")
                           ? qEnvironmentVariableIntValue("MORVANE_E2E_ALONE_STARTS") : 24;
    constexpr int together = 4;
    std::vector<std::unique_ptr<AloneStart>> running;
    int begun = 0, reached = 0;
    while (begun < starts || !running.empty()) {
        while (begun < starts && running.size() < together) running.push_back(std::make_unique<AloneStart>(++begun));
        QCoreApplication::processEvents();
        QThread::msleep(40);
        std::erase_if(running, [&](const std::unique_ptr<AloneStart>& start) {
            if (start->desktopShown()) {
                ++reached;
                return true;
            }
            if (start->program.state() == QProcess::NotRunning) {
                ADD_FAILURE() << "start " << start->number << " ended with exit code " << start->program.exitCode()
                              << " before the desktop:\n" << start->program.readAll().toStdString();
                return true;
            }
            if (start->since.elapsed() > 30000) {
                ADD_FAILURE() << "start " << start->number << " showed no desktop within 30 s";
                return true;
            }
            return false;
        });
    }
    EXPECT_EQ(reached, starts);
}
