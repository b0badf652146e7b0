#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

// One piece of a message and the language of the voice that says it.
struct SpokenPart {
    QString text;
    QString language;  // "ja", "en"

    bool operator==(const SpokenPart&) const = default;
};
using SpokenMessage = QList<SpokenPart>;

// What the game says aloud, in the game's language. The Japanese is written
// in kana: the Japanese voice Debian has (espeak-ng) reads kana but names
// each kanji only as a Chinese letter. The kana of a question are said by a
// Japanese voice in every language, one by one, so that a listener can put
// the proverb together.
class SpeechMessages {
    Q_DECLARE_TR_FUNCTIONS(SpeechMessages)

public:
    static SpokenMessage Question(int number, const QString& shuffled, int points);
    static SpokenMessage Reshuffle(const QString& shuffled);
    static SpokenMessage Paused(int number, int points);
    static SpokenMessage Right(int pointsWon, int total);
    static SpokenMessage TimeOut(const QString& answer);
    static SpokenMessage BlockClear(int questionNo, int score, int target);
    static SpokenMessage GameOver(int score, int target);
    static SpokenMessage GameClear(int score);
    static SpokenMessage NewHighScore();
    static SpokenMessage ReadyToStart();

    // The message as one line of text, for a control's description, where a
    // screen reader reads it in its own voice.
    static QString AsText(const SpokenMessage& message);
};
