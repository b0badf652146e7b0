// Writes the question sets, data/sets/proverbs.txt and data/sets/idioms.txt,
// from Debian's EDICT dictionary and the notebook's meanings the build made:
//   make_question_sets DICTIONARY MEANINGS PROVERBS-OUTPUT IDIOMS-OUTPUT
// Fails, writing neither, when a set would have no question (a game of that
// set could not be played, and the dictionary is not the one it should be)
// or would not read back as the game reads it.
#include <iostream>
#include <string>

#include "core/file_io.h"
#include "core/game_text.h"
#include "core/proverb_meanings.h"
#include "core/question_set_builder.h"

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::cerr << "usage: make_question_sets DICTIONARY MEANINGS PROVERBS-OUTPUT IDIOMS-OUTPUT\n";
        return 2;
    }
    try {
        const std::string dictionary = kotoba::ReadFileBytes(argv[1], SIZE_MAX);
        const kotoba::ProverbMeanings builtIn = kotoba::ParseProverbMeanings(kotoba::ReadFileBytes(argv[2], SIZE_MAX));
        struct Output {
            kotoba::QuestionSet set;
            const char* path;
            kotoba::QuestionSetBuild build;
        };
        Output outputs[] = {{kotoba::QuestionSet::Proverbs, argv[3], {}}, {kotoba::QuestionSet::Idioms, argv[4], {}}};
        bool failed = false;
        for (Output& output : outputs) {
            output.build = kotoba::BuildQuestionSet(output.set, dictionary, builtIn);
            // The game reads the file whole or not at all: a line it could
            // not read would take the whole set away.
            const kotoba::QuestionSetRead read = kotoba::ParseQuestionSet(output.build.text);
            if (output.build.count > 0 && !read.ok()) {
                std::cerr << "make_question_sets: the set " << output.path << " would not read back:";
                for (const kotoba::Phrase& line : read.failure)
                    std::cerr << ' ' << kotoba::InJapanese(line);
                std::cerr << "\n";
                failed = true;
            }
            if (output.build.count == 0) {
                std::cerr << "make_question_sets: " << argv[1] << " has no entry tagged ("
                          << kotoba::DictionaryTagOf(output.set) << ") with a reading in hiragana of 3 to 20 kana: "
                          << "the set " << output.path << " would be empty\n";
                failed = true;
            }
        }
        if (failed)
            return 1;
        for (const Output& output : outputs) {
            kotoba::ReplaceFileBytes(output.path, output.build.text);
            std::cout << "make_question_sets: " << output.build.count << " questions in " << output.path;
            if (output.build.disagreeing > 0)
                std::cout << " (" << output.build.disagreeing << " with no written form that agrees with the reading)";
            std::cout << "\n";
        }
    } catch (const std::exception& error) {
        std::cerr << "make_question_sets: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
