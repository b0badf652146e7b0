/*
 * Turns the player's proverb record into a Qt table that can be sorted and narrowed by filter and
 * source. The rows are record indexes kept in display order, while sort keys, sources, due days
 * and recall chances are cached in arrays indexed by record. Remember fills those caches, Listed
 * picks the rows and Before orders them, and the binary searches work only while the rows are in
 * that order. A new filter, source or day rebuilds the list; a finished question moves, adds or
 * removes just its own row, and the record and schedule must already hold the answer by then.
 */
#include "ui/notebook/notebook_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/kana_order.h"
#include "core/learning/local_time.h"
#include "core/text_decoding.h"

namespace {

// A reading that does not decode gets the key of an empty text, so a damaged line in the record
// still has a place in the list.
std::u32string SortKeyOf(const std::string& reading)
{
    return kotoba::AiueoSortKey(kotoba::DecodeUtf8(reading).value_or(std::u16string()));
}

// New proverbs sort after every scheduled one.
constexpr double kNew = std::numeric_limits<double>::max();

}  // namespace

// The record, meanings and schedule are held by reference and must stay in place while the model
// is used. Later counts show through at once, but the cached sort values follow only when Remember
// runs again.
NotebookModel::NotebookModel(const kotoba::ProverbNotebook& record, const kotoba::NotebookMeanings& meanings,
                             const kotoba::ReviewSchedule& schedule, int today, bool japanese, QObject* parent)
    : QAbstractTableModel(parent),
      record_(record),
      meanings_(meanings),
      schedule_(schedule),
      today_(today),
      japanese_(japanese)
{
    for (int i = 0; i < static_cast<int>(record_.Records().size()); ++i)
        Remember(i);
    Relist();
}

// The reading's key and sources are worked out once, when the arrays first grow to this index; due
// day and recall are renewed on each call. New indexes must come in ascending order without gaps,
// since a skipped one would keep an empty key and no later call would fill it.
void NotebookModel::Remember(int recordIndex)
{
    const auto at = static_cast<std::size_t>(recordIndex);
    if (keys_.size() <= at) {
        keys_.resize(at + 1);
        sources_.resize(at + 1);
        due_.resize(at + 1, kNew);
        recall_.resize(at + 1, kNew);
        keys_[at] = SortKeyOf(record_.Records()[at].reading);
        sources_[at] = meanings_.SourcesOf(record_.Records()[at].reading);
    }
    // Without a review both values are kNew, which is above any day number, so the proverb never
    // counts as due.
    const kotoba::ProverbReview* review = ReviewOf(recordIndex);
    due_[at] = review ? review->dueDay : kNew;
    recall_[at] = review ? kotoba::RecallChance(*review, today_) : kNew;
}

// Gives -1, 0 or 1 for the sorted column in ascending sense. Before turns the sign for descending
// order, so proverbs lacking a value, last when ascending, come first when descending.
int NotebookModel::Compare(int a, int b) const
{
    const auto ia = static_cast<std::size_t>(a);
    const auto ib = static_cast<std::size_t>(b);
    const auto order = [](const auto& x, const auto& y) { return x < y ? -1 : y < x ? 1 : 0; };
    switch (sortColumn_) {
    case KanjiForm: {
        const kotoba::ProverbMeaning* ma = MeaningOf(a);
        const kotoba::ProverbMeaning* mb = MeaningOf(b);
        // Proverbs without a kanji form last.
        if (!ma || !mb)
            return order(!ma, !mb);
        return order(ma->form, mb->form);
    }
    case NextReview:
        return order(due_[ia], due_[ib]);
    case Recall:
        return order(recall_[ia], recall_[ib]);
    case Right:
        return order(record_.Records()[ia].right, record_.Records()[ib].right);
    case Missed:
        return order(record_.Records()[ia].missed, record_.Records()[ib].missed);
    case Meaning: {
        // Proverbs without a meaning last.
        const QString ma = ShownMeaningOf(a);
        const QString mb = ShownMeaningOf(b);
        if (ma.isEmpty() || mb.isEmpty())
            return order(ma.isEmpty(), mb.isEmpty());
        return order(ma, mb);
    }
    default:
        return order(keys_[ia], keys_[ib]);
    }
}

bool NotebookModel::Before(int a, int b) const
{
    // Descending turns the sorted column around; what it leaves equal stays
    // in あいうえお order.
    if (const int compared = Compare(a, b); compared != 0)
        return sortOrder_ == Qt::AscendingOrder ? compared < 0 : compared > 0;
    // The record index settles equal keys, so two different records never tie. RowOf depends on
    // this to land on exactly the record it looks for.
    const auto& keyA = keys_[static_cast<std::size_t>(a)];
    const auto& keyB = keys_[static_cast<std::size_t>(b)];
    return keyA != keyB ? keyA < keyB : a < b;
}

bool NotebookModel::InSourceShown(int recordIndex) const
{
    if (!source_)
        return true;
    // A proverb the record holds and the list has not been told of yet.
    const auto at = static_cast<std::size_t>(recordIndex);
    // A mask, because one proverb can belong to several sources; it is shown if the chosen one is
    // among them.
    const kotoba::SourceMask sources =
        at < sources_.size() ? sources_[at] : meanings_.SourcesOf(record_.Records()[at].reading);
    return sources & kotoba::SourceBit(*source_);
}

// Both tests must pass, source and filter. The due day is read without a bounds check, so the
// index must have been through Remember.
bool NotebookModel::Listed(int recordIndex) const
{
    if (!InSourceShown(recordIndex))
        return false;
    switch (filter_) {
    case Filter::Weak:
        return kotoba::IsWeak(record_.Records()[static_cast<std::size_t>(recordIndex)]);
    case Filter::Due:
        return due_[static_cast<std::size_t>(recordIndex)] <= today_;
    default:
        return true;
    }
}

// Goes through the remembered records, not the record itself, so each index has its cached values.
// It sends no signals: callers wrap it in a model reset, except the constructor, which has no view
// yet.
void NotebookModel::Relist()
{
    rows_.clear();
    for (int i = 0; i < static_cast<int>(keys_.size()); ++i)
        if (Listed(i))
            rows_.push_back(i);
    std::sort(rows_.begin(), rows_.end(), [this](int a, int b) { return Before(a, b); });
}

void NotebookModel::SetFilter(Filter filter)
{
    // A reset makes views drop their selection and scroll position, so an unchanged filter must
    // not cause one.
    if (filter == filter_)
        return;
    beginResetModel();
    filter_ = filter;
    Relist();
    endResetModel();
}

void NotebookModel::SetSource(std::optional<kotoba::ProverbSource> source)
{
    if (source == source_)
        return;
    beginResetModel();
    source_ = source;
    Relist();
    endResetModel();
}

// The day must be stored before Remember runs, because recall chances are computed for it. The
// keeper calls this at every refresh, and the early return keeps that from resetting the view each
// time.
void NotebookModel::SetToday(int today)
{
    if (today == today_)
        return;
    beginResetModel();
    today_ = today;
    for (int i = 0; i < static_cast<int>(keys_.size()); ++i)
        Remember(i);
    Relist();
    endResetModel();
}

void NotebookModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount || (column == sortColumn_ && order == sortOrder_))
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Selections and the current cell live in persistent indexes, which name rows. They are noted
    // as record indexes before the sort and turned back into rows after it, so the selection stays
    // on the same proverbs.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> records;
    for (const QModelIndex& index : before)
        records.push_back(RecordAt(index.row()));
    sortColumn_ = column;
    sortOrder_ = order;
    std::sort(rows_.begin(), rows_.end(), [this](int a, int b) { return Before(a, b); });
    QModelIndexList after;
    for (std::size_t i = 0; i < records.size(); ++i)
        after << index(RowOf(records[i]), before[static_cast<qsizetype>(i)].column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Binary search by the current order. For a record not listed it stops where that record would
// stand, finds another one or the end there, and gives -1.
int NotebookModel::RowOf(int recordIndex) const
{
    const auto at = std::lower_bound(rows_.begin(), rows_.end(), recordIndex,
                                     [this](int listed, int wanted) { return Before(listed, wanted); });
    return at != rows_.end() && *at == recordIndex ? static_cast<int>(at - rows_.begin()) : -1;
}

// Brings one proverb's row up to date after its count changed and returns its row, or -1 if the
// filter or source hides it. Changing only that row keeps the view's selection and scroll
// position, which a reset would lose.
int NotebookModel::ProverbCounted(int recordIndex)
{
    // The row as the list has it, found before its sort values change.
    const auto listed = std::find(rows_.begin(), rows_.end(), recordIndex);
    int row = listed == rows_.end() ? -1 : static_cast<int>(listed - rows_.begin());
    for (int i = static_cast<int>(keys_.size()); i < static_cast<int>(record_.Records().size()); ++i)
        Remember(i);
    Remember(recordIndex);
    if (!Listed(recordIndex)) {
        if (row >= 0) {
            beginRemoveRows({}, row, row);
            rows_.erase(rows_.begin() + row);
            endRemoveRows();
        } else if (rows_.empty()) {
            // No row changes, yet the text for an empty list may: with the first proverb met, it
            // goes from nothing met to nothing matching the filter.
            emit EmptyTextChanged();
        }
        return -1;
    }
    if (row < 0) {
        const auto at = std::lower_bound(rows_.begin(), rows_.end(), recordIndex,
                                         [this](int other, int wanted) { return Before(other, wanted); });
        row = static_cast<int>(at - rows_.begin());
        beginInsertRows({}, row, row);
        rows_.insert(at, recordIndex);
        endInsertRows();
        return row;
    }
    // Its place among the others, which are still in order.
    rows_.erase(rows_.begin() + row);
    const auto at = std::lower_bound(rows_.begin(), rows_.end(), recordIndex,
                                     [this](int other, int wanted) { return Before(other, wanted); });
    const int place = static_cast<int>(at - rows_.begin());
    // Put back at the old row first, since Qt must be told of a move while the rows still stand as
    // the view knows them.
    rows_.insert(rows_.begin() + row, recordIndex);
    if (place != row) {
        // Qt counts the destination in rows before the move. In A B C D, moving B behind C gives
        // row 1 and place 2, so 3 is passed; a plain 2 would mean B's own position, which Qt
        // refuses. Moving up needs no correction.
        beginMoveRows({}, row, row, {}, place > row ? place + 1 : place);
        rows_.erase(rows_.begin() + row);
        rows_.insert(rows_.begin() + place, recordIndex);
        endMoveRows();
        row = place;
    }
    // Sent after the move, so the indexes name the new row. The whole row is covered, as an answer
    // can change the counts, the next review and the recall together.
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    return row;
}

// The order of the tests matters: once the record is known to hold something and no filter is set,
// only the chosen source can have emptied the list.
QString NotebookModel::EmptyText() const
{
    if (!rows_.empty())
        return {};
    if (record_.Records().empty())
        return tr("まだ出会ったことわざはありません。問題を解くと、ここに記録されます。");
    if (filter_ == Filter::Due)
        return tr("今日復習することわざはありません。答えたことわざは、忘れかけるころにここに出ます。");
    if (filter_ == Filter::All)
        return tr("この問題集で出会ったことわざは、まだありません。");
    return tr("苦手なことわざはありません。一度でも不正解になり、正解の回数が不正解の回数より多くないことわざが、ここに出ます。");
}

// Counts over the source shown whatever the filter, so the number stays the same when the list is
// narrowed to weak proverbs.
int NotebookModel::DueCount() const
{
    int due = 0;
    for (int i = 0; i < static_cast<int>(due_.size()); ++i)
        due += due_[static_cast<std::size_t>(i)] <= today_ && InSourceShown(i);
    return due;
}

int NotebookModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: Qt asks for children of a cell too, and those must be none.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int NotebookModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const kotoba::ProverbMeaning* NotebookModel::MeaningOf(int recordIndex) const
{
    return meanings_.Find(record_.Records()[static_cast<std::size_t>(recordIndex)].reading);
}

QString NotebookModel::ShownMeaningOf(int recordIndex) const
{
    return QString::fromStdString(meanings_.ShownMeaning(record_.Records()[static_cast<std::size_t>(recordIndex)].reading,
                                                         japanese_, EnglishMark().toStdString()));
}

const kotoba::ProverbReview* NotebookModel::ReviewOf(int recordIndex) const
{
    const kotoba::ProverbReview* review =
        schedule_.Find(record_.Records()[static_cast<std::size_t>(recordIndex)].reading);
    // A schedule entry without answers is treated as no review, so the proverb reads as not yet
    // learned and sorts with the new ones.
    return review && review->answers > 0 ? review : nullptr;
}

const kotoba::ProverbRecord& NotebookModel::ProverbAt(int row) const
{
    return record_.Records()[static_cast<std::size_t>(RecordAt(row))];
}

const kotoba::ProverbMeaning* NotebookModel::MeaningAt(int row) const
{
    return MeaningOf(RecordAt(row));
}

QString NotebookModel::ShownMeaningAt(int row) const
{
    return ShownMeaningOf(RecordAt(row));
}

QString NotebookModel::SourceName(kotoba::ProverbSource source)
{
    switch (source) {
    case kotoba::ProverbSource::Standard:
        return tr("標準");
    case kotoba::ProverbSource::Proverbs:
        return tr("ことわざ");
    case kotoba::ProverbSource::Idioms:
        return tr("四字熟語");
    default:
        return tr("自作");
    }
}

QString NotebookModel::SourcesText(kotoba::SourceMask sources)
{
    QStringList names;
    for (const kotoba::ProverbSource source : kotoba::kProverbSources)
        if (sources & kotoba::SourceBit(source))
            names << SourceName(source);
    return names.join(tr("・"));
}

QString NotebookModel::EnglishMark()
{
    return tr("（英語）");
}

const kotoba::ProverbReview* NotebookModel::ReviewAt(int row) const
{
    return ReviewOf(RecordAt(row));
}

// With today as day 100, a due day of 97 reads as 3 days overdue, 100 as today, 101 as tomorrow,
// and 102 as its date.
QString NotebookModel::NextReviewText(const kotoba::ProverbReview* review, int today)
{
    if (!review)
        return tr("未学習");
    if (review->dueDay < today)
        return tr("期限切れ %n日", nullptr, today - review->dueDay);
    if (review->dueDay == today)
        return tr("今日");
    if (review->dueDay == today + 1)
        return tr("明日");
    return QString::fromStdString(kotoba::DayText(review->dueDay));
}

QString NotebookModel::RecallText(const kotoba::ProverbReview* review, int today)
{
    if (!review)
        return {};
    // Rounded to a whole percent: a chance of 0.876 shows as 88%.
    return QStringLiteral("%1%").arg(std::lround(kotoba::RecallChance(*review, today) * 100));
}

QVariant NotebookModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int recordIndex = RecordAt(index.row());
    const kotoba::ProverbRecord& proverb = record_.Records()[static_cast<std::size_t>(recordIndex)];
    // Relies on the order of the column enum: columns from Recall onward are right-aligned as
    // numbers, except Meaning, which is text.
    if (role == Qt::TextAlignmentRole && index.column() >= Recall && index.column() != Meaning)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    // Under Japanese the row tells the English meaning too, the words the
    // dictionary gives.
    if (role == Qt::ToolTipRole) {
        // Outside Japanese there is no tooltip. An entry flagged as ours gets a ＊ before its
        // meaning.
        const kotoba::ProverbMeaning* meaning = japanese_ ? MeaningOf(recordIndex) : nullptr;
        return meaning ? QString::fromStdString((meaning->ours ? tr("＊").toStdString() : std::string()) + meaning->meaning)
                       : QVariant();
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Reading:
        return QString::fromUtf8(proverb.reading);
    case KanjiForm: {
        const kotoba::ProverbMeaning* meaning = MeaningOf(recordIndex);
        return meaning ? QString::fromUtf8(meaning->form) : QString();
    }
    case NextReview:
        return NextReviewText(ReviewOf(recordIndex), today_);
    case Recall:
        return RecallText(ReviewOf(recordIndex), today_);
    case Right:
        return proverb.right;
    case Missed:
        return proverb.missed;
    case Meaning:
        return ShownMeaningOf(recordIndex);
    default:
        return {};
    }
}

QVariant NotebookModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and other roles keep Qt's defaults; only the recall column has a header tooltip.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::ToolTipRole)
        return section == Recall ? tr("今日思い出せる見込み") : QVariant();
    switch (section) {
    case Reading:
        return tr("読み");
    case KanjiForm:
        return tr("漢字");
    case NextReview:
        return tr("次の復習");
    case Recall:
        return tr("想起率");
    case Right:
        return tr("正解");
    case Missed:
        return tr("不正解");
    case Meaning:
        return tr("意味");
    default:
        return {};
    }
}
