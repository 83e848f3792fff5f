/*
 * Converts between the device clock, counted in whole seconds, and text such as 2024-01-05
 * 10:00:00. Reading goes from stringToTime, which finds six digit groups anywhere in a text, to
 * timeOf, which turns them into seconds.
 */
#include "core/device_time.h"

#include "engine/runtime/wall_clock.h"

#include <fmt/format.h>

#include <charconv>

namespace gw {

using namespace std::chrono;

DeviceSeconds deviceSeconds(const engine::WallClock& clock) {
    return floor<seconds>(clock.now()).time_since_epoch();
}

std::string timeToString(DeviceSeconds t) {
    // The count is taken as calendar time as it stands, with no time zone applied: 0 gives
    // 1970-01-01 00:00:00.
    const local_seconds at{t};
    const auto day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss time{at - day};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::string getDeviceTime(const engine::WallClock& clock) {
    return timeToString(deviceSeconds(clock));
}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads digits from `at`; the run's end, or nothing when there are none.
std::optional<std::size_t> digits(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end])) ++end;
    if (end == at) return std::nullopt;
    return end;
}

// The six digit groups when they start at `at`.
std::optional<TimeParts> partsAt(std::string_view text, std::size_t at) {
    // Five separators between six groups. Group widths are free, so 2024-1-5 7:3:9 is read too.
    static constexpr char separators[] = {'-', '-', ' ', ':', ':'};
    TimeParts parts;
    std::size_t pos = at;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        auto end = digits(text, pos);
        if (!end) return std::nullopt;
        parts[i] = std::string(text.substr(pos, *end - pos));
        pos = *end;
        if (i + 1 < parts.size()) {
            if (pos >= text.size() || text[pos] != separators[i]) return std::nullopt;
            ++pos;
        }
    }
    return parts;
}

long long number(const std::string& digits) {
    long long n = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    (void)ptr;
    // A group too long for a long long counts as 0 instead of failing the whole text.
    return ec == std::errc() ? n : 0;
}

}  // namespace

std::optional<TimeParts> stringToTime(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Tries only the start of each digit run, so a match cannot begin in the middle of a
        // number. In "7 2024-01-05 10:00:00" the 7 fails for lack of a dash, and the search goes
        // on to 2024.
        if (!isDigit(text[at]) || (at > 0 && isDigit(text[at - 1]))) continue;
        if (auto parts = partsAt(text, at)) return parts;
    }
    return std::nullopt;
}

std::optional<DeviceSeconds> timeOf(std::string_view text) {
    auto parts = stringToTime(text);
    if (!parts) return std::nullopt;
    // Out-of-range fields roll over, as a calendar normalising them would.
    const auto& p = *parts;
    const year_month first{year(static_cast<int>(number(p[0]))), month(1)};
    // Counted from January, so month 13 becomes January of the next year and month 0 December of
    // the year before. Days are added to the first of the month in the same way: 2024-02-30
    // becomes 1 March.
    const auto monthIndex = number(p[1]) - 1;
    const year_month ym = first + months(monthIndex);
    const sys_days start{ym / 1};
    const auto total =
        start + days(number(p[2]) - 1) + hours(number(p[3])) + minutes(number(p[4])) + seconds(number(p[5]));
    return duration_cast<seconds>(total.time_since_epoch());
}

seconds timeDifference(std::string_view later, std::string_view earlier) {
    // A text that holds no time counts as 0 seconds, so the result is then the other time itself,
    // negated if `later` is the unreadable one.
    return timeOf(later).value_or(seconds(0)) - timeOf(earlier).value_or(seconds(0));
}

// Joins the digits of the text form: 2024-01-05 10:00:00 becomes 20240105100000, which needs more
// than 32 bits. For four-digit years, larger numbers are later times, but subtracting two does not
// give seconds.
std::int64_t compactDateTime(DeviceSeconds t) {
    const std::string text = timeToString(t);
    std::int64_t n = 0;
    for (char c : text) {
        if (isDigit(c)) n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace gw
