/*
 * Checks that bytes form a Standard MIDI File and measures the tune in ticks. ReadMidiFacts reads
 * the header, then hands each MTrk chunk to TrackLength, which steps over the events and adds up
 * their delta times. Both go through a Reader, whose checked reads return false when the bytes run
 * out, and that failure becomes an empty result.
 */
#include "media/midi_file.h"

#include <algorithm>
#include <cstdint>

namespace kotoba {
namespace {

// A cursor over bytes it does not own. at_ must never pass the end, or the subtraction in Has
// would wrap around.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool Has(std::size_t count) const { return bytes_.size() - at_ >= count; }
    std::size_t Left() const { return bytes_.size() - at_; }
    bool Byte(std::uint8_t& value)
    {
        if (!Has(1))
            return false;
        value = static_cast<std::uint8_t>(bytes_[at_++]);
        return true;
    }
    // Most significant byte first: 01 E0 gives 480. A failed read may already have moved the
    // cursor.
    bool Big(int width, std::uint32_t& value)
    {
        value = 0;
        for (int i = 0; i < width; ++i) {
            std::uint8_t b;
            if (!Byte(b))
                return false;
            value = (value << 8) | b;
        }
        return true;
    }
    // A variable-length quantity: at most four bytes, seven bits each.
    bool Varlen(std::uint32_t& value)
    {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b;
            if (!Byte(b))
                return false;
            // The top bit says another byte follows: 83 60 gives (3 << 7) + 96 = 480.
            value = (value << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return true;
        }
        return false;
    }
    bool Skip(std::size_t count)
    {
        if (!Has(count))
            return false;
        at_ += count;
        return true;
    }
    // Does not check the count, so callers ask Has first.
    std::string_view Take(std::size_t count)
    {
        const std::string_view part = bytes_.substr(at_, count);
        at_ += count;
        return part;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// The end tick of one track, or -1 when it is malformed.
long TrackLength(std::string_view track)
{
    Reader reader(track);
    long ticks = 0;
    // The last channel status, reused by events that leave theirs out; 0 until there is one.
    std::uint8_t running = 0;
    while (reader.Left() > 0) {
        std::uint32_t delta;
        std::uint8_t status;
        if (!reader.Varlen(delta) || !reader.Byte(status))
            return -1;
        ticks += delta;
        if (status == 0xFF) {
            std::uint8_t type;
            std::uint32_t length;
            if (!reader.Byte(type) || !reader.Varlen(length) || !reader.Skip(length))
                return -1;
            if (type == 0x2F)
                return ticks;  // end of track
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            std::uint32_t length;
            if (!reader.Varlen(length) || !reader.Skip(length))
                return -1;
            continue;
        }
        std::size_t dataBytes;
        if (status & 0x80) {
            if (status >= 0xF0)
                return -1;
            running = status;
            // 0xC0 to 0xDF carry one data byte, the other channel events two: 0xC5 & 0xE0 is 0xC0,
            // 0x90 & 0xE0 is 0x80.
            dataBytes = (status & 0xE0) == 0xC0 ? 1 : 2;
        } else {
            if (!running)
                return -1;
            // The byte just read was the first data byte of a running status.
            dataBytes = (running & 0xE0) == 0xC0 ? 0 : 1;
        }
        if (!reader.Skip(dataBytes))
            return -1;
    }
    // A track that stops without an end-of-track event still counts, with the ticks so far.
    return ticks;
}

}  // namespace

std::optional<MidiFacts> ReadMidiFacts(std::string_view bytes)
{
    Reader reader(bytes);
    if (!reader.Has(4) || reader.Take(4) != "MThd")
        return std::nullopt;
    std::uint32_t headerLength, format, tracks, division;
    // Testing for less than 6 first keeps headerLength - 6 from wrapping; a longer header is
    // accepted and its extra bytes skipped.
    if (!reader.Big(4, headerLength) || headerLength < 6 || !reader.Big(2, format) || !reader.Big(2, tracks) ||
        !reader.Big(2, division) || !reader.Skip(headerLength - 6))
        return std::nullopt;
    if (format > 2 || tracks == 0)
        return std::nullopt;

    MidiFacts facts;
    facts.format = static_cast<int>(format);
    facts.tracks = static_cast<int>(tracks);
    facts.ticksPerQuarter = (division & 0x8000) ? 0 : static_cast<int>(division);
    int found = 0;
    // Eight bytes cover the id and the length, so neither read below can fail. Bytes after the
    // last promised track are not looked at.
    while (found < facts.tracks && reader.Has(8)) {
        const std::string_view id = reader.Take(4);
        std::uint32_t length;
        reader.Big(4, length);
        if (!reader.Has(length))
            return std::nullopt;
        const std::string_view chunk = reader.Take(length);
        if (id != "MTrk")
            continue;  // chunks of other kinds are skipped
        const long end = TrackLength(chunk);
        if (end < 0)
            return std::nullopt;
        // Ends are compared, not added: 960 and 1920 give 1920.
        facts.lengthTicks = std::max(facts.lengthTicks, end);
        ++found;
    }
    if (found != facts.tracks)
        return std::nullopt;
    return facts;
}

}  // namespace kotoba
