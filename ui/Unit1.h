#pragma once

#include <QCoreApplication>
#include <QMainWindow>
#include <QString>

#include <array>
#include <filesystem>
#include <future>
#include <memory>
#include <vector>

#include "core/game_state.h"
#include "core/learning/answer_log.h"
#include "core/own_questions.h"
#include "core/question_sets.h"
#include "core/random_source.h"
#include "ui/speech/speech_messages.h"

class Desktop;
class TForm2;
namespace kotoba {
class Audio;
}
class Dialogs;
class FileOpenDialog;
class GameSpeech;
class GameLabel;
class GameTimer;
class InputMethodAtFocus;
class InputMethodSwitch;
class MenuItem;
class NotebookKeeper;
class PlayerChoicesKeeper;
class PictureBox;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QSlider;

// The game's main window. It owns the one game state for the whole run.
class TForm1 : public QMainWindow {
    // Its texts are translated under the name TForm1.
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    // The data files are looked for beside `executablePath` (by default the
    // running program), or from there in the installed tree, the player's
    // files then in the player's folder; `random` replaces the clock-seeded
    // source in tests.
    explicit TForm1(const QString& executablePath = {}, std::unique_ptr<kotoba::RandomSource> random = nullptr);
    ~TForm1() override;

    static constexpr int kClientWidth = 417;
    static constexpr int kClientHeight = 397;

    // Controls, in the order they are created and painted.
    PictureBox* ImageHaikei = nullptr;
    GameLabel* LblQ = nullptr;
    GameLabel* LblScore = nullptr;
    GameLabel* LblTotalScore = nullptr;
    GameLabel* LblSeikai = nullptr;
    GameLabel* LblNo = nullptr;
    GameLabel* LblTitle = nullptr;
    PictureBox* ImageGameOver = nullptr;
    GameLabel* LblHS = nullptr;
    GameLabel* LblClear = nullptr;
    GameLabel* LblMsg = nullptr;
    PictureBox* ImageSeikai = nullptr;
    PictureBox* ImageRogo = nullptr;
    PictureBox* ImageG = nullptr;
    PictureBox* ImageA = nullptr;
    PictureBox* ImageM = nullptr;
    PictureBox* ImageE = nullptr;
    PictureBox* ImageC = nullptr;
    PictureBox* ImageL = nullptr;
    PictureBox* ImageE2 = nullptr;
    PictureBox* ImageA2 = nullptr;
    PictureBox* ImageR = nullptr;
    PictureBox* ImageEx = nullptr;
    GameLabel* Label1 = nullptr;
    GameLabel* Label2 = nullptr;
    GameLabel* Label3 = nullptr;
    GameLabel* Label4 = nullptr;
    GameLabel* LblLevel = nullptr;
    QLineEdit* EditAns = nullptr;
    QPushButton* BitBtnStart = nullptr;
    QPushButton* BitBtnSaikai = nullptr;
    QWidget* MediaPlayer1 = nullptr;
    QSlider* TrackBar1 = nullptr;

    GameTimer* Timer1 = nullptr;
    GameTimer* Timer2 = nullptr;
    FileOpenDialog* OpenDialog1 = nullptr;

    QMenuBar* MainMenu1 = nullptr;
    MenuItem* N9 = nullptr;
    MenuItem* N10 = nullptr;
    MenuItem* NotebookItem = nullptr;  // ことわざ帳
    MenuItem* Exit1 = nullptr;
    MenuItem* N6 = nullptr;
    MenuItem* H1 = nullptr;
    MenuItem* M1 = nullptr;
    MenuItem* E1 = nullptr;
    MenuItem* SetMenu = nullptr;          // 問題集
    MenuItem* StandardSetItem = nullptr;  // 標準（150問）
    MenuItem* ProverbSetItem = nullptr;   // ことわざ（N問）
    MenuItem* IdiomSetItem = nullptr;     // 四字熟語（N問）
    MenuItem* N3 = nullptr;
    MenuItem* N4 = nullptr;
    MenuItem* N5 = nullptr;
    MenuItem* N7 = nullptr;
    MenuItem* C1 = nullptr;
    MenuItem* BGM1 = nullptr;
    MenuItem* P1 = nullptr;
    MenuItem* S1 = nullptr;
    MenuItem* N1 = nullptr;
    MenuItem* N2 = nullptr;
    MenuItem* ReviewMenu = nullptr;     // 復習
    MenuItem* DueFirstItem = nullptr;   // 期限の来たことわざを先に出す
    MenuItem* ReviewSeparator = nullptr;
    MenuItem* DueCountItem = nullptr;   // how many are due today, a disabled line
    MenuItem* Help2 = nullptr;
    MenuItem* Help1 = nullptr;
    MenuItem* SpeechItem = nullptr;     // 読み上げ
    MenuItem* RepeatItem = nullptr;     // the question again (F2)
    MenuItem* N8 = nullptr;
    MenuItem* About2 = nullptr;

    kotoba::GameState State;
    // GAME CLEAR!! letter by letter: G A M E C L E A R !!
    std::array<PictureBox*, 10> LetterImages{};

    // The display-time setting is the track bar's position (0 short .. 2 long).
    int DisplayTime() const;

    // The questions the game asks the player; tests put in their own answers.
    void SetDialogs(std::unique_ptr<Dialogs> dialogs);
    // Opening files and help; tests record the requests instead.
    void SetDesktop(std::unique_ptr<Desktop> desktop);
    // The sound device, made when the music first starts unless set before.
    void SetAudio(std::unique_ptr<kotoba::Audio> audio);
    // The desktop's input method, switched on when the entry box takes the
    // focus; by default fcitx5 over the session bus. Tests record the requests.
    void SetInputMethodSwitch(std::unique_ptr<InputMethodSwitch> inputMethod);
    // Where the sound module is looked for: the running program's folder
    // unless set before the title runs (tests and benchmarks run elsewhere).
    void SetSoundModuleFolders(std::vector<std::filesystem::path> folders);
    // The about window, made by the program's entry after this window.
    void AttachAboutWindow(TForm2* form2);
    TForm2* Form2 = nullptr;

    // Handlers.
    void FormShow();
    void Timer1Timer();
    void BitBtnStartClick();
    void EditAnsChange();
    void TrackBar1Change();
    void BGM1Click();
    void BitBtnSaikaiClick();
    void N10Click();
    void NotebookItemClick();
    // F6: the keys move into the notebook, opened if need be.
    void NotebookKeyDown();
    void Exit1Click();
    void H1Click();
    void M1Click();
    void E1Click();
    void StandardSetItemClick();
    void ProverbSetItemClick();
    void IdiomSetItemClick();
    void N4Click();
    void N5Click();
    void C1Click();
    void ReviewMenuClick();
    void DueFirstItemClick();
    void Help1Click();
    void Help2Click();
    void SpeechItemClick();
    // F2: says the running question, its points and number again, or else
    // what was said last.
    void RepeatItemClick();
    void FormCloseQuery(bool& CanClose);
    // Sets `key` to 0 when the window has acted on it, so it goes no further.
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift);
    void Timer2Timer();
    void P1Click();
    void S1Click();
    void N2Click();
    void About2Click();

    // The game's operations.
    void ResetGame();
    void StartOver();
    void LoadOwnQuestions();
    // 問題集's items as their files say, read from the first line alone.
    void ShowQuestionSets();
    // The bank asks the checked set from now on (at the title's end and at
    // a new game's first question); a set whose file turns out damaged is
    // disabled, and 標準 asks in its place.
    void ApplyChosenSet();
    void ShuffleAnswer();
    void PickQuestion();
    void ReadSavedGame();
    void WriteSavedGame();
    void SaveGame();
    void CheckBlock();
    void PauseRound();
    bool GameInProgress() const;
    // Offers to save the game; false when the player cancels the command.
    bool AskToSave();

    // Music and sound cues.
    void StartMusic();
    void StopMusic();
    void RestartMusic();
    void CloseMusic();
    void PlayCue(const char* relativeName);

    // Lets the window handle what is waiting: paints, keys, timer ticks.
    static void ProcessMessages();

    // The player's record of the proverbs met and its window.
    NotebookKeeper& Notebook() { return *notebook_; }
    // The game's own voice; tests replace what it speaks through.
    GameSpeech& Voice() { return *speech_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls(QWidget* client);
    void NameControls();
    void CreateMenu();
    void CreateComponents();
    void SetTabOrder();
    void TitleTick();
    void PrepareSound();
    void TakePreparedSound(bool wait);
    void EndTitleSequence();
    void OfferResume();
    void ShowLevel();
    void ShowTotalScore();
    void ShowHighScore();
    void PricePoints();
    void CelebrationTick();
    void QuestionTick();
    void TimeOut();
    void NoteInNotebook(bool answeredRight);
    void NoteGameEnd(kotoba::GameEnd end);
    bool QuestionRunning() const;
    void EndQuestion();
    void StartCelebration();
    bool Paused() const;
    void ShowPause();
    void ChooseLevel(MenuItem* chosen, int level);
    void ChooseQuestionSource(MenuItem* chosen, MenuItem* other);
    void ReadChoices();
    std::vector<int> DueQuestionsFirst();
    void ShowDueCount();
    void ConnectMenu();
    void Speak(const SpokenMessage& message);
    SpokenMessage QuestionMessage() const;
    void DescribeAnswerBox();
    kotoba::Audio& Sound();
    bool PlayerFolderReady(const char* subfolder, bool reportAgain = false);
    bool MusicReady();
    void OpenMusic(bool play);
    void PollMusicWhileOn();

    QString executablePath_;
    std::unique_ptr<kotoba::RandomSource> random_;
    std::unique_ptr<Dialogs> dialogs_;
    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<kotoba::Audio> audio_;
    // The sound and its instruments, loading while the title runs.
    std::future<std::unique_ptr<kotoba::Audio>> preparingAudio_;
    std::vector<std::filesystem::path> soundModuleFolders_;
    kotoba::OwnQuestionLoader ownQuestions_;
    kotoba::QuestionSet bankSet_ = kotoba::QuestionSet::Standard;  // the set the bank holds
    MenuItem* SetItem(kotoba::QuestionSet set) const;
    kotoba::QuestionSet CheckedSet() const;
    void CheckSet(kotoba::QuestionSet set);
    void DisableSet(kotoba::QuestionSet set, const std::vector<kotoba::Phrase>& failure);
    void ChooseSet(kotoba::QuestionSet set);
    InputMethodAtFocus* entryInputMethod_ = nullptr;
    std::unique_ptr<NotebookKeeper> notebook_;
    std::unique_ptr<PlayerChoicesKeeper> choices_;
    std::unique_ptr<GameSpeech> speech_;
    // What the end of the running question says: its result, then the
    // block's, the game's and a new record's.
    SpokenMessage ending_;
    SpokenMessage lastSaid_;
    bool shownOnce_ = false;
    // The player's folder of an installed game is made when first needed;
    // one that cannot be made is told once, and nothing is saved there.
    bool playerFolderFailureShown_ = false;
    // Counts ended questions, so a tick can tell that its question ended
    // while it let the window handle waiting messages.
    int questionsEnded_ = 0;
    // What the running question was worth when it started.
    int pointsAtStart_ = 0;
    // A question of this game has started and the game's end is not logged.
    bool gameUnderway_ = false;
};
