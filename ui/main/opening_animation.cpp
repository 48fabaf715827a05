#include "ui/main/opening_animation.h"

#include "ui/main/form1_design.h"
#include "ui/platform/time/timer.h"
#include "ui/platform/widgets/label.h"
#include "ui/platform/widgets/reachable.h"

namespace {

constexpr int kSlideStep = 50;
constexpr int kCaptionCycle = 28;
constexpr int kBlinkTicks = 50;

} // namespace

OpeningAnimation::OpeningAnimation(const Form1Controls &controls, QWidget *window)
    : QObject(window)
    , m_controls(controls)
    , m_window(window)
    , Timer1(new platform::Timer(1, false, this))
    // Counts down its three seconds from the moment the window is made.
    , Timer2(new platform::Timer(3000, true, this))
    , Timer3(new platform::Timer(100, false, this))
{
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer3->setObjectName(QStringLiteral("Timer3"));
    platform::connectWhileReachable(controls.pic[0], &QAbstractButton::clicked, window,
                                    [this] { pic_Click(0); });
    platform::connectWhileReachable(controls.pic[1], &QAbstractButton::clicked, window,
                                    [this] { pic_Click(1); });
    connect(Timer1, &platform::Timer::tick, this, &OpeningAnimation::Timer1_Timer);
    connect(Timer2, &platform::Timer::tick, this, &OpeningAnimation::Timer2_Timer);
    connect(Timer3, &platform::Timer::tick, this, &OpeningAnimation::Timer3_Timer);
}

// While the frame is closed, its left half holds the focus and nothing under
// it takes any, so no key goes into a box nobody can see.
void OpeningAnimation::coverCalculator()
{
    const Form1Controls &c = m_controls;
    m_picLeft = {form1::kLeftHalf.left, form1::kRightHalf.left};
    platform::place(c.pic[0], form1::kLeftHalf);
    platform::place(c.pic[1], form1::kRightHalf);
    m_coveredFocus.clear();
    for (QWidget *control : std::initializer_list<QWidget *>{
             c.Text1, c.Text2, c.Command1, c.Command3, c.Picture1}) {
        m_coveredFocus.push_back({control, control->focusPolicy()});
        control->setFocusPolicy(Qt::NoFocus);
    }
    c.pic[0]->setFocus();
    // Hidden, the labels under the frame measure their text and load their
    // fonts lazily, as it starts to open after the window's first frame.
    m_labelsUnderFrame = {c.lblhead, c.Label1, c.Label2, c.Lblval[0], c.Lblval[1]};
    Timer1->setEnabled(false);
}

void OpeningAnimation::stop()
{
    for (platform::Timer *timer : {Timer1, Timer2, Timer3})
        timer->setEnabled(false);
}

void OpeningAnimation::pic_Click(int /*index*/)
{
    for (QWidget *label : m_labelsUnderFrame)
        label->show();
    m_labelsUnderFrame.clear();
    Timer1->setEnabled(true);
}

void OpeningAnimation::Timer2_Timer()
{
    pic_Click(1);
    Timer2->setEnabled(false);
}

void OpeningAnimation::Timer1_Timer()
{
    Timer3->setEnabled(true);
    // A half that has left the client area is out of sight for good: it stays
    // where it is.
    const bool leftInSight = picInSight(0);
    const bool rightInSight = picInSight(1);
    if (leftInSight)
        movePic(0, m_picLeft[0] - kSlideStep);
    if (rightInSight)
        movePic(1, m_picLeft[1] + kSlideStep);
    if (!m_coveredFocus.empty() && !picInSight(0) && !picInSight(1))
        uncoverCalculator();
    // Once the frame is open, this timer only switches the caption timer
    // back on after it has switched itself off: until then it rests, woken
    // by the caption timer, rather than wake the program 1000 times a second.
    if (!leftInSight && !rightInSight)
        Timer1->rest();
}

bool OpeningAnimation::picInSight(int index) const
{
    return index == 0 ? m_picLeft[0] + form1::kLeftHalf.width > 0 : m_picLeft[1] < form1::kClientWidth;
}

void OpeningAnimation::movePic(int index, int left)
{
    m_picLeft[index] = left;
    QAbstractButton *half = m_controls.pic[index];
    half->move(platform::twipsToPixels(left), half->y());
    // Gone for good: hidden, so that neither a click nor a screen reader
    // finds it.
    if (!picInSight(index))
        half->hide();
}

void OpeningAnimation::Timer3_Timer()
{
    if (++m_blinkcount == kBlinkTicks) {
        m_blinkcount = 0;
        const bool show = m_lblclkTag != QStringLiteral("no");
        m_controls.lblclk->setVisible(show);
        m_controls.Picture4->setVisible(show);
        m_lblclkTag = show ? QStringLiteral("no") : QStringLiteral("off");
    }

    ++m_captionstep;
    m_window->setWindowTitle(QStringLiteral("The Amberdoor.").left(m_captionstep));
    m_controls.Command3->setText(QStringLiteral("MORE>>").left(m_captionstep));
    if (m_captionstep == kCaptionCycle) {
        m_captionstep = 0;
        Timer3->setEnabled(false);
        Timer1->wake();
    }
}

void OpeningAnimation::uncoverCalculator()
{
    for (const auto &[control, policy] : m_coveredFocus)
        control->setFocusPolicy(policy);
    m_coveredFocus.clear();

    QWidget *now = m_window->focusWidget();
    const bool onAHalf = now == m_controls.pic[0] || now == m_controls.pic[1];
    if (now && !onAHalf && now->isVisible())
        return; // the user has gone somewhere in sight already
    // To the first control in the tab order, but not as Tab would: a name
    // box that holds a name already (the Logic window's DONE may have filled
    // it meanwhile) keeps it unselected, so that the next key cannot replace
    // it.
    QWidget *start = m_controls.pic[0];
    for (QWidget *w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()
            && w->window() == m_window) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}
