#include "ui/platform/dialogs/qt_dialogs.h"

#include "ui/platform/dialogs/input_box.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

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
    InputBox box(prompt, parentForBox());
    box.setWindowTitle(kApplicationTitle);
    return box.exec() == QDialog::Accepted ? box.answer() : QString();
}

} // namespace platform
