#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/background_file_writer.h"
#include "core/game_state.h"
#include "core/learning/answer_log.h"
#include "core/learning/local_time.h"
#include "core/learning/review_schedule.h"
#include "core/notebook_meanings.h"
#include "core/proverb_notebook.h"

class FileSaveDialog;
class NotebookModel;
class ProgressPage;
class NotebookWindow;
class QWidget;

// The game's side of the notebook: the player's record (kotowaza.txt) and
// answer log (kaitou.txt), read when first needed, the record saved and the
// log appended to after every question on a thread of its own,
// the meanings (data/meanings.txt, the Japanese ones of data/ja-meanings.txt
// and the question sets' files), read when the notebook first opens, and
// the window ことわざ帳. A set whose file is missing or damaged is not known:
// its proverbs count as the player's own, and the notebook offers no choice of it.
//
// A record or log that cannot be read or written is told once in the error
// box, never in the middle of a running question (it waits for the
// question's end), and the game plays on; after a write of that file that
// succeeds, a new failure is told again. A record that could not be read is
// never written over: the notebook then counts for this run only. The log is
// only ever appended to, so it is written even when it could not be read.
class NotebookKeeper : public QObject {
    Q_OBJECT

public:
    // What the notebook asks of the game window.
    struct Game {
        QWidget* window = nullptr;
        const kotoba::GameState* state = nullptr;  // its folders
        // A question has started and not ended yet (paused or not).
        std::function<bool()> questionRunning;
        // The player's folder exists or has been made; may throw GameError.
        // `forPlayersRequest`: a failure is told every time.
        std::function<bool(bool forPlayersRequest)> playerFolderReady;
        // The next game asks the own questions first (自作問題 > 優先的に使う).
        std::function<void()> askOwnQuestionsFirst;
        // Shows the save dialog (Dialogs::ChooseSaveFile).
        std::function<bool(QWidget* parent, FileSaveDialog& dialog)> chooseSaveFile;
    };

    explicit NotebookKeeper(Game game);
    // Writes what is waiting to be saved.
    ~NotebookKeeper() override;

    // Starts reading the record on a thread of its own, so that the end of
    // the first question finds it read (the game's folders must be known).
    void PrepareRecord();
    // A question of `reading` has ended, answered right (with `pointsLeft`)
    // or not, worth `pointsAtStart` when it started: one more on its count,
    // in the log and the schedule, and shown in the notebook if it is open.
    void QuestionEnded(const std::u16string& reading, bool answeredRight, int pointsLeft, int pointsAtStart);
    // A game has ended or been abandoned: its line in the log.
    void GameEnded(int level, int score, int block, kotoba::GameEnd end);
    // Shows the notebook (beside the game the first time), leaving the keys
    // with the game.
    void Open();
    // Shows the notebook if it is closed and gives it the keys (F6 in the game).
    void TakeKeys();
    // Adds the 苦手 proverbs of the source shown to mondai.txt; the practice button.
    void PracticeWeakProverbs();
    // Writes the proverbs met of the source shown to a text file for Anki,
    // where the player chooses; the export button.
    void ExportToAnki();

    NotebookWindow* window() const;
    // 成績, the window's page of progress; null until the notebook opens.
    ProgressPage* progressPage() const { return progress_; }
    const kotoba::ProverbNotebook& record();
    // Every answer and game logged, this run's included.
    const kotoba::AnswerLog& answerLog();
    // When each proverb comes back, from the log.
    const kotoba::ReviewSchedule& schedule();
    // The player's clock, to the second; tests set their own.
    void SetClock(std::function<kotoba::LocalTime()> now) { now_ = std::move(now); }
    kotoba::LocalTime Now() const { return now_(); }
    // How the writer's thread puts the record on the disk (ReplaceFileBytes
    // unless set); tests slow it down. Before the first save.
    void SetFileWriter(kotoba::BackgroundFileWriter::WriteFile write) { writeFile_ = std::move(write); }
    // Returns when every save handed to the writer has been written, and its
    // outcome has reached the window.
    void WaitUntilSaved();

private:
    std::string RecordPath() const;
    std::string LogPath() const;
    void LoadRecord();
    QString ReadMeanings();
    bool FolderReady();
    kotoba::BackgroundFileWriter& Writer();
    void Save();
    void Log(const std::optional<std::string>& line);
    void Written(const std::string& path, std::exception_ptr failure);
    void Failed(const QString& message);
    void TellFailureOnceIdle();
    void Refresh();
    void ShowProgress();

    Game game_;
    std::function<kotoba::LocalTime()> now_;
    struct ReadRecord {
        kotoba::ProverbNotebook record;
        std::exception_ptr failure;  // null when the file was read or is not there
        kotoba::AnswerLog log;
        kotoba::ReviewSchedule schedule;
        std::exception_ptr logFailure;
    };
    std::future<ReadRecord> readingRecord_;
    std::optional<kotoba::ProverbNotebook> record_;
    kotoba::AnswerLog log_;
    kotoba::ReviewSchedule schedule_;
    bool recordWritable_ = true;
    std::optional<kotoba::NotebookMeanings> meanings_;
    NotebookModel* model_ = nullptr;
    QPointer<NotebookWindow> window_;
    ProgressPage* progress_ = nullptr;  // owned by the window
    bool placed_ = false;
    std::set<std::string> failing_;  // files whose last write failed, told once
    QStringList heldFailures_;
    kotoba::BackgroundFileWriter::WriteFile writeFile_;
    std::unique_ptr<kotoba::BackgroundFileWriter> writer_;
};
