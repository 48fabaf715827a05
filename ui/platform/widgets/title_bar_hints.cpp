#include "ui/platform/widgets/title_bar_hints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// The Motif window manager hints, as window managers read them.
struct MotifWmHints
{
    std::uint32_t flags = 0;
    std::uint32_t functions = 0;
    std::uint32_t decorations = 0;
    std::int32_t inputMode = 0;
    std::uint32_t status = 0;
};

constexpr std::uint32_t kHintsFunctions = 1u << 0;
constexpr std::uint32_t kHintsDecorations = 1u << 1;

constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kFunctionMinimise = 1u << 3;
constexpr std::uint32_t kFunctionClose = 1u << 5;

constexpr std::uint32_t kDecorationBorder = 1u << 1;
constexpr std::uint32_t kDecorationTitle = 1u << 3;
constexpr std::uint32_t kDecorationMenu = 1u << 4;
constexpr std::uint32_t kDecorationMinimise = 1u << 5;

MotifWmHints hintsFor(TitleBarButtons buttons)
{
    MotifWmHints hints;
    hints.flags = kHintsFunctions | kHintsDecorations;
    hints.functions = kFunctionMove | kFunctionClose;
    hints.decorations = kDecorationBorder | kDecorationTitle | kDecorationMenu;
    if (buttons == TitleBarButtons::MinimiseAndClose) {
        hints.functions |= kFunctionMinimise;
        hints.decorations |= kDecorationMinimise;
    }
    return hints;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t found = reply->atom;
    std::free(reply);
    return found;
}

void writeMotifHints(QWidget *window, TitleBarButtons buttons)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    const xcb_atom_t motifHints = atom(connection, "_MOTIF_WM_HINTS");
    if (motifHints == XCB_ATOM_NONE)
        return;
    const MotifWmHints hints = hintsFor(buttons);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window->winId()), motifHints, motifHints, 32,
                        sizeof(hints) / sizeof(std::uint32_t), &hints);
    xcb_flush(connection);
}

class TitleBarHints final : public QObject
{
public:
    TitleBarHints(QWidget *window, TitleBarButtons buttons)
        : QObject(window)
        , m_buttons(buttons)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt writes its hints as it makes the native window; the show
        // event comes after that and before the window is mapped, when
        // the window manager reads them.
        if (event->type() == QEvent::Show && !event->spontaneous())
            writeMotifHints(static_cast<QWidget *>(watched), m_buttons);
        return false;
    }

private:
    TitleBarButtons m_buttons;
};

} // namespace

void askForTitleBarButtons(QWidget *window, TitleBarButtons buttons)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    window->installEventFilter(new TitleBarHints(window, buttons));
}

} // namespace platform
