#include <gtest/gtest.h>

#include "core/spoken_kana.h"

namespace {

struct Spelling {
    std::u16string shuffled;
    std::u16string spoken;
};

TEST(SpokenKana, EachCharacterAloneAndTheOnesAVoiceRunsTogetherNamed)
{
    const Spelling cases[] = {
        {u"", u""},
        {u"い", u"い"},
        {u"のしうえ", u"の、し、う、え"},
        // Small kana would be read as part of the kana before them.
        {u"きっしゃ", u"き、ちいさいつ、し、ちいさいや"},
        {u"ぁぃぅぇぉゅょゎ", u"ちいさいあ、ちいさいい、ちいさいう、ちいさいえ、ちいさいお、ちいさいゆ、ちいさいよ、ちいさいわ"},
        {u"ァッ", u"ちいさいア、ちいさいツ"},
        {u"らーめん", u"ら、のばすぼう、め、ん"},
        {u"あ い\u3000う", u"あ、くうはく、い、くうはく、う"},
        // A character outside the basic plane is one character.
        {u"𠮷の", u"𠮷、の"},
    };
    for (const Spelling& c : cases)
        EXPECT_EQ(kotoba::SpelledKana(c.shuffled), c.spoken);
}

}  // namespace
