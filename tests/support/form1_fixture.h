#pragma once

#include "manual_clock.h"
#include "scripted_dialogs.h"
#include "settings/settings_store.h"
#include "ui/main/form1.h"
#include "ui/platform/time/timer.h"
#include "ui/platform/widgets/label.h"
#include "ui/story/story_wizard.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The main window's controls, as the window holds them.
Form1Controls form1Controls(const Form1 &window);

// The controls, with the timers of the window's opening animation.
struct Form1TestControls : Form1Controls
{
    platform::Timer *Timer1 = nullptr;
    platform::Timer *Timer2 = nullptr;
    platform::Timer *Timer3 = nullptr;
};

// Fills in the names and calculates, as the story window's treatment asks
// the main window to: through the story wizard's signal.
inline void refocus(Form1 &window, const QString &name2, const QString &name3)
{
    auto *story = window.findChild<StoryWizard *>();
    QVERIFY(story);
    emit story->calculationRequested(name2, name3);
}

// A main window with scripted boxes, a settings store of its own in a
// scratch folder and timers on a clock that the test moves on, loaded as at
// start. The test acts on it as a user, or another window, does.
struct Form1Fixture
{
    QTemporaryDir folder;
    settings::SettingsStore store{folder.path()};
    ScriptedDialogs dialogs;
    ManualClock clock;
    std::unique_ptr<Form1> window;

    explicit Form1Fixture(bool load = true)
    {
        window = std::make_unique<Form1>(dialogs, store);
        // The window's timers, and those of the windows it opens, run on
        // the test's clock.
        clock.takeOver(window.get());
        clock.takeOverWindowsAsTheyShow();
        if (load)
            window->Form_Load();
    }

    Form1TestControls c() const
    {
        const auto timer = [this](const char *name) {
            return window->findChild<platform::Timer *>(QLatin1String(name));
        };
        return {form1Controls(*window), timer("Timer1"), timer("Timer2"), timer("Timer3")};
    }

    void refocus(const QString &name2, const QString &name3)
    {
        ::refocus(*window, name2, name3);
    }

    // Moves the clock on, a millisecond at a time, until the timer has
    // ticked `ticks` more times.
    void advanceUntilTicked(platform::Timer *timer, int ticks)
    {
        QSignalSpy ticked(timer, &platform::Timer::tick);
        for (int ms = 0; ms < 100000 && ticked.count() < ticks; ++ms)
            clock.advance(1);
        QCOMPARE(ticked.count(), ticks);
    }

    // Knocks on the left half of the gilded frame, and lets it slide open
    // until both halves are out of sight.
    void openFrame()
    {
        QTest::mouseClick(c().pic[0], Qt::LeftButton);
        for (int ms = 0; ms < 100 && !(c().pic[0]->isHidden() && c().pic[1]->isHidden()); ++ms)
            clock.advance(1);
    }

    // Presses MORE>>: the window grows to show the frames below the
    // calculator.
    void showMore() { c().Command3->click(); }

    // The percentage as the two digit labels show it, tens first, with the
    // sign when it shows.
    QString shown() const
    {
        return c().Lblval[1]->text() + c().Lblval[0]->text()
               + (c().Lblval[2]->isHidden() ? QString() : c().Lblval[2]->text());
    }

    // The index of the face that shows, or -1.
    int face() const
    {
        int shownFace = -1;
        for (int i = 0; i < 5; ++i) {
            if (!c().img[i]->isHidden()) {
                if (shownFace != -1)
                    return -2; // more than one: never right
                shownFace = i;
            }
        }
        return shownFace;
    }
};
