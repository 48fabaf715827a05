#include "ui/platform/dialogs/box_place.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

QMargins frameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// The frame a window manager puts around the box, as it put one around the
// owner or another window that shows.
QMargins likelyFrame(const QWidget *owner)
{
    if (owner && owner->isVisible())
        return frameMargins(owner);
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() != Qt::Popup
            && window->windowType() != Qt::ToolTip) {
            const QMargins margins = frameMargins(window);
            if (!margins.isNull())
                return margins;
        }
    }
    return {};
}

int keptWithin(int start, int length, int areaStart, int areaLength)
{
    // Too long for the area: the start, where the title bar is, stays on it.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

} // namespace

QPoint centredFramePlace(QSize frame, const QRect &over, const QRect &screen)
{
    const QPoint centre = over.center();
    QPoint place(centre.x() - (frame.width() - 1) / 2, centre.y() - (frame.height() - 1) / 2);
    if (screen.isEmpty())
        return place;
    place.setX(keptWithin(place.x(), frame.width(), screen.left(), screen.width()));
    place.setY(keptWithin(place.y(), frame.height(), screen.top(), screen.height()));
    return place;
}

QRect boxScreenArea(const QRect &available, const QRect &whole)
{
    return available.isEmpty() ? whole : available;
}

void placeBox(QWidget *box)
{
    const QWidget *owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    if (owner && !owner->isVisible())
        owner = nullptr;
    QScreen *screen = owner ? owner->screen() : box->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = boxScreenArea(screen->availableGeometry(), screen->geometry());
    const QMargins frame = likelyFrame(owner);
    const QSize frameSize = box->size().grownBy(frame);
    // move() places the frame, and asks the window manager to keep it there.
    box->move(centredFramePlace(frameSize, owner ? owner->frameGeometry() : area, area));
}

} // namespace platform
