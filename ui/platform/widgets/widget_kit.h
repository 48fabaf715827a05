#pragma once

#include "ui/platform/look/colors.h"
#include "ui/platform/look/fonts.h"
#include "ui/platform/widgets/label.h"
#include "ui/platform/look/twips.h"

#include <QFont>
#include <QString>

#include <optional>

class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

// The builders every window makes its controls with. Each control is made
// at its place in twips, relative to its container, and carries its design
// name as object name, so that tests and assistive technology find it.
// Colours are given as the windows describe them (colors.h).
namespace platform {

class PictureBox;

struct LabelLook
{
    // No back colour: the label draws no background, its container shows
    // through.
    std::optional<quint32> back = color::kButtonFace;
    quint32 fore = color::kButtonText;
    QFont font = defaultFont();
    Qt::Alignment alignment = Qt::AlignLeft;
    // Sizes itself to its text: on one line it takes the text's width, with
    // word wrap the wrapped text's height.
    bool autoSize = false;
    bool wordWrap = false;
    bool border = false;
    // Made hidden, for the window to show when the time comes.
    bool hidden = false;
};

void setUpLabel(Label *label, const QString &name, const QString &text, const TwipsRect &place,
                const LabelLook &look);

template <typename LabelType = Label>
LabelType *addLabel(QWidget *parent, const QString &name, const QString &text,
                    const TwipsRect &place, const LabelLook &look = {})
{
    auto *label = new LabelType(QString(), parent);
    setUpLabel(label, name, text, place, look);
    return label;
}

QPushButton *addButton(QWidget *parent, const QString &name, const QString &caption,
                       const TwipsRect &place, const QFont &font = defaultFont());

// A frame with a caption; the controls put into it are placed relative to
// its top-left corner. Without a back colour it takes its window's.
QGroupBox *addFrame(QWidget *parent, const QString &name, const QString &caption,
                    const TwipsRect &place, const QFont &font,
                    std::optional<quint32> back = std::nullopt);

QLineEdit *addTextBox(QWidget *parent, const QString &name, const QString &text,
                      const TwipsRect &place, quint32 back);

PictureBox *addPicture(QWidget *parent, const QString &name, const QString &picturePath,
                       const TwipsRect &place);

// A line in the window-text colour filling the rectangle, which is one
// pixel (15 twips) high.
QFrame *addLine(QWidget *parent, const QString &name, const TwipsRect &place);

enum class TitleBarButtons { Close, MinimiseAndClose };

// A window of fixed size: a title bar with its icon, caption and the given
// buttons, never a maximise button. It wears the classic colours.
void setUpFixedWindow(QWidget *window, const QString &caption, const QString &iconPath,
                      TitleBarButtons buttons);

// Places a side window's client area on the screen and fixes its size.
// Placing it also keeps Qt from centring the window over its owner.
void placeClientArea(QWidget *window, const TwipsRect &client);

} // namespace platform
