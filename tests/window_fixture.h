#pragma once

#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>
#include <random>

#include "test_dir.h"
#include "ui/Unit1.h"
#include "ui/desktop.h"
#include "ui/dialogs.h"
#include "ui/error_box.h"
#include "ui/input_method_switch.h"
#include "ui/open_dialog.h"
#include "core/errors.h"
#include "core/paths.h"
#include "core/saved_game.h"
#include "media/audio.h"
#include "media/speech.h"
#include "ui/speech/game_speech.h"

// Draws from a fixed seed, counting the draws and the reseeds.
class CountingRandom : public kotoba::RandomSource {
public:
    CountingRandom(int* draws, int* reseeds) : draws_(draws), reseeds_(reseeds) {}
    int Below(int n) override
    {
        ++*draws_;
        return std::uniform_int_distribution<int>(0, n - 1)(generator_);
    }
    void ReseedFromClock() override { ++*reseeds_; }

private:
    int* draws_;
    int* reseeds_;
    std::mt19937 generator_{7};
};

// Keeps what the game says; a stop is kept as an empty message.
class RecordingSpeech : public kotoba::Speech {
public:
    explicit RecordingSpeech(QList<SpokenMessage>* said) : said_(said) {}
    void Say(const std::vector<kotoba::SpokenLine>& message) override
    {
        SpokenMessage parts;
        for (const kotoba::SpokenLine& line : message)
            parts.append(SpokenPart{QString::fromStdString(line.text), QString::fromStdString(line.language)});
        said_->append(parts);
    }
    void Stop() override { said_->append(SpokenMessage{}); }

private:
    QList<SpokenMessage>* said_;
};

// Answers the game's questions as the test lays them down, and keeps what was asked.
class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs(std::deque<Answer>* answers, QStringList* asked, std::deque<QString>* files)
        : answers_(answers), asked_(asked), files_(files)
    {
    }
    bool AskYesNo(QWidget*, const QString& message) override { return Next(message) == Answer::Yes; }
    Answer AskYesNoCancel(QWidget*, const QString& message) override { return Next(message); }
    // Chooses the next laid-down file; none left is a cancelled dialog.
    bool ChooseFile(QWidget*, FileOpenDialog& dialog) override
    {
        *asked_ << dialog.title;
        if (files_->empty())
            return false;
        dialog.fileName = files_->front();
        files_->pop_front();
        return true;
    }
    // The same for the save dialog.
    bool ChooseSaveFile(QWidget*, FileSaveDialog& dialog) override
    {
        *asked_ << dialog.title;
        if (files_->empty())
            return false;
        dialog.fileName = files_->front();
        files_->pop_front();
        return true;
    }

private:
    Answer Next(const QString& message)
    {
        *asked_ << message;
        if (answers_->empty())
            return Answer::Cancel;
        const Answer answer = answers_->front();
        answers_->pop_front();
        return answer;
    }
    std::deque<Answer>* answers_;
    QStringList* asked_;
    std::deque<QString>* files_;
};

// A music player and cue player that only keeps what it was told. Opening a
// file that does not exist fails, as on a real device.
class RecordingAudio : public kotoba::Audio {
public:
    explicit RecordingAudio(QStringList* calls) : calls_(calls) {}
    void SetFile(const std::string& path) override
    {
        file_ = path;
        Note(QStringLiteral("file ") + QString::fromStdString(path));
    }
    void Open() override
    {
        Note(QStringLiteral("open"));
        if (onOpen)
            onOpen();
        open_ = false;
        if (!kotoba::FileExists(file_))
            throw kotoba::GameError("ファイル \"" + file_ + "\" を開けません。");
        open_ = true;
    }
    void Close() override
    {
        Note(QStringLiteral("close"));
        if (failClose)
            throw kotoba::GameError("音楽を閉じられません。");
        open_ = false;
    }
    bool IsOpen() const override { return open_; }
    void Play() override { Note(QStringLiteral("play")); }
    void Stop() override { Note(QStringLiteral("stop")); }
    void Seek(long position) override { Note(QStringLiteral("seek %1").arg(position)); }
    long Position() const override { return position; }
    long Length() const override { return length; }
    void PlayCue(const std::string& path) override { Note(QStringLiteral("cue ") + QString::fromStdString(path)); }

    long position = 0;
    long length = 1000;
    bool failClose = false;  // a close that fails keeps the window open
    std::function<void()> onOpen;  // sees the window as it is when the music opens

private:
    void Note(const QString& call) { *calls_ << call; }
    QStringList* calls_;
    std::string file_;
    bool open_ = false;
};

// Keeps what the game asked of the desktop.
class RecordingDesktop : public Desktop {
public:
    // `opens` says whether the desktop has a program for the files it is asked to open.
    RecordingDesktop(QStringList* requests, const bool* opens) : requests_(requests), opens_(opens) {}
    bool OpenFile(const QString& path) override
    {
        *requests_ << QStringLiteral("open ") + path;
        return *opens_;
    }
    void ShowHelp(QWidget*, const QString& path, int context) override
    {
        *requests_ << QStringLiteral("help %1 at %2").arg(path).arg(context);
    }

private:
    QStringList* requests_;
    const bool* opens_;
};

// Counts the requests to switch the input method on.
class RecordingInputMethod : public InputMethodSwitch {
public:
    explicit RecordingInputMethod(int* requests) : requests_(requests) {}
    void SwitchOn() override { ++*requests_; }

private:
    int* requests_;
};

// A main window started from a folder of its own, with scripted chance and
// dialogs and its errors collected.
struct StartedWindow {
    // `realAudio` plays through the machine's sound device (the dummy one in tests)
    // instead of recording.
    explicit StartedWindow(const std::function<void(const TestDir&)>& prepare = {},
                           std::deque<Dialogs::Answer> answers = {}, bool realAudio = false,
                           const std::string& executable = {})
        : answers(std::move(answers))
    {
        SetErrorBoxSink([this](const QString& message) { errors << message; });
        dir.write("data/tema.mid", "MThd");  // the recording player only asks that it exists
        if (prepare)
            prepare(dir);
        form = std::make_unique<TForm1>(
            QString::fromStdString(executable.empty() ? dir.file("kotobamazeccha") : executable),
            std::make_unique<CountingRandom>(&draws, &reseeds));
        form->SetDialogs(std::make_unique<ScriptedDialogs>(&this->answers, &asked, &files));
        if (realAudio) {
            form->SetSoundModuleFolders({KOTOBA_TEST_GAME_DIR});
        } else {
            auto recording = std::make_unique<RecordingAudio>(&sound);
            audio = recording.get();
            form->SetAudio(std::move(recording));
        }
        form->SetDesktop(std::make_unique<RecordingDesktop>(&desktop, &desktopOpensFiles));
        form->SetInputMethodSwitch(std::make_unique<RecordingInputMethod>(&inputMethodRequests));
        form->Voice().SetLoader([this] {
            ++speechLoads;
            return std::make_unique<RecordingSpeech>(&said);
        });
        form->show();
    }
    ~StartedWindow() { SetErrorBoxSink(nullptr); }
    StartedWindow(const StartedWindow&) = delete;
    StartedWindow& operator=(const StartedWindow&) = delete;

    QWidget* control(const char* name) const
    {
        return form->centralWidget()->findChild<QWidget*>(QLatin1String(name));
    }

    TestDir dir;
    QStringList errors;
    QStringList asked;
    QStringList desktop;
    bool desktopOpensFiles = true;
    QStringList sound;  // what the music and cue players were told
    RecordingAudio* audio = nullptr;
    std::deque<QString> files;  // what the file dialog will choose
    std::deque<Dialogs::Answer> answers;
    int draws = 0;
    int reseeds = 0;
    int inputMethodRequests = 0;  // asked to switch the desktop's input method on
    QList<SpokenMessage> said;    // what the game said aloud
    int speechLoads = 0;          // how often the speech library was asked for
    std::unique_ptr<TForm1> form;
};

// The five ticks of the title sequence.
inline void RunTitle(TForm1& form)
{
    for (int tick = 0; tick < 5; ++tick)
        form.Timer1Timer();
}

inline QString AnswerOf(const TForm1& form)
{
    return QString::fromStdU16String(form.State.Answer);
}

// Types the right answer to the question on screen.
inline void Answer(TForm1& form)
{
    form.EditAns->setText(AnswerOf(form));
}

// A saved game as record.dat holds it.
inline std::string RecordBytes(const kotoba::SavedGameImage& image)
{
    const auto bytes = kotoba::EncodeSavedGame(image);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
