#include "core/learning/local_time.h"

#include <cstdio>

namespace kotoba {
namespace {

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

// `count` digits at the start of `text`, or -1.
int Digits(std::string_view text, std::size_t count)
{
    if (text.size() < count)
        return -1;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

struct CivilDate {
    int year;
    int month;
    int day;
};

// The inverse of DayNumber, by the same era arithmetic.
CivilDate DateOf(int dayNumber)
{
    const int z = dayNumber + 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int dayOfEra = z - era * 146097;
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;  // 0 is March
    const int day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace

int DayNumber(int year, int month, int day)
{
    // Years counted from March, so that the leap day ends a year; eras of
    // 400 years repeat the calendar exactly.
    year -= month <= 2 ? 1 : 0;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::optional<int> ParseDay(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const int year = Digits(text, 4);
    const int month = Digits(text.substr(5), 2);
    const int day = Digits(text.substr(8), 2);
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    return DayNumber(year, month, day);
}

std::string DayText(int day)
{
    const CivilDate date = DateOf(day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

LocalTime MakeLocalTime(int year, int month, int day, int hour, int minute, int second)
{
    return {DayNumber(year, month, day), hour * 3600 + minute * 60 + second};
}

std::optional<int> ParseTimeOfDay(std::string_view text)
{
    if (text.size() != 8 || text[2] != ':' || text[5] != ':')
        return std::nullopt;
    const int hour = Digits(text, 2);
    const int minute = Digits(text.substr(3), 2);
    const int second = Digits(text.substr(6), 2);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    return hour * 3600 + minute * 60 + second;
}

std::optional<LocalTime> ParseLocalTime(std::string_view text)
{
    if (text.size() != 19 || text[10] != ' ')
        return std::nullopt;
    const std::optional<int> day = ParseDay(text.substr(0, 10));
    const std::optional<int> second = ParseTimeOfDay(text.substr(11));
    if (!day || !second)
        return std::nullopt;
    return LocalTime{*day, *second};
}

std::string LocalTimeText(LocalTime time)
{
    char text[32];
    std::snprintf(text, sizeof text, " %02d:%02d:%02d", time.second / 3600, time.second / 60 % 60, time.second % 60);
    return DayText(time.day) + text;
}

}  // namespace kotoba
