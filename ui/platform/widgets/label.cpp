/*
 * Sizes labels to their text, deferring the fit while hidden, and adds a clickable label.
 */
#include "ui/platform/widgets/label.h"

#include <QEvent>
#include <QMouseEvent>

namespace platform {

Label::Label(const QString &text, QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setText(text);
}

void Label::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    fitToText();
}

void Label::setCaption(const QString &text)
{
    setText(text);
    fitToText();
}

void Label::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void Label::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    if (m_fitWhenShown)
        fitToText();
}

void Label::fitToText()
{
    // Cleared first, so a fit that is done or no longer needed is not repeated at the next show.
    m_fitWhenShown = false;
    if (!m_autoSize)
        return;
    // A top-level label is its own window, so it is never held back as hidden.
    if (!isWindow() && !isVisibleTo(window())) {
        m_fitWhenShown = true;
        return;
    }
    if (wordWrap()) {
        resize(width(), heightForWidth(width()));
        return;
    }
    resize(sizeHint());
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    Label::mouseReleaseEvent(event);
    // Only a left release inside the label counts, so pressing and dragging off it clicks nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace platform
