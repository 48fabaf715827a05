/*
 * Builds fixed-size windows, and the labels, frames and buttons on them, from places given in
 * twips. setUpFixedWindow works on a top-level window, while each add function creates one child
 * of the given container, gives it its design name as object name, places it through
 * platform::placeInTwips and returns the raw pointer. The Qt parent owns each child and deletes it
 * with itself.
 */
#include "ui/side/controls.h"

#include "ui/platform/colors.h"
#include "ui/platform/twips.h"
#include "ui/platform/widget_colors.h"

#include <QGroupBox>
#include <QIcon>
#include <QPushButton>

namespace side {

void setUpFixedWindow(QWidget *window, const QString &caption, const QString &iconPath,
                      Twips client)
{
    // Qt::CustomizeWindowHint drops the default title-bar buttons, so only the title and the close
    // box named here appear, with no minimise or maximise.
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
    window->setWindowTitle(caption);
    window->setWindowIcon(QIcon(iconPath));
    // The twips box becomes a pixel QRect; its size is reused below.
    const QRect geometry = platform::twipsRect(client.left, client.top, client.width, client.height);
    // A top-level window's geometry is its client area; placing it also keeps
    // Qt from centring the window over its owner.
    window->setGeometry(geometry);
    // Fixing both the minimum and maximum to the placed size keeps the user from resizing the
    // window.
    window->setFixedSize(geometry.size());
}

platform::Label *addLabel(QWidget *parent, const QString &name, Twips place, const QFont &font)
{
    auto *label = new platform::Label({}, parent);
    label->setObjectName(name);
    platform::placeInTwips(label, place.left, place.top, place.width, place.height);
    label->setFont(font);
    // Unlike the frame and button, the label gets its colours here: button-face behind and
    // button-text in front, each looked up through systemOrFixedColor.
    platform::setBackColor(label, platform::systemOrFixedColor(platform::color::kButtonFace));
    platform::setForeColor(label, platform::systemOrFixedColor(platform::color::kButtonText));
    return label;
}

QGroupBox *addFrame(QWidget *parent, const QString &name, const QString &caption, Twips place,
                    const QFont &font)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setFont(font);
    platform::placeInTwips(frame, place.left, place.top, place.width, place.height);
    return frame;
}

// Takes no font, so the button keeps the one it inherits from its parent.
QPushButton *addButton(QWidget *parent, const QString &name, const QString &caption, Twips place)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    platform::placeInTwips(button, place.left, place.top, place.width, place.height);
    return button;
}

} // namespace side
