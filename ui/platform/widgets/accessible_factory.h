#pragma once

#include <QAccessible>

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

} // namespace platform
