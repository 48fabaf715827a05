#pragma once

#include <QWidget>

namespace platform {

// Holds labels that show one text between them, such as a percentage drawn
// as two digits and a sign, so that a screen reader reads them as that one
// text: it sees a single label, named with setAccessibleName, at the place
// where the labels show. The box draws nothing and lets the mouse through.
class OneText : public QWidget
{
    Q_OBJECT

public:
    explicit OneText(QWidget *parent);
};

} // namespace platform
