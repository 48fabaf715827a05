#pragma once

#include <QDialog>

namespace platform {
class Label;
}

// The story window: a title band, the Starring line, the story, a closing
// note and the treatment button, which runs the main window's calculator on
// the crush's name and the user's name and then closes the window.
class Form3 : public QDialog
{
    Q_OBJECT

public:
    explicit Form3(QWidget *owner = nullptr);

    // Fills the window from the wizard's answers; it stays hidden. nameur is
    // the user's name, name1 the crush's, sex "he" or "she" and sex1 the
    // matching "His" or "Her"; adj1 and adj4 describe the crush's looks and
    // the user's, name2 is the best friend and place2 the favourite place,
    // possibly empty. Only the Starring line names the user.
    void story(const QString &nameur, const QString &name1, const QString &adj1,
               const QString &sex, const QString &name2, const QString &adj4,
               const QString &place2, const QString &sex1);

signals:
    // The treatment button asks the main window to calculate with the
    // crush's name first and the user's name second.
    void treatmentRequested(const QString &name2, const QString &name3);

protected:
    // The window has no Cancel button: Esc leaves it open.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Command1_Click();

    // The two names the treatment button calculates with.
    QString m_savednameur;
    QString m_savedname1;

    platform::Label *m_lbl = nullptr;
    platform::Label *m_lbl1 = nullptr;
    platform::Label *m_lbl2 = nullptr;
};
