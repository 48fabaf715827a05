#include "ui/platform/widgets/widget_kit.h"

#include "ui/platform/look/classic_look.h"
#include "ui/platform/widgets/button.h"
#include "ui/platform/widgets/frame.h"
#include "ui/platform/widgets/line.h"
#include "ui/platform/widgets/pictures.h"
#include "assets/rendered_picture.h"
#include "ui/platform/look/widget_colors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStyleOptionButton>

namespace platform {

namespace {

// What every control takes first: its name and, unless it shows, its
// hiding, before anything that it would measure itself for; then its place,
// tooltip and back colour.
void setUpControl(QWidget *control, const QString &name, const TwipsRect &rect, const Look &look)
{
    control->setObjectName(name);
    // Showing a control that was never shown would measure it at once.
    if (look.hidden)
        control->hide();
    place(control, rect);
    if (!look.toolTip.isEmpty())
        control->setToolTip(look.toolTip);
    if (look.back)
        setBackColor(control, *look.back);
}

// The narrowest a caption is drawn to keep clear of the focus rectangle, in
// percent of its stand-in's width as the font gives it.
constexpr int kNarrowestCaption = 85;

// A button's caption keeps a pixel clear of the dotted rectangle that shows
// the focus inside the button. Where the stand-in's letters need more room
// than that (DONE's twenty chevrons), the caption is narrowed a step at a
// time until they fit; the button keeps its size and place.
void keepCaptionInsideFocus(Button *button)
{
    if (button->text().isEmpty())
        return;
    QStyleOptionButton option;
    button->initStyleOption(&option);
    const QRect focus =
        button->style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, button);
    // Inside the one-pixel dotted line, and a pixel from it on each side.
    const int room = focus.width() - 4;
    QFont font = button->font();
    const int ownStretch = font.stretch() > 0 ? font.stretch() : 100;
    const int narrowest = ownStretch * kNarrowestCaption / 100;
    const auto needed = [&] {
        return QFontMetrics(font, button).size(Qt::TextShowMnemonic, button->text()).width();
    };
    for (int stretch = ownStretch; needed() > room && stretch > narrowest; --stretch)
        font.setStretch(stretch - 1);
    button->setFont(font);
}

} // namespace

void setUpLabel(Label *label, const QString &name, const QString &text, const TwipsRect &rect,
                const Look &look)
{
    setUpControl(label, name, rect, look);
    setForeColor(label, look.fore);
    label->setFont(look.font);
    label->setAlignment(look.alignment | Qt::AlignTop);
    label->setWordWrap(look.wordWrap);
    if (look.border) {
        label->setFrameShape(QFrame::Box);
        // The text starts right inside the line; QLabel would indent a
        // bordered label's text by half an x, also from the top.
        label->setIndent(0);
    }
    label->setText(text);
    label->setAutoSize(look.autoSize);
}

QPushButton *addButton(QWidget *parent, const QString &name, const QString &caption,
                       const TwipsRect &rect, const Look &look)
{
    auto *button = new Button(caption, parent);
    setUpControl(button, name, rect, look);
    button->setFont(look.font);
    keepCaptionInsideFocus(button);
    return button;
}

QGroupBox *addFrame(QWidget *parent, const QString &name, const QString &caption,
                    const TwipsRect &rect, const Look &look)
{
    auto *frame = new Frame(caption, parent);
    setUpControl(frame, name, rect, look);
    frame->setFont(look.font);
    return frame;
}

QLineEdit *addTextBox(QWidget *parent, const QString &name, const QString &text,
                      const TwipsRect &rect, const Look &look)
{
    // Given its font before its parent: a text box lays its text out as it
    // is made, and would load the parent's font for nothing.
    auto *box = new QLineEdit;
    box->setFont(look.font);
    box->setParent(parent);
    box->setText(text);
    setUpControl(box, name, rect, look);
    return box;
}

QComboBox *addDropDownList(QWidget *parent, const QString &name, const TwipsRect &rect,
                           const Look &look)
{
    auto *list = new QComboBox(parent);
    setUpControl(list, name, rect, look);
    list->setFont(look.font);
    return list;
}

QLabel *addPicture(QWidget *parent, const QString &name, const QString &picturePath,
                   const TwipsRect &rect, const Look &look)
{
    auto *picture = new PictureLabel(picturePath, parent);
    setUpControl(picture, name, rect, look);
    return picture;
}

PictureButton *addPictureButton(QWidget *parent, const QString &name, const QString &picturePath,
                                const TwipsRect &rect, const Look &look)
{
    auto *button = new PictureButton(picturePath, parent, look.border);
    setUpControl(button, name, rect, look);
    if (look.autoSize)
        button->resize(button->sizeHint());
    return button;
}

QFrame *addLine(QWidget *parent, const QString &name, const TwipsRect &rect, const Look &look)
{
    // Filled rather than drawn with a pen, so that it covers its pixel row
    // at any pixel density: a one-pixel pen line along the row's top edge
    // covers only half of it at twice the density.
    auto *line = new Line(parent);
    setUpControl(line, name, rect, look);
    setBackColor(line, color::kWindowText);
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
    // Qt's hints to an X window manager offer resizing whatever the flags
    // say; the window's fixed size, its smallest and largest sizes being
    // one, is what takes resizing and maximising away.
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
