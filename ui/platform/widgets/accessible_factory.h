#pragma once

#include <QAccessibleWidget>
#include <QWidget>

namespace platform {

// Has assistive technology see every control of the kind Control through
// Accessible, a QAccessibleInterface made from the control. Qt keeps one list
// of accessibility factories for the process; each kind joins it once, when
// its first control is made.
template <typename Control, typename Accessible>
void seeThrough()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &, QObject *object) -> QAccessibleInterface * {
            if (auto *control = qobject_cast<Control *>(object))
                return new Accessible(control);
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed);
}

// Qt's own interface for a widget, in the given role and named by its
// accessible name alone: Qt would name a widget without one after the
// caption of the frame around it.
template <QAccessible::Role Role>
class AccessibleAs final : public QAccessibleWidget
{
public:
    explicit AccessibleAs(QWidget *widget)
        : QAccessibleWidget(widget, Role)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

} // namespace platform
