// What the program meets around it: no X display or screen to open, no session bus or runtime folder named, bus
// addresses that would run a program, a runtime folder it would have to make, a session manager named; whatever it
// meets, it runs no other program and contacts no one but the X server and the user's own bus.
#include "session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace e2e;

namespace {

QProcessEnvironment environmentWithout(const QStringList& names)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : names) environment.remove(name);
    return environment;
}

// A TCP port on the loopback that only counts who connects.
class Listener {
public:
    Listener()
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        socket_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), length), 0);
        EXPECT_EQ(listen(socket_, 8), 0);
        EXPECT_EQ(getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length), 0);
        port_ = ntohs(address.sin_port);
    }
    ~Listener() { close(socket_); }
    int port() const { return port_; }
    // Takes the connections made so far, without waiting.
    int connections()
    {
        for (int accepted; (accepted = accept(socket_, nullptr, nullptr)) >= 0;) {
            close(accepted);
            ++connections_;
        }
        return connections_;
    }

private:
    int socket_ = -1;
    int port_ = 0;
    int connections_ = 0;
};

// What a traced run of the program did until the desktop, and `meanwhile` after it, had shown.
struct Traced {
    QStringList programs;  // every program run, the first being tesvirk
    QStringList contacts;  // every socket connected to but the system's own: a Unix path, or "inet" for a network one
    QString errors;
};

Traced traced(const QProcessEnvironment& environment, const std::function<void(Session&)>& meanwhile = {})
{
    // The D-Bus library would start a bus through this program; without it nothing shows that none is started.
    EXPECT_TRUE(QFile::exists(QStringLiteral("/usr/bin/dbus-launch"))) << "install dbus-x11 (scripts/setup.sh does)";
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    const QString trace = dir.filePath(QStringLiteral("trace"));
    Traced seen;
    {
        Session s(Launch{.environment = environment,
                         .wrapper = {QStringLiteral("strace"), QStringLiteral("-f"), QStringLiteral("--seccomp-bpf"),
                                     QStringLiteral("-qq"), QStringLiteral("-e"), QStringLiteral("trace=execve,connect"),
                                     QStringLiteral("-o"), trace},
                         .keepErrors = true});
        s.waitForDesktop();
        if (meanwhile) meanwhile(s);
        EXPECT_TRUE(s.running());

        // The tracer's one child is the program; once it has gone, the tracer ends and has written all it saw,
        // unless programs the program started still run (the session then stops the tracer).
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(s.processId()));
        EXPECT_TRUE(children.open(QIODevice::ReadOnly));
        const pid_t program = children.readAll().trimmed().toInt();
        EXPECT_GT(program, 0);
        if (program > 0) {
            EXPECT_EQ(kill(program, SIGKILL), 0);
        }
        s.waitForExit(10000);
        seen.errors = s.errors();
    }

    QFile file(trace);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype call = line.indexOf(" execve(\"");
        if (call >= 0) seen.programs << QString::fromUtf8(line.mid(call + 9)).section('"', 0, 0);
        if (!line.contains(" connect(")) continue;
        const qsizetype path = line.indexOf("sun_path=");
        const QString contact = path >= 0 ? QString::fromUtf8(line.mid(path + 9)).remove('@').section('"', 1, 1)
                                          : QStringLiteral("inet");
        // The X server, and the C library's name service cache, which the toolkit asks for the user's name.
        if (!contact.startsWith(QStringLiteral("/tmp/.X11-unix/")) && !contact.endsWith(QStringLiteral("/nscd/socket")))
            seen.contacts << contact;
    }
    return seen;
}

} // namespace

TEST(Environment, WithoutAUsableDisplayOneGermanLineAndExitCode1)
{
    const QByteArray live = qgetenv("DISPLAY");
    const struct {
        QByteArray display;  // empty: not set
        QByteArray said;
    } cases[] = {{"", "Kein X-Display erreichbar: DISPLAY ist nicht gesetzt."},
                 {":987", "Kein X-Display erreichbar unter „:987“."},
                 {"garbage", "Kein X-Display erreichbar unter „garbage“."},
                 {live + ".5", "Kein X-Display erreichbar unter „" + live + ".5“: Bildschirm 5 gibt es dort nicht."},
                 {live + ".1", "Kein X-Display erreichbar unter „" + live + ".1“: Bildschirm 1 gibt es dort nicht."},
                 {"\x1b[31m" + live + "\n", "Kein X-Display erreichbar unter „\\x1b[31m" + live + "\\x0a“."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display.isEmpty() ? "(unset)" : c.display.toPercentEncoding().constData());
        QProcessEnvironment environment = environmentWithout({QStringLiteral("QT_QPA_PLATFORM")});
        if (c.display.isEmpty()) environment.remove(QStringLiteral("DISPLAY"));
        else environment.insert(QStringLiteral("DISPLAY"), QString::fromUtf8(c.display));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TESVIRK_PATH), {});
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1);
        EXPECT_EQ(program.readAllStandardError().toStdString(), ("tesvirk: " + c.said + '\n').toStdString());
        EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
    }
}

TEST(Environment, RunsNoOtherProgramEvenWithoutASessionBus)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString runtime = dir.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = environmentWithout({QStringLiteral("DBUS_SESSION_BUS_ADDRESS")});
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);  // holds no bus socket

    const Traced seen = traced(environment, [](Session& s) {
        Session::doubleClick(54, 283);  // the word processor's splash and document: widgets the bridge would see
        ASSERT_TRUE(s.waitFor([&] { return !near(s.pixel(512, 384), navy, 20); }, 5000)) << "no word processor";
    });
    EXPECT_EQ(seen.programs.join(' ').toStdString(), TESVIRK_PATH);
}

// A session bus of the test's own, which the user's environment may name.
class Bus {
public:
    explicit Bus(const QString& socket) : address_(QStringLiteral("unix:path=") + socket)
    {
        daemon_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        daemon_.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--nopidfile", "--print-address=1",
                                                     "--address=" + address_});
        // It prints its address once it takes connections.
        EXPECT_TRUE(daemon_.waitForReadyRead(10000)) << "the bus named no address within 10 s";
    }
    ~Bus()
    {
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }
    QString address() const { return address_; }

private:
    QString address_;
    QProcess daemon_;
};

TEST(Environment, DeclinesWhatWouldRunAProgramOrMakeAFolderAndKeepsTheUsersBus)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString home = dir.filePath(QStringLiteral("home")), temporary = dir.filePath(QStringLiteral("tmp")),
                  linkedHome = dir.filePath(QStringLiteral("linked")), missing = dir.filePath(QStringLiteral("missing")),
                  accessibility = dir.filePath(QStringLiteral("a11y"));
    for (const QString& folder : {home, temporary}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ASSERT_TRUE(QFile::link(home, linkedHome));
    const Bus bus(dir.filePath(QStringLiteral("bus")));
    const QString socket = bus.address().section('=', 1);
    const QString ran = dir.filePath(QStringLiteral("ran"));

    using Variables = std::map<QString, QString>;
    const struct {
        const char* name;
        Variables variables;  // over the session's, less the bus addresses and the runtime folder
        QStringList contacts;    // sockets other than the X server's
        bool folderMade;         // a runtime folder the toolkit made in the temporary folder
    } cases[] = {
        {"a bus autolaunched", {{"DBUS_SESSION_BUS_ADDRESS", "autolaunch:"}}, {}, false},
        {"a program as the bus", {{"DBUS_SESSION_BUS_ADDRESS", "unixexec:path=/usr/bin/touch,argv1=" + ran}}, {}, false},
        {"a socket, else autolaunched", {{"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + missing + ";autolaunch:"}}, {},
         false},
        {"an accessibility bus without a session bus", {{"AT_SPI_BUS_ADDRESS", "unix:path=" + accessibility}}, {}, false},
        {"the user's bus", {{"DBUS_SESSION_BUS_ADDRESS", bus.address()}}, {socket}, false},
        {"the user's bus with an accessibility bus autolaunched",
         {{"DBUS_SESSION_BUS_ADDRESS", bus.address()}, {"AT_SPI_BUS_ADDRESS", "autolaunch:"}},
         {socket},
         false},
        {"a runtime folder named that does not exist", {{"XDG_RUNTIME_DIR", missing}}, {}, false},
        {"a home that is a symbolic link", {{"HOME", linkedHome}}, {}, !QFileInfo(QStringLiteral("/run/user/%1").arg(getuid())).isDir()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment = environmentWithout(
            {QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("AT_SPI_BUS_ADDRESS"),
             QStringLiteral("XDG_RUNTIME_DIR")});
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("TMPDIR"), temporary);
        for (const auto& [name, value] : c.variables) environment.insert(name, value);

        const Traced seen = traced(environment);
        EXPECT_EQ(seen.programs.join(' ').toStdString(), TESVIRK_PATH);
        EXPECT_EQ(seen.contacts.join(' ').toStdString(), c.contacts.join(' ').toStdString());
        EXPECT_FALSE(QFile::exists(ran) || QFile::exists(missing));
        const QStringList inHome = QDir(home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        EXPECT_EQ(inHome.join(' ').toStdString(), "");
        // The toolkit refuses no folder the program names; it only warns that it has to make one.
        EXPECT_FALSE(seen.errors.contains(QStringLiteral("QStandardPaths: runtime directory"))) << seen.errors.toStdString();
        QDir made(temporary);
        EXPECT_EQ(!made.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty(), c.folderMade);
        made.removeRecursively();
        ASSERT_TRUE(QDir().mkpath(temporary));
        QFile::setPermissions(temporary, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST(Environment, ContactsNoSessionManager)
{
    Listener manager;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SESSION_MANAGER"), QStringLiteral("tcp/127.0.0.1:%1").arg(manager.port()));
    Session s(environment);
    // The toolkit would wait for the manager's answer before any window shows.
    s.waitFor([&] { return manager.connections() > 0 || near(s.pixel(900, 100), navy); }, 20000);
    EXPECT_EQ(manager.connections(), 0);
    s.waitForDesktop();
}

TEST(Environment, WithoutARuntimeFolderNamedNoneIsMadeOrWarnedAbout)
{
    QTemporaryDir home, temporary;  // both only for this user (0700), as Qt wants a runtime folder
    ASSERT_TRUE(home.isValid() && temporary.isValid());
    QProcessEnvironment environment = environmentWithout({QStringLiteral("XDG_RUNTIME_DIR")});
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    Session s(Launch{.environment = environment, .keepErrors = true});
    s.waitForDesktop();
    const QStringList made = QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    EXPECT_EQ(made.join(' ').toStdString(), "");
    EXPECT_FALSE(s.errors().contains(QStringLiteral("QStandardPaths"))) << s.errors().toStdString();
}
