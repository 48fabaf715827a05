#pragma once

#include "scripted_dialogs.h"
#include "ui/main/form1.h"
#include "ui/platform/widgets/label.h"
#include "manual_clock.h"
#include "ui/platform/widgets/picture_box.h"
#include "settings/settings_store.h"

#include <QTemporaryDir>

#include <memory>

// A main window with scripted boxes, a settings store of its own in a
// scratch folder and timers on a clock that the test moves on, loaded as at
// start.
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

    const Form1Controls &c() const { return window->controls(); }

    // Slides the gilded frame open, tick by tick of the slide timer, until
    // both halves are out of sight. The slide turns the caption timer on.
    void openFrame()
    {
        for (int tick = 0; tick < 100 && !(c().pic[0]->isHidden() && c().pic[1]->isHidden());
             ++tick)
            window->Timer1_Timer();
    }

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
