#include "ui/notebook/notebook_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/notebook/notebook_model.h"

namespace {

int Em(const QWidget* widget)
{
    return widget->fontMetrics().horizontalAdvance(QStringLiteral("あ"));
}

}  // namespace

NotebookWindow::NotebookWindow(NotebookModel* model, QWidget* game)
    : QWidget(game, Qt::Window), model_(model), game_(game)
{
    setObjectName(QStringLiteral("NotebookWindow"));
    setWindowTitle(tr("ことわざ帳"));
    // Closing the game ends the program even while the notebook is open, and
    // the notebook never takes the focus from the game by showing itself.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    const int em = Em(this);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("NotebookSummary"));
    summary_->setWordWrap(true);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("NotebookPages"));
    pages_->setDocumentMode(true);
    auto* listPage = new QWidget;
    listPage->setObjectName(QStringLiteral("NotebookListPage"));

    all_ = new QRadioButton(tr("全部(&Z)"), listPage);
    all_->setObjectName(QStringLiteral("NotebookAll"));
    weak_ = new QRadioButton(tr("苦手(&N)"), listPage);
    weak_->setObjectName(QStringLiteral("NotebookWeak"));
    weak_->setToolTip(tr("一度でも不正解になり、正解の回数が不正解の回数より多くないことわざ"));
    due_ = new QRadioButton(listPage);
    due_->setObjectName(QStringLiteral("NotebookDue"));
    due_->setToolTip(tr("次の復習の日が今日か、もう過ぎたことわざ"));
    ShowDueCount(0);
    all_->setChecked(true);
    const auto filterChosen = [this] {
        model_->SetFilter(weak_->isChecked()  ? NotebookModel::Filter::Weak
                          : due_->isChecked() ? NotebookModel::Filter::Due
                                              : NotebookModel::Filter::All);
    };
    for (QRadioButton* choice : {all_, weak_, due_})
        connect(choice, &QRadioButton::toggled, this, [filterChosen](bool checked) {
            if (checked)
                filterChosen();
        });

    // One source at a time: the built-in proverbs, a question set, the
    // player's own questions.
    auto* sourceLabel = new QLabel(tr("問題集(&Q)"), listPage);
    sourceLabel->setObjectName(QStringLiteral("NotebookSourceLabel"));
    sourceChoice_ = new QComboBox(listPage);
    sourceChoice_->setObjectName(QStringLiteral("NotebookSource"));
    sourceChoice_->setAccessibleName(tr("問題集"));
    sourceLabel->setBuddy(sourceChoice_);
    ShowSources({kotoba::ProverbSource::Standard, kotoba::ProverbSource::Own});
    connect(sourceChoice_, &QComboBox::currentIndexChanged, this, &NotebookWindow::SourceChosen);

    // The heading's clicks sort by the mouse; this choice sorts by the keys.
    auto* sortLabel = new QLabel(tr("並べ替え(&S)"), listPage);
    sortChoice_ = new QComboBox(listPage);
    sortChoice_->setObjectName(QStringLiteral("NotebookSort"));
    for (int column = 0; column < NotebookModel::ColumnCount; ++column)
        sortChoice_->addItem(model_->headerData(column, Qt::Horizontal).toString());
    sortLabel->setBuddy(sortChoice_);
    sortChoice_->setAccessibleName(tr("並べ替え"));
    reverse_ = new QCheckBox(tr("逆順(&V)"), listPage);
    reverse_->setObjectName(QStringLiteral("NotebookReverse"));
    connect(sortChoice_, &QComboBox::currentIndexChanged, this, &NotebookWindow::SortChosen);
    connect(reverse_, &QCheckBox::toggled, this, &NotebookWindow::SortChosen);

    table_ = new QTableView(listPage);
    table_->setObjectName(QStringLiteral("NotebookTable"));
    table_->setAccessibleName(tr("出会ったことわざ"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);  // Tab goes on to the proverb's page
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    // Rows of one height and columns of set widths: nothing is measured row
    // by row, so thousands of proverbs open at once.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    // The meaning takes whatever width the others leave.
    header->setSectionResizeMode(NotebookModel::Meaning, QHeaderView::Stretch);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(em * 2);
    header->setSortIndicator(NotebookModel::Reading, Qt::AscendingOrder);
    table_->setSortingEnabled(true);
    connect(header, &QHeaderView::sortIndicatorChanged, this, &NotebookWindow::ShowSort);
    // The longest of the game's readings (17 kana) and kanji forms (13) whole.
    // A cell keeps the focus frame's margin and a pixel on each side of its text.
    const int cellMargin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 2;
    widest_[0] = em * 17 + cellMargin;
    widest_[1] = em * 13 + cellMargin;
    const QFontMetrics metrics = fontMetrics();
    const int longestDay =
        std::max({metrics.horizontalAdvance(NotebookModel::tr("期限切れ %n日", nullptr, 999)),
                  metrics.horizontalAdvance(QStringLiteral("2026-12-31")),
                  metrics.horizontalAdvance(NotebookModel::tr("未学習"))});
    header->resizeSection(NotebookModel::NextReview, longestDay + cellMargin);
    header->resizeSection(NotebookModel::Recall, metrics.horizontalAdvance(QStringLiteral("100%")) + cellMargin);
    header->resizeSection(NotebookModel::Right, metrics.horizontalAdvance(QStringLiteral("9999")) + cellMargin);
    header->resizeSection(NotebookModel::Missed, metrics.horizontalAdvance(QStringLiteral("9999")) + cellMargin);
    header->resizeSection(NotebookModel::Reading, widest_[0]);
    header->resizeSection(NotebookModel::KanjiForm, widest_[1]);
    // Never narrower than the heading, whose words may be longer in English.
    for (int column = 0; column < NotebookModel::ColumnCount; ++column)
        header->resizeSection(column, std::max(header->sectionSize(column), header->sectionSizeHint(column)));
    table_->viewport()->installEventFilter(this);

    emptyNote_ = new QLabel(table_->viewport());
    emptyNote_->setObjectName(QStringLiteral("NotebookEmpty"));
    emptyNote_->setWordWrap(true);
    emptyNote_->setAlignment(Qt::AlignCenter);
    emptyNote_->setMargin(em);
    emptyNote_->setForegroundRole(QPalette::PlaceholderText);
    emptyNote_->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (const auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model_, changed, this, &NotebookWindow::ShowWhetherEmpty);
    connect(model_, &QAbstractItemModel::modelReset, this, &NotebookWindow::ShowWhetherEmpty);
    connect(model_, &NotebookModel::EmptyTextChanged, this, &NotebookWindow::ShowWhetherEmpty);
    ShowWhetherEmpty();

    // The selected proverb in full: a page of text the keys can reach and
    // select, which a screen reader reads as it reads a document.
    detail_ = new QTextBrowser(listPage);
    detail_->setObjectName(QStringLiteral("NotebookDetail"));
    detail_->setAccessibleName(tr("選んだことわざ"));
    detail_->setOpenLinks(false);
    detail_->setTabChangesFocus(true);
    detail_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    detail_->setFocusPolicy(Qt::StrongFocus);
    detail_->document()->setDefaultStyleSheet(QStringLiteral("p { margin-top: 0; margin-bottom: 0.3em; }"));
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &NotebookWindow::ShowDetail);
    connect(model_, &QAbstractItemModel::modelReset, this, &NotebookWindow::ShowDetail);
    connect(model_, &QAbstractItemModel::dataChanged, this, &NotebookWindow::ShowDetail);
    ShowDetail();

    auto* split = new QSplitter(Qt::Vertical, listPage);
    split->setObjectName(QStringLiteral("NotebookSplit"));
    split->addWidget(table_);
    split->addWidget(detail_);
    split->setChildrenCollapsible(false);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);

    practice_ = new QPushButton(tr("苦手を自作問題に入れる"), listPage);
    practice_->setObjectName(QStringLiteral("NotebookPractice"));
    practice_->setAutoDefault(false);
    connect(practice_, &QPushButton::clicked, this, [this] {
        if (onPractice)
            onPractice();
    });
    export_ = new QPushButton(tr("Ankiに書き出す(&E)…"), listPage);
    export_->setObjectName(QStringLiteral("NotebookExport"));
    export_->setAutoDefault(false);
    export_->setToolTip(tr("出会ったことわざを、Anki で読み込めるテキストファイルに書き出します"));
    connect(export_, &QPushButton::clicked, this, [this] {
        if (onExport)
            onExport();
    });

    message_ = new QLabel(listPage);
    message_->setObjectName(QStringLiteral("NotebookMessage"));
    message_->setWordWrap(true);

    auto* credit = new QLabel(
        tr("英語の意味は EDICT 辞書（Electronic Dictionary Research and Development Group、CC BY-SA 3.0）によります。"
           "＊の付いた意味はこのゲームのために書いたものです。"),
        listPage);
    credit->setObjectName(QStringLiteral("NotebookCredit"));
    credit->setWordWrap(true);
    QFont small = credit->font();
    small.setPixelSize(std::max(9, small.pixelSize() - 2));
    credit->setFont(small);

    auto* choice = new QHBoxLayout;
    choice->addWidget(all_);
    choice->addWidget(weak_);
    choice->addWidget(due_);
    choice->addStretch();
    // A row of its own: the names of the sets are long in English, and the
    // window keeps its width for the list beside the game on a small screen.
    auto* source = new QHBoxLayout;
    source->addWidget(sourceLabel);
    source->addWidget(sourceChoice_);
    source->addStretch();
    auto* sort = new QHBoxLayout;
    sort->addWidget(sortLabel);
    sort->addWidget(sortChoice_);
    sort->addWidget(reverse_);
    sort->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(practice_);
    buttons->addWidget(export_);
    buttons->addWidget(message_, 1);
    auto* list = new QVBoxLayout(listPage);
    // The window's own margins are enough at the sides: the page keeps its
    // width for the list beside the game on a small screen.
    list->setContentsMargins(0, list->contentsMargins().top(), 0, 0);
    list->addLayout(choice);
    list->addLayout(source);
    list->addLayout(sort);
    list->addWidget(split, 1);
    list->addLayout(buttons);
    list->addWidget(credit);
    AddPage(listPage, tr("ことわざ"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(pages_, 1);

    setTabOrder(all_, weak_);
    setTabOrder(weak_, due_);
    setTabOrder(due_, sourceChoice_);
    setTabOrder(sourceChoice_, sortChoice_);
    setTabOrder(sortChoice_, reverse_);
    setTabOrder(reverse_, table_);
    setTabOrder(table_, detail_);
    setTabOrder(detail_, practice_);
    setTabOrder(practice_, export_);

    countsWidth_ = header->sectionSize(NotebookModel::Right) + header->sectionSize(NotebookModel::Missed);
    // Every column whole, the meaning's with room for a short one, and the
    // selected proverb's page with room for a long meaning; where there is
    // less room (beside the game on a screen 1024 pixels wide) the window is
    // narrowed and the columns with it, the meaning's first.
    meaningWidth_ = em * 16;
    int columns = meaningWidth_;
    for (int column = 0; column < NotebookModel::Meaning; ++column)
        columns += header->sectionSize(column);
    const int frame = 2 * table_->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int margins = layout->contentsMargins().left() + layout->contentsMargins().right() +
                        list->contentsMargins().left() + list->contentsMargins().right();
    defaultSize_ = QSize(columns + frame + margins, em * 46);
    resize(defaultSize_);
}

QSize NotebookWindow::sizeHint() const
{
    return defaultSize_;
}

void NotebookWindow::AddPage(QWidget* page, const QString& title)
{
    pages_->addTab(page, title);
}

void NotebookWindow::ShowSummary(std::optional<kotoba::ProverbSource> source, int total, int met, int answeredRight)
{
    if (!source)
        summary_->setText(tr("出会ったことわざは %1 個、一度でも正解したのは %2 個です。").arg(met).arg(answeredRight));
    else if (*source == kotoba::ProverbSource::Own)
        summary_->setText(tr("自作問題で出会ったのは %1 個、一度でも正解したのは %2 個です。").arg(met).arg(answeredRight));
    else
        summary_->setText(tr("問題集「%1」の %2 個のうち、出会ったのは %3 個、一度でも正解したのは %4 個です。")
                              .arg(NotebookModel::SourceName(*source))
                              .arg(total)
                              .arg(met)
                              .arg(answeredRight));
}

void NotebookWindow::ShowSources(const std::vector<kotoba::ProverbSource>& sources)
{
    const QVariant shown = sourceChoice_->currentData();
    const QSignalBlocker quiet(sourceChoice_);
    sourceChoice_->clear();
    sourceChoice_->addItem(tr("すべて"), -1);
    for (const kotoba::ProverbSource source : sources)
        sourceChoice_->addItem(NotebookModel::SourceName(source), static_cast<int>(source));
    const int kept = sourceChoice_->findData(shown);
    sourceChoice_->setCurrentIndex(std::max(kept, 0));
    if (kept < 0 && shown.isValid())
        SourceChosen();
}

void NotebookWindow::SourceChosen()
{
    const int source = sourceChoice_->currentData().toInt();
    model_->SetSource(source < 0 ? std::nullopt : std::optional(static_cast<kotoba::ProverbSource>(source)));
    if (onSourceChosen)
        onSourceChosen();
}

void NotebookWindow::ShowDueCount(int due)
{
    due_->setText(tr("今日の復習（%1）(&T)").arg(due));
}

void NotebookWindow::SelectRow(int row)
{
    if (row < 0) {
        table_->selectionModel()->clearSelection();
        return;
    }
    const QModelIndex index = model_->index(row, NotebookModel::Reading);
    table_->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table_->scrollTo(index);
}

void NotebookWindow::ShowDetail()
{
    const QModelIndexList selected = table_->selectionModel()->selectedRows();
    if (selected.size() != 1) {
        detail_->setPlainText(model_->rowCount() > 0 ? tr("一覧でことわざを選ぶと、ここに全部が出ます。") : QString());
        return;
    }
    const int row = selected[0].row();
    const kotoba::ProverbRecord& proverb = model_->ProverbAt(row);
    const kotoba::ProverbMeaning* meaning = model_->MeaningAt(row);
    const kotoba::ProverbReview* review = model_->ReviewAt(row);
    const std::string* japanese = model_->japanese() ? model_->meanings().JapaneseOf(proverb.reading) : nullptr;
    const QString reading = QString::fromUtf8(proverb.reading).toHtmlEscaped();
    const auto paragraph = [](const QString& text) { return QStringLiteral("<p>%1</p>").arg(text); };
    QString html;
    if (meaning)
        html += QStringLiteral("<p style=\"font-size:xx-large\">%1</p>")
                    .arg(QString::fromUtf8(meaning->form).toHtmlEscaped());
    html += QStringLiteral("<p style=\"font-size:%1\">%2</p>").arg(meaning ? QStringLiteral("large") : QStringLiteral("xx-large"), reading);
    if (japanese)
        html += paragraph(QString::fromUtf8(*japanese).toHtmlEscaped());
    if (meaning) {
        // Under Japanese the English meaning is marked as such: after the
        // game's Japanese one, or in its place.
        const QString english = (meaning->ours ? tr("＊") : QString()) + QString::fromUtf8(meaning->meaning);
        html += paragraph((japanese                ? tr("英語：") + english
                           : model_->japanese() ? NotebookModel::EnglishMark() + english
                                                : english)
                              .toHtmlEscaped());
        if (meaning->ours)
            html += paragraph(tr("（この意味はゲームのために書いたもので、辞書 EDICT にはありません）").toHtmlEscaped());
    } else if (!japanese) {
        html += paragraph(tr("（このことわざの漢字と意味は、意味のファイルにありません）").toHtmlEscaped());
    }
    html += paragraph(tr("問題集：%1").arg(NotebookModel::SourcesText(model_->SourcesAt(row))).toHtmlEscaped());
    html += paragraph(tr("正解 %1 回、不正解 %2 回").arg(proverb.right).arg(proverb.missed).toHtmlEscaped() +
                      (kotoba::IsWeak(proverb) ? tr("（苦手）").toHtmlEscaped() : QString()));
    html += paragraph(tr("最後に出会った日：%1").arg(QString::fromUtf8(proverb.lastDay)).toHtmlEscaped());
    if (review) {
        html += paragraph(tr("次の復習：%1。今日思い出せる見込みは %2 です。")
                              .arg(NotebookModel::NextReviewText(review, model_->today()),
                                   NotebookModel::RecallText(review, model_->today()))
                              .toHtmlEscaped());
    } else {
        html += paragraph(tr("未学習：答えの記録が始まってから、まだ答えていません。次に答えると、復習の日が決まります。")
                              .toHtmlEscaped());
    }
    detail_->setHtml(html);
}

void NotebookWindow::ShowMessage(const QString& message)
{
    note_ = message;
    message_->setText(answer_.isEmpty() ? note_ : answer_);
}

void NotebookWindow::ShowAnswer(const QString& answer)
{
    answer_ = answer;
    message_->setText(answer_.isEmpty() ? note_ : answer_);
}

void NotebookWindow::ClearAnswer()
{
    ShowAnswer({});
}

void NotebookWindow::ShowWhetherEmpty()
{
    const QString text = model_->EmptyText();
    emptyNote_->setText(text);
    emptyNote_->setVisible(!text.isEmpty());
    // A screen reader on the empty list hears how it fills.
    table_->setAccessibleDescription(text);
}

void NotebookWindow::SetPracticeEnabled(bool enabled)
{
    practice_->setEnabled(enabled);
}

void NotebookWindow::SortChosen()
{
    table_->sortByColumn(sortChoice_->currentIndex(), reverse_->isChecked() ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void NotebookWindow::ShowSort(int column, Qt::SortOrder order)
{
    const QSignalBlocker choiceQuiet(sortChoice_);
    const QSignalBlocker reverseQuiet(reverse_);
    sortChoice_->setCurrentIndex(column);
    reverse_->setChecked(order == Qt::DescendingOrder);
}

void NotebookWindow::FitColumns()
{
    // A narrow window (beside the game on a small screen): the counts,
    // which the proverb's page below shows too, make room first, so that
    // the reading and the kanji form are cut as little as can be; narrower
    // still, those two give up width, down to about five characters each,
    // so that the review's columns stay in sight.
    QHeaderView* header = table_->horizontalHeader();
    const int em = Em(this);
    const int review = header->sectionSize(NotebookModel::NextReview) + header->sectionSize(NotebookModel::Recall);
    // The meaning, which the proverb's page below shows too, keeps a few
    // characters while the counts are shown; it goes before the reading and
    // the kanji form are cut.
    const int meaningLeast = em * 6;
    const bool meaningShown = table_->viewport()->width() - review - widest_[0] - widest_[1] >= meaningLeast;
    header->setSectionHidden(NotebookModel::Meaning, !meaningShown);
    const int room = table_->viewport()->width() - review - (meaningShown ? meaningLeast : 0);
    const bool countsShown = room - countsWidth_ >= widest_[0] + widest_[1];
    header->setSectionHidden(NotebookModel::Right, !countsShown);
    header->setSectionHidden(NotebookModel::Missed, !countsShown);
    const int words = std::max(0, room - (countsShown ? countsWidth_ : 0));
    const int reading = std::clamp(words * widest_[0] / (widest_[0] + widest_[1]), em * 5, widest_[0]);
    header->resizeSection(NotebookModel::Reading, reading);
    header->resizeSection(NotebookModel::KanjiForm, std::clamp(words - reading, em * 4, widest_[1]));
}

bool NotebookWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_->viewport() && event->type() == QEvent::Resize) {
        FitColumns();
        emptyNote_->setGeometry(table_->viewport()->rect());
    }
    return QWidget::eventFilter(watched, event);
}

void NotebookWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    // F6 moves between the game and the notebook, as between a program's panes.
    if (event->key() == Qt::Key_F6 && event->modifiers() == Qt::NoModifier) {
        if (game_)
            game_->activateWindow();
        return;
    }
    QWidget::keyPressEvent(event);
}

void NotebookWindow::closeEvent(QCloseEvent* event)
{
    // The keys go back to the game, also where no window manager does that.
    if (isActiveWindow() && game_)
        game_->activateWindow();
    QWidget::closeEvent(event);
}
