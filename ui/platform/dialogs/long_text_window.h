#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QLineEdit;
class QKeyEvent;

namespace platform {

// Keeps a one-line text field quick with a text of any length.
//
// A line edit measures and lays out its whole text again whenever the text
// changes, and on some repaints: a million characters take the processor
// for seconds at a time. So once the text is longer than a window of some
// thousands of characters, the field holds only such a window around the
// cursor and the rest waits on either side; the window follows the cursor
// as it nears an edge. Up to that length the field holds the whole text
// and nothing changes.
//
// With a longer text, what works on the whole text still does: Home and
// End (with Shift too) go to its very ends, select all takes all of it,
// and what is then selected is typed over, deleted, cut or copied whole; a
// paste goes in whole. A selection made with the mouse or the arrow keys
// stays within the window, and undo reaches back only to the window's last
// move.
class LongTextWindow : public QObject
{
public:
    // Watches the field for as long as it lives.
    explicit LongTextWindow(QLineEdit *field);

    // The whole text.
    QString text() const;

    // The most characters the field holds at once with a longer text.
    static constexpr qsizetype kWindow = 4096;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isWindowed() const { return !m_before.isEmpty() || !m_after.isEmpty(); }
    qsizetype cursor() const;
    qsizetype anchor() const;
    bool handleKey(QKeyEvent *event);
    // Shows the window of the text around the cursor, the text from the
    // anchor to the cursor selected.
    void show(const QString &text, qsizetype cursor, std::optional<qsizetype> anchor = {});
    // The text with what is selected replaced.
    void replaceSelection(const QString &replacement);
    void follow();

    QLineEdit *m_field;
    QString m_before;
    QString m_after;
    // A selection wider than the window: anchor and cursor in the whole text.
    std::optional<std::pair<qsizetype, qsizetype>> m_wideSelection;
    bool m_showing = false;
};

} // namespace platform
