#include "shown_text.h"

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include <cmath>

namespace {

// The width of a frame's etched line: a dark and a light pixel.
constexpr int kFrameLine = 2;

QString pathOf(const QWidget *widget, const QWidget *window)
{
    QStringList parts;
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget())
        parts.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                : w->objectName());
    return parts.join(u'/');
}

QString describe(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A pixel counts as covered by a glyph when the glyph covers an eighth of
// it or more: the faintest edge of a smoothed letter is not missed when it
// is cut off.
constexpr int kCoveredAlpha = 32;

// The pixels that drawing a text covers: every pixel a glyph touches, and
// those it covers.
struct Ink
{
    QRect touched;
    QRect covered;
    // The covered pixels to the device pixel.
    QRectF coveredExactly;
};

// The bounds of the canvas's pixels whose alpha is above the given one, in
// device pixels.
QRect deviceBoundsAbove(const QImage &canvas, int alpha)
{
    int left = canvas.width(), top = canvas.height(), right = -1, bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(row[x]) <= alpha)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Device pixels back to logical ones, rounded outwards.
QRect logical(const QRect &device, qreal density)
{
    if (device.isEmpty())
        return {};
    const int x0 = int(std::floor(device.left() / density));
    const int y0 = int(std::floor(device.top() / density));
    const int x1 = int(std::ceil((device.right() + 1) / density));
    const int y1 = int(std::ceil((device.bottom() + 1) / density));
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

// The pixels that drawing the text with the control's font in the rectangle
// covers, in the control's coordinates, at the control's pixel density. The
// canvas reaches a line's height beyond the control on every side, so that
// glyphs that lean out of the control are seen whole rather than cut off at
// its edge.
Ink inkOf(const QWidget *control, const QFont &font, const QRect &rect, int flags,
          const QString &text)
{
    const qreal density = control->devicePixelRatioF();
    const int border = QFontMetrics(font, control).height();
    const QSize size = control->size() + QSize(2 * border, 2 * border);
    QImage canvas(size * density, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(density);
    canvas.setDotsPerMeterX(qRound(control->logicalDpiX() / 0.0254));
    canvas.setDotsPerMeterY(qRound(control->logicalDpiY() / 0.0254));
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(rect.translated(border, border), flags, text);
    }
    const QRect touched = deviceBoundsAbove(canvas, 0);
    const QRect covered = deviceBoundsAbove(canvas, kCoveredAlpha - 1);
    const auto back = [border](const QRect &r) {
        return r.isEmpty() ? r : r.translated(-border, -border);
    };
    const QRectF exactly = covered.isEmpty()
                               ? QRectF()
                               : QRectF(QRectF(covered).topLeft() / density,
                                        QRectF(covered).size() / density)
                                     .translated(-border, -border);
    return {back(logical(touched, density)), back(logical(covered, density)), exactly};
}

QRect inWindow(const QWidget *control, const QWidget *window, const QRect &rect)
{
    if (rect.isEmpty())
        return rect;
    return QRect(control->mapTo(window, rect.topLeft()), rect.size());
}

// The room a label gives its text: inside its border and margin, and, as
// QLabel does, indented by half an x from the aligned edges when it has a
// border and no indent of its own.
QRect labelRoom(const QLabel *label)
{
    QRect room = label->contentsRect();
    const int margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(u'x') / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment align =
            QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    return room;
}

ShownText labelText(QLabel *label, QWidget *window)
{
    const int flags = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()))
                      | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect room = labelRoom(label);
    const Ink ink = inkOf(label, label->font(), room, flags, label->text());
    return {label, label->text(), room,
            label->fontMetrics().boundingRect(room, flags, label->text()),
            inWindow(label, window, ink.touched), inWindow(label, window, ink.covered)};
}

// What the style is told of a button, as the button tells it: through its
// protected initStyleOption, reached by a pointer to it.
QStyleOptionButton styleOptionOf(const QPushButton *button)
{
    struct Asker : QPushButton
    {
        using QPushButton::initStyleOption;
    };
    QStyleOptionButton option;
    (button->*&Asker::initStyleOption)(&option);
    return option;
}

ShownText buttonText(QPushButton *button, QWidget *window)
{
    const QStyleOptionButton option = styleOptionOf(button);
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    // The style draws the focus rectangle's dotted line on the edge of this
    // rectangle, one pixel wide.
    const QRect insideFocus =
        button->focusPolicy() & Qt::TabFocus
            ? button->style()
                  ->subElementRect(QStyle::SE_PushButtonFocusRect, &option, button)
                  .adjusted(1, 1, -1, -1)
            : QRect();
    const Ink ink = inkOf(button, button->font(), room, flags, button->text());
    return {button, button->text(), room,
            button->fontMetrics().boundingRect(room, flags, button->text()),
            inWindow(button, window, ink.touched), inWindow(button, window, ink.covered),
            ink.coveredExactly, insideFocus};
}

QStyleOptionGroupBox frameOption(const QGroupBox *frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (!frame->title().isEmpty())
        option.subControls |= QStyle::SC_GroupBoxLabel;
    if (frame->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    return option;
}

QRect frameLineRect(const QGroupBox *frame)
{
    const QStyleOptionGroupBox option = frameOption(frame);
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame,
                                          frame);
}

QRect captionRect(const QGroupBox *frame)
{
    const QStyleOptionGroupBox option = frameOption(frame);
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                          frame);
}

ShownText frameText(QGroupBox *frame, QWidget *window)
{
    const QRect caption = captionRect(frame);
    // The caption has as much room on the right as the style leaves it on
    // the left.
    const QRect room(caption.left(), caption.top(), frame->width() - 2 * caption.left(),
                     caption.height());
    const QFontMetrics metrics = frame->fontMetrics();
    const QRect needed(caption.topLeft(),
                       QSize(metrics.size(Qt::TextShowMnemonic, frame->title() + u' ').width(),
                             metrics.height()));
    const int flags = Qt::TextShowMnemonic | Qt::AlignHCenter | int(frame->alignment());
    const Ink ink = inkOf(frame, frame->font(), caption, flags, frame->title());
    return {frame, frame->title(), room, needed, inWindow(frame, window, ink.touched),
            inWindow(frame, window, ink.covered)};
}

QList<ShownText> listTexts(QComboBox *list, QWidget *window)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    option.subControls = QStyle::SC_All;
    option.currentText = list->currentText();
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    const QRect room = field.adjusted(1, 0, -1, 0);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    QList<ShownText> texts;
    for (int i = 0; i < list->count(); ++i) {
        const QString entry = list->itemText(i);
        const Ink ink = i == list->currentIndex() ? inkOf(list, list->font(), room, flags, entry)
                                                  : Ink();
        texts.append({list, entry, room, list->fontMetrics().boundingRect(room, flags, entry),
                      inWindow(list, window, ink.touched), inWindow(list, window, ink.covered)});
    }
    return texts;
}

ShownText boxText(QLineEdit *box, QWidget *window)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    // QLineEdit keeps 2 pixels free left and right of its text, 1 above and
    // below.
    const QRect room = box->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                           .marginsRemoved(box->textMargins())
                           .adjusted(2, 1, -2, -1);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    const Ink ink = inkOf(box, box->font(), room, flags, box->text());
    return {box, box->text(), room, box->fontMetrics().boundingRect(room, flags, box->text()),
            inWindow(box, window, ink.touched), inWindow(box, window, ink.covered)};
}

QList<ShownText> textsOf(QWidget *control, QWidget *window)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text().isEmpty() ? QList<ShownText>{} : QList{labelText(label, window)};
    if (auto *button = qobject_cast<QPushButton *>(control))
        return button->text().isEmpty() ? QList<ShownText>{} : QList{buttonText(button, window)};
    if (auto *frame = qobject_cast<QGroupBox *>(control))
        return frame->title().isEmpty() ? QList<ShownText>{} : QList{frameText(frame, window)};
    if (auto *list = qobject_cast<QComboBox *>(control))
        return listTexts(list, window);
    if (auto *box = qobject_cast<QLineEdit *>(control))
        return box->text().isEmpty() ? QList<ShownText>{} : QList{boxText(box, window)};
    return {};
}

QList<QWidget *> shownControls(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->window() == window && widget->isVisible())
            controls.append(widget);
    }
    return controls;
}

// The four sides of a frame's line, in the frame's container's coordinates.
QList<QRect> frameLineSides(const QGroupBox *frame)
{
    const QRect line = frameLineRect(frame).translated(frame->pos());
    return {QRect(line.left(), line.top(), line.width(), kFrameLine),
            QRect(line.left(), line.bottom() - kFrameLine + 1, line.width(), kFrameLine),
            QRect(line.left(), line.top(), kFrameLine, line.height()),
            QRect(line.right() - kFrameLine + 1, line.top(), kFrameLine, line.height())};
}

// What a control hides of the controls behind it, in its container's
// coordinates: all of itself when it fills its background, otherwise only
// what it draws.
QList<QRect> coverOf(QWidget *control, QWidget *window)
{
    if (control->autoFillBackground())
        return {control->geometry()};
    QList<QRect> cover;
    if (qobject_cast<QLabel *>(control) || qobject_cast<QGroupBox *>(control)) {
        // Glyphs that lean out of the control are cut off at its edge.
        for (const ShownText &shown : textsOf(control, window)) {
            const QRect ink =
                QRect(control->parentWidget()->mapFrom(window, shown.ink.topLeft()),
                      shown.ink.size())
                & control->geometry();
            if (!ink.isEmpty())
                cover.append(ink);
        }
        if (auto *frame = qobject_cast<QGroupBox *>(control))
            cover.append(frameLineSides(frame));
        if (auto *label = qobject_cast<QLabel *>(control); label && label->frameWidth() > 0) {
            const QRect box = label->geometry();
            const int line = label->frameWidth();
            cover.append({QRect(box.left(), box.top(), box.width(), line),
                          QRect(box.left(), box.bottom() - line + 1, box.width(), line),
                          QRect(box.left(), box.top(), line, box.height()),
                          QRect(box.right() - line + 1, box.top(), line, box.height())});
        }
        return cover;
    }
    return {control->geometry()};
}

// The visible controls drawn over the given one: its children, the siblings
// in front of it and the siblings in front of each of its containers.
QList<QWidget *> controlsInFront(QWidget *control)
{
    QList<QWidget *> front;
    for (QObject *child : control->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && !widget->isWindow() && widget->isVisible())
            front.append(widget);
    }
    for (QWidget *w = control; !w->isWindow(); w = w->parentWidget()) {
        const QObjectList siblings = w->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
            auto *widget = qobject_cast<QWidget *>(siblings[i]);
            if (widget && !widget->isWindow() && widget->isVisible())
                front.append(widget);
        }
    }
    return front;
}

} // namespace

QList<ShownText> shownTexts(QWidget *window)
{
    QList<ShownText> texts;
    for (QWidget *control : shownControls(window))
        texts.append(textsOf(control, window));
    return texts;
}

QStringList textControlPaths(QWidget *window)
{
    QStringList paths;
    for (QWidget *control : shownControls(window)) {
        if (!textsOf(control, window).isEmpty())
            paths.append(pathOf(control, window));
    }
    return paths;
}

QWidget *controlAt(QWidget *window, const QString &path)
{
    for (QWidget *control : shownControls(window)) {
        if (pathOf(control, window) == path)
            return control;
    }
    return nullptr;
}

QStringList textFaults(QWidget *control)
{
    QWidget *window = control->window();
    const QString name = pathOf(control, window);
    QStringList faults;
    for (const ShownText &shown : textsOf(control, window)) {
        const QString what = QStringLiteral("%1 \"%2\"").arg(name, shown.text);
        if (!shown.room.contains(shown.needed)) {
            faults << QStringLiteral("%1 needs %2 but has %3")
                          .arg(what, describe(shown.needed), describe(shown.room));
        }
        if (shown.ink.isEmpty())
            continue;
        const QRect ink(control->mapFrom(window, shown.coveredInk.topLeft()),
                        shown.coveredInk.size());
        // Letters may lean into a label's margin or indent, never over its
        // line or out of the label.
        QRect inkRoom = shown.room;
        if (auto *label = qobject_cast<QLabel *>(control)) {
            const int line = label->frameWidth();
            inkRoom = label->rect().adjusted(line, line, -line, -line);
        }
        if (!inkRoom.contains(ink)) {
            faults << QStringLiteral("%1: glyphs at %2 reach out of its room %3")
                          .arg(what, describe(ink), describe(inkRoom));
        }
        // A device pixel at least between the glyphs and the dotted line.
        const qreal gap = 1 / control->devicePixelRatioF();
        if (!shown.insideFocus.isNull()
            && !QRectF(shown.insideFocus).adjusted(gap, gap, -gap, -gap).contains(
                shown.coveredInControl)) {
            faults << QStringLiteral("%1: glyphs at %2 touch the focus rectangle, whose line"
                                     " runs around %3")
                          .arg(what, describe(ink), describe(shown.insideFocus));
        }
        for (QWidget *other : controlsInFront(control)) {
            for (const QRect &cover : coverOf(other, window)) {
                const QRect hidden =
                    QRect(other->parentWidget()->mapTo(window, cover.topLeft()), cover.size())
                    & shown.ink;
                if (!hidden.isEmpty()) {
                    faults << QStringLiteral("%1: glyphs at %2 hidden by %3")
                                  .arg(what, describe(hidden), pathOf(other, window));
                }
            }
        }
    }
    if (auto *frame = qobject_cast<QGroupBox *>(control->parentWidget())) {
        const QRect inside = frameLineRect(frame).adjusted(kFrameLine, kFrameLine, -kFrameLine,
                                                           -kFrameLine);
        if (!inside.contains(control->geometry())) {
            faults << QStringLiteral("%1 at %2 reaches over the line of %3, inside %4")
                          .arg(name, describe(control->geometry()), frame->objectName(),
                               describe(inside));
        }
    }
    return faults;
}
