#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kotoba {

// A small text file of the player's as the game edits it in place: its lines
// with their own line ends and its byte order mark, so that every line the
// game does not change is written back byte for byte.
struct KeptLine {
    std::string text;
    std::string ending;  // "\n", "\r\n", or "" for a last line without one
};

struct KeptLines {
    std::string byteOrderMark;  // UTF-8's, or empty
    std::vector<KeptLine> lines;
    // What a line the game adds ends with: the file's first line end, LF in a
    // file that has none.
    std::string newLineEnding = "\n";
};

KeptLines SplitKeptLines(std::string_view bytes);

}  // namespace kotoba
