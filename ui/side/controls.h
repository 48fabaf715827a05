#pragma once

#include "ui/platform/label.h"

#include <QFont>
#include <QString>

class QGroupBox;
class QPushButton;
class QWidget;

// Building blocks that the About and Logic windows share: every place is
// given in twips, as the windows are laid out.
namespace side {

struct Twips
{
    int left;
    int top;
    int width;
    int height;
};

// A window of fixed size with a title bar that has a close box only, its
// client area placed on the screen at the given place.
void setUpFixedWindow(QWidget *window, const QString &caption, const QString &iconPath,
                      Twips client);

// A label with the windows' usual look: the button-face background, filled,
// and the button-text colour, in the given font.
platform::Label *addLabel(QWidget *parent, const QString &name, Twips place, const QFont &font);

// A frame with a caption; the controls put into it are placed relative to
// its top-left corner.
QGroupBox *addFrame(QWidget *parent, const QString &name, const QString &caption, Twips place,
                    const QFont &font);

QPushButton *addButton(QWidget *parent, const QString &name, const QString &caption, Twips place);

} // namespace side
