#pragma once
// The text of the stored "LastLogin" date. The game writes one fixed form, the
// date and time as month/day/year and 24-hour time, always at midnight:
//
//   "12/22/2026 00:00:00"
//
// and reads back the forms a device commonly writes for a date and time:
//
//   "3/9/2026 12:00:00 AM"   month/day/year, with or without leading zeros,
//   "03/09/2026 0:00"        12- or 24-hour time, seconds optional
//   "09.03.2026 00:00:00"    day.month.year
//   "2026-03-09T00:00:00Z"   ISO 8601 (a space for the T, fractions of a second
//                            and a zone are accepted; the clock time is taken as written)
//
// The time may be left out (midnight). A two-digit year, an impossible date or
// time, or any other text does not parse.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Date.h"

namespace game {

// A date and time of day, in seconds since 1970-01-01 00:00 local time.
using LocalSeconds = long long;

std::string FormatLoginDate(const engine::Date& date);
// Nothing for a text in none of the forms above, an impossible date or an impossible time.
std::optional<LocalSeconds> ParseLoginDate(std::string_view text);
// Whole days from `since` to midnight of `today`, truncated toward zero
// (negative for a moment after that midnight).
long long WholeDaysSince(LocalSeconds since, const engine::Date& today);

}  // namespace game
