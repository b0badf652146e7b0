#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kotoba {

// Japanese Windows text (code page 932, with its NEC and IBM rows) to UTF-16.
// The mapping is glibc's "CP932", read once into a table, so that a file of
// millions of lines decodes quickly.
class Cp932Decoder {
public:
    Cp932Decoder();
    // Empty when the bytes are not valid code page 932.
    std::optional<std::u16string> Decode(std::string_view bytes) const;
    // Whether Decode would give text, without building it.
    bool Decodes(std::string_view bytes) const;

private:
    const std::u16string& table_;  // by byte, or by lead byte * 256 + trail byte; 0 where invalid
};

// Strict UTF-8 to UTF-16: no overlong forms, no surrogates, nothing past U+10FFFF.
std::optional<std::u16string> DecodeUtf8(std::string_view bytes);

// Whether DecodeUtf8 would give text, without building it.
bool IsUtf8(std::string_view bytes);

}  // namespace kotoba
