#pragma once

#include <QList>
#include <QRect>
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
    // The pixels the glyphs cover on screen, in the window's coordinates;
    // empty for a text that is not drawn right now (a list entry that is
    // not the chosen one).
    QRect ink;
};

// Every text that the visible controls of the window show or can show.
QList<ShownText> shownTexts(QWidget *window);

// The controls of the window that bear text and are on show, by path from
// the window (for example "client/Frame5/Label4").
QStringList textControlPaths(QWidget *window);
QWidget *controlAt(QWidget *window, const QString &path);

// What is wrong with how the control shows its texts, one line per fault,
// none when every text is whole: a text needs more room than its control
// gives it; a control in front (a sibling, a sibling of a container, or a
// child) covers some of its glyphs; a control inside a frame reaches over
// the frame's border or its caption.
QStringList textFaults(QWidget *control);
