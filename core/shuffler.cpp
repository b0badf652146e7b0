/*
 * Scrambles an answer into a puzzle. ShuffleAnswer draws a random order that differs from the
 * answer, then, if it starts with a kana unfit for the front, moves a later character there. Both
 * steps compare their result with the answer, so neither gives the solution away.
 */
#include "core/shuffler.h"

#include <algorithm>
#include <vector>

namespace kotoba {

bool IsNoLeadChar(char16_t c)
{
    switch (c) {
    case u'ん':
    case u'ン':
    case u'を':
    case u'ヲ':
    case u'ょ':
    case u'ョ':
    case u'ゅ':
    case u'ュ':
    case u'ゃ':
    case u'ャ':
    case u'っ':
    case u'ッ':
        return true;
    default:
        return false;
    }
}

bool CanBeShuffled(std::u16string_view answer)
{
    // Finds the first pair of unequal neighbours; when there is none, all units are the same.
    return answer.size() >= 3 &&
           std::adjacent_find(answer.begin(), answer.end(), std::not_equal_to<>()) != answer.end();
}

std::u16string DrawShuffle(std::u16string answer, RandomSource& random, const ProcessMessages& processMessages)
{
    // Without this check the loop below would never end: two units leave nothing to draw, and
    // equal units always spell the answer again.
    if (!CanBeShuffled(answer))
        return answer;
    const int length = static_cast<int>(answer.size());
    std::vector<bool> taken(answer.size());
    std::u16string shuffled;
    shuffled.reserve(answer.size());
    for (;;) {
        shuffled.clear();
        std::fill(taken.begin(), taken.end(), false);
        for (int drawn = 0; drawn < length - 2; ++drawn) {
            int position;
            // Draws again until the position is free; the result is used as an index, so it must
            // lie from 0 to length - 1.
            do
                position = random.Below(length);
            while (taken[static_cast<std::size_t>(position)]);
            taken[static_cast<std::size_t>(position)] = true;
            shuffled.push_back(answer[static_cast<std::size_t>(position)]);
        }
        // For あいう one position is drawn: 2 gives うあい, while 0 gives あいう again and forces another
        // attempt.
        for (std::size_t position = 0; position < answer.size(); ++position)
            if (!taken[position])
                shuffled.push_back(answer[position]);
        if (processMessages)
            processMessages();
        if (shuffled != answer)
            return shuffled;
    }
}

std::u16string FixLeadingKana(std::u16string_view answer, std::u16string_view shuffled)
{
    // With answer いんか and shuffled んいか, moving い would restore the answer, so か is moved instead,
    // giving かんい.
    for (std::size_t p = 1; p < answer.size() && p < shuffled.size(); ++p) {
        if (IsNoLeadChar(shuffled[p]))
            continue;
        std::u16string moved;
        moved.reserve(shuffled.size());
        moved.push_back(shuffled[p]);
        moved.append(shuffled.substr(0, p));
        moved.append(shuffled.substr(p + 1));
        if (moved != answer)
            return moved;
    }
    return std::u16string(shuffled);
}

std::u16string ShuffleAnswer(std::u16string answer, RandomSource& random, const ProcessMessages& processMessages)
{
    if (!CanBeShuffled(answer))
        return answer;
    std::u16string shuffled = DrawShuffle(answer, random, processMessages);
    if (!shuffled.empty() && IsNoLeadChar(shuffled.front()))
        shuffled = FixLeadingKana(answer, shuffled);
    return shuffled;
}

}  // namespace kotoba
