/*
 * Recolours one widget: it copies the widget's palette, sets the colour in either the background
 * roles or the text roles, and sets the copy back on the widget.
 */
#include "ui/platform/look/widget_colors.h"

#include <QPalette>

namespace platform {

void setBackColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, color);
    widget->setPalette(palette);
    // Without this, a plain widget such as a label or frame would not fill itself with its Window
    // colour.
    widget->setAutoFillBackground(true);
}

void setForeColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, color);
    widget->setPalette(palette);
}

} // namespace platform
