#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "core/notebook_meanings.h"

class NotebookModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QTextBrowser;

// ことわざ帳: a window of its own beside the game, with pages: first the
// proverbs the player has met, a list and the selected proverb in full. It
// can stay open while the game is played: it is updated without taking the
// focus from the game, and it never sees the game window's keys. Usable by
// keyboard alone; F6 hands the keys back to the game, and Escape closes it.
class NotebookWindow : public QWidget {
    Q_OBJECT

public:
    NotebookWindow(NotebookModel* model, QWidget* game);

    // The size it opens at where the screen has room: every column whole.
    QSize sizeHint() const override;

    // A page after those there, with its tab's title.
    void AddPage(QWidget* page, const QString& title);

    // The line at the top: of the source shown (every source when nothing),
    // how many proverbs met and how many answered right at least once; of a
    // question set, out of how many (`total`).
    void ShowSummary(std::optional<kotoba::ProverbSource> source, int total, int met, int answeredRight);
    // The sources the set choice offers after すべて, in this order.
    void ShowSources(const std::vector<kotoba::ProverbSource>& sources);
    // The count in the 今日の復習 choice.
    void ShowDueCount(int due);
    // Selects the row and scrolls to it, leaving the focus where it is; -1
    // selects nothing.
    void SelectRow(int row);
    // What keeps the notebook short (meanings that could not be read).
    void ShowMessage(const QString& message);
    // The answer to the practice or the export button, shown in place of
    // that message until it no longer speaks of what the notebook shows.
    void ShowAnswer(const QString& answer);
    void ClearAnswer();
    void SetPracticeEnabled(bool enabled);
    // The selected proverb in full, again (its counts or its day changed).
    void ShowDetail();

    // The practice button was pressed.
    std::function<void()> onPractice;
    // The export button was pressed.
    std::function<void()> onExport;
    // Another source was chosen; the list shows it already.
    std::function<void()> onSourceChosen;

    QLabel* summary() const { return summary_; }
    QTabWidget* pages() const { return pages_; }
    QRadioButton* allButton() const { return all_; }
    QRadioButton* weakButton() const { return weak_; }
    QRadioButton* dueButton() const { return due_; }
    QComboBox* sourceChoice() const { return sourceChoice_; }
    QComboBox* sortChoice() const { return sortChoice_; }
    QCheckBox* reverseButton() const { return reverse_; }
    QTableView* table() const { return table_; }
    QTextBrowser* detail() const { return detail_; }
    QPushButton* practiceButton() const { return practice_; }
    QPushButton* exportButton() const { return export_; }
    QLabel* message() const { return message_; }
    QLabel* emptyNote() const { return emptyNote_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The reading's and the kanji form's columns as wide as the list leaves
    // them beside the others.
    void FitColumns();
    // The note over an empty list, saying how it fills.
    void ShowWhetherEmpty();
    void SortChosen();
    void SourceChosen();
    void ShowSort(int column, Qt::SortOrder order);

    NotebookModel* model_;
    QWidget* game_;
    QLabel* summary_;
    QTabWidget* pages_;
    QRadioButton* all_;
    QRadioButton* weak_;
    QRadioButton* due_;
    QComboBox* sourceChoice_;
    QComboBox* sortChoice_;
    QCheckBox* reverse_;
    QTableView* table_;
    QTextBrowser* detail_;
    QPushButton* practice_;
    QPushButton* export_;
    QLabel* message_;
    QLabel* emptyNote_;
    QString note_;
    QString answer_;
    int widest_[2] = {};  // the reading's and the kanji form's full widths
    int meaningWidth_ = 0;  // what the meaning has at the window's own size
    int countsWidth_ = 0;
    QSize defaultSize_;
};
