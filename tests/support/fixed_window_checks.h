#pragma once

#include "ui/platform/look/twips.h"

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
