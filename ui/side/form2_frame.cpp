// The INFORMATION frame of the About window and everything in it.
#include "ui/side/form2.h"

#include "ui/platform/colors.h"
#include "ui/platform/fonts.h"
#include "ui/platform/label.h"
#include "ui/platform/twips.h"
#include "ui/platform/widget_colors.h"
#include "ui/side/about_texts.h"
#include "ui/side/controls.h"

#include <QGroupBox>

namespace {

const QString kTimes = QStringLiteral("Times New Roman");

QColor colour(quint32 value)
{
    return platform::systemOrFixedColor(value);
}

// A homepage address: blue, underlined, right-aligned, with a tooltip.
platform::Label *addHomePage(QWidget *frame, const QString &name, side::Twips place,
                             quint32 back, const QString &address, const QString &tip)
{
    auto *label = side::addLabel(frame, name, place,
                                 platform::makeFont(kTimes, 9, platform::Bold | platform::Italic
                                                                   | platform::Underline));
    platform::setBackColor(label, colour(back));
    platform::setForeColor(label, colour(platform::color::kBlue));
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->setToolTip(tip);
    label->setAutoSize(true);
    label->setCaption(address);
    return label;
}

platform::Label *addHomePageLabel(QWidget *frame, const QString &name, side::Twips place,
                                  quint32 back)
{
    auto *label = side::addLabel(frame, name, place,
                                 platform::makeFont(kTimes, 9, platform::Bold | platform::Italic));
    platform::setBackColor(label, colour(back));
    label->setAutoSize(true);
    label->setCaption(side::about::kHomePageLabel);
    return label;
}

} // namespace

void Form2::buildFrame()
{
    using platform::Bold;
    using platform::Italic;
    namespace about = side::about;

    auto *frame = side::addFrame(this, QStringLiteral("Frame1"), QStringLiteral("INFORMATION"),
                                 {120, 120, 5535, 2295}, platform::makeFont(kTimes, 9.75, Bold | Italic));

    // From the back of the stacking order to the front: each homepage row
    // shows above the bordered box around it.
    auto *label2 = side::addLabel(frame, QStringLiteral("Label2"), {1800, 240, 3495, 255},
                                  platform::makeFont(platform::kDefaultFace, platform::kDefaultPoints));
    platform::setBackColor(label2, colour(platform::color::kWindow));
    platform::setForeColor(label2, colour(platform::color::kWindowText));
    label2->setSingleBorder();
    label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label2->setAutoSize(true);
    label2->setCaption(about::kCredit);

    m_lbl = side::addLabel(frame, QStringLiteral("lbl"), {120, 240, 1500, 270},
                           platform::makeFont(kTimes, 9.75, Bold | Italic));
    platform::setBackColor(m_lbl, colour(platform::color::kWindow));
    platform::setForeColor(m_lbl, colour(platform::color::kWindowText));
    m_lbl->setSingleBorder();
    m_lbl->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_lbl->setAutoSize(true);
    m_lbl->setCaption(about::kTitle);

    auto *label3 = side::addLabel(frame, QStringLiteral("Label3"), {120, 600, 4455, 735},
                                  platform::makeFont(kTimes, 9, Bold));
    label3->setTransparent();
    label3->setSingleBorder();
    label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label3->setCaption(about::kDistribution);

    auto *label4 = side::addLabel(frame, QStringLiteral("Label4"), {120, 1440, 5265, 615},
                                  platform::makeFont(kTimes, 11.25, Italic));
    platform::setBackColor(label4, colour(platform::color::kPink));
    label4->setSingleBorder();
    label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label4->setCaption(about::kContact);

    addHomePage(frame, QStringLiteral("Label1"), {1560, 840, 2565, 225}, platform::color::kMenu,
                about::kHomePage, about::kHomePageTip);
    addHomePageLabel(frame, QStringLiteral("Label5"), {720, 840, 855, 225}, platform::color::kMenu);

    auto *label6 = side::addLabel(frame, QStringLiteral("Label6"), {240, 1080, 4125, 210},
                                  platform::makeFont(kTimes, 8.25, Bold | Italic));
    label6->setAutoSize(true);
    label6->setCaption(about::kQuoteCredit);

    auto *line1 = new QFrame(frame);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setFrameShape(QFrame::HLine);
    line1->setFrameShadow(QFrame::Plain);
    line1->setLineWidth(1);
    platform::setForeColor(line1, colour(platform::color::kWindowText));
    platform::placeInTwips(line1, 120, 1080, 4560 - 120, platform::kTwipsPerPixel);

    addHomePageLabel(frame, QStringLiteral("Label7"), {1200, 1800, 855, 225}, platform::color::kPink);
    addHomePage(frame, QStringLiteral("Label8"), {2040, 1800, 1755, 225}, platform::color::kPink,
                about::kSecondHomePage, about::kSecondHomePageTip);
}
