#include "ui/platform/dialogs/input_box.h"

#include "ui/platform/dialogs/dialogs.h"
#include "ui/platform/widgets/announcer.h"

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

bool isKeyboardlessWayland()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    const QList<const QInputDevice *> devices = QInputDevice::devices();
    return std::none_of(devices.begin(), devices.end(), [](const QInputDevice *device) {
        return device->type() == QInputDevice::DeviceType::Keyboard;
    });
}

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return label;
}

} // namespace

InputBox::InputBox(const QString &prompt, QWidget *parent)
    : QDialog(parent)
{
    QLabel *question = plainLabel(prompt, this);
    m_field = new QLineEdit(this);
    m_field->setMaxLength(Dialogs::kLongestAnswer);
    m_field->setValidator(new WholeCharacters([this] { showNotice(true); }, m_field));
    // The prompt names the field for assistive technology.
    question->setBuddy(m_field);
    m_notice = plainLabel(QStringLiteral("The answer can be at most %1 characters long.")
                              .arg(QLocale(QLocale::English).toString(Dialogs::kLongestAnswer)),
                          this);
    m_notice->hide();
    m_announcer = new Announcer(this);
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
    connect(m_field, &QLineEdit::inputRejected, this, [this] { showNotice(true); });
    connect(m_field, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.size() < m_length)
            showNotice(false);
        else if (text.size() >= Dialogs::kLongestAnswer)
            showNotice(true);
        m_length = text.size();
    });

    // Nothing has the focus until the box is the active window; Qt then
    // gives it to the field. A control focused before would hear of it
    // from QDialog while the box is not active yet, and a screen reader
    // told of its caret then takes it for the focus without a word: the
    // question would go unsaid.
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

void InputBox::showNotice(bool shown)
{
    if (shown != m_notice->isHidden())
        return;
    m_notice->setVisible(shown);
    if (shown)
        m_announcer->announce(m_notice->text());
}

} // namespace platform
