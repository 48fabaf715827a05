#pragma once

#include "ui/platform/look/twips.h"

#include <algorithm>

#include <QLabel>
#include <QRect>
#include <QTest>
#include <QWidget>

// The looks every side window shares: its caption, its client area at its
// place, a size the user cannot change, a close box but no minimise or
// maximise box, and an icon. Follow a call with
// if (QTest::currentTestFailed()) return;
inline void checkFixedWindow(const QWidget &window, const QString &caption, QRect twips)
{
    QCOMPARE(window.windowTitle(), caption);
    QCOMPARE(window.geometry(),
                platform::twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    QCOMPARE(window.minimumSize(), window.size());
    QCOMPARE(window.maximumSize(), window.size());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!window.windowIcon().isNull());
}

// The texts of the window's labels as a person reads them, line by line from
// the top, each line from the left; on one line.
inline QString shownTexts(const QWidget &window)
{
    QList<QLabel *> labels = window.findChildren<QLabel *>();
    const auto place = [&window](const QLabel *label) {
        const QPoint at = label->mapTo(&window, QPoint());
        return std::pair(at.y(), at.x());
    };
    std::sort(labels.begin(), labels.end(),
              [&place](const QLabel *a, const QLabel *b) { return place(a) < place(b); });
    QStringList texts;
    for (const QLabel *label : labels)
        texts << label->text();
    return texts.join(u' ').simplified();
}
