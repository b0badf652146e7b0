/*
 * Builds the text for the question set choices: a caption from name and count, and tooltips for
 * sets that can or cannot be chosen. Strings are translated on each call, so they follow the
 * translation installed then.
 */
#include "ui/question_set_menu.h"

#include <QCoreApplication>
#include <QStringList>

#include "ui/language.h"

namespace {

QString NameOf(kotoba::QuestionSet set)
{
    switch (set) {
    case kotoba::QuestionSet::Proverbs:
        return QCoreApplication::translate("QuestionSetMenu", "ことわざ");
    case kotoba::QuestionSet::Idioms:
        return QCoreApplication::translate("QuestionSetMenu", "四字熟語");
    case kotoba::QuestionSet::Standard:
        break;
    }
    return QCoreApplication::translate("QuestionSetMenu", "標準");
}

}  // namespace

QString QuestionSetCaption(kotoba::QuestionSet set, std::optional<std::size_t> count)
{
    // Without a count the set could not be read; its tooltip says why.
    if (!count)
        return NameOf(set);
    // The first arg fills %1 and the second %2: Idioms with a count of 200 gives 四字熟語（200問）.
    return QCoreApplication::translate("QuestionSetMenu", "%1（%2問）").arg(NameOf(set)).arg(*count);
}

QString QuestionSetTip()
{
    return QCoreApplication::translate("QuestionSetMenu", "次に新しいゲームを始めたときから、この問題集で出題します。");
}

QString QuestionSetFailureTip(const std::vector<kotoba::Phrase>& failure)
{
    QStringList lines;
    for (const kotoba::Phrase& line : failure)
        lines << Say(line);
    // Comes after the reasons, so even an empty failure list yields this line.
    lines << QCoreApplication::translate("QuestionSetMenu", "この問題集は選べません。ヘルプの「問題集」を見てください。");
    return lines.join(QLatin1Char('\n'));
}
