#include "ui/platform/dialogs/qt_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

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
    if (auto *label = box.findChild<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    // The field would cut a longer answer at 32,767 characters without a
    // word: every answer comes back whole, as typed or pasted.
    if (auto *field = box.findChild<QLineEdit *>())
        field->setMaxLength(std::numeric_limits<int>::max());
    if (box.exec() != QDialog::Accepted)
        return QString();
    return box.textValue();
}

} // namespace platform
