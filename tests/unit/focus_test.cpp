// One full-screen window holds the desktop, the scenes and the boxes, and the keyboard follows the form in
// front: stray clicks on the desktop, the window system's activation of the window and the closing of
// message boxes leave the keys with the scene that lies in front.
#include "stage.h"
#include "window.h"
#include "world.h"

#include "cmd/cmd.h"
#include "project_description.h"
#include "word/word.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace rt;
using support::World;

namespace {

constexpr Twips px = twipsPerPixel;
const QPoint bareDesktop{6000, 3000};

// The form that has the keyboard, by name; empty when none of them has it.
std::string keyboardForm(World& w)
{
    QCoreApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    for (const FormDef& f : w.runtime.project().forms)
        if (w.runtime.hasInstance(f.name) && w.form(f.name).window() && focus &&
            (w.form(f.name).window() == focus || w.form(f.name).window()->isAncestorOf(focus)))
            return std::string(f.name);
    return {};
}

// The program's visible windows of its own: the full-screen one, and the splash while it stands.
std::vector<QWidget*> shownWindows()
{
    std::vector<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) shown.push_back(w);
    return shown;
}

// Key strokes as the user types them: to whichever window has the keyboard.
void typeKeys(World& w, int n)
{
    for (int i = 0; i < n; ++i) {
        const std::string name = keyboardForm(w);
        ASSERT_FALSE(name.empty()) << "no window has the keyboard";
        support::releaseKey(w.form(name));
    }
}

struct Desk : World {
    Desk() : World(app::project()) { form("deskt").show(); }
    Form& deskt() { return form("deskt"); }
    void clickBare() { support::click(deskt(), bareDesktop.x(), bareDesktop.y()); }
};

} // namespace

TEST(Focus, AStrayClickOnTheDesktopLeavesTheKeysWithTheDocumentInFront)
{
    Desk w;
    Form& word2 = w.form("word2");
    word2.show();
    w.clickBare();
    support::click(w.deskt(), 450, w.runtime.screenHeight() - 225);  // the start button
    EXPECT_EQ(keyboardForm(w), "word2");
    typeKeys(w, 9);
    EXPECT_EQ(word2.vars<scenes::word::Word2Vars>().keycount, 9);
}

TEST(Focus, WithNoSceneInFrontAClickGivesTheDesktopTheKeyboard)
{
    Desk w;
    Form& word2 = w.form("word2");
    word2.show();
    word2.unload();
    w.clickBare();
    EXPECT_EQ(keyboardForm(w), "deskt");
}

// The window system takes the keyboard from the program's window and gives it back (Alt+Tab, a click
// on a panel): the keys are with the scene in front again.
TEST(Focus, TheWindowGivenTheKeyboardBackHandsThemToTheSceneInFront)
{
    for (const char* scene : {"cmd", "word2", "shutdown"}) {
        SCOPED_TRACE(scene);
        Desk w;
        w.form(scene).show();
        w.clickBare();
        QWidget* window = w.deskt().window()->window();
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(window);
        EXPECT_EQ(keyboardForm(w), scene);
    }
}

// Forms shown over the desktop are drawn inside the desktop's full-screen window: a window manager sees
// that one window and nothing it could frame, move or bury.
TEST(Focus, TheDesktopAndEveryFormShownOverItShareOneFullScreenWindow)
{
    Desk w;
    QWidget* window = w.deskt().window()->window();
    ASSERT_NE(window, w.deskt().window());
    EXPECT_NE(qobject_cast<Stage*>(window), nullptr);
    EXPECT_EQ(window->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->windowTitle(), "Desktop");
    for (const char* scene : {"word1", "cmd", "shutdown", "ie1", "recy"}) {
        w.form(scene).show();
        EXPECT_EQ(w.form(scene).window()->window(), window) << scene;
        EXPECT_FALSE(w.form(scene).window()->isWindow()) << scene;
    }
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{window});
}

TEST(Focus, TheSplashHasAWindowOfItsOwnUntilTheDesktopCovers)
{
    World w(app::project());
    w.runtime.start();
    QWidget* splash = w.form("load").window();
    EXPECT_TRUE(splash->isWindow());
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{splash});
    w.advance(188 * 16 + 500);  // the desktop has come
    ASSERT_TRUE(w.form("deskt").visible());
    EXPECT_EQ(shownWindows(), std::vector<QWidget*>{w.form("deskt").window()->window()});
}

// A click on a scene that lies behind another brings it to the front with the keys; a click on the
// desktop brings nothing forward.
TEST(Focus, AClickOnASceneBehindAnotherBringsItToTheFront)
{
    Desk w;
    Form& ie1 = w.form("ie1");
    Form& word2 = w.form("word2");
    ie1.show();
    word2.show();
    QWidget* window = w.deskt().window()->window();
    const auto frontmost = [&] { return window->children().back(); };
    EXPECT_EQ(frontmost(), word2.window());
    support::click(ie1, 150, 150);
    EXPECT_EQ(frontmost(), ie1.window());
    EXPECT_EQ(keyboardForm(w), "ie1");
    w.clickBare();
    EXPECT_EQ(frontmost(), ie1.window());
    EXPECT_EQ(keyboardForm(w), "ie1");
}

namespace {

struct BoxCase {
    const char* name;
    std::function<void(Desk&)> before;      // the scene's start, up to its box
    std::function<void(Desk&)> whileOpen;   // what happens while the box stands
    const char* keyboard;                   // who has the keys once the box has closed
    const char* endsAfterKeys;              // the form that the keys below unload
    int keys;
};

} // namespace

// After a box the keys go to a form shown while it stood; otherwise back to the window the user
// was in.
TEST(Focus, AfterABoxTheKeysGoToTheFormShownWhileItStoodElseToTheUsersWindow)
{
    const std::vector<BoxCase> cases = {
        {"bin, a click on the desktop, the crash screen behind the box",
         [](Desk& w) {
             w.form("recy").show();
             support::click(w.form("recy"), 400 * px, 400 * px);
             w.advance(1000);  // tick 2 opens the box
         },
         [](Desk& w) {
             w.clickBare();
             w.advance(1000);  // tick 4: the crash screen
         },
         "bluescreen", "bluescreen", 1},
        {"an Info box while the word processor's splash hands over",
         [](Desk& w) {
             support::doubleClick(w.deskt(), 817, 4245);  // the word processor
             w.advance(1000);
             support::doubleClick(w.deskt(), 825, 870);  // an Info box
         },
         [](Desk& w) { w.advance(2000); },  // word1's timer shows word2
         "word2", "", 9},
        {"the prompt opened before the bin's box",
         [](Desk& w) {
             w.form("recy").show();
             support::click(w.form("recy"), 400 * px, 400 * px);
             support::doubleClick(w.deskt(), 825, 6420);  // the prompt covers everything
             w.advance(1000);
         },
         [](Desk& w) { w.advance(1000); },
         "bluescreen", "bluescreen", 1},
        {"the computer icon's box over the document",
         [](Desk& w) {
             w.form("word2").show();
             support::doubleClick(w.deskt(), 825, 870);
         },
         [](Desk&) {}, "word2", "", 9},
        {"no scene: the desktop's own box",
         [](Desk& w) { support::doubleClick(w.deskt(), 825, 870); }, [](Desk&) {}, "deskt", "", 0},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        Desk w;
        w.boxes.whileOpen = [&](const support::ScriptedBoxes::Box&) {
            w.boxes.whileOpen = nullptr;
            c.whileOpen(w);
        };
        c.before(w);
        ASSERT_EQ(w.boxes.shown.size(), 1u);
        // Drawn in the one window, in front of every form.
        EXPECT_EQ(w.boxes.shown[0].within, w.deskt().window()->window());
        EXPECT_EQ(keyboardForm(w), c.keyboard);
        typeKeys(w, c.keys);
        if (*c.endsAfterKeys) {
            EXPECT_FALSE(w.form(c.endsAfterKeys).loaded());
        }
        if (std::string_view(c.keyboard) == "word2") {
            EXPECT_EQ(w.form("word2").vars<scenes::word::Word2Vars>().keycount, 9);
        }
        if (w.runtime.hasInstance("cmd")) {
            EXPECT_EQ(w.form("cmd").vars<scenes::cmd::CmdVars>().keycount, 0);
        }
    }
}

TEST(Focus, AfterABoxTheKeysGoToTheFormShownLastWhenTheUsersWindowIsGone)
{
    auto plain = [](const char* name) { return FormDef{.name = name, .caption = "Form", .width = 1500, .height = 750}; };
    World w(Project{.forms = {FormDef{.name = "base", .caption = "Base", .width = 1500, .height = 750,
                                      .windowState = WindowState::Maximized},
                              plain("first"), plain("second"), plain("third")},
                    .startupForm = "base",
                    .bindings = {{"first", "", Event::Click, [](Runtime& r) {
                                      r.msgBox(QStringLiteral("Box"), BoxStyle::Information, QStringLiteral("Info"));
                                  }}}});
    struct Case {
        const char* whileOpen;
        const char* active;
    };
    for (const Case c : {Case{"hide first", "second"}, Case{"show third", "third"}, Case{"nothing", "first"}}) {
        SCOPED_TRACE(c.whileOpen);
        w.form("base").show();
        Form& first = w.form("first");
        first.show();
        w.form("second").show();
        w.form("third").hide();
        w.boxes.whileOpen = nullptr;
        support::click(first, 300, 300);  // the user's window, behind the one shown last
        w.boxes.whileOpen = [&](const support::ScriptedBoxes::Box&) {
            if (std::string_view(c.whileOpen) == "hide first") first.hide();
            else if (std::string_view(c.whileOpen) == "show third") w.form("third").show();
        };
        support::click(first, 300, 300);
        EXPECT_EQ(keyboardForm(w), c.active);
    }
}
