// The program's start-up in its surroundings, decided before the toolkit starts: the platform it runs on, whether
// the X display can serve it, and the variables to change so that the toolkit runs no other program, contacts no
// session manager and makes no folder. The decisions take what they read as plain inputs; thin probes read it.
#pragma once

#include <QByteArray>
#include <QList>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace app {

// A variable of the environment by its name; one that is not set reads as empty, as it does for the toolkit.
using Environment = std::function<QByteArray(const char* name)>;

// What connecting to an X display found: the screen the display name asks for and how many the server has.
struct DisplayProbe {
    bool connects = false;
    int screen = 0;
    int screens = 0;
};

// Connects to the named X display.
using DisplayProber = std::function<DisplayProbe(const QByteArray& display)>;

struct Probes {
    DisplayProber display;  // none where the program is built without X
    // An existing directory of this user's, not a symbolic link, that no one else may enter (mode 0700).
    std::function<bool(const QByteArray& path)> privateDirectory;
    // An existing socket of this user's.
    std::function<bool(const QByteArray& path)> ownSocket;
};

// The probes of this machine's files.
bool privateDirectory(const QByteArray& path);
bool ownSocket(const QByteArray& path);

// A variable to set, or with no value to remove.
struct Setting {
    QByteArray name;
    std::optional<QByteArray> value;
    bool operator==(const Setting&) const = default;
};

struct StartUp {
    QByteArray error;  // one line for the user: the program does not start and ends with exit code 1
    std::vector<Setting> settings;
};

// The arguments the toolkit reads, without the program's own name.
QList<QByteArray> arguments(int argc, char** argv);

// The decisions. `arguments` are those of the command line after the program's name, `uid` the user's.
StartUp decideStartUp(std::string_view program, const QList<QByteArray>& arguments, const Environment& environment,
                      unsigned uid, const Probes& probes);

// Decides for this process (its arguments, environment, user and files) and either writes the one error line to
// stderr and returns false, or applies the settings to the environment and returns true.
bool prepareStartUp(std::string_view program, int argc, char** argv, const DisplayProber& displayProbe);

} // namespace app
