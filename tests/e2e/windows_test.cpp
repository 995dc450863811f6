// The program's windows as a window manager and its panels see them: the splash and then the one
// full-screen desktop, each named after its form and kept out of taskbars and pagers, and no window of
// its own for a scene.
#include "session.h"

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using namespace e2e;

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// A top-level window of the program that the X server shows, with what the manager has left on it.
struct Shown {
    QRect geometry;  // on the screen
    QString name, netName;  // WM_NAME and _NET_WM_NAME
    bool managed = false;    // the manager has taken it (WM_STATE)
    bool skipTaskbar = false, skipPager = false;
};

class Windows {
public:
    Windows() : c_(xcb_connect(nullptr, nullptr), xcb_disconnect) { EXPECT_FALSE(xcb_connection_has_error(c_.get())); }

    // The windows shown for the process `pid`: a window manager may have put each into a frame.
    std::vector<Shown> of(qint64 pid)
    {
        std::vector<Shown> shown;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_.get())).data->root;
        collect(root, root, uint32_t(pid), shown);
        return shown;
    }

private:
    xcb_atom_t atom(const char* name)
    {
        const Reply<xcb_intern_atom_reply_t> a(
            xcb_intern_atom_reply(c_.get(), xcb_intern_atom(c_.get(), 0, uint16_t(std::strlen(name)), name), nullptr),
            &std::free);
        return a ? a->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    QByteArray property(xcb_window_t w, const char* name)
    {
        const Reply<xcb_get_property_reply_t> p(
            xcb_get_property_reply(c_.get(), xcb_get_property(c_.get(), 0, w, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                                   nullptr),
            &std::free);
        if (!p) return {};
        return QByteArray(static_cast<const char*>(xcb_get_property_value(p.get())), xcb_get_property_value_length(p.get()));
    }

    void collect(xcb_window_t w, xcb_window_t root, uint32_t pid, std::vector<Shown>& shown)
    {
        const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_.get(), xcb_query_tree(c_.get(), w), nullptr),
                                                 &std::free);
        if (!tree) return;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const xcb_window_t child = children[i];
            const Reply<xcb_get_window_attributes_reply_t> attributes(
                xcb_get_window_attributes_reply(c_.get(), xcb_get_window_attributes(c_.get(), child), nullptr), &std::free);
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
            const QByteArray owner = property(child, "_NET_WM_PID");
            if (owner.size() != 4 || *reinterpret_cast<const uint32_t*>(owner.constData()) != pid) {
                collect(child, root, pid, shown);  // a frame, or a window of someone else's
                continue;
            }
            Shown s;
            const Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_.get(), xcb_get_geometry(c_.get(), child), nullptr),
                                                    &std::free);
            const Reply<xcb_translate_coordinates_reply_t> at(
                xcb_translate_coordinates_reply(c_.get(), xcb_translate_coordinates(c_.get(), child, root, 0, 0), nullptr),
                &std::free);
            if (g && at) s.geometry = QRect(at->dst_x, at->dst_y, g->width, g->height);
            s.name = QString::fromUtf8(property(child, "WM_NAME"));
            s.netName = QString::fromUtf8(property(child, "_NET_WM_NAME"));
            s.managed = !property(child, "WM_STATE").isEmpty();
            const QByteArray state = property(child, "_NET_WM_STATE");
            const auto* states = reinterpret_cast<const xcb_atom_t*>(state.constData());
            for (int k = 0; k < int(state.size() / sizeof(xcb_atom_t)); ++k) {
                s.skipTaskbar |= states[k] == atom("_NET_WM_STATE_SKIP_TASKBAR");
                s.skipPager |= states[k] == atom("_NET_WM_STATE_SKIP_PAGER");
            }
            shown.push_back(s);
        }
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> c_;
};

// The one window shown, named `caption`, as the window manager (if any) has settled it.
testing::AssertionResult onlyWindow(const std::vector<Shown>& shown, const QString& caption, bool managed)
{
    if (shown.size() != 1) return testing::AssertionFailure() << shown.size() << " windows shown, not one";
    const Shown& w = shown.front();
    if (managed && !w.managed) return testing::AssertionFailure() << "the window manager has not taken the window yet";
    if (w.name != caption || w.netName != caption)
        return testing::AssertionFailure() << "the window is named \"" << w.name.toStdString() << "\" / \""
                                           << w.netName.toStdString() << "\", not \"" << caption.toStdString() << "\"";
    return testing::AssertionSuccess();
}

} // namespace

TEST(Windows, TheSplashAndThenOneFullScreenDesktopNamedAfterTheirFormsAndOutOfTaskbarsAndPagers)
{
    Session s;
    Windows x;
    std::vector<Shown> shown;
    // Waits until the one window shown is named `caption`; what it saw meanwhile explains a failure.
    const auto settled = [&](const char* caption) {
        QStringList seen;
        const bool found = s.waitFor([&] {
            shown = x.of(s.processId());
            const testing::AssertionResult only = onlyWindow(shown, QString::fromUtf8(caption), s.managed());
            if (!only && !seen.contains(QString::fromUtf8(only.message()))) seen << QString::fromUtf8(only.message());
            return bool(only);
        }, 10000);
        return found ? testing::AssertionSuccess()
                     : testing::AssertionFailure() << "waited 10 s for it, saw: " << seen.join("; ").toStdString();
    };
    const auto keptOut = [&](const char* which) {
        SCOPED_TRACE(which);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown.front().skipTaskbar) << "a taskbar lists the program";
        EXPECT_TRUE(shown.front().skipPager) << "a pager shows the program";
    };

    EXPECT_TRUE(settled("Morvane loading..."));
    keptOut("the splash");
    s.waitForDesktop();
    EXPECT_TRUE(settled("Desktop"));
    keptOut("the desktop");
    EXPECT_EQ(shown.front().geometry, QRect(0, 0, screenWidth, screenHeight)) << "the desktop does not cover the screen";

    // A scene opens inside it: still the one window.
    Session::doubleClick(52, screenHeight - 80);  // the recycle-bin icon
    const int left = (screenWidth - 667) / 2, top = (screenHeight - 480) / 2;
    ASSERT_TRUE(s.waitFor([&] { return !near(s.pixel(left + 400, top + 300), navy, 20); }, 5000)) << "no bin";
    shown = x.of(s.processId());
    EXPECT_TRUE(onlyWindow(shown, QStringLiteral("Desktop"), s.managed()));
    EXPECT_TRUE(s.running());
}
