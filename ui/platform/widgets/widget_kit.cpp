#include "ui/platform/widgets/widget_kit.h"

#include "ui/platform/look/classic_look.h"
#include "ui/platform/widgets/frame.h"
#include "ui/platform/widgets/picture_box.h"
#include "assets/rendered_picture.h"
#include "ui/platform/look/widget_colors.h"

#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>

namespace platform {

void setUpLabel(Label *label, const QString &name, const QString &text, const TwipsRect &rect,
                const LabelLook &look)
{
    label->setObjectName(name);
    // Showing a control that was never shown would measure it at once.
    if (look.hidden)
        label->hide();
    place(label, rect);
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
                       const TwipsRect &rect, const QFont &font)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    place(button, rect);
    button->setFont(font);
    return button;
}

QGroupBox *addFrame(QWidget *parent, const QString &name, const QString &caption,
                    const TwipsRect &rect, const QFont &font, std::optional<quint32> back)
{
    auto *frame = new Frame(caption, parent);
    frame->setObjectName(name);
    place(frame, rect);
    frame->setFont(font);
    if (back)
        setBackColor(frame, systemOrFixedColor(*back));
    return frame;
}

QLineEdit *addTextBox(QWidget *parent, const QString &name, const QString &text,
                      const TwipsRect &rect, quint32 back)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(name);
    place(box, rect);
    setBackColor(box, systemOrFixedColor(back));
    return box;
}

PictureBox *addPicture(QWidget *parent, const QString &name, const QString &picturePath,
                       const TwipsRect &rect)
{
    auto *box = new PictureBox(picturePath, parent);
    box->setObjectName(name);
    place(box, rect);
    return box;
}

QFrame *addLine(QWidget *parent, const QString &name, const TwipsRect &rect)
{
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    setForeColor(line, systemOrFixedColor(color::kWindowText));
    place(line, rect);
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
