// The main window on a desktop's accessibility bus (at-spi), as a screen
// reader meets it: the tree that it reads, and the changes that it hears of.
// Run by with_desktop_bus.sh on an X server and session bus of their own.
#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <vector>

#include "ui/Unit1.h"
#include "ui/app_setup.h"
#include "ui/game_timer.h"
#include "ui/help_window.h"
#include "ui/label.h"
#include "ui/menu_item.h"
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

// The tree as read_accessibility_tree.py prints it.
std::vector<Node> ParseTree(const QString& lines)
{
    std::vector<Node> tree;
    for (const QString& line : lines.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() != 5)
            continue;
        tree.push_back({fields[0].toInt(), fields[1], FromJson(fields[2]),
                        fields[3] == QStringLiteral("-") ? QStringLiteral("<none>") : FromJson(fields[3]),
                        fields[4] == QStringLiteral("showing")});
    }
    return tree;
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
    return ParseTree(QString::fromUtf8(reader.readAllStandardOutput()));
}

// A reader that stays, as a screen reader does, and keeps the states it has
// read: it reads the tree again each time it is asked, after it has heard
// what this program told of since.
class StayingReader {
public:
    StayingReader()
    {
        reader_.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(READ_TREE_SCRIPT),
                                                           QString::number(QCoreApplication::applicationPid()),
                                                           QStringLiteral("--again")});
    }
    ~StayingReader()
    {
        reader_.closeWriteChannel();
        if (!reader_.waitForFinished(10000))
            reader_.kill();
        reader_.waitForFinished();
    }
    StayingReader(const StayingReader&) = delete;
    StayingReader& operator=(const StayingReader&) = delete;

    // The tree as the reader first reads it.
    std::vector<Node> first() { return nextTree(); }
    // The new names the reader heard of before the last tree, as "ROLE NAME"
    // ("ROLE -" for news without the name).
    QStringList heardNames() const { return heardNames_; }
    // The tree as the reader knows it now.
    std::vector<Node> again()
    {
        reader_.write("\n");
        return nextTree();
    }

private:
    // This program goes on answering the bus while the reader reads.
    std::vector<Node> nextTree()
    {
        QEventLoop answering;
        QObject::connect(&reader_, &QProcess::readyReadStandardOutput, &answering, [&] {
            read_ += QString::fromUtf8(reader_.readAllStandardOutput());
            if (read_.contains(QStringLiteral("\n--\n")) || read_.startsWith(QStringLiteral("--\n")))
                answering.quit();
        });
        QObject::connect(&reader_, &QProcess::finished, &answering, &QEventLoop::quit);
        QTimer::singleShot(60000, &answering, &QEventLoop::quit);
        answering.exec();
        const qsizetype end = read_.indexOf(QStringLiteral("--\n"));
        if (end < 0) {
            qWarning() << reader_.readAllStandardError();
            return {};
        }
        const QString output = read_.left(end);
        const std::vector<Node> tree = ParseTree(output);
        heardNames_.clear();
        for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(u'\t');
            if (fields.size() == 3 && fields[0] == QStringLiteral("name"))
                heardNames_ << fields[1] + u' ' + (fields[2] == QStringLiteral("-") ? fields[2] : FromJson(fields[2]));
        }
        read_ = read_.mid(end + 3);
        return tree;
    }

    QProcess reader_;
    QString read_;
    QStringList heardNames_;
};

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
            // A menu's command or a menu of the bar is told of as a child of its owner.
            QAccessibleInterface* about = event->accessibleInterface();
            heard.types.emplace_back(about ? about->object() : event->object(), event->type());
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
            // Only what shows nothing (an empty label, the decoration) goes
            // unnamed, and it is not showing.
            QVERIFY2(!node.name.isEmpty() || !node.showing, qPrintable(control));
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

    // The answer box takes the focus before it tells of its caret, when a
    // question starts and when a paused one resumes: told the other way
    // round, a screen reader moves into it without a word.
    void theAnswerBoxIsFocusedBeforeItsCaretMoves()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        QVERIFY(QTest::qWaitForWindowActive(&form));
        RunTitle(form);
        QVERIFY(form.BitBtnStart->hasFocus());
        HeardEvents heard;
        const auto focusFirst = [&] {
            const auto first = std::find_if(heard.types.begin(), heard.types.end(), [&](const auto& event) {
                return event.first == form.EditAns &&
                       (event.second == QAccessible::Focus || event.second == QAccessible::TextCaretMoved ||
                        event.second == QAccessible::TextSelectionChanged);
            });
            return first != heard.types.end() && first->second == QAccessible::Focus;
        };
        // The first question, the second after a typed answer, and a resume.
        QTest::keyClick(form.BitBtnStart, Qt::Key_Return);
        QVERIFY(form.EditAns->hasFocus());
        QVERIFY(focusFirst());
        Answer(form);
        QVERIFY(form.BitBtnStart->hasFocus());
        heard.clear();
        QTest::keyClick(form.BitBtnStart, Qt::Key_Return);
        QCOMPARE(form.EditAns->text(), QString());
        QVERIFY(focusFirst());
        QTest::keyClicks(form.EditAns, QStringLiteral("sa"));
        form.BGM1Click();
        QVERIFY(form.BitBtnSaikai->hasFocus());
        heard.clear();
        QTest::keyClick(form.BitBtnSaikai, Qt::Key_Space);
        QVERIFY(form.EditAns->hasFocus());
        QCOMPARE(form.EditAns->text(), QStringLiteral("さ"));
        QVERIFY(!form.EditAns->hasSelectedText());
        QVERIFY(focusFirst());
    }

    // A picture or a label that a screen reader met hidden is read once it
    // shows: the right-answer picture, and the answer after a timeout.
    void whatShowsIsReadByAReaderThatMetItHidden()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        RunTitle(form);
        form.BitBtnStart->click();
        const auto widgets = form.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const auto node = [&](const std::vector<Node>& tree, QWidget* control) {
            const std::vector<Node> controls = Controls(tree);
            const auto index = std::size_t(widgets.indexOf(control));
            return index < controls.size() ? controls[index] : Node{-1, {}, {}, {}, false};
        };
        StayingReader reader;
        std::vector<Node> tree = reader.first();
        QCOMPARE(node(tree, form.ImageSeikai).role, QStringLiteral("image"));
        QVERIFY(!node(tree, form.ImageSeikai).showing);
        QVERIFY(!node(tree, form.LblSeikai).showing);

        Answer(form);
        tree = reader.again();
        QVERIFY(node(tree, form.ImageSeikai).showing);

        // The next question times out: its answer shows, the picture goes.
        form.BitBtnStart->click();
        for (int tick = 0; tick < 10; ++tick)
            form.Timer1Timer();
        QVERIFY(form.BitBtnStart->isEnabled());
        tree = reader.again();
        QVERIFY(!node(tree, form.ImageSeikai).showing);
        const Node answer = node(tree, form.LblSeikai);
        QVERIFY(answer.showing);
        QCOMPARE(answer.text, AnswerOf(form));

        // A label comes and goes with its text: a new game empties the
        // question, which a reader meets so, and the first question fills it.
        form.StartOver();
        StayingReader newcomer;
        tree = newcomer.first();
        QVERIFY(!node(tree, form.LblQ).showing);
        form.BitBtnStart->click();
        tree = newcomer.again();
        QVERIFY(node(tree, form.LblQ).showing);
        QCOMPARE(node(tree, form.LblQ).text, form.LblQ->text());
    }

    // The display time tells a screen reader its new name, which carries
    // the mark over its position, with each move, and offers no number.
    void theDisplayTimeTellsItsNewName()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        RunTitle(form);
        const auto widgets = form.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        StayingReader reader;
        std::vector<Node> controls = Controls(reader.first());
        const auto slider = std::size_t(widgets.indexOf(form.TrackBar1));
        QVERIFY(slider < controls.size());
        QCOMPARE(controls[slider].role, QStringLiteral("slider"));
        QCOMPARE(controls[slider].name, QStringLiteral("問題文の表示時間：中"));
        QCOMPARE(controls[slider].text, QStringLiteral("中"));
        form.TrackBar1->setValue(2);
        controls = Controls(reader.again());
        // The points of a question change with the display time: their label
        // is heard of too.
        QCOMPARE(reader.heardNames().filter(QStringLiteral("slider")),
                 QStringList{QStringLiteral("slider 問題文の表示時間：大")});
        QCOMPARE(controls[slider].name, QStringLiteral("問題文の表示時間：大"));
        QCOMPARE(controls[slider].text, QStringLiteral("大"));
    }

    // A menu opened by F10 or by the arrows is the last thing a screen
    // reader hears has the focus, and so it says the menu's name: Qt gives
    // the focus back to the window's control once the menu before it has
    // closed, after the new one has opened.
    void aMenuOpenedByKeyHasTheLastFocus()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        QVERIFY(QTest::qWaitForWindowActive(&form));
        RunTitle(form);
        HeardEvents heard;
        const auto lastFocus = [&]() -> QObject* {
            for (auto event = heard.types.rbegin(); event != heard.types.rend(); ++event)
                if (event->second == QAccessible::Focus)
                    return event->first;
            return nullptr;
        };
        QTest::keyClick(form.focusWidget(), Qt::Key_F10);
        QCOMPARE(lastFocus(), static_cast<QObject*>(form.N9->action()));
        QTest::keyClick(form.N9->menu(), Qt::Key_Right);
        QCOMPARE(lastFocus(), static_cast<QObject*>(form.N6->action()));
        QTest::keyClick(form.N6->menu(), Qt::Key_Down);
        QCOMPARE(lastFocus(), static_cast<QObject*>(form.H1->action()));
        QTest::keyClick(form.N6->menu(), Qt::Key_Left);
        QCOMPARE(lastFocus(), static_cast<QObject*>(form.N9->action()));
        QTest::keyClick(form.N9->menu(), Qt::Key_Escape);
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

    // The game speaks while the desktop says a screen reader runs: read when
    // the window is up, then followed as the desktop turns it on and off.
    void theVoiceFollowsTheScreenReader()
    {
        const auto setScreenReader = [](bool on) {
            QDBusMessage set = QDBusMessage::createMethodCall(
                QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
            set << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled")
                << QVariant::fromValue(QDBusVariant(on));
            const QDBusMessage reply = QDBusConnection::sessionBus().call(set);
            QVERIFY2(reply.type() != QDBusMessage::ErrorMessage, qPrintable(reply.errorMessage()));
        };
        setScreenReader(false);
        {
            StartedWindow w;
            QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
            RunTitle(*w.form);
            QTest::qWait(200);
            QVERIFY(!w.form->Voice().Speaking());
            setScreenReader(true);
            QVERIFY(QTest::qWaitFor([&] { return w.form->Voice().Speaking(); }, 5000));
            w.form->BitBtnStart->click();
            QCOMPARE(w.said.size(), 1);
            setScreenReader(false);
            QVERIFY(QTest::qWaitFor([&] { return !w.form->Voice().Speaking(); }, 5000));
        }
        setScreenReader(true);
        StartedWindow w;
        RunTitle(*w.form);
        QVERIFY(QTest::qWaitFor([&] { return w.form->Voice().Speaking(); }, 5000));
        setScreenReader(false);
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
