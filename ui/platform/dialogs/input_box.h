#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace platform {

// The input box: a prompt, a one-line field and OK and Cancel, laid out as
// Qt's own input dialog lays them out. Enter answers OK, Escape Cancel.
//
// The field takes at most Dialogs::kLongestAnswer units and never half a
// character. Once it is full, or refuses what was typed, a line under it
// says so, and a screen reader speaks the line as it shows; the line goes
// when the answer gets shorter again.
class InputBox final : public QDialog
{
    Q_OBJECT

public:
    InputBox(const QString &prompt, QWidget *parent);

    QString answer() const;

private:
    QLineEdit *m_field;
    QLabel *m_notice;
    qsizetype m_length = 0;
};

} // namespace platform
