// The keyboard and the gilded frame: while the frame is closed, its left
// half holds the focus and nothing under the frame takes it, so no key goes
// into a box nobody can see; once the halves are out of sight, the first
// visible control in tab order takes the focus.

#include "ui/main/form1.h"

#include "ui/platform/widgets/label.h"

void Form1::coverCalculator()
{
    const Form1Controls &c = m_controls;
    m_coveredFocus.clear();
    for (QWidget *control : std::initializer_list<QWidget *>{
             c.Text1, c.Text2, c.Command1, c.Command3, c.Picture1}) {
        m_coveredFocus.push_back({control, control->focusPolicy()});
        control->setFocusPolicy(Qt::NoFocus);
    }
    c.pic[0]->setFocus();

    // Made hidden, the labels under the frame measure their text, and load
    // their fonts, only once it starts to open, after the window's first
    // frame has been drawn.
    m_labelsUnderFrame = {c.lblhead, c.Label1, c.Label2, c.Lblval[0], c.Lblval[1]};
}

void Form1::showLabelsUnderFrame()
{
    for (QWidget *label : m_labelsUnderFrame)
        label->show();
    m_labelsUnderFrame.clear();
}

void Form1::uncoverCalculator()
{
    for (const auto &[control, policy] : m_coveredFocus)
        control->setFocusPolicy(policy);
    m_coveredFocus.clear();

    QWidget *now = focusWidget();
    const bool onAHalf = now == m_controls.pic[0] || now == m_controls.pic[1];
    if (now && !onAHalf && now->isVisible())
        return; // the user has gone somewhere in sight already
    // Not as Tab would: a name box that holds a name already (the Logic
    // window's DONE may have filled it meanwhile) keeps it unselected, so
    // that the next key cannot replace it.
    if (QWidget *first = firstControlInTabOrder())
        first->setFocus(Qt::OtherFocusReason);
}

QWidget *Form1::firstControlInTabOrder() const
{
    // The tab order starts at the left half.
    QWidget *start = m_controls.pic[0];
    for (QWidget *w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()
            && w->window() == this)
            return w;
    }
    return nullptr;
}
