// The command prompt `cmd`: its definition and its five handlers. The pointer stays hidden from
// the form's load to its unload.
#include "cmd.h"

namespace scenes::cmd {
namespace {

// Each entry holds the whole caption up to that step rather than the one new character, so a
// single setCaption replaces the label text outright and no step depends on the one before it.
struct KeyStep {
    int keycount;
    const char* command;
};

// Each of the first nine key releases types the next character of the command.
constexpr KeyStep keySteps[] = {
    {1, "f"}, {2, "fo"}, {3, "for"}, {4, "form"}, {5, "forma"},
    {6, "format"}, {7, "format "}, {8, "format C"}, {9, "format C:"},
};

// All five prompt lines share the 255-twip height, bold 12-point Courier, light grey text and a
// transparent back, so on the black form only their position, width, visibility and caption
// differ.
rt::LabelDef line(std::string_view name, rt::Twips left, rt::Twips top, rt::Twips width, bool visible,
                  std::string_view caption)
{
    return {.name = name, .left = left, .top = top, .width = width, .height = 255, .visible = visible,
            .caption = caption,
            .font = rt::Font{.name = "Courier", .size = 12, .bold = true},
            .foreColor = 0xE0E0E0,
            .backStyle = rt::BackStyle::Transparent};
}

} // namespace

// Timer1 starts enabled and blinks the cursor label until the first key release stops it; Timer2
// starts disabled and is switched on only by the twelfth release.
rt::FormDef cmdForm()
{
    using namespace rt;
    return {
        .name = "cmd",
        .caption = "Form1",
        .width = 12255,
        .height = 7380,
        .startUpPosition = StartUpPosition::WindowsDefault,
        .windowState = WindowState::Maximized,
        .backColor = 0x000000,
        .controls = {
            TimerDef{.name = "Timer2", .interval = 500, .enabled = false},
            TimerDef{.name = "Timer1", .interval = 500},
            line("command4", 120, 1560, 11895, false, "Weiter mit beliebiger Taste..."),
            line("command3", 120, 1320, 11895, false,
                 "Schwerwiegender Fehler aufgetreten. Bitte wenden sie sich an den Hersteller."),
            line("command2", 120, 840, 11895, false,
                 "Beim Formatieren von C: werden alle Daten gelöscht. Fortfahren ? (J/N)"),
            line("command", 600, 120, 2175, true, "_"),
            line("Label1", 120, 120, 495, true, "C:\\"),
        },
        .variables = CmdVars{},
    };
}

void cmdFormLoad(rt::Runtime& rt)
{
    // Each visit plays from its start; left at 13, a second visit could never be left.
    rt.form("cmd").vars<CmdVars>() = {};
    // The pointer stays hidden until cmdFormUnload shows it again.
    rt.showCursor(false);
}

void cmdFormUnload(rt::Runtime& rt) { rt.showCursor(true); }

void cmdFormKeyUp(rt::Runtime& rt)
{
    rt::Form& cmd = rt.form("cmd");
    int& keycount = cmd.vars<CmdVars>().keycount;
    keycount += 1;
    // Stopping Timer1 and forcing "command" visible freezes the cursor in its shown state, even if
    // a blink tick had just hidden it.
    cmd["Timer1"].setEnabled(false);
    cmd["command"].setVisible(true);
    for (const KeyStep& step : keySteps) {
        if (keycount != step.keycount) continue;
        cmd["command"].setCaption(QString::fromUtf8(step.command));
        // The return keeps releases 1 to 9 out of the chain below, which handles only 10 to 13;
        // for example, release 4 matches {4, "form"} and ends here.
        return;
    }
    if (keycount == 10) {
        cmd["command2"].setVisible(true);
    } else if (keycount == 11) {
        cmd["command2"].setCaption(
            QStringLiteral("Beim Formatieren von C: werden alle Daten gelöscht. Fortfahren ? (J/N) J"));
    } else if (keycount == 12) {
        cmd["command3"].setVisible(true);
        cmd["Timer2"].setEnabled(true);
    } else if (keycount == 13) {
        cmd.unload();
    }
}

// Once enabled, Timer2 fires every 500 ms, and each later tick sets the same visibility again.
void cmdTimer2Timer(rt::Runtime& rt) { rt.form("cmd")["command4"].setVisible(true); }

void cmdTimer1Timer(rt::Runtime& rt)
{
    rt::Form& cmd = rt.form("cmd");
    int& blink = cmd.vars<CmdVars>().blink;
    // Counting goes 1, then 2 reset to 0, so blink alternates 1, 0, 1, 0: the first tick hides the
    // cursor and the second shows it, giving a one-second blink.
    blink += 1;
    if (blink == 2) blink = 0;
    cmd["command"].setVisible(blink != 1);
}

} // namespace scenes::cmd
