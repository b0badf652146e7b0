#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

#include "core/game_state.h"
#include "core/player_choices.h"

class QWidget;

// The player's choices that outlast a run (settei.txt), read at start-up and
// saved whenever one changes.
//
// A file that is there but cannot be read is told at start-up and never
// written over: the choices then hold for this run only. A failed save is
// told once, never in the middle of a running question (it waits for the
// question's end), and the game plays on; after a save that succeeds, a new
// failure is told again.
class PlayerChoicesKeeper : public QObject {
    Q_OBJECT

public:
    // What the choices ask of the game window.
    struct Game {
        QWidget* window = nullptr;
        const kotoba::GameState* state = nullptr;  // its folders
        // A question has started and not ended yet (paused or not).
        std::function<bool()> questionRunning;
        // The player's folder exists or has been made; may throw GameError.
        std::function<bool(bool forPlayersRequest)> playerFolderReady;
    };

    explicit PlayerChoicesKeeper(Game game);

    // Reads the file; throws GameError naming it when it is there but cannot
    // be read, and the defaults then hold.
    void Load();
    const kotoba::PlayerChoices& choices() const { return choices_; }
    // 自作問題 > 優先的に使う (true) or 優先的に使わない; saved when it changes.
    void SetOwnQuestionsFirst(bool first);
    // 復習 > 期限の来たことわざを先に出す, checked or not; saved when it changes.
    void SetDueFirst(bool first);
    void SetSpeech(bool speak);
    // 問題集: the set new games ask; saved when it changes.
    void SetChosenSet(kotoba::QuestionSet set);
    // A question has ended: a failure held back is told once its handler is done.
    void QuestionEnded();

private:
    std::string Path() const;
    void Save();
    void Failed(const QString& message);
    void TellFailureIfIdle();

    Game game_;
    kotoba::PlayerChoices choices_;
    bool writable_ = true;
    bool failureTold_ = false;
    QString heldFailure_;
};
