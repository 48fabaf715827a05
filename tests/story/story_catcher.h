#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class Form3;

// Watches for story windows shown modal, notes what each showed, then acts
// on it as a user would. A window the action leaves open is closed
// afterwards, so a fault cannot hang the test. Lives on the stack of
// one test, so it never reaches into another.
class StoryCatcher : public QObject
{
public:
    using Action = std::function<void(Form3 *)>;

    struct Seen
    {
        QPointer<Form3> window;
        QWidget *owner = nullptr;
        bool modal = false;
        QString starring;
        QString story;
        QWidget *focus = nullptr;
        QWidget *command1 = nullptr;
        bool closedByAction = false;
    };

    explicit StoryCatcher(Action action);

    const QList<Seen> &seen() const { return m_seen; }

    // Closes a story window with its close box.
    static void closeBox(Form3 *window);
    // Presses a key on whatever has the focus.
    static void pressOnFocus(Form3 *window, int key);

private:
    void poll();

    QTimer m_timer;
    Action m_action;
    QList<Seen> m_seen;
    QPointer<Form3> m_current;
};
