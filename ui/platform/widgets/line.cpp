#include "ui/platform/widgets/line.h"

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

QAccessibleInterface *accessibleFor(const QString &, QObject *object)
{
    if (auto *line = qobject_cast<Line *>(object))
        return new LineAccessible(line);
    return nullptr;
}

} // namespace

Line::Line(QWidget *parent)
    : QFrame(parent)
{
    // Qt keeps one list of accessibility factories for the process; this one
    // joins it with the first line.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // Its colour is its filled background (see addLine), not a frame.
    setFrameShape(QFrame::NoFrame);
}

} // namespace platform
