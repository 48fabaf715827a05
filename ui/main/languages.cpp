// MORE>>: the window grows to show the lower frames, and the word for love
// in eight languages. Also the Help message.

#include "ui/main/form1.h"

#include "ui/main/form1_design.h"

#include "ui/platform/dialogs/dialogs.h"
#include "ui/platform/widgets/announcer.h"
#include "ui/platform/widgets/label.h"

#include <array>

namespace {

struct Language
{
    QString name;
    QString word;
};

const std::array<Language, 8> kLanguages = {{
    {QStringLiteral("ENGLISH"), QStringLiteral("LOVE")},
    {QStringLiteral("HINDI"), QStringLiteral("PYAR")},
    {QStringLiteral("SWEDISH"), QStringLiteral("K") + QChar(0x00C4) + QStringLiteral("RLEK")},
    {QStringLiteral("FRENCH"), QStringLiteral("AMOUR")},
    {QStringLiteral("SPANISH"), QStringLiteral("AMOR")},
    {QStringLiteral("ITALIAN"), QStringLiteral("AMORE")},
    // Held as these two characters, exactly as the list has always shown it.
    {QStringLiteral("ARABIC"), QString(QChar(0x00CD)) + QChar(0x00C8)},
    {QStringLiteral("SWAHILI"), QStringLiteral("UPENDI")},
}};

QString counterLine(const Form1Controls &c)
{
    return QStringList{c.Label5->text(), c.lblcou->text(), c.Label3->text()}.join(u' ');
}

QString quoteLines(const Form1Controls &c)
{
    return c.lblq->text() + u' ' + c.lblq1->text();
}

} // namespace

void Form1::Command3_Click()
{
    if (!m_controls.Command3->isEnabled())
        return;
    m_controls.Command3->setEnabled(false);
    setClientHeight(form1::kFullClientHeight);

    m_controls.list1->clear();
    for (const Language &language : kLanguages)
        m_controls.list1->addItem(language.name);
    m_controls.list1->setCurrentIndex(0);
    List1_Click();
    // A screen reader hears what has appeared below, the counter and the
    // quote, in place of the first word.
    m_announcer->announce(counterLine(m_controls) + u' ' + quoteLines(m_controls));
}

// Once the window has grown, the two commands have nothing more to show; a
// screen reader hears again what the user asked for.
void Form1::mnucou_Click()
{
    if (m_controls.Command3->isEnabled())
        Command3_Click();
    else
        m_announcer->announce(counterLine(m_controls));
}

void Form1::mnuquo_Click()
{
    if (m_controls.Command3->isEnabled())
        Command3_Click();
    else
        m_announcer->announce(quoteLines(m_controls));
}

void Form1::List1_Click()
{
    const int index = m_controls.list1->currentIndex();
    if (index < 0 || index >= int(kLanguages.size()))
        return;
    m_controls.lovelbl->setText(kLanguages[index].word);
    // Changed by a key on the closed list, the language goes unheard.
    m_announcer->announce(kLanguages[index].name + QStringLiteral(": ")
                          + kLanguages[index].word);
}

void Form1::mnuhelp_Click()
{
    m_dialogs.message(
        QStringLiteral("Enter the names, click on CALCULATE and RadiRudavozudu gives the "
                       "percentage of LOVE between the two. Click on the HEART at the centre and "
                       "surprise yourself. 'Rar Izara Vozudor' tells you the logic behind the "
                       "LovePercentage."),
        QStringLiteral("HELP"), platform::Dialogs::Icon::Question, platform::Dialogs::Buttons::Ok);
}
