#include "core/game_text.h"

#include <cstring>

namespace kotoba {

Phrase Phrase::Of(GameText text, std::vector<std::string> parts)
{
    return {text, std::move(parts), 0};
}

Phrase Phrase::SystemError(int error)
{
    return {{}, {}, error};
}

Phrase Phrase::SystemErrorIn(GameText text, int error)
{
    return {text, {}, error};
}

Phrase Phrase::AsIs(std::string line)
{
    return {{}, {std::move(line)}, 0};
}

std::string FillParts(std::string_view pattern, const std::vector<std::string>& parts)
{
    std::string filled;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < parts.size()) {
                filled += parts[index];
                ++i;
                continue;
            }
        }
        filled += pattern[i];
    }
    return filled;
}

std::string InJapanese(const Phrase& phrase)
{
    if (phrase.text.source) {
        std::vector<std::string> parts;
        if (phrase.systemError != 0)
            parts.push_back(std::strerror(phrase.systemError));
        parts.insert(parts.end(), phrase.parts.begin(), phrase.parts.end());
        return FillParts(phrase.text.source, parts);
    }
    if (phrase.systemError != 0)
        return std::strerror(phrase.systemError);
    return phrase.parts.empty() ? std::string() : phrase.parts.front();
}

}  // namespace kotoba
