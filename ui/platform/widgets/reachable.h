#pragma once

#include <QObject>

#include <functional>
#include <type_traits>

class QMenu;
class QWidget;

namespace platform {

// Whether the user can reach the widget's window now: no modal window (a
// message or input box, or a window shown modal) stands over it. Qt keeps
// the keyboard and the mouse out of a window behind a modal one, but
// assistive technology presses buttons and runs menu commands directly, in
// any window; the windows' handlers ask here first.
bool isReachable(const QWidget *widget);

// Connects a control's signal (a button's click, a menu command) to a
// handler of the window, which runs only while the window is reachable.
// The handler is a member of the window or a callable without arguments.
template <typename Sender, typename Signal, typename Window, typename Handler>
QMetaObject::Connection connectWhileReachable(const Sender *sender, Signal signal, Window *window,
                                              Handler handler)
{
    return QObject::connect(sender, signal, window, [window, handler] {
        if (!isReachable(window))
            return;
        if constexpr (std::is_invocable_v<Handler, Window *>)
            std::invoke(handler, window);
        else
            handler();
    });
}

// A menu of the window stays shut while the window is out of reach: one
// that assistive technology opens from the menu bar behind a modal window
// closes again at once.
void keepShutWhileUnreachable(QMenu *menu, QWidget *window);

} // namespace platform
