// The start-up decisions and the probes of this process's surroundings they are made on.
#include "startup.h"

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

// The value of the last "-NAME VALUE" or "--NAME VALUE" among the arguments, read as the toolkit reads them.
QByteArray option(const QList<QByteArray>& arguments, std::string_view name)
{
    QByteArray value;
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        QByteArrayView arg = arguments[i];
        if (arg.startsWith("--")) arg = arg.sliced(1);
        if (arg.startsWith('-') && arg.sliced(1) == QByteArrayView(name.data(), qsizetype(name.size())))
            value = arguments[++i];
    }
    return value;
}

// The toolkit tries a list of platforms separated by ";", each with ":"-separated options after its name.
bool onlyX(const QByteArray& platform)
{
    const QList<QByteArray> tried = platform.split(';');
    qsizetype named = 0;
    bool x = false;
    for (const QByteArray& entry : tried) {
        if (entry.isEmpty()) continue;
        ++named;
        x = entry.split(':').first().toLower() == "xcb";
    }
    return named == 1 && x;
}

QByteArray displayError(std::string_view program, const QByteArray& display, const DisplayProbe& probe)
{
    const QByteArray prefix = QByteArray(program.data(), qsizetype(program.size())) + ": Kein X-Display erreichbar";
    if (display.isEmpty()) return prefix + ": DISPLAY ist nicht gesetzt.";
    const QByteArray named = prefix + " unter „" + display + "“";
    if (!probe.connects) return named + '.';
    if (probe.screen < 0 || probe.screen >= probe.screens)
        return named + ": Bildschirm " + QByteArray::number(probe.screen) + " gibt es dort nicht.";
    return {};
}

} // namespace

QList<QByteArray> arguments(int argc, char** argv)
{
    QList<QByteArray> list;
    for (int i = 1; i < argc; ++i) list.append(argv[i]);
    return list;
}

StartUp decideStartUp(std::string_view program, const QList<QByteArray>& arguments, const Environment& environment,
                      unsigned uid, const Probes& probes)
{
    StartUp start;

    // The program draws an X desktop and places its windows itself, which a Wayland client cannot: unless the user
    // names a platform, it runs on X (Xwayland in a Wayland session) instead of the toolkit's Wayland first.
    QByteArray platform = option(arguments, "platform");
    if (platform.isEmpty()) platform = environment("QT_QPA_PLATFORM");
    if (platform.isEmpty()) {
        platform = "xcb";
        start.settings.push_back({"QT_QPA_PLATFORM", platform});
    }

    // The toolkit aborts with a misleading hint about reinstalling when it cannot use the X display; the user gets
    // one plain line instead. Other platforms (offscreen for the tests) report their own failures.
    if (onlyX(platform) && probes.display) {
        QByteArray display = option(arguments, "display");
        if (display.isEmpty()) display = environment("DISPLAY");
        start.error = displayError(program, display, display.isEmpty() ? DisplayProbe{} : probes.display(display));
        if (!start.error.isEmpty()) return start;
    }

    // With no session bus named, the accessibility bridge has the D-Bus library start one through dbus-launch. An
    // address of no known transport lets the bridge give up quietly. A bus that exists (named, or the user's bus
    // socket that the library finds by itself) is left as it is.
    const QByteArray runtimeDirectory = environment("XDG_RUNTIME_DIR");
    if (environment("DBUS_SESSION_BUS_ADDRESS").isEmpty() &&
        (runtimeDirectory.isEmpty() || !probes.ownSocket(runtimeDirectory + "/bus")))
        start.settings.push_back({"DBUS_SESSION_BUS_ADDRESS", "disabled:"});

    // The toolkit looks into its runtime folder at every start; with none named it warns and makes one under the
    // temporary folder. A folder that already suits it is named instead: the login's, else the home folder.
    if (runtimeDirectory.isEmpty()) {
        const QByteArray candidates[] = {QByteArray("/run/user/").append(QByteArray::number(uid)), environment("HOME")};
        for (const QByteArray& candidate : candidates) {
            if (!candidate.isEmpty() && probes.privateDirectory(candidate)) {
                start.settings.push_back({"XDG_RUNTIME_DIR", candidate});
                break;
            }
        }
    }

    // The program joins no session manager, and the toolkit would connect to the one named, near or far.
    start.settings.push_back({"SESSION_MANAGER", std::nullopt});
    return start;
}

bool prepareStartUp(std::string_view program, int argc, char** argv, const DisplayProber& displayProbe)
{
    const auto ownStat = [](const QByteArray& path, mode_t type) -> std::optional<mode_t> {
        struct stat status {};
        if (stat(path.constData(), &status) != 0 || (status.st_mode & S_IFMT) != type || status.st_uid != getuid())
            return std::nullopt;
        return status.st_mode & 07777;
    };
    const Probes probes{
        .display = displayProbe,
        .privateDirectory = [&](const QByteArray& path) { return ownStat(path, S_IFDIR) == mode_t(0700); },
        .ownSocket = [&](const QByteArray& path) { return ownStat(path, S_IFSOCK).has_value(); },
    };
    const StartUp start = decideStartUp(program, arguments(argc, argv), [](const char* name) { return qgetenv(name); },
                                        getuid(), probes);
    if (!start.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", start.error.constData());
        return false;
    }
    for (const Setting& setting : start.settings) {
        if (setting.value) qputenv(setting.name.constData(), *setting.value);
        else qunsetenv(setting.name.constData());
    }
    return true;
}

} // namespace app
