#include "ui/platform/widgets/label.h"

#include <QEvent>
#include <QMouseEvent>

namespace platform {

Label::Label(const QString &text, QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setOpenExternalLinks(false);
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

void Label::setTransparent()
{
    setAutoFillBackground(false);
}

void Label::setSingleBorder()
{
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    // The text starts right inside the line; QLabel would indent a bordered
    // label's text by half an x, also from the top.
    setIndent(0);
}

void Label::paintEvent(QPaintEvent *event)
{
    if (m_fitWhenDrawn) {
        // The size it takes shows from the next frame on; this one already
        // draws the text where it stands in that size.
        fitToText();
    }
    QLabel::paintEvent(event);
}

void Label::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void Label::fitToText()
{
    // Not on show yet: it fits when it is first drawn, which a label that
    // stays hidden, or covered, never is.
    m_fitWhenDrawn = m_autoSize && !isVisible();
    if (!m_autoSize || m_fitWhenDrawn)
        return;
    if (wordWrap()) {
        resize(width(), heightForWidth(width()));
        return;
    }
    resize(sizeHint());
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    Label::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace platform
