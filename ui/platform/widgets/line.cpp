#include "ui/platform/widgets/line.h"

#include "ui/platform/widgets/accessible_factory.h"

#include <QAccessibleWidget>

namespace platform {

namespace {

class LineAccessible final : public QAccessibleWidget
{
public:
    explicit LineAccessible(Line *line)
        : QAccessibleWidget(line, QAccessible::Separator)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // Qt would name a control without a name after the caption of the
        // frame around it.
        if (t == QAccessible::Name)
            return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

} // namespace

Line::Line(QWidget *parent)
    : QFrame(parent)
{
    seeThrough<Line, LineAccessible>();
    // Its colour is its filled background (see addLine), not a frame.
    setFrameShape(QFrame::NoFrame);
}

} // namespace platform
