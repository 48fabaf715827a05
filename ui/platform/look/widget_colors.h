#pragma once

#include <QColor>
#include <QWidget>

namespace platform {

// Fills the widget's background with the colour (labels, frames, boxes,
// buttons and text fields alike).
void setBackColor(QWidget *widget, const QColor &color);

// Colours the widget's text.
void setForeColor(QWidget *widget, const QColor &color);

} // namespace platform
