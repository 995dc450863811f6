// Pairing key presses with releases, and telling real releases from auto-repeat.
#include "keys.h"

#include <QKeyEvent>

namespace rt {
namespace {

// The hardware key. Events made up by the program itself carry none; they pair by their key.
quint64 keyOf(const QKeyEvent& e)
{
    return e.nativeScanCode() ? quint64(e.nativeScanCode()) : (quint64(1) << 32) | quint32(e.key());
}

} // namespace

std::vector<std::string> KeyStrokes::decided()
{
    std::vector<std::string> ended;
    while (!held_.empty()) {
        const ServerKeys::Release r = server_->release(held_.front().keycode, held_.front().time);
        if (r == ServerKeys::Release::Undecided) break;
        if (r == ServerKeys::Release::Real) ended.push_back(std::move(held_.front().target));
        held_.pop_front();
    }
    return ended;
}

std::vector<std::string> KeyStrokes::press(const QKeyEvent& e)
{
    std::vector<std::string> ended = decided();
    down_.insert(keyOf(e));  // a press of a key that is down already is a repeat
    return ended;
}

std::vector<std::string> KeyStrokes::release(const QKeyEvent& e, const std::string& target)
{
    std::vector<std::string> ended = decided();
    const quint64 key = keyOf(e);
    const bool byFlag = !e.nativeScanCode() || (!detectable_ && !server_);
    // A release whose press went elsewhere (the OK of a message box that just closed) is not ours.
    if ((byFlag && e.isAutoRepeat()) || !down_.remove(key)) return ended;
    if (byFlag || detectable_) {
        ended.push_back(target);
        return ended;
    }
    held_.push_back({e.nativeScanCode(), e.timestamp(), target});
    for (std::string& t : decided()) ended.push_back(std::move(t));
    return ended;
}

} // namespace rt
