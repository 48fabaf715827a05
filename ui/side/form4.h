#pragma once

#include <QDialog>

namespace platform {
class Label;
} // namespace platform

// The Logic window: how the love percentage is made, with the worked example
// for Kamiv and India. DONE runs that example on the main window's calculator
// and closes the window.
class Form4 : public QDialog
{
    Q_OBJECT

public:
    explicit Form4(QWidget *owner = nullptr);

signals:
    // DONE asks the main window to calculate the worked example.
    void calculationRequested(const QString &name2, const QString &name3);

private:
    void Form_Load();
    void Command1_Click();

    platform::Label *m_label1 = nullptr;
    platform::Label *m_label2 = nullptr;
};
