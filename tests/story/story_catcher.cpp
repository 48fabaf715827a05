/*
 * Polls every 5 ms for a newly active modal story window and records its owner, modality, label
 * texts, focused widget and treatment button in a Seen entry. It then runs the test's action on
 * the window and rejects the window if the action left it visible. m_current keeps a window from
 * being recorded twice.
 */
#include "story_catcher.h"

#include "ui/platform/widgets/label.h"
#include "ui/story/form3.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <utility>

StoryCatcher::StoryCatcher(Action action)
    : m_action(std::move(action))
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &StoryCatcher::poll);
    m_timer.start();
}

void StoryCatcher::poll()
{
    auto *window = qobject_cast<Form3 *>(QApplication::activeModalWidget());
    // Wait until the window is in front, so the focus has settled.
    if (!window || window == m_current || !window->isActiveWindow())
        return;
    m_current = window;

    Seen seen;
    seen.window = window;
    seen.owner = window->parentWidget();
    seen.modal = window->isModal();
    seen.starring = window->findChild<platform::Label *>(QStringLiteral("lbl2"))->text();
    seen.story = window->findChild<platform::Label *>(QStringLiteral("lbl"))->text();
    seen.focus = QApplication::focusWidget();
    seen.command1 = window->findChild<QPushButton *>(QStringLiteral("Command1"));
    m_seen.append(seen);

    m_action(window);
    // m_current is a QPointer, so it reads null if the action deleted the window. Either a null or
    // a hidden window marks the entry as closed by the action.
    if (m_current && m_current->isVisible())
        m_current->reject();
    else
        m_seen.last().closedByAction = true;
}

void StoryCatcher::closeBox(Form3 *window)
{
    window->close();
}

void StoryCatcher::pressOnFocus(Form3 *window, int key)
{
    QWidget *target = QApplication::focusWidget();
    // When nothing has the focus, the key goes to the window itself.
    QTest::keyClick(target ? target : window, static_cast<Qt::Key>(key));
}
