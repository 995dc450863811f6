// Telling auto-repeat from the X server's order of events, and asking it to report held keys
// without releases.
#include "server_keys.h"

#include <QGuiApplication>

#include <algorithm>

namespace rt {
namespace {

// Server time is a 32-bit millisecond count that wraps around.
bool before(quint64 a, quint64 b) { return qint32(quint32(a) - quint32(b)) < 0; }

} // namespace

// Settles the open release; callers check open_ first, since it is read unchecked. A repeat waits
// in repeats_ until release() meets it, and decided() lets a listener ask again about a release it
// was told was Undecided.
void ServerKeys::decide(bool repeat)
{
    if (repeat) repeats_.push_back(*open_);
    open_.reset();
    emit decided();
}

// A press with the open release's keycode and server time completes an auto-repeat pair; any other
// press makes the release real. Example: release (38, 5000) then press (38, 5000) is a repeat;
// press (38, 5016) or (40, 5000) is not.
void ServerKeys::pressed(quint32 keycode, quint64 time)
{
    if (open_) decide(*open_ == Stamp{keycode, time});
}

// A second release with no press between decides the first as real. Markers return in the order
// asked, so numbering them by count tells this release's marker from older ones still in flight.
void ServerKeys::released(quint32 keycode, quint64 time)
{
    if (open_) decide(false);
    open_ = Stamp{keycode, time};
    openMarker_ = ++asked_;
    askForMarker();
}

// Example: markers 2 and 3 asked, release 3 open; marker 2 back gives returned_ 2 < 3 and the
// release stays open, marker 3 makes it real.
void ServerKeys::markerReturned()
{
    ++returned_;
    if (open_ && returned_ >= openMarker_) decide(false);
}

ServerKeys::Release ServerKeys::release(quint32 keycode, quint64 time)
{
    const Stamp stamp{keycode, time};
    // Undecided: the server's answer is still out; the caller asks again after decided().
    if (open_ == stamp) return Release::Undecided;
    // Qt delivers in the server's order: a repeat from before this one went to another window.
    while (!repeats_.empty() && before(repeats_.front().time, time)) repeats_.pop_front();
    const auto it = std::find(repeats_.begin(), repeats_.end(), stamp);
    if (it == repeats_.end()) return Release::Real;
    repeats_.erase(it);
    return Release::Repeat;
}

} // namespace rt

#if __has_include(<xcb/xcb.h>) && defined(MORVANE_HAVE_XCB)
#include <QAbstractNativeEventFilter>

#include <xcb/xcb.h>

namespace rt {
namespace {

// The markers are changes of a property of a window of our own that nobody else sees.
class X11ServerKeys final : public ServerKeys, private QAbstractNativeEventFilter {
public:
    // A 1x1 input-only window under the root, listening only for its own property changes, so the
    // filter can recognise marker answers.
    explicit X11ServerKeys(xcb_connection_t* c) : c_(c), window_(xcb_generate_id(c))
    {
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root,
                          0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        xcb_flush(c_);
        qApp->installNativeEventFilter(this);
    }
    // The filter goes before the window, so no event reaches a half-destroyed object.
    ~X11ServerKeys() override
    {
        qApp->removeNativeEventFilter(this);
        xcb_destroy_window(c_, window_);
        xcb_flush(c_);
    }
    X11ServerKeys(const X11ServerKeys&) = delete;
    X11ServerKeys& operator=(const X11ServerKeys&) = delete;

private:
    void askForMarker() override
    {
        // Replacing the window's name with zero bytes is a request whose PropertyNotify comes back
        // in the server's order.
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(c_);
    }

    // Sees raw events before Qt does, in the server's order, and always returns false so Qt still
    // handles each event. The high bit of the response type marks client-sent events and is masked
    // off.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        switch (e->response_type & ~0x80) {
        case XCB_KEY_PRESS: {
            const auto* k = reinterpret_cast<const xcb_key_press_event_t*>(e);
            pressed(k->detail, k->time);
            break;
        }
        case XCB_KEY_RELEASE: {
            const auto* k = reinterpret_cast<const xcb_key_release_event_t*>(e);
            released(k->detail, k->time);
            break;
        }
        case XCB_PROPERTY_NOTIFY:
            if (reinterpret_cast<const xcb_property_notify_event_t*>(e)->window == window_) markerReturned();
            break;
        default:
            break;
        }
        return false;
    }

    xcb_connection_t* c_;
    xcb_window_t window_;
};

} // namespace

// Null wherever Qt has no X connection.
std::unique_ptr<ServerKeys> watchServerKeys()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return nullptr;
    return std::make_unique<X11ServerKeys>(x11->connection());
}

} // namespace rt

#else

namespace rt {

std::unique_ptr<ServerKeys> watchServerKeys() { return nullptr; }

} // namespace rt

#endif

#if __has_include(<xcb/xkb.h>) && defined(MORVANE_HAVE_XCB_XKB)
// The header names a member `explicit`, which C++ reserves.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>

namespace rt {

// XKB must be enabled on the connection before its per-client flags are set; each reply is freed
// with free() and a missing reply counts as refusal. The flag is in both change mask and value,
// and the returned value tells whether it took.
bool askForDetectableAutoRepeat()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return false;
    xcb_connection_t* c = x11->connection();
    auto* use = xcb_xkb_use_extension_reply(
        c, xcb_xkb_use_extension(c, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr);
    const bool supported = use && use->supported;
    std::free(use);
    if (!supported) return false;
    const uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    auto* flags = xcb_xkb_per_client_flags_reply(
        c, xcb_xkb_per_client_flags(c, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0), nullptr);
    const bool granted = flags && (flags->value & flag);
    std::free(flags);
    return granted;
}

} // namespace rt

#else

namespace rt {

bool askForDetectableAutoRepeat() { return false; }

} // namespace rt

#endif
