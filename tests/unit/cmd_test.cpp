// The command-prompt prank: its key table, the blink, the any-key line, the hidden pointer, a
// second visit and how the prompt looks.
#include "cmd/cmd.h"
#include "project_description.h"
#include "qt_convert.h"
#include "window.h"
#include "world.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace rt;
using scenes::cmd::CmdVars;
using support::World;

namespace {

const QString question = QStringLiteral("Beim Formatieren von C: werden alle Daten gelöscht. Fortfahren ? (J/N)");

// Looks the form up through the World on every call, so it reads the variables of whatever
// instance w.form("cmd") gives at that moment, including the one a second show brings.
CmdVars& varsOf(World& w) { return w.form("cmd").vars<CmdVars>(); }

bool pointerHidden()
{
    // The pointer counts as hidden only when an override cursor exists and its shape is blank;
    // with no override at all the function reports the pointer as shown.
    const QCursor* c = QGuiApplication::overrideCursor();
    return c && c->shape() == Qt::BlankCursor;
}

// The prompt as a visit begins: "C:\_", the lower lines hidden, the blink on, the pointer gone.
void expectFreshPrompt(Form& cmd)
{
    EXPECT_EQ(cmd["Label1"].caption(), "C:\\");
    EXPECT_EQ(cmd["command"].caption(), "_");
    EXPECT_TRUE(cmd["command"].visible());
    EXPECT_FALSE(cmd["command2"].visible());
    EXPECT_FALSE(cmd["command3"].visible());
    EXPECT_FALSE(cmd["command4"].visible());
    // Timer1 drives the blink and Timer2 the delayed any-key line, so a fresh prompt has the blink
    // running and the any-key timer stopped.
    EXPECT_TRUE(cmd["Timer1"].enabled());
    EXPECT_FALSE(cmd["Timer2"].enabled());
    EXPECT_TRUE(pointerHidden());
}

// Sends n plain key releases in a row; twelve of them walk the table from "_" to the error, and a
// thirteenth ends the visit.
void releaseKeys(Form& f, int n)
{
    for (int i = 0; i < n; ++i) support::releaseKey(f);
}

// The text pixels of a rendered form inside a control's rectangle: the text is light grey and
// smoothed onto black, so every pixel is a shade between the two.
struct Ink {
    int lit = 0;        // at least half as bright as the text
    int brightest = 0;  // grey level
    int other = 0;      // no shade between black and the text colour
};

// Only the part of the control's pixel rectangle that lies inside the image is scanned, so a
// control reaching past the window edge counts just its visible pixels.
Ink inkIn(const QImage& image, const Control& c)
{
    Ink ink;
    const QRect r = pixelRect(c).intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Channels that differ mean a coloured pixel, and a level above 0xE0 is brighter than
            // the text; either counts as other and never as lit.
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p) || qRed(p) > 0xE0) ++ink.other;
            else if (qRed(p) >= 0x70) ++ink.lit;
            // Every pixel feeds brightest, the other ones too, so brightest equal to 0xE0 with
            // other at zero shows the text reaching its full grey and nothing beyond it.
            ink.brightest = std::max(ink.brightest, qRed(p));
        }
    return ink;
}

} // namespace

TEST(Cmd, CoversTheScreenInBlackWithThePromptAndTheUnderscore)
{
    // Two screen sizes check that the window is sized to the screen it runs on, not to one fixed
    // size.
    for (QSize screen : {QSize(1024, 768), QSize(1600, 900)}) {
        World w(app::project(), screen);
        Form& cmd = w.form("cmd");
        cmd.show();
        EXPECT_EQ(cmd.window()->geometry(), QRect(QPoint(0, 0), screen));
        expectFreshPrompt(cmd);
    }
}

TEST(Cmd, EachKeyReleaseStepsTheTable)
{
    struct Step {
        std::string command;      // caption of the prompt line
        bool questionShown;
        bool answered;            // the question ends in " J"
        bool errorShown;
    };
    // Row n is the state after n releases, row 0 the state before any key; the last three rows
    // show the question, then its answer, then the error with Timer2 running.
    const std::vector<Step> table = {
        {"_", false, false, false},  // before the first key
        {"f", false, false, false},
        {"fo", false, false, false},
        {"for", false, false, false},
        {"form", false, false, false},
        {"forma", false, false, false},
        {"format", false, false, false},
        {"format ", false, false, false},
        {"format C", false, false, false},
        {"format C:", false, false, false},
        {"format C:", true, false, false},
        {"format C:", true, true, false},
        {"format C:", true, true, true},
    };
    World w(app::project());
    Form& cmd = w.form("cmd");
    cmd.show();
    for (int n = 0; n < int(table.size()); ++n) {
        // Row 0 is checked before any key, so releases start from the second pass and keycount
        // stays equal to n.
        if (n > 0) support::releaseKey(cmd);
        const Step& s = table[size_t(n)];
        SCOPED_TRACE("after key " + std::to_string(n));
        EXPECT_EQ(varsOf(w).keycount, n);
        EXPECT_EQ(cmd["command"].caption().toStdString(), s.command);
        EXPECT_TRUE(cmd["command"].visible());
        EXPECT_EQ(cmd["Label1"].caption(), "C:\\");
        EXPECT_EQ(cmd["command2"].visible(), s.questionShown);
        EXPECT_EQ(cmd["command2"].caption(), s.answered ? question + " J" : question);
        EXPECT_EQ(cmd["command3"].visible(), s.errorShown);
        EXPECT_EQ(cmd["Timer2"].enabled(), s.errorShown);
        EXPECT_FALSE(cmd["command4"].visible());
        // The blink stops with the first key and stays stopped for the rest of the table.
        EXPECT_EQ(cmd["Timer1"].enabled(), n == 0);
    }
    // After the twelfth key command4 already carries its caption, though the table shows it still
    // hidden until Timer2 ticks.
    EXPECT_EQ(cmd["command3"].caption(),
              "Schwerwiegender Fehler aufgetreten. Bitte wenden sie sich an den Hersteller.");
    EXPECT_EQ(cmd["command4"].caption(), "Weiter mit beliebiger Taste...");

    // The thirteenth release ends the visit: the form unloads and the pointer shows again.
    support::releaseKey(cmd);
    EXPECT_EQ(varsOf(w).keycount, 13);
    EXPECT_FALSE(cmd.loaded());
    EXPECT_FALSE(pointerHidden());
}

TEST(Cmd, TheUnderscoreBlinksUntilTheFirstKeyAndThenStaysForGood)
{
    World w(app::project());
    Form& cmd = w.form("cmd");
    cmd.show();
    // tick n of Timer1 at n x 500 ms: hidden after odd ticks, shown after even ones
    const std::vector<std::pair<Millis, bool>> ticks = {
        {499, true}, {500, false}, {999, false}, {1000, true}, {1500, false}, {2000, true}, {2500, false},
    };
    Millis now = 0;
    for (auto [at, shown] : ticks) {
        // Each step advances by the gap to its moment, so the clock stands exactly at `at`; 499
        // lies one millisecond before the first tick and 500 on it.
        w.advance(at - now);
        now = at;
        EXPECT_EQ(cmd["command"].visible(), shown) << "at " << at << " ms";
        // blink mirrors the line: 1 while the line is hidden, 0 while it shows.
        EXPECT_EQ(varsOf(w).blink, shown ? 0 : 1) << "at " << at << " ms";
    }

    support::releaseKey(cmd);  // while the blink has hidden the line
    EXPECT_TRUE(cmd["command"].visible());
    EXPECT_EQ(cmd["command"].caption(), "f");
    // 5000 ms span ten would-be blink ticks, yet the line stays shown and blink keeps the 1 the
    // last tick left, so the key stopped the blink without resetting the variable.
    w.advance(5000);
    EXPECT_TRUE(cmd["command"].visible());
    EXPECT_EQ(varsOf(w).blink, 1);
    support::releaseKey(cmd);
    w.advance(5000);
    EXPECT_TRUE(cmd["command"].visible());
    EXPECT_FALSE(cmd["Timer1"].enabled());
}

TEST(Cmd, AKeyBeforeTheFirstTickMeansTheUnderscoreNeverBlinks)
{
    World w(app::project());
    Form& cmd = w.form("cmd");
    cmd.show();
    // The key comes one millisecond before Timer1's first tick, so blink must still be 0 three
    // seconds later.
    w.advance(499);
    support::releaseKey(cmd);
    w.advance(3000);
    EXPECT_TRUE(cmd["command"].visible());
    EXPECT_EQ(cmd["command"].caption(), "f");
    EXPECT_EQ(varsOf(w).blink, 0);
}

TEST(Cmd, TheAnyKeyLineComesHalfASecondAfterTheErrorAndStays)
{
    World w(app::project());
    Form& cmd = w.form("cmd");
    cmd.show();
    // Three seconds of blinking come first, so the keys land with the blink mid-cycle; after the
    // twelfth key the any-key line shows only once 500 ms have passed.
    w.advance(3000);
    releaseKeys(cmd, 12);
    w.advance(499);
    EXPECT_FALSE(cmd["command4"].visible());
    w.advance(1);
    EXPECT_TRUE(cmd["command4"].visible());
    // Ten more seconds without a key change nothing: the error and any-key lines stay, the form
    // stays loaded and the pointer stays hidden.
    w.advance(10000);
    EXPECT_TRUE(cmd["command4"].visible());
    EXPECT_TRUE(cmd["command3"].visible());
    EXPECT_TRUE(cmd.loaded());
    EXPECT_EQ(varsOf(w).keycount, 12);
    EXPECT_TRUE(pointerHidden());

    support::releaseKey(cmd);
    EXPECT_FALSE(cmd.loaded());
}

TEST(Cmd, AQuickThirteenthKeyUnloadsBeforeTheAnyKeyLineShows)
{
    World w(app::project());
    Form& cmd = w.form("cmd");
    cmd.show();
    // The thirteenth key follows 499 ms after the error, one millisecond before Timer2's first
    // tick would show the any-key line.
    releaseKeys(cmd, 12);
    w.advance(499);
    EXPECT_FALSE(cmd["command4"].visible());
    support::releaseKey(cmd);
    EXPECT_FALSE(cmd.loaded());
    w.advance(2000);  // the stopped Timer2 must not tick into an unloaded form
    EXPECT_FALSE(cmd.loaded());
    EXPECT_EQ(varsOf(w).keycount, 13);
}

TEST(Cmd, AutoRepeatAddsNothingAndShiftAloneCounts)
{
    World w(app::project());
    Form& cmd = w.form("cmd");
    cmd.show();
    // Auto-repeated releases (third argument true) count nothing, whatever the key, and leave the
    // blink running.
    for (Qt::Key key : {Qt::Key_F, Qt::Key_Return, Qt::Key_Left})
        for (int i = 0; i < 3; ++i) support::releaseKey(cmd, key, true);
    EXPECT_EQ(varsOf(w).keycount, 0);
    EXPECT_TRUE(cmd["Timer1"].enabled());
    const std::vector<std::pair<Qt::Key, std::string>> keys = {
        {Qt::Key_F, "f"}, {Qt::Key_Shift, "fo"}, {Qt::Key_Return, "for"}, {Qt::Key_Down, "form"},
        {Qt::Key_Control, "forma"}, {Qt::Key_Escape, "format"}, {Qt::Key_Tab, "format "},
    };
    // Each key, modifiers and arrows included, adds the next character of "format " whichever key
    // it is, so the caption depends only on how many keys counted.
    for (const auto& [key, caption] : keys) {
        support::releaseKey(cmd, key, true);  // held down: only its last release counts
        support::releaseKey(cmd, key);
        EXPECT_EQ(cmd["command"].caption().toStdString(), caption) << "key " << key;
    }
    EXPECT_EQ(varsOf(w).keycount, int(keys.size()));
}

TEST(Cmd, TheMouseDoesNothingAndThePointerStaysHidden)
{
    World w(app::project());
    Form& cmd = w.form("cmd");
    cmd.show();
    support::releaseKey(cmd);
    // The move, the click and a double-click far outside the screen leave keycount at the single
    // key and the caption unchanged.
    support::moveTo(cmd, 300, 150);
    support::click(cmd, 300, 150);
    support::doubleClick(cmd, 5000, 5000);
    EXPECT_EQ(varsOf(w).keycount, 1);
    EXPECT_EQ(cmd["command"].caption(), "f");
    EXPECT_TRUE(pointerHidden());
}

TEST(Cmd, ThePointerCounterIsBackAtItsValueFromBeforeTheVisit)
{
    for (int before : {0, 2, -1}) {
        World w(app::project());
        // showCursor(true) raises the counter by one and showCursor(false) lowers it by one, so
        // these loops bring it to `before` from wherever a fresh World starts.
        for (int n = w.runtime.cursorCounter(); n < before; ++n) w.runtime.showCursor(true);
        for (int n = w.runtime.cursorCounter(); n > before; --n) w.runtime.showCursor(false);
        ASSERT_EQ(w.runtime.cursorCounter(), before);
        w.form("deskt").show();
        Form& cmd = w.form("cmd");
        cmd.show();
        // Showing the prompt takes one off the counter, and the pointer is hidden exactly when the
        // counter is below zero: for before = 0 it becomes -1 and hides, for 2 it becomes 1 and
        // stays visible.
        EXPECT_EQ(w.runtime.cursorCounter(), before - 1);
        EXPECT_EQ(pointerHidden(), before - 1 < 0);
        releaseKeys(cmd, 12);
        EXPECT_EQ(w.runtime.cursorCounter(), before - 1);
        support::releaseKey(cmd);
        EXPECT_FALSE(cmd.loaded());
        // Leaving restores the counter, so for before = -1 the pointer is hidden again, now by the
        // counter rather than by the prompt.
        EXPECT_EQ(w.runtime.cursorCounter(), before) << "from " << before;
        EXPECT_EQ(pointerHidden(), before < 0);
    }
    // After all three visits the application has no override cursor left.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Cmd, ASecondVisitPlaysFromTheStartAndCanBeLeftAgain)
{
    World w(app::project());
    w.form("deskt").show();
    Form& cmd = w.form("cmd");
    cmd.show();
    w.advance(500);  // blink at 1, the line hidden
    releaseKeys(cmd, 12);
    w.advance(500);
    support::releaseKey(cmd);
    ASSERT_FALSE(cmd.loaded());
    // The blink value of the first visit survives the unload; the second show must bring it back
    // to 0.
    ASSERT_EQ(varsOf(w).blink, 1);

    cmd.show();
    EXPECT_EQ(varsOf(w).keycount, 0);
    EXPECT_EQ(varsOf(w).blink, 0);
    // The counter started at 0, and this visit takes one off as the first did.
    EXPECT_EQ(w.runtime.cursorCounter(), -1);
    expectFreshPrompt(cmd);
    w.advance(500);
    EXPECT_FALSE(cmd["command"].visible());  // the first tick hides it, as on the first visit

    releaseKeys(cmd, 9);
    EXPECT_EQ(cmd["command"].caption(), "format C:");
    releaseKeys(cmd, 3);
    w.advance(500);
    EXPECT_TRUE(cmd["command4"].visible());
    support::releaseKey(cmd);
    EXPECT_FALSE(cmd.loaded());
    // Leaving the second visit brings the counter back to 0 and the pointer into view.
    EXPECT_EQ(w.runtime.cursorCounter(), 0);
    EXPECT_FALSE(pointerHidden());
}

TEST(Cmd, RendersLightGreyCourierOnBlackAtTheTopLeft)
{
    World w(app::project());
    Form& cmd = w.form("cmd");
    cmd.show();
    QImage image = cmd.render();
    // The World's default screen is 1024 x 768, and the prompt form covers all of it.
    ASSERT_EQ(image.size(), QSize(1024, 768));
    for (QPoint p : {QPoint(0, 0), QPoint(1023, 767), QPoint(512, 400), QPoint(3, 3)})
        EXPECT_EQ(image.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();

    const Ink prompt = inkIn(image, cmd["Label1"]);
    // More than 20 lit pixels show the prompt "C:\" was drawn, and a brightest of 0xE0 shows it
    // reached the light grey text colour.
    EXPECT_GT(prompt.lit, 20);
    EXPECT_EQ(prompt.brightest, 0xE0);
    EXPECT_EQ(prompt.other, 0);
    const Ink underscore = inkIn(image, cmd["command"]);
    // The underscore is a thin stroke, so only 6 lit pixels are required for it.
    EXPECT_GE(underscore.lit, 6);
    EXPECT_EQ(underscore.other, 0);
    for (const char* name : {"command2", "command3", "command4"})
        EXPECT_EQ(inkIn(image, cmd[name]).brightest, 0) << name;
    // Index 6 of the form definition must hold a LabelDef, else std::get throws; QFontInfo reports
    // the font actually resolved, so this checks that the system found a fixed-pitch bold match
    // and names the family it picked when it did not.
    const QFontInfo font(qtFont(std::get<LabelDef>(scenes::cmd::cmdForm().controls[6]).font));
    EXPECT_TRUE(font.fixedPitch()) << font.family().toStdString();
    EXPECT_TRUE(font.bold());

    // After the error and the any-key line, all four lines carry text in the same grey.
    releaseKeys(cmd, 12);
    w.advance(500);
    image = cmd.render();
    for (const char* name : {"command", "command2", "command3", "command4"}) {
        const Ink ink = inkIn(image, cmd[name]);
        EXPECT_GT(ink.lit, 40) << name;
        EXPECT_EQ(ink.brightest, 0xE0) << name;
        EXPECT_EQ(ink.other, 0) << name;
    }
    // The text stays inside its lines: black between the prompt and the question.
    for (int x = 0; x < 1024; ++x) EXPECT_EQ(image.pixel(x, 40), qRgb(0, 0, 0)) << x;
}
