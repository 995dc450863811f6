// End-to-end tests: the built `tesvirk` runs under Xvfb (1024 x 768), under the window manager (and
// panel) that $MORVANE_E2E_WM names or under none; this test program watches the screen through Qt's X11
// platform and drives the mouse and keys with xdotool.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace e2e {

// How tesvirk is started.
struct Launch {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QStringList wrapper;      // a program with its arguments that runs tesvirk, such as a tracer
    bool keepErrors = false;  // what it writes to stderr is kept for the test instead of shown
};

// What stands while stray input comes: a scene form over the desktop, a message box in front, or a
// full-screen form of one colour (the prompt, the crash screen) that hides the desktop.
struct Standing {
    bool box = false;
    std::optional<QRgb> fullScreen;
    // It counts every key, and a manager with no other window to switch to may hand Alt+Tab on to it
    // as the keys they are (mutter does now and then): Alt+Tab is left out.
    bool countsKeys = false;
};

class Session {
public:
    Session();   // starts tesvirk
    explicit Session(const QProcessEnvironment& environment);
    explicit Session(const Launch& launch);
    ~Session();  // kills it if it still runs

    QImage screen() const;
    // Keeps a screenshot in $MORVANE_E2E_SHOTS, when set, for a person to look at.
    void keep(const QString& name) const;
    QRgb pixel(int x, int y) const { return screen().pixel(x, y); }
    // Polls until cond holds; false after `ms` milliseconds.
    bool waitFor(const std::function<bool()>& cond, int ms) const;
    bool waitForPixel(int x, int y, QRgb colour, int ms, int tolerance = 8) const;
    // How many pixels of `area` on the screen, or on one screenshot, match.
    int countPixels(const QRect& area, const std::function<bool(QRgb)>& match) const;
    static int countPixels(const QImage& shot, const QRect& area, const std::function<bool(QRgb)>& match);
    bool running() const { return program_.state() != QProcess::NotRunning; }
    qint64 processId() const { return program_.processId(); }
    bool waitForExit(int ms);
    int exitCode() const { return program_.exitCode(); }
    QProcess::ExitStatus exitStatus() const { return program_.exitStatus(); }
    // What it has written to stderr so far, when launched to keep it.
    QString errors();

    void waitForDesktop();  // the splash's hand-over has happened
    // Input a user might throw in while a scene or box stands: clicks on bare desktop, on the start
    // button and on the taskbar strip, and under a window manager its Alt+Tab. Each may make the
    // manager raise the desktop or a panel, which must neither bury the scene (`inFront` must hold for
    // a while after each) nor lie over the program; a box stays centred with its title shown.
    void strayClicks(const std::function<bool()>& inFront, const Standing& standing = {}) const;
    // Whether `shot` shows the program's own edges where a panel would lie: the desktop's navy along
    // the top right of the icons and the start button with the taskbar strip along the bottom, or the
    // colour of the full-screen form along both edges.
    testing::AssertionResult uncovered(const QImage& shot, const Standing& standing) const;
    // Whether `shot` shows a message box drawn by the program, centred, with its title bar and title.
    static testing::AssertionResult centredBox(const QImage& shot);
    bool managed() const { return windowManager_.state() != QProcess::NotRunning; }

    static void xdotool(const QStringList& args);
    // Runs xdotool for at most 10 s; its exit code, or -1 (and a failure) when it did not end.
    static int runXdotool(const QStringList& args);
    static void click(int x, int y);
    static void doubleClick(int x, int y);
    static void moveTo(int x, int y);
    static void key(const QString& name);

private:
    void startWindowManager();
    void startInGroup(QProcess& process, const QStringList& command);
    static void stopGroup(QProcess& process);
    void keepShot(const QImage& shot, const QString& name) const;

    QTemporaryDir managerHome_;  // HOME and the XDG folders of the window manager and panel
    QImage startButton_, strip_, startMenu_;  // the desktop's pictures along the bottom
    mutable int coveredShots_ = 0;
    QProcess windowManager_;
    QProcess panel_;
    QProcess program_;
    QString errors_;
};

bool near(QRgb a, QRgb b, int tolerance = 8);
// Print and the black of pictures.
bool dark(QRgb c);
// The painted blue of a title bar or a splash band, which the desktop's navy is not.
bool paintedBlue(QRgb c);

constexpr QRgb navy = qRgb(0, 0, 128);
// The frame around a message box, and the face of its body.
constexpr QRgb boxFrame = qRgb(0, 19, 140), boxFace = qRgb(236, 233, 216);
constexpr int screenWidth = 1024, screenHeight = 768;

} // namespace e2e
