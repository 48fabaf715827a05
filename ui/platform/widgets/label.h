#pragma once

#include <QLabel>

namespace platform {

// A label that always shows its text as plain text, never as markup, and
// that can size itself to its text: on one line it keeps its left edge and
// takes the width of the text; with word wrap it keeps its width and takes
// the height of the wrapped text. A label that would not show with its
// window (it, or a frame it is in, is hidden) sizes itself when it next
// shows: measuring text loads its font, which a hidden label may never need.
class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(const QString &text = {}, QWidget *parent = nullptr);

    void setAutoSize(bool autoSize);
    bool autoSize() const { return m_autoSize; }

    // Sets the text and resizes an auto-size label to it.
    void setCaption(const QString &text);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void fitToText();

    bool m_autoSize = false;
    bool m_fitWhenShown = false;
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
