#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

// Days and times of the player's own clock, as the answer log writes them.
// They are local: the game never converts between time zones, so a day is
// the day the player saw on the calendar.
namespace kotoba {

// A day as a number that days can be counted with: 0 is 1970-01-01, 1 the
// day after, -1 the day before. The date must be real.
int DayNumber(int year, int month, int day);

// A day written YYYY-MM-DD, as the notebook writes its days (QDate's ISO
// form), for years 1 to 9999; nullopt for anything else.
std::optional<int> ParseDay(std::string_view text);
// The day written YYYY-MM-DD.
std::string DayText(int day);

// A moment on the player's clock, to the second.
struct LocalTime {
    int day = 0;     // a DayNumber
    int second = 0;  // of the day: 0 to 86399

    auto operator<=>(const LocalTime&) const = default;
};

// The moment of a real date and a time of day (hours 0 to 23).
LocalTime MakeLocalTime(int year, int month, int day, int hour, int minute, int second);

// A time of day written "HH:MM:SS" as the second of the day; nullopt for
// anything else.
std::optional<int> ParseTimeOfDay(std::string_view text);
// A moment written "YYYY-MM-DD HH:MM:SS"; nullopt for anything else.
std::optional<LocalTime> ParseLocalTime(std::string_view text);
// The moment written "YYYY-MM-DD HH:MM:SS".
std::string LocalTimeText(LocalTime time);

}  // namespace kotoba
