#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace platform {

class Announcer;

// The input box: a prompt, a one-line field and OK and Cancel, laid out as
// Qt's own input dialog lays them out. Enter answers OK, Escape Cancel.
//
// The field takes at most Dialogs::kLongestAnswer units and never half a
// character. Once it is full, or refuses what was typed, a line under it
// says so, and a screen reader says it once; the line goes when the answer
// gets shorter again.
class InputBox final : public QDialog
{
    Q_OBJECT

public:
    InputBox(const QString &prompt, QWidget *parent);

    QString answer() const;

private:
    void showNotice(bool shown);

    QLineEdit *m_field;
    QLabel *m_notice;
    Announcer *m_announcer;
    qsizetype m_length = 0;
};

} // namespace platform
