/*
 * Looks up each control of the main window by its design name with findChild and fills a
 * Form1Controls with the results. A control that is not found is left null. The indexed arrays are
 * filled from names with a numeric suffix: element i of Lblval is the child named "Lblval"
 * followed by i, and img and pic are filled the same way. Each array's own size sets how many of
 * these names are looked up. The frames below the calculator give nulls until MORE>> has shown
 * them.
 */
#include "form1_controls_by_name.h"

#include "ui/platform/time/timer.h"
#include "ui/platform/widgets/label.h"
#include "ui/platform/widgets/picture_box.h"

#include <QMainWindow>

namespace {

// The control type picks both the findChild type and the pointer it writes to, so a child whose
// name matches but whose type is wrong gives null.
template<typename Control>
void find(const QMainWindow &window, Control *&control, const char *name)
{
    control = window.findChild<Control *>(QLatin1String(name));
}

} // namespace

Form1Controls form1ControlsByName(const QMainWindow &window)
{
    Form1Controls c;
    find(window, c.client, "client");
    find(window, c.Line1, "Line1");
    find(window, c.lblhead, "lblhead");
    find(window, c.Label1, "Label1");
    find(window, c.Label2, "Label2");
    find(window, c.Text1, "Text1");
    find(window, c.Text2, "Text2");
    find(window, c.lblclk, "lblclk");
    find(window, c.Picture4, "Picture4");
    find(window, c.Picture1, "Picture1");
    find(window, c.Command1, "Command1");
    for (std::size_t i = 0; i < c.Lblval.size(); ++i)
        find(window, c.Lblval[i], qPrintable(QStringLiteral("Lblval%1").arg(i)));
    find(window, c.Frame1, "Frame1");
    for (std::size_t i = 0; i < c.img.size(); ++i)
        find(window, c.img[i], qPrintable(QStringLiteral("img%1").arg(i)));
    find(window, c.Command3, "Command3");
    for (std::size_t i = 0; i < c.pic.size(); ++i)
        find(window, c.pic[i], qPrintable(QStringLiteral("pic%1").arg(i)));

    find(window, c.Frame2, "Frame2");
    find(window, c.list1, "list1");
    find(window, c.lovelbl, "lovelbl");
    find(window, c.Frame3, "Frame3");
    find(window, c.Label5, "Label5");
    find(window, c.lblcou, "lblcou");
    find(window, c.Label3, "Label3");
    find(window, c.Frame4, "Frame4");
    find(window, c.Label6, "Label6");
    find(window, c.Label7, "Label7");
    find(window, c.Frame5, "Frame5");
    find(window, c.lblq, "lblq");
    find(window, c.lblq1, "lblq1");
    find(window, c.Label4, "Label4");

    find(window, c.Timer1, "Timer1");
    find(window, c.Timer2, "Timer2");
    find(window, c.Timer3, "Timer3");

    find(window, c.mnuopt, "mnuopt");
    find(window, c.mnustory, "mnustory");
    find(window, c.mnucou, "mnucou");
    find(window, c.mnuquo, "mnuquo");
    find(window, c.mnulog, "mnulog");
    find(window, c.mnuhelp123, "mnuhelp123");
    find(window, c.mnuhelp, "mnuhelp");
    find(window, c.mnuabout, "mnuabout");
    return c;
}
