#pragma once
// A calendar date, the device's local "today".
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Date {
  int Year = 1970, Month = 1, Day = 1;

  // "YYYY-MM-DD"; nothing for any other text or an impossible day.
  static std::optional<Date> Parse(std::string_view text);
  // Today in the machine's local time zone.
  static Date LocalToday();
  std::string ToString() const;  // "YYYY-MM-DD"
  // Days since 1970-01-01 (proleptic Gregorian calendar).
  long DayNumber() const;
  static Date FromDayNumber(long days);
  bool operator==(const Date&) const = default;
};

}  // namespace engine
