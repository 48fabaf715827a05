#pragma once

#include "ui/platform/look/twips.h"

// The main window's design figures, in twips unless named otherwise.
namespace form1 {

inline constexpr int kClientWidth = 4605;
// The calculator only, down to the top of the languages frame.
inline constexpr int kStartClientHeight = 3480;
// Everything, the four lower frames included.
inline constexpr int kFullClientHeight = 7140;

// The two halves of the gilded frame as Form_Load places them: together
// they cover the calculator, the left one in front where they overlap.
inline constexpr platform::TwipsRect kLeftHalf{0, 0, 2335, 3495};
inline constexpr platform::TwipsRect kRightHalf{2280, 0, 2363, 3495};

inline constexpr qreal kHeadingPoints = 18;

} // namespace form1
