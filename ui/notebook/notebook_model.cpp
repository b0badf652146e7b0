#include "ui/notebook_model.h"

#include <algorithm>

#include "core/kana_order.h"
#include "core/text_decoding.h"

namespace {

std::u32string SortKeyOf(const std::string& reading)
{
    return kotoba::AiueoSortKey(kotoba::DecodeUtf8(reading).value_or(std::u16string()));
}

}  // namespace

NotebookModel::NotebookModel(const kotoba::ProverbNotebook& record, const kotoba::ProverbMeanings& meanings,
                             QObject* parent)
    : QAbstractTableModel(parent), record_(record), meanings_(meanings)
{
    keys_.reserve(record_.Records().size());
    for (const kotoba::ProverbRecord& proverb : record_.Records())
        keys_.push_back(SortKeyOf(proverb.reading));
    Relist();
}

bool NotebookModel::Before(int a, int b) const
{
    const auto& keyA = keys_[static_cast<std::size_t>(a)];
    const auto& keyB = keys_[static_cast<std::size_t>(b)];
    return keyA != keyB ? keyA < keyB : a < b;
}

bool NotebookModel::Listed(int recordIndex) const
{
    return !weakOnly_ || kotoba::IsWeak(record_.Records()[static_cast<std::size_t>(recordIndex)]);
}

void NotebookModel::Relist()
{
    rows_.clear();
    for (int i = 0; i < static_cast<int>(keys_.size()); ++i)
        if (Listed(i))
            rows_.push_back(i);
    std::sort(rows_.begin(), rows_.end(), [this](int a, int b) { return Before(a, b); });
}

void NotebookModel::ShowWeakOnly(bool weakOnly)
{
    if (weakOnly == weakOnly_)
        return;
    beginResetModel();
    weakOnly_ = weakOnly;
    Relist();
    endResetModel();
}

int NotebookModel::RowOf(int recordIndex) const
{
    const auto at = std::lower_bound(rows_.begin(), rows_.end(), recordIndex,
                                     [this](int listed, int wanted) { return Before(listed, wanted); });
    return at != rows_.end() && *at == recordIndex ? static_cast<int>(at - rows_.begin()) : -1;
}

int NotebookModel::ProverbCounted(int recordIndex)
{
    while (keys_.size() < record_.Records().size())
        keys_.push_back(SortKeyOf(record_.Records()[keys_.size()].reading));
    int row = RowOf(recordIndex);
    if (!Listed(recordIndex)) {
        if (row >= 0) {
            beginRemoveRows({}, row, row);
            rows_.erase(rows_.begin() + row);
            endRemoveRows();
        } else if (rows_.empty()) {
            emit EmptyTextChanged();
        }
        return -1;
    }
    if (row >= 0) {
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
        return row;
    }
    const auto at = std::lower_bound(rows_.begin(), rows_.end(), recordIndex,
                                     [this](int listed, int wanted) { return Before(listed, wanted); });
    row = static_cast<int>(at - rows_.begin());
    beginInsertRows({}, row, row);
    rows_.insert(at, recordIndex);
    endInsertRows();
    return row;
}

QString NotebookModel::EmptyText() const
{
    if (!rows_.empty())
        return {};
    if (record_.Records().empty())
        return tr("まだ出会ったことわざはありません。問題を解くと、ここに記録されます。");
    return tr("苦手なことわざはありません。一度でも不正解になり、正解の回数が不正解の回数より多くないことわざが、ここに出ます。");
}

int NotebookModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int NotebookModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const kotoba::ProverbMeaning* NotebookModel::MeaningOf(int recordIndex) const
{
    const auto found = meanings_.find(record_.Records()[static_cast<std::size_t>(recordIndex)].reading);
    return found == meanings_.end() ? nullptr : &found->second;
}

QVariant NotebookModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int recordIndex = RecordAt(index.row());
    const kotoba::ProverbRecord& proverb = record_.Records()[static_cast<std::size_t>(recordIndex)];
    const kotoba::ProverbMeaning* meaning = MeaningOf(recordIndex);
    if (role == Qt::TextAlignmentRole && (index.column() == Right || index.column() == Missed))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && index.column() <= Meaning) {
        // The whole of what a narrow column cuts short.
        QString tip = QString::fromUtf8(proverb.reading);
        if (meaning) {
            tip += QLatin1Char('\n') + QString::fromUtf8(meaning->form) + QLatin1Char('\n') +
                   QString::fromUtf8(meaning->meaning);
            if (meaning->ours)
                tip += QLatin1Char('\n') + tr("（この意味はゲームのために書いたもので、辞書 EDICT にはありません）");
        }
        return tip;
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Reading:
        return QString::fromUtf8(proverb.reading);
    case KanjiForm:
        return meaning ? QString::fromUtf8(meaning->form) : QString();
    case Meaning:
        if (!meaning)
            return QString();
        // Our own meanings carry the mark the credit line explains.
        return (meaning->ours ? tr("＊") : QString()) + QString::fromUtf8(meaning->meaning);
    case Right:
        return proverb.right;
    case Missed:
        return proverb.missed;
    case LastDay:
        return QString::fromUtf8(proverb.lastDay);
    default:
        return {};
    }
}

QVariant NotebookModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Reading:
        return tr("読み");
    case KanjiForm:
        return tr("漢字");
    case Meaning:
        return tr("意味（英語）");
    case Right:
        return tr("正解");
    case Missed:
        return tr("不正解");
    case LastDay:
        return tr("最終出題日");
    default:
        return {};
    }
}
