#pragma once

#include "ui/main/form1_controls.h"

#include <QObject>

#include <utility>
#include <vector>

namespace platform {
class Timer;
}

// The main window's opening: the gilded frame covers the calculator and holds
// the keyboard until it slides open, three seconds after the window is made
// or at a knock on it; the caption types itself out again and again, and
// "Click Here" blinks beside the heart.
class OpeningAnimation : public QObject
{
    Q_OBJECT

public:
    OpeningAnimation(const Form1Controls &controls, QWidget *window);

    // Closes the frame over the calculator, as the window loads.
    void coverCalculator();
    // Nothing moves any more: the window failed to load.
    void stop();

private:
    void pic_Click(int index);
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

    void movePic(int index, int left);
    bool picInSight(int index) const;
    void uncoverCalculator();

    const Form1Controls m_controls;
    QWidget *const m_window;
    platform::Timer *const Timer1;
    platform::Timer *const Timer2;
    platform::Timer *const Timer3;

    std::array<int, 2> m_picLeft{};
    // While the frame is closed: the controls under it, with the focus
    // policies they get back once it has opened.
    std::vector<std::pair<QWidget *, Qt::FocusPolicy>> m_coveredFocus;
    // Hidden until the frame starts to open.
    std::vector<QWidget *> m_labelsUnderFrame;
    qint16 m_blinkcount = 0;
    int m_captionstep = 0;
    QString m_lblclkTag = QStringLiteral("off");
};
