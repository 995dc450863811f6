// The project description: forms in project order, the start-up form, and the binding table.
#include "project_description.h"
#include "world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

using rt::Event;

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

TEST(Project, OnlyTheSplashIsLoadedAtStart)
{
    support::World w(app::project());
    w.runtime.start();
    EXPECT_TRUE(w.form("load").visible());
    for (std::string_view name : {"deskt", "cmd", "shutdown", "shutdown2", "recy", "bluescreen", "ie1", "ie2", "word1", "word2"})
        EXPECT_FALSE(w.runtime.hasInstance(name) && w.form(name).loaded()) << name;
}

TEST(Project, EveryHandledEventIsBoundOnce)
{
    using Row = std::tuple<std::string, std::string, Event>;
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
        bound.emplace_back(std::string(b.form), std::string(b.control), b.event);
        EXPECT_TRUE(bool(b.handler)) << b.form << "." << b.control;
    }
    // The table runs by form in project order, as listed here.
    EXPECT_EQ(bound, expected);
}
