// The start-up's decisions on made-up surroundings: environments, arguments and what the probes find; and the
// probe of folders on real ones.
#include "startup.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <set>

namespace {

using Variables = std::map<QByteArray, QByteArray>;
using After = std::map<QByteArray, std::optional<QByteArray>>;  // no value: not set

// The user id passed to decideStartUp. The folder /run/user/1000 matches it, while /run/user/1001
// belongs to another user and is never taken.
constexpr unsigned uid = 1000;

// The machine the decisions are made for: which display answers, which folders and sockets are the user's.
struct Machine {
    // By default the display answers with screen 0 of one, which passes the X check.
    app::DisplayProbe display{.connects = true, .screen = 0, .screens = 1};
    // Paths the folder probe reports as private folders of the user's own; every other path is
    // refused.
    std::set<QByteArray> privateDirectories;
    // Paths the socket probe reports as the user's own sockets; every other path is refused.
    std::set<QByteArray> ownSockets;
};

struct Outcome {
    app::StartUp start;
    std::optional<QByteArray> displayAsked;  // the display the probe was asked to connect to
    Variables environment;                    // the environment with the settings applied
};

// Runs decideStartUp on a made-up environment with probes that answer from machine. It then
// applies the settings to a copy of the environment, so tests read the result as variables.
Outcome decide(const Variables& environment, const QList<QByteArray>& arguments = {}, const Machine& machine = {})
{
    Outcome outcome;
    const app::Probes probes{
        .display =
            [&](const QByteArray& display) {
                outcome.displayAsked = display;
                return machine.display;
            },
        .privateDirectory = [&](const QByteArray& path) { return machine.privateDirectories.contains(path); },
        .ownSocket = [&](const QByteArray& path) { return machine.ownSockets.contains(path); },
    };
    // An unset name yields a null QByteArray.
    const auto variable = [&](const char* name) {
        const auto found = environment.find(name);
        return found == environment.end() ? QByteArray() : found->second;
    };
    // tesvirk is the name that opens every error message.
    outcome.start = app::decideStartUp("tesvirk", arguments, variable, uid, probes);
    outcome.environment = environment;
    // A setting with a value sets the variable, and one without removes it. They are applied in
    // order.
    for (const app::Setting& setting : outcome.start.settings) {
        if (setting.value) outcome.environment[setting.name] = *setting.value;
        else outcome.environment.erase(setting.name);
    }
    return outcome;
}

void expectAfter(const Outcome& outcome, const After& expected)
{
    // Every case checked this way must start without an error.
    EXPECT_TRUE(outcome.start.error.isEmpty()) << outcome.start.error.toStdString();
    // Only the listed variables are compared, and nullopt means the variable must be absent.
    for (const auto& [name, value] : expected) {
        const auto found = outcome.environment.find(name);
        // As strings, which a failure prints readably.
        const auto text = [](const std::optional<QByteArray>& v) { return v ? std::optional(v->toStdString()) : std::nullopt; };
        EXPECT_EQ(text(found == outcome.environment.end() ? std::nullopt : std::optional(found->second)), text(value))
            << name.toStdString();
    }
}

} // namespace

TEST(StartUp, RunsOnXUnlessThePlatformIsChosen)
{
    // An unset or empty QT_QPA_PLATFORM becomes xcb, even in a Wayland session, and a non-empty
    // value is kept as given. A -platform or --platform argument with a value adds no variable. A
    // bare -platform, or platform without a dash, does not count.
    const struct {
        const char* name;
        Variables environment;
        QList<QByteArray> arguments;
        std::optional<QByteArray> platform;  // QT_QPA_PLATFORM afterwards
    } cases[] = {
        {"an X session", {{"DISPLAY", ":0"}}, {}, "xcb"},
        {"a Wayland session",
         {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_SESSION_TYPE", "wayland"}},
         {},
         "xcb"},
        {"a platform set empty", {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", ""}}, {}, "xcb"},
        {"the tests' platform", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, "offscreen"},
        {"Wayland insisted on", {{"WAYLAND_DISPLAY", "wayland-0"}, {"QT_QPA_PLATFORM", "wayland"}}, {}, "wayland"},
        {"X chosen with options", {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "xcb:nograb"}}, {}, "xcb:nograb"},
        {"-platform", {{"WAYLAND_DISPLAY", "wayland-0"}}, {"-platform", "wayland"}, std::nullopt},
        {"--platform", {{"WAYLAND_DISPLAY", "wayland-0"}}, {"--platform", "offscreen"}, std::nullopt},
        {"-platform without a value", {{"DISPLAY", ":0"}}, {"-platform"}, "xcb"},
        {"other arguments only", {{"DISPLAY", ":0"}}, {"-display", ":0", "platform", "wayland"}, "xcb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectAfter(decide(c.environment, c.arguments), {{"QT_QPA_PLATFORM", c.platform}});
    }
}

TEST(StartUp, OnXTheDisplayMustServeOrOneLineSaysWhy)
{
    const Machine up;
    // No X server answers.
    const Machine down{.display = {.connects = false}};
    const Machine twoScreens{.display = {.connects = true, .screen = 1, .screens = 2}};
    // The probe reports screen 5 on a server with one screen.
    const Machine noScreen5{.display = {.connects = true, .screen = 5, .screens = 1}};
    // Screens count from 0, so with one screen, screen 1 is one past the last.
    const Machine noScreen1{.display = {.connects = true, .screen = 1, .screens = 1}};
    // Longer than the 80 bytes the message keeps, so its shortened form with an ellipsis is
    // checked.
    const QByteArray veryLong(120000, '7');
    // The X probe runs only when X is the platform: a -display argument wins over DISPLAY, and a
    // -platform argument wins over QT_QPA_PLATFORM. An error is one line holding the quoted name
    // and, for a missing screen, the reason. Non-printing bytes and invalid UTF-8 become \xNN, a
    // backslash is doubled, and printable UTF-8 stays.
    const struct {
        const char* name;
        Variables environment;
        QList<QByteArray> arguments;
        Machine machine;
        std::optional<QByteArray> asked;  // the display probed; none: not probed
        QByteArray error;
    } cases[] = {
        {"X by default", {{"DISPLAY", ":0"}}, {}, up, ":0", ""},
        {"X by default, no server",
         {{"DISPLAY", ":5"}, {"WAYLAND_DISPLAY", "wayland-0"}},
         {},
         down,
         ":5",
         "tesvirk: Kein X-Display erreichbar unter „:5“."},
        {"DISPLAY not set", {}, {}, up, std::nullopt, "tesvirk: Kein X-Display erreichbar: DISPLAY ist nicht gesetzt."},
        {"DISPLAY set empty", {{"DISPLAY", ""}}, {}, up, std::nullopt,
         "tesvirk: Kein X-Display erreichbar: DISPLAY ist nicht gesetzt."},
        {"a second screen that exists", {{"DISPLAY", ":0.1"}}, {}, twoScreens, ":0.1", ""},
        {"a screen the server lacks",
         {{"DISPLAY", ":0.5"}},
         {},
         noScreen5,
         ":0.5",
         "tesvirk: Kein X-Display erreichbar unter „:0.5“: Bildschirm 5 gibt es dort nicht."},
        {"the screen after the last",
         {{"DISPLAY", ":0.1"}},
         {},
         noScreen1,
         ":0.1",
         "tesvirk: Kein X-Display erreichbar unter „:0.1“: Bildschirm 1 gibt es dort nicht."},
        // The name is shown as one line of printable text, whatever it holds.
        {"a newline", {{"DISPLAY", ":0\nzweite Zeile"}}, {}, down, ":0\nzweite Zeile",
         "tesvirk: Kein X-Display erreichbar unter „:0\\x0azweite Zeile“."},
        {"terminal escapes", {{"DISPLAY", "\x1b]0;Titel\x07\x1b[2J:0\r\t\x7f"}}, {}, down,
         "\x1b]0;Titel\x07\x1b[2J:0\r\t\x7f",
         "tesvirk: Kein X-Display erreichbar unter „\\x1b]0;Titel\\x07\\x1b[2J:0\\x0d\\x09\\x7f“."},
        {"bytes that are no UTF-8", {{"DISPLAY", "\xff:\xc3(\xe2\x82:\xc0\xafx\xed\xa0\x80"}}, {}, down,
         "\xff:\xc3(\xe2\x82:\xc0\xafx\xed\xa0\x80",
         "tesvirk: Kein X-Display erreichbar unter „\\xff:\\xc3(\\xe2\\x82:\\xc0\\xafx\\xed\\xa0\\x80“."},
        {"UTF-8 that prints, and what does not", {{"DISPLAY", "größe:0\u202e\u00a0€\U0001F600\u0085\u2028"}}, {}, down,
         "größe:0\u202e\u00a0€\U0001F600\u0085\u2028",
         "tesvirk: Kein X-Display erreichbar unter „größe:0\\xe2\\x80\\xae\u00a0€\U0001F600\\xc2\\x85\\xe2\\x80\\xa8“."},
        {"a backslash", {{"DISPLAY", "\\x41:0"}}, {}, down, "\\x41:0",
         "tesvirk: Kein X-Display erreichbar unter „\\\\x41:0“."},
        {"a screen the server lacks, in a long name", {{"DISPLAY", veryLong + ".5"}}, {}, noScreen5, veryLong + ".5",
         "tesvirk: Kein X-Display erreichbar unter „" + veryLong.left(80) + "…“: Bildschirm 5 gibt es dort nicht."},
        {"X chosen", {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":0"}}, {}, up, ":0", ""},
        {"X chosen in capitals with options", {{"QT_QPA_PLATFORM", "XCB:nograb"}, {"DISPLAY", ":0"}}, {}, up, ":0", ""},
        {"X in arguments over the tests' platform",
         {{"QT_QPA_PLATFORM", "offscreen"}, {"DISPLAY", ":0"}},
         {"-platform", "xcb"},
         down,
         ":0",
         "tesvirk: Kein X-Display erreichbar unter „:0“."},
        {"-display over DISPLAY", {{"DISPLAY", ":0"}}, {"--display", ":3"}, up, ":3", ""},
        {"the tests' platform", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, down, std::nullopt, ""},
        {"Wayland", {{"QT_QPA_PLATFORM", "wayland"}}, {}, down, std::nullopt, ""},
        {"Wayland, else X", {{"QT_QPA_PLATFORM", "wayland;xcb"}}, {}, down, std::nullopt, ""},
        {"the tests' platform in arguments over X",
         {{"QT_QPA_PLATFORM", "xcb"}},
         {"-platform", "offscreen"},
         down,
         std::nullopt,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = decide(c.environment, c.arguments, c.machine);
        // Both sides are compared as text, with (none) for no probe, so a mismatch prints
        // readably.
        EXPECT_EQ(outcome.displayAsked.value_or("(none)").toStdString(), c.asked.value_or("(none)").toStdString());
        EXPECT_EQ(outcome.start.error.toStdString(), c.error.toStdString());
    }
}

TEST(StartUp, StartsNoSessionBusButKeepsOneThatExists)
{
    // The bus socket counts only when it lies in a runtime folder that is private.
    const Machine busInRuntimeFolder{.privateDirectories = {"/run/user/1000"}, .ownSockets = {"/run/user/1000/bus"}};
    // The socket is the user's own, but its folder is not private.
    const Machine busInOpenFolder{.ownSockets = {"/run/user/1000/bus"}};
    const Variables named{{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/x"}};
    // A named address is kept unless any of its ;-separated entries uses autolaunch or unixexec,
    // in any letter case and after spaces. The user's socket in a private runtime folder leaves
    // the variable unset, and anything else becomes disabled:. AT_SPI_BUS_ADDRESS stays only
    // beside a kept named address and only if it names no such transport.
    const struct {
        const char* name;
        Variables environment;
        Machine machine;
        std::optional<QByteArray> address;        // DBUS_SESSION_BUS_ADDRESS afterwards
        std::optional<QByteArray> accessibility;  // AT_SPI_BUS_ADDRESS afterwards
    } cases[] = {
        {"a bus named", named, {}, "unix:path=/x", std::nullopt},
        {"the user's bus socket", {{"XDG_RUNTIME_DIR", "/run/user/1000"}}, busInRuntimeFolder, std::nullopt,
         std::nullopt},
        {"a runtime folder without a bus", {{"XDG_RUNTIME_DIR", "/run/user/1000"}}, {}, "disabled:", std::nullopt},
        {"a bus socket in a runtime folder that does not suit", {{"XDG_RUNTIME_DIR", "/run/user/1000"}},
         busInOpenFolder, "disabled:", std::nullopt},
        {"no runtime folder named", {}, busInRuntimeFolder, "disabled:", std::nullopt},
        {"an address set empty", {{"DBUS_SESSION_BUS_ADDRESS", ""}}, {}, "disabled:", std::nullopt},
        // Addresses that would run a program.
        {"autolaunch", {{"DBUS_SESSION_BUS_ADDRESS", "autolaunch:"}}, busInRuntimeFolder, "disabled:", std::nullopt},
        {"autolaunch with a scope", {{"DBUS_SESSION_BUS_ADDRESS", "autolaunch:scope=*user"}}, {}, "disabled:",
         std::nullopt},
        {"unixexec", {{"DBUS_SESSION_BUS_ADDRESS", "unixexec:path=/bin/sh,argv1=-c"}}, {}, "disabled:", std::nullopt},
        {"autolaunch should a socket fail", {{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/x;autolaunch:"}}, {},
         "disabled:", std::nullopt},
        {"unixexec in capitals after a space", {{"DBUS_SESSION_BUS_ADDRESS", "tcp:host=localhost,port=1; UNIXEXEC:path=/bin/true"}},
         {}, "disabled:", std::nullopt},
        {"a transport whose name only begins alike", {{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/autolaunch"}}, {},
         "unix:path=/autolaunch", std::nullopt},
        // The accessibility bus, which the bridge follows by itself.
        {"an accessibility bus beside a bus named",
         {{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/x"}, {"AT_SPI_BUS_ADDRESS", "unix:path=/a"}},
         {},
         "unix:path=/x",
         "unix:path=/a"},
        {"an accessibility bus without a session bus", {{"AT_SPI_BUS_ADDRESS", "unix:path=/a"}}, {}, "disabled:",
         std::nullopt},
        {"an accessibility bus beside autolaunch",
         {{"DBUS_SESSION_BUS_ADDRESS", "autolaunch:"}, {"AT_SPI_BUS_ADDRESS", "unix:path=/a"}},
         {},
         "disabled:",
         std::nullopt},
        {"an accessibility bus that autolaunches",
         {{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/x"}, {"AT_SPI_BUS_ADDRESS", "autolaunch:"}},
         {},
         "unix:path=/x",
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // -platform offscreen keeps the X probe out of these cases.
        expectAfter(decide(c.environment, {"-platform", "offscreen"}, c.machine),
                    {{"DBUS_SESSION_BUS_ADDRESS", c.address}, {"AT_SPI_BUS_ADDRESS", c.accessibility}});
    }
}

TEST(StartUp, NamesARuntimeFolderThatSuitsTheToolkit)
{
    // A named private folder is kept; otherwise /run/user/1000, then HOME, is taken if private. If
    // none suits, a named folder stays as it was and an unnamed one stays unset. An empty value
    // counts as unnamed.
    const struct {
        const char* name;
        Variables environment;
        std::set<QByteArray> privateDirectories;
        std::optional<QByteArray> folder;  // XDG_RUNTIME_DIR afterwards
    } cases[] = {
        {"one named", {{"XDG_RUNTIME_DIR", "/tmp/mine"}, {"HOME", "/home/u"}}, {"/run/user/1000", "/tmp/mine"}, "/tmp/mine"},
        {"one named that does not suit", {{"XDG_RUNTIME_DIR", "/tmp/mine"}, {"HOME", "/home/u"}}, {"/run/user/1000"},
         "/run/user/1000"},
        {"one named that does not suit, nor any other", {{"XDG_RUNTIME_DIR", "/tmp/mine"}, {"HOME", "/home/u"}}, {},
         "/tmp/mine"},
        {"the login's", {{"HOME", "/home/u"}}, {"/run/user/1000", "/home/u"}, "/run/user/1000"},
        {"set empty", {{"XDG_RUNTIME_DIR", ""}, {"HOME", "/home/u"}}, {"/run/user/1000"}, "/run/user/1000"},
        {"the home folder", {{"HOME", "/home/u"}}, {"/home/u", "/run/user/1001"}, "/home/u"},
        {"no folder suits", {{"HOME", "/home/u"}}, {"/run/user/1001"}, std::nullopt},
        {"no home", {}, {""}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectAfter(decide(c.environment, {"-platform", "offscreen"}, {.privateDirectories = c.privateDirectories}),
                    {{"XDG_RUNTIME_DIR", c.folder}});
    }
}

TEST(StartUp, JoinsNoSessionManager)
{
    // SESSION_MANAGER is removed whatever it holds, even when empty. DISPLAY, together with the
    // default machine, keeps the X check from failing.
    for (const char* manager : {"tcp/127.0.0.1:4711", "local/elsewhere:/tmp/.ICE-unix/42", ""}) {
        SCOPED_TRACE(manager);
        expectAfter(decide({{"SESSION_MANAGER", manager}, {"DISPLAY", ":0"}}), {{"SESSION_MANAGER", std::nullopt}});
    }
}

TEST(StartUp, TheFolderProbeTakesOnlyAPrivateFolderOfItsOwn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray top = QFile::encodeName(dir.path());
    // mkdir's mode is reduced by the umask, so chmod then sets the exact bits.
    const auto folder = [&](const char* name, mode_t mode) {
        const QByteArray path = top + '/' + name;
        EXPECT_EQ(mkdir(path.constData(), 0700), 0) << name;
        EXPECT_EQ(chmod(path.constData(), mode), 0) << name;
        return path;
    };
    // link is a symbolic link to a private folder, and file is a plain file with owner-only bits;
    // neither is taken.
    const QByteArray own = folder("own", 0700), link = top + "/link", file = top + "/file";
    ASSERT_EQ(symlink(own.constData(), link.constData()), 0);
    ASSERT_TRUE(QFile(QFile::decodeName(file)).open(QIODevice::WriteOnly));
    QFile::setPermissions(QFile::decodeName(file), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Any bit for group or others is refused, and so is an owner without write permission. A path
    // that does not exist is refused too.
    const struct {
        QByteArray path;
        bool taken;
    } cases[] = {
        {own, true},
        {folder("sticky", 01700), true},  // the toolkit looks at the permission bits only
        {folder("open", 0755), false},
        {folder("group", 0750), false},
        {folder("shared", 0770), false},
        {folder("entered", 0701), false},
        {folder("read", 0500), false},
        {link, false},
        {file, false},
        {top + "/missing", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // This calls the real probe on the real file system, not a made-up one.
        EXPECT_EQ(app::privateDirectory(c.path), c.taken);
    }
}
