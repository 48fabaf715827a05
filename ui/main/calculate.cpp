// The calculator: two names in, a two-digit love percentage and a mood face
// out.

#include "ui/main/form1.h"

#include "engine/augment.h"
#include "engine/fold.h"
#include "engine/tally.h"
#include "ui/main/mood_bands.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/label.h"
#include "ui/platform/picture_box.h"

using platform::Dialogs;

namespace {

// Tells assistive technology the result on show, in one text: the mood frame
// is named after the face it shows and described by the percentage, and the
// button that calculates carries both, since a screen reader speaks what
// changes on the control that has the focus. Each setter sends its
// NameChanged or DescriptionChanged event to assistive technology; Qt 6.4
// sends it on every call, also when a calculation repeats the last result,
// and the end-to-end accessibility check counts one event per calculation.
void announceResult(const Form1Controls &c)
{
    const int percent = (c.Lblval[1]->text() + c.Lblval[0]->text()).toInt();
    const QString percentage = QStringLiteral("Love percentage %1%").arg(percent);
    QString mood = QStringLiteral("Your mood");
    for (const platform::PictureBox *face : c.img) {
        if (!face->isHidden())
            mood += QStringLiteral(": ") + face->accessibleName().toLower();
    }

    c.Frame1->setAccessibleName(mood);
    c.Frame1->setAccessibleDescription(percentage);
    c.Command1->setAccessibleDescription(percentage + QStringLiteral(". ") + mood);
}

} // namespace

void Form1::Command1_Click()
{
    m_seen.recreate();
    const QString result = engine::augment(m_controls.Text1->text(), m_controls.Text2->text());

    if (result == engine::kEmpty) {
        m_dialogs.message(QStringLiteral("Names cannot be empty nor can they have numbers"),
                          QStringLiteral("Error"), Dialogs::Icon::Error, Dialogs::Buttons::Ok);
        m_controls.Text2->clear();
        m_controls.Text1->clear();
        showDigits(QStringLiteral("0"), QStringLiteral("0"));
    } else if (result == engine::kSame) {
        showDigits(QStringLiteral("9"), QStringLiteral("9"));
    } else {
        const auto counts = engine::tally(result, m_seen);
        if (!counts) {
            tooManyCharacters();
            return;
        }
        const engine::Digits digits = engine::fold(*counts);
        showDigits(digits.ones, digits.tens);
    }

    m_seen.resetCount();
    setmood();
    announceResult(m_controls);
}

void Form1::showDigits(const QString &ones, const QString &tens)
{
    setval();
    m_controls.Lblval[0]->setCaption(ones);
    m_controls.Lblval[1]->setCaption(tens);
}

// Names too long for the calculator: both boxes are emptied (first name
// first) and the display shows 0%. The face of the last result stays.
void Form1::tooManyCharacters()
{
    m_dialogs.message(QStringLiteral("Too many characters"), QStringLiteral("Caution"),
                      Dialogs::Icon::Error, Dialogs::Buttons::Ok);
    m_controls.Text1->clear();
    m_controls.Text2->clear();
    showDigits(QStringLiteral("0"), QStringLiteral("0"));
    announceResult(m_controls);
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
    for (int index : {0, 1, 2}) {
        QFont font = m_controls.Lblval[index]->font();
        font.setPointSizeF(25);
        m_controls.Lblval[index]->setFont(font);
    }
    m_controls.Lblval[2]->show();
}

void Form1::setmood()
{
    for (platform::PictureBox *face : m_controls.img) {
        if (!face->isHidden())
            face->hide();
    }
    const QString shown = m_controls.Lblval[1]->text() + m_controls.Lblval[0]->text();
    if (const auto face = moodFace(shown.toInt()))
        m_controls.img[*face]->show();
}
