#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <array>

class QMainWindow;
namespace platform {
class ClickableLabel;
class Label;
} // namespace platform

// Every control of the main window, by its design name. The window owns them
// all through Qt's parent-child tree.
struct Form1Controls
{
    QWidget *client = nullptr;

    QFrame *Line1 = nullptr;
    platform::Label *lblhead = nullptr;
    platform::Label *Label1 = nullptr;
    platform::Label *Label2 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    platform::ClickableLabel *lblclk = nullptr;
    QAbstractButton *Picture4 = nullptr;
    QAbstractButton *Picture1 = nullptr;
    QPushButton *Command1 = nullptr;
    // The result, by the design's index: Lblval1 shows the tens digit,
    // Lblval0 the ones, Lblval2 the percent sign. They stand in a box that
    // a screen reader reads as one text.
    QWidget *result = nullptr;
    std::array<platform::Label *, 3> Lblval{};
    QGroupBox *Frame1 = nullptr;
    std::array<QLabel *, 5> img{};
    QPushButton *Command3 = nullptr;
    std::array<QAbstractButton *, 2> pic{};

    QGroupBox *Frame2 = nullptr;
    QComboBox *list1 = nullptr;
    QLineEdit *lovelbl = nullptr;
    QGroupBox *Frame3 = nullptr;
    platform::Label *Label5 = nullptr;
    platform::Label *lblcou = nullptr;
    platform::Label *Label3 = nullptr;
    QGroupBox *Frame4 = nullptr;
    platform::Label *Label6 = nullptr;
    platform::ClickableLabel *Label7 = nullptr;
    QGroupBox *Frame5 = nullptr;
    platform::Label *lblq = nullptr;
    platform::Label *lblq1 = nullptr;
    platform::Label *Label4 = nullptr;

    QMenu *mnuopt = nullptr;
    QAction *mnustory = nullptr;
    QAction *mnucou = nullptr;
    QAction *mnuquo = nullptr;
    QAction *mnulog = nullptr;
    QMenu *mnuhelp123 = nullptr;
    QAction *mnuhelp = nullptr;
    QAction *mnuabout = nullptr;
};

// Creates the main window's controls at their places, with their looks,
// stacking, menus and keyboard order. The frames below the calculator are
// made hidden, for the window to show when it grows.
Form1Controls createForm1Controls(QMainWindow *window);
