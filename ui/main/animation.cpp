// The opening animation: the gilded frame slides open, the caption types
// itself out again and again, and "Click Here" blinks beside the heart.

#include "ui/main/form1.h"

#include "ui/main/form1_design.h"

#include "ui/platform/widgets/label.h"
#include "ui/platform/time/timer.h"
#include "ui/platform/look/twips.h"

namespace {

const QString kCaption = QStringLiteral("The Amberdoor.");
const QString kMoreCaption = QStringLiteral("MORE>>");
constexpr int kSlideStep = 50;
constexpr int kCaptionCycle = 28;
constexpr int kBlinkTicks = 50;

} // namespace

void Form1::pic_Click(int /*index*/)
{
    showLabelsUnderFrame();
    m_controls.Timer1->setEnabled(true);
}

void Form1::Timer2_Timer()
{
    pic_Click(1);
    m_controls.Timer2->setEnabled(false);
}

void Form1::Timer1_Timer()
{
    m_controls.Timer3->setEnabled(true);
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
    // Once the frame is open, all that is left for this timer is to switch
    // the caption timer back on when it has switched itself off. Until then
    // its ticks would change nothing, so it rests rather than wake the
    // program a thousand times a second; the caption timer wakes it.
    if (!leftInSight && !rightInSight)
        m_controls.Timer1->rest();
}

bool Form1::picInSight(int index) const
{
    return index == 0 ? m_picLeft[0] + form1::kLeftHalf.width > 0 : m_picLeft[1] < form1::kClientWidth;
}

void Form1::movePic(int index, int left)
{
    m_picLeft[index] = left;
    QAbstractButton *half = m_controls.pic[index];
    half->move(platform::twipsToPixels(left), half->y());
    // Gone for good: hidden, so that neither a click nor a screen reader
    // finds it.
    if (!picInSight(index))
        half->hide();
}

void Form1::Timer3_Timer()
{
    ++m_blinkcount;
    if (m_blinkcount == kBlinkTicks) {
        if (m_lblclkTag == QStringLiteral("no")) {
            m_controls.lblclk->hide();
            m_controls.Picture4->hide();
            m_blinkcount = 0;
            m_lblclkTag = QStringLiteral("off");
        } else {
            m_blinkcount = 0;
            m_controls.lblclk->show();
            m_controls.Picture4->show();
            m_lblclkTag = QStringLiteral("no");
        }
    }

    ++m_captionstep;
    const int n = m_captionstep;
    setWindowTitle(kCaption.left(n));
    m_controls.Command3->setText(kMoreCaption.left(n));
    if (n == kCaptionCycle) {
        m_captionstep = 0;
        m_controls.Timer3->setEnabled(false);
        m_controls.Timer1->wake();
    }
}
