// Writes data/meanings.txt, the kanji form and meaning of every built-in
// proverb, from Debian's EDICT dictionary and the game's own small files:
//   make_meanings DICTIONARY OWN-MEANINGS PREFERRED-FORMS OUTPUT
// Fails, naming them, when a proverb is found in neither, so that the game
// never ships a notebook with holes in it, and when a proverb's written form
// does not agree with its reading, so that it never shows a form the
// question does not read as.
#include <iostream>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/file_io.h"
#include "core/meanings_builder.h"
#include "core/question_bank.h"
#include "core/text_encoding.h"

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::cerr << "usage: make_meanings DICTIONARY OWN-MEANINGS PREFERRED-FORMS OUTPUT\n";
        return 2;
    }
    try {
        const std::string dictionary = kotoba::ReadFileBytes(argv[1], SIZE_MAX);
        const std::string own = kotoba::ReadFileBytes(argv[2], SIZE_MAX);
        const std::string preferred = kotoba::ReadFileBytes(argv[3], SIZE_MAX);
        std::vector<std::string> readings;
        for (std::u16string_view proverb : kotoba::BuiltInProverbs())
            readings.push_back(kotoba::EncodeUtf8(proverb));

        const kotoba::MeaningsBuild build = kotoba::BuildMeanings(readings, dictionary, own, preferred);
        if (build.undecodableLines > 0)
            std::cerr << "make_meanings: " << build.undecodableLines << " lines of " << argv[1]
                      << " are not EUC-JP and were passed over\n";
        for (const std::string& reading : build.preferredNotFound)
            std::cerr << "make_meanings: warning: the preferred form of " << reading << " in " << argv[3]
                      << " is not in the dictionary, or does not agree with the reading; its own choice is used\n";
        if (!build.disagreeing.empty()) {
            std::cerr << "make_meanings: the written form of these proverbs does not agree with their reading"
                      << " (give each a form that does in " << argv[2] << "):";
            for (const std::string& reading : build.disagreeing)
                std::cerr << ' ' << reading;
            std::cerr << "\n";
        }
        if (!build.missing.empty()) {
            std::cerr << "make_meanings: neither " << argv[1] << " nor " << argv[2] << " has these proverbs:";
            for (const std::string& reading : build.missing)
                std::cerr << ' ' << reading;
            std::cerr << "\n";
        }
        if (!build.missing.empty() || !build.disagreeing.empty())
            return 1;
        kotoba::ReplaceFileBytes(argv[4], build.text);
    } catch (const std::exception& error) {
        std::cerr << "make_meanings: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
