/*
 * Builds the held-still scene of all four windows and turns any window's layout into comparable
 * lines. The constructor shows the main window, opens its frame, refocuses and presses MORE>>,
 * then creates and shows the three side windows. Before each show it disables their timers, and it
 * ANDs every exposure wait into m_exposed. layoutLines writes one line for the window and one for
 * each descendant in that same window, each named by pathOf.
 */
#include "fixed_windows.h"

#include "ui/platform/time/timer.h"
#include "ui/side/form2.h"
#include "ui/side/form4.h"
#include "ui/story/form3.h"

#include <QTest>

namespace {

// Disables each Timer found among the object's descendants; the object itself is not checked.
void stopTimers(QObject *window)
{
    for (platform::Timer *timer : window->findChildren<platform::Timer *>())
        timer->setEnabled(false);
}

QString pathOf(const QWidget *widget, const QWidget *window)
{
    QStringList parts;
    // Walks up from the widget, stopping before the window or at a null parent, and prepends each
    // name so the path reads from the top. A widget "b" inside an unnamed QFrame that is the third
    // child of "a" gives "a/QFrame#2/b".
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget()) {
        QString part = w->objectName();
        if (part.isEmpty()) {
            // Unnamed: its class and its place among its parent's children.
            const QObjectList siblings = w->parent()->children();
            part = QString::fromLatin1(w->metaObject()->className()) + u'#'
                   + QString::number(siblings.indexOf(const_cast<QWidget *>(w)));
        }
        parts.prepend(part);
    }
    return parts.join(u'/');
}

// An empty path stands for the window itself.
QString describe(const QString &path, const QRect &geometry, bool visible)
{
    return QStringLiteral("%1 %2,%3 %4x%5 %6")
        .arg(path.isEmpty() ? QStringLiteral("(window)") : path)
        .arg(geometry.x())
        .arg(geometry.y())
        .arg(geometry.width())
        .arg(geometry.height())
        .arg(visible ? QStringLiteral("shown") : QStringLiteral("hidden"));
}

} // namespace

FixedWindows::FixedWindows()
{
    Form1 *main = m_main.window.get();
    stopTimers(main);
    main->show();
    m_exposed = QTest::qWaitForWindowExposed(main);
    m_main.openFrame();
    // Timers enabled while the frame slid open are switched off again.
    stopTimers(main);
    m_main.refocus(QStringLiteral("Kamiv"), QStringLiteral("India"));
    m_main.showMore();

    m_about = std::make_unique<Form2>(main);
    m_logic = std::make_unique<Form4>(main);
    m_story = std::make_unique<Form3>(main);
    m_story->story(QStringLiteral("Sam"), QStringLiteral("Lia"), QStringLiteral("lovely"),
                   QStringLiteral("she"), QStringLiteral("Tom"), QStringLiteral("cool"),
                   QStringLiteral("Rome"), QStringLiteral("Her"));
    for (QWidget *window : {static_cast<QWidget *>(m_about.get()),
                            static_cast<QWidget *>(m_logic.get()),
                            static_cast<QWidget *>(m_story.get())}) {
        stopTimers(window);
        window->show();
        // The wait comes first in the expression, so each window is still waited on after an
        // earlier one failed to show.
        m_exposed = QTest::qWaitForWindowExposed(window) && m_exposed;
    }
}

FixedWindows::~FixedWindows() = default;

QList<QWidget *> FixedWindows::windows() const
{
    return {m_main.window.get(), m_about.get(), m_logic.get(), m_story.get()};
}

QStringList layoutLines(QWidget *window)
{
    // The window's own line uses its size at 0,0, not its place on screen.
    QStringList lines{describe({}, QRect(QPoint(), window->size()), window->isVisible())};
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        // findChildren also reaches into windows parented to this one, such as the side windows
        // under the main window.
        if (widget->window() != window)
            continue; // in another window, laid out on its own
        lines << describe(pathOf(widget, window), widget->geometry(), widget->isVisible());
    }
    return lines;
}
