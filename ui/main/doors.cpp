// The main window's doors to the other windows, and what happens when it
// closes.

#include "ui/main/form1.h"

#include "ui/side/exit_sequence.h"
#include "ui/side/form2.h"
#include "ui/side/form4.h"
#include "ui/story/startstory.h"

#include <QApplication>
#include <QCloseEvent>

namespace {

platform::Refocus refocusOf(Form1 *window)
{
    return [window](const QString &name2, const QString &name3) {
        window->refocus(name2, name3);
    };
}

} // namespace

void Form1::Picture1_Click()
{
    startstory();
}

void Form1::startstory()
{
    ::startstory(m_dialogs, this, refocusOf(this));
}

void Form1::mnuabout_Click()
{
    Form2 about(this);
    about.exec();
}

void Form1::mnulog_Click()
{
    Form4 logic(refocusOf(this), this);
    logic.exec();
}

void Form1::closeEvent(QCloseEvent *event)
{
    event->accept();
    // The user cannot close this window while a box or window is open over
    // it, but the system can (logging out, for one). The About window cannot
    // sensibly appear beside a box that is still waiting for an answer, so
    // the program ends at once, as after the About window's two seconds.
    if (QApplication::activeModalWidget()) {
        m_endProgram();
        return;
    }
    Form_QueryUnload();
}

void Form1::Form_QueryUnload()
{
    runExitSequence(m_endProgram);
}
