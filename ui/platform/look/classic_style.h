#pragma once

#include <QProxyStyle>

namespace platform {

// Qt's built-in "Windows" style, with the line under a main window's menu
// bar filled as a whole pixel row. The style draws it as a one-pixel pen
// line along the bar's last row, which at twice the pixel density lands
// half a pixel high: a device pixel above the row the menu items end on.
class ClassicStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ClassicStyle();

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};

} // namespace platform
