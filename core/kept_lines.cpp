#include "core/kept_lines.h"

namespace kotoba {

KeptLines SplitKeptLines(std::string_view bytes)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    KeptLines kept;
    if (bytes.starts_with(kByteOrderMark)) {
        kept.byteOrderMark = kByteOrderMark;
        bytes.remove_prefix(kByteOrderMark.size());
    }
    bool endingSeen = false;
    while (!bytes.empty()) {
        KeptLine line;
        const std::size_t end = bytes.find('\n');
        std::string_view text = bytes.substr(0, end);
        if (end == std::string_view::npos) {
            bytes = {};
        } else {
            bytes.remove_prefix(end + 1);
            line.ending = "\n";
            if (!text.empty() && text.back() == '\r') {
                text.remove_suffix(1);
                line.ending = "\r\n";
            }
            if (!endingSeen)
                kept.newLineEnding = line.ending;
            endingSeen = true;
        }
        line.text = std::string(text);
        kept.lines.push_back(std::move(line));
    }
    return kept;
}

}  // namespace kotoba
