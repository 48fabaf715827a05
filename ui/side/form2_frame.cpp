// The INFORMATION frame of the About window and everything in it.
#include "ui/side/form2.h"

#include "ui/platform/widgets/widget_kit.h"
#include "ui/side/about_texts.h"

#include <QGroupBox>

using namespace platform;

namespace {

// A homepage address: blue, underlined, right-aligned, with a tooltip.
void addHomePage(QWidget *frame, const QString &name, const TwipsRect &place, quint32 back,
                 const QString &address, const QString &tip)
{
    // The back colour becomes the label's own, and autoSize sizes the label to the address text.
    auto *label = addLabel(frame, name, address, place,
                           {.back = back,
                            .fore = color::kBlue,
                            .font = timesFont(9, Bold | Italic | Underline),
                            .alignment = Qt::AlignRight,
                            .autoSize = true});
    // Set on the returned label, so the tip shows when the pointer rests on the address.
    label->setToolTip(tip);
}

// Writes the shared homepage caption; its two uses differ only in place and back colour.
void addHomePageLabel(QWidget *frame, const QString &name, const TwipsRect &place, quint32 back)
{
    addLabel(frame, name, side::about::kHomePageLabel, place,
             {.back = back, .font = timesFont(9, Bold | Italic), .autoSize = true});
}

} // namespace

// Makes the frame and its children from the back of the stacking order to the front, so later
// labels draw over earlier ones where they meet. Only the title label is kept, in m_lbl; the other
// children are left to the frame, their Qt parent.
void Form2::buildFrame()
{
    namespace about = side::about;

    // The children below are placed relative to this frame's top-left corner, not the window's.
    auto *frame = addFrame(this, QStringLiteral("Frame1"), QStringLiteral("INFORMATION"),
                           {120, 120, 5535, 2295}, {.font = timesFont(9.75, Bold | Italic)});

    // From the back of the stacking order to the front: each homepage row
    // shows above the bordered box around it.
    addLabel(frame, QStringLiteral("Label2"), about::kCredit, {1800, 240, 3495, 255},
             {.back = color::kWindow,
              .fore = color::kWindowText,
              .alignment = Qt::AlignHCenter,
              .autoSize = true,
              .border = true});

    // Made after Label2, so it lies in front of it. It has the same boxed look, in a larger
    // bold-italic font.
    m_lbl = addLabel(frame, QStringLiteral("lbl"), about::kTitle, {120, 240, 1500, 270},
                     {.back = color::kWindow,
                      .fore = color::kWindowText,
                      .font = timesFont(9.75, Bold | Italic),
                      .alignment = Qt::AlignHCenter,
                      .autoSize = true,
                      .border = true});

    // Has no back colour, so per Look the frame shows through it.
    addLabel(frame, QStringLiteral("Label3"), about::kDistribution, {120, 600, 4455, 735},
             {.font = timesFont(9, Bold),
              .alignment = Qt::AlignHCenter,
              .border = true});

    // Shares its pink with the second homepage row, which sits inside it: the box spans y 1440 to
    // 2055 and the row starts at y 1800.
    addLabel(frame, QStringLiteral("Label4"), about::kContact, {120, 1440, 5265, 615},
             {.back = color::kPink,
              .font = timesFont(11.25, Italic),
              .alignment = Qt::AlignHCenter,
              .border = true});

    // The first homepage row, at y 840, lies inside Label3 (y 600 to 600 + 735 = 1335). Label3 is
    // made earlier, so it stays behind the row.
    addHomePage(frame, QStringLiteral("Label1"), {1560, 840, 2565, 225}, color::kMenu,
                about::kHomePage, about::kHomePageTip);
    addHomePageLabel(frame, QStringLiteral("Label5"), {720, 840, 855, 225}, color::kMenu);

    // Starts at the same y as Line1 (1080). The line is made after it, so the line draws over the
    // label's top edge.
    addLabel(frame, QStringLiteral("Label6"), about::kQuoteCredit, {240, 1080, 4125, 210},
             {.back = color::kButtonFace,
              .font = timesFont(8.25, Bold | Italic),
              .autoSize = true});

    // From x 120 to 4560.
    addLine(frame, QStringLiteral("Line1"), {120, 1080, 4560 - 120, kTwipsPerPixel}, {});

    // The same caption as the first row, now on pink to match Label4 behind it.
    addHomePageLabel(frame, QStringLiteral("Label7"), {1200, 1800, 855, 225}, color::kPink);
    addHomePage(frame, QStringLiteral("Label8"), {2040, 1800, 1755, 225}, color::kPink,
                about::kSecondHomePage, about::kSecondHomePageTip);
}
