#include "ui/platform/widgets/widget_kit.h"

#include "ui/platform/look/classic_look.h"
#include "ui/platform/widgets/button.h"
#include "ui/platform/widgets/frame.h"
#include "ui/platform/widgets/line.h"
#include "ui/platform/widgets/picture_box.h"
#include "assets/rendered_picture.h"
#include "ui/platform/look/widget_colors.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>

namespace platform {

namespace {

// What every control takes first: its name and, unless it shows, its
// hiding, before anything that it would measure itself for; then its place
// and tooltip.
void setUpControl(QWidget *control, const QString &name, const TwipsRect &rect, const Look &look)
{
    control->setObjectName(name);
    // Showing a control that was never shown would measure it at once.
    if (look.hidden)
        control->hide();
    place(control, rect);
    if (!look.toolTip.isEmpty())
        control->setToolTip(look.toolTip);
}

void setBackColorIfGiven(QWidget *control, const Look &look)
{
    if (look.back)
        setBackColor(control, systemOrFixedColor(*look.back));
}

} // namespace

void setUpLabel(Label *label, const QString &name, const QString &text, const TwipsRect &rect,
                const Look &look)
{
    setUpControl(label, name, rect, look);
    if (look.back)
        setBackColor(label, systemOrFixedColor(*look.back));
    else
        label->setTransparent();
    setForeColor(label, systemOrFixedColor(look.fore));
    label->setFont(look.font);
    label->setAlignment(look.alignment | Qt::AlignTop);
    label->setWordWrap(look.wordWrap);
    if (look.border)
        label->setSingleBorder();
    label->setText(text);
    label->setAutoSize(look.autoSize);
}

QPushButton *addButton(QWidget *parent, const QString &name, const QString &caption,
                       const TwipsRect &rect, const Look &look)
{
    auto *button = new Button(caption, parent);
    setUpControl(button, name, rect, look);
    button->setFont(look.font);
    setBackColorIfGiven(button, look);
    return button;
}

QGroupBox *addFrame(QWidget *parent, const QString &name, const QString &caption,
                    const TwipsRect &rect, const Look &look)
{
    auto *frame = new Frame(caption, parent);
    setUpControl(frame, name, rect, look);
    frame->setFont(look.font);
    setBackColorIfGiven(frame, look);
    return frame;
}

QLineEdit *addTextBox(QWidget *parent, const QString &name, const QString &text,
                      const TwipsRect &rect, const Look &look)
{
    auto *box = new QLineEdit(text, parent);
    setUpControl(box, name, rect, look);
    setBackColorIfGiven(box, look);
    return box;
}

QComboBox *addDropDownList(QWidget *parent, const QString &name, const TwipsRect &rect,
                           const Look &look)
{
    auto *list = new QComboBox(parent);
    setUpControl(list, name, rect, look);
    list->setEditable(false);
    list->setFont(look.font);
    setBackColorIfGiven(list, look);
    return list;
}

PictureBox *addPicture(QWidget *parent, const QString &name, const QString &picturePath,
                       const TwipsRect &rect, const Look &look)
{
    auto *box = new PictureBox(picturePath, parent);
    setUpControl(box, name, rect, look);
    setBackColorIfGiven(box, look);
    if (look.border)
        box->setSingleBorder(true);
    if (look.autoSize)
        box->sizeToPicture();
    return box;
}

QFrame *addLine(QWidget *parent, const QString &name, const TwipsRect &rect, const Look &look)
{
    auto *line = new Line(parent);
    setForeColor(line, systemOrFixedColor(color::kWindowText));
    setUpControl(line, name, rect, look);
    return line;
}

void setUpFixedWindow(QWidget *window, const QString &caption, const QString &iconPath,
                      TitleBarButtons buttons)
{
    Qt::WindowFlags flags = window->windowFlags() & Qt::WindowType_Mask;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
             | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    if (buttons == TitleBarButtons::MinimiseAndClose)
        flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
    askForTitleBarButtons(window, buttons);
    // The window's looks come from the program alone, never from the
    // desktop's colour scheme.
    window->setPalette(classicPalette());
    window->setWindowTitle(caption);
    window->setWindowIcon(assets::pictureIcon(iconPath));
}

void placeClientArea(QWidget *window, const TwipsRect &client)
{
    // A top-level window's geometry is its client area.
    const QRect geometry = client.pixels();
    window->setGeometry(geometry);
    window->setFixedSize(geometry.size());
}

} // namespace platform
