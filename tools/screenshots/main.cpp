// Renders every form as it first shows, the desktop with its start menu open on two screen
// heights and the shut-down progress part way, as PNG files into the folder given.
#include "project_description.h"
#include "qt_convert.h"
#include "world.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

namespace {

// The screenshot's name carries this value, while the clock advances fifty times it (10000).
constexpr rt::Millis progressTicks = 200;

// Qt picks the format from the .png suffix. A failure is reported and returned instead of thrown,
// so the remaining shots are still taken.
bool save(const QImage& shot, const QDir& dir, const QString& name)
{
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    if (shot.save(path)) return true;
    std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
    return false;
}

bool shootAll(const QDir& dir)
{
    bool ok = true;
    // Each form gets a fresh World, so no state carries from one shot into the next.
    for (const rt::FormDef& def : app::project().forms) {
        support::World w(app::project());
        w.form(def.name).show();
        ok &= save(w.form(def.name).render(), dir, rt::qstr(def.name));
    }
    for (int height : {480, 768}) {
        // 4:3 screens: 640x480 and 1024x768.
        support::World w(app::project(), QSize(height * 4 / 3, height));
        rt::Form& deskt = w.form("deskt");
        deskt.show();
        // Measured from the screen bottom, so the same click reaches the button at both heights.
        support::click(deskt, 450, w.runtime.screenHeight() - 225);  // the start button
        ok &= save(deskt.render(), dir, QStringLiteral("deskt-%1-open").arg(height));
    }
    support::World w(app::project());
    w.form("shutdown").show();
    // The click on the shutdown form is followed by clock advance; the shot is of the shutdown2
    // form.
    support::click(w.form("shutdown"), 600, 300);
    w.advance(progressTicks * 50);
    ok &= save(w.form("shutdown2").render(), dir, QStringLiteral("shutdown2-%1").arg(progressTicks));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    // Setting the platform must precede QApplication, which picks it when constructed; a user's
    // own setting is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // mkpath creates any missing parents and also succeeds when the folder exists.
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "screenshots: cannot make %s\n", argv[1]);
        return 1;
    }
    // Exit codes: 2 for wrong usage, 1 for any failed shot or thrown error, 0 otherwise.
    try {
        return shootAll(dir) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "screenshots: %s\n", e.what());
        return 1;
    }
}
