#pragma once

#include <QList>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>

class QWidget;

// A text as a control shows it: a label's caption, a button's caption, a
// frame's caption, an entry of a list or the text in a box. Worked out the
// way the control and the program's style draw it.
struct ShownText
{
    QWidget *control = nullptr;
    QString text;
    // The room the control gives the text, and the room the text takes
    // there, in the control's coordinates.
    QRect room;
    QRect needed;
    // The pixels the glyphs touch, in the window's coordinates, wherever
    // they reach: an italic letter that leans out of its room, or out of
    // its control, counts whole; empty for a text that is not drawn right
    // now (a list entry that is not the chosen one).
    QRect ink;
    // The same for the pixels the glyphs cover by an eighth or more: the
    // faintest edge of a smoothed letter is not missed where it is cut off.
    QRect coveredInk;
    // The covered pixels to the device pixel, in the control's coordinates.
    QRectF coveredInControl = {};
    // For a control that draws a dotted focus rectangle around its text
    // (a button that takes the focus), the inside of that rectangle's line,
    // in the control's coordinates; empty for others.
    QRect insideFocus = {};
};

// Every text that the visible controls of the window show or can show.
QList<ShownText> shownTexts(QWidget *window);

// The controls of the window that bear text and are on show, by path from
// the window (for example "client/Frame5/Label4").
QStringList textControlPaths(QWidget *window);
QWidget *controlAt(QWidget *window, const QString &path);

// What is wrong with how the control shows its texts, one line per fault,
// none when every text is whole: a text needs more room than its control
// gives it; its glyphs reach out of that room (over a label's border, or
// clipped at the control's edge, as an italic letter's overhang can be) or
// touch the focus rectangle drawn around them; a control in front (a
// sibling, a sibling of a container, or a child) covers some of its glyphs;
// a control inside a frame reaches over the frame's border or its caption.
QStringList textFaults(QWidget *control);
