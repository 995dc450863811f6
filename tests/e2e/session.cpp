// The end-to-end session: the program under test, screenshots and simulated input.
#include "session.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>

namespace e2e {

bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

bool dark(QRgb c) { return qRed(c) < 110 && qGreen(c) < 110 && qBlue(c) < 110; }

bool paintedBlue(QRgb c) { return qBlue(c) > qRed(c) + 60 && !near(c, navy, 30); }

Session::Session() : Session(QProcessEnvironment::systemEnvironment()) {}

Session::Session(const QProcessEnvironment& environment)
{
    program_.setProcessEnvironment(environment);
    program_.setProgram(QStringLiteral(TESVIRK_PATH));
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start();
    EXPECT_TRUE(program_.waitForStarted(10000));
}

Session::~Session()
{
    if (running()) {
        program_.kill();
        program_.waitForFinished(5000);
    }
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
