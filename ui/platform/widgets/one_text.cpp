#include "ui/platform/widgets/one_text.h"

#include "ui/platform/widgets/accessible_factory.h"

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

} // namespace

OneText::OneText(QWidget *parent)
    : QWidget(parent)
{
    seeThrough<OneText, OneTextAccessible>();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace platform
