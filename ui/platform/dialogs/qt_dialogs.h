#pragma once

#include "ui/platform/dialogs/dialogs.h"

#include <QPointer>
#include <QWidget>

namespace platform {

// The real boxes, shown modal over whichever window is in front.
class QtDialogs final : public Dialogs
{
public:
    void setFallbackParent(QWidget *parent) { m_fallbackParent = parent; }

    Answer message(const QString &text, const QString &title, Icon icon,
                   Buttons buttons) override;
    QString input(const QString &prompt) override;

private:
    QWidget *parentForBox() const;

    QPointer<QWidget> m_fallbackParent;
};

} // namespace platform
