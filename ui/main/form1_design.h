#pragma once

#include "ui/platform/look/twips.h"

// The main window's design figures, in twips unless named otherwise.
namespace form1 {

inline constexpr int kClientWidth = 4605;
// The calculator only, down to the top of the languages frame.
inline constexpr int kStartClientHeight = 3480;
// Everything, the four lower frames included.
inline constexpr int kFullClientHeight = 7140;

// Where the client area's top-left corner stands on the screen.
inline constexpr int kScreenLeft = 2565;
inline constexpr int kScreenTop = 615;

// The two halves of the gilded frame as Form_Load places them: together
// they cover the calculator, the left one in front where they overlap.
inline constexpr platform::TwipsRect kLeftHalf{0, 0, 2335, 3495};
inline constexpr platform::TwipsRect kRightHalf{2280, 0, 2363, 3495};

inline constexpr qreal kHeadingPoints = 18;
inline constexpr qreal kResultPoints = 25;
// The result digits are narrowed (QFont::setStretch, in percent) so that a
// ones caption of two characters, 10, fits the 435 twips between the ones
// label's left edge and the "%" sign, and a tens caption of 10 the 525 twips
// up to the ones digit, with a pixel to spare.
inline constexpr int kResultStretch = 78;

inline constexpr int kSlideIntervalMs = 1;
inline constexpr int kOpeningDelayMs = 3000;
inline constexpr int kCaptionIntervalMs = 100;

} // namespace form1
