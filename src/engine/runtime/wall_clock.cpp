/*
 * Reads the computer's clock as local civil time and turns that time into fixed-width text and
 * back. Parsing is strict and answers nothing for text that is out of shape or out of range.
 * Formatting drops fractions of a second, so a time that goes out as text and comes back loses its
 * microseconds.
 */
#include "engine/runtime/wall_clock.h"

#include <fmt/format.h>

#include <charconv>
#include <ctime>

namespace engine {

using namespace std::chrono;

LocalTime SystemClock::now() const {
    const auto utc = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff carries daylight saving with it, so the offset is right for this very instant.
    const auto offset = std::chrono::seconds(local.tm_gmtoff);
    return LocalTime(duration_cast<microseconds>(utc.time_since_epoch()) + offset);
}

namespace {

// Reads exactly `width` digits at `pos`.
std::optional<int> digits(std::string_view text, std::size_t pos, std::size_t width) {
    if (pos + width > text.size()) return std::nullopt;
    int value = 0;
    const char* first = text.data() + pos;
    const auto [end, error] = std::from_chars(first, first + width, value);
    // from_chars takes a leading minus and stops quietly at the first non-digit, so "-5" and "5 "
    // both need these checks to be refused.
    if (error != std::errc{} || end != first + width || *first == '-' || *first == '+') return std::nullopt;
    return value;
}

}  // namespace

std::optional<LocalTime> parseLocalTime(std::string_view text) {
    // The length is tested first, which keeps the fixed indexes after it in range.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    const auto y = digits(text, 0, 4), mo = digits(text, 5, 2), d = digits(text, 8, 2);
    const auto h = digits(text, 11, 2), mi = digits(text, 14, 2), s = digits(text, 17, 2);
    if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
    // ok() knows the calendar: month 0 and 2023-02-29 are both refused.
    const year_month_day date{year{*y}, month(static_cast<unsigned>(*mo)), day(static_cast<unsigned>(*d))};
    if (!date.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
    return LocalTime(local_days(date).time_since_epoch() + hours(*h) + minutes(*mi) + seconds(*s));
}

std::string formatLocalTime(LocalTime t) {
    // Rounds down, not towards zero: one second before 1970 gives 1969-12-31 and 23:59:59, not a
    // negative time of day.
    const auto day = floor<days>(t);
    const year_month_day date{day};
    const hh_mm_ss time{floor<seconds>(t - day)};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace engine
