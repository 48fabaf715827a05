#pragma once

#include <QGroupBox>

namespace platform {

// A frame with a caption. A frame that would not show with its window (it,
// or a container it is in, is hidden) measures its caption's font when it
// next shows: measuring loads the font, which a hidden frame may never need.
class Frame : public QGroupBox
{
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool m_measureWhenShown = false;
};

} // namespace platform
