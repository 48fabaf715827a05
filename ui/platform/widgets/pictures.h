#pragma once

#include <QAbstractButton>
#include <QLabel>

// The program's drawn pictures, each shown unscaled from its top-left
// corner and drawn for the density of the screen it shows on. picturePath
// is a resource path to an SVG drawn at the picture's size.
namespace platform {

// A picture that is only shown.
class PictureLabel : public QLabel
{
    Q_OBJECT

public:
    PictureLabel(const QString &picturePath, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_picturePath;
};

// A picture that the user clicks, inside a single line where it has one. It
// clicks as Qt's buttons do, and on Return and the keypad's Enter as well
// (clickOnEnter). It takes no keyboard focus unless given a focus policy.
class PictureButton : public QAbstractButton
{
    Q_OBJECT

public:
    PictureButton(const QString &picturePath, QWidget *parent, bool border = false);

    // The picture's size, and its border's.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPixmap picture() const;

    QString m_picturePath;
    int m_border;
};

} // namespace platform
