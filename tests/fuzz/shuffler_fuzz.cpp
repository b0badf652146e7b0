// Any answer and any run of draws: the shuffle ends, keeps the characters
// and never gives the answer back.
#include <algorithm>

#include "core/shuffler.h"
#include "fuzz_support.h"

namespace {
// A few kana, with the barred leading ones, so that repeats and fixes are common.
constexpr char16_t kAlphabet[] = {u'あ', u'い', u'う', u'か', u'ん', u'を', u'っ', u'ゃ', u'ゅ', u'ょ', u'ン', u'ッ', u'ー', u' '};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const int length = input.Byte() % 25;
    std::u16string answer;
    for (int i = 0; i < length; ++i)
        answer.push_back(kAlphabet[input.Byte() % std::size(kAlphabet)]);
    FuzzRandom random(input);
    int rounds = 0;
    const std::u16string shuffled = kotoba::ShuffleAnswer(answer, random, [&] { ++rounds; });

    FUZZ_REQUIRE(std::is_permutation(shuffled.begin(), shuffled.end(), answer.begin(), answer.end()));
    if (!kotoba::CanBeShuffled(answer)) {
        FUZZ_REQUIRE(shuffled == answer);
        FUZZ_REQUIRE(random.draws == 0);
        return 0;
    }
    FUZZ_REQUIRE(shuffled != answer);
    FUZZ_REQUIRE(rounds >= 1);
    if (kotoba::IsNoLeadChar(shuffled.front()))
        FUZZ_REQUIRE(kotoba::FixLeadingKana(answer, shuffled) == shuffled);
    return 0;
}
