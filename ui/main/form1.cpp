#include "ui/main/form1.h"

#include "assets/assets.h"
#include "engine/calculation.h"
#include "engine/mood_bands.h"
#include "engine/quotes.h"
#include "engine/visit_count.h"
#include "settings/settings_store.h"
#include "ui/main/form1_design.h"
#include "ui/main/opening_animation.h"
#include "ui/platform/dialogs/dialogs.h"
#include "ui/platform/look/fonts.h"
#include "ui/platform/look/widget_colors.h"
#include "ui/platform/widgets/announcer.h"
#include "ui/platform/widgets/label.h"
#include "ui/platform/widgets/lost_focus.h"
#include "ui/platform/widgets/reachable.h"
#include "ui/platform/widgets/widget_kit.h"
#include "ui/side/form2.h"
#include "ui/side/form4.h"
#include "ui/story/story_wizard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <array>
#include <exception>

using platform::Dialogs;
using platform::twipsToPixels;

namespace {

struct Language
{
    QString name;
    QString word;
};

const std::array<Language, 8> kLanguages = {{
    {QStringLiteral("ENGLISH"), QStringLiteral("LOVE")},
    {QStringLiteral("HINDI"), QStringLiteral("PYAR")},
    {QStringLiteral("SWEDISH"), QStringLiteral("K") + QChar(0x00C4) + QStringLiteral("RLEK")},
    {QStringLiteral("FRENCH"), QStringLiteral("AMOUR")},
    {QStringLiteral("SPANISH"), QStringLiteral("AMOR")},
    {QStringLiteral("ITALIAN"), QStringLiteral("AMORE")},
    // Two Latin-1 letters, not Arabic script: the word as the list shows it.
    {QStringLiteral("ARABIC"), QString(QChar(0x00CD)) + QChar(0x00C8)},
    {QStringLiteral("SWAHILI"), QStringLiteral("UPENDI")},
}};

QString counterLine(const Form1Controls &c)
{
    return QStringList{c.Label5->text(), c.lblcou->text(), c.Label3->text()}.join(u' ');
}

QString quoteLines(const Form1Controls &c)
{
    return c.lblq->text() + u' ' + c.lblq1->text();
}

// Announced every time, a repeat too: Qt 6.4 sends a changed name or
// description to a screen reader as the object, which is not spoken. The
// button keeps its own description, or a screen reader taking the focus to
// it would say the result twice.
void announceResult(const Form1Controls &c, platform::Announcer &announcer, int percent)
{
    const QString percentage = QStringLiteral("Love percentage %1%").arg(percent);
    QString face;
    for (const QLabel *img : c.img) {
        if (!img->isHidden())
            face = img->accessibleName().toLower();
    }
    const QString mood =
        face.isEmpty() ? QStringLiteral("Your mood") : QStringLiteral("Your mood: ") + face;

    c.result->setAccessibleName(c.Lblval[1]->text() + c.Lblval[0]->text()
                                + c.Lblval[2]->text());
    c.Frame1->setAccessibleName(mood);
    c.Frame1->setAccessibleDescription(percentage);
    announcer.announce(face.isEmpty() ? percentage + QStringLiteral(".")
                                      : percentage + QStringLiteral(". ") + mood
                                            + QStringLiteral("."));
}

} // namespace

Form1::Form1(platform::Dialogs &dialogs, settings::SettingsStore &store, QWidget *parent)
    : QMainWindow(parent)
    , m_dialogs(dialogs)
    , m_store(store)
{
    platform::setUpFixedWindow(this, QStringLiteral("The Amberdoor"), assets::kHeart,
                               platform::TitleBarButtons::MinimiseAndClose);
    setFont(platform::defaultFont());

    m_controls = createForm1Controls(this);
    m_opening = new OpeningAnimation(m_controls, this);
    m_text2LostFocus = new platform::LostFocus(m_controls.Text2);
    m_announcer = new platform::Announcer(m_controls.client);
    m_storyWizard = new StoryWizard(m_dialogs, this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setClientHeight(form1::kStartClientHeight);

    // The client area, below the menu bar, at its place on the screen: asked
    // for without the window manager's frame (setGeometry, not move), which
    // then goes around it rather than shifting it down and right.
    const int menuBarHeight = m_controls.client->y();
    setGeometry(QRect(QPoint(twipsToPixels(2565), std::max(0, twipsToPixels(615) - menuBarHeight)),
                      size()));

    const Form1Controls &c = m_controls;
    // What the user starts with a control runs only while no box or window
    // stands modal over this one: a screen reader can press what a mouse
    // cannot reach.
    using platform::connectWhileReachable;
    connectWhileReachable(c.Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(m_text2LostFocus, &platform::LostFocus::lostFocus, this, &Form1::Text2_LostFocus);

    connectWhileReachable(c.Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(c.list1, &QComboBox::activated, this, &Form1::List1_Click);
    connectWhileReachable(c.mnucou, &QAction::triggered, this, &Form1::mnucou_Click);
    connectWhileReachable(c.mnuquo, &QAction::triggered, this, &Form1::mnuquo_Click);
    connectWhileReachable(c.mnuhelp, &QAction::triggered, this, &Form1::mnuhelp_Click);

    using platform::ClickableLabel;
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
        // menu bar, where typing goes nowhere: once the menu has gone, it
        // goes back to its control, as Qt does for a keyboard-opened menu.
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
    connect(m_storyWizard, &StoryWizard::calculationRequested, this, &Form1::refocus);
}

Form1::~Form1()
{
    // Closing as it goes, the window moves the focus one last time; by then
    // it is no longer a main window that could calculate.
    disconnect(m_text2LostFocus, nullptr, this, nullptr);
}

void Form1::setClientHeight(int twips)
{
    // Hidden, not just cut off: out of the keyboard's and screen reader's way.
    const bool lowerFramesInSight = twips > form1::kStartClientHeight;
    for (QWidget *frame : {m_controls.Frame2, m_controls.Frame3, m_controls.Frame4,
                           m_controls.Frame5})
        frame->setVisible(lowerFramesInSight);
    m_controls.client->setFixedSize(twipsToPixels(form1::kClientWidth), twipsToPixels(twips));
    layout()->activate();
}

bool Form1::Form_Load()
{
    try {
        setClientHeight(form1::kStartClientHeight);
        platform::setBackColor(m_controls.Command3, Qt::darkCyan);
        platform::setBackColor(m_controls.Command1, Qt::darkCyan);
        m_opening->coverCalculator();
        m_controls.Lblval[2]->hide();
        platform::setForeColor(m_controls.lblhead, Qt::darkRed);
        platform::setForeColor(m_controls.lblclk, Qt::darkRed);
        QFont headFont = m_controls.lblhead->font();
        headFont.setPointSizeF(form1::kHeadingPoints);
        m_controls.lblhead->setFont(headFont);
        // A settings file that cannot be read or written throws, and so does
        // value() on a stored count that is no number from -32768 to 32767.
        const QString stored = m_store.read();
        const qint16 count =
            stored.isEmpty() ? 0 : engine::visits::advance(engine::visits::parse(stored).value());
        m_store.write(QString::number(count));
        // Nothing was stored yet: the counter keeps the text it was made with.
        if (!stored.isEmpty())
            m_controls.lblcou->setCaption(engine::visits::fourDigits(count));
        setquote(qint16(engine::visits::lastDigit(count)));
        return true;
    } catch (const std::exception &) {
        // Nothing else may happen on the way out: no timer, no close handling.
        m_opening->stop();
        m_dialogs.message(QStringLiteral("Unknown/Unexpected Error. Quiting!"), QString(),
                          Dialogs::Icon::Error, Dialogs::Buttons::Ok);
        return false;
    }
}

void Form1::Command1_Click()
{
    using Kind = engine::Outcome::Kind;
    const engine::Outcome outcome =
        engine::calculate(m_controls.Text1->text(), m_controls.Text2->text(), m_seen);

    switch (outcome.kind) {
    case Kind::Rejected:
        m_dialogs.message(QStringLiteral("Names cannot be empty nor can they have numbers"),
                          QStringLiteral("Error"), Dialogs::Icon::Error, Dialogs::Buttons::Ok);
        m_controls.Text2->clear();
        m_controls.Text1->clear();
        break;
    case Kind::TooLong:
        m_dialogs.message(QStringLiteral("Too many characters"), QStringLiteral("Caution"),
                          Dialogs::Icon::Error, Dialogs::Buttons::Ok);
        m_controls.Text1->clear();
        m_controls.Text2->clear();
        break;
    case Kind::Same:
    case Kind::Percentage:
        break;
    }

    setval();
    m_controls.Lblval[1]->setCaption(outcome.tens);
    m_controls.Lblval[0]->setCaption(outcome.ones);
    // Too long a pair leaves the face of the last result.
    if (outcome.kind != Kind::TooLong)
        setmood();
    announceResult(m_controls, *m_announcer, shownPercentage());
}

int Form1::shownPercentage() const
{
    return engine::shownPercentage(m_controls.Lblval[1]->text(), m_controls.Lblval[0]->text());
}

void Form1::Text2_LostFocus()
{
    Command1_Click();
}

void Form1::refocus(const QString &name2, const QString &name3)
{
    m_controls.Text1->setText(name2);
    m_controls.Text2->setText(name3);
    Command1_Click();
}

void Form1::setval()
{
    for (platform::Label *label : m_controls.Lblval) {
        QFont font = label->font();
        font.setPointSizeF(25);
        // Narrowed so that a ones caption of two characters, 10, fits the
        // 435 twips between the ones label's left edge and the "%" sign, and
        // a tens caption of 10 the 525 twips up to the ones digit, with a
        // pixel to spare.
        font.setStretch(78);
        label->setFont(font);
    }
    m_controls.Lblval[2]->show();
}

void Form1::setmood()
{
    for (QLabel *face : m_controls.img)
        face->hide();
    if (const auto mood = engine::moodFor(shownPercentage()))
        m_controls.img[static_cast<std::size_t>(*mood)]->show();
}

void Form1::Command3_Click()
{
    if (!m_controls.Command3->isEnabled())
        return;
    m_controls.Command3->setEnabled(false);
    setClientHeight(form1::kFullClientHeight);

    m_controls.list1->clear();
    for (const Language &language : kLanguages)
        m_controls.list1->addItem(language.name);
    m_controls.list1->setCurrentIndex(0);
    List1_Click();
    // A screen reader hears what has appeared below, the counter and the
    // quote, in place of the first word.
    m_announcer->announce(counterLine(m_controls) + u' ' + quoteLines(m_controls));
}

// Once the window has grown, the two commands have nothing more to show; a
// screen reader hears again what the user asked for.
void Form1::mnucou_Click()
{
    if (m_controls.Command3->isEnabled())
        Command3_Click();
    else
        m_announcer->announce(counterLine(m_controls));
}

void Form1::mnuquo_Click()
{
    if (m_controls.Command3->isEnabled())
        Command3_Click();
    else
        m_announcer->announce(quoteLines(m_controls));
}

void Form1::List1_Click()
{
    const int index = m_controls.list1->currentIndex();
    if (index < 0 || index >= int(kLanguages.size()))
        return;
    m_controls.lovelbl->setText(kLanguages[index].word);
    // Changed by a key on the closed list, the language goes unheard.
    m_announcer->announce(kLanguages[index].name + QStringLiteral(": ")
                          + kLanguages[index].word);
}

void Form1::mnuhelp_Click()
{
    m_dialogs.message(
        QStringLiteral("Enter the names, click on CALCULATE and RadiRudavozudu gives the "
                       "percentage of LOVE between the two. Click on the HEART at the centre and "
                       "surprise yourself. 'Rar Izara Vozudor' tells you the logic behind the "
                       "LovePercentage."),
        QStringLiteral("HELP"), Dialogs::Icon::Question, Dialogs::Buttons::Ok);
}

void Form1::setquote(qint16 digit)
{
    const engine::Quote &quote = engine::quoteForDigit(digit);
    m_controls.lblq->setCaption(quote.firstLine);
    m_controls.lblq1->setCaption(quote.secondLine);
}

void Form1::Picture1_Click()
{
    m_storyWizard->startstory();
}

void Form1::mnuabout_Click()
{
    Form2 about(this);
    about.exec();
}

void Form1::mnulog_Click()
{
    Form4 logic(this);
    connect(&logic, &Form4::calculationRequested, this, &Form1::refocus);
    logic.exec();
}

void Form1::closeEvent(QCloseEvent *event)
{
    Form_QueryUnload(event);
}

void Form1::Form_QueryUnload(QCloseEvent *event)
{
    // While a box or window is modal over this one, its question comes
    // first: a close asked for meanwhile (by the system, as Qt drops the
    // window manager's) is turned down and nothing is lost.
    if (QApplication::activeModalWidget()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closeAccepted();
}
