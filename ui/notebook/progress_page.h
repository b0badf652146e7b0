#pragma once

#include <QWidget>

class QChartView;
class QDateTimeAxis;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace kotoba {
class AnswerLog;
}

// 成績, the notebook's page of progress: how many proverbs the player knew
// on each of the last 90 days, and the score of every finished game over
// time, one mark per game, each level its own mark, under a line at the
// high score. A line of text above the charts says the same in words for a
// screen reader. Where a chart would be an empty frame (no proverb known
// yet, no game finished yet) the page says so instead.
class ProgressPage : public QWidget {
    Q_OBJECT

public:
    // The days the known-proverbs chart covers, today included.
    static constexpr int kDaysShown = 90;
    // The games the summary's average is taken over.
    static constexpr int kRecentGames = 10;

    explicit ProgressPage(QWidget* parent = nullptr);

    // Shows what the log says up to `today` (a DayNumber), with the high
    // score the game keeps. Called again, it shows the log anew.
    void Show(const kotoba::AnswerLog& log, int today, int highScore);

    QLabel* summary() const { return summary_; }
    // Shown instead of the charts while they would be empty.
    QLabel* knownNote() const { return knownNote_; }
    QLabel* scoresNote() const { return scoresNote_; }
    QChartView* knownView() const { return knownView_; }
    QChartView* scoresView() const { return scoresView_; }
    // The series: proverbs known each day; the scores of the games at each
    // level (-1 低, 0 中, 1 高); the high score.
    QLineSeries* knownSeries() const { return known_; }
    QScatterSeries* scoreSeries(int level) const { return scores_[level + 1]; }
    QLineSeries* highScoreSeries() const { return highScore_; }

private:
    QLabel* summary_;
    QLabel* knownNote_;
    QLabel* scoresNote_;
    QChartView* knownView_;
    QChartView* scoresView_;
    QLineSeries* known_;
    QScatterSeries* scores_[3];
    QLineSeries* highScore_;
    QDateTimeAxis* knownDays_;
    QValueAxis* knownCount_;
    QDateTimeAxis* scoreDays_;
    QValueAxis* scorePoints_;
};
