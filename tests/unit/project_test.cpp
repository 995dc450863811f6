// The project description: forms in project order, the start-up form, and the binding table.
#include "project_description.h"
#include "world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using rt::Event;

// Collects the form names in the order the description holds them, so a rename, a missing form or
// a reorder fails the one vector comparison; the start-up form and the three metadata fields are
// matched as exact strings.
TEST(Project, ElevenFormsInProjectOrderStartingWithTheSplash)
{
    const rt::Project p = app::project();
    std::vector<std::string> names;
    for (const rt::FormDef& f : p.forms) names.emplace_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"load", "deskt", "cmd", "shutdown", "shutdown2", "recy", "bluescreen",
                                               "ie1", "ie2", "word1", "word2"}));
    EXPECT_EQ(p.startupForm, "load");
    EXPECT_EQ(p.metadata.productName, "Morvane");
    EXPECT_EQ(p.metadata.internalName, "tesvirk");
    EXPECT_EQ(p.metadata.version, "2.00");
}

// Every form other than the start-up form must lack a loaded instance once start() has run.
TEST(Project, OnlyTheSplashIsLoadedAtStart)
{
    support::World w(app::project());
    w.runtime.start();
    EXPECT_TRUE(w.form("load").visible());
    // The condition holds for a form with no instance at all and for one whose instance exists but
    // is not loaded; && short-circuits, so form(name) is only reached when hasInstance says an
    // instance exists.
    for (std::string_view name : {"deskt", "cmd", "shutdown", "shutdown2", "recy", "bluescreen", "ie1", "ie2", "word1", "word2"})
        EXPECT_FALSE(w.runtime.hasInstance(name) && w.form(name).loaded()) << name;
}

TEST(Project, EveryHandledEventIsBoundOnce)
{
    using Row = std::tuple<std::string, std::string, Event>;
    // Vector equality compares order as well as content, so the rows must follow the table's own
    // order: a binding added, dropped, repeated or moved fails the test.
    const std::vector<Row> expected = {
        {"load", "Timer1", Event::Timer},
        {"deskt", "", Event::Load}, {"deskt", "", Event::MouseMove}, {"deskt", "taskbar3", Event::Click},
        {"deskt", "Image5", Event::DblClick}, {"deskt", "Image4", Event::DblClick}, {"deskt", "recycle", Event::DblClick},
        {"deskt", "Image3", Event::DblClick}, {"deskt", "Image2", Event::DblClick}, {"deskt", "Image1", Event::DblClick},
        {"deskt", "bar1", Event::Click},
        {"cmd", "", Event::Load}, {"cmd", "", Event::Unload}, {"cmd", "", Event::KeyUp},
        {"cmd", "Timer2", Event::Timer}, {"cmd", "Timer1", Event::Timer},
        {"shutdown", "", Event::Click}, {"shutdown", "Command1", Event::Click},
        {"shutdown2", "", Event::Load}, {"shutdown2", "Timer1", Event::Timer},
        {"recy", "", Event::Load}, {"recy", "", Event::Click}, {"recy", "Timer1", Event::Timer},
        {"bluescreen", "", Event::Load}, {"bluescreen", "", Event::KeyUp},
        {"ie1", "", Event::Load}, {"ie1", "Timer1", Event::Timer},
        {"ie2", "", Event::Load}, {"ie2", "Timer1", Event::Timer}, {"ie2", "down3", Event::MouseMove},
        {"ie2", "down2", Event::MouseMove}, {"ie2", "down1", Event::MouseMove}, {"ie2", "download", Event::MouseMove},
        {"word1", "Timer1", Event::Timer},
        {"word2", "", Event::Load}, {"word2", "Timer4", Event::Timer}, {"word2", "Timer3", Event::Timer},
        {"word2", "Timer2", Event::Timer}, {"word2", "Timer1", Event::Timer}, {"word2", "Text1", Event::KeyUp},
    };
    std::vector<Row> bound;
    for (const rt::Binding& b : app::project().bindings) {
        // The form and control names are copied into std::string so the rows compare by value; a
        // form-level binding has an empty control name.
        bound.emplace_back(std::string(b.form), std::string(b.control), b.event);
        // A binding without a handler fails here, named by form and control; a form-level one
        // prints as "form." with nothing after the dot.
        EXPECT_TRUE(bool(b.handler)) << b.form << "." << b.control;
    }
    // The table runs by form in project order, as listed here.
    EXPECT_EQ(bound, expected);
}

// A scene's first form shows the next before it unloads itself: the desktop never stands alone
// between two forms of a scene.
TEST(Project, EveryHandOverShowsTheNextFormBeforeTheFirstGoes)
{
    using support::World;
    struct HandOver {
        const char* from;
        const char* to;
        // Runs inside the World after the first form is shown and must drive the scene until it
        // shows the next form.
        std::function<void(World&)> play;  // from the first form's show to the hand-over
    };
    const std::vector<HandOver> handOvers = {
        {"word1", "word2", [](World& w) { w.advance(3000); }},
        {"shutdown", "shutdown2", [](World& w) { support::click(w.form("shutdown"), 600, 300); }},
        {"recy", "bluescreen",
         [](World& w) {
             // A click anywhere on the bin starts its timer, and the 2000 ms that follow reach the
             // tick that shows the crash screen.
             support::click(w.form("recy"), 6000, 6000);
             w.advance(2000);
         }},
        {"ie1", "ie2", [](World& w) { w.advance(10000); }},
    };
    for (const HandOver& h : handOvers) {
        SCOPED_TRACE(std::string(h.from) + " -> " + h.to);
        // A fresh description for each hand-over, so the patched Load handler of one case never
        // reaches another.
        rt::Project project = app::project();
        std::optional<bool> fromShownWhenNextLoads;
        // Finds the form-level Load binding of the form being handed to; the ASSERT ends the test
        // if there is none.
        auto load = std::find_if(project.bindings.begin(), project.bindings.end(), [&](const rt::Binding& b) {
            return b.form == h.to && b.control.empty() && b.event == Event::Load;
        });
        ASSERT_NE(load, project.bindings.end());
        // The original handler is captured by value before the binding is overwritten, so the
        // wrapper calls the old handler and never itself; the flag is captured by reference and
        // records whether the first form was still visible when the next form's Load ran.
        load->handler = [&, from = h.from, original = load->handler](rt::Runtime& r) {
            fromShownWhenNextLoads = r.form(from).visible();
            original(r);
        };
        World w(project);
        w.form(h.from).show();
        h.play(w);
        // An optional left empty, because Load never ran, also fails this comparison with true.
        EXPECT_EQ(fromShownWhenNextLoads, true);
        EXPECT_FALSE(w.form(h.from).loaded());
        EXPECT_TRUE(w.form(h.to).visible());
    }
}
