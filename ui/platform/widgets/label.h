#pragma once

#include <QLabel>

namespace platform {

// A label that always shows its text as plain text, never as markup, and
// that can size itself to its text: on one line it keeps its left edge and
// takes the width of the text; with word wrap it keeps its width and takes
// the height of the wrapped text. A label that is not on show measures its
// text when it is first drawn: measuring loads its font, which a label that
// stays hidden, or covered by the controls in front of it, does not need.
class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(const QString &text = {}, QWidget *parent = nullptr);

    void setAutoSize(bool autoSize);
    bool autoSize() const { return m_autoSize; }

    // Sets the text and resizes an auto-size label to it.
    void setCaption(const QString &text);

    // Draws no background of its own, so the container shows through.
    void setTransparent();

    // A thin line around the label.
    void setSingleBorder();

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fitToText();

    bool m_autoSize = false;
    bool m_fitWhenDrawn = false;
};

// A label that reports a mouse click on it.
class ClickableLabel : public Label
{
    Q_OBJECT

public:
    using Label::Label;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace platform
