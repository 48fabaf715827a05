#pragma once

#include "engine/seen_record.h"
#include "ui/main/form1_controls.h"

#include <QMainWindow>

class OpeningAnimation;
class StoryWizard;
namespace platform {
class Announcer;
class Dialogs;
class LostFocus;
} // namespace platform
namespace settings {
class SettingsStore;
}

// The main window: the love calculator under its opening animation, the
// visit counter with the quote of the day, the languages panel and the doors
// to the story, About and Logic windows.
class Form1 : public QMainWindow
{
    Q_OBJECT

public:
    Form1(platform::Dialogs &dialogs, settings::SettingsStore &store, QWidget *parent = nullptr);
    ~Form1() override;

    // Counts the visit, once before the window first shows. False when it
    // failed and the load error has been shown: the program should end.
    bool Form_Load();

signals:
    // A close was accepted: the way out of the program begins.
    void closeAccepted();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Calculator. Other windows reach it through refocus, by a signal.
    void Command1_Click();
    void Text2_LostFocus();
    void refocus(const QString &name2, const QString &name3);
    void setval();
    void setmood();
    int shownPercentage() const;

    // Languages panel, counter, quote and help.
    void Command3_Click();
    void List1_Click();
    void mnucou_Click();
    void mnuquo_Click();
    void mnuhelp_Click();
    void setquote(qint16 digit);

    // The story, from any of its five doors, and the side windows.
    void Picture1_Click();
    void Label7_Click() { Picture1_Click(); }
    void lblclk_Click() { Picture1_Click(); }
    void Picture4_Click() { Picture1_Click(); }
    void mnustory_Click() { Picture1_Click(); }
    void mnuabout_Click();
    void mnulog_Click();

    void setClientHeight(int twips);
    void Form_QueryUnload(QCloseEvent *event);

    platform::Dialogs &m_dialogs;
    settings::SettingsStore &m_store;
    Form1Controls m_controls;
    // Tests reach the controls as the window holds them.
    friend Form1Controls form1Controls(const Form1 &window);

    engine::SeenRecord m_seen;
    OpeningAnimation *m_opening = nullptr;
    platform::LostFocus *m_text2LostFocus = nullptr;
    platform::Announcer *m_announcer = nullptr;
    StoryWizard *m_storyWizard = nullptr;
};
