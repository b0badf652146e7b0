#include "ui/notebook_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/notebook_model.h"

NotebookWindow::NotebookWindow(NotebookModel* model, QWidget* game)
    : QWidget(game, Qt::Window), model_(model), game_(game)
{
    setObjectName(QStringLiteral("NotebookWindow"));
    setWindowTitle(tr("ことわざ帳"));
    // Closing the game ends the program even while the notebook is open, and
    // the notebook never takes the focus from the game by showing itself.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating, true);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("NotebookSummary"));
    summary_->setWordWrap(true);

    all_ = new QRadioButton(tr("全部(&Z)"), this);
    all_->setObjectName(QStringLiteral("NotebookAll"));
    weak_ = new QRadioButton(tr("苦手(&N)"), this);
    weak_->setObjectName(QStringLiteral("NotebookWeak"));
    weak_->setToolTip(tr("一度でも不正解になり、正解の回数が不正解の回数より多くないことわざ"));
    all_->setChecked(true);
    connect(weak_, &QRadioButton::toggled, this, [this](bool weakOnly) { model_->ShowWeakOnly(weakOnly); });

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("NotebookTable"));
    table_->setAccessibleName(tr("出会ったことわざ"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);  // Tab goes on to the button
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    // Rows of one height and columns of set widths: nothing is measured row
    // by row, so thousands of proverbs open at once.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    const int em = fontMetrics().horizontalAdvance(QStringLiteral("あ"));
    header->resizeSection(NotebookModel::Reading, em * 19 / 2);
    header->resizeSection(NotebookModel::KanjiForm, em * 8);
    header->resizeSection(NotebookModel::Right, em * 3);
    header->resizeSection(NotebookModel::Missed, em * 4);
    header->resizeSection(NotebookModel::LastDay, em * 15 / 2);
    // Never narrower than the heading, whose words may be longer in English.
    for (int column = 0; column < NotebookModel::ColumnCount; ++column)
        header->resizeSection(column, std::max(header->sectionSize(column), header->sectionSizeHint(column)));
    // The meaning takes what the window has left.
    header->setSectionResizeMode(NotebookModel::Meaning, QHeaderView::Stretch);
    header->setMinimumSectionSize(em * 2);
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

    practice_ = new QPushButton(tr("苦手を自作問題に入れる"), this);
    practice_->setObjectName(QStringLiteral("NotebookPractice"));
    practice_->setAutoDefault(false);
    connect(practice_, &QPushButton::clicked, this, [this] {
        if (onPractice)
            onPractice();
    });

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("NotebookMessage"));
    message_->setWordWrap(true);

    auto* credit = new QLabel(
        tr("英語の意味は EDICT 辞書（Electronic Dictionary Research and Development Group、CC BY-SA 3.0）によります。"
           "＊の付いた意味はこのゲームのために書いたものです。"),
        this);
    credit->setObjectName(QStringLiteral("NotebookCredit"));
    credit->setWordWrap(true);
    QFont small = credit->font();
    small.setPixelSize(std::max(9, small.pixelSize() - 2));
    credit->setFont(small);

    auto* choice = new QHBoxLayout;
    choice->addWidget(all_);
    choice->addWidget(weak_);
    choice->addStretch();
    auto* practiceRow = new QHBoxLayout;
    practiceRow->addWidget(practice_);
    practiceRow->addWidget(message_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addLayout(choice);
    layout->addWidget(table_, 1);
    layout->addLayout(practiceRow);
    layout->addWidget(credit);

    setTabOrder(all_, weak_);
    setTabOrder(weak_, table_);
    setTabOrder(table_, practice_);
    // Beside the game on a screen 1024 pixels wide.
    resize(em * 49, em * 36);
}

void NotebookWindow::ShowSummary(int builtIn, int met, int answeredRight)
{
    summary_->setText(tr("ゲームのことわざ %1 個のうち、出会ったのは %2 個、一度でも正解したのは %3 個です。")
                          .arg(builtIn)
                          .arg(met)
                          .arg(answeredRight));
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

void NotebookWindow::FitColumns()
{
    // A narrow window (beside the game on a small screen) would leave the
    // meaning, which the player reads most, a column of a few letters: the
    // reading and the kanji form give up width first, down to about half,
    // and then the last day's column is left out.
    QHeaderView* header = table_->horizontalHeader();
    const int em = fontMetrics().horizontalAdvance(QStringLiteral("あ"));
    const int counts = header->sectionSize(NotebookModel::Right) + header->sectionSize(NotebookModel::Missed);
    const int day = std::max(em * 15 / 2, header->sectionSizeHint(NotebookModel::LastDay));
    const auto reading = [&](int words) { return std::clamp(words * 3 / 10, em * 5, em * 19 / 2); };
    const auto kanji = [&](int words) { return std::clamp(words / 4, em * 4, em * 8); };
    int words = table_->viewport()->width() - counts - day;
    const bool dayShown = words - reading(words) - kanji(words) >= em * 6;
    if (!dayShown)
        words += day;
    header->setSectionHidden(NotebookModel::LastDay, !dayShown);
    header->resizeSection(NotebookModel::LastDay, day);
    header->resizeSection(NotebookModel::Reading, reading(words));
    header->resizeSection(NotebookModel::KanjiForm, kanji(words));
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
