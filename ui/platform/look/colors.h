#pragma once

#include <QColor>
#include <QtGlobal>

namespace platform {

// The fixed 16-colour palette, entries 0 (black) to 15 (white).
QColor paletteColor(int index);

// A colour value as the windows describe them: &H00BBGGRR& is a fixed
// colour by its blue, green and red bytes; &H800000nn& is the system colour
// number nn (4 menu, 5 window, 8 window text, 15 button face, 18 button
// text, ...). System colours take their classic light values whatever the
// desktop's colour scheme, so every window looks as it was designed.
QColor systemOrFixedColor(quint32 value);

// Entries of the 16-colour palette that the windows name.
namespace palette {
inline constexpr int kDarkCyan = 3;
inline constexpr int kDarkRed = 4;
inline constexpr int kDarkMagenta = 5;
} // namespace palette

namespace color {
inline constexpr quint32 kPink = 0x008080FF;
inline constexpr quint32 kBlue = 0x00FF0000;
inline constexpr quint32 kRed = 0x000000FF;
inline constexpr quint32 kBlack = 0x00000000;
inline constexpr quint32 kMenu = 0x80000004;
inline constexpr quint32 kWindow = 0x80000005;
inline constexpr quint32 kWindowText = 0x80000008;
inline constexpr quint32 kHighlight = 0x8000000D;
inline constexpr quint32 kHighlightText = 0x8000000E;
inline constexpr quint32 kButtonFace = 0x8000000F;
inline constexpr quint32 kButtonShadow = 0x80000010;
inline constexpr quint32 kGrayText = 0x80000011;
inline constexpr quint32 kButtonText = 0x80000012;
inline constexpr quint32 kButtonHighlight = 0x80000014;
inline constexpr quint32 kButtonDarkShadow = 0x80000015;
inline constexpr quint32 kButtonLight = 0x80000016;
inline constexpr quint32 kInfoText = 0x80000017;
inline constexpr quint32 kInfoBackground = 0x80000018;
} // namespace color

} // namespace platform
