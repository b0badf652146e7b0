#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kotoba {

// A text the player reads, in the game's own Japanese, with %1, %2, ... where
// parts (numbers, file names) are filled in. The window may show it in the
// player's language instead: `context` and `source` are the keys of its
// translation, which is why each one is written as KOTOBA_TEXT(context,
// source), a form the translation tools find in the source code.
struct GameText {
    const char* context = nullptr;
    const char* source = nullptr;  // UTF-8
};

#define KOTOBA_TEXT(context, source) ::kotoba::GameText{context, source}

// One line of what the game tells the player: a game text with its parts,
// or, without a text, words from elsewhere: the system's own description of
// an error number, or a line (a library's message, a file name) as it is.
struct Phrase {
    GameText text;
    std::vector<std::string> parts;  // filled into the text; without one, parts[0] is the line
    int systemError = 0;             // the system's words for this error number: the line, or the text's %1

    static Phrase Of(GameText text, std::vector<std::string> parts = {});
    static Phrase SystemError(int error);
    // `text` with the system's words for `error` as its %1.
    static Phrase SystemErrorIn(GameText text, int error);
    static Phrase AsIs(std::string line);
};

// `pattern` with %1 to %9 replaced by `parts`, in one pass, so that a part
// that itself holds "%2" stays as it is. A number without a part stays too.
std::string FillParts(std::string_view pattern, const std::vector<std::string>& parts);

// The phrase in the game's Japanese; the system's words as the system's
// locale gives them.
std::string InJapanese(const Phrase& phrase);

}  // namespace kotoba
