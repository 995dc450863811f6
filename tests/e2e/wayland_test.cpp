// The program in a Wayland session: a compositor with no screen of its own (weston's headless backend) and
// Xwayland beside it. Left to itself the toolkit would open the windows on Wayland, where they cannot be placed.
#include "session.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

class Compositor {
public:
    explicit Compositor(const QString& runtimeDirectory)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDirectory);
        weston_.setProcessEnvironment(environment);
        weston_.setProcessChannelMode(QProcess::MergedChannels);
        weston_.start(QStringLiteral("weston"),
                      {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--xwayland"),
                       QStringLiteral("--no-config"), QStringLiteral("--socket=") + socket(), QStringLiteral("--idle-time=0"),
                       QStringLiteral("--width=1024"), QStringLiteral("--height=768")});
        EXPECT_TRUE(weston_.waitForStarted(10000)) << "install weston (scripts/setup.sh does)";
    }
    ~Compositor()
    {
        weston_.terminate();
        if (!weston_.waitForFinished(10000)) weston_.kill();
        weston_.waitForFinished(5000);
    }

    // The X display of its Xwayland, once the compositor has said which; empty if it does not within `ms`.
    QString xDisplay(int ms)
    {
        const QRegularExpression listening(QStringLiteral("xserver listening on display (:\\d+)"));
        QString said;
        QElapsedTimer t;
        t.start();
        while (true) {
            said += QString::fromUtf8(weston_.readAll());
            if (const QRegularExpressionMatch match = listening.match(said); match.hasMatch()) return match.captured(1);
            if (t.elapsed() >= ms || weston_.state() == QProcess::NotRunning) break;
            weston_.waitForReadyRead(100);
        }
        ADD_FAILURE() << "weston said:\n" << said.toStdString();
        return {};
    }

    static QString socket() { return QStringLiteral("wayland-morvane"); }

private:
    QProcess weston_;
};

// Whether a window of the program is on the X display.
bool programWindowOn(const QString& display)
{
    QProcess search;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    search.setProcessEnvironment(environment);
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--classname"), QStringLiteral("tesvirk")});
    return search.waitForFinished(10000) && search.exitStatus() == QProcess::NormalExit && search.exitCode() == 0;
}

} // namespace

TEST(Wayland, TheProgramRunsOnXwayland)
{
    QTemporaryDir runtime;  // only for this user, as the compositor wants
    ASSERT_TRUE(runtime.isValid());
    Compositor compositor(runtime.path());
    const QString display = compositor.xDisplay(20000);
    ASSERT_FALSE(display.isEmpty());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), Compositor::socket());
    environment.insert(QStringLiteral("DISPLAY"), display);
    Session s(environment);
    EXPECT_TRUE(s.waitFor([&] { return programWindowOn(display); }, 20000)) << "no window of the program on " << display.toStdString();
    EXPECT_TRUE(s.running());
}
