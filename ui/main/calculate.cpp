// The calculator: two names in, a two-digit love percentage and a mood face
// out.

#include "ui/main/form1.h"

#include "engine/calculation.h"
#include "ui/main/form1_design.h"
#include "engine/mood_bands.h"
#include "ui/platform/dialogs/dialogs.h"
#include "ui/platform/widgets/announcer.h"
#include "ui/platform/widgets/label.h"

using platform::Dialogs;

namespace {

// Tells assistive technology the result on show, which reads as its digits
// and sign together ("47%"). The mood frame is named after the face it shows
// and described by the percentage, for a screen reader that reads it where
// it looks. Spoken, the result goes through the announcer, whichever way the
// calculation came and also when it repeats the last one: a changed name or
// description reaches a screen reader from this Qt as the object, not as the
// new text, so nothing would be said. The button that calculates keeps its
// own description: a screen reader reads it as the button takes the focus,
// which would say the result twice.
void announceResult(const Form1Controls &c, platform::Announcer &announcer, int percent)
{
    const QString percentage = QStringLiteral("Love percentage %1%").arg(percent);
    QString face;
    for (const QLabel *img : c.img) {
        if (!img->isHidden())
            face = img->accessibleName().toLower();
    }
    const QString mood =
        face.isEmpty() ? QStringLiteral("Your mood") : QStringLiteral("Your mood: ") + face;

    c.result->setAccessibleName(c.Lblval[1]->text() + c.Lblval[0]->text()
                                + c.Lblval[2]->text());
    c.Frame1->setAccessibleName(mood);
    c.Frame1->setAccessibleDescription(percentage);
    // Spoken, a mood without a face says nothing.
    announcer.announce(face.isEmpty() ? percentage + QStringLiteral(".")
                                      : percentage + QStringLiteral(". ") + mood
                                            + QStringLiteral("."));
}

} // namespace

void Form1::Command1_Click()
{
    using Kind = engine::Outcome::Kind;
    const engine::Outcome outcome =
        engine::calculate(m_controls.Text1->text(), m_controls.Text2->text(), m_seen);

    switch (outcome.kind) {
    case Kind::Rejected:
        m_dialogs.message(QStringLiteral("Names cannot be empty nor can they have numbers"),
                          QStringLiteral("Error"), Dialogs::Icon::Error, Dialogs::Buttons::Ok);
        m_controls.Text2->clear();
        m_controls.Text1->clear();
        break;
    case Kind::TooLong:
        // Both boxes are emptied, first name first; the face of the last
        // result stays.
        m_dialogs.message(QStringLiteral("Too many characters"), QStringLiteral("Caution"),
                          Dialogs::Icon::Error, Dialogs::Buttons::Ok);
        m_controls.Text1->clear();
        m_controls.Text2->clear();
        showDigits(outcome.tens, outcome.ones);
        announceResult(m_controls, *m_announcer, shownPercentage());
        return;
    case Kind::Same:
    case Kind::Percentage:
        break;
    }

    showDigits(outcome.tens, outcome.ones);
    setmood();
    announceResult(m_controls, *m_announcer, shownPercentage());
}

void Form1::showDigits(const QString &tens, const QString &ones)
{
    setval();
    m_controls.Lblval[1]->setCaption(tens);
    m_controls.Lblval[0]->setCaption(ones);
}

int Form1::shownPercentage() const
{
    return engine::shownPercentage(m_controls.Lblval[1]->text(), m_controls.Lblval[0]->text());
}

void Form1::Text2_LostFocus()
{
    Command1_Click();
}

void Form1::refocus(const QString &name2, const QString &name3)
{
    m_controls.Text1->setText(name2);
    m_controls.Text2->setText(name3);
    Command1_Click();
}

void Form1::setval()
{
    for (platform::Label *label : m_controls.Lblval) {
        QFont font = label->font();
        font.setPointSizeF(form1::kResultPoints);
        font.setStretch(form1::kResultStretch);
        label->setFont(font);
    }
    m_controls.Lblval[2]->show();
}

void Form1::setmood()
{
    for (QLabel *face : m_controls.img) {
        if (!face->isHidden())
            face->hide();
    }
    if (const auto mood = engine::moodFor(shownPercentage()))
        m_controls.img[static_cast<std::size_t>(*mood)]->show();
}
