#pragma once

#include "engine/seen_record.h"
#include "ui/main/form1_controls.h"
#include "ui/main/visit_counter.h"

#include <QMainWindow>

#include <utility>
#include <vector>

class StoryWizard;
namespace platform {
class Announcer;
class Dialogs;
class LostFocus;
} // namespace platform
namespace settings {
class SettingsStore;
}

// The main window: the love calculator, its opening animation, the visit
// counter with the quote of the day, the languages panel and the doors to
// the story, About and Logic windows.
class Form1 : public QMainWindow
{
    Q_OBJECT

public:
    Form1(platform::Dialogs &dialogs, settings::SettingsStore &store, QWidget *parent = nullptr);
    ~Form1() override;

    // Runs once before the window first shows, and counts the visit. False
    // when loading failed: the load error has been shown and the program
    // should end.
    bool Form_Load();

signals:
    // The window has accepted a close and is going: the way out of the
    // program begins.
    void closeAccepted();

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    // Calculator. Other windows reach it through refocus, by a signal.
    void Command1_Click();
    void Text2_LostFocus();
    void refocus(const QString &name2, const QString &name3);

    // Animations.
    void pic_Click(int index);
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

    // Languages panel, menus and help.
    void Command3_Click();
    void List1_Click();
    void mnucou_Click();
    void mnuquo_Click();
    void mnuhelp_Click();

    // The story, from any of its five doors.
    void Picture1_Click();
    void Label7_Click() { Picture1_Click(); }
    void lblclk_Click() { Picture1_Click(); }
    void Picture4_Click() { Picture1_Click(); }
    void mnustory_Click() { Picture1_Click(); }

    // Side windows.
    void mnuabout_Click();
    void mnulog_Click();

private:
    void setval();
    void setmood();
    void visitCounterStep(const Visit &visit);
    void setquote(qint16 digit);
    void startstory();

    void connectControls();
    void setClientHeight(int twips);
    void placeClientArea();
    void showDigits(const QString &tens, const QString &ones);
    int shownPercentage() const;
    void movePic(int index, int left);
    bool picInSight(int index) const;
    void coverCalculator();
    void showLabelsUnderFrame();
    void uncoverCalculator();
    QWidget *firstControlInTabOrder() const;
    void Form_QueryUnload(QCloseEvent *event);

    platform::Dialogs &m_dialogs;
    settings::SettingsStore &m_store;
    Form1Controls m_controls;
    // Tests reach the controls as the window holds them.
    friend Form1Controls form1Controls(const Form1 &window);

    engine::SeenRecord m_seen;
    std::array<int, 2> m_picLeft{};
    // While the frame is closed: the controls under it, with the focus
    // policies they get back once it has opened.
    std::vector<std::pair<QWidget *, Qt::FocusPolicy>> m_coveredFocus;
    // The labels under the closed frame, hidden until it starts to open.
    std::vector<QWidget *> m_labelsUnderFrame;
    qint16 m_blinkcount = 0;
    int m_captionstep = 0;
    QString m_lblclkTag;
    platform::LostFocus *m_text2LostFocus = nullptr;
    platform::Announcer *m_announcer = nullptr;
    StoryWizard *m_storyWizard = nullptr;
};
