#pragma once

#include "ui/platform/look/colors.h"
#include "ui/platform/widgets/label.h"

#include <QPalette>
#include <QWidget>

// The entry of the 16-colour palette behind the About window's title, as it
// shows; -1 for a colour that is none of them.
inline int shownColourIndex(const QWidget &about)
{
    const auto *title = about.findChild<platform::Label *>(QStringLiteral("lbl"));
    const QColor back = title->palette().color(QPalette::Window);
    for (int index = 0; index < 16; ++index) {
        if (platform::paletteColor(index) == back)
            return index;
    }
    return -1;
}
