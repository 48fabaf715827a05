#pragma once

#include "form1_fixture.h"

#include <QList>
#include <QStringList>

#include <memory>

class Form2;
class Form3;
class Form4;
class QWidget;

// Every window of the program on show, filled in and held still: no timer
// runs, so two looks at them, in two processes, see the same thing.
// The main window has opened its frame, calculated Kamiv and India and
// shown everything with MORE>>; the About and Logic windows and a story
// window stand over it.
class FixedWindows
{
public:
    FixedWindows();
    ~FixedWindows();

    QList<QWidget *> windows() const;
    // Whether every window came on screen.
    bool exposed() const { return m_exposed; }

private:
    Form1Fixture m_main;
    // Made after the main window, which owns them, and so gone before it.
    std::unique_ptr<Form2> m_about;
    std::unique_ptr<Form4> m_logic;
    std::unique_ptr<Form3> m_story;
    bool m_exposed = false;
};

// One line per widget of the window, the window first: its place in the
// tree, its geometry in device-independent pixels and whether it shows.
QStringList layoutLines(QWidget *window);
