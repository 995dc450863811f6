// The end-to-end session: the program under test, screenshots and simulated input.
#include "session.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <unistd.h>

namespace e2e {

namespace {

// A window manager announces itself with this property on the root window once it manages the screen.
bool windowManagerRuns()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    bool runs = false;
    if (!xcb_connection_has_error(c)) {
        const char* name = "_NET_SUPPORTING_WM_CHECK";
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr), &std::free);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        if (atom && atom->atom != XCB_ATOM_NONE) {
            const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
                xcb_get_property_reply(c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr),
                &std::free);
            runs = property && xcb_get_property_value_length(property.get()) == 4;
        }
    }
    xcb_disconnect(c);
    return runs;
}

// The command line of each window manager the tests run under, compositing off where it has a switch.
QStringList windowManagerCommand(const QString& name)
{
    if (name == QStringLiteral("openbox")) return {"openbox", "--sm-disable"};
    if (name == QStringLiteral("xfwm4")) return {"xfwm4", "--compositor=off", "--sm-client-disable"};
    if (name == QStringLiteral("mutter")) return {"dbus-run-session", "--", "mutter", "--x11", "--replace", "--sm-disable"};
    if (name == QStringLiteral("kwin")) return {"dbus-run-session", "--", "kwin_x11", "--replace"};
    return {};
}

} // namespace

bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

bool dark(QRgb c) { return qRed(c) < 110 && qGreen(c) < 110 && qBlue(c) < 110; }

bool paintedBlue(QRgb c) { return qBlue(c) > qRed(c) + 60 && !near(c, navy, 30); }

Session::Session() : Session(QProcessEnvironment::systemEnvironment()) {}

Session::Session(const QProcessEnvironment& environment) : Session(Launch{.environment = environment}) {}

Session::Session(const Launch& launch)
{
    startWindowManager();
    QStringList command = launch.wrapper;
    command << QStringLiteral(TESVIRK_PATH);
    program_.setProcessEnvironment(launch.environment);
    program_.setProgram(command.takeFirst());
    program_.setArguments(command);
    program_.setProcessChannelMode(launch.keepErrors ? QProcess::ForwardedOutputChannel : QProcess::ForwardedChannels);
    program_.setReadChannel(QProcess::StandardError);
    program_.start();
    EXPECT_TRUE(program_.waitForStarted(10000));
}

QString Session::errors()
{
    program_.waitForReadyRead(0);
    errors_ += QString::fromUtf8(program_.readAllStandardError());
    return errors_;
}

void Session::startWindowManager()
{
    // "openbox", or "openbox+tint2" for a window manager with a panel.
    const QStringList parts = qEnvironmentVariable("MORVANE_E2E_WM").split(QLatin1Char('+'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) return;
    const QStringList command = windowManagerCommand(parts.first());
    ASSERT_FALSE(command.isEmpty()) << "no such window manager: " << parts.first().toStdString();
    startInGroup(windowManager_, command);
    ASSERT_TRUE(waitFor(windowManagerRuns, 30000)) << parts.first().toStdString() << " does not manage the screen";
    if (parts.size() < 2) return;
    ASSERT_EQ(parts[1], QStringLiteral("tint2")) << "no such panel";
    // The panel's own settings as the package ships them: a bar along the bottom that stays on top.
    startInGroup(panel_, {"tint2", "-c", "/etc/xdg/tint2/tint2rc"});
    const auto panelShown = [] {
        return QProcess::execute(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--classname", "tint2"}) == 0;
    };
    ASSERT_TRUE(waitFor(panelShown, 30000)) << "no panel";
}

void Session::startInGroup(QProcess& process, const QStringList& command)
{
    process.setProgram(command.first());
    process.setArguments(command.mid(1));
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    // A group of its own, so that what it starts (a session bus) goes with it.
    process.setChildProcessModifier([] { setsid(); });
    process.start();
    ASSERT_TRUE(process.waitForStarted(10000)) << command.join(' ').toStdString();
}

void Session::stopGroup(QProcess& process)
{
    if (process.state() == QProcess::NotRunning) return;
    const pid_t group = pid_t(process.processId());
    ::kill(-group, SIGTERM);
    if (!process.waitForFinished(5000)) ::kill(-group, SIGKILL);
    process.waitForFinished(5000);
    ::kill(-group, SIGKILL);  // what it started and left behind
}

Session::~Session()
{
    if (running()) {
        program_.kill();
        program_.waitForFinished(5000);
    }
    stopGroup(panel_);
    stopGroup(windowManager_);
}

QImage Session::screen() const
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

void Session::keep(const QString& name) const
{
    const QString dir = qEnvironmentVariable("MORVANE_E2E_SHOTS");
    if (!dir.isEmpty()) screen().save(dir + '/' + name + ".png");
}

bool Session::waitFor(const std::function<bool()>& cond, int ms) const
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        if (cond()) return true;
        QThread::msleep(40);
    }
    return cond();
}

bool Session::waitForPixel(int x, int y, QRgb colour, int ms, int tolerance) const
{
    return waitFor([&] { return near(pixel(x, y), colour, tolerance); }, ms);
}

int Session::countPixels(const QRect& area, const std::function<bool(QRgb)>& match) const
{
    return countPixels(screen(), area, match);
}

int Session::countPixels(const QImage& shot, const QRect& area, const std::function<bool(QRgb)>& match)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (match(shot.pixel(x, y))) ++count;
    return count;
}

bool Session::waitForExit(int ms) { return program_.waitForFinished(ms); }

void Session::waitForDesktop()
{
    // The bare navy right of the icon column, away from the centred splash.
    ASSERT_TRUE(waitForPixel(900, 100, navy, 20000)) << "no desktop";
    // The splash in the middle of the screen has gone behind it.
    ASSERT_TRUE(waitForPixel(screenWidth / 2, screenHeight / 2, navy, 5000)) << "the splash stays in front";
}

void Session::strayClicks(const std::function<bool()>& inFront) const
{
    ASSERT_TRUE(inFront()) << "the scene is not in front before the clicks";
    const struct {
        const char* what;
        int x, y;
    } clicks[] = {{"bare desktop", screenWidth - 10, 10}, {"the start button", 20, screenHeight - 15},
                  {"the strip", screenWidth / 2, screenHeight - 15}};
    for (const auto& c : clicks) {
        click(c.x, c.y);
        EXPECT_FALSE(waitFor([&] { return !inFront(); }, 400)) << "a click on " << c.what << " buried the scene";
    }
}

void Session::xdotool(const QStringList& args)
{
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), args), 0) << args.join(' ').toStdString();
}

void Session::moveTo(int x, int y) { xdotool({"mousemove", QString::number(x), QString::number(y)}); }

void Session::click(int x, int y)
{
    moveTo(x, y);
    xdotool({"click", "1"});
}

void Session::doubleClick(int x, int y)
{
    moveTo(x, y);
    xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
}

void Session::key(const QString& name) { xdotool({"key", name}); }

} // namespace e2e
