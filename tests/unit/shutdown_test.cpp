// The shut-down sequence: the dialog's two click paths, the progress window's timeline and its
// end of the program, also from inside another form's message box and with a second dialog.
#include "world.h"
#include "qt_convert.h"
#include "window.h"

#include "project_description.h"
#include "shutdown/shutdown.h"

#include <QFontMetricsF>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace rt;
using support::ProgramEnded;
using support::World;

namespace {

// One period of the progress window's timer. Each advance by it fires exactly one tick, which
// raises both the counter and the line's width by 10, so after n ticks both stand at 10 × n.
constexpr Millis tick = 50;

// Shown from the moment shutdown2 appears until tick 59.
const QString initial = "Einstellungen sichern...";
// Each later text is named by the counter at which it first shows. Tick 60 gives 10 × 60 = 600, so
// at600 appears at tick 60, at1900 at tick 190, and at4500, the last, at tick 450.
const QString at600 = "Programme anderer Hersteller löschen...";
const QString at1200 = "Eigene Dateien auf web.morvane.example uploaden...";
const QString at1900 = "Word-Dokumente auf Anti-Microsoft Texte untersuchen...";
const QString at2500 = "History nach illegalen Linux Websites überprüfen...";
const QString at3000 = "Partitionen mit fremden Betriebssystemen entfernen...";
const QString at3600 = "Verbindung zu bank.morvane.example herstellen...";
const QString at4200 = "10$ an Knorzelmann überweisen...";
const QString at4500 = "PC herunterfahren...";

// Command1's centre, in twips.
constexpr Twips cancelX = 3240 + 1095 / 2, cancelY = 2520 + 255 / 2;

// Reads shutdown2's own counter, which the tests here compare with ten times the ticks since the
// dialog was confirmed.
int counter(World& w) { return w.form("shutdown2").vars<scenes::shutdown::Shutdown2Vars>().counter; }

// Shows the dialog and clicks its title band: the progress window starts at the clock's now.
void confirm(World& w)
{
    w.form("shutdown").show();
    // 600 × 300 twips is pixel (40, 20), on the dialog's title. Any point outside Command1
    // confirms, and the dialog unloads in the same click.
    support::click(w.form("shutdown"), 600, 300);
}

// The project with one more form whose timer opens a message box at its first tick.
Project withBoxForm(bool& afterBox)
{
    // Starts from the real project, so the shutdown forms stay as they are.
    Project p = app::project();
    p.forms.push_back({.name = "other", .caption = "Other", .width = 1500, .height = 750, .backColor = 0x808080,
                       .controls = {TimerDef{.name = "Timer1", .interval = 100}}});
    // The box opens from inside a timer event. afterBox is set only once msgBox returns, so it
    // stays false if the program ends while the box is open.
    p.bindings.push_back({"other", "Timer1", Event::Timer, [&afterBox](Runtime& r) {
                              // Disabled before the box opens, so the clock moved inside the box
                              // cannot fire this timer again and open a second box.
                              r.form("other")["Timer1"].setEnabled(false);
                              r.msgBox("Noch offen", BoxStyle::Information, "Other");
                              afterBox = true;
                          }});
    return p;
}

} // namespace

TEST(ShutdownDialog, IsCentredWithItsPictureAndOneStandardPushButton)
{
    World w(app::project(), {1024, 768});
    Form& f = w.form("shutdown");
    f.show();
    // On a 1024 × 768 screen the 310 × 199 pixel dialog is centred: (1024 − 310) / 2 = 357, and
    // (768 − 199) / 2 = 284.5 lands on 284.
    EXPECT_EQ(f.window()->geometry(), QRect(357, 284, 310, 199));
    EXPECT_FALSE(f.window()->isModal());
    const std::vector<Control*> controls = f.controls();
    // The picture is the form's own background, so Command1 is its only control.
    ASSERT_EQ(controls.size(), 1u);
    Control& button = f["Command1"];
    EXPECT_EQ(button.kind(), Kind::CommandButton);
    EXPECT_EQ(button.caption(), "Abbrechen");
    auto* push = qobject_cast<QPushButton*>(button.widget());
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(push->text(), "Abbrechen");
    EXPECT_TRUE(push->isVisible());
    EXPECT_TRUE(push->icon().isNull());
    // Command1's twips divided by 15: 3240 / 15 = 216, 2520 / 15 = 168, 1095 / 15 = 73 and 255 /
    // 15 = 17.
    EXPECT_EQ(push->geometry(), QRect(216, 168, 73, 17));
    EXPECT_EQ(f.window()->focusWidget(), push);
    // The dialog keeps the normal arrow; the hourglass belongs to the progress window.
    EXPECT_EQ(f.window()->cursor().shape(), Qt::ArrowCursor);
}

TEST(ShutdownDialog, RendersThePictureEverywhereButOverThePushButton)
{
    World w(app::project());
    Form& f = w.form("shutdown");
    f.show();
    const QImage picture = support::builtInPicture("shutdown/shutdown.bmp");
    const QImage shown = f.render();
    // The form takes exactly the picture's size, so every pixel can be compared one to one.
    ASSERT_EQ(shown.size(), picture.size());
    int differing = 0;
    const QRect button(216, 168, 73, 17);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!button.contains(x, y) && shown.pixel(x, y) != picture.pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
    // The standard button draws no picture: neither the band nor any copy of the dialog.
    int bandInside = 0;
    // Row 176 crosses the button's middle. Three pixels are left out at each end to skip its
    // frame, and a few chance matches with the picture's colours are allowed.
    for (int x = button.left() + 3; x < button.right() - 3; ++x)
        bandInside += shown.pixel(x, 176) == picture.pixel(x, 176) ? 1 : 0;
    EXPECT_LT(bandInside, 5);
}

TEST(ShutdownDialog, OnlyCommand1CancelsEveryOtherPlaceConfirms)
{
    struct Case {
        const char* where;
        Twips x, y;  // twips = 15 x pixels
        bool confirms;
    };
    // Points are in twips. The last three lie on Command1, whose inclusive pixel box runs from
    // (216, 168) to (288, 184). The two bottom-band points sit just outside its left and bottom
    // edges.
    const std::vector<Case> cases = {
        {"stand-by button", 69 * 15, 96 * 15, true},
        {"switch-off button", 155 * 15, 96 * 15, true},
        {"restart button", 240 * 15, 96 * 15, true},
        {"stand-by caption", 69 * 15, 126 * 15, true},
        {"restart caption", 240 * 15, 126 * 15, true},
        {"title", 40 * 15, 20 * 15, true},
        {"flag logo", 290 * 15, 20 * 15, true},
        {"light line", 150 * 15, 44 * 15, true},
        {"empty panel", 10 * 15, 60 * 15, true},
        {"bottom band, left", 30 * 15, 175 * 15, true},
        {"bottom band, just left of the button", 214 * 15, 176 * 15, true},
        {"bottom band, just below the button", 250 * 15, 186 * 15, true},
        {"edge line", 150 * 15, 198 * 15, true},
        {"Command1, centre", cancelX, cancelY, false},
        {"Command1, top-left corner", 216 * 15 + 1, 168 * 15 + 1, false},
        {"Command1, bottom-right corner", 288 * 15, 184 * 15, false},
    };
    for (const Case& c : cases) {
        // A fresh world for each case, so one click's unload cannot affect the next.
        World w(app::project());
        Form& dialog = w.form("shutdown");
        dialog.show();
        support::click(dialog, c.x, c.y);
        // Both paths unload the dialog.
        EXPECT_FALSE(dialog.loaded()) << c.where;
        // A cancel passes if no shutdown2 instance exists or it stays hidden. A confirm needs it
        // loaded and visible.
        EXPECT_EQ(w.runtime.hasInstance("shutdown2") && w.form("shutdown2").visible(), c.confirms) << c.where;
        if (c.confirms) {
            // The click itself runs no tick, so the line starts empty and the counter at zero.
            EXPECT_EQ(w.form("shutdown2")["progress"].width(), 0.0f) << c.where;
            EXPECT_EQ(counter(w), 0) << c.where;
        }
    }
}

TEST(ShutdownDialog, AfterACancelItOpensAgainAsNew)
{
    World w(app::project());
    Form& dialog = w.form("shutdown");
    dialog.show();
    support::click(dialog, cancelX, cancelY);
    ASSERT_FALSE(dialog.loaded());
    // A minute after a cancel no progress window has come up, so a cancel leaves nothing
    // scheduled.
    w.advance(60000);  // nothing runs meanwhile
    EXPECT_FALSE(w.runtime.hasInstance("shutdown2"));
    // Shown again after its unload, the dialog still cancels at Command1 and then confirms at the
    // switch-off button.
    dialog.show();
    EXPECT_TRUE(dialog.visible());
    support::click(dialog, cancelX, cancelY);
    EXPECT_FALSE(dialog.loaded());
    dialog.show();
    support::click(dialog, 155 * 15, 96 * 15);
    EXPECT_FALSE(dialog.loaded());
    EXPECT_TRUE(w.form("shutdown2").visible());
}

TEST(ShutdownProgress, TakesTheDialogsPlaceWithAnHourglassAndAHiddenEmptyFileList)
{
    World w(app::project());
    w.form("shutdown").show();
    // Read before the click, since the confirm unloads the dialog.
    const QRect place = w.form("shutdown").window()->geometry();
    support::click(w.form("shutdown"), 600, 300);
    Form& f = w.form("shutdown2");
    // The progress window opens at the dialog's exact position and size.
    EXPECT_EQ(f.window()->geometry(), place);
    EXPECT_FALSE(f.window()->isModal());
    EXPECT_EQ(f.window()->cursor().shape(), Qt::WaitCursor);
    Control& files = f["File1"];
    EXPECT_EQ(files.kind(), Kind::FileListBox);
    // Both the control and its list widget are hidden, and the list holds no entries.
    EXPECT_FALSE(files.visible());
    auto* list = qobject_cast<QListWidget*>(files.widget());
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(f["Label1"].caption(), "Bitte Warten");
    EXPECT_EQ(f["prog"].caption(), initial);
    EXPECT_EQ(f["progress"].width(), 0.0f);
}

TEST(ShutdownProgress, StatusTextsChangeAtExactlyTheirTicksAndTheLineFollowsTheCount)
{
    struct Row {
        int tick;
        QString text;
    };
    const std::vector<Row> timeline = {
        {0, initial},   {1, initial},   {59, initial},  {60, at600},    {61, at600},    {119, at600},
        {120, at1200},  {121, at1200},  {189, at1200},  {190, at1900},  {191, at1900},  {249, at1900},
        {250, at2500},  {251, at2500},  {299, at2500},  {300, at3000},  {301, at3000},  {359, at3000},
        {360, at3600},  {361, at3600},  {419, at3600},  {420, at4200},  {421, at4200},  {449, at4200},
        {450, at4500},  {451, at4500},  {479, at4500},
    };
    World w(app::project());
    confirm(w);
    Form& f = w.form("shutdown2");
    // n counts the ticks done and carries over between rows, so the clock only moves forward. Each
    // step is one tick, and the line and counter are checked after every single one.
    int n = 0;
    for (const Row& row : timeline) {
        for (; n < row.tick; ++n) {
            w.advance(tick);
            ASSERT_EQ(f["progress"].width(), Twips(10 * (n + 1))) << "tick " << n + 1;
            ASSERT_EQ(counter(w), 10 * (n + 1));
        }
        // Each text is checked on the tick before its change, the tick of the change and the one
        // after, so a change one tick early or late fails.
        EXPECT_EQ(f["prog"].caption(), row.text) << "tick " << row.tick;
    }
}

TEST(ShutdownProgress, TheTextAt1900IsTheWidestStatusText)
{
    World w(app::project());
    confirm(w);
    // Measured in the label's own font, converted to a Qt font.
    const QFontMetricsF metrics(qtFont(w.form("shutdown2")["prog"].font()));
    const qreal widest = metrics.horizontalAdvance(at1900);
    // A strict less-than, so a text exactly as wide as at1900 also fails.
    for (const QString& text : {initial, at600, at1200, at2500, at3000, at3600, at4200, at4500})
        EXPECT_LT(metrics.horizontalAdvance(text), widest) << text.toStdString();
}

TEST(ShutdownProgress, EndsTheProgramAtTick480AndNotBefore)
{
    World w(app::project());
    confirm(w);
    // After 479 ticks the counter is 4790 and the window is still up.
    w.advance(479 * tick);
    EXPECT_EQ(counter(w), 4790);
    EXPECT_TRUE(w.form("shutdown2").visible());
    // 49 ms more stops one millisecond short of tick 480. The next millisecond fires that tick,
    // and the end of the program leaves advance as a ProgramEnded exception.
    w.advance(tick - 1);
    EXPECT_THROW(w.advance(1), ProgramEnded);
    EXPECT_EQ(counter(w), 4800);
    EXPECT_EQ(w.form("shutdown2")["progress"].width(), 4800.0f);  // set before the end
}

TEST(ShutdownProgress, EndsTheProgramWhileAnotherFormsMessageBoxIsOpen)
{
    bool afterBox = false;
    World w(withBoxForm(afterBox));
    confirm(w);
    // After 470 ticks the counter stands at 4700.
    w.advance(470 * tick);
    bool endedInsideBox = false;
    int countAtOpen = 0;
    // Runs while the box is open and moves the clock from inside it. The exception is passed on,
    // so it leaves msgBox, the handler and the outer advance in turn.
    w.boxes.whileOpen = [&](const auto&) {
        countAtOpen = counter(w);
        try {
            w.advance(60000);
        } catch (const ProgramEnded&) {
            endedInsideBox = true;
            throw;
        }
    };
    // Showing the form starts its 100 ms timer.
    w.form("other").show();
    EXPECT_THROW(w.advance(100), ProgramEnded);
    ASSERT_EQ(w.boxes.shown.size(), 1u);
    // Two progress ticks, at 50 and 100 ms, run before the other form's timer at 100 ms: 4700 + 2
    // × 10 = 4720. The remaining 8 ticks then end the program inside the box.
    EXPECT_EQ(countAtOpen, 4720);
    EXPECT_TRUE(endedInsideBox);
    // msgBox never returned.
    EXPECT_FALSE(afterBox);
    EXPECT_EQ(counter(w), 4800);
}

TEST(ShutdownProgress, ClicksAndKeysOnTheWindowDoNothing)
{
    World w(app::project());
    confirm(w);
    // After 100 ticks the counter is 1000 and the status is at600, since 60 ≤ 100 < 120.
    w.advance(100 * tick);
    Form& f = w.form("shutdown2");
    for (auto [x, y] : std::vector<std::pair<Twips, Twips>>{{600, 300}, {1500, 1500}, {2000, 2600}, {cancelX, cancelY}}) {
        support::click(f, x, y);
        support::doubleClick(f, x, y);
        support::moveTo(f, x, y);
    }
    support::releaseKey(f, Qt::Key_Escape);
    support::releaseKey(f, Qt::Key_Return);
    EXPECT_TRUE(f.visible());
    // Input runs no tick, so the counter still equals 10 × 100 and the status has not moved on.
    EXPECT_EQ(counter(w), 1000);
    EXPECT_EQ(f["prog"].caption(), at600);
}

TEST(ShutdownProgress, ASecondDialogWhileItRunsNeitherReloadsNorStopsIt)
{
    struct Case {
        const char* path;
        Twips x, y;
    };
    // The second dialog is left once by each path, and the run must go on either way.
    for (const Case& c : std::vector<Case>{{"confirm", 155 * 15, 96 * 15}, {"cancel", cancelX, cancelY}}) {
        World w(app::project());
        confirm(w);
        // After 200 ticks the counter is 2000 and the status is at1900, since 190 ≤ 200 < 250.
        w.advance(200 * tick);
        Form& progress = w.form("shutdown2");
        // Kept to show that the progress window is the same object after the second dialog's
        // click.
        const QWidget* window = progress.window();
        Form& dialog = w.form("shutdown");
        dialog.show();
        EXPECT_TRUE(dialog.visible()) << c.path;
        support::click(dialog, c.x, c.y);
        EXPECT_FALSE(dialog.loaded()) << c.path;
        EXPECT_EQ(progress.window(), window) << c.path;
        EXPECT_EQ(progress["progress"].width(), 2000.0f) << c.path;  // no second Load
        EXPECT_EQ(progress["prog"].caption(), at1900) << c.path;
        // 279 more ticks make 479, so the next tick is the 480th and ends the program, on the same
        // schedule as without the second dialog.
        w.advance(279 * tick);
        EXPECT_EQ(counter(w), 4790) << c.path;
        EXPECT_THROW(w.advance(tick), ProgramEnded) << c.path;
    }
}

TEST(ShutdownProgress, RendersTheLineCutAtItsWidthOverThePicture)
{
    World w(app::project());
    confirm(w);
    Form& f = w.form("shutdown2");
    const QImage frame = support::builtInPicture("shutdown2/shutdown2.bmp");
    const QImage line = support::builtInPicture("load/progress.bmp");
    // The line bitmap is 311 × 2 pixels, drawn at rows 152 and 153.
    ASSERT_EQ(line.size(), QSize(311, 2));
    QImage shown = f.render();
    // At width 0 the frame shows unchanged along the row.
    for (int x : {0, 100, 309}) EXPECT_EQ(shown.pixel(x, 152), frame.pixel(x, 152)) << x;  // no line yet
    w.advance(300 * tick);  // 3000 twips: 200 pixels
    shown = f.render();
    // Columns 0 to 199 show the line; from column 200 on the frame shows.
    for (int x : {0, 100, 199}) {
        EXPECT_EQ(shown.pixel(x, 152), line.pixel(x, 0)) << x;
        EXPECT_EQ(shown.pixel(x, 153), line.pixel(x, 1)) << x;
    }
    for (int x : {200, 250, 309}) EXPECT_EQ(shown.pixel(x, 152), frame.pixel(x, 152)) << x;
    w.advance(166 * tick);  // 4660 twips: the whole window
    shown = f.render();
    // 4660 / 15 ≈ 310.7 pixels, which reaches past the last column, 309.
    EXPECT_EQ(shown.pixel(309, 152), line.pixel(309, 0));
    // The texts stand white on the picture, which has no near-white there.
    auto whiteIn = [&](QRect r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += qRed(shown.pixel(x, y)) > 220 && qBlue(shown.pixel(x, y)) > 220 ? 1 : 0;
        return n;
    };
    EXPECT_GT(whiteIn(QRect(88, 88, 121, 41)), 50);   // "Bitte Warten"
    EXPECT_GT(whiteIn(QRect(8, 160, 297, 38)), 30);   // the status line
}
