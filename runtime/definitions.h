// The form-definition model: every form of the program is one FormDef, written as data with
// designated initialisers, so a misspelt property fails the build. Members are listed in the
// order designated initialisers must follow.
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace rt {

using Twips = float;          // 1/1440 inch; 15 twips to a pixel
using Color = std::uint32_t;  // &H00BBGGRR: red in the lowest byte

constexpr Twips twipsPerPixel = 15;

enum class MousePointer { Default = 0, Hourglass = 11, Custom = 99 };
enum class StartUpPosition { CenterScreen = 2, WindowsDefault = 3 };
enum class WindowState { Normal = 0, Maximized = 2 };
enum class BackStyle { Transparent = 0, Opaque = 1 };
enum class Alignment { Left = 0, Center = 2 };

struct Font {
    std::string_view name;
    float size = 8.25f;  // points
    bool bold = false;
    bool underline = false;
};

struct TimerDef {
    std::string_view name;
    int interval = 0;  // milliseconds
    bool enabled = true;
};

struct LabelDef {
    std::string_view name;
    Twips left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    std::string_view caption;
    std::optional<Font> font;  // none: the runtime's default font
    std::optional<Color> foreColor;
    std::optional<Color> backColor;
    BackStyle backStyle = BackStyle::Opaque;
    Alignment alignment = Alignment::Left;
};

struct ImageDef {
    std::string_view name;
    Twips left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    std::string_view picture;  // below assets/, e.g. "deskt/bar1.bmp"
    bool stretch = false;
    MousePointer mousePointer = MousePointer::Default;
};

struct ShapeDef {
    std::string_view name;
    Twips left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    int fillStyle = 1;  // 0 solid, 1 transparent
    Color fillColor = 0;
    int borderStyle = 1;  // 0 none, 1 solid
    std::optional<Color> borderColor;  // none: the runtime's default border colour
    int borderWidth = 1;  // pixels
};

struct TextBoxDef {
    std::string_view name;
    Twips left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    std::string_view text;
    std::optional<Font> font;
    std::optional<Color> foreColor;
    std::optional<Color> backColor;
    int borderStyle = 1;  // 0 none
    bool locked = false;
    int tabIndex = 0;
};

struct ListBoxDef {
    std::string_view name;
    Twips left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    std::optional<Color> backColor;
    int tabIndex = 0;
};

struct CommandButtonDef {
    std::string_view name;
    Twips left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    std::string_view caption;
    bool enabled = true;
    int tabIndex = 0;
};

struct FileListBoxDef {
    std::string_view name;
    Twips left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    int tabIndex = 0;
};

using ControlDef = std::variant<TimerDef, LabelDef, ImageDef, ShapeDef, TextBoxDef, ListBoxDef,
                                CommandButtonDef, FileListBoxDef>;

// Every window is borderless and has no taskbar entry, so neither is a property here.
struct FormDef {
    std::string_view name;
    std::string_view caption;
    Twips left = 0, top = 0, width = 0, height = 0;
    StartUpPosition startUpPosition = StartUpPosition::CenterScreen;
    WindowState windowState = WindowState::Normal;
    std::optional<Color> backColor;
    std::string_view picture;
    MousePointer mousePointer = MousePointer::Default;
    std::vector<ControlDef> controls;  // definition order: earlier is drawn in front
    std::any variables;  // the form's variables, e.g. SplashVars{}; empty: none
};

} // namespace rt
