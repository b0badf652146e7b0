// The notebook as a text file for Anki's importer: its header lines, one
// note a proverb in あいうえお order, its sources as tags, and fields that
// never break the format.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/learning/anki_export.h"

namespace kotoba {
namespace {

// A weak built-in proverb with a Japanese meaning and also in the proverbs'
// set (where it keeps the built-in form and meaning), a built-in one whose
// meaning holds quotes and a tab, a question of the player's own without a
// meaning and one whose reading starts as a comment line would, an idiom,
// and a reading in both sets.
const ProverbNotebook& Record()
{
    static const ProverbNotebook record = ProverbNotebook::Parse(
        "せいてんのへきれき\t3\t0\t2026-12-01\n"
        "#じさく\t1\t0\t2026-12-02\n"
        "いそがばまわれ\t1\t1\t2026-12-03\n"
        "じさくのもんだい\t0\t2\t2026-12-04\n"
        "いちごいちえ\t1\t0\t2026-12-05\n"
        "ふたまたこうやく\t0\t1\t2026-12-06\n");
    return record;
}

NotebookMeanings Meanings()
{
    NotebookMeanings meanings;
    meanings.builtIn = {
        {"いそがばまわれ", {"急がば回れ", "more haste, less speed", false}},
        {"せいてんのへきれき", {"青天の霹靂", "a bolt from the \"blue\"\t(sudden)", false}},
    };
    meanings.japanese = {{"いそがばまわれ", "急ぐときほど、安全な道を回ったほうが早く着く。"}};
    meanings.AddSet(QuestionSet::Proverbs, {{u"いそがばまわれ", {"急がば廻れ", "haste makes waste", false}},
                                            {u"ふたまたこうやく", {"二股膏薬", "double-dealing", false}}});
    meanings.AddSet(QuestionSet::Idioms, {{u"いちごいちえ", {"一期一会", "once-in-a-lifetime meeting", false}},
                                          {u"ふたまたこうやく", {"二股膏薬", "a fence-sitter", false}}});
    return meanings;
}

AnkiWords Words(bool japanese)
{
    return {"Reading", "Kanji", "Meaning", "Tags", "weak", {"built-in", "proverbs", "four kanji", "my own"},
            "(English) ", "Meanings: EDICT\nCC BY-SA 3.0", japanese};
}

const char kHeaders[] = "#separator:tab\n#html:false\n#columns:Reading\tKanji\tMeaning\tTags\n#tags column:4\n"
                        "# Meanings: EDICT CC BY-SA 3.0\n";

struct ExportCase {
    const char* name;
    std::optional<ProverbSource> only;
    bool japanese;
    int notes;
    std::string lines;
};

void PrintTo(const ExportCase& c, std::ostream* out)
{
    *out << c.name;
}

class AnkiExportOf : public testing::TestWithParam<ExportCase> {};

TEST_P(AnkiExportOf, TheNotesOfTheSourceChosen)
{
    const ExportCase& c = GetParam();
    const AnkiExport exported = AnkiExportText(Record(), Meanings(), Words(c.japanese), c.only);
    EXPECT_EQ(exported.text, kHeaders + c.lines);
    EXPECT_EQ(exported.notes, c.notes);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, AnkiExportOf,
    testing::Values(
        ExportCase{"everything_in_English", std::nullopt, false, 6,
                   "いそがばまわれ\t急がば回れ\tmore haste, less speed\tweak built-in proverbs\n"
                   "いちごいちえ\t一期一会\tonce-in-a-lifetime meeting\tfour_kanji\n"
                   "じさくのもんだい\t\t\tweak my_own\n"
                   "せいてんのへきれき\t青天の霹靂\t\"a bolt from the \"\"blue\"\"\t(sudden)\"\tbuilt-in\n"
                   "ふたまたこうやく\t二股膏薬\tdouble-dealing\tweak proverbs four_kanji\n"
                   "\"#じさく\"\t\t\tmy_own\n"},
        ExportCase{"everything_in_Japanese", std::nullopt, true, 6,
                   "いそがばまわれ\t急がば回れ\t急ぐときほど、安全な道を回ったほうが早く着く。\tweak built-in proverbs\n"
                   "いちごいちえ\t一期一会\t(English) once-in-a-lifetime meeting\tfour_kanji\n"
                   "じさくのもんだい\t\t\tweak my_own\n"
                   "せいてんのへきれき\t青天の霹靂\t\"(English) a bolt from the \"\"blue\"\"\t(sudden)\"\tbuilt-in\n"
                   "ふたまたこうやく\t二股膏薬\t(English) double-dealing\tweak proverbs four_kanji\n"
                   "\"#じさく\"\t\t\tmy_own\n"},
        ExportCase{"the_built_in_proverbs", ProverbSource::Standard, false, 2,
                   "いそがばまわれ\t急がば回れ\tmore haste, less speed\tweak built-in proverbs\n"
                   "せいてんのへきれき\t青天の霹靂\t\"a bolt from the \"\"blue\"\"\t(sudden)\"\tbuilt-in\n"},
        ExportCase{"the_idioms", ProverbSource::Idioms, false, 2,
                   "いちごいちえ\t一期一会\tonce-in-a-lifetime meeting\tfour_kanji\n"
                   "ふたまたこうやく\t二股膏薬\tdouble-dealing\tweak proverbs four_kanji\n"},
        ExportCase{"the_players_own", ProverbSource::Own, false, 2,
                   "じさくのもんだい\t\t\tweak my_own\n"
                   "\"#じさく\"\t\t\tmy_own\n"}),
    [](const testing::TestParamInfo<ExportCase>& info) { return std::string(info.param.name); });

TEST(AnkiExport, AnEmptyRecordIsTheHeadersAlone)
{
    const AnkiWords words{"読み", "漢字", "意味", "タグ", "苦手", {"標準", "ことわざ", "四字熟語", "自作"}, "（英語）", "", true};
    const AnkiExport exported = AnkiExportText(ProverbNotebook::Parse(""), {}, words);
    EXPECT_EQ(exported.text, "#separator:tab\n#html:false\n#columns:読み\t漢字\t意味\tタグ\n#tags column:4\n");
    EXPECT_EQ(exported.notes, 0);
}

}  // namespace
}  // namespace kotoba
