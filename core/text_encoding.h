#pragma once

#include <optional>
#include <string>
#include <string_view>

// UTF-16 text to the encodings of the game's text files.
namespace kotoba {

// A lone surrogate becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);

// Japanese Windows text, as glibc's "CP932" writes it; nothing when a
// character has no place in code page 932.
std::optional<std::string> EncodeCp932(std::u16string_view text);

}  // namespace kotoba
