// ことわざ帳: the proverbs met, counted at both ends of a question and kept in
// kotowaza.txt; the window beside the game, which never takes the game's
// focus or keys; and the practice of the 苦手 proverbs through mondai.txt.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QScatterSeries>
#include <QTableView>
#include <QTabWidget>
#include <QTextBrowser>
#include <QThread>
#include <QtTest>
#include <sys/fsuid.h>

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <mutex>

#include "core/file_io.h"
#include "core/learning/answer_log.h"
#include "core/learning/local_time.h"
#include "core/learning/review_schedule.h"
#include "core/notebook_meanings.h"
#include "core/proverb_notebook.h"
#include "core/question_sets.h"
#include "core/text_encoding.h"
#include "ui/game_timer.h"
#include "ui/menu_item.h"
#include "ui/notebook/notebook_keeper.h"
#include "ui/notebook/notebook_model.h"
#include "ui/notebook/notebook_window.h"
#include "ui/notebook/progress_page.h"
#include "ui/window_placement.h"
#include "as_player.h"
#include "window_fixture.h"
#include "window_tests.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kToday = "2026-12-15";

// A few meanings in the shipped file's layout, in our own words: two marked
// as the dictionary's, one as the game's own.
const char kMeanings[] =
    "# test meanings\n"
    "せいてんのへきれき\t青天の霹靂\tthunder from a clear sky\tEDICT\n"
    "さるもきからおちる\t猿も木から落ちる\tthe best climber slips now and then; even the most skilled make "
    "mistakes, so nobody should count on never slipping\tEDICT\n"
    "かねもちけんかせず\t金持ち喧嘩せず\tthe rich do not quarrel\town\n";

void WithMeanings(const TestDir& dir)
{
    dir.write("data/meanings.txt", kMeanings);
}

// The game's Japanese meaning of one of them, and sets of a few questions in
// the layout of the built ones: せいてんのへきれき in the proverbs' set too
// (where it keeps the built-in form and meaning), ふうりんかざん in both sets.
const char kJapaneseMeanings[] = "# test\nせいてんのへきれき\t晴れた空に急に雷が鳴るように、思いがけないことが起きること。\n";
const char kProverbSet[] =
    "#questions=3\n"
    "# test set\n"
    "せいてんのへきれき\t晴天の霹靂\ta sudden thunderclap\tEDICT\n"
    "ねこにこばん\t猫に小判\tpearls before swine\tEDICT\n"
    "ふうりんかざん\t風林火山\tswift as the wind, still as the forest\tEDICT\n";
const char kIdiomSet[] =
    "#questions=2\n"
    "いちごいちえ\t一期一会\tonce-in-a-lifetime meeting\tEDICT\n"
    "ふうりんかざん\t風林火山\tthe four virtues of an army\tEDICT\n";

void WithSets(const TestDir& dir)
{
    WithMeanings(dir);
    dir.write("data/ja-meanings.txt", kJapaneseMeanings);
    dir.write("data/sets/proverbs.txt", kProverbSet);
    dir.write("data/sets/idioms.txt", kIdiomSet);
}

QStringList Items(QComboBox* choice)
{
    QStringList items;
    for (int i = 0; i < choice->count(); ++i)
        items << choice->itemText(i);
    return items;
}

void ChooseSource(NotebookWindow* notebook, const QString& name)
{
    const int index = notebook->sourceChoice()->findText(name);
    QVERIFY2(index >= 0, qPrintable(name));
    notebook->sourceChoice()->setCurrentIndex(index);
}

// The window after its title, its notebook counting on kToday.
void Ready(StartedWindow& w)
{
    w.form->Notebook().SetClock([] { return kotoba::MakeLocalTime(2026, 12, 15, 20, 30, 0); });
    RunTitle(*w.form);
}

// Plays one question of `reading`: answered right, or left to time out.
void Play(TForm1& form, const char16_t* reading, bool right)
{
    form.BitBtnStart->click();
    form.State.Answer = reading;
    if (right) {
        form.EditAns->setText(QString::fromStdU16String(reading));
    } else {
        for (int tick = 0; tick < 10; ++tick)
            form.Timer1Timer();
    }
    QCOMPARE(form.Timer1->enabled(), false);
}

// ゲーム > ことわざ帳, as the player chooses it.
NotebookWindow* OpenNotebook(TForm1& form)
{
    emit form.N9->menu()->aboutToShow();
    form.NotebookItem->action()->trigger();
    return form.Notebook().window();
}

QStringList Row(NotebookWindow* notebook, int row)
{
    QStringList cells;
    QAbstractItemModel* model = notebook->table()->model();
    for (int column = 0; column < model->columnCount(); ++column)
        cells << model->data(model->index(row, column)).toString();
    return cells;
}

QStringList Readings(NotebookWindow* notebook)
{
    QStringList readings;
    for (int row = 0; row < notebook->table()->model()->rowCount(); ++row)
        readings << Row(notebook, row)[0];
    return readings;
}

int SelectedRow(NotebookWindow* notebook)
{
    const QModelIndexList rows = notebook->table()->selectionModel()->selectedRows();
    return rows.size() == 1 ? rows[0].row() : -1;
}

// The key as a player sends it: to the focused control of the active window.
void PressKey(Qt::Key key)
{
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, key);
}

// Activation comes from the window system, a moment later. (A side window
// counts as active for QTest::qWaitForWindowActive while the game is.)
void WaitUntilActive(QWidget* window)
{
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

void ActivateGame(TForm1& form)
{
    form.activateWindow();
    WaitUntilActive(&form);
}

// From here on, this thread and the threads it starts open files as the
// player does: root would read a file the player cannot. Only the file
// system's view of the user changes, and only when the tests run as root.
class FilesOpenedAsThePlayer {
public:
    FilesOpenedAsThePlayer()
    {
        if (RunningAsRoot()) {
            ::setfsgid(kPlayerGid);
            ::setfsuid(kPlayerUid);
        }
    }
    ~FilesOpenedAsThePlayer()
    {
        if (RunningAsRoot()) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }
    FilesOpenedAsThePlayer(const FilesOpenedAsThePlayer&) = delete;
    FilesOpenedAsThePlayer& operator=(const FilesOpenedAsThePlayer&) = delete;
};

// The process's time zone, until the end of the scope.
class TimeZone {
public:
    explicit TimeZone(const char* zone) : old_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        ::tzset();
    }
    ~TimeZone()
    {
        if (had_)
            qputenv("TZ", old_);
        else
            qunsetenv("TZ");
        ::tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    QByteArray old_;
    bool had_;
};

// The last day of the record's line for `reading`.
QString LastDayOf(const std::string& record, const std::string& reading)
{
    const std::size_t line = record.rfind(reading + '\t');
    if (line == std::string::npos)
        return {};
    const std::size_t end = record.find('\n', line);
    const std::string text = record.substr(line, end == std::string::npos ? std::string::npos : end - line);
    return QString::fromStdString(text.substr(text.rfind('\t') + 1));
}

void Screenshot(QWidget* window, const char* name)
{
    if (const QByteArray dir = qgetenv("SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        window->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name) +
                            QStringLiteral(".png"));
    }
}

}  // namespace

class NotebookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { GameTimer::SetFrozenForTests(true); }

    void listsTheProverbsMetWithTheirKanjiMeaningAndCounts()
    {
        StartedWindow w(WithMeanings);
        TForm1& form = *w.form;
        Ready(w);
        Play(form, u"せいてんのへきれき", true);
        Play(form, u"せいてんのへきれき", false);
        Play(form, u"かねもちけんかせず", false);
        Play(form, u"じさくのもんだい", true);  // a question of the player's own

        NotebookWindow* notebook = OpenNotebook(form);
        QVERIFY(notebook && notebook->isVisible());
        QCOMPARE(notebook->windowTitle(), QStringLiteral("ことわざ帳"));
        // In あいうえお order; さるもきからおちる was never asked and is not listed.
        QCOMPARE(Readings(notebook), (QStringList{"かねもちけんかせず", "じさくのもんだい", "せいてんのへきれき"}));
        // Missed: back tomorrow; answered right at once: in eight days.
        // With no Japanese meanings in the game's folder, the English ones
        // are shown marked.
        QCOMPARE(Row(notebook, 0), (QStringList{"かねもちけんかせず", "金持ち喧嘩せず", "明日", "100%", "0", "1",
                                                "（英語）the rich do not quarrel"}));
        QCOMPARE(Row(notebook, 1), (QStringList{"じさくのもんだい", "", "2026-12-23", "100%", "1", "0", ""}));
        // Missed after an easy answer the same day: sooner than eight days.
        QCOMPARE(Row(notebook, 2), (QStringList{"せいてんのへきれき", "青天の霹靂", "2026-12-18", "100%", "1", "1",
                                                "（英語）thunder from a clear sky"}));
        // The selected proverb in full, the game's own meaning marked.
        notebook->SelectRow(2);
        QCOMPARE(notebook->detail()->toPlainText(),
                 QStringLiteral("青天の霹靂\nせいてんのへきれき\n（英語）thunder from a clear sky\n問題集：標準\n"
                                "正解 1 回、不正解 1 回（苦手）\n"
                                "最後に出会った日：2026-12-15\n次の復習：2026-12-18。今日思い出せる見込みは 100% です。"));
        notebook->SelectRow(0);
        QVERIFY2(notebook->detail()->toPlainText().contains(
                     QStringLiteral("（英語）＊the rich do not quarrel\n（この意味はゲームのために書いたもので、辞書 EDICT にはありません）")),
                 qPrintable(notebook->detail()->toPlainText()));
        notebook->SelectRow(1);
        QVERIFY2(notebook->detail()->toPlainText().startsWith(
                     QStringLiteral("じさくのもんだい\n（このことわざの漢字と意味は、意味のファイルにありません）\n問題集：自作\n")),
                 qPrintable(notebook->detail()->toPlainText()));
        QCOMPARE(notebook->summary()->text(), QStringLiteral("出会ったことわざは 3 個、一度でも正解したのは 2 個です。"));
        Screenshot(notebook, "notebook");

        form.Notebook().WaitUntilSaved();
        QCOMPARE(QString::fromStdString(w.dir.read("kotowaza.txt")),
                 QStringLiteral("せいてんのへきれき\t1\t1\t2026-12-15\n"
                                "かねもちけんかせず\t0\t1\t2026-12-15\n"
                                "じさくのもんだい\t1\t0\t2026-12-15\n"));
        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    }

    void countsOnFromTheRecordOfEarlierGames()
    {
        StartedWindow w([](const TestDir& dir) {
            WithMeanings(dir);
            dir.write("kotowaza.txt", "# 私のメモ\nせいてんのへきれき\t4\t2\t2026-01-02\n壊れた行\n");
        });
        TForm1& form = *w.form;
        Ready(w);
        Play(form, u"せいてんのへきれき", false);
        Play(form, u"さるもきからおちる", true);
        form.Notebook().WaitUntilSaved();
        QCOMPARE(QString::fromStdString(w.dir.read("kotowaza.txt")),
                 QStringLiteral("# 私のメモ\nせいてんのへきれき\t4\t3\t2026-12-15\n壊れた行\n"
                                "さるもきからおちる\t1\t0\t2026-12-15\n"));
        NotebookWindow* notebook = OpenNotebook(form);
        QCOMPARE(Readings(notebook), (QStringList{"さるもきからおちる", "せいてんのへきれき"}));
        QCOMPARE(Row(notebook, 1)[NotebookModel::Right], QStringLiteral("4"));
        QCOMPARE(Row(notebook, 1)[NotebookModel::Missed], QStringLiteral("3"));
    }

    void aRecordThatCannotBeReadIsNeverWrittenOver()
    {
        // The player's own record, which the player may write but not read:
        // counting from nothing and saving would lose every line of it.
        const std::string record = "# 私のメモ\nせいてんのへきれき\t4\t2\t2026-01-02\r\n";
        StartedWindow w(WithMeanings);
        w.dir.write("kotowaza.txt", record);
        GiveToPlayer(w.dir.dir());
        GiveToPlayer(w.dir.file("kotowaza.txt"));
        ::chmod(w.dir.file("kotowaza.txt").c_str(), 0200);
        TForm1& form = *w.form;
        {
            const FilesOpenedAsThePlayer player;
            Ready(w);
            Play(form, u"せいてんのへきれき", true);
            // Told once the question has ended, naming the file.
            QTRY_COMPARE(w.errors.size(), 1);
            QVERIFY2(w.errors[0].contains(QString::fromStdString('"' + w.dir.file("kotowaza.txt") + '"')),
                     qPrintable(w.errors[0]));
            Play(form, u"さるもきからおちる", false);
            form.Notebook().WaitUntilSaved();
            QCoreApplication::processEvents();
            QCOMPARE(w.errors.size(), 1);
            // The game plays on, and the notebook shows this run's counts.
            NotebookWindow* notebook = OpenNotebook(form);
            QCOMPARE(Readings(notebook), (QStringList{"さるもきからおちる", "せいてんのへきれき"}));
            QCOMPARE(Row(notebook, 1).mid(NotebookModel::Right, 2), (QStringList{"1", "0"}));
            QCOMPARE(w.errors.size(), 1);
        }
        ::chmod(w.dir.file("kotowaza.txt").c_str(), 0600);
        QCOMPARE(w.dir.read("kotowaza.txt"), record);
    }

    void theDayIsThePlayersOwn()
    {
        // A zone where the player's day is not UTC's at this moment: 14 hours
        // ahead from 11:00 UTC on, 12 hours behind before.
        const bool lateInUtc = QDateTime::currentDateTimeUtc().time().hour() >= 11;
        const TimeZone zone(lateInUtc ? "<+14>-14" : "<-12>12");
        StartedWindow w;
        TForm1& form = *w.form;
        RunTitle(form);  // the game's own clock
        QDate utcDay;
        QDate playersDay;
        QString written;
        // Again if a midnight passed in UTC or in the zone meanwhile.
        for (int attempt = 0; attempt < 3; ++attempt) {
            utcDay = QDateTime::currentDateTimeUtc().date();
            playersDay = QDate::currentDate();
            Play(form, u"さるもきからおちる", true);
            form.Notebook().WaitUntilSaved();
            written = LastDayOf(w.dir.read("kotowaza.txt"), "さるもきからおちる");
            if (utcDay == QDateTime::currentDateTimeUtc().date() && playersDay == QDate::currentDate())
                break;
        }
        QVERIFY(playersDay != utcDay);
        QCOMPARE(written, playersDay.toString(Qt::ISODate));
    }

    void nothingIsReadOrWrittenBeforeItIsNeeded()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        Ready(w);
        QVERIFY(!fs::exists(w.dir.file("kotowaza.txt")));
        // The meanings are read when the notebook first opens, not at start-up.
        WithMeanings(w.dir);
        Play(form, u"さるもきからおちる", true);
        NotebookWindow* notebook = OpenNotebook(form);
        QCOMPARE(Row(notebook, 0)[1], QStringLiteral("猿も木から落ちる"));
        QVERIFY(notebook->message()->text().isEmpty());
    }

    void saysSoWhenTheMeaningsAreMissing()
    {
        StartedWindow w;
        Ready(w);
        Play(*w.form, u"さるもきからおちる", true);
        NotebookWindow* notebook = OpenNotebook(*w.form);
        QCOMPARE(Row(notebook, 0)[0], QStringLiteral("さるもきからおちる"));
        QCOMPARE(Row(notebook, 0)[1], QString());
        QVERIFY2(notebook->message()->text().contains(QStringLiteral("data/meanings.txt")),
                 qPrintable(notebook->message()->text()));
    }

    void theWeakChoice()
    {
        StartedWindow w([](const TestDir& dir) {
            dir.write("kotowaza.txt",
                      "あしたはあしたのかぜがふく\t2\t0\t2026-12-01\n"
                      "いそがばまわれ\t1\t1\t2026-12-01\n"
                      "うそもほうべん\t0\t3\t2026-12-01\n"
                      "えびでたいをつる\t3\t1\t2026-12-01\n");
        });
        TForm1& form = *w.form;
        Ready(w);
        NotebookWindow* notebook = OpenNotebook(form);
        QCOMPARE(Readings(notebook).size(), 4);
        QVERIFY(notebook->practiceButton()->isEnabled());
        notebook->weakButton()->click();
        QCOMPARE(Readings(notebook), (QStringList{"いそがばまわれ", "うそもほうべん"}));

        // The list follows the counts at once. Answered right, いそがばまわれ
        // is no longer 苦手 and leaves; nothing is selected in its place.
        Play(form, u"いそがばまわれ", true);
        QCOMPARE(Readings(notebook), QStringList{"うそもほうべん"});
        QCOMPARE(SelectedRow(notebook), -1);
        // Answered right and still 苦手: it stays, selected, with its count.
        Play(form, u"うそもほうべん", true);
        QCOMPARE(Readings(notebook), QStringList{"うそもほうべん"});
        QCOMPARE(Row(notebook, 0)[NotebookModel::Right], QStringLiteral("1"));
        QCOMPARE(SelectedRow(notebook), 0);
        // Missed, but still answered right more often: never listed.
        Play(form, u"えびでたいをつる", false);
        QCOMPARE(Readings(notebook), QStringList{"うそもほうべん"});
        QCOMPARE(SelectedRow(notebook), -1);
        // Missed as often as answered right: 苦手 again, at once.
        Play(form, u"いそがばまわれ", false);
        QCOMPARE(Readings(notebook), (QStringList{"いそがばまわれ", "うそもほうべん"}));
        QCOMPARE(SelectedRow(notebook), 0);
        // Met for the first time and missed: 苦手 at once; answered right: never.
        Play(form, u"おににかなぼう", false);
        Play(form, u"さるもきからおちる", true);
        QCOMPARE(Readings(notebook), (QStringList{"いそがばまわれ", "うそもほうべん", "おににかなぼう"}));

        notebook->allButton()->click();
        QCOMPARE(Readings(notebook), (QStringList{"あしたはあしたのかぜがふく", "いそがばまわれ", "うそもほうべん",
                                                 "えびでたいをつる", "おににかなぼう", "さるもきからおちる"}));
        notebook->weakButton()->click();
        QCOMPARE(Readings(notebook), (QStringList{"いそがばまわれ", "うそもほうべん", "おににかなぼう"}));
    }

    // When each proverb comes back: the next review and today's chance of
    // recall, from the answer log and this run's answers; the 今日の復習
    // choice lists those due, and counts them.
    void theReviewColumnsAndTheDueChoice()
    {
        StartedWindow w([](const TestDir& dir) {
            WithMeanings(dir);
            // いそがばまわれ missed two weeks ago; うそもほうべん counted before
            // the log began.
            dir.write("kotowaza.txt", "いそがばまわれ\t0\t1\t2026-12-01\nうそもほうべん\t2\t0\t2026-11-01\n");
            dir.write("kaitou.txt", std::string(kotoba::AnswerLogHeader()) +
                                        "2026-12-01 08:00:00\tquestion\tいそがばまわれ\tmissed\t0\t100\n");
        });
        TForm1& form = *w.form;
        Ready(w);
        Play(form, u"さるもきからおちる", true);
        Play(form, u"せいてんのへきれき", false);
        NotebookWindow* notebook = OpenNotebook(form);
        QCOMPARE(Readings(notebook),
                 (QStringList{"いそがばまわれ", "うそもほうべん", "さるもきからおちる", "せいてんのへきれき"}));
        const auto review = [&](int row) { return Row(notebook, row).mid(NotebookModel::NextReview, 2); };
        QCOMPARE(review(0), (QStringList{"期限切れ 13日", "52%"}));
        QCOMPARE(review(1), (QStringList{"未学習", ""}));
        QCOMPARE(review(2), (QStringList{"2026-12-23", "100%"}));
        QCOMPARE(review(3), (QStringList{"明日", "100%"}));
        QCOMPARE(notebook->dueButton()->text(), QStringLiteral("今日の復習（1）(&T)"));
        notebook->dueButton()->click();
        QCOMPARE(Readings(notebook), QStringList{"いそがばまわれ"});
        // Reviewed, it leaves the list, which says why it is empty.
        Play(form, u"いそがばまわれ", true);
        QCOMPARE(Readings(notebook), QStringList{});
        QCOMPARE(notebook->dueButton()->text(), QStringLiteral("今日の復習（0）(&T)"));
        QVERIFY(notebook->emptyNote()->isVisible());
        QVERIFY2(notebook->emptyNote()->text().startsWith(QStringLiteral("今日復習することわざはありません。")),
                 qPrintable(notebook->emptyNote()->text()));

        // The next day, the proverb missed yesterday is due today...
        notebook->close();
        form.Notebook().SetClock([] { return kotoba::MakeLocalTime(2026, 12, 16, 9, 0, 0); });
        OpenNotebook(form);
        QCOMPARE(notebook->dueButton()->text(), QStringLiteral("今日の復習（1）(&T)"));
        QCOMPARE(Readings(notebook), QStringList{"せいてんのへきれき"});
        QCOMPARE(review(0), (QStringList{"今日", "77%"}));
        // ...and a day later overdue, its chance fallen further.
        notebook->close();
        form.Notebook().SetClock([] { return kotoba::MakeLocalTime(2026, 12, 17, 9, 0, 0); });
        OpenNotebook(form);
        QCOMPARE(notebook->dueButton()->text(), QStringLiteral("今日の復習（1）(&T)"));
        QCOMPARE(Readings(notebook), QStringList{"せいてんのへきれき"});
        QCOMPARE(review(0), (QStringList{"期限切れ 1日", "70%"}));
        notebook->allButton()->click();
        QCOMPARE(review(2), (QStringList{"2026-12-23", "97%"}));

        // The detail shows the whole of the selected proverb's meaning, at
        // the window's size where the screen has room, with no scrolling.
        notebook->resize(notebook->sizeHint());
        QCoreApplication::processEvents();
        notebook->SelectRow(2);
        QTextBrowser* detail = notebook->detail();
        QVERIFY2(detail->toPlainText().contains(
                     QStringLiteral("the best climber slips now and then; even the most skilled make mistakes, so "
                                    "nobody should count on never slipping")),
                 qPrintable(detail->toPlainText()));
        QVERIFY2(detail->toPlainText().contains(QStringLiteral("次の復習：2026-12-23。今日思い出せる見込みは 97% です。")),
                 qPrintable(detail->toPlainText()));
        QVERIFY(!detail->verticalScrollBar()->isVisible());
        QVERIFY(!detail->horizontalScrollBar()->isVisible());
        // Nothing of the list is cut either: the game's longest reading and
        // kanji form fit their columns.
        QHeaderView* header = notebook->table()->horizontalHeader();
        const QFontMetrics metrics = notebook->table()->fontMetrics();
        QVERIFY(header->sectionSize(NotebookModel::Reading) > metrics.horizontalAdvance(QStringLiteral("おおおとこそうみにちえがまわりかね")));
        QVERIFY(header->sectionSize(NotebookModel::KanjiForm) > metrics.horizontalAdvance(QStringLiteral("当たるも八卦当たらぬも八卦")));
        QVERIFY(!notebook->table()->horizontalScrollBar()->isVisible());
        notebook->SelectRow(1);
        QVERIFY2(detail->toPlainText().contains(QStringLiteral("未学習：")), qPrintable(detail->toPlainText()));
        Screenshot(notebook, "notebook-review");

        // Sorted by the right answers, most first: a proverb answered right
        // moves up as the question ends, and stays selected.
        notebook->sortChoice()->setCurrentIndex(NotebookModel::Right);
        notebook->reverseButton()->setChecked(true);
        QCOMPARE(Readings(notebook).first(), QStringLiteral("うそもほうべん"));
        Play(form, u"さるもきからおちる", true);
        Play(form, u"さるもきからおちる", true);
        QCOMPARE(Readings(notebook).first(), QStringLiteral("さるもきからおちる"));
        QCOMPARE(SelectedRow(notebook), 0);
        QVERIFY2(detail->toPlainText().contains(QStringLiteral("正解 3 回")), qPrintable(detail->toPlainText()));
        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    }

    // The notebook as a text file for Anki, where the save dialog chose.
    void exportsToAnki()
    {
        StartedWindow w([](const TestDir& dir) {
            WithMeanings(dir);
            dir.write("kotowaza.txt", "せいてんのへきれき\t1\t1\t2026-12-01\nじさくのもんだい\t1\t0\t2026-12-02\n");
        });
        Ready(w);
        NotebookWindow* notebook = OpenNotebook(*w.form);
        // Cancelled: nothing written, nothing said.
        notebook->exportButton()->click();
        QCOMPARE(w.asked, QStringList{"Ankiに書き出す"});
        QVERIFY(notebook->message()->text().isEmpty());
        w.files = {QString::fromStdString(w.dir.file("anki.txt"))};
        notebook->exportButton()->click();
        QCOMPARE(w.dir.read("anki.txt"),
                 std::string("#separator:tab\n#html:false\n#columns:読み\t漢字\t意味\tタグ\n#tags column:4\n"
                             "# 英語の意味は EDICT 辞書（Electronic Dictionary Research and Development Group、"
                             "CC BY-SA 3.0）によります。\n"
                             "じさくのもんだい\t\t\t自作\n"
                             "せいてんのへきれき\t青天の霹靂\t（英語）thunder from a clear sky\t苦手 標準\n"));
        QVERIFY2(notebook->message()->text().startsWith(QStringLiteral("2 個のことわざを ") +
                                                         QString::fromStdString(w.dir.file("anki.txt"))),
                 qPrintable(notebook->message()->text()));
        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    }

    // Under Japanese the game's Japanese meaning, with the English one in the
    // row's tooltip, and the English one marked where the game wrote none;
    // under English the English one alone.
    void theMeaningFollowsTheGamesLanguage()
    {
        kotoba::NotebookMeanings meanings;
        meanings.builtIn = kotoba::ParseProverbMeanings(kMeanings);
        meanings.japanese = kotoba::ParseJapaneseMeanings(kJapaneseMeanings);
        meanings.AddSet(kotoba::QuestionSet::Idioms, kotoba::ParseQuestionSet(kIdiomSet).questions);
        const kotoba::ProverbNotebook record = kotoba::ProverbNotebook::Parse(
            "せいてんのへきれき\t1\t0\t2026-12-01\nかねもちけんかせず\t1\t0\t2026-12-01\n"
            "いちごいちえ\t1\t0\t2026-12-01\nじさくのもんだい\t1\t0\t2026-12-01\n");
        const kotoba::ReviewSchedule schedule;
        struct Case {
            const char* reading;
            bool japanese;
            const char* shown;
            const char* tooltip;  // null: none
        };
        const Case cases[] = {
            {"せいてんのへきれき", true, "晴れた空に急に雷が鳴るように、思いがけないことが起きること。", "thunder from a clear sky"},
            {"せいてんのへきれき", false, "thunder from a clear sky", nullptr},
            {"かねもちけんかせず", true, "（英語）the rich do not quarrel", "＊the rich do not quarrel"},
            {"かねもちけんかせず", false, "the rich do not quarrel", nullptr},
            {"いちごいちえ", true, "（英語）once-in-a-lifetime meeting", "once-in-a-lifetime meeting"},
            {"いちごいちえ", false, "once-in-a-lifetime meeting", nullptr},
            {"じさくのもんだい", true, "", nullptr},
        };
        for (const Case& c : cases) {
            const NotebookModel model(record, meanings, schedule, kotoba::DayNumber(2026, 12, 15), c.japanese);
            const int row = model.RowOf(record.IndexOf(c.reading));
            const QString what = QStringLiteral("%1 in %2").arg(QString::fromUtf8(c.reading), c.japanese ? "Japanese" : "English");
            QVERIFY2(row >= 0, qPrintable(what));
            QCOMPARE(model.data(model.index(row, NotebookModel::Meaning)).toString(), QString::fromUtf8(c.shown));
            for (const int column : {int(NotebookModel::Reading), int(NotebookModel::Meaning)}) {
                const QVariant tooltip = model.data(model.index(row, column), Qt::ToolTipRole);
                QVERIFY2(tooltip.isValid() == (c.tooltip != nullptr), qPrintable(what));
                if (c.tooltip)
                    QCOMPARE(tooltip.toString(), QString::fromUtf8(c.tooltip));
            }
        }
    }

    // Every set's proverbs met, each with the sets it is in; one set at a
    // time, its 苦手 alone practised and its proverbs alone exported.
    void listsTheProverbsOfEverySetAndShowsOne()
    {
        StartedWindow w(WithSets);
        TForm1& form = *w.form;
        Ready(w);
        Play(form, u"せいてんのへきれき", false);  // built-in, and in the proverbs' set
        Play(form, u"ねこにこばん", false);
        Play(form, u"ふうりんかざん", false);  // in both sets
        Play(form, u"いちごいちえ", true);
        Play(form, u"じさくのもんだい", false);
        NotebookWindow* notebook = OpenNotebook(form);
        QComboBox* choice = notebook->sourceChoice();
        QCOMPARE(Items(choice), (QStringList{"すべて", "標準", "ことわざ", "四字熟語", "自作"}));
        QCOMPARE(choice->accessibleName(), QStringLiteral("問題集"));
        QCOMPARE(choice->currentText(), QStringLiteral("すべて"));

        // A set's kanji and meaning; the built-in proverb keeps its own, and
        // shows the game's Japanese meaning.
        const QAbstractItemModel* model = notebook->table()->model();
        QCOMPARE(Readings(notebook),
                 (QStringList{"いちごいちえ", "じさくのもんだい", "せいてんのへきれき", "ねこにこばん", "ふうりんかざん"}));
        QCOMPARE(Row(notebook, 4).mid(NotebookModel::KanjiForm, 1), QStringList{"風林火山"});
        QCOMPARE(Row(notebook, 4)[NotebookModel::Meaning], QStringLiteral("（英語）swift as the wind, still as the forest"));
        QCOMPARE(Row(notebook, 2)[NotebookModel::KanjiForm], QStringLiteral("青天の霹靂"));
        QCOMPARE(model->data(model->index(2, NotebookModel::Reading), Qt::ToolTipRole).toString(),
                 QStringLiteral("thunder from a clear sky"));
        notebook->SelectRow(2);
        QCOMPARE(notebook->detail()->toPlainText(),
                 QStringLiteral("青天の霹靂\nせいてんのへきれき\n晴れた空に急に雷が鳴るように、思いがけないことが起きること。\n"
                                "英語：thunder from a clear sky\n問題集：標準・ことわざ\n正解 0 回、不正解 1 回（苦手）\n"
                                "最後に出会った日：2026-12-15\n次の復習：明日。今日思い出せる見込みは 100% です。"));
        notebook->SelectRow(4);
        QVERIFY2(notebook->detail()->toPlainText().contains(QStringLiteral("\n問題集：ことわざ・四字熟語\n")),
                 qPrintable(notebook->detail()->toPlainText()));
        Screenshot(notebook, "notebook-sets");

        struct Shown {
            const char* source;
            QStringList readings;
            const char* summary;
        };
        const Shown shown[] = {
            {"標準", {"せいてんのへきれき"}, "問題集「標準」の 150 個のうち、出会ったのは 1 個、一度でも正解したのは 0 個です。"},
            {"ことわざ", {"せいてんのへきれき", "ねこにこばん", "ふうりんかざん"},
             "問題集「ことわざ」の 3 個のうち、出会ったのは 3 個、一度でも正解したのは 0 個です。"},
            {"四字熟語", {"いちごいちえ", "ふうりんかざん"},
             "問題集「四字熟語」の 2 個のうち、出会ったのは 2 個、一度でも正解したのは 1 個です。"},
            {"自作", {"じさくのもんだい"}, "自作問題で出会ったのは 1 個、一度でも正解したのは 0 個です。"},
            {"すべて", {"いちごいちえ", "じさくのもんだい", "せいてんのへきれき", "ねこにこばん", "ふうりんかざん"},
             "出会ったことわざは 5 個、一度でも正解したのは 1 個です。"},
        };
        for (const Shown& source : shown) {
            ChooseSource(notebook, QString::fromUtf8(source.source));
            QCOMPARE(Readings(notebook), source.readings);
            QCOMPARE(notebook->summary()->text(), QString::fromUtf8(source.summary));
        }
        // With the 苦手 filter too.
        notebook->weakButton()->setChecked(true);
        ChooseSource(notebook, QStringLiteral("四字熟語"));
        QCOMPARE(Readings(notebook), QStringList{"ふうりんかざん"});

        // The practice button takes the 苦手 of the set shown alone.
        notebook->practiceButton()->click();
        QCOMPARE(w.dir.read("mondai.txt"), std::string("ふうりんかざん\n"));
        QVERIFY2(notebook->message()->text().contains(QStringLiteral("1 個を自作問題")), qPrintable(notebook->message()->text()));
        // A set without a 苦手 proverb leaves nothing to practise.
        ChooseSource(notebook, QStringLiteral("標準"));
        QVERIFY(notebook->practiceButton()->isEnabled());
        notebook->allButton()->setChecked(true);
        Play(form, u"せいてんのへきれき", true);
        Play(form, u"せいてんのへきれき", true);
        QVERIFY(!notebook->practiceButton()->isEnabled());

        // The export: the set shown, each note tagged with its sets.
        ChooseSource(notebook, QStringLiteral("ことわざ"));
        w.files = {QString::fromStdString(w.dir.file("anki.txt"))};
        notebook->exportButton()->click();
        QCOMPARE(w.dir.read("anki.txt"),
                 std::string("#separator:tab\n#html:false\n#columns:読み\t漢字\t意味\tタグ\n#tags column:4\n"
                             "# 英語の意味は EDICT 辞書（Electronic Dictionary Research and Development Group、"
                             "CC BY-SA 3.0）によります。\n"
                             "せいてんのへきれき\t青天の霹靂\t晴れた空に急に雷が鳴るように、思いがけないことが起きること。\t標準 ことわざ\n"
                             "ねこにこばん\t猫に小判\t（英語）pearls before swine\t苦手 ことわざ\n"
                             "ふうりんかざん\t風林火山\t（英語）swift as the wind, still as the forest\t苦手 ことわざ 四字熟語\n"));
        QVERIFY2(notebook->message()->text().startsWith(QStringLiteral("3 個のことわざを ")),
                 qPrintable(notebook->message()->text()));
        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    }

    // A set whose file is missing or damaged is not known: no choice of it,
    // and its proverbs count as the player's own; the rest reads as ever.
    void aMissingOrDamagedSetIsNotKnown_data()
    {
        QTest::addColumn<QByteArray>("proverbs");  // empty: no file
        QTest::addColumn<QByteArray>("idioms");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("sources");
        QTest::addColumn<QString>("kanji");
        const QByteArray proverbs = kProverbSet;
        const QByteArray idioms = kIdiomSet;
        QTest::newRow("idioms missing") << proverbs << QByteArray() << QStringList{"すべて", "標準", "ことわざ", "自作"}
                                        << "いちごいちえ" << "自作" << "";
        QTest::newRow("both missing") << QByteArray() << QByteArray() << QStringList{"すべて", "標準", "自作"}
                                      << "ふうりんかざん" << "自作" << "";
        QTest::newRow("a count that does not match")
            << QByteArray(proverbs).replace("#questions=3", "#questions=4") << idioms
            << QStringList{"すべて", "標準", "四字熟語", "自作"} << "ふうりんかざん" << "四字熟語" << "風林火山";
        QTest::newRow("no count") << QByteArray(proverbs).replace("#questions=3\n", "") << idioms
                                  << QStringList{"すべて", "標準", "四字熟語", "自作"} << "ねこにこばん" << "自作" << "";
        QTest::newRow("a line that is no question")
            << proverbs << QByteArray(idioms).replace("いちごいちえ\t", "イチゴイチエ\t")
            << QStringList{"すべて", "標準", "ことわざ", "自作"} << "ふうりんかざん" << "ことわざ" << "風林火山";
        QTest::newRow("a folder") << QByteArray("/") << idioms << QStringList{"すべて", "標準", "四字熟語", "自作"}
                                  << "いちごいちえ" << "四字熟語" << "一期一会";
    }
    void aMissingOrDamagedSetIsNotKnown()
    {
        QFETCH(QByteArray, proverbs);
        QFETCH(QByteArray, idioms);
        QFETCH(QStringList, choices);
        QFETCH(QString, reading);
        QFETCH(QString, sources);
        QFETCH(QString, kanji);
        StartedWindow w([&](const TestDir& dir) {
            WithMeanings(dir);
            for (const auto& [file, bytes] : {std::pair{"data/sets/proverbs.txt", proverbs}, std::pair{"data/sets/idioms.txt", idioms}}) {
                if (bytes == "/")
                    fs::create_directories(dir.file(file));
                else if (!bytes.isEmpty())
                    dir.write(file, bytes.toStdString());
            }
        });
        Ready(w);
        const std::u16string asked = reading.toStdU16String();
        Play(*w.form, asked.c_str(), true);
        Play(*w.form, u"せいてんのへきれき", true);
        NotebookWindow* notebook = OpenNotebook(*w.form);
        QCOMPARE(Items(notebook->sourceChoice()), choices);
        const int row = Readings(notebook).indexOf(reading);
        QCOMPARE(Row(notebook, row)[NotebookModel::KanjiForm], kanji);
        QCOMPARE(Row(notebook, Readings(notebook).indexOf("せいてんのへきれき"))[NotebookModel::KanjiForm],
                 QStringLiteral("青天の霹靂"));
        notebook->SelectRow(row);
        QVERIFY2(notebook->detail()->toPlainText().contains(QStringLiteral("問題集：") + sources + QLatin1Char('\n')),
                 qPrintable(notebook->detail()->toPlainText()));
        QVERIFY(notebook->message()->text().isEmpty());
        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    }

    void anExportThatCannotBeWrittenIsToldAndLeavesNothing()
    {
        StartedWindow w([](const TestDir& dir) { dir.write("kotowaza.txt", "いそがばまわれ\t0\t1\t2026-12-01\n"); });
        Ready(w);
        NotebookWindow* notebook = OpenNotebook(*w.form);
        // A folder the player may read but not write.
        const std::string folder = w.dir.file("readonly");
        fs::create_directories(folder);
        GiveToPlayer(folder);
        ::chmod(folder.c_str(), 0500);
        w.files = {QString::fromStdString(folder + "/anki.txt")};
        {
            const FilesOpenedAsThePlayer player;
            notebook->exportButton()->click();
        }
        ::chmod(folder.c_str(), 0700);
        QCOMPARE(w.errors.size(), 1);
        QVERIFY2(w.errors[0].contains(QString::fromStdString('"' + folder + "/anki.txt\"")), qPrintable(w.errors[0]));
        QVERIFY(fs::is_empty(folder));
        QCOMPARE(notebook->message()->text(), QStringLiteral("Anki 用のファイルを書き出せませんでした。"));
    }

    // The practice button's answer counts the 苦手 proverbs as they were; once
    // they change, it goes, and what it stood in front of is seen again.
    void thePracticeAnswerGoesWhenTheWeakOnesChange()
    {
        StartedWindow w([](const TestDir& dir) {
            dir.write("kotowaza.txt",
                      "いそがばまわれ\t1\t1\t2026-12-01\n"
                      "うそもほうべん\t0\t3\t2026-12-01\n"
                      "えびでたいをつる\t3\t1\t2026-12-01\n");
        });
        TForm1& form = *w.form;
        Ready(w);
        NotebookWindow* notebook = OpenNotebook(form);
        // Without meanings the notebook says so...
        const QString note = notebook->message()->text();
        QVERIFY2(note.contains(QStringLiteral("data/meanings.txt")), qPrintable(note));
        // ...and the button's answer takes its place.
        notebook->practiceButton()->click();
        QVERIFY2(notebook->message()->text().contains(QStringLiteral("2 個を自作問題")),
                 qPrintable(notebook->message()->text()));
        // 苦手 as before, or not 苦手 as before: the answer still holds.
        Play(form, u"うそもほうべん", false);
        Play(form, u"えびでたいをつる", true);
        Play(form, u"さるもきからおちる", true);
        QVERIFY2(notebook->message()->text().contains(QStringLiteral("2 個を自作問題")),
                 qPrintable(notebook->message()->text()));
        // いそがばまわれ is 苦手 no more.
        Play(form, u"いそがばまわれ", true);
        QCOMPARE(notebook->message()->text(), note);
        // The same for a proverb that becomes 苦手, while 全部 is shown.
        notebook->practiceButton()->click();
        QVERIFY2(notebook->message()->text().contains(QStringLiteral("もう自作問題")),
                 qPrintable(notebook->message()->text()));
        Play(form, u"おににかなぼう", false);
        QCOMPARE(notebook->message()->text(), note);
    }

    // An empty list says how it fills, for 全部 and for 苦手 alike.
    void anEmptyListSaysHowItFills()
    {
        StartedWindow w(WithMeanings);
        TForm1& form = *w.form;
        Ready(w);
        NotebookWindow* notebook = OpenNotebook(form);
        QLabel* empty = notebook->emptyNote();
        const QString nothingMet = QStringLiteral("まだ出会ったことわざはありません。問題を解くと、ここに記録されます。");
        QVERIFY(empty->isVisible());
        QCOMPARE(empty->text(), nothingMet);
        QCOMPARE(notebook->table()->accessibleDescription(), nothingMet);
        // Over the list, all of it to be read.
        QCOMPARE(empty->parentWidget(), notebook->table()->viewport());
        QCOMPARE(empty->geometry(), notebook->table()->viewport()->rect());
        QVERIFY(empty->height() >= empty->heightForWidth(empty->width()));
        Screenshot(notebook, "notebook-empty");
        notebook->weakButton()->click();
        QVERIFY(empty->isVisible());
        QCOMPARE(empty->text(), nothingMet);

        // Met and answered right: nothing 苦手 yet.
        Play(form, u"さるもきからおちる", true);
        QVERIFY(empty->isVisible());
        QVERIFY2(empty->text().startsWith(QStringLiteral("苦手なことわざはありません。")), qPrintable(empty->text()));
        QVERIFY(notebook->table()->accessibleDescription().startsWith(QStringLiteral("苦手なことわざはありません。")));
        notebook->allButton()->click();
        QVERIFY(!empty->isVisible());
        QVERIFY(notebook->table()->accessibleDescription().isEmpty());
        notebook->weakButton()->click();
        QVERIFY(empty->isVisible());
        Play(form, u"さるもきからおちる", false);
        QVERIFY(!empty->isVisible());
        // Answered right again, it leaves the list, which says so again.
        Play(form, u"さるもきからおちる", true);
        QCOMPARE(Readings(notebook), QStringList{});
        QVERIFY(empty->isVisible());
    }

    void thePracticeButtonWaitsForAWeakProverb()
    {
        StartedWindow w([](const TestDir& dir) { dir.write("kotowaza.txt", "いそがばまわれ\t1\t0\t2026-12-01\n"); });
        TForm1& form = *w.form;
        Ready(w);
        NotebookWindow* notebook = OpenNotebook(form);
        QVERIFY(!notebook->practiceButton()->isEnabled());
        Play(form, u"いそがばまわれ", false);
        QVERIFY(notebook->practiceButton()->isEnabled());
    }

    void theGameKeepsItsFocusAndItsKeys()
    {
        StartedWindow w(WithMeanings);
        TForm1& form = *w.form;
        Ready(w);
        NotebookWindow* notebook = OpenNotebook(form);
        QVERIFY(notebook->isVisible());
        // Opened from the menu, it leaves the keys with the game. Offscreen
        // every window shown is made active, whatever it asks; that the game
        // keeps them is seen under a window manager (side_window_x_test).
        ActivateGame(form);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.BitBtnStart));

        for (const bool right : {true, false}) {
            const int before = form.State.QuestionNo;
            PressKey(Qt::Key_Return);
            QCOMPARE(form.State.QuestionNo, before + 1);
            const std::u16string answer = form.State.Answer;
            if (right)
                form.EditAns->setText(QString::fromStdU16String(answer));
            else
                for (int tick = 0; tick < 10; ++tick)
                    form.Timer1Timer();
            QCoreApplication::processEvents();
            // The proverb just ended is selected in the notebook...
            const int row = SelectedRow(notebook);
            QVERIFY(row >= 0);
            QCOMPARE(Row(notebook, row)[0], QString::fromStdU16String(answer));
            // ...and the game still has the focus: Enter starts the next question.
            QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&form));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.BitBtnStart));
        }

        // F6 moves the keys into the list and back to where they were.
        PressKey(Qt::Key_F6);
        WaitUntilActive(notebook);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(notebook->table()));
        const int selected = notebook->table()->currentIndex().row();
        PressKey(selected > 0 ? Qt::Key_Up : Qt::Key_Down);
        QVERIFY(notebook->table()->currentIndex().row() != selected);
        PressKey(Qt::Key_F6);
        WaitUntilActive(&form);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.BitBtnStart));
        QVERIFY(notebook->isVisible());
        PressKey(Qt::Key_Return);
        QCOMPARE(form.State.QuestionNo, 3);
        QVERIFY(form.Timer1->enabled());

        // In a question F6 pauses it, as the menu does; Escape closes the
        // notebook, and Enter in the game resumes the question.
        PressKey(Qt::Key_F6);
        WaitUntilActive(notebook);
        QVERIFY(!form.Timer1->enabled());
        QVERIFY(!form.BitBtnSaikai->isHidden());
        PressKey(Qt::Key_Escape);
        QVERIFY(!notebook->isVisible());
        WaitUntilActive(&form);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.BitBtnSaikai));
        PressKey(Qt::Key_Return);
        QVERIFY(form.Timer1->enabled());
        QVERIFY(form.BitBtnSaikai->isHidden());

        // Opened again by the menu, which pauses the question: the game's
        // keys are at the resume button.
        OpenNotebook(form);
        QVERIFY(notebook->isVisible());
        QVERIFY(!form.Timer1->enabled());
        ActivateGame(form);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.BitBtnSaikai));
        PressKey(Qt::Key_Return);
        QVERIFY(form.Timer1->enabled());

        // After a game over, Enter in the notebook is the notebook's; in the
        // game it starts a new game. F6 with the notebook closed opens it
        // with the keys in it.
        for (int tick = 0; tick < 10; ++tick)
            form.Timer1Timer();
        form.State.QuestionNo = 9;
        form.BitBtnStart->click();
        for (int tick = 0; tick < 10; ++tick)
            form.Timer1Timer();
        QVERIFY(form.State.WaitingForEnter);
        notebook->close();
        PressKey(Qt::Key_F6);
        QVERIFY(notebook->isVisible());
        WaitUntilActive(notebook);
        PressKey(Qt::Key_Return);
        QVERIFY(form.State.WaitingForEnter);
        PressKey(Qt::Key_F6);
        WaitUntilActive(&form);
        PressKey(Qt::Key_Return);
        QVERIFY(!form.State.WaitingForEnter);
        QCOMPARE(form.State.QuestionNo, 0);
        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    }

    void f6WaitsForTheTitleToEnd()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        ActivateGame(form);
        // The notebook's menu is closed during the title, and so is F6: the
        // title goes on, unpaused.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form, Qt::Key_F6);
        QVERIFY(!form.Notebook().window());
        QVERIFY(form.Timer1->enabled());
        QVERIFY(form.BitBtnSaikai->isHidden());
    }

    void usableByKeyboardAlone()
    {
        StartedWindow w([](const TestDir& dir) {
            WithMeanings(dir);
            dir.write("kotowaza.txt", "いそがばまわれ\t1\t1\t2026-12-01\nえびでたいをつる\t3\t1\t2026-12-01\n"
                                      "あしたはあしたのかぜがふく\t5\t0\t2026-12-01\n");
        });
        TForm1& form = *w.form;
        Ready(w);
        ActivateGame(form);
        PressKey(Qt::Key_F6);
        NotebookWindow* notebook = form.Notebook().window();
        QVERIFY(notebook);
        WaitUntilActive(notebook);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(notebook->table()));
        // The access key of the sort choice, and the arrows in it: by the
        // right answers, fewest first, and then the other way round.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(notebook->sortChoice()));
        for (int column = NotebookModel::Reading; column < NotebookModel::Right; ++column)
            PressKey(Qt::Key_Down);
        QCOMPARE(Readings(notebook), (QStringList{"いそがばまわれ", "えびでたいをつる", "あしたはあしたのかぜがふく"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
        QTRY_COMPARE(Readings(notebook), (QStringList{"あしたはあしたのかぜがふく", "えびでたいをつる", "いそがばまわれ"}));
        // The heading shows the same, and a click on another heading sorts
        // by it and tells the choice.
        QHeaderView* header = notebook->table()->horizontalHeader();
        QCOMPARE(header->sortIndicatorSection(), int(NotebookModel::Right));
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(NotebookModel::NextReview) + 4, header->height() / 2));
        QCOMPARE(header->sortIndicatorSection(), int(NotebookModel::NextReview));
        QCOMPARE(notebook->sortChoice()->currentIndex(), int(NotebookModel::NextReview));
        QCOMPARE(notebook->reverseButton()->isChecked(), header->sortIndicatorOrder() == Qt::DescendingOrder);
        notebook->sortChoice()->setCurrentIndex(NotebookModel::Reading);
        notebook->reverseButton()->setChecked(false);
        notebook->allButton()->setFocus();
        // The arrow keys choose between 全部, 苦手 and 今日の復習.
        PressKey(Qt::Key_Right);
        QVERIFY(notebook->weakButton()->isChecked());
        QCOMPARE(Readings(notebook), QStringList{"いそがばまわれ"});
        PressKey(Qt::Key_Left);
        QCOMPARE(Readings(notebook).size(), 3);
        // Tab goes on to the set choice, whose arrows choose the set, to the
        // sort choice, to the list, where the arrows move, to the selected
        // proverb's page, and then to the buttons.
        PressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(notebook->sourceChoice()));
        PressKey(Qt::Key_Down);
        QCOMPARE(notebook->sourceChoice()->currentText(), QStringLiteral("標準"));
        QCOMPARE(notebook->summary()->text(),
                 QStringLiteral("問題集「標準」の 150 個のうち、出会ったのは 3 個、一度でも正解したのは 3 個です。"));
        PressKey(Qt::Key_Up);
        QCOMPARE(notebook->sourceChoice()->currentText(), QStringLiteral("すべて"));
        PressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(notebook->sortChoice()));
        PressKey(Qt::Key_Tab);
        PressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(notebook->table()));
        PressKey(Qt::Key_Down);
        QCOMPARE(notebook->table()->currentIndex().row(), 1);
        PressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(notebook->detail()));
        QVERIFY2(notebook->detail()->toPlainText().contains(QStringLiteral("いそがばまわれ")),
                 qPrintable(notebook->detail()->toPlainText()));
        // Its text is the keys' to select and copy.
        PressKey(Qt::Key_Home);
        QTest::keyClick(notebook->detail(), Qt::Key_End, Qt::ShiftModifier);
        QVERIFY(notebook->detail()->textCursor().hasSelection());
        PressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(notebook->practiceButton()));
        PressKey(Qt::Key_Space);
        QVERIFY2(notebook->message()->text().contains(QStringLiteral("1 個")), qPrintable(notebook->message()->text()));
        PressKey(Qt::Key_Escape);
        QVERIFY(!notebook->isVisible());
        WaitUntilActive(&form);
    }

    void opensBesideTheGame()
    {
        StartedWindow w(WithMeanings);
        TForm1& form = *w.form;
        Ready(w);
        Play(form, u"せいてんのへきれき", true);
        const QRect available = form.screen()->availableGeometry();
        form.move(available.left() + 20, available.top() + 20);
        NotebookWindow* notebook = OpenNotebook(form);
        QVERIFY(available.contains(notebook->frameGeometry()));
        QVERIFY(!notebook->frameGeometry().intersects(form.frameGeometry()));
        // This screen (800 pixels wide) has no room for all of its width:
        // narrowed to the room, it still reads. The reading and the kanji
        // form have what the other columns leave, and nothing needs
        // scrolling sideways.
        QCOMPARE(notebook->frameGeometry().right(), available.right());
        const int em = notebook->fontMetrics().horizontalAdvance(QStringLiteral("あ"));
        QVERIFY2(notebook->table()->horizontalHeader()->sectionSize(NotebookModel::KanjiForm) >= 4 * em,
                 qPrintable(QString::number(notebook->table()->horizontalHeader()->sectionSize(NotebookModel::KanjiForm))));
        QVERIFY(!notebook->table()->horizontalScrollBar()->isVisible());
        Screenshot(notebook, "notebook_narrowed");
        // Moved by the player, it stays where it was put.
        notebook->move(notebook->pos() + QPoint(0, 30));
        const QPoint put = notebook->pos();
        notebook->close();
        OpenNotebook(form);
        QCOMPARE(notebook->pos(), put);
    }

    void theRecordIsWrittenOnAThreadOfItsOwn()
    {
        // A slow disk: the write waits until the question's end has returned.
        StartedWindow w;
        TForm1& form = *w.form;
        Ready(w);
        std::mutex mutex;
        std::condition_variable changed;
        bool questionEnded = false;
        int writes = 0;
        bool onTheWindowsThread = false;
        bool theWindowWaited = false;
        QThread* const windowsThread = QThread::currentThread();
        form.Notebook().SetFileWriter([&](const std::string& path, std::string_view bytes) {
            std::unique_lock lock(mutex);
            ++writes;
            onTheWindowsThread = onTheWindowsThread || QThread::currentThread() == windowsThread;
            // Only a window that waits for this write keeps it waiting this long.
            theWindowWaited = !changed.wait_for(lock, std::chrono::seconds(60), [&] { return questionEnded; });
            kotoba::ReplaceFileBytes(path, bytes);
        });
        Play(form, u"さるもきからおちる", true);
        {
            std::lock_guard lock(mutex);
            questionEnded = true;
        }
        changed.notify_all();
        form.Notebook().WaitUntilSaved();
        std::lock_guard lock(mutex);
        QCOMPARE(writes, 1);
        QVERIFY(!onTheWindowsThread);
        QVERIFY(!theWindowWaited);
        QCOMPARE(w.dir.read("kotowaza.txt"), std::string("さるもきからおちる\t1\t0\t2026-12-15\n"));
    }

    void aFailedSaveIsToldOnceAndNeverDuringAQuestion()
    {
        // A folder where the record should be: every save fails.
        StartedWindow w([](const TestDir& dir) { fs::create_directories(dir.file("kotowaza.txt")); });
        TForm1& form = *w.form;
        Ready(w);
        form.BitBtnStart->click();
        form.EditAns->setText(AnswerOf(form));
        // The next question starts before the failed save comes back.
        form.BitBtnStart->click();
        form.Notebook().WaitUntilSaved();
        QCoreApplication::processEvents();
        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
        for (int tick = 0; tick < 10; ++tick)
            form.Timer1Timer();
        QTRY_COMPARE(w.errors.size(), 1);
        QVERIFY2(w.errors[0].contains(QString::fromStdString('"' + w.dir.file("kotowaza.txt") + '"')),
                 qPrintable(w.errors[0]));
        // The game plays on, and the same failure is not told again.
        Play(form, u"さるもきからおちる", true);
        form.Notebook().WaitUntilSaved();
        QCoreApplication::processEvents();
        QCOMPARE(w.errors.size(), 1);
        QCOMPARE(form.State.QuestionNo, 3);

        // Once a save has succeeded, a new failure is news again.
        fs::remove(w.dir.file("kotowaza.txt"));
        Play(form, u"さるもきからおちる", true);
        form.Notebook().WaitUntilSaved();
        QVERIFY(w.dir.read("kotowaza.txt").find("さるもきからおちる\t2\t0\t2026-12-15\n") != std::string::npos);
        QCoreApplication::processEvents();
        QCOMPARE(w.errors.size(), 1);
        fs::remove(w.dir.file("kotowaza.txt"));
        fs::create_directories(w.dir.file("kotowaza.txt"));
        Play(form, u"さるもきからおちる", false);
        form.Notebook().WaitUntilSaved();
        QTRY_COMPARE(w.errors.size(), 2);
    }

    void theLogKeepsEveryAnswerAndEveryGameEnd()
    {
        const std::string header(kotoba::AnswerLogHeader());
        StartedWindow w({}, {Dialogs::Answer::No, Dialogs::Answer::No});
        TForm1& form = *w.form;
        Ready(w);
        std::string expected = header;
        const auto question = [&](const char16_t* reading, bool right) {
            form.BitBtnStart->click();
            form.State.Answer = reading;
            const int atStart = form.State.Points;
            if (right) {
                form.EditAns->setText(QString::fromStdU16String(reading));
            } else {
                while (form.Timer1->enabled())
                    form.Timer1Timer();
            }
            expected += "2026-12-15 20:30:00\tquestion\t" + kotoba::EncodeUtf8(reading) +
                        (right ? "\tright\t" + std::to_string(atStart) : std::string("\tmissed\t0")) + "\t" +
                        std::to_string(atStart) + "\n";
        };
        // A right answer and nine timeouts: the first block is missed.
        question(u"さるもきからおちる", true);
        const int firstScore = form.State.Score;
        QVERIFY(firstScore > 0);
        for (int i = 0; i < 9; ++i)
            question(u"せいてんのへきれき", false);
        QVERIFY(form.State.WaitingForEnter);
        expected += "2026-12-15 20:30:00\tgame\tmiddle\t" + std::to_string(firstScore) + "\t1\tover\n";
        // Enter after the game over starts a game, abandoning nothing.
        QTest::keyClick(form.EditAns, Qt::Key_Return);
        QVERIFY(!form.State.WaitingForEnter);
        question(u"さるもきからおちる", false);
        // 最初から, not saved: the game is abandoned for a new one.
        form.N10Click();
        expected += "2026-12-15 20:30:00\tgame\tmiddle\t0\t1\tnew-game\n";
        // A new game whose first question has not started is no game yet.
        form.N10Click();
        question(u"さるもきからおちる", true);
        const int lastScore = form.State.Score;
        QVERIFY(form.close());
        expected += "2026-12-15 20:30:00\tgame\tmiddle\t" + std::to_string(lastScore) + "\t1\tclosed\n";
        form.Notebook().WaitUntilSaved();
        QCOMPARE(w.dir.read("kaitou.txt"), expected);
        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));

        // A right answer with most of its points left was easy: the next
        // review is days away, and a restart, replaying the log, agrees.
        const kotoba::ProverbReview* played = form.Notebook().schedule().Find("さるもきからおちる");
        QVERIFY(played);
        QCOMPARE(played->answers, 3);
        StartedWindow again([&](const TestDir& dir) { dir.write("kaitou.txt", expected); });
        Ready(again);
        const kotoba::ProverbReview* replayed = again.form->Notebook().schedule().Find("さるもきからおちる");
        QVERIFY(replayed);
        QCOMPARE(replayed->dueDay, played->dueDay);
        QCOMPARE(replayed->memory.stability, played->memory.stability);
        QCOMPARE(again.form->Notebook().answerLog().Games().size(), std::size_t{3});
    }

    void openedAfterPlayItShowsTheProverbMetLast()
    {
        StartedWindow w(WithMeanings);
        TForm1& form = *w.form;
        Ready(w);
        Play(form, u"せいてんのへきれき", true);
        Play(form, u"さるもきからおちる", false);
        NotebookWindow* notebook = OpenNotebook(form);
        QCOMPARE(Readings(notebook), (QStringList{"さるもきからおちる", "せいてんのへきれき"}));
        QCOMPARE(SelectedRow(notebook), 0);
        QVERIFY2(notebook->detail()->toPlainText().contains(QStringLiteral("猿も木から落ちる")),
                 qPrintable(notebook->detail()->toPlainText()));
    }

    void theProgressPageFollowsTheGames()
    {
        StartedWindow w;
        TForm1& form = *w.form;
        Ready(w);
        NotebookWindow* notebook = OpenNotebook(form);
        QTabWidget* pages = notebook->pages();
        QCOMPARE(pages->count(), 2);
        QCOMPARE(pages->tabText(1), QStringLiteral("成績"));
        pages->setCurrentIndex(1);
        ProgressPage* progress = form.Notebook().progressPage();
        QCOMPARE(pages->currentWidget(), progress);
        QVERIFY(!progress->scoresNote()->isHidden());
        // A right answer and nine timeouts: game over, with the page open.
        Play(form, u"さるもきからおちる", true);
        const int score = form.State.Score;
        for (int i = 0; i < 9; ++i)
            Play(form, u"せいてんのへきれき", false);
        QVERIFY(form.State.WaitingForEnter);
        QTRY_COMPARE(progress->scoreSeries(0)->count(), 1);
        QCOMPARE(progress->scoreSeries(0)->at(0).y(), double(score));
        QVERIFY(progress->scoresNote()->isHidden());
        QVERIFY2(progress->summary()->text().contains(QString::number(score)), qPrintable(progress->summary()->text()));
    }

    void aLogThatCannotBeWrittenIsToldOnce()
    {
        // A folder where the log should be: every append fails, the record
        // is saved, and the game plays on.
        StartedWindow w([](const TestDir& dir) { fs::create_directories(dir.file("kaitou.txt")); });
        TForm1& form = *w.form;
        Ready(w);
        Play(form, u"さるもきからおちる", true);
        form.Notebook().WaitUntilSaved();
        QTRY_COMPARE(w.errors.size(), 1);
        QVERIFY2(w.errors[0].contains(QString::fromStdString('"' + w.dir.file("kaitou.txt") + '"')),
                 qPrintable(w.errors[0]));
        Play(form, u"さるもきからおちる", false);
        form.Notebook().WaitUntilSaved();
        QCoreApplication::processEvents();
        QCOMPARE(w.errors.size(), 1);
        QCOMPARE(w.dir.read("kotowaza.txt"), std::string("さるもきからおちる\t1\t1\t2026-12-15\n"));
    }

    void aLogThatCannotBeReadIsStillAppendedTo()
    {
        // The player may write the log but not read it: told once, and this
        // run's answers go after what is there, which stays as it was.
        const std::string earlier = std::string(kotoba::AnswerLogHeader()) +
                                    "2026-12-01 08:00:00\tquestion\tせいてんのへきれき\tright\t50\t100\n";
        StartedWindow w;
        w.dir.write("kaitou.txt", earlier);
        GiveToPlayer(w.dir.dir());
        GiveToPlayer(w.dir.file("kaitou.txt"));
        ::chmod(w.dir.file("kaitou.txt").c_str(), 0200);
        TForm1& form = *w.form;
        {
            const FilesOpenedAsThePlayer player;
            Ready(w);
            Play(form, u"さるもきからおちる", false);
            form.Notebook().WaitUntilSaved();
            QTRY_COMPARE(w.errors.size(), 1);
            QVERIFY2(w.errors[0].contains(QString::fromStdString('"' + w.dir.file("kaitou.txt") + '"')),
                     qPrintable(w.errors[0]));
            Play(form, u"さるもきからおちる", false);
            form.Notebook().WaitUntilSaved();
            QCoreApplication::processEvents();
            QCOMPARE(w.errors.size(), 1);
        }
        ::chmod(w.dir.file("kaitou.txt").c_str(), 0600);
        const std::string missed = "2026-12-15 20:30:00\tquestion\tさるもきからおちる\tmissed\t0\t";
        const std::string log = w.dir.read("kaitou.txt");
        QVERIFY2(log.starts_with(earlier), log.c_str());
        QVERIFY2(log.size() > earlier.size() && log.substr(earlier.size()).starts_with(missed), log.c_str());
        const std::string added = log.substr(earlier.size());
        QVERIFY2(std::count(added.begin(), added.end(), '\n') == 2 && added.find(missed, 1) != std::string::npos,
                 log.c_str());
    }

    void aPlayersFolderThatCannotBeMadeStopsNoQuestion()
    {
        // An installed game whose player's folder cannot be made: the first
        // save that needs it tells so, once, at the end of the question.
        TestDir home;
        home.write("xdg", "a file where the data folder should be");
        TestDir prefix;
        fs::create_directories(prefix.file("games"));
        prefix.write("share/games/kotobamazeccha/data/tema.mid", "MThd");
        const QByteArray old = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.file("xdg")));
        StartedWindow w({}, {}, false, prefix.file("games/kotobamazeccha"));
        qputenv("XDG_DATA_HOME", old);
        TForm1& form = *w.form;
        Ready(w);
        Play(form, u"さるもきからおちる", true);
        QTRY_COMPARE(w.errors.size(), 1);
        QVERIFY2(w.errors[0].contains(QString::fromStdString(home.file("xdg/kotobamazeccha/"))), qPrintable(w.errors[0]));
        Play(form, u"さるもきからおちる", false);
        QCoreApplication::processEvents();
        QCOMPARE(w.errors.size(), 1);
        QCOMPARE(form.State.QuestionNo, 2);
    }

    void thePracticeButtonPutsTheWeakProverbsIntoOwnQuestions()
    {
        // A Windows file: code page 932 with CR LF; one of the 苦手 is there already.
        const std::string oldMondai = "\x82\xA0\x82\xA2\x82\xA4\r\n"                            // あいう
                                      "\x82\xA4\x82\xBB\x82\xE0\x82\xD9\x82\xA4\x82\xD7\x82\xF1\r\n";  // うそもほうべん
        StartedWindow w([&](const TestDir& dir) {
            dir.write("kotowaza.txt",
                      "いそがばまわれ\t1\t1\t2026-12-01\n"
                      "うそもほうべん\t0\t3\t2026-12-01\n"
                      "えびでたいをつる\t3\t1\t2026-12-01\n");
            dir.write("mondai.txt", oldMondai);
        });
        TForm1& form = *w.form;
        Ready(w);
        QVERIFY(form.N5->checked());
        NotebookWindow* notebook = OpenNotebook(form);
        notebook->practiceButton()->click();
        // いそがばまわれ in code page 932, with the file's CR LF.
        QCOMPARE(QByteArray::fromStdString(w.dir.read("mondai.txt")),
                 QByteArray::fromStdString(oldMondai + "\x82\xA2\x82\xBB\x82\xAA\x82\xCE\x82\xDC\x82\xED\x82\xEA\r\n"));
        QVERIFY2(notebook->message()->text().contains(QStringLiteral("1 個を自作問題")),
                 qPrintable(notebook->message()->text()));
        QVERIFY(notebook->message()->text().contains(QStringLiteral("優先的に使う")));
        QVERIFY(form.N4->checked());
        QVERIFY(!form.N5->checked());
        // Pressed again, it adds nothing twice.
        notebook->practiceButton()->click();
        QCOMPARE(w.dir.read("mondai.txt").size(), oldMondai.size() + 16);
        QVERIFY(notebook->message()->text().contains(QStringLiteral("もう自作問題")));

        // The next game asks them first.
        form.N10->action()->trigger();
        QCOMPARE(form.State.OwnCount, 3);
        QVERIFY(form.N4->enabled());
        for (int question = 0; question < 3; ++question) {
            form.BitBtnStart->click();
            const QString asked = AnswerOf(form);
            QVERIFY2(asked == "あいう" || asked == "うそもほうべん" || asked == "いそがばまわれ", qPrintable(asked));
            form.EditAns->setText(asked);
        }
        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    }

    void thePracticeChoiceOutlastsARestart()
    {
        std::unique_ptr<StartedWindow> first = std::make_unique<StartedWindow>(
            [](const TestDir& dir) { dir.write("kotowaza.txt", "いそがばまわれ\t0\t2\t2026-12-01\n"); });
        Ready(*first);
        NotebookWindow* notebook = OpenNotebook(*first->form);
        notebook->practiceButton()->click();
        QVERIFY2(notebook->message()->text().contains(QStringLiteral("自作問題 → 優先的に使う を選びました")),
                 qPrintable(notebook->message()->text()));
        QVERIFY(first->form->N4->checked());
        QVERIFY2(first->errors.isEmpty(), qPrintable(first->errors.join('\n')));
        first->form.reset();

        // The game started again on the same folder asks the practice line first.
        StartedWindow again({}, {}, false, first->dir.file("kotobamazeccha"));
        TForm1& form = *again.form;
        QVERIFY(form.N4->checked() && !form.N5->checked());
        Ready(again);
        form.BitBtnStart->click();
        QCOMPARE(AnswerOf(form), QStringLiteral("いそがばまわれ"));
        QCOMPARE(form.State.OwnUsedCount, 1);
        QVERIFY2(again.errors.isEmpty(), qPrintable(again.errors.join('\n')));
    }

    void thePracticeButtonTellsWhatTheFileCannotHold()
    {
        // Code page 932 has no Hangul: that question of the player's own stays out, and the message says so.
        StartedWindow w([](const TestDir& dir) {
            dir.write("kotowaza.txt", "いそがばまわれ\t1\t1\t2026-12-01\n한국어입니다\t0\t2\t2026-12-01\n");
            dir.write("mondai.txt", "\x82\xA0\x82\xA2\x82\xA4\r\n");  // あいう
        });
        Ready(w);
        NotebookWindow* notebook = OpenNotebook(*w.form);
        notebook->practiceButton()->click();
        QCOMPARE(QByteArray::fromStdString(w.dir.read("mondai.txt")),
                 QByteArray("\x82\xA0\x82\xA2\x82\xA4\r\n\x82\xA2\x82\xBB\x82\xAA\x82\xCE\x82\xDC\x82\xED\x82\xEA\r\n"));
        const QString message = notebook->message()->text();
        QVERIFY2(message.contains(QStringLiteral("1 個を自作問題")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("1 個は mondai.txt の文字コードで書けない")), qPrintable(message));
        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    }

    void aMondaiThatCannotBeWrittenIsLeftAsItWas()
    {
        StartedWindow w([](const TestDir& dir) {
            dir.write("kotowaza.txt", "いそがばまわれ\t1\t1\t2026-12-01\n");
            fs::create_directories(dir.file("mondai.txt"));  // written by nobody
        });
        TForm1& form = *w.form;
        Ready(w);
        NotebookWindow* notebook = OpenNotebook(form);
        notebook->practiceButton()->click();
        QCOMPARE(w.errors.size(), 1);
        QVERIFY2(w.errors[0].contains(QString::fromStdString('"' + w.dir.file("mondai.txt") + '"')),
                 qPrintable(w.errors[0]));
        QVERIFY(notebook->message()->text().contains(QStringLiteral("入れられませんでした")));
        QVERIFY(fs::is_directory(w.dir.file("mondai.txt")));
        QVERIFY(form.N5->checked());
    }
};

static RegisterWindowTest<NotebookTest> registerNotebookTest;

#include "notebook_test.moc"
