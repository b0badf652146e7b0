/*
 * Turns UTF-16 text into UTF-8 by hand, and into code page 932 through iconv. The second
 * conversion runs on the output of the first, so a lone surrogate is already U+FFFD when iconv
 * sees it. A character that cannot be converted gives an empty result, while a missing converter
 * throws.
 */
#include "core/text_encoding.h"

#include <iconv.h>

#include <stdexcept>

namespace kotoba {

std::string EncodeUtf8(std::u16string_view text)
{
    std::string out;
    // One UTF-16 unit needs at most three bytes; a pair takes four for its two units.
    out.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // A pair becomes one code point, and ++i steps over its low half: D83D DE00 gives 0x10000
        // + 0xF400 + 0x200 = 0x1F600.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (code >= 0xD800 && code <= 0xDFFF)
            code = 0xFFFD;
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

std::optional<std::string> EncodeCp932(std::u16string_view text)
{
    // glibc's "SHIFT_JIS" would turn a backslash into a yen sign.
    iconv_t converter = iconv_open("CP932", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("code page 932 is not available");
    std::string utf8 = EncodeUtf8(text);
    std::string out(utf8.size() + 4, '\0');  // never longer than UTF-8
    char* in = utf8.data();
    std::size_t inLeft = utf8.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    // The second call, without input, writes out whatever the converter still holds back.
    const bool converted = iconv(converter, &in, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1) &&
                           iconv(converter, nullptr, nullptr, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    if (!converted)
        return std::nullopt;
    // outLeft counts the unused bytes, so the difference is what was written.
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace kotoba
