// Key strokes of one window: turns the presses and releases the window system delivers into the
// releases that count, one for each physical press and release of a key.
#pragma once

#include "server_keys.h"

#include <QSet>

#include <deque>
#include <string>
#include <vector>

class QKeyEvent;

namespace rt {

class KeyStrokes {
public:
    // repeatsDetectable: the window system reports a held key as presses with one release at the
    // end, so every release it sends is a real one. Otherwise server, when there is one, tells
    // which releases are repeats; without either, Qt's auto-repeat flag does.
    KeyStrokes(bool repeatsDetectable, ServerKeys* server) : detectable_(repeatsDetectable), server_(server) {}

    // Each returns the targets of the strokes that end now, in order.
    std::vector<std::string> press(const QKeyEvent& e);
    std::vector<std::string> release(const QKeyEvent& e, const std::string& target);
    std::vector<std::string> decided();  // the held releases the server has decided on since
    bool holding() const { return !held_.empty(); }

private:
    struct Held {
        quint32 keycode;
        quint64 time;
        std::string target;
    };

    bool detectable_;
    ServerKeys* server_;
    QSet<quint64> down_;     // keys pressed here and not yet released
    std::deque<Held> held_;  // releases the server has not decided on yet, oldest first
};

} // namespace rt
