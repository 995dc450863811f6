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

// The display name as the error line shows it: printable text as it is, every other byte (and a line or paragraph
// separator) as \xNN, a backslash as \\, and a name too long for one line cut after its first characters.
QByteArray shownName(const QByteArray& name)
{
    constexpr qsizetype longest = 80;
    QByteArray shown;
    qsizetype i = 0;
    while (i < name.size() && shown.size() < longest) {
        const auto byte = uchar(name[i]);
        // A UTF-8 sequence: its length by the first byte, its code point as long as every follower is 10xxxxxx.
        const qsizetype length = byte < 0x80 ? 1 : byte >= 0xC2 && byte < 0xE0 ? 2 : byte >= 0xE0 && byte < 0xF0 ? 3
                                 : byte >= 0xF0 && byte < 0xF5 ? 4 : 0;
        char32_t code = length == 1 ? byte : length ? byte & (0x7F >> length) : 0;
        for (qsizetype k = 1; k < length; ++k) {
            const uchar follower = i + k < name.size() ? uchar(name[i + k]) : 0;
            code = (follower & 0xC0) == 0x80 ? code << 6 | (follower & 0x3F) : 0x110000;
        }
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        const bool valid = length && code >= least[length] && code < 0x110000 && (code < 0xD800 || code > 0xDFFF);
        const bool breaks = valid && (QChar::category(code) == QChar::Separator_Line ||
                                      QChar::category(code) == QChar::Separator_Paragraph);
        if (valid && byte != '\\' && QChar::isPrint(code) && !breaks) {
            shown += name.mid(i, length);
            i += length;
        } else {
            shown += byte == '\\' ? QByteArray("\\\\") : "\\x" + QByteArray::number(byte, 16).rightJustified(2, '0');
            ++i;
        }
    }
    if (i < name.size()) shown += "…";
    return shown;
}

QByteArray displayError(std::string_view program, const QByteArray& display, const DisplayProbe& probe)
{
    const QByteArray prefix = QByteArray(program.data(), qsizetype(program.size())) + ": Kein X-Display erreichbar";
    if (display.isEmpty()) return prefix + ": DISPLAY ist nicht gesetzt.";
    const QByteArray named = prefix + " unter „" + shownName(display) + "“";
    if (!probe.connects) return named + '.';
    if (probe.screen < 0 || probe.screen >= probe.screens)
        return named + ": Bildschirm " + QByteArray::number(probe.screen) + " gibt es dort nicht.";
    return {};
}

// A bus address lists transports to try, separated by ";". Two of them run a program: autolaunch starts dbus-launch
// and with it a bus that outlives this program, unixexec runs the program it names.
bool runsAProgram(const QByteArray& address)
{
    for (const QByteArray& entry : address.split(';')) {
        const QByteArray transport = entry.trimmed().split(':').first().toLower();
        if (transport == "autolaunch" || transport == "unixexec") return true;
    }
    return false;
}

// The status of the path, or with `link` of what it names itself, if it is this user's and of the type.
std::optional<mode_t> ownStatus(const QByteArray& path, mode_t type, bool link)
{
    struct stat status {};
    if ((link ? lstat : stat)(path.constData(), &status) != 0 || (status.st_mode & S_IFMT) != type || status.st_uid != getuid())
        return std::nullopt;
    return status.st_mode & 07777;
}

} // namespace

bool privateDirectory(const QByteArray& path)
{
    // The toolkit refuses a symbolic link and looks at the permission bits only.
    const std::optional<mode_t> mode = ownStatus(path, S_IFDIR, true);
    return mode && (*mode & 0777) == 0700;
}

bool ownSocket(const QByteArray& path) { return ownStatus(path, S_IFSOCK, false).has_value(); }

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

    // The toolkit looks into its runtime folder at every start: it makes one named that does not exist, and with none
    // named, or one it refuses, it warns and makes one under the temporary folder. A named folder that suits it is
    // kept; else one that already suits is named instead: the login's, else the home folder.
    const QByteArray named = environment("XDG_RUNTIME_DIR");
    const bool keepsNamed = !named.isEmpty() && probes.privateDirectory(named);
    if (!keepsNamed) {
        const QByteArray candidates[] = {QByteArray("/run/user/").append(QByteArray::number(uid)), environment("HOME")};
        for (const QByteArray& candidate : candidates) {
            if (!candidate.isEmpty() && probes.privateDirectory(candidate)) {
                start.settings.push_back({"XDG_RUNTIME_DIR", candidate});
                break;
            }
        }
    }

    // With no session bus named, the accessibility bridge has the D-Bus library start one through dbus-launch. An
    // address of no known transport lets the bridge give up quietly. A bus that exists is left as it is: one named
    // that runs no program, or the user's bus socket in the runtime folder, where the library finds it by itself.
    // The bridge follows an accessibility bus named apart from the session bus, which is then refused alike.
    const QByteArray address = environment("DBUS_SESSION_BUS_ADDRESS");
    const bool bus = address.isEmpty() ? keepsNamed && probes.ownSocket(named + "/bus") : !runsAProgram(address);
    if (!bus) start.settings.push_back({"DBUS_SESSION_BUS_ADDRESS", "disabled:"});
    const QByteArray accessibility = environment("AT_SPI_BUS_ADDRESS");
    if (!accessibility.isEmpty() && (!bus || runsAProgram(accessibility)))
        start.settings.push_back({"AT_SPI_BUS_ADDRESS", std::nullopt});

    // The program joins no session manager, and the toolkit would connect to the one named, near or far.
    start.settings.push_back({"SESSION_MANAGER", std::nullopt});
    return start;
}

bool prepareStartUp(std::string_view program, int argc, char** argv, const DisplayProber& displayProbe)
{
    const Probes probes{.display = displayProbe, .privateDirectory = privateDirectory, .ownSocket = ownSocket};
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
