#pragma once

#include <QString>
#include <QWidget>

namespace platform {

// Shows a drawn picture unscaled from its top-left corner, crisp at any
// screen density. Emits clicked() on a mouse click, and, when it takes the
// keyboard focus, on Space or Enter as well. The picture is read when it
// is first needed. Assistive technology sees a
// keyboard-clickable box as a button it can press, any other as an image.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    // picturePath is a resource path to an SVG drawn at the picture's size.
    explicit PictureBox(const QString &picturePath, QWidget *parent = nullptr);

    QSize pictureSize() const;

    // Resizes the box to its picture (and border).
    void sizeToPicture();

    void setSingleBorder(bool border);

    // Lets Tab reach the box, so the keyboard can click it.
    void setKeyboardClickable(bool clickable);
    bool isKeyboardClickable() const { return focusPolicy() != Qt::NoFocus; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int borderWidth() const { return m_border ? 1 : 0; }

    QString m_picturePath;
    bool m_border = false;
    bool m_pressed = false;
};

} // namespace platform
