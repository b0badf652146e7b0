#include "core/text_decoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace kotoba {
namespace {

bool IsLeadByte(unsigned b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Every character of code page 932 as glibc maps it: single bytes at their
// own index, double bytes at lead * 256 + trail.
std::u16string BuildCp932Table()
{
    // glibc's "SHIFT_JIS" would read 0x5C as a yen sign and refuse the NEC rows.
    iconv_t converter = iconv_open("UTF-16LE", "CP932");
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("code page 932 is not available");
    std::u16string table(65536, u'\0');
    const auto convert = [&](const char* bytes, std::size_t size) -> char16_t {
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        char in[2] = {bytes[0], size > 1 ? bytes[1] : '\0'};
        char out[8];
        char* inPtr = in;
        char* outPtr = out;
        std::size_t inLeft = size;
        std::size_t outLeft = sizeof out;
        if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0 ||
            sizeof out - outLeft != 2)
            return 0;
        return static_cast<char16_t>(static_cast<unsigned char>(out[0]) | (static_cast<unsigned char>(out[1]) << 8));
    };
    for (unsigned b = 1; b < 256; ++b) {
        if (IsLeadByte(b)) {
            for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
                const char pair[2] = {static_cast<char>(b), static_cast<char>(trail)};
                table[b * 256 + trail] = convert(pair, 2);
            }
        } else {
            const char single = static_cast<char>(b);
            table[b] = convert(&single, 1);
        }
    }
    iconv_close(converter);
    return table;
}

}  // namespace

Cp932Decoder::Cp932Decoder() : table_([]() -> const std::u16string& {
      static const std::u16string table = BuildCp932Table();
      return table;
  }())
{
}

namespace {

// Walks code page 932: bytes 81-9F and E0-FC lead a pair, every other byte
// (ASCII and the half-width katakana A1-DF among them) is a character of its
// own. Calls `unit` for every UTF-16 unit; false at the first fault.
template <class Unit>
bool WalkCp932(const std::u16string& table, std::string_view bytes, Unit&& unit)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        char16_t code;
        if (b == 0) {
            code = 0;  // never in a line: the text ends at its first zero byte
        } else if (IsLeadByte(b)) {
            if (i + 1 == bytes.size())
                return false;
            code = table[b * 256u + static_cast<unsigned char>(bytes[++i])];
            if (code == 0)
                return false;
        } else {
            code = table[b];
            if (code == 0)
                return false;
        }
        unit(code);
    }
    return true;
}

}  // namespace

std::optional<std::u16string> Cp932Decoder::Decode(std::string_view bytes) const
{
    std::u16string text;
    text.reserve(bytes.size());
    if (!WalkCp932(table_, bytes, [&](char16_t unit) { text.push_back(unit); }))
        return std::nullopt;
    return text;
}

bool Cp932Decoder::Decodes(std::string_view bytes) const
{
    return WalkCp932(table_, bytes, [](char16_t) {});
}

namespace {

bool IsPrivateUse(char16_t unit)
{
    return unit >= 0xE000 && unit <= 0xF8FF;
}

}  // namespace

LineSense Cp932Decoder::Sense(std::string_view bytes) const
{
    bool japanese = true;
    if (!WalkCp932(table_, bytes, [&](char16_t unit) { japanese = japanese && !IsPrivateUse(unit); }))
        return LineSense::Undecodable;
    return japanese ? LineSense::Japanese : LineSense::Foreign;
}

bool IsJapaneseCp932Text(std::u16string_view text)
{
    return std::none_of(text.begin(), text.end(), IsPrivateUse);
}

namespace {

// Walks UTF-8 strictly: no overlong forms, no surrogates, nothing past
// U+10FFFF. Calls `character` for every code point; false at the first fault.
template <class Character>
bool WalkUtf8(std::string_view bytes, Character&& character)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            character(static_cast<char32_t>(lead));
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
            return false;
        }
        if (bytes.size() - i <= static_cast<std::size_t>(trailing))
            return false;
        for (int k = 1; k <= trailing; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        character(code);
        i += static_cast<std::size_t>(trailing) + 1;
    }
    return true;
}

}  // namespace

std::optional<std::u16string> DecodeUtf8(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    const bool valid = WalkUtf8(bytes, [&](char32_t code) {
        if (code >= 0x10000) {
            code -= 0x10000;
            text.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            text.push_back(static_cast<char16_t>(code));
        }
    });
    if (!valid)
        return std::nullopt;
    return text;
}

bool IsUtf8(std::string_view bytes)
{
    return WalkUtf8(bytes, [](char32_t) {});
}

LineSense SenseOfUtf8(std::string_view bytes)
{
    bool japanese = true;
    if (!WalkUtf8(bytes, [&](char32_t code) { japanese = japanese && (code < 0x80 || IsJapaneseCharacter(code)); }))
        return LineSense::Undecodable;
    return japanese ? LineSense::Japanese : LineSense::Foreign;
}

bool IsJapaneseCharacter(char32_t code)
{
    struct Range {
        char32_t first;
        char32_t last;
    };
    // The common ones first: kana and kanji.
    static constexpr Range kRanges[] = {
        {0x3000, 0x30FF},    // CJK symbols and punctuation, hiragana, katakana
        {0x4E00, 0x9FFF},    // CJK unified ideographs
        {0xFF01, 0xFF9F},    // full-width forms, half-width katakana
        {0x3400, 0x4DBF},    // CJK unified ideographs extension A
        {0x2010, 0x2027},    // dashes, quotation marks, daggers, ‥ …
        {0x2030, 0x205E},    // ‰ ′ ″ ※ ‼ ⁉ and the like
        {0x2070, 0x20CF},    // superscripts, subscripts, currency signs
        {0x2100, 0x2BFF},    // letterlike, numbers, arrows, mathematics, enclosed numbers, boxes, shapes, symbols
        {0x2E80, 0x2FDF},    // CJK and Kangxi radicals
        {0x3190, 0x319F},    // kanbun
        {0x31C0, 0x31FF},    // CJK strokes, katakana phonetic extensions
        {0x3200, 0x33FF},    // enclosed CJK letters and months, CJK compatibility
        {0xF900, 0xFAFF},    // CJK compatibility ideographs
        {0xFE00, 0xFE1F},    // variation selectors, vertical forms
        {0xFE30, 0xFE4F},    // CJK compatibility forms
        {0xFFE0, 0xFFEE},    // full-width signs, half-width forms
        {0x1B000, 0x1B16F},  // kana supplement, kana extended-A, small kana extension
        {0x1F000, 0x1FAFF},  // game pieces, enclosed supplements, pictographs, emoji
        {0x20000, 0x3FFFF},  // CJK unified ideographs extensions B and beyond, compatibility supplement
    };
    if (code < 0x100) {
        switch (code) {
        case U'¢': case U'£': case U'¥': case U'§': case U'¨': case U'¬':
        case U'°': case U'±': case U'´': case U'¶': case U'×': case U'÷':
            return true;
        default:
            return false;
        }
    }
    for (const Range& range : kRanges)
        if (code >= range.first && code <= range.last)
            return true;
    return false;
}

bool IsJapaneseText(std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit < 0x80)
            continue;
        char32_t code = unit;
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            code = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (!IsJapaneseCharacter(code))  // a lone surrogate is not
            return false;
    }
    return true;
}

}  // namespace kotoba
