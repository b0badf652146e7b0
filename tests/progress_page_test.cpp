// The notebook's page of progress (成績) on small answer logs: which points
// each chart holds, the high score's line, the summary a screen reader
// speaks, and the notes in place of empty charts, in Japanese or, with
// --english, in English.
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <QXYSeries>
#include <QtTest>

#include "core/learning/answer_log.h"
#include "core/learning/local_time.h"
#include "qt_test_arguments.h"
#include "ui/app_setup.h"
#include "ui/language.h"
#include "ui/notebook/progress_page.h"

namespace {

const int kToday = kotoba::DayNumber(2026, 12, 16);

QString InGameLanguage(const char* japanese, const char* english)
{
    return QString::fromUtf8(GameLanguage() == kotoba::Language::English ? english : japanese);
}

QDateTime AtDay(int day, int second = 0)
{
    return QDateTime(QDate(1970, 1, 1).addDays(day), QTime(0, 0).addSecs(second));
}

QDateTime TimeOf(const QPointF& point)
{
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(point.x()));
}

void AddGame(kotoba::AnswerLog& log, int day, int level, int score, kotoba::GameEnd end)
{
    QVERIFY(log.Add(kotoba::FinishedGame{{day, 20 * 3600}, level, score, 5, end}));
}

// One proverb answered right with every point left two days ago (an Easy
// first answer, remembered for 8 days), and games at each level, some of
// them abandoned.
kotoba::AnswerLog SmallLog()
{
    kotoba::AnswerLog log;
    log.Add(kotoba::AnsweredQuestion{{kToday - 2, 9 * 3600}, "いそがばまわれ", true, 100, 100});
    AddGame(log, kToday - 5, -1, 120, kotoba::GameEnd::Over);
    AddGame(log, kToday - 3, 1, 300, kotoba::GameEnd::NewGame);
    AddGame(log, kToday - 3, 0, 400, kotoba::GameEnd::Clear);
    AddGame(log, kToday - 1, 1, 700, kotoba::GameEnd::Over);
    AddGame(log, kToday, 0, 990, kotoba::GameEnd::Closed);
    return log;
}

QList<QPair<QDateTime, int>> PointsOf(const QXYSeries* series)
{
    QList<QPair<QDateTime, int>> points;
    for (const QPointF& point : series->points())
        points.append({TimeOf(point), static_cast<int>(point.y())});
    return points;
}

}  // namespace

class ProgressPageTest : public QObject {
    Q_OBJECT

private slots:
    void knownProverbsDayByDay()
    {
        ProgressPage page;
        page.Show(SmallLog(), kToday, 900);
        const QList<QPointF> points = page.knownSeries()->points();
        QCOMPARE(points.size(), ProgressPage::kDaysShown);
        for (int i = 0; i < points.size(); ++i) {
            const int day = kToday - (ProgressPage::kDaysShown - 1) + i;
            QCOMPARE(TimeOf(points[i]).date(), AtDay(day).date());
            QCOMPARE(static_cast<int>(points[i].y()), day >= kToday - 2 ? 1 : 0);
        }
        QVERIFY(!page.knownView()->isHidden());
        QVERIFY(page.knownNote()->isHidden());
        auto* days = qobject_cast<QDateTimeAxis*>(page.knownView()->chart()->axes(Qt::Horizontal).value(0));
        QVERIFY(days);
        QCOMPARE(days->min().date(), AtDay(kToday - 89).date());
        QCOMPARE(days->max().date(), AtDay(kToday).date());
        QCOMPARE(days->titleText(), InGameLanguage("日付", "Date"));
        auto* count = qobject_cast<QValueAxis*>(page.knownView()->chart()->axes(Qt::Vertical).value(0));
        QVERIFY(count);
        QCOMPARE(count->titleText(), InGameLanguage("覚えたことわざの数", "Proverbs known"));
        QVERIFY(count->max() >= 1);
    }

    // Game over and game clear, each level its own series; abandoned games
    // left out; the high score as a line over the whole span.
    void scoresOfFinishedGames()
    {
        ProgressPage page;
        page.Show(SmallLog(), kToday, 900);
        using Points = QList<QPair<QDateTime, int>>;
        QCOMPARE(PointsOf(page.scoreSeries(-1)), (Points{{AtDay(kToday - 5, 20 * 3600), 120}}));
        QCOMPARE(PointsOf(page.scoreSeries(0)), (Points{{AtDay(kToday - 3, 20 * 3600), 400}}));
        QCOMPARE(PointsOf(page.scoreSeries(1)), (Points{{AtDay(kToday - 1, 20 * 3600), 700}}));
        QCOMPARE(PointsOf(page.highScoreSeries()), (Points{{AtDay(kToday - 5), 900}, {AtDay(kToday), 900}}));
        QCOMPARE(page.scoreSeries(-1)->name(), InGameLanguage("低", "Low"));
        QCOMPARE(page.scoreSeries(0)->name(), InGameLanguage("中", "Middle"));
        QCOMPARE(page.scoreSeries(1)->name(), InGameLanguage("高", "High"));
        QCOMPARE(page.highScoreSeries()->name(), InGameLanguage("ハイスコア", "High score"));
        QVERIFY(page.scoresView()->chart()->legend()->isVisible());
        auto* points = qobject_cast<QValueAxis*>(page.scoresView()->chart()->axes(Qt::Vertical).value(0));
        QVERIFY(points);
        QCOMPARE(points->titleText(), InGameLanguage("得点", "Score"));
        QVERIFY(points->min() == 0 && points->max() >= 900);  // the high score's line is in sight
        QVERIFY(!page.scoresView()->isHidden());
        QVERIFY(page.scoresNote()->isHidden());
    }

    void summarySpeaksTheFigures_data()
    {
        QTest::addColumn<int>("olderGames");
        QTest::addColumn<QString>("summary");
        // 120, 400 and 700: 406.67 rounded.
        QTest::newRow("three games") << 0
                                     << InGameLanguage("覚えたことわざ 1 / 最近3ゲームの平均 407 点 / ハイスコア 900 点",
                                                       "Proverbs known: 1 / Last 3 games: 407 points on average / High score: 900");
        // Eight more games of 2000 before those: the oldest one falls out of the last ten.
        QTest::newRow("eleven games") << 8
                                      << InGameLanguage("覚えたことわざ 1 / 最近10ゲームの平均 1522 点 / ハイスコア 900 点",
                                                        "Proverbs known: 1 / Last 10 games: 1522 points on average / High score: 900");
    }
    void summarySpeaksTheFigures()
    {
        QFETCH(int, olderGames);
        QFETCH(QString, summary);
        kotoba::AnswerLog log;
        for (int i = 0; i < olderGames; ++i)
            AddGame(log, kToday - 30, 0, 2000, kotoba::GameEnd::Clear);
        const kotoba::AnswerLog small = SmallLog();
        for (const kotoba::FinishedGame& game : small.Games())
            log.Add(game);
        log.Add(small.Answer(0));
        ProgressPage page;
        page.Show(log, kToday, 900);
        QCOMPARE(page.summary()->text(), summary);
        QCOMPARE(page.summary()->accessibleName(), summary);
        QCOMPARE(page.accessibleDescription(), summary);
    }

    // Nothing to draw: the page says how the charts fill instead.
    void emptyChartsTellHowTheyFill_data()
    {
        QTest::addColumn<bool>("longAgo");
        QTest::newRow("nothing logged") << false;
        // Known once, forgotten long before the 90 days; games only abandoned.
        QTest::newRow("only old answers and abandoned games") << true;
    }
    void emptyChartsTellHowTheyFill()
    {
        QFETCH(bool, longAgo);
        kotoba::AnswerLog log;
        if (longAgo) {
            log.Add(kotoba::AnsweredQuestion{{kToday - 200, 0}, "いそがばまわれ", true, 100, 100});
            AddGame(log, kToday - 1, 0, 500, kotoba::GameEnd::NewGame);
            AddGame(log, kToday, 1, 800, kotoba::GameEnd::Closed);
        }
        ProgressPage page;
        page.Show(log, kToday, 0);
        QVERIFY(page.knownView()->isHidden());
        QVERIFY(!page.knownNote()->isHidden());
        QCOMPARE(page.knownNote()->text(),
                 InGameLanguage("この90日に覚えたことわざはまだありません。問題に正解すると、覚えたことわざの数がここに日ごとに出ます。",
                                "No proverb known in these 90 days yet. Answer questions right, and the number of "
                                "proverbs you know shows here day by day."));
        QVERIFY(page.scoresView()->isHidden());
        QVERIFY(!page.scoresNote()->isHidden());
        QCOMPARE(page.scoresNote()->text(),
                 InGameLanguage("終えたゲームはまだありません。ゲームオーバーかゲームクリアまで遊ぶと、その得点がここに出ます。",
                                "No finished game yet. Play a game to its game over or game clear, and its score "
                                "shows here."));
        QCOMPARE(page.summary()->text(), InGameLanguage("覚えたことわざ 0 / 終えたゲームなし / ハイスコア 0 点",
                                                        "Proverbs known: 0 / No finished game / High score: 0"));

        // Shown again once there is something to draw: the charts come back.
        page.Show(SmallLog(), kToday, 900);
        QVERIFY(!page.knownView()->isHidden() && page.knownNote()->isHidden());
        QVERIFY(!page.scoresView()->isHidden() && page.scoresNote()->isHidden());
    }

    // Screenshots to look at (SCREENSHOT_DIR), not compared.
    void screenshot()
    {
        const QString folder = qEnvironmentVariable("SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("SCREENSHOT_DIR is not set");
        QDir().mkpath(folder);
        kotoba::AnswerLog log;
        for (int day = kToday - 120; day <= kToday; ++day) {
            for (int i = 0; i < day % 7; ++i)
                log.Add(kotoba::AnsweredQuestion{{day, 3600 * 9 + i}, "ことわざ" + std::to_string((day * 13 + i) % 150),
                                                 i % 4 != 0, i % 4 != 0 ? 10 * (i % 10 + 1) : 0, 100});
            if (day % 3 == 0)
                AddGame(log, day, (day / 3) % 3 - 1, (day * 37) % 2000, kotoba::GameEnd::Over);
        }
        ProgressPage page;
        page.resize(600, 440);
        page.Show(log, kToday, 1800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QString name = QStringLiteral("progress_%1_at_%2x.png")
                                 .arg(GameLanguage() == kotoba::Language::English ? "en" : "ja")
                                 .arg(page.devicePixelRatio());
        QVERIFY(page.grab().save(folder + QLatin1Char('/') + name));
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStringList arguments = WithoutCrashHandler(QCoreApplication::arguments());
    const bool english = arguments.removeAll(QStringLiteral("--english")) > 0;
    SetUpApplication(app, english ? kotoba::Language::English : kotoba::Language::Japanese);
    ProgressPageTest test;
    return QTest::qExec(&test, arguments);
}

#include "progress_page_test.moc"
