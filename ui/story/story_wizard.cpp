#include "ui/story/story_wizard.h"

#include "ui/story/form3.h"

#include "ui/platform/dialogs/dialogs.h"

#include <QPointer>
#include <QStringList>
#include <QStringView>

#include <array>

namespace {

using Dialogs = platform::Dialogs;

constexpr QStringView kOpening =
    u"Simply follow the instructions to make your wishes of summer love come true";
constexpr QStringView kInterrupted = u"Zaroro ZareVuvur Interruped!!!";

// The questions in the order they are asked. Only the place may be left
// empty.
constexpr std::array<QStringView, 7> kPrompts = {
    u"Enter your sweet name",
    u"Enter the name of a person, you have a 'Crush' on.",
    u"Enter an adjective that best describes the looks of this person.",
    u"Is this person a 'he' or a 'she'?",
    u"Enter the name of your best friend.",
    u"Enter an adjective that best describes your looks.Needn't be Honest,buddy.:)",
    u"Enter the place you love the most.",
};

enum Answer { Nameur, Name1, Adj1, Sex, Name2, Adj4, Place2 };

// The possessive for the pronoun, compared exactly: "He", "SHE" or "he "
// match nothing and give the empty text.
QString possessiveFor(const QString &sex)
{
    if (sex == u"he")
        return QStringLiteral("His");
    if (sex == u"she")
        return QStringLiteral("Her");
    return {};
}

} // namespace

StoryWizard::StoryWizard(Dialogs &dialogs, QWidget *owner)
    : QObject(owner)
    , m_dialogs(dialogs)
    , m_owner(owner)
{
}

void StoryWizard::startstory()
{
    // Every Retry is a fresh run: nothing of the earlier answers carries over.
    while (!runOnce()) {
        const auto choice = m_dialogs.message(kInterrupted.toString(), {}, Dialogs::Icon::None,
                                              Dialogs::Buttons::RetryCancel);
        if (choice != Dialogs::Answer::Retry)
            return;
    }
}

// One run from the opening message on. True when a story was shown.
bool StoryWizard::runOnce()
{
    m_dialogs.message(kOpening.toString(), {}, Dialogs::Icon::None, Dialogs::Buttons::Ok);

    QStringList answers;
    for (std::size_t step = 0; step < kPrompts.size(); ++step) {
        answers.append(m_dialogs.input(kPrompts[step].toString()));
        if (step != Place2 && answers.last().isEmpty())
            return false;
    }

    const QString sex1 = possessiveFor(answers[Sex]);
    if (sex1.isEmpty())
        return false;

    // A new window for every story; the guard covers an owner that goes
    // away while the story is open and takes its child with it.
    QPointer<Form3> form = new Form3(m_owner);
    connect(form, &Form3::treatmentRequested, this, &StoryWizard::calculationRequested);
    form->story(answers[Nameur], answers[Name1], answers[Adj1], answers[Sex], answers[Name2],
                answers[Adj4], answers[Place2], sex1);
    form->exec();
    if (form)
        form->deleteLater();
    return true;
}
