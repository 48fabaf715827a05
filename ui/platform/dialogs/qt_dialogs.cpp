#include "ui/platform/dialogs/qt_dialogs.h"

#include "ui/platform/dialogs/box_place.h"
#include "ui/platform/dialogs/long_text_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputDevice>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QShowEvent>

#include <algorithm>
#include <limits>

namespace platform {
namespace {

QMessageBox::Icon toQtIcon(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::Error:
        return QMessageBox::Critical;
    case Dialogs::Icon::Question:
        return QMessageBox::Question;
    case Dialogs::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// What the icon means, for assistive technology, which sees only an
// unnamed picture.
QString iconName(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::Error:
        return QStringLiteral("Error");
    case Dialogs::Icon::Question:
        return QStringLiteral("Question");
    case Dialogs::Icon::None:
        break;
    }
    return {};
}

// Hands the focus that its widget receives on to the next control.
class FocusPassedOn : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (QWidget *next = widget->nextInFocusChain(); next && next != widget)
            next->setFocus(Qt::OtherFocusReason);
        // The widget never learns it had the focus: it starts no cursor.
        return true;
    }
};

// A box that opens at its place (placeBox) once it has laid itself out as
// it shows. Qt centres a box too, but leaves the place unmarked as asked
// for, and under openbox on a busy machine the load error box at start
// opened now and then at the screen's corner with its title bar above it.
template <class Box>
class PlacedBox final : public Box
{
public:
    using Box::Box;

protected:
    void showEvent(QShowEvent *event) override
    {
        Box::showEvent(event);
        if (!event->spontaneous())
            placeBox(this);
    }
};

bool isKeyboardlessWayland()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    const QList<const QInputDevice *> devices = QInputDevice::devices();
    return std::none_of(devices.begin(), devices.end(), [](const QInputDevice *device) {
        return device->type() == QInputDevice::DeviceType::Keyboard;
    });
}

} // namespace

QtDialogs::QtDialogs(QWidget *fallbackParent)
    : m_fallbackParent(fallbackParent)
{
}

QWidget *QtDialogs::parentForBox() const
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return m_fallbackParent;
}

Dialogs::Answer QtDialogs::message(const QString &text, const QString &title, Icon icon,
                                   Buttons buttons)
{
    PlacedBox<QMessageBox> box(parentForBox());
    box.setWindowTitle(title.isEmpty() ? kApplicationTitle : title);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(toQtIcon(icon));
    if (auto *iconLabel = box.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label")))
        iconLabel->setAccessibleName(iconName(icon));
    if (buttons == Buttons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        return Answer::Ok;
    }
    box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Retry);
    box.setEscapeButton(QMessageBox::Cancel);
    // Anything but an explicit Retry, closing the box included, is Cancel.
    return box.exec() == QMessageBox::Retry ? Answer::Retry : Answer::Cancel;
}

QString QtDialogs::input(const QString &prompt)
{
    PlacedBox<QInputDialog> box(parentForBox());
    box.setWindowTitle(kApplicationTitle);
    box.setInputMode(QInputDialog::TextInput);
    box.setLabelText(prompt);
    if (auto *label = box.findChild<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    // The field would cut a longer answer at 32,767 characters without a
    // word: every answer comes back whole, as typed or pasted, and the box
    // stays quick with it.
    const LongTextWindow *answer = nullptr;
    if (auto *field = box.findChild<QLineEdit *>()) {
        field->setMaxLength(std::numeric_limits<int>::max());
        answer = new LongTextWindow(field);
        if (isKeyboardlessWayland()) {
            // Where the compositor offers no keyboard at all (a headless
            // one), Qt 6.4 crashes drawing the cursor of an empty text field:
            // it asks its Wayland input method, which has no keyboard to
            // serve, which way to write. Nobody could type there anyway; the
            // field passes the focus on to the buttons, and the answer still
            // goes in through assistive technology.
            field->setFocusPolicy(Qt::NoFocus);
            field->installEventFilter(new FocusPassedOn(field));
        }
    }
    if (box.exec() != QDialog::Accepted)
        return QString();
    return answer ? answer->text() : box.textValue();
}

} // namespace platform
