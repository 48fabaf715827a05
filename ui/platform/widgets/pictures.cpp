#include "ui/platform/widgets/pictures.h"

#include "ui/platform/widgets/button.h"

#include "assets/rendered_picture.h"

#include <QPainter>

namespace platform {

PictureLabel::PictureLabel(const QString &picturePath, QWidget *parent)
    : QLabel(parent)
    , m_picturePath(picturePath)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setPixmap(assets::renderedPicture(picturePath, devicePixelRatioF()));
}

void PictureLabel::paintEvent(QPaintEvent *event)
{
    // Qt 6.4's QLabel draws its pixmap at the density the pixmap was made
    // for: on a screen of another density, enlarged and blurred or shrunk.
    if (pixmap().devicePixelRatio() != devicePixelRatioF())
        setPixmap(assets::renderedPicture(m_picturePath, devicePixelRatioF()));
    QLabel::paintEvent(event);
}

PictureButton::PictureButton(const QString &picturePath, QWidget *parent, bool border)
    : QAbstractButton(parent)
    , m_picturePath(picturePath)
    , m_border(border ? 1 : 0)
{
    setFocusPolicy(Qt::NoFocus);
}

QSize PictureButton::sizeHint() const
{
    return picture().deviceIndependentSize().toSize() + QSize(2 * m_border, 2 * m_border);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(QPointF(m_border, m_border), picture());
    const QRect edge = rect().adjusted(0, 0, -1, -1);
    if (m_border) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(edge);
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(edge);
    }
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    if (!clickOnEnter(this, event))
        QAbstractButton::keyPressEvent(event);
}

QPixmap PictureButton::picture() const
{
    return assets::renderedPicture(m_picturePath, devicePixelRatioF());
}

} // namespace platform
