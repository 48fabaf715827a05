#pragma once

#include "ui/platform/widgets/label.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <array>

// The 16-colour palette, entries 0 (black) to 15 (white).
inline constexpr std::array<QColor, 16> kSixteenColours = {{
    {0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},
    {128, 0, 0},     {128, 0, 128},   {128, 128, 0},   {192, 192, 192},
    {128, 128, 128}, {0, 0, 255},     {0, 255, 0},     {0, 255, 255},
    {255, 0, 0},     {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
}};

// The entry of the 16-colour palette behind the About window's title, as it
// shows; -1 for a colour that is none of them.
inline int shownColourIndex(const QWidget &about)
{
    const auto *title = about.findChild<platform::Label *>(QStringLiteral("lbl"));
    const QColor back = title->palette().color(QPalette::Window);
    for (int index = 0; index < 16; ++index) {
        if (kSixteenColours.at(std::size_t(index)) == back)
            return index;
    }
    return -1;
}
