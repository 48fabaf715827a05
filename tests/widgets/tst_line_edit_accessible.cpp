/*
 * Tests readLineEditsThroughOwnText, which gives line edits the program's own accessible
 * interface. Line edits that were asked for their interface before that call are still seen
 * through Qt's own. The two are compared on role, state, texts, relations, selection, character
 * rectangles and edits made through them. The questions at, before and after an offset, for each
 * boundary, are checked instead against answers worked out from the text split into items by hand.
 * A watchdog thread ends the run when any one question goes unanswered for more than a second.
 */
#include "ui/platform/widgets/line_edit_accessible.h"

#include <QAccessible>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Ends the test with the question when its answer has not come within a
// second: Qt 6.4's own line edit never answers some, and a hang would hold
// ctest until its time-out.
class Watchdog
{
public:
    // The thread starts when the watchdog is made and runs until it is destroyed. m_thread is
    // declared last, so the mutex and the fields it reads are built before it starts.
    Watchdog()
        : m_thread([this] { watch(); })
    {
    }

    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            // Set under the lock so the waiting predicate sees it; the notify then wakes the
            // thread at once instead of after up to 50 ms.
            m_stop = true;
        }
        m_wake.notify_one();
        // Joined before the members are destroyed, since the thread reads them until it ends.
        m_thread.join();
    }

    void asking(const QString &question)
    {
        std::lock_guard lock(m_mutex);
        m_question = question;
        // The clock restarts with each question, so each call gets its own second.
        m_since = std::chrono::steady_clock::now();
    }

    void answered()
    {
        std::lock_guard lock(m_mutex);
        // An empty question means none is pending, and the watch ignores the clock then.
        m_question.clear();
    }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        // Wakes every 50 ms or when told to stop; the predicate is true only on stop, which ends
        // the loop.
        while (!m_wake.wait_for(lock, 50ms, [this] { return m_stop; })) {
            // qFatal ends the whole process from this thread, so a call hung on the main thread
            // cannot hold the run; the message names the question that hung.
            if (!m_question.isEmpty() && std::chrono::steady_clock::now() - m_since > 1s)
                qFatal("No answer within a second to %s", qPrintable(m_question));
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    QString m_question;
    std::chrono::steady_clock::time_point m_since;
    std::thread m_thread;
};

// Indexed by QAccessible::TextBoundaryType, CharBoundary 0 to LineBoundary 4.
const char *const kBoundaryNames[] = {"character", "word", "sentence", "paragraph", "line"};
// Indexed by step + 1, for the steps -1, 0 and 1.
const char *const kStepNames[] = {"before", "at", "after"};

// An answer as "'text' start-end".
QString answer(const QString &text, int start, int end)
{
    return QStringLiteral("'%1' %2-%3").arg(text).arg(start).arg(end);
}

// What the text, made of the items, holds at the offset (step 0), before
// (-1) or after (1) it. The end of the text is part of the last item, but
// has no character of its own.
QString expected(const QStringList &items, bool characters, int offset, int step)
{
    const int length = int(items.join(QString()).size());
    qsizetype at = 0;
    int start = 0;
    // Adds item sizes to start until it reaches the item holding the offset. For the words "Mary "
    // and "Ann" at offset 6, it stops at item 1 with start 5.
    while (at < items.size() && offset >= start + items[at].size())
        start += int(items[at++].size());
    // An offset at the end runs past every item. For words and larger boundaries it belongs to the
    // last item, so the walk steps back to it. For characters it stays past the end. Words of
    // "Mary Ann" at offset 8 give 'Ann' 5-8; characters at offset 8 give '' 8-8.
    if (at == items.size() && at > 0 && !characters)
        start -= int(items[--at].size());
    const qsizetype wanted = at + step;
    // Before the first item the answer is empty at 0, and past the last it is empty at the text's
    // length. An empty text gives '' 0-0 for every step.
    if (wanted < 0)
        return answer({}, 0, 0);
    if (wanted >= items.size())
        return answer({}, length, length);
    // Before moves start back by the previous item's size; after moves it past the current item.
    // Words of "Mary Ann" at offset 2, after, give 'Ann' 5-8.
    if (step == -1)
        start -= int(items[wanted].size());
    if (step == 1)
        start += int(items[at].size());
    return answer(items[wanted], start, start + int(items[wanted].size()));
}

// A line edit with a label that names it, as a window of its own.
QLineEdit *addLabelledLineEdit(QWidget *window)
{
    auto *label = new QLabel(QStringLiteral("&Name:"), window);
    auto *edit = new QLineEdit(window);
    // The buddy makes the label name the edit, which the tests compare as its accessible name and
    // its relations.
    label->setBuddy(edit);
    label->setGeometry(0, 0, 60, 24);
    edit->setGeometry(60, 0, 200, 24);
    window->resize(280, 40);
    return edit;
}

} // namespace

class TestLineEditAccessible : public QObject
{
    Q_OBJECT

private:
    Watchdog m_watchdog;
    // Seen through Qt's own interface: asked before the program's was
    // installed.
    QWidget m_qtWindow;
    // Made as a member, so it exists and is queried before initTestCase installs the program's
    // interface.
    QLineEdit *m_qtEdit = addLabelledLineEdit(&m_qtWindow);

    QString ask(QLineEdit *edit, int step, int offset, QAccessible::TextBoundaryType boundary)
    {
        QAccessibleTextInterface *text =
            QAccessible::queryAccessibleInterface(edit)->textInterface();
        m_watchdog.asking(QStringLiteral("text %1 offset %2 by %3 in '%4'")
                              .arg(QLatin1String(kStepNames[step + 1])).arg(offset)
                              .arg(QLatin1String(kBoundaryNames[boundary]), edit->text()));
        // -9 is no value any answer gives, so a call that leaves start or end unset shows in the
        // answer it returns.
        int start = -9;
        int end = -9;
        const QString found = step < 0 ? text->textBeforeOffset(offset, boundary, &start, &end)
            : step > 0                 ? text->textAfterOffset(offset, boundary, &start, &end)
                                       : text->textAtOffset(offset, boundary, &start, &end);
        m_watchdog.answered();
        return answer(found, start, end);
    }

private slots:
    void initTestCase()
    {
        m_qtWindow.show();
        // Asked before the call below, so this edit keeps Qt's interface for the comparisons.
        QVERIFY(QAccessible::queryAccessibleInterface(m_qtEdit)->textInterface());
        platform::readLineEditsThroughOwnText();
    }

    // Every question about the text, at each offset, the caret's included,
    // is answered at once with what the text holds.
    void textQuestions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<QStringList>("items");
        struct Text
        {
            QString text;
            QStringList characters;
            QStringList words;
            QStringList sentences;
        };
        const Text texts[] = {
            {QStringLiteral("india"), {"i", "n", "d", "i", "a"}, {"india"}, {"india"}},
            {QStringLiteral("Mary Ann"),
             {"M", "a", "r", "y", " ", "A", "n", "n"},
             {"Mary ", "Ann"},
             {"Mary Ann"}},
            {QString(), {}, {}, {}},
            // A surrogate pair is one character; the face is no word.
            {QStringLiteral("😀Sam"), {"😀", "S", "a", "m"}, {"😀", "Sam"}, {"😀Sam"}},
            {QStringLiteral("  Eve  "), {" ", " ", "E", "v", "e", " ", " "}, {"  ", "Eve  "},
             {"  Eve  "}},
            {QStringLiteral("Hi. Bye!"),
             {"H", "i", ".", " ", "B", "y", "e", "!"},
             {"Hi. ", "Bye!"},
             {"Hi. ", "Bye!"}},
        };
        for (const Text &t : texts) {
            // An empty text has no paragraph or line items. Otherwise both are the whole text, and
            // items takes characters, words, sentences, paragraph and line in boundary order.
            const QStringList whole = t.text.isEmpty() ? QStringList() : QStringList{t.text};
            const QStringList items[] = {t.characters, t.words, t.sentences, whole, whole};
            for (int boundary = QAccessible::CharBoundary; boundary <= QAccessible::LineBoundary;
                 ++boundary) {
                QTest::addRow("%s, %s", t.text.isEmpty() ? "empty" : t.text.toUtf8().constData(),
                              kBoundaryNames[boundary])
                    << t.text << boundary << items[boundary];
            }
        }
    }

    void textQuestions()
    {
        QFETCH(QString, text);
        QFETCH(int, boundary);
        QFETCH(QStringList, items);
        // Guards the data: the items must join back into the text.
        QCOMPARE(items.join(QString()), text);
        const auto type = QAccessible::TextBoundaryType(boundary);
        const bool characters = type == QAccessible::CharBoundary;
        const int length = int(text.size());
        QLineEdit edit(text);
        // Each offset of the text; -1 for its end; -2 for the caret, at each
        // place; -3 and length + 1, which are no offsets of the text.
        struct Question
        {
            int offset;
            int caret;
            int place;
        };
        QList<Question> questions;
        // For "india", of length 5, the offsets are -3, -1 and 0 to 6. -1 asks at place 5, the
        // end, while -3 and 6 have no place and expect '' -1 to -1.
        for (int offset = -3; offset <= length + 1; ++offset) {
            if (offset != -2)
                questions.append({offset, 0, offset == -1 ? length
                                                 : offset > length ? -1
                                                                   : offset});
        }
        // Offset -2 asks at the caret, so the caret is set to each place and the expected answer
        // is that of the caret's offset.
        for (int caret = 0; caret <= length; ++caret)
            questions.append({-2, caret, caret});
        for (int step : {-1, 0, 1}) {
            for (const Question &question : questions) {
                // For questions by offset the caret stays at 0, so an answer that read the caret
                // instead of the offset would differ.
                edit.setCursorPosition(question.caret);
                const QString wanted = question.place < 0
                    ? answer({}, -1, -1)
                    : expected(items, characters, question.place, step);
                const QString found = ask(&edit, step, question.offset, type);
                QVERIFY2(found == wanted,
                         qPrintable(QStringLiteral("%1 offset %2, caret at %3: %4, not %5")
                                        .arg(QLatin1String(kStepNames[step + 1]))
                                        .arg(question.offset)
                                        .arg(question.caret)
                                        .arg(found, wanted)));
            }
        }
    }

    // The text has no attributes: at each offset, one run covers it whole.
    void attributesCoverTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("india") << QStringLiteral("india");
        QTest::newRow("Mary Ann") << QStringLiteral("Mary Ann");
        QTest::newRow("empty") << QString();
        QTest::newRow("face and name") << QStringLiteral("😀Sam");
    }

    void attributesCoverTheText()
    {
        QFETCH(QString, text);
        QLineEdit edit(text);
        QAccessibleTextInterface *answers =
            QAccessible::queryAccessibleInterface(&edit)->textInterface();
        // The end offset is included; each offset must report no attributes and one run over the
        // whole text.
        for (int offset = 0; offset <= text.size(); ++offset) {
            int start = -9;
            int end = -9;
            QCOMPARE(answers->attributes(offset, &start, &end), QString());
            QCOMPARE(answer(text, start, end), answer(text, 0, int(text.size())));
        }
    }

    // Line edits that Qt makes for itself answer the same way.
    void inputBoxField()
    {
        QInputDialog box;
        box.setTextValue(QStringLiteral("india"));
        // The line edit the dialog made for itself, not one the test made.
        auto *field = box.findChild<QLineEdit *>();
        QVERIFY(field);
        // Word at offset 5, the end of "india", is the whole word, 0 to 5.
        QCOMPARE(ask(field, 0, 5, QAccessible::WordBoundary),
                 answer(QStringLiteral("india"), 0, 5));
    }

    // Besides its text questions, a line edit presents itself as Qt's own
    // interface presents it.
    void asQtPresentsIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        const QString mary = QStringLiteral("Mary Ann");
        const QString none;
        QTest::newRow("named by its label") << mary << none << none << false << true << -1 << 0;
        QTest::newRow("named") << mary << QStringLiteral("Person #1") << none << false << true << -1
                               << 0;
        QTest::newRow("empty, with a placeholder")
            << none << none << QStringLiteral("Name") << false << true << -1 << 0;
        QTest::newRow("read only") << mary << none << none << true << true << -1 << 0;
        QTest::newRow("disabled") << mary << none << none << false << false << -1 << 0;
        QTest::newRow("a word selected") << mary << none << none << false << true << 5 << 3;
    }

    void asQtPresentsIt()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, placeholder);
        QFETCH(bool, readOnly);
        QFETCH(bool, enabled);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QWidget ownWindow;
        QLineEdit *own = addLabelledLineEdit(&ownWindow);
        ownWindow.show();
        // Both edits get the same settings, so any difference between them comes from the
        // interface alone.
        for (QLineEdit *edit : {m_qtEdit, own}) {
            edit->setText(text);
            edit->setAccessibleName(name);
            edit->setPlaceholderText(placeholder);
            edit->setReadOnly(readOnly);
            edit->setEnabled(enabled);
            if (selectionStart >= 0)
                edit->setSelection(selectionStart, selectionLength);
        }
        QAccessibleInterface *qt = QAccessible::queryAccessibleInterface(m_qtEdit);
        QAccessibleInterface *ours = QAccessible::queryAccessibleInterface(own);
        QVERIFY(qt != ours);

        QCOMPARE(ours->role(), qt->role());
        QVERIFY(ours->state() == qt->state());
        for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                                    QAccessible::Help, QAccessible::Accelerator})
            QCOMPARE(ours->text(t), qt->text(t));
        QCOMPARE(ours->actionInterface()->actionNames(), qt->actionInterface()->actionNames());
        // Relations are compared by kind and by the other side's name, since the other sides are
        // different objects in the two windows.
        const auto related = [](QAccessibleInterface *side) {
            QStringList names;
            for (const auto &[other, relation] : side->relations())
                names << QString::number(relation) + other->text(QAccessible::Name);
            return names;
        };
        QCOMPARE(related(ours), related(qt));
        QVERIFY(ours->editableTextInterface());

        QAccessibleTextInterface *qtText = qt->textInterface();
        QAccessibleTextInterface *ownText = ours->textInterface();
        QCOMPARE(ownText->characterCount(), qtText->characterCount());
        QCOMPARE(ownText->text(0, ownText->characterCount()),
                 qtText->text(0, qtText->characterCount()));
        QCOMPARE(ownText->cursorPosition(), qtText->cursorPosition());
        QCOMPARE(ownText->selectionCount(), qtText->selectionCount());
        int qtStart = 0, qtEnd = 0, ownStart = 0, ownEnd = 0;
        qtText->selection(0, &qtStart, &qtEnd);
        ownText->selection(0, &ownStart, &ownEnd);
        QCOMPARE(answer({}, ownStart, ownEnd), answer({}, qtStart, qtEnd));
        // Character rectangles are in screen coordinates; taking away each edit's corner makes
        // them comparable, though the windows stand in different places.
        const QPoint qtCorner = m_qtEdit->mapToGlobal(QPoint(0, 0));
        const QPoint ownCorner = own->mapToGlobal(QPoint(0, 0));
        for (int offset = 0; offset <= text.size(); ++offset) {
            const QRect place = ownText->characterRect(offset).translated(-ownCorner);
            QCOMPARE(place, qtText->characterRect(offset).translated(-qtCorner));
            // Only a valid rectangle has a centre to ask back for its offset.
            if (place.isValid())
                QCOMPARE(ownText->offsetAtPoint(place.center() + ownCorner),
                         qtText->offsetAtPoint(place.center() + qtCorner));
        }
    }

    // Assistive technology edits the text and moves the caret and the
    // selection as through Qt's own interface.
    void editsAsQtDoes()
    {
        QWidget ownWindow;
        QLineEdit *own = addLabelledLineEdit(&ownWindow);
        // Earlier rows of asQtPresentsIt may have left Qt's edit disabled or read only; it is
        // reset so the edits below apply to both edits alike.
        m_qtEdit->setEnabled(true);
        m_qtEdit->setReadOnly(false);
        // Applies one change through each interface in turn, then checks that text, caret,
        // selection start and selected text match.
        const auto both = [&](auto &&change) {
            change(QAccessible::queryAccessibleInterface(m_qtEdit));
            change(QAccessible::queryAccessibleInterface(own));
            QCOMPARE(own->text(), m_qtEdit->text());
            QCOMPARE(own->cursorPosition(), m_qtEdit->cursorPosition());
            QCOMPARE(own->selectionStart(), m_qtEdit->selectionStart());
            QCOMPARE(own->selectedText(), m_qtEdit->selectedText());
        };
        both([](QAccessibleInterface *i) {
            i->setText(QAccessible::Value, QStringLiteral("Mary"));
        });
        both([](QAccessibleInterface *i) {
            i->editableTextInterface()->insertText(4, QStringLiteral(" Ann"));
        });
        both([](QAccessibleInterface *i) {
            i->editableTextInterface()->replaceText(0, 4, QStringLiteral("Eve"));
        });
        both([](QAccessibleInterface *i) { i->editableTextInterface()->deleteText(0, 1); });
        both([](QAccessibleInterface *i) { i->textInterface()->setCursorPosition(2); });
        // Selection 0 is set from 1 to 4, then removed, and a new one from 3 to 6 is added.
        both([](QAccessibleInterface *i) { i->textInterface()->setSelection(0, 1, 4); });
        both([](QAccessibleInterface *i) { i->textInterface()->removeSelection(0); });
        both([](QAccessibleInterface *i) { i->textInterface()->addSelection(3, 6); });
        both([](QAccessibleInterface *i) { i->textInterface()->scrollToSubstring(1, 3); });
    }
};

QTEST_MAIN(TestLineEditAccessible)
#include "tst_line_edit_accessible.moc"
