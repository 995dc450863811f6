// The browser window `ie2`: a photo downloads, an update "loads", and an update page offers a fix
// whose download link flees the pointer, until an error box closes the scene after 35 seconds.
#include "internet.h"

namespace scenes::internet {
namespace {

rt::LabelDef downloadLink(std::string_view name, rt::Twips left, rt::Twips top)
{
    using namespace rt;
    // All four download labels share size, font, colours and a hidden start, so only name and
    // position set one apart from another. The fleeing link relies on this, because the next label
    // always looks the same as the one that vanished.
    return {.name = name, .left = left, .top = top, .width = 975, .height = 265, .visible = false,
            .caption = "Download",
            .font = Font{.name = "Times New Roman", .size = 12, .underline = true},
            .foreColor = 0xFF0000,
            .backColor = 0x0080FF};
}

// One step of the photo's download: more of the photo, the percentage and the progress bar.
void downloadStep(rt::Form& ie2, rt::Twips photoHeight, const char* percent, rt::Twips barWidth)
{
    // The photo is revealed by growing its height while its width stays 5805; the last step sets
    // 4665, which equals the height defined in ie2Form, so the photo is then shown whole.
    ie2["fotobild"].setHeight(photoHeight);
    ie2["percent"].setCaption(QString::fromUtf8(percent));
    ie2["balk"].setWidth(barWidth);
}

} // namespace

rt::FormDef ie2Form()
{
    using namespace rt;
    // The "microsoft" image is defined larger than the form, 12660 by 7605 against 9615 by 7515,
    // and stays hidden until tick 19 shrinks it. "balk" starts only 15 twips wide and grows as
    // downloadStep sets its width.
    return {
        .name = "ie2",
        .caption = "IE2",
        .width = 9615,
        .height = 7515,
        .startUpPosition = StartUpPosition::CenterScreen,
        .picture = "ie2/ie2.gif",
        .controls = {
            TimerDef{.name = "Timer1", .interval = 1000},
            downloadLink("down3", 8160, 5280),
            downloadLink("down2", 5640, 5280),
            downloadLink("down1", 6480, 1920),
            downloadLink("download", 3180, 5835),
            LabelDef{.name = "bild", .left = 270, .top = 5835, .width = 2775, .height = 280, .visible = false,
                     .caption = "Behebt JPG-Darstellungsfehler",
                     .font = Font{.name = "Times New Roman", .size = 12},
                     .foreColor = 0x00FFFF,
                     .backColor = 0x0000FF,
                     .backStyle = BackStyle::Transparent},
            ImageDef{.name = "microsoft", .left = 120, .top = 1320, .width = 12660, .height = 7605, .visible = false,
                     .picture = "ie2/microsoft.gif", .mousePointer = MousePointer::Custom},
            ShapeDef{.name = "balk", .left = 3960, .top = 7220, .width = 15, .height = 205,
                     .fillStyle = 0, .fillColor = 0x800000, .borderStyle = 0},
            LabelDef{.name = "Label2", .left = 360, .top = 7200, .width = 2895, .height = 255,
                     .caption = "http://www.fotowelt.example/see.jpg",
                     .backStyle = BackStyle::Transparent},
            LabelDef{.name = "percent", .left = 3480, .top = 7200, .width = 495, .height = 255,
                     .caption = "0%",
                     .backStyle = BackStyle::Transparent},
            ImageDef{.name = "fotobild", .left = 360, .top = 1560, .width = 5805, .height = 4665, .visible = false,
                     .picture = "ie2/fotobild.jpg"},
        },
        .variables = BrowserVars{},
    };
}

// The scene plays again from its start should the dial-up window ever hand over a second time.
void ie2Load(rt::Runtime& rt) { rt.form("ie2").vars<BrowserVars>() = {}; }

void ie2Timer1Timer(rt::Runtime& rt)
{
    rt::Form& ie2 = rt.form("ie2");
    BrowserVars& v = ie2.vars<BrowserVars>();
    // counter drives the script at one tick per second, while blink runs beside it on every tick,
    // including the ticks where no branch below matches.
    v.counter += 1;
    v.blink += 1;
    if (v.blink == 2) v.blink = 0;
    // blink is only ever 0 or 1 here, so "bild" swaps between opaque and transparent each second:
    // tick 1 gives 1 (transparent) and tick 2 gives 0 (opaque). This has no visible effect until
    // tick 19 shows the label.
    if (v.blink == 0) ie2["bild"].setBackStyle(rt::BackStyle::Opaque);
    else if (v.blink == 1) ie2["bild"].setBackStyle(rt::BackStyle::Transparent);

    // Ticks 3, 7, 9 and 10 match nothing, so the download pauses unevenly; from 1 to 8 the bar
    // goes 60, 170, 320, 490, 530 and 670 twips.
    if (v.counter == 1) {
        ie2["fotobild"].setVisible(true);
        downloadStep(ie2, 200, "4%", 60);
    } else if (v.counter == 2) {
        downloadStep(ie2, 800, "13%", 170);
    } else if (v.counter == 4) {
        downloadStep(ie2, 1500, "24%", 320);
    } else if (v.counter == 5) {
        downloadStep(ie2, 2300, "37%", 490);
    } else if (v.counter == 6) {
        downloadStep(ie2, 4000, "41%", 530);
    } else if (v.counter == 8) {
        downloadStep(ie2, 4665, "52%", 670);
        ie2["Label2"].setCaption(QStringLiteral("Bild kann nicht richtig dargestellt werden"));
    } else if (v.counter == 11) {
        ie2["Label2"].setCaption(QStringLiteral("fix.example auf Updates überprüfen"));
    } else if (v.counter == 14) {
        ie2["Label2"].setCaption(QStringLiteral("Warte auf Antwort"));
    } else if (v.counter == 17) {
        // The second download starts below the first one's end: percent drops from 52% to 43% and
        // the bar from 670 to 550, and the photo is hidden.
        ie2["Label2"].setCaption(QStringLiteral("Lade http://dl.fix.example/jpgfix.exe"));
        ie2["percent"].setCaption(QStringLiteral("43%"));
        ie2["balk"].setWidth(550);
        ie2["fotobild"].setVisible(false);
    } else if (v.counter == 18) {
        // Tick 18 only widens the bar, to 1335, and leaves the caption and percent as they were.
        ie2["balk"].setWidth(1335);
    } else if (v.counter == 19) {
        ie2["Label2"].setCaption(QStringLiteral("Fertig"));
        ie2["percent"].setCaption(QStringLiteral("100%"));
        ie2["balk"].setVisible(false);
        ie2["microsoft"].setVisible(true);
        // Shrinking "microsoft" to 9135 by 5805 brings its 120-twip left edge within the form's
        // 9615 width.
        ie2["microsoft"].setWidth(9135);
        ie2["microsoft"].setHeight(5805);
        ie2["bild"].setVisible(true);
        ie2["download"].setVisible(true);
    } else if (v.counter == 35) {
        // Any tick that arrives while the box is open counts past 35 and matches no branch, so the
        // error box is raised once.
        v.answer = rt.msgBox(QStringLiteral("Update fehlgeschlagen"), rt::BoxStyle::Critical, QStringLiteral("Fehler"));
        ie2.unload();
    }
}

// The fleeing link: the label under the pointer gives way to the next place.
void ie2Down3MouseMove(rt::Runtime& rt)
{
    rt::Form& ie2 = rt.form("ie2");
    // This closes the cycle download, down1, down2, down3, and back to download, so touching the
    // visible link always moves it to the next of the four places.
    ie2["download"].setVisible(true);
    ie2["down3"].setVisible(false);
}

void ie2Down2MouseMove(rt::Runtime& rt)
{
    rt::Form& ie2 = rt.form("ie2");
    ie2["down3"].setVisible(true);
    ie2["down2"].setVisible(false);
}

void ie2Down1MouseMove(rt::Runtime& rt)
{
    rt::Form& ie2 = rt.form("ie2");
    ie2["down2"].setVisible(true);
    ie2["down1"].setVisible(false);
}

// The chain starts here, at the link made visible on tick 19.
void ie2DownloadMouseMove(rt::Runtime& rt)
{
    rt::Form& ie2 = rt.form("ie2");
    ie2["download"].setVisible(false);
    ie2["down1"].setVisible(true);
}

} // namespace scenes::internet
