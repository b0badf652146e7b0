#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "core/game_text.h"

namespace kotoba {

// A failure that ends the running handler and is shown to the player in the
// error box. It is told in lines: what() gives them in the game's Japanese
// (UTF-8, one line after another), lines() to a window that says them in the
// player's language.
class GameError : public std::runtime_error {
public:
    explicit GameError(std::vector<Phrase> lines) : std::runtime_error(Joined(lines)), lines_(std::move(lines)) {}
    // A message that is the same in every language.
    explicit GameError(const std::string& message) : GameError(std::vector<Phrase>{Phrase::AsIs(message)}) {}

    const std::vector<Phrase>& lines() const { return lines_; }

private:
    static std::string Joined(const std::vector<Phrase>& lines)
    {
        std::string message;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0)
                message += '\n';
            message += InJapanese(lines[i]);
        }
        return message;
    }

    std::vector<Phrase> lines_;
};

}  // namespace kotoba
