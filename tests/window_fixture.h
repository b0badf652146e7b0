#pragma once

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

// Answers the game's questions as the test lays them down, and keeps what was asked.
class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs(std::deque<Answer>* answers, QStringList* asked) : answers_(answers), asked_(asked) {}
    bool AskYesNo(QWidget*, const QString& message) override { return Next(message) == Answer::Yes; }
    Answer AskYesNoCancel(QWidget*, const QString& message) override { return Next(message); }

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
};

// Keeps what the game asked of the desktop.
class RecordingDesktop : public Desktop {
public:
    explicit RecordingDesktop(QStringList* requests) : requests_(requests) {}
    void OpenFile(const QString& path) override { *requests_ << QStringLiteral("open ") + path; }
    void ShowHelp(QWidget*, const QString& path, int context) override
    {
        *requests_ << QStringLiteral("help %1 at %2").arg(path).arg(context);
    }

private:
    QStringList* requests_;
};

// A main window started from a folder of its own, with scripted chance and
// dialogs and its errors collected.
struct StartedWindow {
    explicit StartedWindow(const std::function<void(const TestDir&)>& prepare = {},
                           std::deque<Dialogs::Answer> answers = {})
        : answers(std::move(answers))
    {
        SetErrorBoxSink([this](const QString& message) { errors << message; });
        if (prepare)
            prepare(dir);
        form = std::make_unique<TForm1>(QString::fromStdString(dir.file("kotobamazeccha")),
                                        std::make_unique<CountingRandom>(&draws, &reseeds));
        form->SetDialogs(std::make_unique<ScriptedDialogs>(&this->answers, &asked));
        form->SetDesktop(std::make_unique<RecordingDesktop>(&desktop));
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
    std::deque<Dialogs::Answer> answers;
    int draws = 0;
    int reseeds = 0;
    std::unique_ptr<TForm1> form;
};
