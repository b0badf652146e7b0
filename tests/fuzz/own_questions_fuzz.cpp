// Any own-question file leaves a bank the game can play from.
#include "core/own_questions.h"
#include "core/question_bank.h"
#include "core/text_decoding.h"
#include "fuzz_support.h"

// Builds a bank from the input, puts the own questions in a second time, then checks the counts,
// the text of each question and the line it came from. The bank counts from 1: built-in proverbs
// fill 1 to kBuiltInCount and own questions follow, so its size is one more than the total.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string file(reinterpret_cast<const char*>(data), size);
    kotoba::GameState state;
    state.BuiltInCount = kotoba::kBuiltInCount;
    kotoba::BuildBank(state, [&] { kotoba::PutOwnQuestions(state, kotoba::OwnQuestionsFromFile(file)); });
    kotoba::PutOwnQuestions(state, kotoba::OwnQuestionsFromFile(file));  // as every reset reads it again

    FUZZ_REQUIRE(state.TotalCount == state.BuiltInCount + state.OwnCount);
    FUZZ_REQUIRE(state.Bank.size() == static_cast<std::size_t>(state.TotalCount) + 1);
    FUZZ_REQUIRE(state.UsedFlags.size() >= static_cast<std::size_t>(kotoba::kBuiltInCount) + 1);
    for (int i = 1; i <= state.TotalCount; ++i) {
        const std::u16string& question = state.Bank[static_cast<std::size_t>(i)];
        FUZZ_REQUIRE(kotoba::IsAcceptableQuestion(question));
        for (char16_t unit : question)
            FUZZ_REQUIRE(unit != u'\r' && unit != u'\n' && unit != 0);
    }
    // Each question is the UTF-8 or the code page 932 reading of a line of
    // its own, in the order of the lines.
    const std::vector<std::u16string> questions = kotoba::OwnQuestionsFromFile(file);
    const std::vector<std::string_view> lines = kotoba::SplitLines(file);
    const kotoba::Cp932Decoder cp932;
    std::size_t line = 0;
    for (const std::u16string& question : questions) {
        // A byte order mark is dropped only on the first line and only for the UTF-8 reading; the
        // code page 932 reading gets the bytes whole.
        const auto isReadingOf = [&](std::string_view bytes) {
            std::string_view utf8 = bytes;
            if (line == 0 && utf8.starts_with("\xEF\xBB\xBF"))
                utf8.remove_prefix(3);
            return kotoba::DecodeUtf8(utf8) == question || cp932.Decode(bytes) == question;
        };
        // The search never goes back and steps past each match, so two equal questions need two
        // lines. Lines that gave no question are skipped.
        while (line < lines.size() && !isReadingOf(lines[line]))
            ++line;
        FUZZ_REQUIRE(line < lines.size());
        ++line;
    }
    for (int i = 1; i <= kotoba::kBuiltInCount; ++i)
        FUZZ_REQUIRE(state.Bank[static_cast<std::size_t>(i)] == kotoba::BuiltInProverbs()[static_cast<std::size_t>(i - 1)]);
    return 0;
}
