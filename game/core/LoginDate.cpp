/*
 * Converts login dates between stored text and local seconds, so that logins can be compared by
 * whole days. Parsing checks the shape first, then the time, and leaves impossible dates to
 * Date::Parse.
 */
#include "game/core/LoginDate.h"

#include <charconv>
#include <cstdio>

namespace game {
namespace {

constexpr long long SecondsPerDay = 24 * 60 * 60;

// Reads a number of `minDigits` to `maxDigits` digits at `pos`, moving past it.
bool ReadNumber(std::string_view text, size_t& pos, size_t minDigits, size_t maxDigits, int& value) {
  // Stops after `maxDigits`, so a surplus digit is left for the next Expect to refuse: "123/"
  // fails at the 3. At most four digits are asked for, which cannot overflow an int.
  size_t end = pos;
  while (end < text.size() && end - pos < maxDigits && text[end] >= '0' && text[end] <= '9') ++end;
  if (end - pos < minDigits) return false;
  std::from_chars(text.data() + pos, text.data() + end, value);
  pos = end;
  return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

std::string FormatLoginDate(const engine::Date& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d 00:00:00", date.Month, date.Day, date.Year);
  return text;
}

std::optional<LocalSeconds> ParseLoginDate(std::string_view text) {
  size_t pos = 0;
  int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
  const bool shaped = ReadNumber(text, pos, 1, 2, month) && Expect(text, pos, '/') &&
                      ReadNumber(text, pos, 1, 2, day) && Expect(text, pos, '/') && ReadNumber(text, pos, 4, 4, year) &&
                      Expect(text, pos, ' ') && ReadNumber(text, pos, 1, 2, hour) && Expect(text, pos, ':') &&
                      ReadNumber(text, pos, 2, 2, minute) && Expect(text, pos, ':') &&
                      ReadNumber(text, pos, 2, 2, second) && pos == text.size();
  if (!shaped || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  char iso[16];
  std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", year, month, day);
  const std::optional<engine::Date> date = engine::Date::Parse(iso);
  if (!date) return std::nullopt;
  // 01/02/1970 01:00:00 gives 1 * 86400 + 3600 = 90000.
  return date->DayNumber() * SecondsPerDay + hour * 3600LL + minute * 60LL + second;
}

long long WholeDaysSince(LocalSeconds since, const engine::Date& today) {
  // From 18:00 yesterday only 21600 seconds have passed by midnight, giving 0; from yesterday's
  // midnight it gives 1.
  return (today.DayNumber() * SecondsPerDay - since) / SecondsPerDay;
}

}  // namespace game
