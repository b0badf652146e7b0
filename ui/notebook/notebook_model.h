#pragma once

#include <QAbstractTableModel>

#include <string>
#include <vector>

#include "core/proverb_meanings.h"
#include "core/proverb_notebook.h"

// The proverbs of the player's record as the notebook lists them, in
// あいうえお order (see AiueoSortKey): all of them, or only the 苦手 ones.
// The model reads the record and the meanings it is given and is told of
// every proverb counted, so that a list of thousands is never built again.
class NotebookModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Reading, KanjiForm, Meaning, Right, Missed, LastDay, ColumnCount };

    NotebookModel(const kotoba::ProverbNotebook& record, const kotoba::ProverbMeanings& meanings,
                  QObject* parent = nullptr);

    void ShowWeakOnly(bool weakOnly);
    bool weakOnly() const { return weakOnly_; }

    // The proverb at `recordIndex` has just been counted (or met for the
    // first time): its row changes, comes in, or leaves when the choice no
    // longer lists it (a 苦手 proverb answered right often enough). The list
    // follows the counts at once. Returns its row, or -1 when it is not listed.
    int ProverbCounted(int recordIndex);

    // What the table says while it lists nothing: how it fills.
    QString EmptyText() const;

    // The row of a proverb, or -1 when it is not listed.
    int RowOf(int recordIndex) const;
    int RecordAt(int row) const { return rows_[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // EmptyText may have changed while no row did: the first proverb met
    // while only the 苦手 are listed.
    void EmptyTextChanged();

private:
    bool Listed(int recordIndex) const;
    bool Before(int a, int b) const;
    void Relist();
    const kotoba::ProverbMeaning* MeaningOf(int recordIndex) const;

    const kotoba::ProverbNotebook& record_;
    const kotoba::ProverbMeanings& meanings_;
    std::vector<std::u32string> keys_;  // by record index
    std::vector<int> rows_;             // record indices, in order
    bool weakOnly_ = false;
};
