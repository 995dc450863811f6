// The end-to-end session: the program under test, screenshots and simulated input.
#include "session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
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

// A window manager or panel the tests run under: its command line, compositing off where it has a
// switch and with a session bus of its own where it wants one (else it would start one that outlives
// it), and the window of the bar it shows, which must be seen before a test goes on.
struct Component {
    const char* name;
    QStringList command;
    QStringList bar;  // what `xdotool search --onlyvisible` finds it by
};

const Component windowManagers[] = {
    {"openbox", {"openbox", "--sm-disable"}, {}},
    {"xfwm4", {"dbus-run-session", "--", "xfwm4", "--compositor=off", "--sm-client-disable"}, {}},
    {"metacity", {"dbus-run-session", "--", "metacity", "--replace", "--sm-disable", "--no-composite"}, {}},
    {"mutter", {"dbus-run-session", "--", "mutter", "--x11", "--replace", "--sm-disable"}, {}},
    {"kwin", {"dbus-run-session", "--", "kwin_x11", "--replace"}, {}},
    // Its own taskbar along the bottom, shown by default.
    {"icewm", {"icewm"}, {"--class", "TaskBar"}},
};

// The panels' own settings as the packages ship them: tint2 a bar along the bottom that stays on top,
// xfce4-panel a bar along the top and a dock at the bottom (or, moved, the bar along the bottom).
const Component panels[] = {
    {"tint2", {"tint2", "-c", "/etc/xdg/tint2/tint2rc"}, {"--classname", "tint2"}},
    {"xfce4-panel", {"dbus-run-session", "--", "xfce4-panel"}, {"--classname", "xfce4-panel"}},
    {"xfce4-panel-bottom", {"dbus-run-session", "--", "xfce4-panel"}, {"--classname", "xfce4-panel"}},
};

template <std::size_t n>
const Component* named(const Component (&table)[n], const QString& name)
{
    for (const Component& c : table)
        if (name == QLatin1String(c.name)) return &c;
    return nullptr;
}

// xfce4-panel's layout where it reads it, from the layout its package ships, the bar moved to the bottom
// edge if asked.
void writePanelLayout(const QString& configHome, bool atBottom)
{
    QFile shipped(QStringLiteral("/etc/xdg/xfce4/panel/default.xml"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << "no layout shipped with xfce4-panel";
    QByteArray layout = shipped.readAll();
    if (atBottom) {
        // Snap positions: 6 is the top left corner, 8 the bottom left; the bar spans the whole width.
        const QByteArray top = "name=\"position\" type=\"string\" value=\"p=6;";
        ASSERT_EQ(layout.count(top), 1) << "the shipped layout has no bar at the top";
        layout.replace(top, "name=\"position\" type=\"string\" value=\"p=8;");
    }
    const QString dir = configHome + QStringLiteral("/xfce4/xfconf/xfce-perchannel-xml");
    ASSERT_TRUE(QDir().mkpath(dir));
    QFile file(dir + QStringLiteral("/xfce4-panel.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(layout) == layout.size());
}

// The processes of a group that have not ended; a zombie has.
QList<pid_t> liveMembers(pid_t group)
{
    QList<pid_t> members;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number) continue;
        QFile file(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
        if (!file.open(QIODevice::ReadOnly)) continue;
        // "pid (name) state ppid pgrp ...", where the name may hold blanks and parentheses.
        const QByteArray stat = file.readAll();
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields[0] != "Z" && fields[0] != "X" && fields[2].toInt() == group) members << pid;
    }
    return members;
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
    : startButton_(QStringLiteral(MORVANE_ASSETS_DIR "/deskt/bar1.bmp")),
      strip_(QStringLiteral(MORVANE_ASSETS_DIR "/deskt/bar2.bmp")),
      startMenu_(QStringLiteral(MORVANE_ASSETS_DIR "/deskt/taskbar3.bmp"))
{
    EXPECT_FALSE(startButton_.isNull() || strip_.isNull() || startMenu_.isNull())
        << "no taskbar pictures in " MORVANE_ASSETS_DIR;
    startWindowManager();
    QStringList command = launch.wrapper;
    command << QStringLiteral(TESVIRK_PATH);
    program_.setProcessEnvironment(launch.environment);
    program_.setProgram(command.takeFirst());
    program_.setArguments(command);
    program_.setProcessChannelMode(launch.keepErrors ? QProcess::ForwardedOutputChannel : QProcess::ForwardedChannels);
    program_.setReadChannel(QProcess::StandardError);
    program_.start();
    EXPECT_TRUE(program_.waitForStarted(10000)) << "tesvirk did not start";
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
    ASSERT_TRUE(managerHome_.isValid());
    const Component* manager = named(windowManagers, parts.first());
    ASSERT_TRUE(manager) << "no such window manager: " << parts.first().toStdString();
    const Component* panel = parts.size() > 1 ? named(panels, parts[1]) : nullptr;
    ASSERT_TRUE(parts.size() == 1 || (parts.size() == 2 && panel)) << "no such panel: " << parts.join('+').toStdString();
    if (panel && parts[1].startsWith(QStringLiteral("xfce4-panel"))) {
        ASSERT_NO_FATAL_FAILURE(writePanelLayout(managerHome_.filePath(QStringLiteral("config")),
                                                 parts[1].endsWith(QStringLiteral("-bottom"))));
    }

    startInGroup(windowManager_, manager->command);
    ASSERT_TRUE(waitFor(windowManagerRuns, 30000)) << manager->name << " does not manage the screen";
    for (const Component* c : {manager, panel}) {
        if (!c) continue;
        if (c == panel) startInGroup(panel_, c->command);
        if (c->bar.isEmpty()) continue;
        const auto barShown = [c] { return runXdotool(QStringList{"search", "--onlyvisible"} + c->bar) == 0; };
        ASSERT_TRUE(waitFor(barShown, 30000)) << "the bar of " << c->name << " does not show";
    }
}

void Session::startInGroup(QProcess& process, const QStringList& command)
{
    // Nothing is read from or left in the user's home; no bus is found but the one started with it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString home = managerHome_.path();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    process.setProcessEnvironment(environment);
    process.setProgram(command.first());
    process.setArguments(command.mid(1));
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    // A group of its own, so that what it starts (a session bus, a settings daemon) goes with it.
    process.setChildProcessModifier([] { setsid(); });
    process.start();
    ASSERT_TRUE(process.waitForStarted(10000)) << command.join(' ').toStdString();
}

void Session::stopGroup(QProcess& process)
{
    if (process.state() == QProcess::NotRunning) return;
    const pid_t group = pid_t(process.processId());
    ::kill(-group, SIGTERM);
    // A session bus removes its socket file only when it ends on SIGTERM: the whole group gets the time.
    QElapsedTimer t;
    t.start();
    while (!liveMembers(group).isEmpty() && t.elapsed() < 5000) QThread::msleep(20);
    if (!liveMembers(group).isEmpty())
        std::cerr << process.program().toStdString() << ": processes of its group still ran 5 s after SIGTERM, killed\n";
    ::kill(-group, SIGKILL);
    process.waitForFinished(5000);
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

void Session::keep(const QString& name) const { keepShot(screen(), name); }

void Session::keepShot(const QImage& shot, const QString& name) const
{
    const QString dir = qEnvironmentVariable("MORVANE_E2E_SHOTS");
    if (!dir.isEmpty()) shot.save(dir + '/' + name + ".png");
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

void Session::strayClicks(const std::function<bool()>& inFront, const Standing& standing) const
{
    ASSERT_TRUE(inFront()) << "the scene is not in front before the stray input";
    // The edges are looked at after every input, the box before and after them all.
    const auto look = [&](bool box) {
        const QImage shot = screen();
        const testing::AssertionResult edges = uncovered(shot, standing);
        EXPECT_TRUE(edges);
        if (!edges) keepShot(shot, QStringLiteral("covered-%1-%2").arg(qEnvironmentVariable("MORVANE_E2E_WM")).arg(++coveredShots_));
        if (box && standing.box) {
            EXPECT_TRUE(centredBox(shot));
        }
    };
    {
        SCOPED_TRACE("before the stray input");
        look(true);
    }
    const struct {
        const char* what;
        int x, y;
    } clicks[] = {{"bare desktop", screenWidth - 10, 10}, {"the start button", 20, screenHeight - 15},
                  {"the strip", screenWidth / 2, screenHeight - 15}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(std::string("after a click on ") + c.what);
        click(c.x, c.y);
        EXPECT_FALSE(waitFor([&] { return !inFront(); }, 400)) << "the click buried the scene";
        look(!managed() && &c == &clicks[std::size(clicks) - 1]);
    }
    // With no manager Alt+Tab is two keys for the scene.
    if (!managed() || standing.countsKeys) return;
    SCOPED_TRACE("after Alt+Tab");
    key(QStringLiteral("alt+Tab"));
    EXPECT_FALSE(waitFor([&] { return !inFront(); }, 400)) << "Alt+Tab buried the scene";
    look(true);
}

testing::AssertionResult Session::uncovered(const QImage& shot, const Standing& standing) const
{
    // Rows a panel along the top or bottom edge would cover, with the colour the program shows there.
    struct Edge {
        QRect area;
        std::function<QRgb(int x, int y)> colour;
    };
    std::vector<Edge> edges;
    // The start menu, when open, lies over the top rows of the taskbar at the left.
    const QRect startMenu(QPoint(0, screenHeight - 430), startMenu_.size());
    if (standing.fullScreen) {
        const QRgb c = *standing.fullScreen;
        edges = {{QRect(0, 0, screenWidth, 6), [c](int, int) { return c; }},
                 {QRect(0, screenHeight - 6, screenWidth, 6), [c](int, int) { return c; }}};
    } else {
        // The strip, stretched along its rows, lies over the start button's right edge from column 120;
        // the icons stand left of it.
        const int barTop = screenHeight - strip_.height(), stripLeft = 120;
        edges = {{QRect(stripLeft, 0, screenWidth - stripLeft, 30), [](int, int) { return navy; }},
                 {QRect(0, barTop, screenWidth, strip_.height()), [this, barTop, stripLeft](int x, int y) {
                      return x < stripLeft ? startButton_.pixel(x, y - barTop) : strip_.pixel(0, y - barTop);
                  }}};
    }
    const auto fits = [&](const Edge& edge, int x, int y) {
        const QRgb seen = shot.pixel(x, y);
        return near(seen, edge.colour(x, y)) ||
               (!standing.fullScreen && startMenu.contains(x, y) &&
                near(seen, startMenu_.pixel(x - startMenu.left(), y - startMenu.top())));
    };
    for (const Edge& edge : edges) {
        int wrong = 0;
        QPoint first;
        for (int y = edge.area.top(); y <= edge.area.bottom(); ++y)
            for (int x = edge.area.left(); x <= edge.area.right(); ++x)
                if (!fits(edge, x, y) && !wrong++) first = QPoint(x, y);
        if (wrong) {
            const QRgb seen = shot.pixel(first), meant = edge.colour(first.x(), first.y());
            return testing::AssertionFailure()
                   << "something lies over the program: " << wrong << " pixels of rows " << edge.area.top() << "-"
                   << edge.area.bottom() << " differ, the first at (" << first.x() << "," << first.y() << ") is ("
                   << qRed(seen) << "," << qGreen(seen) << "," << qBlue(seen) << "), not (" << qRed(meant) << ","
                   << qGreen(meant) << "," << qBlue(meant) << ")";
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult Session::centredBox(const QImage& shot)
{
    // Every rectangle with a whole frame of the box's colour across the centre row and a blue title bar
    // inside; the box is the smallest (a window behind it may be framed alike).
    const auto frame = [&](int x, int y) { return shot.pixel(x, y) == boxFrame; };
    const auto share = [&](const QRect& area, const std::function<bool(QRgb)>& match) {
        return double(countPixels(shot, area, match)) / double(area.width() * area.height());
    };
    constexpr int titleHeight = 25;
    QRect box;
    const int row = screenHeight / 2;
    for (int left = 0; left < screenWidth; ++left) {
        if (!frame(left, row)) continue;
        int top = row, bottom = row, right = left;
        while (top > 0 && frame(left, top - 1)) --top;
        while (bottom < screenHeight - 1 && frame(left, bottom + 1)) ++bottom;
        while (right < screenWidth - 1 && frame(right + 1, top)) ++right;
        const QRect r(QPoint(left, top), QPoint(right, bottom));
        if (r.width() < 40 || r.height() < titleHeight + 20) continue;
        bool whole = true;
        for (int x = left; x <= right && whole; ++x) whole = frame(x, bottom);
        for (int y = top; y <= bottom && whole; ++y) whole = frame(right, y);
        if (!whole || share(QRect(left + 1, top + 1, r.width() - 2, titleHeight), paintedBlue) < 0.5) continue;
        if (box.isNull() || r.width() * r.height() < box.width() * box.height()) box = r;
    }
    if (box.isNull())
        return testing::AssertionFailure() << "no box drawn with a frame of (0,19,140) and a blue title bar across row "
                                           << row;
    const auto where = [&] {
        return QStringLiteral("the box %1 x %2 at (%3,%4)").arg(box.width()).arg(box.height()).arg(box.left()).arg(box.top()).toStdString();
    };
    const QPoint centred((screenWidth - box.width()) / 2, (screenHeight - box.height()) / 2);
    if (box.topLeft() != centred)
        return testing::AssertionFailure() << where() << " is not centred: it belongs at (" << centred.x() << ","
                                           << centred.y() << ")";
    const int inside = box.width() - 2;
    const auto titleRow = [&](int y) { return share(QRect(box.left() + 1, y, inside, 1), paintedBlue); };
    if (titleRow(box.top() + 1) < 0.5 || titleRow(box.top() + titleHeight) < 0.5 || titleRow(box.top() + titleHeight + 1) > 0.1)
        return testing::AssertionFailure() << where() << ": its title bar is not the 25 rows inside the frame";
    const QRect title(box.left() + 1, box.top() + 1, inside, titleHeight);
    const int white = countPixels(shot, title, [](QRgb c) { return near(c, qRgb(255, 255, 255), 40); });
    if (white < 20) return testing::AssertionFailure() << where() << " shows no title (" << white << " white pixels)";
    const QRect body(box.left() + 1, box.top() + 1 + titleHeight, inside, box.height() - 2 - titleHeight);
    if (share(body, [](QRgb c) { return c == boxFace; }) < 0.4)
        return testing::AssertionFailure() << where() << ": its body is not of the face colour";
    return testing::AssertionSuccess();
}

int Session::runXdotool(const QStringList& args)
{
    QProcess x;
    x.start(QStringLiteral("xdotool"), args);
    if (x.waitForFinished(10000) && x.exitStatus() == QProcess::NormalExit) return x.exitCode();
    x.kill();
    x.waitForFinished(1000);
    ADD_FAILURE() << "xdotool " << args.join(' ').toStdString() << " did not end within 10 s";
    return -1;
}

void Session::xdotool(const QStringList& args)
{
    ASSERT_EQ(runXdotool(args), 0) << args.join(' ').toStdString();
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
