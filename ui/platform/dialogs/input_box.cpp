#include "ui/platform/dialogs/input_box.h"

#include "ui/platform/dialogs/dialogs.h"
#include "ui/platform/widgets/accessible_factory.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QInputDevice>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace platform {
namespace {

// Stands in for Qt 6.4's maxLength, which counts 16-bit units: text typed,
// pasted or set at the limit is cut after the first half of a character
// made of two (an emoji), and the field would hold that half. The half is
// taken away again, so that the character is refused whole.
class WholeCharacters final : public QValidator
{
public:
    WholeCharacters(std::function<void()> refused, QObject *parent)
        : QValidator(parent)
        , m_refused(std::move(refused))
    {
    }

    State validate(QString &text, int &cursor) const override
    {
        if (cursor > 0 && text.at(cursor - 1).isHighSurrogate()
            && (cursor == text.size() || !text.at(cursor).isLowSurrogate())) {
            text.remove(--cursor, 1);
            m_refused();
        }
        return Acceptable;
    }

private:
    std::function<void()> m_refused;
};

// The line under the field that tells of the limit. Assistive technology
// sees a notification named by the line's words, which a screen reader
// speaks each time the line shows.
class LimitNotice final : public QLabel
{
    Q_OBJECT

public:
    explicit LimitNotice(QWidget *parent);
};

LimitNotice::LimitNotice(QWidget *parent)
    : QLabel(parent)
{
    seeThrough<LimitNotice, AccessibleAs<QAccessible::Notification>>();
    setTextFormat(Qt::PlainText);
    setText(QStringLiteral("The answer can be at most %1 characters long.")
                .arg(QLocale(QLocale::English).toString(Dialogs::kLongestAnswer)));
    setAccessibleName(text());
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    hide();
}

bool isKeyboardlessWayland()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    const QList<const QInputDevice *> devices = QInputDevice::devices();
    return std::none_of(devices.begin(), devices.end(), [](const QInputDevice *device) {
        return device->type() == QInputDevice::DeviceType::Keyboard;
    });
}

} // namespace

InputBox::InputBox(const QString &prompt, QWidget *parent)
    : QDialog(parent)
{
    auto *question = new QLabel(this);
    question->setTextFormat(Qt::PlainText);
    question->setText(prompt);
    question->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_field = new QLineEdit(this);
    m_field->setMaxLength(Dialogs::kLongestAnswer);
    // The prompt names the field for assistive technology.
    question->setBuddy(m_field);
    m_notice = new LimitNotice(this);
    m_field->setValidator(new WholeCharacters([this] { m_notice->show(); }, m_field));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    layout->addWidget(question);
    layout->addWidget(m_field);
    layout->addWidget(m_notice);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // What the field refuses, it refuses at the limit.
    connect(m_field, &QLineEdit::inputRejected, m_notice, &QWidget::show);
    connect(m_field, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.size() < m_length)
            m_notice->hide();
        else if (text.size() >= Dialogs::kLongestAnswer)
            m_notice->show();
        m_length = text.size();
    });

    // Nothing has the focus until the box is the active window; Qt then
    // gives it to the field. A field focused before showing gets a focus-in
    // of QDialog's own while the box is not active yet and tells assistive
    // technology of its selection; a screen reader that took the field for
    // the focus then said nothing when the box came up: no question.
    if (isKeyboardlessWayland()) {
        // Where the compositor offers no keyboard at all (a headless one),
        // Qt 6.4 crashes drawing the cursor of an empty text field: it asks
        // its Wayland input method, which has no keyboard to serve, which way
        // to write. Nobody could type there anyway; the field hands the
        // focus to OK, and the answer still goes in through assistive
        // technology.
        m_field->setFocusProxy(buttons->button(QDialogButtonBox::Ok));
    }
}

QString InputBox::answer() const
{
    return m_field->text();
}

} // namespace platform

#include "input_box.moc"
