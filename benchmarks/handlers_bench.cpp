// The cost of the game's handlers, in-process and offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableView>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <sstream>

#include "core/file_io.h"
#include "core/learning/answer_log.h"
#include "core/learning/review_schedule.h"
#include "core/own_questions.h"
#include "core/proverb_meanings.h"
#include "core/proverb_notebook.h"
#include "core/question_bank.h"
#include "core/text_encoding.h"
#include "core/question_picker.h"
#include "core/question_sets.h"
#include "core/shuffler.h"
#include "media/audio.h"
#include "ui/Unit1.h"
#include "ui/app_setup.h"
#include "ui/game_timer.h"
#include "ui/notebook/notebook_keeper.h"
#include "ui/notebook/notebook_window.h"
#include "ui/notebook/progress_page.h"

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

// Reads an own-question file of state.range(0) lines, made once by `line`
// (which gives line i) under `name`, into a fresh game every round.
template <class Line>
void LoadOwnQuestionFileOf(benchmark::State& state, const std::string& name, Line line)
{
    const auto lines = state.range(0);
    const std::string path = (Folder() / (name + "-" + std::to_string(lines) + ".txt")).string();
    if (!std::filesystem::exists(path)) {
        std::ofstream out(path, std::ios::binary);
        for (long i = 0; i < lines; ++i)
            out << line(i);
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

void LoadOwnQuestions(benchmark::State& state)
{
    LoadOwnQuestionFileOf(state, "mondai", [](long i) {
        return "\x82\xA0\x82\xA2\x82\xA4" + std::to_string(i % 997) + "\r\n";  // あいう and a number
    });
}
BENCHMARK(LoadOwnQuestions)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();

// A Windows file grown on Linux: every tenth line appended in UTF-8, and
// every fiftieth one of half-width katakana whose bytes are also valid UTF-8,
// which waits for the file's majority.
void LoadOwnQuestionsMixed(benchmark::State& state)
{
    LoadOwnQuestionFileOf(state, "mondai-mixed", [](long i) {
        const std::string number = std::to_string(i % 997);
        if (i % 50 == 5)
            return "\xC4\xB3\xCC\xB3\xCF\xB2" + number + "\r\n";  // ﾄｳﾌｳﾏｲ and a number
        if (i % 10 == 9)
            return "たなからぼたもち" + number + "\n";
        return "\x82\xA0\x82\xA2\x82\xA4" + number + "\r\n";  // あいう and a number
    });
}
BENCHMARK(LoadOwnQuestionsMixed)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity();

// The answer log of a long-time player: `answers` answers over 5,000
// proverbs (the built-in ones and the player's own), a few hundred a day
// for two years, with a finished game every fifty answers.
std::filesystem::path AnswerLogOf(long answers)
{
    const auto path = Folder() / ("kaitou-" + std::to_string(answers) + ".txt");
    if (std::filesystem::exists(path))
        return path;
    constexpr long kProverbs = 5000;
    std::vector<std::string> readings;
    for (std::u16string_view proverb : kotoba::BuiltInProverbs())
        readings.push_back(kotoba::EncodeUtf8(proverb));
    for (long i = static_cast<long>(readings.size()); i < kProverbs; ++i)
        readings.push_back("じさくのことわざ" + std::to_string(i));
    std::string bytes(kotoba::AnswerLogHeader());
    const int firstDay = kotoba::DayNumber(2025, 1, 1);
    for (long i = 0; i < answers; ++i) {
        const int left = static_cast<int>(i * 7 % 11) * 10;
        const kotoba::LocalTime time{firstDay + static_cast<int>(i * 730 / answers), static_cast<int>(i % 86400)};
        bytes += *kotoba::AnswerLogLine(kotoba::AnsweredQuestion{
            time, readings[static_cast<std::size_t>(i * 7919 % kProverbs)], left > 0, left, 100});
        if (i % 50 == 49)
            bytes += *kotoba::AnswerLogLine(kotoba::FinishedGame{time, 0, static_cast<int>(i % 5000), 5, kotoba::GameEnd::Clear});
    }
    kotoba::ReplaceFileBytes(path.string(), bytes);
    return path;
}

// A player's folder whose kotowaza.txt holds the 150 built-in proverbs and
// `own` questions of the player's own, all met, beside the shipped meanings,
// and whose kaitou.txt holds `answers` answers (none: no log yet).
std::filesystem::path NotebookFolder(long own, long answers = 0)
{
    const auto folder = Folder() / ("notebook-" + std::to_string(own) + "-" + std::to_string(answers));
    if (answers > 0 && !std::filesystem::exists(folder / "kaitou.txt")) {
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(AnswerLogOf(answers), folder / "kaitou.txt");
    }
    if (!std::filesystem::exists(folder / "kotowaza.txt")) {
        std::filesystem::create_directories(folder / "data");
        std::filesystem::copy_file(KOTOBA_MEANINGS_FILE, folder / "data" / "meanings.txt",
                                   std::filesystem::copy_options::overwrite_existing);
        std::ofstream out(folder / "kotowaza.txt", std::ios::binary);
        for (std::u16string_view proverb : kotoba::BuiltInProverbs())
            out << kotoba::EncodeUtf8(proverb) << "\t3\t2\t2026-12-01\n";
        for (long i = 0; i < own; ++i)
            out << "じさくもんだい" << i << "\t" << i % 4 << "\t" << i % 3 << "\t2026-12-01\n";
    }
    return folder;
}

// The notebook's side of the game, with a stand-in for the game window.
struct NotebookBench {
    explicit NotebookBench(long own, long answers = 0)
    {
        state.AppDir = state.DataDir = NotebookFolder(own, answers).string() + "/";
        game.resize(417, 415);
        game.show();
        keeper = std::make_unique<NotebookKeeper>(NotebookKeeper::Game{
            &game, &state, [] { return false; }, [](bool) { return true; }, [] {}, {}});
    }
    QWidget game;
    kotoba::GameState state;
    std::unique_ptr<NotebookKeeper> keeper;
};

// ゲーム > ことわざ帳 the first time: the record and the meanings read, the
// list put in order and the window shown and painted.
void OpenNotebook(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        NotebookBench bench(state.range(0), state.range(2));
        if (state.range(1))
            bench.keeper->record();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        bench.keeper->Open();
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (bench.keeper->window()->table()->model()->rowCount() != kotoba::kBuiltInCount + state.range(0))
            state.SkipWithError("not every proverb is listed");
        bench.keeper.reset();
        state.ResumeTiming();
    }
}
// The third number is the answers in the log: 4,850 own questions and the
// built-in ones make the 5,000 proverbs of a long-time player.
BENCHMARK(OpenNotebook)
    ->Args({10000, 0, 0})
    ->Args({10000, 1, 0})
    ->Args({4850, 0, 200000})
    ->Unit(benchmark::kMillisecond);

// What the end of a question costs the window's thread: one more on a count,
// the record's bytes handed to the writer's thread and the open notebook
// updated, and its line appended to the log on the writer's thread, the
// schedule counting it. The first end also reads kotowaza.txt and the log.
void QuestionEndRecorded(benchmark::State& state)
{
    NotebookBench bench(state.range(0), state.range(1));
    bench.keeper->Open();
    const std::u16string readings[] = {u"おににかなぼう", u"さるもきからおちる"};
    int i = 0;
    for (auto _ : state) {
        const bool right = i % 3 == 0;
        bench.keeper->QuestionEnded(readings[i % 2], right, right ? 70 : 0, 100);
        ++i;
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    bench.keeper->WaitUntilSaved();
}
BENCHMARK(QuestionEndRecorded)->Args({150, 0})->Args({10000, 0})->Args({4850, 200000})->Unit(benchmark::kMillisecond);

void FirstQuestionEndRecorded(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        NotebookBench bench(state.range(0));
        // Read while the title runs, as the game does.
        bench.keeper->PrepareRecord();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        state.ResumeTiming();
        bench.keeper->QuestionEnded(u"おににかなぼう", true, 70, 100);
        state.PauseTiming();
        bench.keeper->WaitUntilSaved();
        bench.keeper.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstQuestionEndRecorded)->Arg(150)->Arg(10000)->Unit(benchmark::kMillisecond);

// The synced write of kotowaza.txt itself, as the writer's thread does it:
// what the window would wait for without that thread.
void SyncedRecordWrite(benchmark::State& state)
{
    const auto folder = NotebookFolder(state.range(0));
    const std::string bytes = kotoba::ReadFileBytes((folder / "kotowaza.txt").string(), SIZE_MAX);
    const std::string path = (folder / "written.txt").string();
    for (auto _ : state)
        kotoba::ReplaceFileBytes(path, bytes);
}
BENCHMARK(SyncedRecordWrite)->Arg(150)->Arg(10000)->Unit(benchmark::kMillisecond);

// What the game does when it first needs the schedule: the log read from
// the disk (from the page cache, as after a first start) and replayed.
void ReplayAnswerLog(benchmark::State& state)
{
    const std::string path = AnswerLogOf(state.range(0)).string();
    for (auto _ : state) {
        const kotoba::AnswerLog log = kotoba::ReadAnswerLog(path);
        const kotoba::ReviewSchedule schedule = kotoba::ReviewSchedule::Replay(log);
        if (schedule.Proverbs().size() != 5000 || log.SkippedLines() != 0)
            state.SkipWithError("the log was not read whole");
        benchmark::DoNotOptimize(schedule.DueCount(kotoba::DayNumber(2027, 1, 1)));
    }
}
BENCHMARK(ReplayAnswerLog)->Arg(200000)->Unit(benchmark::kMillisecond);

// A year of a keen player's log: 200,000 answers over 5,000 proverbs, about
// 550 a day, and a finished game every hundred answers, 2,000 in all, at
// every level.
const kotoba::AnswerLog& YearOfPlay()
{
    static const kotoba::AnswerLog log = [] {
        constexpr long kAnswers = 200000;
        constexpr long kProverbs = 5000;
        kotoba::AnswerLog log;
        const int firstDay = kotoba::DayNumber(2026, 1, 1);
        for (long i = 0; i < kAnswers; ++i) {
            const int left = static_cast<int>(i * 7 % 11) * 10;
            const kotoba::LocalTime time{firstDay + static_cast<int>(i * 365 / kAnswers), static_cast<int>(i % 86400)};
            log.Add(kotoba::AnsweredQuestion{time, "ことわざ" + std::to_string(i * 7919 % kProverbs), left > 0, left, 100});
            if (i % 100 == 99)
                log.Add(kotoba::FinishedGame{time, static_cast<int>(i / 100 % 3) - 1, static_cast<int>(i * 13 % 2500), 5,
                                             i % 200 == 99 ? kotoba::GameEnd::Over : kotoba::GameEnd::Clear});
        }
        return log;
    }();
    return log;
}

// The notebook's page of progress (成績) made, filled from that log (the
// known proverbs of each of the last 90 days replayed from every answer,
// the 2,000 games marked) and painted: the wait on the window's thread
// when the player opens the page.
void ShowProgressPage(benchmark::State& state)
{
    const kotoba::AnswerLog& log = YearOfPlay();
    const int today = kotoba::DayNumber(2026, 12, 31);
    for (auto _ : state) {
        ProgressPage page;
        page.resize(560, 620);
        page.Show(log, today, 2400);
        page.show();
        QCoreApplication::processEvents();
        page.repaint();
        state.PauseTiming();
        if (log.Games().size() != 2000 || page.scoreSeries(-1)->count() + page.scoreSeries(0)->count() +
                                                  page.scoreSeries(1)->count() != 2000)
            state.SkipWithError("not every game is marked");
        state.ResumeTiming();
    }
}
BENCHMARK(ShowProgressPage)->Unit(benchmark::kMillisecond);

// The set 四字熟語 as the build made it, read when the player chooses it: the
// largest set, from the page cache as after a first read.
void ReadQuestionSetIdioms(benchmark::State& state)
{
    for (auto _ : state) {
        const kotoba::QuestionSetRead read = kotoba::ReadQuestionSetFile(KOTOBA_IDIOMS_SET_FILE);
        if (!read.ok() || read.questions.empty())
            state.SkipWithError("the set was not read whole");
        benchmark::DoNotOptimize(read.questions.data());
    }
}
BENCHMARK(ReadQuestionSetIdioms)->Unit(benchmark::kMillisecond);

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
