#include "ui/platform/widgets/line_edit_accessible.h"

#include "ui/platform/widgets/accessible_factory.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QValidator>

#include <algorithm>

namespace platform {

namespace {

// Where the items of the kind begin in the text, from 0 up to its end, the
// end included: characters as they show (a surrogate pair is one), words
// each with the spaces and signs after it up to the next word, as screen
// readers take them, and sentences. A line edit holds one line, one
// paragraph.
QList<qsizetype> itemStarts(const QString &text, QAccessible::TextBoundaryType boundary)
{
    QList<qsizetype> starts{0};
    QTextBoundaryFinder::BoundaryType kind;
    switch (boundary) {
    case QAccessible::CharBoundary: kind = QTextBoundaryFinder::Grapheme; break;
    case QAccessible::WordBoundary: kind = QTextBoundaryFinder::Word; break;
    case QAccessible::SentenceBoundary: kind = QTextBoundaryFinder::Sentence; break;
    default:
        if (!text.isEmpty())
            starts << text.size();
        return starts;
    }
    QTextBoundaryFinder finder(kind, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        if (kind != QTextBoundaryFinder::Word || at == text.size()
            || finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem))
            starts << at;
    }
    return starts;
}

// A line edit as Qt's own interface presents it, but with text questions
// answered in one pass over the text. It stands in for two Qt 6.4 faults of
// QAccessibleLineEdit: its textAtOffset() loops for ever on the word at the
// end of the text (QTextBoundaryFinder::toNextBoundary() gives -1 there,
// which its loop takes for a place before the end), freezing the program
// when a screen reader asks; and its attributes() give an empty run at each
// offset, from which Orca 43 builds the line without its last character.
class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface
{
public:
    explicit LineEditAccessible(QLineEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(QString)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        QString str = t == QAccessible::Value ? edit()->displayText() : QString();
        if (str.isEmpty())
            str = QAccessibleWidget::text(t);
        if (str.isEmpty() && t == QAccessible::Description)
            str = edit()->placeholderText();
        return str;
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t != QAccessible::Value)
            return QAccessibleWidget::setText(t, text);
        QString checked = text;
        int position = 0;
        if (edit()->validator()
            && edit()->validator()->validate(checked, position) != QValidator::Acceptable)
            return;
        edit()->setText(checked);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = edit()->isReadOnly();
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return edit()->displayText().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return int(edit()->displayText().size()); }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                             int *startOffset, int *endOffset) const override
    {
        return item(offset, boundary, -1, startOffset, endOffset);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        return item(offset, boundary, 0, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                            int *startOffset, int *endOffset) const override
    {
        return item(offset, boundary, 1, startOffset, endOffset);
    }

    // The text has one look throughout: one run covers it.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }

    void selection(int index, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (index != 0)
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = *startOffset + int(edit()->selectedText().size());
    }

    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }

    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }

    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }

    // Placed as Qt's own interface places it: from the line edit's corner,
    // where the text would start unscrolled, below the top text margin.
    QRect characterRect(int offset) const override
    {
        int start = 0;
        int end = 0;
        const QString character = textAtOffset(offset, QAccessible::CharBoundary, &start, &end);
        if (character.isEmpty())
            return {};
        const QString before = edit()->displayText().left(start);
        const QFontMetrics metrics(edit()->font());
        const QRect place(int(QFontMetricsF(edit()->font()).horizontalAdvance(before)),
                          edit()->textMargins().top(), metrics.horizontalAdvance(character),
                          metrics.height());
        return place.translated(edit()->mapToGlobal(QPoint(0, 0)));
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        edit()->setText(edit()->text().remove(startOffset, endOffset - startOffset));
    }

    void insertText(int offset, const QString &text) override
    {
        edit()->setText(edit()->text().insert(offset, text));
    }

    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }

    // The item of the kind at the offset (step 0), the one before it (-1)
    // or after it (1). The caret is offset -2, the text's end -1. The end
    // belongs to the last item, as a screen reader asks for the word or
    // line at the caret there; it has no character of its own. Where there
    // is no such item, an empty text at the start or end.
    QString item(int offset, QAccessible::TextBoundaryType boundary, int step, int *startOffset,
                 int *endOffset) const
    {
        const QString shown = edit()->displayText();
        if (offset == -2)
            offset = cursorPosition();
        else if (offset == -1)
            offset = int(shown.size());
        if (offset < 0 || offset > shown.size()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        const QList<qsizetype> starts = itemStarts(shown, boundary);
        const qsizetype items = starts.size() - 1;
        qsizetype at =
            std::upper_bound(starts.cbegin(), starts.cend(), offset) - starts.cbegin() - 1;
        if (at == items && at > 0 && boundary != QAccessible::CharBoundary)
            --at;
        const qsizetype wanted = at + step;
        if (wanted < 0 || wanted >= items) {
            *startOffset = *endOffset = wanted < 0 ? 0 : int(shown.size());
            return {};
        }
        *startOffset = int(starts[wanted]);
        *endOffset = int(starts[wanted + 1]);
        return shown.mid(*startOffset, *endOffset - *startOffset);
    }
};

} // namespace

void readLineEditsThroughOwnText()
{
    seeThrough<QLineEdit, LineEditAccessible>();
}

} // namespace platform
