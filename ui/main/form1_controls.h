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

// Each control is made straight into its member of the Form1Controls `c` in
// scope and named after the member, a control array's members after the
// array and their index (Lblval0, Lblval1, ...): the design name is written
// once, and a misspelt one does not compile.
#define FORM1_MAKE(member, add, parent, ...) \
    (c.member = add(parent, QStringLiteral(#member), __VA_ARGS__))
#define FORM1_MAKE_AT(member, index, add, parent, ...) \
    (c.member[index] = add(parent, QStringLiteral(#member) + QString::number(index), __VA_ARGS__))
#define FORM1_NAMED(member, object) \
    (c.member = (object), c.member->setObjectName(QStringLiteral(#member)))
