#pragma once

#include <QGroupBox>

namespace platform {

// A frame with a caption. A frame that is not on show measures its caption's
// font when it next shows: measuring loads the font, which a frame that
// stays hidden never needs.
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
