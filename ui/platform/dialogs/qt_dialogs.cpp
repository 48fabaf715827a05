#include "ui/platform/dialogs/qt_dialogs.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QInputDevice>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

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
    QMessageBox box(parentForBox());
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
    QInputDialog box(parentForBox());
    box.setWindowTitle(kApplicationTitle);
    box.setInputMode(QInputDialog::TextInput);
    box.setLabelText(prompt);
    box.findChild<QLabel *>()->setTextFormat(Qt::PlainText);

    auto *field = box.findChild<QLineEdit *>();
    field->setMaxLength(kLongestAnswer);
    // Shown under the field once the answer is as long as it can be: the
    // field refuses more from then on (Qt's inputRejected), and cuts a text
    // that assistive technology sets there without a signal.
    auto *notice = new QLabel(QStringLiteral("The answer can be at most %1 characters long.")
                                  .arg(QLocale(QLocale::English).toString(kLongestAnswer)),
                              &box);
    notice->setTextFormat(Qt::PlainText);
    notice->hide();
    box.adjustSize(); // Qt lays the box out first here: prompt, field, buttons.
    qobject_cast<QBoxLayout *>(box.layout())->insertWidget(2, notice);
    QObject::connect(field, &QLineEdit::textChanged, notice, [notice](const QString &text) {
        if (text.size() >= kLongestAnswer)
            notice->show();
    });

    if (isKeyboardlessWayland()) {
        // Where the compositor offers no keyboard at all (a headless one),
        // Qt 6.4 crashes drawing the cursor of an empty text field: it asks
        // its Wayland input method, which has no keyboard to serve, which way
        // to write. Nobody could type there anyway; the field hands the
        // focus to OK, and the answer still goes in through assistive
        // technology.
        field->setFocusProxy(box.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok));
    }

    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

} // namespace platform
