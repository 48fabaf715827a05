/*
 * Turns colour codes into a QColor: an index into a fixed table of sixteen entries, or a 32-bit
 * value that is packed red, green and blue or, with its high bit set, a role of the application
 * palette.
 */
#include "ui/platform/colors.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace platform {

QColor paletteColor(int index)
{
    static constexpr std::array<QRgb, 16> kEntries = {
        qRgb(0, 0, 0),       qRgb(0, 0, 128),     qRgb(0, 128, 0),     qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128),   qRgb(128, 128, 0),   qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),     qRgb(0, 255, 0),     qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255),   qRgb(255, 255, 0),   qRgb(255, 255, 255),
    };
    // Only the low four bits choose the entry, so 17 gives entry 1 and -1 gives entry 15.
    return QColor(kEntries.at(static_cast<std::size_t>(index & 15)));
}

QColor systemOrFixedColor(quint32 value)
{
    // With the high bit clear, the low three bytes are red, green and blue: 0x00FF8000 gives red
    // 0, green 128, blue 255.
    if ((value & 0x80000000u) == 0) {
        const int red = value & 0xFF;
        const int green = (value >> 8) & 0xFF;
        const int blue = (value >> 16) & 0xFF;
        return QColor(red, green, blue);
    }
    const QPalette palette = QGuiApplication::palette();
    switch (value & 0xFF) {
    case 4:
        return palette.color(QPalette::Window);
    case 5:
        return palette.color(QPalette::Base);
    case 8:
        return palette.color(QPalette::Text);
    case 15:
        return palette.color(QPalette::Button);
    case 18:
        return palette.color(QPalette::ButtonText);
    default:
        return palette.color(QPalette::WindowText);
    }
}

} // namespace platform
