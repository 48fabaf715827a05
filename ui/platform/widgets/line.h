#pragma once

#include <QFrame>

namespace platform {

// A horizontal line in the window-text colour. Assistive technology sees it
// as a separator with no name of its own, not as a frame named after the
// frame it stands in.
class Line : public QFrame
{
    Q_OBJECT

public:
    explicit Line(QWidget *parent = nullptr);
};

} // namespace platform
