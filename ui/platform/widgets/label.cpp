#include "ui/platform/widgets/label.h"

#include "ui/platform/widgets/shows_with_window.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <cmath>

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

QMargins Label::lean() const
{
    const QString shown = text();
    if (shown.isEmpty())
        return {};
    const QFontMetricsF metrics(font(), this);
    qreal left = 0;
    qreal right = 0;
    const auto leanOf = [&](QStringView first, QStringView last) {
        if (!first.isEmpty())
            left = std::max(left, -metrics.leftBearing(first.front()));
        if (!last.isEmpty())
            right = std::max(right, -metrics.rightBearing(last.back()));
    };
    if (wordWrap()) {
        // Any word may start or end a line.
        for (QStringView word : QStringView(shown).split(u' ', Qt::SkipEmptyParts))
            leanOf(word, word);
    } else {
        leanOf(shown, shown);
    }
    return QMargins(int(std::ceil(left)), 0, int(std::ceil(right)), 0);
}

QSize Label::sizeHint() const
{
    const QMargins margins = lean();
    return QLabel::sizeHint() + QSize(margins.left() + margins.right(), 0);
}

QSize Label::minimumSizeHint() const
{
    const QMargins margins = lean();
    return QLabel::minimumSizeHint() + QSize(margins.left() + margins.right(), 0);
}

int Label::heightForWidth(int width) const
{
    const QMargins margins = lean();
    return QLabel::heightForWidth(width - margins.left() - margins.right());
}

QRect Label::textRect() const
{
    // As QLabel places plain text: inside its border and margin, indented
    // by half an x from the aligned edges when it has a border and no indent
    // of its own; then in by the lean.
    QRect room = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    int indentation = indent();
    if (indentation < 0 && frameWidth() > 0)
        indentation = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (indentation > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(textDirection(), alignment());
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indentation);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indentation);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indentation);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indentation);
    }
    return room.marginsRemoved(lean());
}

int Label::textFlags() const
{
    const Qt::LayoutDirection direction = textDirection();
    return int(QStyle::visualAlignment(direction, alignment()))
           | (wordWrap() ? Qt::TextWordWrap : 0)
           | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
}

Qt::LayoutDirection Label::textDirection() const
{
    return text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

void Label::paintEvent(QPaintEvent *event)
{
    if (lean().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    // What QLabel draws for plain text, in the room narrowed by the lean.
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, textRect(), textFlags(), palette(), isEnabled(), text(),
                          foregroundRole());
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
    m_fitWhenShown = false;
    if (!m_autoSize)
        return;
    if (!showsWithItsWindow(this)) {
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
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace platform
