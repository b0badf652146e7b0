#include "ui/notebook/progress_page.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QList>
#include <QPointF>
#include <QScatterSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/learning/answer_log.h"
#include "core/learning/review_schedule.h"

namespace {

QDate DateOf(int day)
{
    return QDate(1970, 1, 1).addDays(day);
}

// Where a moment lies on a time axis: the axis writes its labels in the
// player's local time, as the log keeps its times.
qreal AxisTime(int day)
{
    return static_cast<qreal>(DateOf(day).startOfDay().toMSecsSinceEpoch());
}

// Numbers of whole things on a value axis: a round step (1, 2 or 5 times a
// power of ten) that gives at most five steps up to `top`, ticks at its
// multiples from 0, so that no label repeats a rounded number.
void CountFromZero(QValueAxis* axis, int top)
{
    double step = 1;
    for (double power = 1; top / step > 5; power *= 10) {
        for (double factor : {1.0, 2.0, 5.0, 10.0}) {
            step = factor * power;
            if (top / step <= 5)
                break;
        }
    }
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setRange(0, std::max(1.0, std::ceil(top / step)) * step);
    axis->setLabelFormat(QStringLiteral("%d"));
}

QChartView* NewChartView(QChart* chart, QWidget* parent)
{
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    // Small enough that the notebook, this page among its pages, still fits
    // beside the game on a 1024 x 768 screen; the axes' labels thin out.
    view->setMinimumSize(200, 130);
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return view;
}

QLabel* NewNote(QWidget* parent)
{
    auto* note = new QLabel(parent);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    note->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    note->hide();
    return note;
}

}  // namespace

ProgressPage::ProgressPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ProgressPage"));

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("ProgressSummary"));
    summary_->setWordWrap(true);
    // Reached with Tab, so that a screen reader reads it like the charts'
    // names.
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto* knownChart = new QChart;
    knownChart->setTitle(tr("覚えたことわざの数 (最近%1日)").arg(kDaysShown));
    knownChart->legend()->hide();
    known_ = new QLineSeries(knownChart);
    known_->setName(tr("覚えたことわざ"));
    knownChart->addSeries(known_);
    knownDays_ = new QDateTimeAxis(knownChart);
    knownDays_->setTitleText(tr("日付"));
    knownDays_->setFormat(tr("M/d", "a day on the axis of a chart (QDateTime format)"));
    knownDays_->setTickCount(7);
    knownCount_ = new QValueAxis(knownChart);
    knownCount_->setTitleText(tr("覚えたことわざの数"));
    knownChart->addAxis(knownDays_, Qt::AlignBottom);
    knownChart->addAxis(knownCount_, Qt::AlignLeft);
    known_->attachAxis(knownDays_);
    known_->attachAxis(knownCount_);
    knownView_ = NewChartView(knownChart, this);
    knownView_->setObjectName(QStringLiteral("KnownChart"));
    knownView_->setAccessibleName(knownChart->title());
    knownNote_ = NewNote(this);
    knownNote_->setObjectName(QStringLiteral("KnownNote"));

    auto* scoresChart = new QChart;
    scoresChart->setTitle(tr("終えたゲームの得点"));
    scoresChart->legend()->setAlignment(Qt::AlignBottom);
    scoresChart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    scoreDays_ = new QDateTimeAxis(scoresChart);
    scoreDays_->setTitleText(tr("日付"));
    scorePoints_ = new QValueAxis(scoresChart);
    scorePoints_->setTitleText(tr("得点"));
    scoresChart->addAxis(scoreDays_, Qt::AlignBottom);
    scoresChart->addAxis(scorePoints_, Qt::AlignLeft);
    // Each level its own shape as well as its own colour, so that the marks
    // are told apart without seeing colours.
    const QString levelNames[] = {tr("低", "the low level, in the chart's legend"),
                                  tr("中", "the middle level, in the chart's legend"),
                                  tr("高", "the high level, in the chart's legend")};
    const QScatterSeries::MarkerShape shapes[] = {QScatterSeries::MarkerShapeCircle,
                                                  QScatterSeries::MarkerShapeRectangle,
                                                  QScatterSeries::MarkerShapeTriangle};
    for (int i = 0; i < 3; ++i) {
        scores_[i] = new QScatterSeries(scoresChart);
        scores_[i]->setName(levelNames[i]);
        scores_[i]->setMarkerShape(shapes[i]);
        scores_[i]->setMarkerSize(9);
        scores_[i]->setBorderColor(Qt::transparent);
        scoresChart->addSeries(scores_[i]);
    }
    highScore_ = new QLineSeries(scoresChart);
    highScore_->setName(tr("ハイスコア"));
    QPen dashed = highScore_->pen();
    dashed.setStyle(Qt::DashLine);
    dashed.setWidthF(2);
    highScore_->setPen(dashed);
    scoresChart->addSeries(highScore_);
    for (QAbstractSeries* series : scoresChart->series()) {
        series->attachAxis(scoreDays_);
        series->attachAxis(scorePoints_);
    }
    scoresView_ = NewChartView(scoresChart, this);
    scoresView_->setObjectName(QStringLiteral("ScoresChart"));
    scoresView_->setAccessibleName(scoresChart->title());
    scoresNote_ = NewNote(this);
    scoresNote_->setObjectName(QStringLiteral("ScoresNote"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(knownView_, 1);
    layout->addWidget(knownNote_, 1);
    layout->addWidget(scoresView_, 1);
    layout->addWidget(scoresNote_, 1);
}

void ProgressPage::Show(const kotoba::AnswerLog& log, int today, int highScore)
{
    // Known proverbs, day by day.
    const int firstDay = today - (kDaysShown - 1);
    const std::vector<int> known = kotoba::KnownProverbsPerDay(log, firstDay, today);
    QList<QPointF> knownPoints;
    knownPoints.reserve(static_cast<qsizetype>(known.size()));
    for (std::size_t i = 0; i < known.size(); ++i)
        knownPoints.append(QPointF(AxisTime(firstDay + static_cast<int>(i)), known[i]));
    knownDays_->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(AxisTime(firstDay))),
                         QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(AxisTime(today))));
    const int mostKnown = known.empty() ? 0 : *std::max_element(known.begin(), known.end());
    CountFromZero(knownCount_, mostKnown);
    // Points after the axes: each change of an axis places every point again.
    known_->replace(knownPoints);
    const int knownToday = known.empty() ? 0 : known.back();
    const bool anyKnown = mostKnown > 0;
    knownView_->setVisible(anyKnown);
    knownNote_->setVisible(!anyKnown);
    knownNote_->setText(tr("この%1日に覚えたことわざはまだありません。問題に正解すると、覚えたことわざの数がここに日ごとに出ます。")
                            .arg(kDaysShown));
    knownView_->setAccessibleDescription(
        tr("今日 %1、%2日間で最も多い日 %3").arg(knownToday).arg(kDaysShown).arg(mostKnown));

    // The games played to their end. A game abandoned for a new one or by
    // closing the window stopped wherever the player left it: its score
    // says how far the player went, not how well they play, and marked
    // among the others it would read as a fall.
    QList<QPointF> points[3];
    std::vector<int> finished;  // scores, oldest first
    int firstGameDay = 0;
    int lastGameDay = 0;
    // The local time of a day's start is worked out once for all the games
    // of that day (the log's games come day by day): every conversion to
    // local time has the C library look at the time zone file again. A
    // time of day is then counted from it, so a game on the day the clocks
    // change lies up to an hour off, which no reader of a chart of days can
    // see.
    int dayOfStart = 0;
    qreal startOfDay = AxisTime(dayOfStart);
    for (const kotoba::FinishedGame& game : log.Games()) {
        if (game.end != kotoba::GameEnd::Over && game.end != kotoba::GameEnd::Clear)
            continue;
        if (finished.empty())
            firstGameDay = lastGameDay = game.time.day;
        firstGameDay = std::min(firstGameDay, game.time.day);
        lastGameDay = std::max(lastGameDay, game.time.day);
        if (game.time.day != dayOfStart) {
            dayOfStart = game.time.day;
            startOfDay = AxisTime(dayOfStart);
        }
        points[game.level + 1].append(QPointF(startOfDay + game.time.second * 1000.0, game.score));
        finished.push_back(game.score);
    }
    // From the start of the first game's day to the end of the last one's.
    const qreal from = AxisTime(firstGameDay);
    const qreal to = AxisTime(lastGameDay + 1);
    highScore_->replace(QList<QPointF>{QPointF(from, highScore), QPointF(to, highScore)});
    scoreDays_->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(from)),
                         QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(to)));
    const int spanDays = lastGameDay + 1 - firstGameDay;
    // Days while they fit; over half a year, months.
    scoreDays_->setFormat(spanDays <= 180 ? tr("M/d", "a day on the axis of a chart (QDateTime format)")
                                          : tr("yyyy/M", "a month on the axis of a chart (QDateTime format)"));
    scoreDays_->setTickCount(std::min(spanDays + 1, 7));
    const int topScore = finished.empty() ? 0 : *std::max_element(finished.begin(), finished.end());
    CountFromZero(scorePoints_, std::max(topScore, highScore));
    for (int i = 0; i < 3; ++i)
        scores_[i]->replace(points[i]);
    const bool anyGame = !finished.empty();
    scoresView_->setVisible(anyGame);
    scoresNote_->setVisible(!anyGame);
    scoresNote_->setText(tr("終えたゲームはまだありません。ゲームオーバーかゲームクリアまで遊ぶと、その得点がここに出ます。"));

    const int recent = std::min<int>(kRecentGames, static_cast<int>(finished.size()));
    long long recentTotal = 0;
    for (std::size_t i = finished.size() - static_cast<std::size_t>(recent); i < finished.size(); ++i)
        recentTotal += finished[i];
    const int recentAverage = recent > 0 ? static_cast<int>(std::lround(static_cast<double>(recentTotal) / recent)) : 0;
    scoresView_->setAccessibleDescription(
        tr("%n ゲーム、最高 %1 点、ハイスコア %2 点", nullptr, static_cast<int>(finished.size())).arg(topScore).arg(highScore));

    QString summary = tr("覚えたことわざ %1").arg(knownToday);
    summary += QStringLiteral(" / ");
    summary += anyGame ? tr("最近%nゲームの平均 %1 点", nullptr, recent).arg(recentAverage) : tr("終えたゲームなし");
    summary += QStringLiteral(" / ");
    summary += tr("ハイスコア %1 点").arg(highScore);
    summary_->setText(summary);
    summary_->setAccessibleName(summary);
    setAccessibleName(tr("成績"));
    setAccessibleDescription(summary);
}
