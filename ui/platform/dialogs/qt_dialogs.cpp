/*
 * Implements the Dialogs interface with Qt's QMessageBox and the program's InputBox, each run
 * modally with exec() and parented to the active modal widget, or else to m_fallbackParent, so
 * that a box raised from another box stacks above it.
 */
#include "ui/platform/dialogs/qt_dialogs.h"

#include "ui/platform/dialogs/input_box.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

namespace platform {
namespace {

// Shows the icon, named for assistive technology, which sees only an
// unnamed picture.
void showIcon(QMessageBox &box, Dialogs::Icon icon)
{
    QString name;
    switch (icon) {
    case Dialogs::Icon::Error:
        box.setIcon(QMessageBox::Critical);
        name = QStringLiteral("Error");
        break;
    case Dialogs::Icon::Question:
        box.setIcon(QMessageBox::Question);
        name = QStringLiteral("Question");
        break;
    case Dialogs::Icon::None:
        return;
    }
    // The object name is that of the icon label QMessageBox makes for itself; where no such child
    // is found, the icon stays unnamed.
    if (auto *iconLabel = box.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label")))
        iconLabel->setAccessibleName(name);
}

} // namespace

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
    showIcon(box, icon);
    if (buttons == Buttons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        return Answer::Ok;
    }
    box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Retry);
    // Escape and closing the box both answer Cancel, as the interface promises.
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Retry ? Answer::Retry : Answer::Cancel;
}

QString QtDialogs::input(const QString &prompt)
{
    InputBox box(prompt, parentForBox());
    box.setWindowTitle(kApplicationTitle);
    // A rejected box, by Cancel, Escape or closing, returns the empty text, the same as accepting
    // an empty field.
    return box.exec() == QDialog::Accepted ? box.answer() : QString();
}

} // namespace platform
