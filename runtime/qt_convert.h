// From the definitions' units to Qt's: text, colours, fonts, and twips to pixels.
#pragma once

#include "definitions.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <optional>
#include <string_view>

namespace rt {

class Control;

// The runtime's own colours, where a definition stores none.
constexpr Color defaultForeColor = 0x000000;
constexpr Color defaultBackColor = 0xC8D0D4;  // button face
constexpr Color defaultWindowColor = 0xFFFFFF;  // text and list boxes
constexpr Color defaultBorderColor = 0x000000;

QString qstr(std::string_view s);
QColor qtColor(Color c);
QFont qtFont(const std::optional<Font>& font);  // sized from points at 96 dpi
QRect pixelRect(const Control& c);
int pixels(Twips t);

} // namespace rt
