#pragma once

#include <QRect>
#include <QWidget>

namespace platform {

// Windows are laid out in twips: 1440 to the inch, 15 to a pixel at 96 dots
// per inch. Qt scales the pixels for high-density screens.
inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    // Rounds half away from zero, so that -15 twips is -1 pixel.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// A rectangle given in twips, in pixels. Each edge is rounded on its own, so
// controls that touch in twips touch in pixels.
inline QRect twipsRect(int left, int top, int width, int height)
{
    const int x = twipsToPixels(left);
    const int y = twipsToPixels(top);
    return QRect(x, y, twipsToPixels(left + width) - x, twipsToPixels(top + height) - y);
}

// A control's place and size in twips, relative to its container.
struct TwipsRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    QRect pixels() const { return twipsRect(left, top, width, height); }
};

inline void place(QWidget *widget, const TwipsRect &rect)
{
    widget->setGeometry(rect.pixels());
}

} // namespace platform
