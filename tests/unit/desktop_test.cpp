// The desktop: where its controls lie on screens of different heights, which control a click or a
// move reaches where they overlap, the start menu's open and closed states, and what it draws.
#include "project_description.h"
#include "desktop.h"
#include "splash.h"
#include "qt_convert.h"
#include "window.h"
#include "world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using rt::Twips;
using support::World;

namespace {

// A point in twips, the unit the support input helpers take; these screens have 15 twips to a
// pixel, as H = height x 15 shows.
struct Point {
    Twips x, y;
};

enum class Input { Click, DblClick, Move, Key };

// Gives the input's name for failure messages; the empty string comes only for a value outside the
// enum.
const char* nameOf(Input in)
{
    switch (in) {
    case Input::Click: return "click";
    case Input::DblClick: return "double-click";
    case Input::Move: return "move";
    case Input::Key: return "key";
    }
    return "";
}

// A shown desktop on a screen `height` pixels high, as its first show leaves it.
struct Desk {
    // The World is built in the initialiser list before the body shows the desktop, so deskt()
    // already has a World to look the form up in.
    explicit Desk(int height, int width = 1024) : w(app::project(), QSize(width, height)) { deskt().show(); }

    rt::Form& deskt() { return w.form("deskt"); }
    // The start menu counts as open exactly when taskbar3 is visible.
    bool menuOpen() { return deskt()["taskbar3"].visible(); }
    // The screen height in twips as the runtime reports it, 11520 on a 768-pixel screen.
    Twips H() const { return w.runtime.screenHeight(); }

    void send(Input in, Point p)
    {
        switch (in) {
        case Input::Click: support::click(deskt(), p.x, p.y); break;
        case Input::DblClick: support::doubleClick(deskt(), p.x, p.y); break;
        case Input::Move: support::moveTo(deskt(), p.x, p.y); break;
        // A key always sends Return to the desktop and ignores the point.
        case Input::Key: support::releaseKey(deskt(), Qt::Key_Return); break;
        }
    }

    // What the desktop has opened: every shown form but itself, then "box" for each message box.
    std::string opened()
    {
        std::string s;
        // Separates words with single spaces, so the result is the empty string when nothing
        // opened, as the cases with "" expect.
        const auto add = [&s](std::string_view word) {
            if (!s.empty()) s += ' ';
            s += word;
        };
        // Forms appear in the project's order, then one "box" per recorded message box;
        // hasInstance is checked first, so only forms that exist are asked whether they show.
        for (const rt::FormDef& f : w.runtime.project().forms)
            if (f.name != "deskt" && w.runtime.hasInstance(f.name) && w.form(f.name).visible()) add(f.name);
        for (size_t i = 0; i < w.boxes.shown.size(); ++i) add("box");
        return s;
    }

    World w;
};

// Points inside the controls, in twips, on the 768-pixel screen (H = 11520) unless a case says
// otherwise. Icon centres do not depend on the screen height, except the recycle bin's.
const Point image5{825, 6420}, image4{862, 3202}, image3{862, 5302}, image2{817, 4245}, image1{825, 870};
// 1172 twips above the bottom: on the 768-pixel screen this is 11520 - 1172 = 10348.
Point recycleCentre(Twips H) { return {787, H - 1172}; }
// 225 twips above the bottom is the middle of the 450-twip taskbar row, whose top lies at H - 450.
Point startButton(Twips H) { return {450, H - 225}; }
// Same row as the start button, far enough right to hit only the strip.
Point strip(Twips H) { return {6000, H - 225}; }
// Inside the open menu on the 768-pixel screen: taskbar3 spans from 11520 - 6450 = 5070 to 5070 +
// 6045 = 11115 twips.
const Point menuFace{1500, 8000};
// Background clear of every icon, of the row and of the open menu.
const Point bare{6000, 3000};

const QRgb navy = qRgb(0, 0, 128);

QImage picture(const char* file)
{
    // Loaded from the Qt resources and converted to RGB32, so its pixels compare with the rendered
    // window's by plain equality.
    return QImage(QStringLiteral(":/assets/deskt/") + QLatin1String(file)).convertToFormat(QImage::Format_RGB32);
}

// Pixels of `part` of the picture that the rendered window does not show with its top-left
// corner at `at`.
int mismatches(const QImage& shot, QPoint at, const char* file, QRect part = {})
{
    const QImage pic = picture(file);
    // An empty part means the whole picture; each pixel that differs at all counts, with no
    // tolerance.
    if (part.isNull()) part = pic.rect();
    int n = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            n += shot.pixel(at + QPoint(x, y)) != pic.pixel(x, y);
    return n;
}

} // namespace

TEST(Desktop, LoadPlacesTheTaskbarRowTheRecycleBinAndTheMenuFromTheScreenHeight)
{
    // 777 is a height no other test uses; each height gets its own Desk.
    for (int height : {480, 600, 768, 1024, 777}) {
        Desk d(height);
        rt::Form& f = d.deskt();
        const Twips H = Twips(height) * 15;
        EXPECT_EQ(d.H(), H);
        // Worked for 768: H = 11520, the row tops at 11070, the recycle bin at 9920 and the menu
        // at 5070; the menu then ends at 11115, 45 twips or 3 pixels into the row.
        EXPECT_EQ(f["bar1"].top(), H - 450) << height;
        EXPECT_EQ(f["bar2"].top(), H - 450) << height;
        EXPECT_EQ(f["recycle"].top(), H - 1600) << height;
        EXPECT_EQ(f["taskbar3"].top(), H - 6450) << height;
        // Everything else keeps its definition.
        EXPECT_EQ(f["Image5"].top(), 6000);
        EXPECT_EQ(f["Image1"].top(), 480);
        EXPECT_EQ(f["bar2"].left(), 1800);
        EXPECT_EQ(f["bar2"].width(), 49995);
        EXPECT_EQ(f["taskbar3"].height(), 6045);
        EXPECT_FALSE(d.menuOpen());
        EXPECT_EQ(f.window()->geometry(), QRect(0, 0, 1024, height));
    }
}

TEST(Desktop, TheSplashHandsOverToTheDesktopWhichThenLoadsOnce)
{
    World w(app::project(), {800, 600});
    w.runtime.start();
    // 187 ticks of 15 ms are not yet enough; the 188th tick brings the desktop.
    w.advance(187 * 15);
    // The && stops short when no instance exists, so w.form is asked only about an existing
    // desktop.
    EXPECT_FALSE(w.runtime.hasInstance("deskt") && w.form("deskt").loaded());
    w.advance(15);
    rt::Form& deskt = w.form("deskt");
    EXPECT_TRUE(deskt.visible());
    // On the 600-pixel screen H is 9000, so the row starts at 8550.
    EXPECT_EQ(deskt["bar1"].top(), 9000 - 450);
    // No box has been answered yet, so answer still holds 0.
    EXPECT_EQ(deskt.vars<app::DesktopVars>().answer, 0);
}

TEST(Desktop, StartMenuOpensOnTheStartButtonAndClosesOnTheFirstMoveOverBareBackground)
{
    Desk d(768);
    const Twips H = d.H();
    struct Step {
        Input input;
        Point at;
        bool openAfter;
        const char* what;
    };
    // The steps share one Desk, each starting from the state the one before left: only the start
    // button opens the menu, a second click keeps it open, and only a move over bare background
    // closes it; clicks and keys never do.
    const std::vector<Step> steps = {
        {Input::Move, bare, false, "background, closed already"},
        {Input::Click, startButton(H), true, "start button"},
        {Input::Click, startButton(H), true, "start button again: no toggle"},
        {Input::Move, startButton(H), true, "over the start button"},
        {Input::Move, menuFace, true, "onto the menu"},
        {Input::Move, {150, 10000}, true, "the menu's band"},
        {Input::Move, strip(H), true, "the strip"},
        {Input::Move, {360, 480}, true, "Image1's top-left navy corner"},
        {Input::Move, {1275, 1245}, true, "Image1's bottom-right navy corner"},
        {Input::Move, image2, true, "an icon"},
        {Input::Move, {345, 480}, false, "one pixel left of Image1: background"},
        {Input::Move, bare, false, "background again"},
        {Input::Click, startButton(H), true, "start button reopens it"},
        {Input::Click, menuFace, true, "a click on the menu"},
        {Input::Click, strip(H), true, "a click on the strip"},
        {Input::Click, bare, true, "a click on the background"},
        {Input::Click, image2, true, "a single click on an icon"},
        {Input::DblClick, image1, true, "a double-click on an uncovered icon"},
        {Input::Key, {}, true, "a key"},
        {Input::Move, {4000, H - 6300}, false, "background just right of the menu"},
        {Input::Click, strip(H), false, "the strip does not open it"},
        {Input::Click, bare, false, "nor the background"},
        {Input::Click, image2, false, "nor an icon"},
        {Input::Key, {}, false, "nor a key"},
        {Input::Click, startButton(H), true, "start button"},
    };
    for (const Step& s : steps) {
        d.send(s.input, s.at);
        EXPECT_EQ(d.menuOpen(), s.openAfter) << nameOf(s.input) << ": " << s.what;
    }
}

TEST(Desktop, MovesOverBareBackgroundRepaintNothingAndTheMenuRepaintsOnlyItsOwnPlace)
{
    Desk d(768);
    const Twips H = d.H();
    // The first repaint is the whole window from the show.
    support::Repaints repaints(d.deskt());
    EXPECT_EQ(repaints.next(), QRegion(d.deskt().window()->rect()));
    const QRegion menu(rt::pixelRect(d.deskt()["taskbar3"]));
    // Whatever the moves asked for would be merged into the menu's own repaint.
    for (int i = 0; i < 20; ++i) d.send(Input::Move, {bare.x + i * 15, bare.y});
    d.send(Input::Click, startButton(H));
    // The twenty moves over the background while the menu was closed asked for no repaint, so the
    // next one is exactly the menu's rectangle.
    EXPECT_EQ(repaints.next(), menu) << "opening the menu";
    d.send(Input::Move, bare);
    EXPECT_EQ(repaints.next(), menu) << "closing it";
    for (int i = 0; i < 20; ++i) d.send(Input::Move, {bare.x, bare.y + i * 15});
    d.send(Input::Click, startButton(H));
    EXPECT_EQ(repaints.next(), menu) << "moves over the closed menu's place, then opening it again";
}

TEST(Desktop, IconsAndTheMenuOpenTheirScenesAndNothingElseReactsAtAll)
{
    struct Case {
        bool menuOpen;
        Input input;
        Point at;
        const char* opened;
    };
    // The 768-pixel screen's height in twips, so the menu's top is 11520 - 6450 = 5070 and its
    // bottom 11115.
    const Twips H = 11520;
    const std::vector<Case> cases = {
        {false, Input::DblClick, image2, "word1"},
        {false, Input::DblClick, image4, "ie1"},
        {false, Input::DblClick, image5, "cmd"},
        {false, Input::DblClick, recycleCentre(H), "recy"},
        {false, Input::DblClick, image1, "box"},
        {false, Input::DblClick, image3, "box"},
        {true, Input::Click, menuFace, "shutdown"},
        {true, Input::Click, {150, 10000}, "shutdown"},  // the band with the edition's lettering
        {true, Input::Click, {1500, 5070 + 133 * 15}, "shutdown"},  // the upper separator line
        {true, Input::Click, {1500, 5070}, "shutdown"},  // the top frame
        {true, Input::Click, {3120, 8000}, "shutdown"},  // the right frame
        {true, Input::Click, {1500, 11100}, "shutdown"},  // the bottom frame, over the taskbar row
        {false, Input::Click, image1, ""},
        {false, Input::Click, image2, ""},
        {false, Input::Click, image3, ""},
        {false, Input::Click, image4, ""},
        {false, Input::Click, image5, ""},
        {false, Input::Click, recycleCentre(H), ""},
        {false, Input::Click, strip(H), ""},
        {false, Input::DblClick, strip(H), ""},
        {false, Input::Click, bare, ""},
        {false, Input::DblClick, bare, ""},
        {false, Input::Key, {}, ""},
        {true, Input::Key, {}, ""},
        {true, Input::Move, menuFace, ""},
    };
    for (const Case& c : cases) {
        // Every case gets a fresh desktop, and the input must leave the menu as it found it.
        Desk d(768);
        if (c.menuOpen) d.send(Input::Click, startButton(H));
        ASSERT_EQ(d.menuOpen(), c.menuOpen);
        d.send(c.input, c.at);
        EXPECT_EQ(d.opened(), c.opened) << nameOf(c.input) << " at " << c.at.x << "," << c.at.y;
        EXPECT_EQ(d.menuOpen(), c.menuOpen) << nameOf(c.input) << " at " << c.at.x << "," << c.at.y;
    }
}

TEST(Desktop, ClickingTheOpenMenuAgainWhileTheDialogIsShownChangesNothing)
{
    Desk d(768);
    d.send(Input::Click, startButton(d.H()));
    d.send(Input::Click, menuFace);
    rt::Form& dialog = d.w.form("shutdown");
    const rt::FormWindow* window = dialog.window();
    // A second click on the open menu keeps the same dialog window: no new one is made and nothing
    // else opens.
    d.send(Input::Click, {1500, 9000});
    EXPECT_EQ(dialog.window(), window);
    EXPECT_EQ(d.opened(), "shutdown");
    EXPECT_TRUE(d.menuOpen());
}

TEST(Desktop, TheTwoInformationBoxesSendTheUserToEachOther)
{
    Desk d(768);
    d.send(Input::DblClick, image1);
    d.send(Input::DblClick, image3);
    // The first box comes from Image1, the second from Image3.
    ASSERT_EQ(d.w.boxes.shown.size(), 2u);
    EXPECT_EQ(d.w.boxes.shown[0].text,
              QStringLiteral("Diese Funktion wird erst im nächsten Update verfügbar sein. Gehen sie dazu auf Windows Update."));
    EXPECT_EQ(d.w.boxes.shown[1].text,
              QStringLiteral("Diese Funktion wird erst im nächsten Update verfügbar sein. Gehen sie dazu auf Arbeitssplatz."));
    for (const auto& box : d.w.boxes.shown) {
        EXPECT_EQ(box.style, rt::BoxStyle::Information);
        EXPECT_EQ(box.title, "Info");
    }
    // The answer both boxes leave in the desktop's variables is vbOK.
    EXPECT_EQ(d.deskt().vars<app::DesktopVars>().answer, rt::vbOK);
}

// Which control takes an event where controls overlap, on screens of different heights: the
// open menu lies in front of every icon it covers, the strip in front of the start button, the
// menu's bottom rows in front of the taskbar row, and Image5 in front of the recycle bin.
TEST(Desktop, OverlapsDecideWhichControlTakesTheEvent)
{
    struct Case {
        int height;
        bool menuOpen;
        Input input;
        Point at;
        const char* opened;
        bool openAfter;
        const char* what;
    };
    // The recycle bin centre on a screen h pixels high, since it moves with the bottom.
    auto recycle = [](int h) { return recycleCentre(Twips(h) * 15); };
    // A y coordinate fromBottom twips above the bottom: row(768, 435) is 11085, inside the menu,
    // which ends at 11115, and inside the row, which starts at 11070; row(768, 390) is 11130,
    // below the menu.
    auto row = [](int h, Twips fromBottom) { return Twips(h) * 15 - fromBottom; };
    const std::vector<Case> cases = {
        // 480 pixels: the menu covers every icon but the upper 270 twips of Image1.
        {480, true, Input::DblClick, {825, 600}, "box", true, "Image1's uncovered top"},
        {480, true, Input::DblClick, {825, 1000}, "shutdown", true, "Image1 under the menu"},
        {480, true, Input::DblClick, image4, "shutdown", true, "Image4"},
        {480, true, Input::DblClick, image2, "shutdown", true, "Image2"},
        {480, true, Input::DblClick, image3, "shutdown", true, "Image3"},
        {480, true, Input::DblClick, image5, "shutdown", true, "Image5"},
        {480, true, Input::DblClick, {787, 5800}, "shutdown", true, "recycle"},
        // Image5 reaches 90 twips into the taskbar row, below the menu and in front of the button.
        {480, true, Input::DblClick, {825, 6825}, "cmd", true, "Image5 in the taskbar row"},
        {480, false, Input::Click, {825, 6825}, "", false, "Image5 in the taskbar row"},
        {480, false, Input::DblClick, {825, 6825}, "cmd", false, "Image5 in the taskbar row"},
        {480, false, Input::Click, {1700, 6825}, "", true, "the start button right of Image5"},
        {480, false, Input::DblClick, {787, 6200}, "cmd", false, "Image5 over the recycle bin"},
        {480, false, Input::DblClick, {787, 5640}, "recy", false, "the recycle bin over Image3"},
        {480, false, Input::DblClick, {787, 5800}, "recy", false, "the recycle bin alone"},
        // 600 pixels: every icon but Image1 lies under the open menu.
        {600, true, Input::DblClick, image1, "box", true, "Image1"},
        {600, true, Input::DblClick, image4, "shutdown", true, "Image4"},
        {600, true, Input::DblClick, image2, "shutdown", true, "Image2"},
        {600, true, Input::DblClick, image3, "shutdown", true, "Image3"},
        {600, true, Input::DblClick, image5, "shutdown", true, "Image5"},
        {600, true, Input::DblClick, recycle(600), "shutdown", true, "recycle"},
        {600, false, Input::DblClick, image4, "ie1", false, "Image4 once the menu is closed"},
        // 768 pixels: Image5, the recycle bin and the lower 615 twips of Image3.
        {768, true, Input::DblClick, image1, "box", true, "Image1"},
        {768, true, Input::DblClick, image4, "ie1", true, "Image4"},
        {768, true, Input::DblClick, image2, "word1", true, "Image2"},
        {768, true, Input::DblClick, {862, 4995}, "box", true, "Image3's uncovered top"},
        {768, true, Input::DblClick, {862, 5100}, "shutdown", true, "Image3 under the menu"},
        {768, true, Input::DblClick, image5, "shutdown", true, "Image5"},
        {768, true, Input::DblClick, recycle(768), "shutdown", true, "recycle"},
        {768, false, Input::DblClick, image5, "cmd", false, "Image5 once the menu is closed"},
        // 1024 pixels: the recycle bin alone.
        {1024, true, Input::DblClick, image5, "cmd", true, "Image5"},
        {1024, true, Input::DblClick, image3, "box", true, "Image3"},
        {1024, true, Input::DblClick, recycle(1024), "shutdown", true, "recycle"},
        {1024, false, Input::DblClick, recycle(1024), "recy", false, "recycle once the menu is closed"},
        // The strip lies in front of the start button in their shared pixel column.
        {768, false, Input::Click, {1800, row(768, 225)}, "", false, "the shared column"},
        {768, false, Input::Click, {1785, row(768, 225)}, "", true, "the button's column before it"},
        {480, false, Input::Click, {1800, row(480, 225)}, "", false, "the shared column"},
        // The open menu's bottom 3 pixel rows lie over the taskbar row.
        {768, true, Input::Click, {450, row(768, 435)}, "shutdown", true, "menu over the button"},
        {768, true, Input::Click, {2500, row(768, 435)}, "shutdown", true, "menu over the strip"},
        {768, true, Input::Click, {450, row(768, 390)}, "", true, "the button below the menu"},
        {768, false, Input::Click, {450, row(768, 435)}, "", true, "the button's top row, menu closed"},
        {1024, true, Input::Click, {2500, row(1024, 420)}, "shutdown", true, "menu over the strip"},
        {1024, true, Input::Click, {2500, row(1024, 390)}, "", true, "the strip below the menu"},
    };
    for (const Case& c : cases) {
        // Each case builds its own desktop at the case's height and opens the menu first when the
        // case needs it.
        Desk d(c.height);
        if (c.menuOpen) d.send(Input::Click, startButton(d.H()));
        d.send(c.input, c.at);
        EXPECT_EQ(d.opened(), c.opened) << c.height << ": " << nameOf(c.input) << " on " << c.what;
        EXPECT_EQ(d.menuOpen(), c.openAfter) << c.height << ": " << nameOf(c.input) << " on " << c.what;
    }
}

TEST(Desktop, TheSplashShowingItAgainChangesNothing)
{
    World w(app::project(), {1024, 768});
    w.runtime.start();
    // 188 ticks of 15 ms bring the desktop, as in the handover test.
    w.advance(188 * 15);
    rt::Form& deskt = w.form("deskt");
    ASSERT_TRUE(deskt.visible());
    const rt::FormWindow* window = deskt.window();
    // A mark that a new Load would overwrite.
    deskt["recycle"].setTop(123);

    // 11300 twips lies inside the taskbar row (from 11070) near the start button's centre at
    // 11295.
    support::click(deskt, 450, 11300);
    support::click(deskt, 1500, 8000);  // the open menu: the dialog comes to the front
    rt::Form& dialog = w.form("shutdown");
    ASSERT_TRUE(dialog.visible());
    int fronts = 0;
    w.boxes.onFront = [&] { ++fronts; };

    // Another 188 ticks bring the splash to the point where it shows the desktop again.
    w.advance(188 * 15);
    EXPECT_EQ(w.form("load").vars<app::SplashVars>().counter, 0);  // the tick that shows the desktop
    EXPECT_EQ(fronts, 0);  // the desktop stays behind the dialog
    EXPECT_EQ(deskt.window(), window);
    // The recycle bin keeps the mark and the menu stays open, so the second show ran no Load and
    // changed no state.
    EXPECT_EQ(deskt["recycle"].top(), 123);
    EXPECT_TRUE(deskt["taskbar3"].visible());
    EXPECT_TRUE(dialog.visible());

    // Closing the menu by a move afterwards still works, and a third round of ticks again leaves
    // the mark alone.
    support::moveTo(deskt, 6000, 3000);
    w.advance(188 * 15);
    EXPECT_FALSE(deskt["taskbar3"].visible());
    EXPECT_EQ(deskt["recycle"].top(), 123);
}

TEST(Desktop, DrawsNavyWithTheTaskbarRowFlushWithTheBottomAndTheOpenMenuOverTheIcons)
{
    Desk d(768);
    const QImage closed = d.deskt().render();
    ASSERT_EQ(closed.size(), QSize(1024, 768));
    EXPECT_EQ(closed.pixel(600, 300), navy);
    // Pixel row 737 is the last above the taskbar row, which starts at 738 = 768 - 450 / 15.
    EXPECT_EQ(closed.pixel(50, 737), navy);  // just above the taskbar row
    EXPECT_EQ(closed.pixel(1023, 737), navy);
    // The start button's picture, 120 x 30 pixels, sits flush with the bottom-left corner.
    EXPECT_EQ(mismatches(closed, {0, 738}, "bar1.bmp", QRect(0, 0, 120, 30)), 0);
    const QImage bar2 = picture("bar2.bmp");
    for (int y = 0; y < 30; ++y) {
        // The strip is compared with tolerance at column 3 of its picture, both in the middle of
        // the screen and at its right edge.
        EXPECT_TRUE(support::nearlyEqual(closed.pixel(500, 738 + y), bar2.pixel(3, y))) << y;
        EXPECT_TRUE(support::nearlyEqual(closed.pixel(1023, 738 + y), bar2.pixel(3, y))) << y;
    }
    // Pixel column 120 is the strip's left edge at 1800 / 15, one column past the button's
    // 120-pixel picture, in the column the two share.
    EXPECT_TRUE(support::nearlyEqual(closed.pixel(120, 750), bar2.pixel(0, 12)));  // the strip's first column, over the button
    EXPECT_EQ(mismatches(closed, {24, 32}, "Image1.bmp"), 0);
    EXPECT_EQ(mismatches(closed, {16, 256}, "Image2.bmp"), 0);
    EXPECT_EQ(mismatches(closed, {16, 184}, "Image4.bmp"), 0);
    EXPECT_EQ(mismatches(closed, {16, 328}, "Image3.bmp"), 0);
    EXPECT_EQ(mismatches(closed, {0, 400}, "Image5.bmp"), 0);
    // Pixel rows follow from the tops in twips: Image1 at 480 / 15 = 32, Image5 at 6000 / 15 =
    // 400, the recycle bin at 9920 / 15, rounded down to 661.
    EXPECT_EQ(mismatches(closed, {24, 661}, "recycle.bmp"), 0);

    d.send(Input::Click, startButton(d.H()));
    const QImage open = d.deskt().render();
    // The whole menu shows, over Image5, the recycle bin, Image3's lower part and the taskbar's top rows.
    EXPECT_EQ(mismatches(open, {0, 338}, "taskbar3.bmp"), 0);
    // Image3 starts at pixel row 328, so its top 10 rows stay above the menu.
    EXPECT_EQ(mismatches(open, {16, 328}, "Image3.bmp", QRect(0, 0, 83, 10)), 0);
    // The button's top 3 pixel rows lie under the menu's bottom, so only rows 3 onward must still
    // match.
    EXPECT_EQ(mismatches(open, {0, 738}, "bar1.bmp", QRect(0, 3, 120, 27)), 0);
    // Pixel column 209 lies just right of the menu's right frame at 3120 / 15 = 208, where the
    // strip's top row shows.
    EXPECT_TRUE(support::nearlyEqual(open.pixel(209, 738), bar2.pixel(3, 0)));
}

TEST(Desktop, OnA480PixelScreenImage5ShowsInFrontOfTheStartButton)
{
    // H is 7200 here: the menu's top lies at 750 twips, pixel row 50, and its bottom at 6795
    // twips, pixel row 453.
    Desk d(480, 640);
    d.send(Input::Click, startButton(d.H()));
    const QImage shot = d.deskt().render();
    EXPECT_EQ(mismatches(shot, {0, 50}, "taskbar3.bmp"), 0);
    // Image1 starts at pixel row 32, so its top 18 rows stay above the menu's top at row 50.
    EXPECT_EQ(mismatches(shot, {24, 32}, "Image1.bmp", QRect(0, 0, 62, 18)), 0);
    // Image5's rows 53 to 55 are screen rows 453 to 455, below the menu and inside the taskbar
    // row, in front of the button.
    EXPECT_EQ(mismatches(shot, {0, 400}, "Image5.bmp", QRect(0, 53, 110, 3)), 0);
    // The button's rows from 6 on lie below both the menu and Image5.
    EXPECT_EQ(mismatches(shot, {0, 450}, "bar1.bmp", QRect(0, 6, 120, 24)), 0);
    // Right of Image5's 110 columns, the button's rows 3 to 5 show between the menu's bottom and
    // row 6.
    EXPECT_EQ(mismatches(shot, {0, 450}, "bar1.bmp", QRect(110, 3, 10, 3)), 0);
}
