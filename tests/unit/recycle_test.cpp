// The recycle-bin scene: the bin's four-tick script with its message box closed at once or left
// open, a second visit, the crash screen's placement on several screens, its keys, and the pixels.
#include "world.h"
#include "qt_convert.h"
#include "window.h"

#include "project_description.h"
#include "recycle/recycle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

using namespace rt;
using scenes::recycle::RecyVars;
using support::ManualClock;
using support::World;

namespace {

// Multiplying a pixel coordinate by px gives the twips that click and the control positions take.
constexpr Twips px = twipsPerPixel;
// The hex in the comment is the form's colour value, with blue in its high byte; the same colour
// as an opaque ARGB QRgb keeps blue in the low byte.
constexpr QRgb blue = 0xff0000c0;  // &H00C00000
constexpr QRgb grey = 0xffe0e0e0;  // &H00E0E0E0
// QRect takes left, top, width and height, so the cover spans x 272 to 592 and y 128 to 256
// inclusive.
constexpr QRect cover(272, 128, 321, 129);     // where `verdeck` lies, in pixels
// The file pane spans x 256 to 662 and y 122 to 475, wider and taller than the cover, so the part
// of the pane the cover leaves bare must already be white in the picture.
constexpr QRect filePane(256, 122, 407, 354);

RecyVars& vars(World& w) { return w.form("recy").vars<RecyVars>(); }

bool bluescreenShown(World& w) { return w.form("bluescreen").visible(); }

// Time since the click, as the script table counts it.
void advanceTo(World& w, Millis at) { w.advance(at - w.clock.now()); }

// Shows the bin and clicks at pixel (400, 400), which starts the script; returning the World lets
// a caller chain on to form("recy").
World& emptied(World& w)
{
    w.form("recy").show();
    support::click(w.form("recy"), 400 * px, 400 * px);
    return w;
}

// One moment of the script: `at` is the time since the click, and the other three fields are the
// counter and the two form states expected then.
struct Step {
    Millis at;
    int counter;
    bool recyLoaded;
    bool crashShown;
};

// Ticks 1 to 4 and the moments just before each.
const std::vector<Step> script = {
    {0, 0, true, false},     {499, 0, true, false},  {500, 1, true, false},   {999, 1, true, false},
    {1000, 2, true, false},  {1499, 2, true, false}, {1500, 3, true, false},  {1999, 3, true, false},
    {2000, 4, false, true},  {9000, 4, false, true},
};

// Controls are checked only while the bin is loaded; once tick 4 has unloaded it, only the counter
// and the crash screen are checked.
void expectStep(World& w, const Step& s)
{
    SCOPED_TRACE(testing::Message() << "at " << s.at << " ms");
    EXPECT_EQ(vars(w).counter, s.counter);
    EXPECT_EQ(w.form("recy").loaded(), s.recyLoaded);
    EXPECT_EQ(bluescreenShown(w), s.crashShown);
    if (s.recyLoaded) {
        EXPECT_TRUE(w.form("recy")["verdeck"].visible());
        EXPECT_TRUE(w.form("recy")["Timer1"].enabled());
    }
}

void sendKeyPress(Form& form, Qt::Key key)
{
    // A press alone, with no modifier and no repeat flag, is sent directly and handled before
    // sendEvent returns; no release follows it.
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(form.window(), &e);
}

// Message boxes that note each time the runtime asks them to rise above a newly shown form.
struct RaisingBoxes : support::ScriptedBoxes {
    // Counts only the calls made while at least one box is open; calls with no box open leave it
    // unchanged.
    int raisesWhileOpen = 0;
    void raiseOpenBoxes() override { raisesWhileOpen += open > 0 ? 1 : 0; }
};

} // namespace

TEST(RecycleBin, IsCentredAndShowsItsPictureWithNothingHappeningWithoutAClick)
{
    World w(app::project());
    Form& recy = w.form("recy");
    recy.show();
    // Centred on the default 1024×768 screen: (1024 − 667) / 2 = 178.5, which lands on 178, and
    // (768 − 480) / 2 = 144.
    EXPECT_EQ(recy.window()->geometry(), QRect(178, 144, 667, 480));
    EXPECT_EQ(recy.render(), recy.picture());
    // A whole minute passes without a click, and the timer stays off, so no tick runs, no box
    // appears and the crash screen is never loaded.
    w.advance(60000);
    EXPECT_FALSE(recy["verdeck"].visible());
    EXPECT_FALSE(recy["Timer1"].enabled());
    EXPECT_EQ(vars(w).counter, 0);
    EXPECT_TRUE(w.boxes.shown.empty());
    EXPECT_FALSE(w.form("bluescreen").loaded());
}

TEST(RecycleBin, AClickAnywhereCoversTheFilesAndStartsTheTimer)
{
    // Pixels: painted close and minimise buttons, a menu title, the "empty the bin" link, a file
    // icon, the bare file pane and the window's bottom-right corner.
    const std::vector<QPoint> places = {{650, 15}, {605, 15}, {20, 41}, {90, 176}, {313, 142}, {500, 400}, {666, 479}};
    // Each place gets its own World, so one click's effect never carries over into the next case.
    for (const QPoint p : places) {
        SCOPED_TRACE(testing::Message() << "click at " << p.x() << "," << p.y());
        World w(app::project());
        Form& recy = w.form("recy");
        recy.show();
        support::click(recy, p.x() * px, p.y() * px);
        EXPECT_TRUE(recy["verdeck"].visible());
        EXPECT_TRUE(recy["Timer1"].enabled());
        // The click only starts the timer; the counter first rises at the 500 ms tick.
        EXPECT_EQ(vars(w).counter, 0);
    }
}

TEST(RecycleBin, ScriptWithTheBoxClosedAtOnce)
{
    World w(app::project());
    emptied(w);
    for (const Step& s : script) {
        advanceTo(w, s.at);
        expectStep(w, s);
        // The box is raised on tick 2, at 1000 ms: at 999 ms none has been shown, and from 1000 ms
        // there is exactly one, already answered because these boxes return at once.
        EXPECT_EQ(w.boxes.shown.size(), s.counter >= 2 ? 1u : 0u);
        EXPECT_EQ(vars(w).answer, s.counter >= 2 ? vbOK : 0);
    }
    ASSERT_EQ(w.boxes.shown.size(), 1u);
    EXPECT_EQ(w.boxes.shown[0].text, "Papierkorb geleert");
    EXPECT_EQ(w.boxes.shown[0].style, BoxStyle::Information);
    EXPECT_EQ(w.boxes.shown[0].title, "Info");
}

TEST(RecycleBin, ScriptWithTheBoxLeftOpenUntilAfterTheCrashScreen)
{
    World w(app::project());
    int nestedSteps = 0;
    // Runs inside the message box call made at tick 2, so driving the clock from here plays ticks
    // 3 and 4 while the box is still open; its answer stays 0 because msgBox has not yet returned.
    w.boxes.whileOpen = [&](const auto&) {
        for (const Step& s : script) {
            // Steps up to 1000 ms have passed before the box opens; 1499, 1500, 1999, 2000 and
            // 9000 remain, which makes the five nested steps.
            if (s.at <= 1000) continue;
            advanceTo(w, s.at);
            expectStep(w, s);
            EXPECT_EQ(w.boxes.open, 1);
            EXPECT_EQ(vars(w).answer, 0);
            ++nestedSteps;
        }
    };
    emptied(w);
    // Reaching 1000 ms fires tick 2, which opens the box; the callback drives the clock to 9000 ms
    // before this call returns.
    advanceTo(w, 1000);
    EXPECT_EQ(nestedSteps, 5);
    EXPECT_EQ(vars(w).answer, vbOK);
    EXPECT_EQ(w.boxes.shown.size(), 1u);
    EXPECT_TRUE(bluescreenShown(w));
    EXPECT_FALSE(w.form("recy").loaded());
}

TEST(RecycleBin, FurtherClicksChangeNothingAndDoNotDelayTheScript)
{
    World w(app::project());
    Form& recy = emptied(w).form("recy");
    advanceTo(w, 250);
    // A second click on the cover while the timer runs must neither restart nor delay it: the 500
    // ms tick still makes the counter 1.
    support::click(recy, 400 * px, 190 * px);  // on the shown cover
    advanceTo(w, 500);
    EXPECT_EQ(vars(w).counter, 1);
    // Pixel (650, 15) is the painted close button; clicking it neither closes the bin nor shifts
    // the crash screen off 2000 ms.
    support::click(recy, 650 * px, 15 * px);
    advanceTo(w, 2000);
    EXPECT_EQ(vars(w).counter, 4);
    EXPECT_TRUE(bluescreenShown(w));
}

TEST(RecycleBin, TheRealBoxOutlivesTheBinStaysOpenOverTheCrashScreenAndStillAnswers)
{
    // A drawn box runs its own event loop, so the single-shot callback below runs inside that loop
    // while msgBox is still waiting.
    support::DrawnBoxWorld w(app::project());
    w.runtime.form("deskt").show();
    Form& recy = w.runtime.form("recy");
    recy.show();
    support::click(recy, 400 * px, 400 * px);
    bool checked = false;
    // The callback is queued before the clock reaches tick 2, and it can only run once the box's
    // loop starts.
    QTimer::singleShot(0, [&] {
        MessageBox* box = support::frontBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Papierkorb geleert");
        EXPECT_EQ(box->title(), "Info");
        // 1000 ms more from inside the box plays ticks 3 and 4, showing the crash screen and
        // unloading the bin while msgBox has not returned.
        w.clock.advance(1000);
        EXPECT_TRUE(w.runtime.form("bluescreen").visible());
        EXPECT_FALSE(recy.loaded());
        EXPECT_EQ(support::frontBox(), box) << "the crash screen covers the box";
        // The box is the last child of its parent, so it is drawn above the crash screen shown
        // after it, and its OK button keeps the keys.
        EXPECT_EQ(box->parentWidget()->children().back(), box);
        EXPECT_EQ(box->window()->focusWidget(), box->okButton());
        EXPECT_EQ(recy.vars<RecyVars>().answer, 0);
        checked = true;
        // The click ends the box's loop; msgBox then returns and stores vbOK in the bin's
        // variables, after which the outer advance returns.
        box->okButton()->click();
    });
    w.clock.advance(1000);
    EXPECT_TRUE(checked);
    EXPECT_EQ(recy.vars<RecyVars>().answer, vbOK);
}

TEST(RecycleBin, ShowingTheCrashScreenAsksTheOpenBoxToRiseAboveIt)
{
    support::RuntimeWith<ManualClock, RaisingBoxes> w(app::project());
    w.boxes.whileOpen = [&](const auto&) {
        // The box opened at 1000 ms, so 999 ms more reaches 1999 ms: tick 3 has run but the crash
        // screen has not shown, and no raise has been asked for; the next millisecond brings tick
        // 4.
        w.clock.advance(999);
        EXPECT_EQ(w.boxes.raisesWhileOpen, 0);
        w.clock.advance(1);
        EXPECT_TRUE(w.runtime.form("bluescreen").visible());
        EXPECT_GE(w.boxes.raisesWhileOpen, 1);
    };
    w.runtime.form("recy").show();
    support::click(w.runtime.form("recy"), 400 * px, 400 * px);
    // 1000 ms after the click brings tick 2, which opens the box and so runs whileOpen.
    w.clock.advance(1000);
    EXPECT_EQ(w.boxes.shown.size(), 1u);
}

TEST(RecycleBin, ASecondVisitPlaysTheScriptAgain)
{
    World w(app::project());
    // With the desktop shown, releasing a key on the crash screen leaves the desktop visible,
    // ready for the second visit.
    w.form("deskt").show();
    emptied(w);
    w.advance(2000);
    support::releaseKey(w.form("bluescreen"));
    EXPECT_FALSE(w.form("bluescreen").loaded());
    EXPECT_TRUE(w.form("deskt").visible());

    Form& recy = w.form("recy");
    recy.show();
    // A fresh load of the bin starts again with the counter at 0, the cover hidden and the timer
    // off.
    EXPECT_EQ(vars(w).counter, 0);
    EXPECT_FALSE(recy["verdeck"].visible());
    EXPECT_FALSE(recy["Timer1"].enabled());
    support::click(recy, 100 * px, 300 * px);
    const Millis start = w.clock.now();
    w.advance(1999);
    EXPECT_EQ(vars(w).counter, 3);
    // The list of boxes shown is kept across visits, so the second visit's box makes two.
    EXPECT_EQ(w.boxes.shown.size(), 2u);
    w.advance(1);
    // Tick 4 of the second visit falls exactly 2000 ms after its click, as it did on the first.
    EXPECT_EQ(w.clock.now() - start, 2000);
    EXPECT_TRUE(bluescreenShown(w));
    EXPECT_FALSE(recy.loaded());
}

TEST(CrashScreen, SaysItsTextsWordForWordInBoldGreyCourierCentred)
{
    World w(app::project());
    Form& bs = w.form("bluescreen");
    bs.show();
    EXPECT_EQ(bs.definition().caption, "Bluescreen");
    EXPECT_EQ(w.form("recy").definition().caption, "Papierkorb");
    const std::vector<std::pair<const char*, QString>> texts = {
        {"text1", "Wichtige Systemdateien wurden gelöscht. Windows muss neu installiert werden."},
        {"text2", "Weiter mit beliebiger Taste..."},
    };
    for (const auto& [name, text] : texts) {
        SCOPED_TRACE(name);
        Control& label = bs[name];
        EXPECT_EQ(label.caption(), text);
        EXPECT_EQ(label.foreColor(), 0xE0E0E0u);
        EXPECT_EQ(label.backStyle(), BackStyle::Transparent);
        EXPECT_EQ(label.alignment(), Alignment::Center);
        // ASSERT returns from the whole test, so the font fields below are read only when a font
        // is set.
        ASSERT_TRUE(label.font());
        EXPECT_EQ(label.font()->name, "Courier");
        EXPECT_EQ(label.font()->size, 12);
        EXPECT_TRUE(label.font()->bold);
        EXPECT_FALSE(label.font()->underline);
    }
}

TEST(CrashScreen, PlacesItsTextsByTheScreenSize)
{
    struct Case {
        QSize screen;
        Twips text1Left, text2Left, text2Top;
    };
    // The table fits left = half the screen width in twips minus 3600 for text1 (minus 2350 for
    // text2), and text2's top = the screen height in twips minus 400: 1024 to 800 is 224 pixels,
    // and 4080 − 2400 = 1680 = 224 × 7.5. The 1023×767 case checks that the half twips, such as
    // 4072.5, are kept.
    const std::vector<Case> cases = {
        {{1024, 768}, 4080, 5330, 11120},  {{800, 600}, 2400, 3650, 8600},
        {{640, 480}, 1200, 2450, 6800},    {{1280, 1024}, 6000, 7250, 14960},
        {{1366, 768}, 6645, 7895, 11120},  {{1023, 767}, 4072.5f, 5322.5f, 11105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.width() << "x" << c.screen.height());
        World w(app::project(), c.screen);
        Form& bs = w.form("bluescreen");
        bs.show();
        // The crash screen fills the whole screen at its origin, whatever the screen size.
        EXPECT_EQ(bs.window()->geometry(), QRect(QPoint(0, 0), c.screen));
        EXPECT_EQ(bs["text1"].left(), c.text1Left);
        EXPECT_EQ(bs["text1"].top(), 1560);
        EXPECT_EQ(bs["text2"].left(), c.text2Left);
        EXPECT_EQ(bs["text2"].top(), c.text2Top);
        EXPECT_EQ(bs["text1"].width(), 7335);
        EXPECT_EQ(bs["text1"].height(), 495);
        EXPECT_EQ(bs["text2"].width(), 4695);
        EXPECT_EQ(bs["text2"].height(), 255);
    }
}

TEST(CrashScreen, AnyKeyReleaseUnloadsItAPressDoesNot)
{
    // The keys include a modifier, a function key and a digit, so no kind of key is left out of
    // "any key".
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_Shift, Qt::Key_F1, Qt::Key_1}) {
        SCOPED_TRACE(testing::Message() << "key " << key);
        World w(app::project());
        Form& bs = w.form("bluescreen");
        bs.show();
        // The press alone leaves the screen up; only the release that follows unloads it.
        sendKeyPress(bs, key);
        EXPECT_TRUE(bs.visible());
        support::releaseKey(bs, key);
        EXPECT_FALSE(bs.loaded());
    }
}

TEST(CrashScreen, MouseClicksAndMovesChangeNothing)
{
    World w(app::project());
    Form& bs = w.form("bluescreen");
    bs.show();
    support::click(bs, 100 * px, 100 * px);
    support::click(bs, bs["text1"].left() + 100, bs["text1"].top() + 100);
    support::doubleClick(bs, bs["text2"].left() + 100, bs["text2"].top() + 100);
    support::moveTo(bs, 500 * px, 500 * px);
    w.advance(60000);
    EXPECT_TRUE(bs.visible());
    // Nothing moved the text: 4080 is its left on the default 1024-pixel-wide screen.
    EXPECT_EQ(bs["text1"].left(), 4080);
}

namespace {

struct Ink {
    // left starts at the largest int and right at −1, so the first inked pixel sets both; a range
    // with no ink keeps those values. full counts only pixels exactly the text grey, not the
    // blended edges.
    int rows = 0, bands = 0, left = INT32_MAX, right = -1, full = 0;
};

// Text pixels in one row range of a rectangle: anything that is not the bare blue.
Ink inkIn(const QImage& img, const QRect& r, const std::function<bool(int y)>& rowFilter = {})
{
    Ink ink;
    bool inBand = false;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        bool rowInk = false;
        // Rows the filter rejects count as blank, so they add no ink and end any band running
        // through them.
        if (!rowFilter || rowFilter(y))
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb c = img.pixel(x, y);
                if (c == blue) continue;
                rowInk = true;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.full += c == grey ? 1 : 0;
            }
        ink.rows += rowInk ? 1 : 0;
        // A band starts at each inked row that follows a blank one: rows ink, ink, blank, ink give
        // rows 3 and bands 2.
        ink.bands += rowInk && !inBand ? 1 : 0;
        inBand = rowInk;
    }
    return ink;
}

// Glyphs sit unevenly in their cells (a final full stop leaves space on its right), so ink is
// centred to within about half a character; left-aligned text would miss by a hundred pixels.
void expectCentred(const Ink& ink, const QRect& box)
{
    // Compares the blank margin left of the ink with the blank margin right of it, allowing 6
    // pixels either way.
    EXPECT_NEAR(ink.left - box.left(), box.right() - ink.right, 6);
}

} // namespace

TEST(CrashScreen, RendersGreyTextInsideItsBoxesOnBlue)
{
    for (const QSize screen : {QSize(1024, 768), QSize(800, 600)}) {
        SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height());
        World w(app::project(), screen);
        Form& bs = w.form("bluescreen");
        bs.show();
        const QImage img = bs.render();
        ASSERT_EQ(img.size(), screen);
        const QRect box1 = pixelRect(bs["text1"]), box2 = pixelRect(bs["text2"]);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (!box1.contains(x, y) && !box2.contains(x, y)) {
                    // ASSERT stops at the first stray pixel, so a shifted label reports one
                    // position rather than thousands.
                    ASSERT_EQ(img.pixel(x, y), blue) << "at " << x << "," << y;
                }

        const Ink one = inkIn(img, box1), two = inkIn(img, box2);
        EXPECT_EQ(one.bands, 2);  // the message wraps onto two lines
        EXPECT_EQ(two.bands, 1);
        // Thresholds on pure-grey pixels show that real text was drawn, not just a few blended
        // edge pixels.
        EXPECT_GT(one.full, 200);
        EXPECT_GT(two.full, 100);
        expectCentred(two, box2);
        // Each line of the message is centred on its own; the first line is the longer.
        const int middle = box1.top() + box1.height() / 2;
        // The box is split at its middle row, and each half holds one wrapped line.
        const Ink first = inkIn(img, box1, [&](int y) { return y < middle; });
        const Ink second = inkIn(img, box1, [&](int y) { return y >= middle; });
        expectCentred(first, box1);
        expectCentred(second, box1);
        // The longer first line must start at least 50 pixels further left than the second line.
        EXPECT_LT(first.left, second.left - 50);
    }
}

TEST(RecycleBin, TheCoverWhitensTheFilesAndLeavesTheRestOfThePicture)
{
    World w(app::project());
    Form& recy = emptied(w).form("recy");
    const QImage picture = recy.picture(), img = recy.render();
    ASSERT_EQ(img.size(), QSize(667, 480));
    int filePixels = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (cover.contains(x, y)) {
                // Counts the non-white picture pixels hidden under the cover, which proves the
                // cover hides something rather than lying on white.
                filePixels += picture.pixel(x, y) != 0xffffffff ? 1 : 0;
                ASSERT_EQ(img.pixel(x, y), 0xffffffffu) << "at " << x << "," << y;
            } else {
                ASSERT_EQ(img.pixel(x, y), picture.pixel(x, y)) << "at " << x << "," << y;
            }
            // The pane reaches beyond the cover, so this also requires the picture itself to be
            // white in the uncovered part of the pane.
            if (filePane.contains(x, y)) {
                ASSERT_EQ(img.pixel(x, y), 0xffffffffu) << "file pane not empty at " << x << "," << y;
            }
        }
    EXPECT_GT(filePixels, 2000);  // five icons with their names were there
}
