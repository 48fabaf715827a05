#pragma once

#include <QWidget>

#include <optional>

namespace platform {

// Tells a screen reader a short text that appears without the focus moving,
// such as a result. Assistive technology sees a notification that shows up
// with the text as its name; the notification takes no room and draws
// nothing, so the window looks the same.
//
// Screen readers speak a notification as it shows, and stop speaking it
// when the focus moves or a window comes up. So the text is told once this
// window is the active one and the focus in it has settled: at once when
// the window is active, otherwise when it is next activated (after a box or
// another window of the program in front of it has closed). A newer text
// replaces one that waits.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tellWhenSettled();
    void tell();

    std::optional<QString> m_waiting;
};

} // namespace platform
