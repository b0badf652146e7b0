// Plays hundreds of whole games through the window's handlers, as a random
// but reproducible player would, and checks the game's promises after every
// event. Prints the games, events and broken promises; fails on any.
//
//   SOAK_GAMES=n (default 300) finished games to play; SOAK_SEED=s.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <cstdio>
#include <filesystem>
#include <random>

#include "core/saved_game.h"
#include "ui/app_setup.h"
#include "ui/game_timer.h"
#include "ui/label.h"
#include "ui/menu_item.h"
#include "ui/picture_box.h"
#include "window_fixture.h"

namespace {

class Soak {
public:
    explicit Soak(unsigned seed) : chance_(seed) { dir_.write("data/tema.mid", "MThd"); }

    void Run(int games)
    {
        StartWindow(false);
        while (finishedGames_ < games)
            PlayGame();
        form_.reset();
        std::printf("soak: %d finished games (%d cleared, %d over), %d abandoned, %d resumed, %ld events, %d violations\n",
                    finishedGames_, clearedGames_, lostGames_, abandonedGames_, resumedGames_, events_,
                    violations_);
        for (const std::string& broken : firstViolations_)
            std::printf("  %s\n", broken.c_str());
    }

    int violations() const { return violations_; }

private:
    // ---- the window ----

    void StartWindow(bool resume)
    {
        form_ = std::make_unique<TForm1>(QString::fromStdString(dir_.file("kotobamazeccha")),
                                         std::make_unique<CountingRandom>(&draws_, &reseeds_));
        form_->SetDialogs(std::make_unique<ScriptedDialogs>(&answers_, &asked_, &files_));
        form_->SetAudio(std::make_unique<RecordingAudio>(&sound_));
        form_->SetDesktop(std::make_unique<RecordingDesktop>(&desktop_, &desktopOpensFiles_));
        answers_.clear();
        answers_.push_back(resume ? Dialogs::Answer::Yes : Dialogs::Answer::No);
        titleDone_ = false;
        form_->show();
        BeginGame(0);
        for (int tick = 0; tick < 4; ++tick)
            Event([&] { form_->Timer1Timer(); });
        // The fifth tick ends the title and may restore a saved game.
        Event([&] {
            form_->Timer1Timer();
            titleDone_ = true;
            BeginGame(form_->State.QuestionNo);
        });
    }

    void BeginGame(int resumedAt)
    {
        questionsThisGame_ = 0;
        resumedAt_ = resumedAt;
        lastScore_ = form_->State.Score;
        questionRunning_ = false;
        highScore_ = std::max(highScore_, form_->State.HighScore);
    }

    // ---- one game ----

    void PlayGame()
    {
        if (form_->N6->enabled() && Chance(3))
            Event([&] { Pick<MenuItem*>({form_->H1, form_->M1, form_->E1})->action()->trigger(); });
        if (Chance(3))
            Event([&] { form_->TrackBar1->setValue(Below(3)); });
        if (form_->N4->enabled() && Chance(4))
            Event([&] { Pick<MenuItem*>({form_->N4, form_->N5})->action()->trigger(); });
        const int skill = Below(10);  // how quickly this player answers

        while (!form_->State.WaitingForEnter) {
            if (form_->State.QuestionNo > 0 && Chance(400)) {
                AbandonGame();
                return;
            }
            if (form_->State.QuestionNo > 1 && Chance(300)) {
                SaveAndResume();
                continue;
            }
            PlayQuestion(skill);
        }
        ++finishedGames_;
        ++(form_->State.Celebrating ? clearedGames_ : lostGames_);
        for (int tick = 0; tick < Below(4) && form_->State.Celebrating; ++tick)
            Event([&] { form_->Timer1Timer(); });
        // The Enter below then reaches the resume button that has the focus.
        if (form_->State.Celebrating && Chance(2))
            Event([&] { emit Pick<MenuItem*>({form_->N9, form_->N3, form_->BGM1, form_->Help2})->menu()->aboutToShow(); });
        if (Chance(5))
            RewriteOwnQuestions();
        Event([&] {
            QTest::keyClick(form_->focusWidget() ? form_->focusWidget() : form_.get(), Pick({Qt::Key_Return, Qt::Key_Enter}));
            BeginGame(0);
        });
    }

    void PlayQuestion(int skill)
    {
        ++questionsThisGame_;
        questionRunning_ = true;
        scoreAtStart_ = form_->State.Score;
        Event([&] { form_->BitBtnStart->click(); });
        // A skilled player answers most questions early; 10 or more is no answer at all.
        const int answerAfter = Below(14) < skill + 4 ? Below(10 - skill / 2) : 10 + Below(3);
        for (int tick = 0; questionRunning_; ++tick) {
            if (Chance(15))
                PauseAndResume();
            if (tick == answerAfter) {
                if (Chance(6))
                    Event([&] { form_->EditAns->setText(QString::fromStdU16String(form_->State.Answer) + " "); });
                Event([&] { form_->EditAns->setText(QString::fromStdU16String(form_->State.Answer)); });
            } else {
                Event([&] { form_->Timer1Timer(); });
            }
        }
        Check();
    }

    void PauseAndResume()
    {
        Event([&] { emit Pick<MenuItem*>({form_->N9, form_->N3, form_->BGM1, form_->Help2})->menu()->aboutToShow(); });
        pausedScore_ = form_->State.Score;
        if (Chance(3))  // typed while paused: not judged
            Event([&] { form_->EditAns->setText(QString::fromStdU16String(form_->State.Answer)); });
        pausedScore_ = -1;
        Event([&] { form_->BitBtnSaikai->click(); });
    }

    void AbandonGame()
    {
        answers_.clear();
        answers_.push_back(Pick({Dialogs::Answer::Yes, Dialogs::Answer::No}));
        Event([&] {
            emit form_->N9->menu()->aboutToShow();
            form_->N10->action()->trigger();
            BeginGame(0);
        });
        ++abandonedGames_;
    }

    void SaveAndResume()
    {
        answers_.clear();
        answers_.push_back(Dialogs::Answer::Yes);
        Event([&] { form_->close(); });
        const int questionNo = form_->State.QuestionNo;
        const bool during = !form_->BitBtnStart->isEnabled();
        const int score = form_->State.Score;
        form_.reset();
        kotoba::SavedGameImage saved;
        kotoba::ReadSavedGameFile(dir_.file("record.dat"), saved);
        Expect(saved.Completed == (during ? questionNo - 1 : questionNo), "the save counts the finished questions");
        Expect(saved.Score == score, "the save holds the score");
        Expect(std::filesystem::file_size(dir_.file("record.dat")) == kotoba::kSavedGameBytes, "record.dat is whole");
        ++resumedGames_;
        StartWindow(true);
        Expect(form_->State.QuestionNo == saved.Completed, "the resume restores the question number");
        lastScore_ = form_->State.Score;
    }

    void RewriteOwnQuestions()
    {
        static const char* const kLines[] = {"あいう", "かきくけこ", "ああ", "さしすせそたち", "ゃっょ", "abc", "x",
                                             "とおいとおいむかしのはなしでした", "ん を ん"};
        if (Chance(4)) {
            std::filesystem::remove(dir_.file("mondai.txt"));
            return;
        }
        std::string text;
        for (int line = Below(6); line > 0; --line)
            text += std::string(kLines[Below(std::size(kLines))]) + (Chance(2) ? "\r\n" : "\n");
        dir_.write("mondai.txt", text);
    }

    // ---- promises ----

    template <class F>
    void Event(F&& event)
    {
        event();
        ++events_;
        Check();
    }

    void Check()
    {
        if (!form_)
            return;
        const kotoba::GameState& s = form_->State;
        Expect(s.QuestionNo >= 0 && s.QuestionNo <= 50, "QuestionNo stays within 0..50");
        Expect(s.BasePoints >= 0 && s.BasePoints <= 100 && s.BasePoints % 10 == 0, "BasePoints steps by ten");
        Expect(s.Points == kotoba::PointsFor(s.BasePoints, form_->DisplayTime()), "Points follow the points rule");
        if (s.Score != lastScore_) {
            const int gained = s.Score - lastScore_;
            bool ruled = false;
            for (int base = 10; base <= 100; base += 10)
                ruled = ruled || gained == kotoba::PointsFor(base, form_->DisplayTime());
            Expect(ruled, "the score grows only by a value of the points rule");
            lastScore_ = s.Score;
        }
        // mondai.txt may hold a line twice: its second index is used up
        // unasked once the text has come.
        bool usedAreAsked = true;
        for (std::size_t i = 1; i < s.UsedFlags.size() && i < s.Bank.size(); ++i)
            usedAreAsked = usedAreAsked && (!s.UsedFlags[i] || s.AskedTexts.count(s.Bank[i]) == 1);
        Expect(static_cast<int>(s.AskedTexts.size()) == questionsThisGame_, "every question of a game is a new text");
        Expect(usedAreAsked, "a question is used only once its text has been asked");
        Expect(s.UsedFlags.size() == static_cast<std::size_t>(s.TotalCount) + 1, "the used flags match the bank");
        Expect(s.QuestionNo == resumedAt_ + questionsThisGame_, "QuestionNo counts the questions asked");
        // A question ends with points scored or with none left.
        if (questionRunning_ && (s.Score != scoreAtStart_ || s.BasePoints == 0 || s.WaitingForEnter))
            questionRunning_ = false;
        Expect(form_->BitBtnStart->isEnabled() == (titleDone_ && !questionRunning_ && !s.WaitingForEnter),
               "the start button is enabled exactly when no question runs and no game has ended");
        Expect(!s.Celebrating || s.WaitingForEnter, "a celebration is an ended game");
        Expect(pausedScore_ < 0 || s.Score == pausedScore_, "a paused question takes no answer");
        Expect(!form_->Timer1->enabled() || !titleDone_ || questionRunning_ || s.Celebrating,
               "the clock runs only for a question or the celebration");
        Expect(form_->LblQ->x() == 8 && form_->LblQ->y() >= 40 && form_->LblQ->y() <= 290 &&
                   (form_->LblQ->y() - 40) % 25 == 0,
               "the question falls in steps of 25 from 40 to 290");
        Expect(form_->LblScore->y() == form_->LblQ->y(), "the points fall with the question");
        Expect(form_->LblTotalScore->x() + form_->LblTotalScore->width() == 408, "the total keeps its right edge");
        Expect(form_->LblTotalScore->text() == QString::fromStdU16String(
                                                   kotoba::TotalScoreText(s.Score, s.Level, s.QuestionNo)),
               "the total shows the score and the block's target");
        for (PictureBox* letter : form_->LetterImages)
            Expect(s.Celebrating || letter->isHidden(), "the letters show only in the celebration");
        Expect(s.HighScore >= highScore_, "the high score never falls");
        highScore_ = s.HighScore;
    }

    void Expect(bool kept, const char* promise)
    {
        if (kept)
            return;
        ++violations_;
        if (firstViolations_.size() < 10)
            firstViolations_.push_back(std::string(promise) + " (event " + std::to_string(events_) + ")");
    }

    // ---- chance ----

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(chance_); }
    int Below(std::size_t n) { return Below(static_cast<int>(n)); }
    bool Chance(int oneIn) { return Below(oneIn) == 0; }
    template <class T>
    T Pick(std::initializer_list<T> choices)
    {
        return *(choices.begin() + Below(static_cast<int>(choices.size())));
    }

    std::mt19937 chance_;
    TestDir dir_;
    std::unique_ptr<TForm1> form_;
    std::deque<Dialogs::Answer> answers_;
    std::deque<QString> files_;
    QStringList asked_, sound_, desktop_;
    bool desktopOpensFiles_ = true;
    int draws_ = 0, reseeds_ = 0;

    int questionsThisGame_ = 0;
    int resumedAt_ = 0;
    int lastScore_ = 0;
    int scoreAtStart_ = 0;
    int pausedScore_ = -1;
    int highScore_ = 0;
    bool questionRunning_ = false;
    bool titleDone_ = false;

    int finishedGames_ = 0, clearedGames_ = 0, lostGames_ = 0, abandonedGames_ = 0, resumedGames_ = 0;
    long events_ = 0;
    int violations_ = 0;
    std::vector<std::string> firstViolations_;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    GameTimer::SetFrozenForTests(true);
    SetErrorBoxSink([](const QString& message) { std::printf("error box: %s\n", qPrintable(message)); });
    const unsigned seed = qEnvironmentVariableIsSet("SOAK_SEED") ? qEnvironmentVariableIntValue("SOAK_SEED") : 2026;
    const int games = qEnvironmentVariableIsSet("SOAK_GAMES") ? qEnvironmentVariableIntValue("SOAK_GAMES") : 300;
    Soak soak(seed);
    soak.Run(games);
    return soak.violations() == 0 ? 0 : 1;
}
