/*
 * Composes the game's spoken messages as lists of parts, each tagged with the language of the
 * voice that is to say it. Translated phrases take the game's language, while kana and answers
 * stay Japanese, so one message can switch voices midway. AsText flattens such a list into a plain
 * string.
 */
#include "ui/speech/speech_messages.h"

#include "core/spoken_kana.h"
#include "ui/language.h"

namespace {

// Every language but English gets the Japanese voice.
QString GameVoice()
{
    return GameLanguage() == kotoba::Language::English ? QStringLiteral("en") : QStringLiteral("ja");
}

SpokenPart InGameLanguage(const QString& text)
{
    return {text, GameVoice()};
}

SpokenPart InJapanese(const QString& text)
{
    return {text, QStringLiteral("ja")};
}

SpokenPart Spelled(const QString& shuffled)
{
    return InJapanese(QString::fromStdU16String(kotoba::SpelledKana(shuffled.toStdU16String())));
}

}  // namespace

SpokenMessage SpeechMessages::Question(int number, const QString& shuffled, int points)
{
    // In an English game the parts are tagged en, ja, en; joined into one string, the kana would
    // go to the English voice.
    return {InGameLanguage(tr("だい%1もん").arg(number)), Spelled(shuffled),
            InGameLanguage(tr("%1てん").arg(points))};
}

SpokenMessage SpeechMessages::Reshuffle(const QString& shuffled)
{
    return {Spelled(shuffled)};
}

SpokenMessage SpeechMessages::Paused(int number, int points)
{
    // Number 3 with 120 points fills in as だい3もん、120てん; numbered markers let a translation put
    // them in another order.
    return {InGameLanguage(tr("だい%1もん、%2てん、ちゅうだんちゅう").arg(number).arg(points))};
}

SpokenMessage SpeechMessages::Right(int pointsWon, int total)
{
    return {InGameLanguage(tr("せいかい。%1てん かくとく、ごうけい %2てん").arg(pointsWon).arg(total))};
}

SpokenMessage SpeechMessages::TimeOut(const QString& answer)
{
    // The answer is a part of its own because it stays Japanese when the phrase before it is
    // translated.
    return {InGameLanguage(tr("じかんぎれ。こたえは")), InJapanese(answer)};
}

SpokenMessage SpeechMessages::BlockClear(int questionNo, int score, int target)
{
    return {InGameLanguage(
        tr("%1もん クリア。とくてん %2、もくひょう %3").arg(questionNo).arg(score).arg(target))};
}

SpokenMessage SpeechMessages::GameOver(int score, int target)
{
    return {InGameLanguage(tr("ゲームオーバー。とくてん %1、もくひょう %2。エンターキーで さいしょから はじめます")
                               .arg(score)
                               .arg(target))};
}

SpokenMessage SpeechMessages::GameClear(int score)
{
    return {InGameLanguage(tr("ゲームクリア。とくてん %1。エンターキーで さいしょから はじめます").arg(score))};
}

SpokenMessage SpeechMessages::NewHighScore()
{
    return {InGameLanguage(tr("しんきろく たっせい"))};
}

SpokenMessage SpeechMessages::ReadyToStart()
{
    return {InGameLanguage(tr("エンターキーで つぎの もんだいを はじめます"))};
}

QString SpeechMessages::AsText(const SpokenMessage& message)
{
    QStringList parts;
    for (const SpokenPart& part : message)
        parts << part.text;
    // The separator follows the game's language at this call, not the parts' tags, which are
    // dropped. In Japanese, a time-out reads じかんぎれ。こたえは。 and then the answer; a message of one
    // part gets no separator.
    return parts.join(GameLanguage() == kotoba::Language::English ? QStringLiteral(" ") : QStringLiteral("。"));
}
