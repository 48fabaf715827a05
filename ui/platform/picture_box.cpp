/*
 * Shows a picture drawn by its renderer at the picture's default size, inset by the border width,
 * with an optional one-pixel frame and a dotted frame while focused. It emits clicked for a left
 * press released inside it, or for Space or Enter once tab focus is allowed.
 */
#include "ui/platform/picture_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

PictureBox::PictureBox(const QString &picturePath, QWidget *parent)
    : QWidget(parent)
    , m_renderer(picturePath)
    , m_pictureSize(m_renderer.defaultSize())
{
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::sizeToPicture()
{
    // Adds the border on both sides: with a border width of 1, a 40×30 picture gives a 42×32 box.
    resize(m_pictureSize + QSize(2 * borderWidth(), 2 * borderWidth()));
}

void PictureBox::setSingleBorder(bool border)
{
    m_border = border;
    update();
}

void PictureBox::setKeyboardClickable(bool clickable)
{
    // Tab focus only, so a mouse click never takes the focus or shows the focus frame.
    setFocusPolicy(clickable ? Qt::TabFocus : Qt::NoFocus);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int border = borderWidth();
    m_renderer.render(&painter, QRectF(QPointF(border, border), m_pictureSize));
    if (m_border) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    // Only a left press is remembered; any other button clears it, so a following left release
    // emits nothing.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        emit clicked();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace platform
