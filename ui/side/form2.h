#pragma once

#include <QDialog>

#include <cstddef>

class QLabel;

namespace platform {
class Label;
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
    explicit Form2(QWidget *owner = nullptr);

    // The end timer stays off unless the exit sequence turns it on.
    void enableEndTimer();

signals:
    // The end timer has fired: the program should end now.
    void programShouldEnd();

private:
    void Form_Load();
    // The colour cycle of the title label.
    void Timer1_Timer();
    // The heart slide.
    void Timer2_Timer();
    // The end timer: ends the program.
    void Timer3_Timer();
    void Command1_Click();

    void placeHeart();

    std::size_t m_colourIndex = 0;
    int m_heartLeft;
    int m_heartWidth;

    platform::Timer *m_timer3 = nullptr;
    QLabel *m_picture1 = nullptr;
    platform::Label *m_lbl = nullptr;
};
