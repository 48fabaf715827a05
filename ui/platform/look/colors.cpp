#include "ui/platform/look/colors.h"

#include <array>

namespace platform {

namespace {

QColor fixedColor(quint32 value)
{
    const int red = value & 0xFF;
    const int green = (value >> 8) & 0xFF;
    const int blue = (value >> 16) & 0xFF;
    return QColor(red, green, blue);
}

// The classic light scheme: grey faces, white fields, black text, navy
// selection. A system colour without an entry here is drawn as window text.
QColor systemColor(int number)
{
    switch (number) {
    case 4:  // menu
    case 15: // button face
        return QColor(192, 192, 192);
    case 5:  // window
    case 14: // highlighted text
    case 20: // button highlight
        return QColor(255, 255, 255);
    case 13: // highlight
        return QColor(0, 0, 128);
    case 16: // button shadow
    case 17: // grey text
        return QColor(128, 128, 128);
    case 22: // button light
        return QColor(223, 223, 223);
    case 24: // tooltip background
        return QColor(255, 255, 225);
    default: // window frame, menu text, window text, button text, 3D dark
             // shadow, tooltip text
        return QColor(0, 0, 0);
    }
}

} // namespace

QColor paletteColor(int index)
{
    static constexpr std::array<QRgb, 16> kEntries = {
        qRgb(0, 0, 0),       qRgb(0, 0, 128),     qRgb(0, 128, 0),     qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128),   qRgb(128, 128, 0),   qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),     qRgb(0, 255, 0),     qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255),   qRgb(255, 255, 0),   qRgb(255, 255, 255),
    };
    return QColor(kEntries.at(static_cast<std::size_t>(index & 15)));
}

QColor systemOrFixedColor(quint32 value)
{
    if ((value & 0x80000000u) == 0)
        return fixedColor(value);
    return systemColor(int(value & 0xFF));
}

} // namespace platform
