/*
 * Builds a window's controls from nested rows. addRows walks the table depth first: it makes each
 * row's control through the widget kit function for its kind, records it by object name in
 * MadeControls, then makes the rows inside it with that control as parent.
 */
#include "ui/platform/widgets/control_table.h"

#include "ui/platform/widgets/picture_box.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace platform {

namespace {

QWidget *addControl(QWidget *parent, const ControlRow &row)
{
    switch (row.kind) {
    case Kind::Label:
        return addLabel(parent, row.name, row.caption, row.place, row.look);
    case Kind::ClickableLabel:
        return addLabel<ClickableLabel>(parent, row.name, row.caption, row.place, row.look);
    case Kind::Button:
        return addButton(parent, row.name, row.caption, row.place, row.look);
    case Kind::Frame:
        return addFrame(parent, row.name, row.caption, row.place, row.look);
    case Kind::TextBox:
        return addTextBox(parent, row.name, row.caption, row.place, row.look);
    case Kind::DropDownList:
        return addDropDownList(parent, row.name, row.place, row.look);
    case Kind::Picture:
        return addPicture(parent, row.name, row.caption, row.place, row.look);
    case Kind::Line:
        return addLine(parent, row.name, row.place, row.look);
    }
    // Reached only by a kind value outside the enum, which stops the program.
    qFatal("The control %s is of no known kind", qPrintable(row.name));
}

void addRows(QWidget *parent, const std::vector<ControlRow> &rows, MadeControls &made)
{
    for (const ControlRow &row : rows) {
        QWidget *control = addControl(parent, row);
        made.add(control);
        // Recursing right after each control keeps the table's order, so a frame's contents are
        // made with the frame as parent and placed relative to it.
        addRows(control, row.inside, made);
    }
}

} // namespace

ControlRow::ControlRow(Kind kind, const QString &name, const QString &caption,
                       const TwipsRect &place, const Look &look,
                       const std::vector<ControlRow> &inside)
    : kind(kind)
    , name(name)
    , caption(caption)
    , place(place)
    , look(look)
    , inside(inside)
{
}

void MadeControls::add(QWidget *control)
{
    // All names, at every depth, share one map, so a name reused inside another frame also stops
    // the program.
    if (m_byName.contains(control->objectName()))
        qFatal("The control %s is in the table twice", qPrintable(control->objectName()));
    m_byName.insert(control->objectName(), control);
}

QWidget *MadeControls::find(const QString &name) const
{
    QWidget *control = m_byName.value(name);
    // QHash gives null for a name it lacks.
    if (!control)
        qFatal("The control %s is not in the table", qPrintable(name));
    return control;
}

MadeControls addControls(QWidget *parent, const std::vector<ControlRow> &rows)
{
    MadeControls made;
    addRows(parent, rows, made);
    return made;
}

} // namespace platform
