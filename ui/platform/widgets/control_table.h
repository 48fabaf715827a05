#pragma once

#include "ui/platform/widgets/widget_kit.h"

#include <QHash>
#include <QString>

#include <array>
#include <vector>

class QWidget;

// A window's controls written down as a table, one row a control, in the
// order the design lists them: from the back of the stacking order to the
// front, each frame followed by what is in it. addControls() makes them
// all; what a control does, and anything the table cannot say, the window
// adds in code afterwards.
namespace platform {

// The kind of control a row makes.
enum class Kind {
    Label,
    ClickableLabel,
    Button,
    Frame,
    TextBox,
    DropDownList,
    Picture,
    Line,
};

struct ControlRow
{
    ControlRow(Kind kind, const QString &name, const QString &caption, const TwipsRect &place,
               const Look &look = {}, const std::vector<ControlRow> &inside = {});

    Kind kind;
    // The design name, which the control carries as its object name.
    QString name;
    // A label's or text box's text, a button's or frame's caption, a picture
    // box's picture; nothing for a list or a line.
    QString caption;
    // In twips, relative to the container.
    TwipsRect place;
    Look look;
    // What a frame holds, placed relative to the frame.
    std::vector<ControlRow> inside;
};

// The controls a table made, by their design names.
class MadeControls
{
public:
    void add(QWidget *control);

    // The control of that name, which must be in the table and of that type.
    template <typename Control>
    Control *get(const QString &name) const
    {
        auto *control = qobject_cast<Control *>(find(name));
        if (!control)
            qFatal("The control %s is not a %s", qPrintable(name),
                   Control::staticMetaObject.className());
        return control;
    }

    // A control array: the controls named name0, name1, ... in order.
    template <typename Control, std::size_t N>
    void getArray(const QString &name, std::array<Control *, N> &controls) const
    {
        for (std::size_t i = 0; i < N; ++i)
            controls[i] = get<Control>(name + QString::number(i));
    }

private:
    QWidget *find(const QString &name) const;

    QHash<QString, QWidget *> m_byName;
};

// Makes the rows' controls in the parent, row by row, each frame's contents
// right after the frame.
MadeControls addControls(QWidget *parent, const std::vector<ControlRow> &rows);

} // namespace platform
