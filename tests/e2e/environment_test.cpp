// What the program meets around it: no X display to open, no session bus named.
#include "session.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace e2e;

TEST(Environment, WithoutAReachableDisplayOneGermanLineAndExitCode1)
{
    const struct {
        const char* display;  // nullptr: not set
        const char* named;
    } cases[] = {{nullptr, "DISPLAY ist nicht gesetzt"}, {":987", "„:987“"}, {"garbage", "„garbage“"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display ? c.display : "(unset)");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (c.display) environment.insert(QStringLiteral("DISPLAY"), QString::fromUtf8(c.display));
        else environment.remove(QStringLiteral("DISPLAY"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TESVIRK_PATH), {});
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1);
        const QString error = QString::fromUtf8(program.readAllStandardError()).trimmed();
        EXPECT_TRUE(error.contains(QStringLiteral("Kein X-Display erreichbar"))) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.named))) << error.toStdString();
        EXPECT_FALSE(error.contains('\n')) << error.toStdString();
        EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
    }
}

TEST(Environment, WithoutASessionBusNoDbusLaunchIsRun)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bin = dir.filePath(QStringLiteral("bin")), runtime = dir.filePath(QStringLiteral("run"));
    const QString mark = dir.filePath(QStringLiteral("dbus-launch-was-run"));
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile fake(bin + QStringLiteral("/dbus-launch"));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write(QStringLiteral("#!/bin/sh\ntouch '%1'\nexit 1\n").arg(mark).toUtf8());
    fake.close();
    fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);  // holds no bus socket
    environment.insert(QStringLiteral("PATH"), bin + ':' + environment.value(QStringLiteral("PATH")));
    Session s(environment);
    s.waitForDesktop();
    Session::doubleClick(54, 283);  // the word processor's splash and document: widgets the bridge would see
    ASSERT_TRUE(s.waitFor([&] { return !near(s.pixel(512, 384), navy, 20); }, 5000)) << "no word processor";
    EXPECT_TRUE(s.running());
    EXPECT_FALSE(QFile::exists(mark)) << "dbus-launch was run";
}
