#pragma once

#include <stdexcept>
#include <string>

namespace kotoba {

// A failure that ends the running handler and is shown to the player in the
// error box. The message is UTF-8.
class GameError : public std::runtime_error {
public:
    explicit GameError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace kotoba
