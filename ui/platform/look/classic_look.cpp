#include "ui/platform/look/classic_look.h"

#include "ui/platform/look/classic_style.h"
#include "ui/platform/look/colors.h"
#include "ui/platform/look/fonts.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyle>
#include <QToolTip>

namespace platform {

QPalette classicPalette()
{
    QPalette palette;
    const auto set = [&palette](QPalette::ColorRole role, quint32 value) {
        palette.setColor(role, systemOrFixedColor(value));
    };
    set(QPalette::Window, color::kButtonFace);
    set(QPalette::WindowText, color::kWindowText);
    set(QPalette::Base, color::kWindow);
    set(QPalette::AlternateBase, color::kButtonLight);
    set(QPalette::ToolTipBase, color::kInfoBackground);
    set(QPalette::ToolTipText, color::kInfoText);
    set(QPalette::PlaceholderText, color::kGrayText);
    set(QPalette::Text, color::kWindowText);
    set(QPalette::Button, color::kButtonFace);
    set(QPalette::ButtonText, color::kButtonText);
    set(QPalette::BrightText, color::kButtonHighlight);
    set(QPalette::Light, color::kButtonHighlight);
    set(QPalette::Midlight, color::kButtonLight);
    set(QPalette::Dark, color::kButtonShadow);
    set(QPalette::Mid, color::kButtonShadow);
    set(QPalette::Shadow, color::kButtonDarkShadow);
    set(QPalette::Highlight, color::kHighlight);
    set(QPalette::HighlightedText, color::kHighlightText);
    set(QPalette::Link, color::kBlue);
    palette.setColor(QPalette::LinkVisited, paletteColor(platform::palette::kDarkMagenta));
    // Disabled text is grey.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, systemOrFixedColor(color::kGrayText));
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
