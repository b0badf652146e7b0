#pragma once

#include <QWidget>

#include <functional>

class NotebookModel;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

// ことわざ帳: a window of its own beside the game, listing the proverbs the
// player has met. It can stay open while the game is played: it is updated
// without taking the focus from the game, and it never sees the game
// window's keys. Usable by keyboard alone; F6 hands the keys back to the
// game, and Escape closes it.
class NotebookWindow : public QWidget {
    Q_OBJECT

public:
    NotebookWindow(NotebookModel* model, QWidget* game);

    // The line at the top: of the built-in proverbs, how many met and how
    // many answered right at least once.
    void ShowSummary(int builtIn, int met, int answeredRight);
    // Selects the row and scrolls to it, leaving the focus where it is; -1
    // selects nothing.
    void SelectRow(int row);
    // What keeps the notebook short (meanings that could not be read).
    void ShowMessage(const QString& message);
    // The answer to the practice button, shown in place of that message
    // until it no longer speaks of what the notebook shows.
    void ShowAnswer(const QString& answer);
    void ClearAnswer();
    void SetPracticeEnabled(bool enabled);

    // The practice button was pressed.
    std::function<void()> onPractice;

    QLabel* summary() const { return summary_; }
    QRadioButton* allButton() const { return all_; }
    QRadioButton* weakButton() const { return weak_; }
    QTableView* table() const { return table_; }
    QPushButton* practiceButton() const { return practice_; }
    QLabel* message() const { return message_; }
    QLabel* emptyNote() const { return emptyNote_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The reading's and the kanji form's columns as wide as the list leaves
    // them beside the meaning's.
    void FitColumns();
    // The note over an empty list, saying how it fills.
    void ShowWhetherEmpty();

    NotebookModel* model_;
    QWidget* game_;
    QLabel* summary_;
    QRadioButton* all_;
    QRadioButton* weak_;
    QTableView* table_;
    QPushButton* practice_;
    QLabel* message_;
    QLabel* emptyNote_;
    QString note_;
    QString answer_;
};
