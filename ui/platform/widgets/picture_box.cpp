#include "ui/platform/widgets/picture_box.h"

#include "ui/platform/widgets/accessible_factory.h"

#include "assets/rendered_picture.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

namespace {

// What assistive technology sees of a picture box: a button with a press
// action when the keyboard can click it, otherwise an image.
class PictureBoxAccessible final : public QAccessibleWidget
{
public:
    explicit PictureBoxAccessible(PictureBox *box)
        : QAccessibleWidget(box)
    {
    }

    QAccessible::Role role() const override
    {
        return box()->isKeyboardClickable() ? QAccessible::Button : QAccessible::Graphic;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (box()->isKeyboardClickable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && box()->isKeyboardClickable()) {
            // A click may open modal windows; the request that pressed the
            // box gets its answer first.
            QMetaObject::invokeMethod(box(), &PictureBox::clicked, Qt::QueuedConnection);
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName == pressAction() && box()->isKeyboardClickable())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    PictureBox *box() const { return static_cast<PictureBox *>(widget()); }
};

} // namespace

PictureBox::PictureBox(const QString &picturePath, QWidget *parent)
    : QWidget(parent)
    , m_picturePath(picturePath)
{
    seeThrough<PictureBox, PictureBoxAccessible>();
    setFocusPolicy(Qt::NoFocus);
}

QSize PictureBox::pictureSize() const
{
    return assets::renderedPicture(m_picturePath, devicePixelRatioF()).deviceIndependentSize().toSize();
}

void PictureBox::sizeToPicture()
{
    resize(pictureSize() + QSize(2 * borderWidth(), 2 * borderWidth()));
}

void PictureBox::setSingleBorder(bool border)
{
    m_border = border;
    update();
}

void PictureBox::setKeyboardClickable(bool clickable)
{
    setFocusPolicy(clickable ? Qt::TabFocus : Qt::NoFocus);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int border = borderWidth();
    painter.drawPixmap(QPointF(border, border), assets::renderedPicture(m_picturePath, devicePixelRatioF()));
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
