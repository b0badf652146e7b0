// The main window on a desktop's accessibility bus (at-spi), as a screen
// reader meets it: the tree that it reads, and the changes that it hears of.
// Run by with_desktop_bus.sh on an X server and session bus of their own.
#include <QAccessible>
#include <QApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <vector>

#include "ui/Unit1.h"
#include "ui/app_setup.h"
#include "ui/game_timer.h"
#include "ui/help_window.h"
#include "ui/label.h"
#include "ui/picture_box.h"
#include "qt_test_arguments.h"
#include "window_fixture.h"

namespace {

// One object of the tree as the screen reader's side reads it.
struct Node {
    int depth;
    QString role;
    QString name;
    QString text;  // "<none>" where it offers no text
    bool showing;
};

QString FromJson(const QString& json)
{
    return QJsonDocument::fromJson(("[" + json + "]").toUtf8()).array().at(0).toString();
}

// Reads this program's tree over the bus in another process, while this one
// goes on answering the bus.
std::vector<Node> ReadTree()
{
    QProcess reader;
    QEventLoop answering;
    QObject::connect(&reader, &QProcess::finished, &answering, &QEventLoop::quit);
    QTimer::singleShot(60000, &answering, &QEventLoop::quit);
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(READ_TREE_SCRIPT), QString::number(QCoreApplication::applicationPid())});
    answering.exec();
    if (reader.state() != QProcess::NotRunning) {
        reader.kill();
        reader.waitForFinished();
    }
    if (reader.exitCode() != 0)
        qWarning() << reader.readAllStandardError();
    std::vector<Node> tree;
    for (const QString& line : QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() != 5)
            continue;
        tree.push_back({fields[0].toInt(), fields[1], FromJson(fields[2]),
                        fields[3] == QStringLiteral("-") ? QStringLiteral("<none>") : FromJson(fields[3]),
                        fields[4] == QStringLiteral("showing")});
    }
    return tree;
}

// The controls of the window's client area, in their order.
std::vector<Node> Controls(const std::vector<Node>& tree)
{
    std::vector<Node> controls;
    bool inClientArea = false;
    for (const Node& node : tree) {
        if (node.depth == 1)
            inClientArea = node.role == QStringLiteral("filler");
        else if (inClientArea && node.depth == 2)
            controls.push_back(node);
    }
    return controls;
}

// What a label tells of a change of its text.
struct TextChange {
    QObject* object;
    QString removed;
    QString inserted;
};

// Keeps the accessibility events that would go to the bus while it lives.
class HeardEvents {
public:
    HeardEvents()
    {
        Current() = this;
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            HeardEvents& heard = *Current();
            heard.types.emplace_back(event->object(), event->type());
            if (event->type() == QAccessible::TextUpdated) {
                auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
                heard.textChanges.push_back({event->object(), update->textRemoved(), update->textInserted()});
            }
            if (event->type() == QAccessible::Focus) {
                QAccessibleInterface* focused = event->accessibleInterface();
                heard.focused.push_back(focused ? focused->text(QAccessible::Name) : QString());
            }
        });
    }
    ~HeardEvents()
    {
        QAccessible::installUpdateHandler(nullptr);
        Current() = nullptr;
    }
    HeardEvents(const HeardEvents&) = delete;
    HeardEvents& operator=(const HeardEvents&) = delete;

    std::vector<TextChange> changesOf(QObject* object) const
    {
        std::vector<TextChange> found;
        std::copy_if(textChanges.begin(), textChanges.end(), std::back_inserter(found),
                     [&](const TextChange& change) { return change.object == object; });
        return found;
    }
    int count(QObject* object, QAccessible::Event type) const
    {
        return static_cast<int>(std::count(types.begin(), types.end(), std::pair(object, type)));
    }
    // Where an event of a type was first heard; -1 when it was not.
    int first(QObject* object, QAccessible::Event type) const
    {
        const auto found = std::find(types.begin(), types.end(), std::pair(object, type));
        return found == types.end() ? -1 : static_cast<int>(found - types.begin());
    }
    void clear()
    {
        types.clear();
        textChanges.clear();
        focused.clear();
    }

    std::vector<std::pair<QObject*, QAccessible::Event>> types;
    std::vector<TextChange> textChanges;
    QStringList focused;  // the names of what took the focus

private:
    static HeardEvents*& Current()
    {
        static HeardEvents* current = nullptr;
        return current;
    }
};

}  // namespace

class AccessibilityBusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        GameTimer::SetFrozenForTests(true);
        QVERIFY2(QTest::qWaitFor([] { return QAccessible::isActive(); }, 20000),
                 "Qt never reached the accessibility bus");
    }

    // Every control named, the question's text shown, and shown anew after a tick.
    void theTreeNamesEveryControlAndShowsTheQuestion()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        RunTitle(form);
        form.BitBtnStart->click();

        std::vector<Node> controls = Controls(ReadTree());
        const auto widgets = form.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(controls.size(), std::size_t(widgets.size()));
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Node& node = controls[i];
            const QString control = widgets[int(i)]->objectName();
            QVERIFY2(node.role != QStringLiteral("filler") || control == QStringLiteral("MediaPlayer1"),
                     qPrintable(control));
            // Only a label with nothing to show goes unnamed, and it is not showing.
            QVERIFY2(!node.name.isEmpty() || (node.text.isEmpty() && !node.showing), qPrintable(control));
        }
        const Node question = controls[1];
        QCOMPARE(question.role, QStringLiteral("label"));
        QCOMPARE(question.name, form.LblQ->text());
        QCOMPARE(question.text, form.LblQ->text());
        QVERIFY(question.showing);
        QCOMPARE(controls[2].text, QStringLiteral("100 "));

        const QString before = form.LblQ->text();
        form.Timer1Timer();
        QVERIFY(form.LblQ->text() != before);
        controls = Controls(ReadTree());
        QCOMPARE(controls[1].name, form.LblQ->text());
        QCOMPARE(controls[1].text, form.LblQ->text());
        QCOMPARE(controls[2].text, QStringLiteral("90 "));
    }

    // The question tells every new shuffle, from the title on.
    void theQuestionTellsEveryNewShuffle()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        HeardEvents heard;
        form.Timer1Timer();
        const QString firstTitle = form.LblQ->text();
        std::vector<TextChange> changes = heard.changesOf(form.LblQ);
        QCOMPARE(changes.size(), std::size_t(1));
        QCOMPARE(changes[0].removed, QString());
        QCOMPARE(changes[0].inserted, firstTitle);
        QCOMPARE(heard.count(form.LblQ, QAccessible::NameChanged), 1);
        // The question bar was an empty black bar, left out until now.
        QCOMPARE(heard.count(form.LblQ, QAccessible::ObjectShow), 1);
        QCOMPARE(heard.changesOf(form.LblTitle).size(), std::size_t(1));

        for (int tick = 2; tick <= 5; ++tick)
            form.Timer1Timer();
        form.BitBtnStart->click();
        heard.clear();
        const QString before = form.LblQ->text();
        form.Timer1Timer();
        changes = heard.changesOf(form.LblQ);
        QCOMPARE(changes.size(), std::size_t(1));
        QCOMPARE(changes[0].removed, before);
        QCOMPARE(changes[0].inserted, form.LblQ->text());
        QVERIFY(changes[0].inserted != before);
        QCOMPARE(heard.count(form.LblQ, QAccessible::NameChanged), 1);
        QCOMPARE(heard.count(form.LblQ, QAccessible::ObjectShow), 0);
        // The points fall with the same tick.
        changes = heard.changesOf(form.LblScore);
        QCOMPARE(changes.size(), std::size_t(1));
        QCOMPARE(changes[0].removed, QStringLiteral("100 "));
        QCOMPARE(changes[0].inserted, QStringLiteral("90 "));

        // The last tick falls below the last shuffle and leaves the question
        // as it was: nothing is heard of it then.
        bool leftAsItWas = false;
        for (int tick = 2; tick <= 10; ++tick) {
            heard.clear();
            const QString shown = form.LblQ->text();
            form.Timer1Timer();
            const int changed = form.LblQ->text() != shown ? 1 : 0;
            leftAsItWas = leftAsItWas || changed == 0;
            QCOMPARE(int(heard.changesOf(form.LblQ).size()), changed);
            QCOMPARE(heard.count(form.LblQ, QAccessible::NameChanged), changed);
        }
        QVERIFY(leftAsItWas);
        QVERIFY(form.BitBtnStart->isEnabled());  // the time is out
    }

    // A label tells of its text only when the text changes, and comes and
    // goes with it only while it is shown.
    void aLabelTellsOnlyARealChange()
    {
        QWidget window;
        window.resize(200, 40);
        GameLabel label(&window, QStringLiteral("l"), {0, 0, 200, 20});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        HeardEvents heard;
        const auto told = [&](QAccessible::Event type) { return heard.count(&label, type); };
        const QString text = QStringLiteral("さるもきからおちる");
        for (const QString& shown : {text, QString()}) {
            heard.clear();
            label.setText(shown);
            label.setText(shown);
            QCOMPARE(heard.changesOf(&label).size(), std::size_t(1));
            QCOMPARE(told(QAccessible::NameChanged), 1);
            QCOMPARE(told(QAccessible::ObjectShow), shown.isEmpty() ? 0 : 1);
            QCOMPARE(told(QAccessible::ObjectHide), shown.isEmpty() ? 1 : 0);
        }
        label.hide();
        heard.clear();
        label.setText(text);
        QCOMPARE(heard.changesOf(&label).size(), std::size_t(1));
        QCOMPARE(told(QAccessible::ObjectShow), 0);
    }

    // What a player listens for at the end of a question and of a block.
    void theResultsAreHeard()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);
        form.BitBtnStart->click();
        HeardEvents heard;
        Answer(form);
        QCOMPARE(heard.count(form.ImageSeikai, QAccessible::ObjectShow), 1);
        QCOMPARE(heard.changesOf(form.LblTotalScore).back().inserted, QStringLiteral("100/400 "));

        // The tenth question unanswered: its answer is shown, and the block fails.
        form.State.QuestionNo = 9;
        form.BitBtnStart->click();
        heard.clear();
        for (int tick = 0; tick < 10; ++tick)
            form.Timer1Timer();
        QCOMPARE(heard.changesOf(form.LblSeikai).back().inserted, AnswerOf(form));
        QCOMPARE(heard.count(form.LblSeikai, QAccessible::ObjectShow), 1);
        QCOMPARE(heard.count(form.ImageGameOver, QAccessible::ObjectShow), 1);

        // A new game clears the question: it is left out again.
        heard.clear();
        form.StartOver();
        QCOMPARE(heard.count(form.LblQ, QAccessible::ObjectHide), 1);
        QVERIFY(QAccessible::queryAccessibleInterface(form.LblQ)->state().invisible);
    }

    // The help as a screen reader reads it: a document whose text has none
    // of the marks Qt keeps for tables, with its headings and links as its
    // children, left out of what is shown on the screen (a flat review would
    // read them twice) until the keys move to one. That one then takes the
    // focus, for the reader to say it, and the document takes the focus
    // back before its caret moves on: a reader follows a caret only in what
    // it knows to have the focus.
    void theHelpIsReadAsADocument()
    {
        HelpWindow help;
        help.ShowFile(QStringLiteral(HELP_FILE), 1);
        QVERIFY(QTest::qWaitForWindowActive(&help));
        HelpBrowser* browser = help.browser();
        browser->setFocus();
        QVERIFY(browser->hasFocus());

        const std::vector<Node> tree = ReadTree();
        const auto document = std::find_if(tree.begin(), tree.end(),
                                           [](const Node& node) { return node.role == QStringLiteral("document frame"); });
        QVERIFY(document != tree.end());
        QCOMPARE(document->text, browser->ReadableText());
        QVERIFY(!document->text.contains(QChar(0xFDD0)) && !document->text.contains(QChar(0xFDD1)));
        QVERIFY(document->text.contains(QStringLiteral("小\t速い\t1.2 倍（最初は 120 点）\n")));
        QStringList headings;
        int links = 0;
        for (auto node = document + 1; node != tree.end() && node->depth > document->depth; ++node) {
            QVERIFY2(node->depth == document->depth + 1 && !node->showing, qPrintable(node->name));
            if (node->role == QStringLiteral("heading"))
                headings << node->name;
            else if (node->role == QStringLiteral("link"))
                ++links;
            else
                QFAIL(qPrintable(node->role));
        }
        QCOMPARE(headings.value(1), QStringLiteral("文字の入力"));
        QVERIFY(links > 5);

        HeardEvents heard;
        QTest::keyClick(browser, Qt::Key_H);
        QCOMPARE(heard.focused, QStringList{QStringLiteral("文字の入力")});
        heard.clear();
        QTest::keyClick(browser, Qt::Key_Down);
        QCOMPARE(heard.focused.size(), 1);
        const int focus = heard.first(browser, QAccessible::Focus);
        const int caret = heard.first(browser, QAccessible::TextCaretMoved);
        QVERIFY(focus >= 0 && caret > focus);
        // The next line is read where it is, with no new focus.
        heard.clear();
        QTest::keyClick(browser, Qt::Key_Down);
        QCOMPARE(heard.focused.size(), 0);
        QCOMPARE(heard.count(browser, QAccessible::TextCaretMoved), 1);
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    AccessibilityBusTest test;
    return QTest::qExec(&test, WithoutCrashHandler(app.arguments()));
}

#include "accessibility_bus_test.moc"
