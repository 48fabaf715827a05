#include "ui/platform/look/classic_look.h"

#include "ui/platform/look/colors.h"
#include "ui/platform/look/fonts.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>

namespace platform {

// Qt's built-in "Windows" style, with the line under a main window's menu
// bar filled as a whole pixel row. The style draws it as a one-pixel pen
// line along the bar's last row, which at twice the pixel density lands
// half a pixel high: a device pixel above the row the menu items end on.
class ClassicStyle final : public QProxyStyle
{
    Q_OBJECT

public:
    ClassicStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows")))
    {
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        // What the Windows style draws there: the bar's face, and a line in
        // the dark shade along its last row.
        if (element == CE_MenuBarEmptyArea && widget
            && qobject_cast<const QMainWindow *>(widget->parentWidget())) {
            const QRect bar = option->rect;
            painter->fillRect(bar, option->palette.button());
            painter->fillRect(QRect(bar.left(), bar.bottom(), bar.width(), 1),
                              option->palette.dark());
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

QPalette classicPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, color::kButtonFace);
    palette.setColor(QPalette::WindowText, color::kWindowText);
    palette.setColor(QPalette::Base, color::kWindow);
    palette.setColor(QPalette::AlternateBase, color::kButtonLight);
    palette.setColor(QPalette::ToolTipBase, color::kInfoBackground);
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, color::kButtonShadow);
    palette.setColor(QPalette::Text, color::kWindowText);
    palette.setColor(QPalette::Button, color::kButtonFace);
    palette.setColor(QPalette::ButtonText, color::kButtonText);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, color::kButtonLight);
    palette.setColor(QPalette::Dark, color::kButtonShadow);
    palette.setColor(QPalette::Mid, color::kButtonShadow);
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, color::kHighlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, Qt::blue);
    palette.setColor(QPalette::LinkVisited, Qt::darkMagenta);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, color::kButtonShadow);
    return palette;
}

namespace {

// A platform theme may set the application's font after the program has
// set its own: qt6ct does so once the event loop runs, and again whenever
// the desktop's settings change. Menus, message and input boxes and
// tooltips would then grow in the desktop's face; this puts the windows'
// face back at once, before anything is drawn in the other.
class ClassicFontKeeper final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance()
            && event->type() == QEvent::ApplicationFontChange
            && QApplication::font() != defaultFont())
            QApplication::setFont(defaultFont());
        return false;
    }
};

} // namespace

void applyClassicLook()
{
    registerFontSubstitutions();
    QApplication::setStyle(new ClassicStyle);
    QApplication::setPalette(classicPalette());
    // Menus, message and input boxes and tooltips in the face the windows
    // speak in, rather than in the desktop's.
    QApplication::setFont(defaultFont());
    auto *fontKeeper = new ClassicFontKeeper(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(fontKeeper);
    // Tooltips keep a palette of their own, which a platform theme sets.
    QToolTip::setPalette(classicPalette());
    // Every window is laid out left to right, in twips from its left edge,
    // whatever language the desktop reads in.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

} // namespace platform

#include "classic_look.moc"
