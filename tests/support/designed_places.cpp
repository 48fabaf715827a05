/*
 * Checks each listed control's geometry, in pixels, against its designed place converted from
 * twips. For every place it finds exactly one child by object name and builds the expected
 * rectangle from the twips. When a width or height is -1, it replaces that part of the size with
 * one taken from the control's text. It then compares the result with the control's geometry, and
 * a control sized by its text must also lie inside its parent's rectangle.
 */
#include "designed_places.h"

#include "ui/platform/look/twips.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

namespace {

// Formats a rectangle for failure messages; x 10, y 20, width 30, height 40 gives "10,20 30x40".
QString describe(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace

void checkDesignedPlaces(const QWidget &window, std::initializer_list<DesignedPlace> places)
{
    for (const DesignedPlace &place : places) {
        const QString &name = place.name;
        const QList<QWidget *> found = window.findChildren<QWidget *>(name);
        // No match or several matches fail here, before the control is dereferenced; a failed
        // QVERIFY2 returns, so later places go unchecked.
        QVERIFY2(found.size() == 1,
                 qPrintable(QStringLiteral("%1 controls named %2").arg(found.size()).arg(name)));
        const QWidget &control = *found.first();
        const auto *label = qobject_cast<const QLabel *>(&control);

        // For a size taken from the text, twipsRect is only used for its position; the -1 part is
        // overwritten below.
        QRect expected = platform::twipsRect(place.left, place.top, place.width, place.height);
        const bool sizedByText = place.width < 0 || place.height < 0;
        // Width -1 needs height -1 as well; the control's size hint then sets the whole size at
        // the designed left and top.
        if (place.width < 0) {
            QVERIFY2(place.height < 0, qPrintable(name + QStringLiteral(": a width from the text "
                                                                        "takes the height too")));
            expected.setSize(control.sizeHint());
        } else if (place.height < 0) {
            QVERIFY2(label && label->wordWrap(),
                     qPrintable(name + QStringLiteral(": only a label that wraps takes the height "
                                                      "of its text")));
            expected.setHeight(label->heightForWidth(expected.width()));
        }

        QVERIFY2(control.geometry() == expected,
                 qPrintable(QStringLiteral("%1 stands at %2, designed at %3")
                                .arg(name, describe(control.geometry()), describe(expected))));
        // Whatever its text, a control sized by it stays inside its container.
        QVERIFY2(!sizedByText || control.parentWidget()->rect().contains(control.geometry()),
                 qPrintable(QStringLiteral("%1 at %2 reaches out of %3")
                                .arg(name, describe(control.geometry()),
                                     control.parentWidget()->objectName())));
    }
}
