#include "ui/notebook/notebook_keeper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

#include "core/errors.h"
#include "core/file_io.h"
#include "core/kana_order.h"
#include "core/learning/anki_export.h"
#include "core/own_questions.h"
#include "core/paths.h"
#include "core/practice_questions.h"
#include "core/question_bank.h"
#include "core/text_decoding.h"
#include "core/text_encoding.h"
#include "ui/error_box.h"
#include "ui/language.h"
#include "ui/open_dialog.h"
#include "ui/notebook/notebook_model.h"
#include "ui/notebook/notebook_window.h"
#include "ui/notebook/progress_page.h"
#include "ui/window_placement.h"

namespace {

kotoba::LocalTime ClockNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate day = now.date();
    const QTime time = now.time();
    return kotoba::MakeLocalTime(day.year(), day.month(), day.day(), time.hour(), time.minute(), time.second());
}

}  // namespace

NotebookKeeper::NotebookKeeper(Game game) : game_(std::move(game)), now_(&ClockNow) {}

NotebookKeeper::~NotebookKeeper()
{
    delete window_;
    writer_.reset();  // what is waiting is written before the game ends
}

NotebookWindow* NotebookKeeper::window() const
{
    return window_;
}

std::string NotebookKeeper::RecordPath() const
{
    return game_.state->AppDir + kotoba::kNotebookFileName;
}

std::string NotebookKeeper::LogPath() const
{
    return game_.state->AppDir + kotoba::kAnswerLogFileName;
}

const kotoba::ProverbNotebook& NotebookKeeper::record()
{
    LoadRecord();
    return *record_;
}

const kotoba::AnswerLog& NotebookKeeper::answerLog()
{
    LoadRecord();
    return log_;
}

const kotoba::ReviewSchedule& NotebookKeeper::schedule()
{
    LoadRecord();
    return schedule_;
}

void NotebookKeeper::PrepareRecord()
{
    if (record_ || readingRecord_.valid())
        return;
    readingRecord_ = std::async(std::launch::async, [path = RecordPath(), logPath = LogPath()] {
        ReadRecord read{kotoba::ProverbNotebook::Parse(""), {}, {}, {}, {}};
        try {
            if (kotoba::FileExists(path))
                read.record = kotoba::ProverbNotebook::Parse(kotoba::ReadFileBytes(path, SIZE_MAX));
        } catch (const kotoba::GameError&) {
            read.failure = std::current_exception();
        }
        try {
            read.log = kotoba::ReadAnswerLog(logPath);
            read.schedule = kotoba::ReviewSchedule::Replay(read.log);
        } catch (const kotoba::GameError&) {
            read.logFailure = std::current_exception();
        }
        return read;
    });
}

void NotebookKeeper::LoadRecord()
{
    if (record_)
        return;
    PrepareRecord();
    ReadRecord read = readingRecord_.get();
    record_ = std::move(read.record);
    log_ = std::move(read.log);
    schedule_ = std::move(read.schedule);
    if (read.failure) {
        // What the player has must not be written over with this run's counts.
        recordWritable_ = false;
        Failed(ErrorText(read.failure));
    }
    // The log is only appended to, so this run's answers still go into it;
    // the schedule then knows only them.
    if (read.logFailure)
        Failed(ErrorText(read.logFailure));
}

void NotebookKeeper::QuestionEnded(const std::u16string& reading, bool answeredRight, int pointsLeft,
                                   int pointsAtStart)
{
    LoadRecord();
    const std::string utf8 = kotoba::EncodeUtf8(reading);
    const kotoba::ProverbRecord* before = record_->Find(utf8);
    const bool wasWeak = before && kotoba::IsWeak(*before);
    const kotoba::AnsweredQuestion answer{now_(), utf8, answeredRight, pointsLeft, pointsAtStart};
    // A question of the player's own with a tab in it has no line of its own.
    if (!record_->Count(utf8, answeredRight, kotoba::DayText(answer.time.day)))
        return;
    Save();
    if (log_.Add(answer)) {
        schedule_.Count(answer);
        Log(kotoba::AnswerLogLine(answer));
    }
    if (model_) {
        model_->SetToday(answer.time.day);
        const int index = record_->IndexOf(utf8);
        const int row = model_->ProverbCounted(index);
        // The practice button's answer spoke of the 苦手 proverbs as they were.
        if (kotoba::IsWeak(record_->Records()[static_cast<std::size_t>(index)]) != wasWeak)
            window_->ClearAnswer();
        Refresh();
        if (window_->isVisible())
            window_->SelectRow(row);
    }
    // A failure is told, and the page of progress drawn anew, once the
    // handler that ended the question is done.
    QTimer::singleShot(0, this, [this] {
        TellFailureOnceIdle();
        ShowProgress();
    });
}

void NotebookKeeper::GameEnded(int level, int score, int block, kotoba::GameEnd end)
{
    LoadRecord();
    const kotoba::FinishedGame game{now_(), level, score, block, end};
    if (log_.Add(game))
        Log(kotoba::AnswerLogLine(game));
    // The page of progress is drawn anew after the question's end, which a
    // game over or a game clear comes in; an abandoned game is not drawn.
    QTimer::singleShot(0, this, [this] { TellFailureOnceIdle(); });
}

void NotebookKeeper::ShowProgress()
{
    if (window_ && window_->isVisible() && window_->pages()->currentWidget() == progress_)
        progress_->Show(log_, now_().day, game_.state->HighScore);
}

// The game's own check tells a folder that cannot be made only the first
// time, so a failure here is news whenever it comes.
bool NotebookKeeper::FolderReady()
{
    try {
        return game_.playerFolderReady(false);
    } catch (const std::exception& error) {
        Failed(ErrorText(error));
        return false;
    }
}

kotoba::BackgroundFileWriter& NotebookKeeper::Writer()
{
    if (!writer_) {
        writer_ = std::make_unique<kotoba::BackgroundFileWriter>(
            [this](const std::string& path, std::exception_ptr failure) {
                QMetaObject::invokeMethod(this, [this, path, failure] { Written(path, failure); }, Qt::QueuedConnection);
            },
            writeFile_);
    }
    return *writer_;
}

void NotebookKeeper::Save()
{
    if (recordWritable_ && FolderReady())
        Writer().Write(RecordPath(), record_->Serialize());
}

void NotebookKeeper::Log(const std::optional<std::string>& line)
{
    if (line && FolderReady())
        Writer().Append(LogPath(), *line, std::string(kotoba::AnswerLogHeader()),
                        std::string(kotoba::AnswerLogTornLineEnd()));
}

void NotebookKeeper::Written(const std::string& path, std::exception_ptr failure)
{
    if (!failure)
        failing_.erase(path);
    else if (failing_.insert(path).second)
        heldFailures_.append(ErrorText(failure));
    // After the outcomes the writer has already sent, which come in order.
    QMetaObject::invokeMethod(this, [this] { TellFailureOnceIdle(); }, Qt::QueuedConnection);
}

void NotebookKeeper::Failed(const QString& message)
{
    if (!heldFailures_.contains(message))
        heldFailures_.append(message);
    TellFailureOnceIdle();
}

// The record and the log of one question are written one after the other:
// what failed of both is told together, in one box, once both are done.
void NotebookKeeper::TellFailureOnceIdle()
{
    if (heldFailures_.isEmpty() || game_.questionRunning() || (writer_ && !writer_->Idle()))
        return;
    const QString message = heldFailures_.join(QStringLiteral("\n\n"));
    heldFailures_.clear();
    ShowErrorBox(game_.window, message);
}

void NotebookKeeper::WaitUntilSaved()
{
    if (writer_)
        writer_->WaitUntilWritten();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

// What keeps the notebook short is told; a question set or the Japanese
// meanings that cannot be read are only missed: the sets are the game
// menu's to tell of, and an English meaning stands in for a Japanese one.
QString NotebookKeeper::ReadMeanings()
{
    QString problem;
    meanings_.emplace();
    const std::string path = game_.state->DataDir + kotoba::kMeaningsFileName;
    try {
        if (kotoba::FileExists(path))
            meanings_->builtIn = kotoba::ParseProverbMeanings(kotoba::ReadFileBytes(path, SIZE_MAX));
        else
            problem = tr("意味のファイル %1 が見つからないため、漢字と意味は表示できません。").arg(QString::fromStdString(path));
    } catch (const kotoba::GameError& error) {
        problem = ErrorText(error);
    }
    try {
        const std::string japanese = game_.state->DataDir + kotoba::kJapaneseMeaningsFileName;
        if (kotoba::FileExists(japanese))
            meanings_->japanese = kotoba::ParseJapaneseMeanings(kotoba::ReadFileBytes(japanese, SIZE_MAX));
    } catch (const kotoba::GameError&) {
    }
    for (const kotoba::QuestionSetInfo& set : kotoba::kQuestionSets) {
        if (!set.fileName)
            continue;
        const kotoba::QuestionSetRead read = kotoba::ReadQuestionSetFile(game_.state->DataDir + set.fileName);
        if (read.ok())
            meanings_->AddSet(set.set, read.questions);
    }
    return problem;
}

void NotebookKeeper::Open()
{
    LoadRecord();
    QString meaningsProblem;
    if (!meanings_)
        meaningsProblem = ReadMeanings();
    if (!window_) {
        model_ = new NotebookModel(*record_, *meanings_, schedule_, now_().day,
                                   GameLanguage() == kotoba::Language::Japanese, this);
        window_ = new NotebookWindow(model_, game_.window);
        std::vector<kotoba::ProverbSource> sources;
        for (const kotoba::QuestionSetInfo& set : kotoba::kQuestionSets)
            if (meanings_->Knows(set.set))
                sources.push_back(kotoba::SourceOf(set.set));
        sources.push_back(kotoba::ProverbSource::Own);
        window_->ShowSources(sources);
        window_->onPractice = [this] { PracticeWeakProverbs(); };
        window_->onExport = [this] { ExportToAnki(); };
        window_->onSourceChosen = [this] {
            window_->ClearAnswer();
            Refresh();
        };
        progress_ = new ProgressPage;
        window_->AddPage(progress_, tr("成績"));
        // Drawn when the player turns to it, not before.
        connect(window_->pages(), &QTabWidget::currentChanged, this, [this] { ShowProgress(); });
    }
    if (!meaningsProblem.isEmpty())
        window_->ShowMessage(meaningsProblem);
    Refresh();
    if (!placed_) {
        PlaceBeside(game_.window, window_);
        // The list is what the player comes for: the arrow keys move in it
        // once the keys are moved into the notebook.
        window_->table()->setFocus();
        placed_ = true;
        // Opened after some play, the notebook shows the proverb met last
        // in full, the one the player most likely opened it for.
        if (window_->table()->selectionModel()->selectedRows().isEmpty() && !log_.Answers().empty()) {
            const int index = record_->IndexOf(log_.Readings()[static_cast<std::size_t>(log_.Answers().back().proverb)]);
            if (index >= 0)
                window_->SelectRow(model_->RowOf(index));
        }
    }
    // Shown, never activated: the keys stay with the game, so that Enter
    // starts the next question.
    window_->show();
    window_->raise();
}

void NotebookKeeper::TakeKeys()
{
    if (!window_ || !window_->isVisible())
        Open();
    window_->raise();
    window_->activateWindow();
}

void NotebookKeeper::Refresh()
{
    int met = 0;
    int answeredRight = 0;
    bool weak = false;
    const auto& records = record_->Records();
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        if (!model_->InSourceShown(i))
            continue;
        ++met;
        answeredRight += records[static_cast<std::size_t>(i)].right > 0;
        weak = weak || kotoba::IsWeak(records[static_cast<std::size_t>(i)]);
    }
    const std::optional<kotoba::ProverbSource> source = model_->source();
    const int total = source && *source != kotoba::ProverbSource::Own
                          ? static_cast<int>(meanings_->SizeOf(static_cast<kotoba::QuestionSet>(*source)))
                          : 0;
    window_->ShowSummary(source, total, met, answeredRight);
    model_->SetToday(now_().day);
    window_->ShowDueCount(model_->DueCount());
    window_->ShowDetail();
    window_->SetPracticeEnabled(weak);
}

void NotebookKeeper::PracticeWeakProverbs()
{
    std::vector<std::pair<std::u32string, std::u16string>> weak;
    const auto& records = record().Records();
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        const kotoba::ProverbRecord& proverb = records[static_cast<std::size_t>(i)];
        if (!kotoba::IsWeak(proverb) || !model_->InSourceShown(i))
            continue;
        std::u16string reading = kotoba::DecodeUtf8(proverb.reading).value_or(std::u16string());
        weak.emplace_back(kotoba::AiueoSortKey(reading), std::move(reading));
    }
    std::sort(weak.begin(), weak.end());
    std::vector<std::u16string> readings;
    for (auto& [key, reading] : weak)
        readings.push_back(std::move(reading));

    kotoba::PracticeLines result;
    try {
        game_.playerFolderReady(true);
        result = kotoba::AddToOwnQuestionFile(game_.state->AppDir + kotoba::kOwnQuestionFileName, readings);
    } catch (const std::exception& error) {
        window_->ShowAnswer(tr("苦手なことわざを自作問題に入れられませんでした。"));
        ShowErrorBox(window_, ErrorText(error));
        return;
    }
    QString message;
    if (!result.added.empty())
        message = tr("苦手なことわざ %n 個を自作問題（mondai.txt）に入れました。", nullptr,
                     static_cast<int>(result.added.size()));
    else if (!result.alreadyThere.empty())
        message = tr("苦手なことわざは、もう自作問題（mondai.txt）に入っています。");
    if (!result.unwritable.empty())
        message += tr("%n 個は mondai.txt の文字コードで書けないため入れませんでした。", nullptr,
                      static_cast<int>(result.unwritable.size()));
    if (!result.added.empty() || !result.alreadyThere.empty()) {
        game_.askOwnQuestionsFirst();
        message += tr("自作問題 → 優先的に使う を選びました。次の新しいゲームから先に出題します。");
    }
    window_->ShowAnswer(message);
}

void NotebookKeeper::ExportToAnki()
{
    FileSaveDialog dialog(this, QStringLiteral("AnkiSaveDialog"));
    dialog.title = tr("Ankiに書き出す");
    dialog.filter = tr("テキストファイル(*.txt)|*.txt");
    dialog.fileName = QDir::home().filePath(tr("ことわざ帳") + QStringLiteral(".txt"));
    if (!game_.chooseSaveFile(window_, dialog))
        return;
    // The words Anki shows follow the game's language; tags hold no spaces.
    const kotoba::AnkiWords words{
        tr("読み").toStdString(),
        tr("漢字").toStdString(),
        tr("意味").toStdString(),
        tr("タグ").toStdString(),
        tr("苦手").toStdString(),
        {tr("標準").toStdString(), tr("ことわざ").toStdString(), tr("四字熟語").toStdString(), tr("自作").toStdString()},
        NotebookModel::EnglishMark().toStdString(),
        tr("英語の意味は EDICT 辞書（Electronic Dictionary Research and Development Group、CC BY-SA 3.0）によります。")
            .toStdString(),
        model_->japanese(),
    };
    const kotoba::AnkiExport exported = kotoba::AnkiExportText(record(), *meanings_, words, model_->source());
    try {
        kotoba::ReplaceFileBytes(QFile::encodeName(dialog.fileName).toStdString(), exported.text);
    } catch (const std::exception& error) {
        window_->ShowAnswer(tr("Anki 用のファイルを書き出せませんでした。"));
        ShowErrorBox(window_, ErrorText(error));
        return;
    }
    window_->ShowAnswer(tr("%n 個のことわざを %1 に書き出しました。Anki の「ファイル → インポート」で読み込めます。", nullptr,
                           exported.notes)
                            .arg(QDir::toNativeSeparators(dialog.fileName)));
}
