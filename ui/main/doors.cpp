// The main window's doors to the other windows, and what happens when it
// closes.

#include "ui/main/form1.h"

#include "ui/side/form2.h"
#include "ui/side/form4.h"
#include "ui/story/story_wizard.h"

#include <QApplication>
#include <QCloseEvent>

void Form1::Picture1_Click()
{
    startstory();
}

void Form1::startstory()
{
    m_storyWizard->startstory();
}

void Form1::mnuabout_Click()
{
    Form2 about(this);
    about.exec();
}

void Form1::mnulog_Click()
{
    Form4 logic(this);
    connect(&logic, &Form4::calculationRequested, this, &Form1::refocus);
    logic.exec();
}

void Form1::closeEvent(QCloseEvent *event)
{
    Form_QueryUnload(event);
}

void Form1::Form_QueryUnload(QCloseEvent *event)
{
    // While a box or window is open over this one, the question it asks
    // comes first: a close asked for meanwhile (by the system; the user
    // cannot reach the close box) is turned down and nothing is lost. Qt
    // itself holds back such requests from the window system.
    if (QApplication::activeModalWidget()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closeAccepted();
}
