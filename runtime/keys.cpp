// Pairing key presses with releases, and telling real releases from auto-repeat.
#include "keys.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace rt {
namespace {

// The hardware key. Events made up by the program itself carry none; they pair by their key.
quint64 keyOf(const QKeyEvent& e)
{
    return e.nativeScanCode() ? quint64(e.nativeScanCode()) : (quint64(1) << 32) | quint32(e.key());
}

} // namespace

std::vector<std::string> KeyStrokes::takeHeld()
{
    std::vector<std::string> ended;
    if (held_) ended.push_back(std::move(held_->target));
    held_.reset();
    return ended;
}

std::vector<std::string> KeyStrokes::press(const QKeyEvent& e)
{
    const quint64 key = keyOf(e);
    // Auto-repeat sends a release and a press of the same key with the same server time; Qt
    // flags them only when it happens to have read the press already.
    const bool repeat = held_ && held_->key == key && held_->time == e.timestamp();
    if (repeat) held_.reset();
    down_.insert(key);  // a press of a key that is down already is a repeat too
    return takeHeld();
}

std::vector<std::string> KeyStrokes::release(const QKeyEvent& e, const std::string& target)
{
    const quint64 key = keyOf(e);
    // A release whose press went elsewhere (the OK of a message box that just closed) is not ours.
    if (e.isAutoRepeat() || !down_.remove(key)) return {};
    std::vector<std::string> ended = takeHeld();
    if (detectable_ || !e.nativeScanCode()) ended.push_back(target);
    else held_ = Held{key, e.timestamp(), target};
    return ended;
}

std::vector<std::string> KeyStrokes::expire() { return takeHeld(); }

} // namespace rt

#if __has_include(<xcb/xkb.h>) && defined(MORVANE_HAVE_XCB_XKB)
// The header names a member `explicit`, which C++ reserves.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>

namespace rt {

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
