/*
 * Keeps the whole text in three parts, m_before, the field's own text and m_after, and turns a
 * position in the whole text into one in the field by taking away the length of m_before. The
 * field's signals and an event filter on it drive the work: a large drop or paste splits the text,
 * each cursor move calls follow(), and keys that reach across the whole text go through
 * handleKey() instead of the field. show() is the one place the split is made, and it sets
 * m_showing so that the field's own signals during it are ignored. m_wideSelection holds a
 * selection with an end outside the window.
 */
#include "ui/platform/dialogs/long_text_window.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

// How near an edge of the window the cursor comes before the window moves:
// beyond what a field shows at once.
constexpr qsizetype kMargin = 512;

} // namespace

LongTextWindow::LongTextWindow(QLineEdit *field)
    : QObject(field)
    , m_field(field)
{
    // The filter sees key and mouse events before the field does, so handleKey() can take a key
    // away from it.
    field->installEventFilter(this);
    connect(field, &QLineEdit::textChanged, this, [this] {
        if (m_showing)
            return;
        // Any edit of the user's ends a wide selection, whose stored ends no longer match the
        // text.
        m_wideSelection.reset();
        // A text dropped or pasted from the menu comes in whole, once.
        if (m_field->text().size() > 2 * kWindow)
            show(text(), cursor(), m_field->hasSelectedText() ? std::optional(anchor()) : std::nullopt);
    });
    connect(field, &QLineEdit::cursorPositionChanged, this, [this] {
        if (!m_showing)
            follow();
    });
    connect(field, &QLineEdit::selectionChanged, this, [this] {
        if (!m_showing)
            m_wideSelection.reset();
    });
}

QString LongTextWindow::text() const
{
    // Joining the parts builds a new string each call, so handleKey() keeps one copy in whole.
    return m_before + m_field->text() + m_after;
}

qsizetype LongTextWindow::cursor() const
{
    // A wide selection's cursor may lie outside the window, so the stored whole-text position wins
    // over the field's.
    if (m_wideSelection)
        return m_wideSelection->second;
    return m_before.size() + m_field->cursorPosition();
}

qsizetype LongTextWindow::anchor() const
{
    if (m_wideSelection)
        return m_wideSelection->first;
    if (!m_field->hasSelectedText())
        return cursor();
    // The anchor is the selection end the cursor is not on: a selection from 10 to 20 with the
    // cursor at 10 has its anchor at 20, plus the length of m_before.
    const int local = m_field->cursorPosition() == m_field->selectionStart()
                          ? m_field->selectionEnd()
                          : m_field->selectionStart();
    return m_before.size() + local;
}

void LongTextWindow::show(const QString &text, qsizetype cursor, std::optional<qsizetype> anchor)
{
    // Set for the whole call, so the handlers made in the constructor ignore the signals that
    // setText(), setSelection() and setCursorPosition() send.
    m_showing = true;
    qsizetype start = 0;
    if (text.size() <= kWindow) {
        m_before.clear();
        m_after.clear();
        m_field->setText(text);
    } else {
        // The cursor in the middle, unless an end is near; and the anchor
        // within the window too, where the two are near enough.
        start = std::clamp(cursor - kWindow / 2, qsizetype(0), text.size() - kWindow);
        // The anchor pulls the window only when both ends fit with kMargin to spare, that is when
        // they are less than 4096 - 1024 = 3072 apart.
        if (anchor && std::abs(*anchor - cursor) < kWindow - 2 * kMargin) {
            const qsizetype low = std::min(*anchor, cursor);
            const qsizetype high = std::max(*anchor, cursor);
            // With anchor 5000 and cursor 7000, start is (12000 - 4096) / 2 = 3952, so each end
            // lies 1048 characters inside the window.
            start = std::clamp((low + high - kWindow) / 2, qsizetype(0), text.size() - kWindow);
        }
        // With 10000 characters and the cursor at 9000, start is clamp(6952, 0, 5904) = 5904:
        // m_before keeps 5904 characters, the field 4096 and m_after none.
        m_before = text.left(start);
        m_after = text.mid(start + kWindow);
        m_field->setText(text.mid(start, kWindow));
    }
    const int local = int(cursor - start);
    m_wideSelection.reset();
    if (anchor && *anchor != cursor) {
        // An anchor outside the window is clamped to the field's nearest edge and the true ends go
        // into m_wideSelection: select all on 10000 characters gives start 5904, a field selection
        // from 0 to 4096 and a wide selection (0, 10000).
        const int localAnchor = int(std::clamp(*anchor - start, qsizetype(0),
                                               qsizetype(m_field->text().size())));
        m_field->setSelection(localAnchor, local - localAnchor);
        if (localAnchor != *anchor - start)
            m_wideSelection.emplace(*anchor, cursor);
    } else {
        m_field->setCursorPosition(local);
    }
    m_showing = false;
}

void LongTextWindow::replaceSelection(const QString &replacement)
{
    // Works on whole-text ends, so a wide selection is replaced in full; the cursor ends just
    // after the replacement.
    const qsizetype from = std::min(anchor(), cursor());
    const qsizetype to = std::max(anchor(), cursor());
    QString whole = text();
    whole.replace(from, to - from, replacement);
    show(whole, from + replacement.size());
}

void LongTextWindow::follow()
{
    // Not while a mouse button is held: the release calls this again once the drag is over.
    if (!isWindowed() || QApplication::mouseButtons() != Qt::NoButton)
        return;
    const int local = m_field->cursorPosition();
    // The window moves only when the cursor is within 512 characters of an edge with more text
    // beyond it.
    if ((local < kMargin && !m_before.isEmpty())
        || (local > m_field->text().size() - kMargin && !m_after.isEmpty()))
        show(text(), cursor(), m_field->hasSelectedText() ? std::optional(anchor()) : std::nullopt);
}

bool LongTextWindow::handleKey(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        const QString pasted = QApplication::clipboard()->text();
        // A short text is left to the field, which can undo it.
        if (!isWindowed() && m_field->text().size() + pasted.size() <= kWindow)
            return false;
        // A paste into a split text, or one that would make the text too long, goes in whole at
        // the whole-text selection.
        replaceSelection(pasted);
        return true;
    }
    if (!isWindowed())
        return false;

    const QString whole = text();
    if (event->matches(QKeySequence::SelectAll)) {
        // Select all keeps the anchor at 0 and puts the cursor at the very end.
        show(whole, whole.size(), 0);
        return true;
    }
    if (event->matches(QKeySequence::MoveToStartOfLine)
        || event->matches(QKeySequence::MoveToStartOfDocument)) {
        show(whole, 0);
        return true;
    }
    if (event->matches(QKeySequence::MoveToEndOfLine)
        || event->matches(QKeySequence::MoveToEndOfDocument)) {
        show(whole, whole.size());
        return true;
    }
    if (event->matches(QKeySequence::SelectStartOfLine)
        || event->matches(QKeySequence::SelectStartOfDocument)) {
        show(whole, 0, anchor());
        return true;
    }
    if (event->matches(QKeySequence::SelectEndOfLine)
        || event->matches(QKeySequence::SelectEndOfDocument)) {
        show(whole, whole.size(), anchor());
        return true;
    }
    // Without a wide selection the field handles the remaining keys itself.
    if (!m_wideSelection)
        return false;
    // A modifier alone, pressed before the key it modifies, changes nothing.
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return false;
    default:
        break;
    }

    // What works on the selection works on all of it.
    const qsizetype from = std::min(anchor(), cursor());
    const qsizetype to = std::max(anchor(), cursor());
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
        // Copies from the whole text, not from the field's part of it.
        QApplication::clipboard()->setText(whole.mid(from, to - from));
        if (event->matches(QKeySequence::Cut))
            replaceSelection(QString());
        return true;
    }
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        replaceSelection(QString());
        return true;
    }
    // Printable text without Ctrl or Alt types over the whole selection.
    const bool typed = !event->text().isEmpty() && event->text().front().isPrint()
                       && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typed) {
        replaceSelection(event->text());
        return true;
    }
    // Left and Right collapse the selection to its start or its end in the whole text.
    if (event->matches(QKeySequence::MoveToPreviousChar)) {
        show(whole, from);
        return true;
    }
    if (event->matches(QKeySequence::MoveToNextChar)) {
        show(whole, to);
        return true;
    }
    // Anything else works on the part of the selection the field holds.
    m_wideSelection.reset();
    return false;
}

bool LongTextWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_field)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return handleKey(static_cast<QKeyEvent *>(event));
    case QEvent::MouseButtonPress:
        // A click starts a new selection inside the window, so the wide one is dropped.
        m_wideSelection.reset();
        return false;
    case QEvent::MouseButtonRelease:
        // The window moves once a drag is over.
        QTimer::singleShot(0, this, [this] { follow(); });
        return false;
    default:
        return false;
    }
}

} // namespace platform
