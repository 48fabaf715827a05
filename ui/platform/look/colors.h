#pragma once

#include <QColor>

// The colours the windows name. The classic light scheme's stay what they
// are whatever the desktop's colour scheme, so that every window looks as it
// was designed; the entries of the 16-colour palette go by Qt's own names
// (Qt::darkCyan, ...).
namespace platform::color {

inline constexpr QColor kButtonFace{192, 192, 192};
inline constexpr QColor kButtonLight{223, 223, 223};
// Grey text, too.
inline constexpr QColor kButtonShadow{128, 128, 128};
inline constexpr QColor kButtonText{0, 0, 0};
inline constexpr QColor kWindow{255, 255, 255};
inline constexpr QColor kWindowText{0, 0, 0};
inline constexpr QColor kHighlight{0, 0, 128};
inline constexpr QColor kInfoBackground{255, 255, 225};

// The main window's ground.
inline constexpr QColor kPink{255, 128, 128};

} // namespace platform::color
