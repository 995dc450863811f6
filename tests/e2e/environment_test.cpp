// What the program meets around it: no X display or screen to open, no session bus or runtime folder named, a
// session manager named; whatever it meets, it runs no other program and contacts no one.
#include "session.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
                 {live + ".5", "Kein X-Display erreichbar unter „" + live + ".5“: Bildschirm 5 gibt es dort nicht."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display.isEmpty() ? "(unset)" : c.display.constData());
        QProcessEnvironment environment = environmentWithout({QStringLiteral("QT_QPA_PLATFORM")});
        if (c.display.isEmpty()) environment.remove(QStringLiteral("DISPLAY"));
        else environment.insert(QStringLiteral("DISPLAY"), QString::fromUtf8(c.display));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TESVIRK_PATH), {});
        ASSERT_TRUE(program.waitForFinished(30000)) << "the program did not end";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1);
        EXPECT_EQ(program.readAllStandardError().toStdString(), ("tesvirk: " + c.said + '\n').toStdString());
        EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
    }
}

TEST(Environment, RunsNoOtherProgramEvenWithoutASessionBus)
{
    // The D-Bus library would start a bus through this program; without it nothing shows that none is started.
    ASSERT_TRUE(QFile::exists(QStringLiteral("/usr/bin/dbus-launch"))) << "install dbus-x11 (scripts/setup.sh does)";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString runtime = dir.filePath(QStringLiteral("run")), trace = dir.filePath(QStringLiteral("trace"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = environmentWithout({QStringLiteral("DBUS_SESSION_BUS_ADDRESS")});
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);  // holds no bus socket

    Session s(Launch{.environment = environment,
                     .wrapper = {QStringLiteral("strace"), QStringLiteral("-f"), QStringLiteral("--seccomp-bpf"),
                                 QStringLiteral("-qq"), QStringLiteral("-e"), QStringLiteral("trace=execve"),
                                 QStringLiteral("-o"), trace}});
    s.waitForDesktop();
    Session::doubleClick(54, 283);  // the word processor's splash and document: widgets the bridge would see
    ASSERT_TRUE(s.waitFor([&] { return !near(s.pixel(512, 384), navy, 20); }, 5000)) << "no word processor";
    ASSERT_TRUE(s.running());

    // The tracer's one child is the program; once it has gone, the tracer ends and has written all it saw, unless
    // programs the program started still run (the session then stops the tracer).
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(s.processId()));
    ASSERT_TRUE(children.open(QIODevice::ReadOnly));
    const pid_t program = children.readAll().trimmed().toInt();
    ASSERT_GT(program, 0);
    ASSERT_EQ(kill(program, SIGKILL), 0);
    s.waitForExit(10000);

    QFile traced(trace);
    ASSERT_TRUE(traced.open(QIODevice::ReadOnly));
    QStringList programs;
    for (const QByteArray& line : traced.readAll().split('\n')) {
        const qsizetype call = line.indexOf(" execve(\"");
        if (call >= 0) programs << QString::fromUtf8(line.mid(call + 9)).section('"', 0, 0);
    }
    EXPECT_EQ(programs.join(' ').toStdString(), TESVIRK_PATH);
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
