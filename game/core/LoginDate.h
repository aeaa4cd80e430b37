#pragma once
// The text of the stored "LastLogin" date. The game writes one fixed form, the
// date and time as month/day/year and 24-hour time, always at midnight:
//
//   "12/22/2026 00:00:00"
//
// and reads back that form (a month, day or hour of one digit is accepted too;
// the time need not be midnight). Any other text does not parse.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Date.h"

namespace game {

// A date and time of day, in seconds since 1970-01-01 00:00 local time.
using LocalSeconds = long long;

std::string FormatLoginDate(const engine::Date& date);
// Nothing for any other text, an impossible date or an impossible time.
std::optional<LocalSeconds> ParseLoginDate(std::string_view text);
// Whole days from `since` to midnight of `today`, truncated toward zero
// (negative for a moment after that midnight).
long long WholeDaysSince(LocalSeconds since, const engine::Date& today);

}  // namespace game
