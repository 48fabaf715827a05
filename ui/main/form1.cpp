#include "ui/main/form1.h"

#include "assets/assets.h"
#include "ui/main/form1_controls_builder.h"
#include "ui/main/form1_design.h"
#include "ui/platform/dialogs/dialogs.h"
#include "ui/platform/look/fonts.h"
#include "ui/platform/widgets/label.h"
#include "ui/platform/time/timer.h"
#include "ui/platform/look/twips.h"
#include "ui/platform/look/widget_colors.h"
#include "ui/platform/widgets/widget_kit.h"
#include "ui/platform/widgets/lost_focus.h"
#include "ui/platform/widgets/announcer.h"
#include "ui/platform/widgets/reachable.h"
#include "ui/story/story_wizard.h"

#include <QApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <exception>

using platform::twipsToPixels;

Form1::Form1(platform::Dialogs &dialogs, settings::SettingsStore &store, QWidget *parent)
    : QMainWindow(parent)
    , m_dialogs(dialogs)
    , m_store(store)
    , m_lblclkTag(QStringLiteral("off"))
{
    platform::setUpFixedWindow(this, QStringLiteral("The Amberdoor"), assets::kHeart,
                               platform::TitleBarButtons::MinimiseAndClose);
    setFont(platform::defaultFont());

    m_controls = createForm1Controls(this);
    m_text2LostFocus = new platform::LostFocus(m_controls.Text2);
    m_announcer = new platform::Announcer(m_controls.client);
    m_storyWizard = new StoryWizard(m_dialogs, this);
    // The window takes the size of its menu bar and client area, and the user
    // cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setClientHeight(form1::kStartClientHeight);

    placeClientArea();

    connectControls();
}

Form1::~Form1()
{
    // Closing as it goes, the window moves the focus one last time; by then
    // it is no longer a main window that could calculate.
    disconnect(m_text2LostFocus, nullptr, this, nullptr);
}

void Form1::setClientHeight(int twips)
{
    // Frames below the visible part stay out of the keyboard's and screen
    // reader's way until the window grows to show them.
    const bool lowerFramesInSight = twips > form1::kStartClientHeight;
    for (QWidget *frame : {m_controls.Frame2, m_controls.Frame3, m_controls.Frame4,
                           m_controls.Frame5})
        frame->setVisible(lowerFramesInSight);
    m_controls.client->setFixedSize(twipsToPixels(form1::kClientWidth), twipsToPixels(twips));
    layout()->activate();
}

void Form1::placeClientArea()
{
    // The client area, below the menu bar, at its place on the screen. The
    // place is asked for without the window manager's frame (setGeometry,
    // not move), so the window manager puts its title bar and border around
    // it rather than shifting it down and right by them.
    const QPoint clientCorner(twipsToPixels(form1::kScreenLeft), twipsToPixels(form1::kScreenTop));
    const int menuBarHeight = m_controls.client->y();
    setGeometry(QRect(QPoint(clientCorner.x(), std::max(0, clientCorner.y() - menuBarHeight)),
                      size()));
}

bool Form1::Form_Load()
{
    try {
        setClientHeight(form1::kStartClientHeight);
        platform::setBackColor(m_controls.Command3, Qt::darkCyan);
        platform::setBackColor(m_controls.Command1, Qt::darkCyan);
        // Timer2 has been counting down its three seconds since the window
        // was made.
        m_picLeft = {form1::kLeftHalf.left, form1::kRightHalf.left};
        platform::place(m_controls.pic[0], form1::kLeftHalf);
        platform::place(m_controls.pic[1], form1::kRightHalf);
        coverCalculator();
        m_controls.Timer1->setEnabled(false);
        m_controls.Lblval[2]->hide();
        platform::setForeColor(m_controls.lblhead, Qt::darkRed);
        platform::setForeColor(m_controls.lblclk, Qt::darkRed);
        QFont headFont = m_controls.lblhead->font();
        headFont.setPointSizeF(form1::kHeadingPoints);
        m_controls.lblhead->setFont(headFont);
        visitCounterStep(takeVisit(m_store));
        return true;
    } catch (const std::exception &) {
        // Nothing else may happen on the way out: no timer, no close handling.
        for (platform::Timer *timer : {m_controls.Timer1, m_controls.Timer2, m_controls.Timer3})
            timer->setEnabled(false);
        m_dialogs.message(QStringLiteral("Unknown/Unexpected Error. Quiting!"), QString(),
                          platform::Dialogs::Icon::Error, platform::Dialogs::Buttons::Ok);
        return false;
    }
}

void Form1::connectControls()
{
    const Form1Controls &c = m_controls;
    // What the user starts with a control runs only while no box or window
    // stands modal over this one: a screen reader can press what a mouse
    // cannot reach.
    using platform::connectWhileReachable;
    connectWhileReachable(c.Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(m_text2LostFocus, &platform::LostFocus::lostFocus, this, &Form1::Text2_LostFocus);

    using platform::ClickableLabel;
    connectWhileReachable(c.pic[0], &QAbstractButton::clicked, this, [this] { pic_Click(0); });
    connectWhileReachable(c.pic[1], &QAbstractButton::clicked, this, [this] { pic_Click(1); });
    connect(c.Timer1, &platform::Timer::tick, this, &Form1::Timer1_Timer);
    connect(c.Timer2, &platform::Timer::tick, this, &Form1::Timer2_Timer);
    connect(c.Timer3, &platform::Timer::tick, this, &Form1::Timer3_Timer);

    connectWhileReachable(c.Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(c.list1, &QComboBox::activated, this, &Form1::List1_Click);
    connectWhileReachable(c.mnucou, &QAction::triggered, this, &Form1::mnucou_Click);
    connectWhileReachable(c.mnuquo, &QAction::triggered, this, &Form1::mnuquo_Click);
    connectWhileReachable(c.mnuhelp, &QAction::triggered, this, &Form1::mnuhelp_Click);

    connectWhileReachable(c.Picture1, &QAbstractButton::clicked, this, &Form1::Picture1_Click);
    connectWhileReachable(c.Picture4, &QAbstractButton::clicked, this, &Form1::Picture4_Click);
    connectWhileReachable(c.lblclk, &ClickableLabel::clicked, this, &Form1::lblclk_Click);
    connectWhileReachable(c.Label7, &ClickableLabel::clicked, this, &Form1::Label7_Click);
    connectWhileReachable(c.mnustory, &QAction::triggered, this, &Form1::mnustory_Click);

    connectWhileReachable(c.mnuabout, &QAction::triggered, this, &Form1::mnuabout_Click);
    connectWhileReachable(c.mnulog, &QAction::triggered, this, &Form1::mnulog_Click);
    for (QMenu *menu : {c.mnuopt, c.mnuhelp123}) {
        platform::keepShutWhileUnreachable(menu, this);
        // Escape out of a menu opened with the mouse leaves the focus on the
        // menu bar, where typing goes nowhere. It goes back to the control
        // that had it, as Qt does itself for a menu opened with the keyboard
        // (the bar has the focus then).
        connect(menu, &QMenu::aboutToHide, this, [this] {
            QPointer<QWidget> control = QApplication::focusWidget();
            if (!control || control == menuBar())
                return;
            QTimer::singleShot(0, this, [this, control] {
                if (control && QApplication::focusWidget() == menuBar()
                    && !QApplication::activePopupWidget())
                    control->setFocus(Qt::PopupFocusReason);
            });
        });
    }

    // The story window's treatment reaches the calculator through the
    // wizard; the Logic window's DONE is linked where that window is made.
    // Both run while their window is modal over this one.
    connect(m_storyWizard, &StoryWizard::calculationRequested, this, &Form1::refocus);
}
