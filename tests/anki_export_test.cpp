// The notebook as a text file for Anki's importer: its header lines, one
// note a proverb in あいうえお order, and fields that never break the format.
#include <gtest/gtest.h>

#include <string>

#include "core/learning/anki_export.h"

namespace kotoba {
namespace {

TEST(AnkiExport, TheWholeFileOfASmallRecord)
{
    // A weak built-in proverb, a question of the player's own without a
    // meaning, one whose meaning holds quotes and a tab, and one whose
    // reading starts as a comment line would.
    const ProverbNotebook record = ProverbNotebook::Parse(
        "せいてんのへきれき\t3\t0\t2026-12-01\n"
        "#じさく\t1\t0\t2026-12-02\n"
        "いそがばまわれ\t1\t1\t2026-12-03\n"
        "じさくのもんだい\t0\t2\t2026-12-04\n");
    const ProverbMeanings meanings{
        {"いそがばまわれ", {"急がば回れ", "more haste, less speed", false}},
        {"せいてんのへきれき", {"青天の霹靂", "a bolt from the \"blue\"\t(sudden)", false}},
    };
    const AnkiWords words{"Reading", "Kanji", "Meaning", "Tags", "weak", "built-in", "my own",
                          "Meanings: EDICT\nCC BY-SA 3.0"};
    EXPECT_EQ(AnkiExportText(record, meanings, words),
              "#separator:tab\n"
              "#html:false\n"
              "#columns:Reading\tKanji\tMeaning\tTags\n"
              "#tags column:4\n"
              "# Meanings: EDICT CC BY-SA 3.0\n"
              "いそがばまわれ\t急がば回れ\tmore haste, less speed\tweak built-in\n"
              "じさくのもんだい\t\t\tweak my_own\n"
              "せいてんのへきれき\t青天の霹靂\t\"a bolt from the \"\"blue\"\"\t(sudden)\"\tbuilt-in\n"
              "\"#じさく\"\t\t\tmy_own\n");
}

TEST(AnkiExport, AnEmptyRecordIsTheHeadersAlone)
{
    const AnkiWords words{"読み", "漢字", "意味", "タグ", "苦手", "標準", "自作", ""};
    EXPECT_EQ(AnkiExportText(ProverbNotebook::Parse(""), {}, words),
              "#separator:tab\n#html:false\n#columns:読み\t漢字\t意味\tタグ\n#tags column:4\n");
}

}  // namespace
}  // namespace kotoba
