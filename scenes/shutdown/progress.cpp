// The shut-down progress window `shutdown2`: a line that grows with the count, joke status
// texts at fixed counts, and `End` at the last one. It is loaded at most once in a run, since
// its last tick ends the program, so its counter needs no reset.
#include "shutdown.h"

namespace scenes::shutdown {

rt::FormDef shutdown2Form()
{
    using namespace rt;
    // Timer1 fires every 50 ms, and the counter steps by 10 up to 4800. That makes 480 ticks,
    // about 24 seconds, from load to rt.end. File1 is defined but starts hidden, and nothing here
    // changes it.
    return {
        .name = "shutdown2",
        .caption = "Shutdown2",
        .width = 4650,
        .height = 2985,
        .startUpPosition = StartUpPosition::CenterScreen,
        .picture = "shutdown2/shutdown2.bmp",
        .mousePointer = MousePointer::Hourglass,
        .controls = {
            FileListBoxDef{.name = "File1", .left = 960, .top = 720, .width = 975, .height = 285,
                           .visible = false, .tabIndex = 2},
            TimerDef{.name = "Timer1", .interval = 50},
            LabelDef{.name = "Label1", .left = 1320, .top = 1320, .width = 1815, .height = 615,
                     .caption = "Bitte Warten",
                     .font = Font{.name = "Arial", .size = 14.25f, .bold = true},
                     .foreColor = 0xFFFFFF,
                     .backStyle = BackStyle::Transparent},
            LabelDef{.name = "prog", .left = 120, .top = 2400, .width = 4455, .height = 615,
                     .caption = "Einstellungen sichern...",
                     .font = Font{.name = "Arial", .size = 9.75f},
                     .foreColor = 0xFFFFFF,
                     .backStyle = BackStyle::Transparent},
            ImageDef{.name = "progress", .left = 0, .top = 2280, .width = 4665, .height = 30,
                     .picture = "load/progress.bmp"},
        },
        .variables = Shutdown2Vars{},
    };
}

// The progress line is defined 4665 twips wide; setting it to 0 on load makes it start empty and
// grow from the left.
void shutdown2Load(rt::Runtime& rt) { rt.form("shutdown2")["progress"].setWidth(0); }

void shutdown2Timer1Timer(rt::Runtime& rt)
{
    rt::Form& form = rt.form("shutdown2");
    int& counter = form.vars<Shutdown2Vars>().counter;
    // counter is both the line's width in twips and the script's clock; for example, after 60
    // ticks (3 seconds) it is 600, the line is 600 twips wide, and the first new caption appears.
    counter += 10;
    form["progress"].setWidth(rt::Twips(counter));
    rt::Control& prog = form["prog"];
    // Every trigger value is a multiple of 10 and counter only climbs by 10, so each value is
    // reached exactly once and each caption is set exactly once. Because these are else-if checks
    // on one value, at most one of them acts per tick.
    if (counter == 600) prog.setCaption(QStringLiteral("Programme anderer Hersteller löschen..."));
    else if (counter == 1200) prog.setCaption(QStringLiteral("Eigene Dateien auf web.morvane.example uploaden..."));
    else if (counter == 1900) prog.setCaption(QStringLiteral("Word-Dokumente auf Anti-Microsoft Texte untersuchen..."));
    else if (counter == 2500) prog.setCaption(QStringLiteral("History nach illegalen Linux Websites überprüfen..."));
    else if (counter == 3000) prog.setCaption(QStringLiteral("Partitionen mit fremden Betriebssystemen entfernen..."));
    else if (counter == 3600) prog.setCaption(QStringLiteral("Verbindung zu bank.morvane.example herstellen..."));
    else if (counter == 4200) prog.setCaption(QStringLiteral("10$ an Knorzelmann überweisen..."));
    else if (counter == 4500) prog.setCaption(QStringLiteral("PC herunterfahren..."));
    else if (counter == 4800) rt.end();
}

} // namespace scenes::shutdown
