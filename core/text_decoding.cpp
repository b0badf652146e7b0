#include "core/text_decoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <vector>

namespace kotoba {
namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

}  // namespace

Cp932Decoder::Cp932Decoder() : converter_(iconv_open("UTF-16LE", "CP932"))
{
    // glibc's "SHIFT_JIS" would read 0x5C as a yen sign and refuse the NEC rows.
    if (converter_ == kNoConverter)
        throw std::runtime_error("code page 932 is not available");
}

Cp932Decoder::~Cp932Decoder()
{
    iconv_close(static_cast<iconv_t>(converter_));
}

std::optional<std::u16string> Cp932Decoder::Decode(std::string_view bytes)
{
    auto converter = static_cast<iconv_t>(converter_);
    iconv(converter, nullptr, nullptr, nullptr, nullptr);

    // Every character of code page 932 becomes one UTF-16 unit: the output
    // is never longer than the input in units.
    std::vector<char> in(bytes.begin(), bytes.end());
    std::vector<char> out(bytes.size() * 2 + 2);
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
        return std::nullopt;
    if (iconv(converter, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
        return std::nullopt;

    const std::size_t produced = out.size() - outLeft;
    std::u16string text;
    text.reserve(produced / 2);
    for (std::size_t i = 0; i + 1 < produced; i += 2)
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(out[i]) |
                                             (static_cast<unsigned char>(out[i + 1]) << 8)));
    return text;
}

std::optional<std::u16string> DecodeUtf8(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            text.push_back(lead);
            ++i;
            continue;
        }
        int trailing;
        char32_t code;
        char32_t minimum;
        if (lead >= 0xC2 && lead <= 0xDF) {
            trailing = 1;
            code = lead & 0x1F;
            minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            trailing = 2;
            code = lead & 0x0F;
            minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            trailing = 3;
            code = lead & 0x07;
            minimum = 0x10000;
        } else {
            return std::nullopt;
        }
        if (bytes.size() - i <= static_cast<std::size_t>(trailing))
            return std::nullopt;
        for (int k = 1; k <= trailing; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        if (code >= 0x10000) {
            code -= 0x10000;
            text.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            text.push_back(static_cast<char16_t>(code));
        }
        i += static_cast<std::size_t>(trailing) + 1;
    }
    return text;
}

bool LooksLikeUtf8(std::string_view bytes)
{
    const bool anyNonAscii =
        std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return anyNonAscii && DecodeUtf8(bytes).has_value();
}

}  // namespace kotoba
