#pragma once

#include "ui/side/end_program.h"

#include <QDialog>
#include <QtGlobal>

#include <functional>

class QPushButton;

namespace platform {
class Label;
class PictureBox;
class Timer;
} // namespace platform

// The About window: the program's name on a title label whose background
// changes colour every 1.5 s, the credits, the homepages and a small heart
// that keeps sliding to the right. The menu opens it modal; the exit
// sequence opens it alone and turns on its end timer.
class Form2 : public QDialog
{
    Q_OBJECT

public:
    // endProgram is what the end timer runs.
    explicit Form2(QWidget *owner = nullptr,
                   std::function<void()> endProgram = endProgramAtOnce);

    void Form_Load();
    // The colour cycle of the title label.
    void Timer1_Timer();
    // The heart slide.
    void Timer2_Timer();
    // The end timer: ends the program.
    void Timer3_Timer();
    void Command1_Click();

    // The end timer stays off unless the exit sequence turns it on.
    void enableEndTimer();
    bool endTimerEnabled() const;

    int colourIndex() const { return m_colourIndex; }
    // The heart's box, in twips.
    int heartLeft() const { return m_heartLeft; }
    int heartWidth() const { return m_heartWidth; }

private:
    void buildFrame();
    void placeHeart();

    std::function<void()> m_endProgram;
    // An entry of the 16-colour palette, 2 to 15.
    qint16 m_colourIndex = 2;
    int m_heartLeft;
    int m_heartWidth;

    platform::Timer *m_timer1 = nullptr;
    platform::Timer *m_timer2 = nullptr;
    platform::Timer *m_timer3 = nullptr;
    platform::PictureBox *m_picture1 = nullptr;
    platform::Label *m_lbl = nullptr;
    QPushButton *m_command1 = nullptr;
};
