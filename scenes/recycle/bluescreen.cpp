// The crash screen `bluescreen`: blue over the whole screen with a grey message, gone at the
// first key release.
#include "recycle.h"

namespace scenes::recycle {

namespace {

// Where the two texts stand whatever the screen's size: left of its centre line, and the prompt
// above its bottom edge.
constexpr rt::Twips messageLeftOfCentre = 3600;
constexpr rt::Twips promptLeftOfCentre = 2350;
constexpr rt::Twips promptRise = 400;

rt::LabelDef crashText(std::string_view name, rt::Twips left, rt::Twips top, rt::Twips width, rt::Twips height,
                       std::string_view caption)
{
    using namespace rt;
    return {.name = name, .left = left, .top = top, .width = width, .height = height, .caption = caption,
            .font = Font{.name = "Courier", .size = 12, .bold = true},
            .foreColor = 0xE0E0E0,
            .backStyle = BackStyle::Transparent,
            .alignment = Alignment::Center};
}

} // namespace

rt::FormDef bluescreenForm()
{
    using namespace rt;
    return {
        .name = "bluescreen",
        .caption = "Bluescreen",
        .left = 0,
        .top = 0,
        .width = 9165,
        .height = 3195,
        .startUpPosition = StartUpPosition::WindowsDefault,
        .windowState = WindowState::Maximized,
        .backColor = 0xC00000,
        .controls = {
            crashText("text2", 600, 2400, 4695, 255, "Weiter mit beliebiger Taste..."),
            crashText("text1", 720, 1560, 7335, 495,
                      "Wichtige Systemdateien wurden gelöscht. Windows muss neu installiert werden."),
        },
    };
}

// Screen.Width is read once for each of its terms and every step stays a 32-bit float.
void bluescreenLoad(rt::Runtime& rt)
{
    rt::Form& bs = rt.form("bluescreen");
    bs["text1"].setLeft(rt.screenWidth() - rt.screenWidth() / 2 - messageLeftOfCentre);
    bs["text2"].setLeft(rt.screenWidth() - rt.screenWidth() / 2 - promptLeftOfCentre);
    bs["text2"].setTop(rt.screenHeight() - promptRise);
}

void bluescreenKeyUp(rt::Runtime& rt) { rt.form("bluescreen").unload(); }

} // namespace scenes::recycle
