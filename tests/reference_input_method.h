#pragma once

// What a Japanese input method's romaji table makes of a key sequence, as a
// model of its own for the tests to hold the entry box against. It is kept
// apart from the game's converter and works another way: the table is the
// syllable grid row by row plus the rules that leave letters pending (kk is
// っ with k still pending), and the composition is a list of chunks, one per
// spelling, as an input method keeps it: a key joins the last chunk while
// some rule can still take the letters, and starts a chunk of its own when
// none can.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

struct Rule {
    std::u16string kana;
    std::string pending;  // letters left for the next spelling (kk gives っ and k)
};

class RomajiTable {
public:
    RomajiTable()
    {
        // The grid: a row's letters, then its kana before a i u e o ("" where
        // the row has none).
        struct Row {
            std::string_view letters;
            std::u16string_view kana[5];
        };
        static const Row rows[] = {
            {"", {u"あ", u"い", u"う", u"え", u"お"}},
            {"k", {u"か", u"き", u"く", u"け", u"こ"}},
            {"ky", {u"きゃ", u"きぃ", u"きゅ", u"きぇ", u"きょ"}},
            {"kw", {u"くぁ", u"くぃ", u"くぅ", u"くぇ", u"くぉ"}},
            {"q", {u"くぁ", u"くぃ", u"く", u"くぇ", u"くぉ"}},
            {"c", {u"か", u"し", u"く", u"せ", u"こ"}},
            {"g", {u"が", u"ぎ", u"ぐ", u"げ", u"ご"}},
            {"gy", {u"ぎゃ", u"ぎぃ", u"ぎゅ", u"ぎぇ", u"ぎょ"}},
            {"gw", {u"ぐぁ", u"ぐぃ", u"ぐぅ", u"ぐぇ", u"ぐぉ"}},
            {"s", {u"さ", u"し", u"す", u"せ", u"そ"}},
            {"sh", {u"しゃ", u"し", u"しゅ", u"しぇ", u"しょ"}},
            {"sy", {u"しゃ", u"しぃ", u"しゅ", u"しぇ", u"しょ"}},
            {"sw", {u"すぁ", u"すぃ", u"すぅ", u"すぇ", u"すぉ"}},
            {"z", {u"ざ", u"じ", u"ず", u"ぜ", u"ぞ"}},
            {"j", {u"じゃ", u"じ", u"じゅ", u"じぇ", u"じょ"}},
            {"zy", {u"じゃ", u"じぃ", u"じゅ", u"じぇ", u"じょ"}},
            {"jy", {u"じゃ", u"じぃ", u"じゅ", u"じぇ", u"じょ"}},
            {"zw", {u"ずぁ", u"ずぃ", u"ずぅ", u"ずぇ", u"ずぉ"}},
            {"t", {u"た", u"ち", u"つ", u"て", u"と"}},
            {"ch", {u"ちゃ", u"ち", u"ちゅ", u"ちぇ", u"ちょ"}},
            {"ty", {u"ちゃ", u"ちぃ", u"ちゅ", u"ちぇ", u"ちょ"}},
            {"cy", {u"ちゃ", u"ちぃ", u"ちゅ", u"ちぇ", u"ちょ"}},
            {"ts", {u"つぁ", u"つぃ", u"つ", u"つぇ", u"つぉ"}},
            {"th", {u"てゃ", u"てぃ", u"てゅ", u"てぇ", u"てょ"}},
            {"tw", {u"とぁ", u"とぃ", u"とぅ", u"とぇ", u"とぉ"}},
            {"t'", {u"", u"てぃ", u"とぅ", u"", u""}},
            {"d", {u"だ", u"ぢ", u"づ", u"で", u"ど"}},
            {"dy", {u"ぢゃ", u"ぢぃ", u"ぢゅ", u"ぢぇ", u"ぢょ"}},
            {"dh", {u"でゃ", u"でぃ", u"でゅ", u"でぇ", u"でょ"}},
            {"dw", {u"どぁ", u"どぃ", u"どぅ", u"どぇ", u"どぉ"}},
            {"d'", {u"", u"でぃ", u"どぅ", u"", u""}},
            {"n", {u"な", u"に", u"ぬ", u"ね", u"の"}},
            {"ny", {u"にゃ", u"にぃ", u"にゅ", u"にぇ", u"にょ"}},
            {"h", {u"は", u"ひ", u"ふ", u"へ", u"ほ"}},
            {"hy", {u"ひゃ", u"ひぃ", u"ひゅ", u"ひぇ", u"ひょ"}},
            {"hw", {u"ふぁ", u"ふぃ", u"", u"ふぇ", u"ふぉ"}},
            {"hwy", {u"", u"", u"ふゅ", u"", u""}},
            {"f", {u"ふぁ", u"ふぃ", u"ふ", u"ふぇ", u"ふぉ"}},
            {"fy", {u"ふゃ", u"", u"ふゅ", u"", u"ふょ"}},
            {"b", {u"ば", u"び", u"ぶ", u"べ", u"ぼ"}},
            {"by", {u"びゃ", u"びぃ", u"びゅ", u"びぇ", u"びょ"}},
            {"p", {u"ぱ", u"ぴ", u"ぷ", u"ぺ", u"ぽ"}},
            {"py", {u"ぴゃ", u"ぴぃ", u"ぴゅ", u"ぴぇ", u"ぴょ"}},
            {"v", {u"ゔぁ", u"ゔぃ", u"ゔ", u"ゔぇ", u"ゔぉ"}},
            {"vy", {u"ゔゃ", u"", u"ゔゅ", u"", u"ゔょ"}},
            {"m", {u"ま", u"み", u"む", u"め", u"も"}},
            {"my", {u"みゃ", u"みぃ", u"みゅ", u"みぇ", u"みょ"}},
            {"y", {u"や", u"", u"ゆ", u"いぇ", u"よ"}},
            {"r", {u"ら", u"り", u"る", u"れ", u"ろ"}},
            {"ry", {u"りゃ", u"りぃ", u"りゅ", u"りぇ", u"りょ"}},
            {"w", {u"わ", u"うぃ", u"う", u"うぇ", u"を"}},
            {"wh", {u"うぁ", u"うぃ", u"う", u"うぇ", u"うぉ"}},
            {"wy", {u"", u"ゐ", u"", u"ゑ", u""}},
            {"x", {u"ぁ", u"ぃ", u"ぅ", u"ぇ", u"ぉ"}},
            {"l", {u"ぁ", u"ぃ", u"ぅ", u"ぇ", u"ぉ"}},
            {"xy", {u"ゃ", u"ぃ", u"ゅ", u"ぇ", u"ょ"}},
            {"ly", {u"ゃ", u"ぃ", u"ゅ", u"ぇ", u"ょ"}},
            {"xw", {u"ゎ", u"", u"", u"", u""}},
            {"lw", {u"ゎ", u"", u"", u"", u""}},
            {"xk", {u"ヵ", u"", u"", u"ヶ", u""}},
            {"lk", {u"ヵ", u"", u"", u"ヶ", u""}},
            {"xt", {u"", u"", u"っ", u"", u""}},
            {"lt", {u"", u"", u"っ", u"", u""}},
            {"xts", {u"", u"", u"っ", u"", u""}},
            {"lts", {u"", u"", u"っ", u"", u""}},
        };
        for (const Row& row : rows) {
            for (int v = 0; v < 5; ++v) {
                if (!row.kana[v].empty())
                    Add(std::string(row.letters) + "aiueo"[v], {std::u16string(row.kana[v]), ""});
            }
        }
        // ん, the long vowel mark and the punctuation.
        for (const char* letters : {"nn", "n'", "xn", "n"})
            Add(letters, {u"ん", ""});
        Add("-", {u"ー", ""});
        Add(",", {u"、", ""});
        Add(".", {u"。", ""});
        Add("[", {u"「", ""});
        Add("]", {u"」", ""});
        Add("~", {u"〜", ""});
        // A doubled consonant is っ, and the second letter begins the next
        // spelling; t before ch too.
        for (char c : std::string_view("bcdfghjklmpqrstvwxyz"))
            Add(std::string(2, c), {u"っ", std::string(1, c)});
        Add("tc", {u"っ", "c"});
    }

    // The rule whose letters are exactly these, or none.
    const Rule* Exact(const std::string& letters) const
    {
        const auto found = rules_.find(letters);
        return found == rules_.end() ? nullptr : &found->second;
    }

    // Whether a longer rule begins with these letters.
    bool Continues(const std::string& letters) const { return beginnings_.contains(letters); }

private:
    void Add(const std::string& letters, Rule rule)
    {
        rules_.emplace(letters, std::move(rule));
        for (std::size_t n = 1; n < letters.size(); ++n)
            beginnings_.insert(letters.substr(0, n));
    }

    std::map<std::string, Rule> rules_;
    std::set<std::string> beginnings_;
};

inline const RomajiTable& Table()
{
    static const RomajiTable table;
    return table;
}

// The input method's composition, shown whole as the entry box shows it.
// Keys are lower-case letters and the other keys of a keyboard, '\b' for
// Backspace and '\r' for Enter. A key that no rule knows (a digit, a space)
// goes in as it is: the game keeps such keys as they were typed.
class Composer {
public:
    void Type(char16_t key)
    {
        if (key == u'\b')
            Backspace();
        else if (key == u'\r')
            Commit();
        else
            Add(static_cast<char>(key));
    }

    std::u16string Shown() const
    {
        std::u16string shown;
        for (const Chunk& chunk : chunks_) {
            shown += chunk.kana;
            shown.append(chunk.pending.begin(), chunk.pending.end());
        }
        return shown;
    }

private:
    struct Chunk {
        std::u16string kana;
        std::string pending;
    };

    void Add(char key)
    {
        if (!chunks_.empty() && !chunks_.back().pending.empty()) {
            Chunk& last = chunks_.back();
            if (Join(last, last.pending + key))
                return;
            // No rule takes the key after these letters. If they are a whole
            // spelling that was waiting for a longer one (n), it is final now;
            // otherwise they stay as typed. Either way the key starts anew.
            if (const Rule* rule = Table().Exact(last.pending)) {
                last.kana += rule->kana;
                last.pending = rule->pending;
            }
        }
        chunks_.push_back({});
        if (!Join(chunks_.back(), std::string(1, key)))
            chunks_.back().kana = std::u16string(1, static_cast<char16_t>(static_cast<unsigned char>(key)));
    }

    // Lets `chunk` take `letters` if a rule can: they wait while a longer
    // rule begins with them, and become kana when a rule ends there.
    static bool Join(Chunk& chunk, const std::string& letters)
    {
        if (Table().Continues(letters)) {
            chunk.pending = letters;
            return true;
        }
        if (const Rule* rule = Table().Exact(letters)) {
            chunk.kana += rule->kana;
            chunk.pending = rule->pending;
            return true;
        }
        return false;
    }

    // The last character shown goes: a pending letter, or the last kana.
    void Backspace()
    {
        if (chunks_.empty())
            return;
        Chunk& last = chunks_.back();
        if (!last.pending.empty())
            last.pending.pop_back();
        else
            last.kana.pop_back();
        if (last.kana.empty() && last.pending.empty())
            chunks_.pop_back();
    }

    // A spelling still waiting for a longer one (a final n) is final.
    void Commit()
    {
        if (chunks_.empty())
            return;
        Chunk& last = chunks_.back();
        if (const Rule* rule = Table().Exact(last.pending)) {
            last.kana += rule->kana;
            last.pending = rule->pending;
        }
    }

    std::vector<Chunk> chunks_;
};

// What the composition shows after `keys`.
inline std::u16string Shown(std::u16string_view keys)
{
    Composer composer;
    for (char16_t key : keys)
        composer.Type(key);
    return composer.Shown();
}

}  // namespace reference
