// The cost of the game's handlers, in-process and offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/own_questions.h"
#include "core/question_bank.h"
#include "core/question_picker.h"
#include "core/shuffler.h"
#include "media/audio.h"
#include "ui/Unit1.h"
#include "ui/app_setup.h"
#include "ui/game_timer.h"

namespace {

// Sound would only add the sound card's cost to the handlers'.
class SilentAudio : public kotoba::Audio {
public:
    void SetFile(const std::string&) override {}
    void Open() override { open_ = true; }
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    void Play() override {}
    void Stop() override {}
    void Seek(long) override {}
    long Position() const override { return 0; }
    long Length() const override { return 1; }
    void PlayCue(const std::string&) override {}

private:
    bool open_ = false;
};

std::filesystem::path Folder()
{
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / "kotoba-bench";
        std::filesystem::create_directories(path / "data");
        return path;
    }();
    return folder;
}

void ShuffleLongestProverb(benchmark::State& state)
{
    kotoba::ClockSeededRandom random;
    const std::u16string answer = u"おおおとこそうみにちえがまわりかね";
    for (auto _ : state)
        benchmark::DoNotOptimize(kotoba::ShuffleAnswer(answer, random, {}));
}
BENCHMARK(ShuffleLongestProverb);

void ShuffleTitle(benchmark::State& state)
{
    kotoba::ClockSeededRandom random;
    const std::u16string answer(kotoba::kTitleText);
    for (auto _ : state)
        benchmark::DoNotOptimize(kotoba::ShuffleAnswer(answer, random, {}));
}
BENCHMARK(ShuffleTitle);

void PickFiftiethQuestion(benchmark::State& state)
{
    kotoba::GameState game;
    game.BuiltInCount = kotoba::kBuiltInCount;
    kotoba::BuildBank(game, [] {});
    kotoba::ClockSeededRandom random;
    for (int i = 1; i <= 49; ++i)
        game.UsedFlags[static_cast<std::size_t>(i * 3)] = true;
    for (auto _ : state) {
        kotoba::PickQuestion(game, random, {}, [] { return true; });
        state.PauseTiming();
        for (std::size_t i = 1; i < game.UsedFlags.size(); ++i)
            game.UsedFlags[i] = i % 3 == 0 && i <= 147;
        state.ResumeTiming();
    }
}
BENCHMARK(PickFiftiethQuestion);

TForm1& PlayingWindow()
{
    static TForm1* form = [] {
        GameTimer::SetFrozenForTests(true);
        auto* window = new TForm1(QString::fromStdString((Folder() / "kotobamazeccha").string()));
        window->SetAudio(std::make_unique<SilentAudio>());
        window->show();
        for (int tick = 0; tick < 5; ++tick)
            window->Timer1Timer();
        return window;
    }();
    return *form;
}

// The handlers alone: what the window had waiting (the paint of the last
// change) is handled before each call, outside the measured time.
void QuestionTick(benchmark::State& state)
{
    TForm1& form = PlayingWindow();
    int ticks = 9;
    for (auto _ : state) {
        state.PauseTiming();
        if (ticks == 9) {  // the tenth would end the question
            form.State.QuestionNo = 0;
            form.StartOver();
            form.BitBtnStart->click();
            ticks = 0;
        }
        QCoreApplication::processEvents();
        state.ResumeTiming();
        form.Timer1Timer();
        ++ticks;
    }
}
BENCHMARK(QuestionTick);

// A tick as the player sees it: the handler and the repaint of what it
// changed (the question and its points, moved down and shown anew).
void QuestionTickWithRepaint(benchmark::State& state)
{
    TForm1& form = PlayingWindow();
    int ticks = 9;
    for (auto _ : state) {
        if (ticks == 9) {
            state.PauseTiming();
            form.State.QuestionNo = 0;
            form.StartOver();
            form.BitBtnStart->click();
            QCoreApplication::processEvents();
            ticks = 0;
            state.ResumeTiming();
        }
        form.Timer1Timer();
        QCoreApplication::processEvents();
        ++ticks;
    }
}
BENCHMARK(QuestionTickWithRepaint);

// What each blink of the entry box's cursor has the window paint: the
// cursor's place, with whatever lies below it.
void CursorBlinkRepaint(benchmark::State& state)
{
    TForm1& form = PlayingWindow();
    form.StartOver();
    form.BitBtnStart->click();
    QCoreApplication::processEvents();
    const QRect cursor = form.EditAns->inputMethodQuery(Qt::ImCursorRectangle).toRect().adjusted(-4, -1, 4, 1);
    for (auto _ : state) {
        form.EditAns->update(cursor);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(CursorBlinkRepaint);

void JudgeAnEntry(benchmark::State& state)
{
    TForm1& form = PlayingWindow();
    form.StartOver();
    form.BitBtnStart->click();
    form.EditAns->setText(QStringLiteral("おににか"));
    for (auto _ : state) {
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        form.EditAnsChange();
    }
}
BENCHMARK(JudgeAnEntry);

// A keystroke as the player makes it: the change, its judgement and the
// repaint of the entry box.
void EntryChangeWithRepaint(benchmark::State& state)
{
    TForm1& form = PlayingWindow();
    form.StartOver();
    form.BitBtnStart->click();
    const QString entries[] = {QStringLiteral("おにに"), QStringLiteral("おににか")};
    int i = 0;
    for (auto _ : state)
        form.EditAns->setText(entries[i++ % 2]);
}
BENCHMARK(EntryChangeWithRepaint);

// One romaji key as the window receives it: the window's look at the key,
// the conversion, the one change of the text and its judgement. The entry box
// does not repaint here (its repaint is that of any change, measured above),
// so a key leaves nothing waiting and the keys follow one another without a
// pause: letters that stop short of the answer, so each is judged and none
// ends the question, then Backspaces that take the box back to empty.
void RomajiKeystroke(benchmark::State& state)
{
    TForm1& form = PlayingWindow();
    form.StartOver();
    form.BitBtnStart->click();
    form.State.Answer = u"かねもちけんかせず";
    form.EditAns->setUpdatesEnabled(false);
    QCoreApplication::processEvents();
    const QString letters = QStringLiteral("kanemotikenkasez");
    const QString typed = QStringLiteral("かねもちけんかせz");
    const qsizetype cycle = letters.size() + typed.size();
    qsizetype next = 0;
    for (auto _ : state) {
        if (next == cycle) {
            if (!form.EditAns->text().isEmpty()) {
                state.SkipWithError("the Backspaces did not empty the box");
                break;
            }
            next = 0;
        } else if (next == letters.size() && form.EditAns->text() != typed) {
            state.SkipWithError("the keys did not turn into kana");
            break;
        }
        if (next < letters.size()) {
            const QChar letter = letters[next];
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (letter.unicode() - u'a'), Qt::NoModifier, QString(letter));
            QCoreApplication::sendEvent(form.EditAns, &press);
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QCoreApplication::sendEvent(form.EditAns, &press);
        }
        ++next;
    }
    form.EditAns->setUpdatesEnabled(true);
}
BENCHMARK(RomajiKeystroke);

void LoadOwnQuestions(benchmark::State& state)
{
    const auto lines = state.range(0);
    const std::string path = (Folder() / ("mondai-" + std::to_string(lines) + ".txt")).string();
    if (!std::filesystem::exists(path)) {
        std::ofstream out(path, std::ios::binary);
        for (long i = 0; i < lines; ++i)
            out << "\x82\xA0\x82\xA2\x82\xA4" << (i % 997) << "\r\n";  // あいう and a number
    }
    std::ostringstream log;
    for (auto _ : state) {
        kotoba::GameState game;
        game.BuiltInCount = kotoba::kBuiltInCount;
        kotoba::LoadOwnQuestionFile(game, path, log);
        benchmark::DoNotOptimize(game.OwnCount);
    }
    state.SetComplexityN(lines);
}
BENCHMARK(LoadOwnQuestions)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
