#pragma once

#include <QString>

#include <initializer_list>

class QWidget;

// A control's place as the window's design gives it: its object name and
// its left, top, width and height in twips, relative to its container. A
// width of -1 is a control that takes the size of its text on one line; a
// height of -1 with a width, a label that wraps its text and takes the
// height of the wrapped text. Either way it stays inside its container.
struct DesignedPlace
{
    QString name;
    int left;
    int top;
    int width;
    int height;
};

// Checks that each control of the list, found in the window by its object
// name, stands at its designed place, to the pixel. A failure names the
// control.
void checkDesignedPlaces(const QWidget &window, std::initializer_list<DesignedPlace> places);
