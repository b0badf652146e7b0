#include "ui/player_choices_keeper.h"

#include <QTimer>

#include "core/errors.h"
#include "ui/error_box.h"
#include "ui/language.h"

PlayerChoicesKeeper::PlayerChoicesKeeper(Game game) : game_(std::move(game)) {}

std::string PlayerChoicesKeeper::Path() const
{
    return game_.state->AppDir + kotoba::kChoicesFileName;
}

void PlayerChoicesKeeper::Load()
{
    try {
        choices_ = kotoba::ReadChoicesFile(Path());
    } catch (const kotoba::GameError&) {
        // Lines the player wrote there must not be lost to this run's choice.
        writable_ = false;
        throw;
    }
}

void PlayerChoicesKeeper::SetOwnQuestionsFirst(bool first)
{
    if (choices_.OwnQuestionsFirst() == first)
        return;
    choices_.SetOwnQuestionsFirst(first);
    Save();
}

void PlayerChoicesKeeper::SetDueFirst(bool first)
{
    if (choices_.DueFirst() == first)
        return;
    choices_.SetDueFirst(first);
    Save();
}

void PlayerChoicesKeeper::SetSpeech(bool speak)
{
    if (choices_.Speech() == speak)
        return;
    choices_.SetSpeech(speak);
    Save();
}

void PlayerChoicesKeeper::SetChosenSet(kotoba::QuestionSet set)
{
    if (choices_.ChosenSet() == set)
        return;
    choices_.SetChosenSet(set);
    Save();
}

void PlayerChoicesKeeper::Save()
{
    if (!writable_)
        return;
    try {
        if (!game_.playerFolderReady(false))
            return;
        kotoba::WriteChoicesFile(Path(), choices_);
    } catch (const std::exception& error) {
        Failed(ErrorText(error));
        return;
    }
    failureTold_ = false;
    heldFailure_.clear();
}

void PlayerChoicesKeeper::Failed(const QString& message)
{
    if (failureTold_)
        return;
    failureTold_ = true;
    heldFailure_ = message;
    TellFailureIfIdle();
}

void PlayerChoicesKeeper::QuestionEnded()
{
    QTimer::singleShot(0, this, [this] { TellFailureIfIdle(); });
}

void PlayerChoicesKeeper::TellFailureIfIdle()
{
    if (heldFailure_.isEmpty() || game_.questionRunning())
        return;
    const QString message = heldFailure_;
    heldFailure_.clear();
    ShowErrorBox(game_.window, message);
}
