#pragma once

#include "ui/platform/look/colors.h"
#include "ui/platform/look/fonts.h"
#include "ui/platform/widgets/label.h"
#include "ui/platform/look/twips.h"

#include <optional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// The builders every window makes its controls with, one control at a time,
// from the back of the stacking order to the front. Each control is made at
// its place in twips, relative to its container, and carries its design name
// as object name, so that tests and assistive technology find it. Colours
// are QColors: the classic scheme's and the windows' own (colors.h), and Qt's
// named ones.
namespace platform {

class PictureButton;

// How a control looks. Each kind of control takes what it has of it.
struct Look
{
    // No back colour: a label, frame or picture draws no background of its
    // own, its container shows through; a button, text box or list keeps
    // the classic colours. A line never has one.
    std::optional<QColor> back = std::nullopt;
    // The text colour: labels only.
    QColor fore = color::kButtonText;
    // The font of a label, button, frame, text box or list.
    QFont font = defaultFont();
    // Labels only.
    Qt::Alignment alignment = Qt::AlignLeft;
    // A label sizes itself to its text: on one line it takes the text's
    // width, with word wrap the wrapped text's height. A picture button
    // takes the size of its picture, and of its border.
    bool autoSize = false;
    // Labels only.
    bool wordWrap = false;
    // A thin line around a label or picture button.
    bool border = false;
    // Made hidden, for the window to show when the time comes. A hidden
    // control measures its text, and loads its font, only when it shows.
    bool hidden = false;
    QString toolTip = {};
};

void setUpLabel(Label *label, const QString &name, const QString &text, const TwipsRect &place,
                const Look &look);

template <typename LabelType = Label>
LabelType *addLabel(QWidget *parent, const QString &name, const QString &text,
                    const TwipsRect &place, const Look &look)
{
    auto *label = new LabelType(QString(), parent);
    setUpLabel(label, name, text, place, look);
    return label;
}

// A command button (platform::Button): Return and the keypad's Enter press
// it when it has the focus, as Space does.
QPushButton *addButton(QWidget *parent, const QString &name, const QString &caption,
                       const TwipsRect &place, const Look &look);

// A frame with a caption; the controls put into it are placed relative to
// its top-left corner. Without a back colour it takes its window's.
QGroupBox *addFrame(QWidget *parent, const QString &name, const QString &caption,
                    const TwipsRect &place, const Look &look);

QLineEdit *addTextBox(QWidget *parent, const QString &name, const QString &text,
                      const TwipsRect &place, const Look &look);

// A list that drops down to offer its entries, none of which can be typed
// over.
QComboBox *addDropDownList(QWidget *parent, const QString &name, const TwipsRect &place,
                           const Look &look);

// A picture that is only shown (PictureLabel).
QLabel *addPicture(QWidget *parent, const QString &name, const QString &picturePath,
                   const TwipsRect &place, const Look &look);

// A picture that the user clicks (PictureButton). It takes no keyboard
// focus unless given a focus policy.
PictureButton *addPictureButton(QWidget *parent, const QString &name, const QString &picturePath,
                                const TwipsRect &place, const Look &look);

// A line in the window-text colour filling the rectangle, which is one
// pixel (15 twips) high; a separator to assistive technology.
QFrame *addLine(QWidget *parent, const QString &name, const TwipsRect &place, const Look &look);

// What a fixed window offers in its title bar.
enum class TitleBarButtons { Close, MinimiseAndClose };

// A window of fixed size: a title bar with its icon, caption and the given
// buttons, never a maximise button. It wears the classic colours.
void setUpFixedWindow(QWidget *window, const QString &caption, const QString &iconPath,
                      TitleBarButtons buttons);

// Places a side window's client area on the screen and fixes its size.
// Placing it also keeps Qt from centring the window over its owner.
void placeClientArea(QWidget *window, const TwipsRect &client);

} // namespace platform
