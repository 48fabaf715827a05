#include "ui/platform/look/classic_style.h"

#include <QMainWindow>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace platform {

ClassicStyle::ClassicStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows")))
{
}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    // What the Windows style draws there: the bar's face, and a line in the
    // dark shade along its last row.
    if (element == CE_MenuBarEmptyArea && widget
        && qobject_cast<const QMainWindow *>(widget->parentWidget())) {
        const QRect bar = option->rect;
        painter->fillRect(bar, option->palette.button());
        painter->fillRect(QRect(bar.left(), bar.bottom(), bar.width(), 1),
                          option->palette.dark());
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace platform
