/*
 * Makes lines that assistive technology sees as separators.
 */
#include "ui/platform/widgets/line.h"

#include "ui/platform/widgets/accessible_factory.h"

namespace platform {

Line::Line(QWidget *parent)
    : QFrame(parent)
{
    seeThrough<Line, AccessibleAs<QAccessible::Separator>>();
}

} // namespace platform
