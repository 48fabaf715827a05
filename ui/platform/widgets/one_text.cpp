#include "ui/platform/widgets/one_text.h"

#include <QAccessibleWidget>

namespace platform {

namespace {

// One label, without the labels it holds.
class OneTextAccessible final : public QAccessibleWidget
{
public:
    explicit OneTextAccessible(QWidget *box)
        : QAccessibleWidget(box, QAccessible::StaticText)
    {
    }

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    // Where the labels show: the box may be larger.
    QRect rect() const override
    {
        const QRect shown = widget()->childrenRect();
        return {widget()->mapToGlobal(shown.topLeft()), shown.size()};
    }
};

QAccessibleInterface *accessibleFor(const QString &, QObject *object)
{
    if (auto *box = qobject_cast<OneText *>(object))
        return new OneTextAccessible(box);
    return nullptr;
}

} // namespace

OneText::OneText(QWidget *parent)
    : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace platform
