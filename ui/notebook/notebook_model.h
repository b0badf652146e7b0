#pragma once

#include <QAbstractTableModel>

#include <optional>
#include <string>
#include <vector>

#include "core/learning/review_schedule.h"
#include "core/notebook_meanings.h"
#include "core/proverb_notebook.h"

// The proverbs of the player's record as the notebook lists them: all of
// them, only the 苦手 ones, or only those due for review today, of every
// source or of one (the built-in proverbs, a question set, the player's own);
// in あいうえお order (see AiueoSortKey) unless sorted by another column. The
// model reads the record, the meanings and the schedule it is given and is
// told of every proverb counted, so that a list of thousands is never built
// again. The meaning is the game's Japanese one under Japanese, with the
// English one in the row's tooltip; the English one under English.
class NotebookModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Reading, KanjiForm, NextReview, Recall, Right, Missed, Meaning, ColumnCount };
    enum class Filter { All, Weak, Due };

    // `japanese`: the game speaks Japanese.
    NotebookModel(const kotoba::ProverbNotebook& record, const kotoba::NotebookMeanings& meanings,
                  const kotoba::ReviewSchedule& schedule, int today, bool japanese, QObject* parent = nullptr);

    void SetFilter(Filter filter);
    Filter filter() const { return filter_; }
    // Only the proverbs of one source; every source when nothing.
    void SetSource(std::optional<kotoba::ProverbSource> source);
    std::optional<kotoba::ProverbSource> source() const { return source_; }
    // Whether the source shown holds the proverb at `recordIndex`.
    bool InSourceShown(int recordIndex) const;
    bool japanese() const { return japanese_; }
    const kotoba::NotebookMeanings& meanings() const { return meanings_; }
    // The player's day (a DayNumber): what is due and the chance of recall
    // are reckoned on it.
    void SetToday(int today);
    int today() const { return today_; }

    // The proverb at `recordIndex` has just been counted (or met for the
    // first time): its row changes, moves, comes in, or leaves when the
    // filter no longer lists it (a 苦手 proverb answered right often enough,
    // a due one reviewed). The list follows the counts at once. Returns its
    // row, or -1 when it is not listed.
    int ProverbCounted(int recordIndex);

    // What the table says while it lists nothing: how it fills.
    QString EmptyText() const;
    // How many proverbs of the source shown the 今日の復習 filter lists.
    int DueCount() const;

    // The row of a proverb, or -1 when it is not listed.
    int RowOf(int recordIndex) const;
    int RecordAt(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    const kotoba::ProverbRecord& ProverbAt(int row) const;
    // Null when the meanings have none.
    const kotoba::ProverbMeaning* MeaningAt(int row) const;
    // The meaning the list shows (see ShownMeaning); empty when none.
    QString ShownMeaningAt(int row) const;
    kotoba::SourceMask SourcesAt(int row) const { return sources_[static_cast<std::size_t>(RecordAt(row))]; }

    // The name of a source: 標準, ことわざ, 四字熟語, 自作.
    static QString SourceName(kotoba::ProverbSource source);
    // Every source of a reading, as the notebook names them: 標準・ことわざ.
    static QString SourcesText(kotoba::SourceMask sources);
    // What comes before an English meaning shown under Japanese.
    static QString EnglishMark();
    // Null for a proverb never answered since the answer log began: new.
    const kotoba::ProverbReview* ReviewAt(int row) const;

    // 今日, 明日, 期限切れ N日 or the day; 未学習 for a new proverb.
    static QString NextReviewText(const kotoba::ProverbReview* review, int today);
    // The chance of recall today in whole percent; empty for a new proverb.
    static QString RecallText(const kotoba::ProverbReview* review, int today);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // What a click on a heading asks for; the rows keep their order while
    // the counts change, a counted proverb moving to its place.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    int sortColumn() const { return sortColumn_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }

signals:
    // EmptyText may have changed while no row did: the first proverb met
    // while only the 苦手 are listed.
    void EmptyTextChanged();

private:
    bool Listed(int recordIndex) const;
    bool Before(int a, int b) const;
    // <0, 0 or >0 as `a` comes before, with or after `b` in the sort column.
    int Compare(int a, int b) const;
    void Relist();
    void Remember(int recordIndex);
    const kotoba::ProverbMeaning* MeaningOf(int recordIndex) const;
    QString ShownMeaningOf(int recordIndex) const;
    const kotoba::ProverbReview* ReviewOf(int recordIndex) const;

    const kotoba::ProverbNotebook& record_;
    const kotoba::NotebookMeanings& meanings_;
    const kotoba::ReviewSchedule& schedule_;
    int today_;
    bool japanese_;
    std::vector<std::u32string> keys_;  // by record index: あいうえお order
    std::vector<kotoba::SourceMask> sources_;  // by record index
    std::vector<double> due_;           // by record index: the due day, new ones last
    std::vector<double> recall_;        // by record index: the chance today, new ones last
    std::vector<int> rows_;             // record indices, in order
    Filter filter_ = Filter::All;
    std::optional<kotoba::ProverbSource> source_;
    int sortColumn_ = Reading;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};
