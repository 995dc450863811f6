// The document `word2`: key releases widen the text box, then blink, messages, a growing bomb,
// the flashing cover and the unload, each driven by one of the form's four timers.
#include "word.h"

namespace scenes::word {
namespace {

constexpr rt::Color red = 0x0000FF;
constexpr rt::Color yellow = 0x00FFFF;

struct KeyStep {
    int keycount;
    rt::Twips width;
};

// Each of the first nine key releases uncovers more of the sentence.
constexpr KeyStep keySteps[] = {
    {1, 300}, {2, 1000}, {3, 1900}, {4, 2500}, {5, 3000}, {6, 3600}, {7, 5000}, {8, 5700}, {9, 6885},
};

} // namespace

rt::FormDef word2Form()
{
    using namespace rt;
    return {
        .name = "word2",
        .caption = "Word 2",
        .width = 10380,
        .height = 8805,
        .startUpPosition = StartUpPosition::CenterScreen,
        .picture = "word2/word2.jpg",
        .controls = {
            TimerDef{.name = "Timer4", .interval = 4000, .enabled = false},
            TimerDef{.name = "Timer3", .interval = 100, .enabled = false},
            TimerDef{.name = "Timer2", .interval = 3000, .enabled = false},
            TimerDef{.name = "Timer1", .interval = 400, .enabled = false},
            TextBoxDef{.name = "Text1", .left = 1680, .top = 2880, .width = 45, .height = 285,
                       .text = " Linux ist eine gute, kostenlose Open Source Alternative zu Windows XP. D",
                       .font = Font{.name = "Times New Roman", .size = 12},
                       .foreColor = 0x000000,
                       .backColor = 0xFFFFFF,
                       .borderStyle = 0,
                       .locked = true,
                       .tabIndex = 0},
            ShapeDef{.name = "Shape1", .left = 0, .top = 0, .width = 10455, .height = 9015, .visible = false,
                     .fillStyle = 0, .fillColor = red},
            ImageDef{.name = "bomb", .left = 4560, .top = 4680, .width = 960, .height = 1350, .visible = false,
                     .picture = "word2/bomb.gif", .stretch = true},
        },
        .variables = Word2Vars{},
    };
}

// A scene opened again after it has ended plays from its start.
void word2Load(rt::Runtime& rt)
{
    rt.form("word2").vars<Word2Vars>() = {};
}

void word2Timer4Timer(rt::Runtime& rt)
{
    rt.form("word2").unload();
}

void word2Timer3Timer(rt::Runtime& rt)
{
    rt::Form& word2 = rt.form("word2");
    rt::Control& bomb = word2["bomb"];
    bomb.setHeight(bomb.height() + 50);
    bomb.setWidth(bomb.width() + 50);
    if (bomb.height() == 3000) {
        word2["Shape1"].setVisible(true);
        word2["Timer4"].setEnabled(true);
        word2["Timer3"].setEnabled(false);
    }
}

void word2Timer2Timer(rt::Runtime& rt)
{
    rt::Form& word2 = rt.form("word2");
    // Stopped before the first box: the boxes' own loop goes on delivering this timer's ticks,
    // and the script must run once however long a box stays open.
    word2["Timer2"].setEnabled(false);
    rt.msgBox(QStringLiteral("Das Wort Linux gibt es nicht."), rt::BoxStyle::Critical, QStringLiteral("Fehler"));
    rt.msgBox(QStringLiteral("Der Begriff Open Source ist innerhalb einer Windows Sitzung unzulässig"),
              rt::BoxStyle::Exclamation, QStringLiteral("Schwerwiegender Fehler"));
    rt.msgBox(QStringLiteral("Das Dokument zerstört sich jetzt von selbst."), rt::BoxStyle::Information,
              QStringLiteral("Information"));
    word2["Timer3"].setEnabled(true);
    word2["bomb"].setVisible(true);
}

void word2Timer1Timer(rt::Runtime& rt)
{
    rt::Form& word2 = rt.form("word2");
    int& blink = word2.vars<Word2Vars>().blink;
    blink += 1;
    if (blink == 2) blink = 0;
    rt::Control& text = word2["Text1"];
    const rt::Color fore = blink == 0 ? yellow : red;
    const rt::Color back = blink == 0 ? red : yellow;
    text.setForeColor(fore);
    text.setBackColor(back);
    word2["Shape1"].setFillColor(fore);
}

void word2Text1KeyUp(rt::Runtime& rt)
{
    rt::Form& word2 = rt.form("word2");
    int& keycount = word2.vars<Word2Vars>().keycount;
    keycount += 1;
    for (const KeyStep& step : keySteps) {
        if (keycount != step.keycount) continue;
        word2["Text1"].setWidth(step.width);
        if (keycount == 9) {
            word2["Timer1"].setEnabled(true);
            word2["Timer2"].setEnabled(true);
        }
        return;
    }
}

} // namespace scenes::word
