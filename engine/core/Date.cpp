/*
 * Converts dates between text, calendar fields and a day count. Parse checks that the day exists,
 * while ToString and DayNumber take the fields as they stand. A Date filled in by hand must
 * therefore already hold a real day.
 */
#include "engine/core/Date.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

static bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

static int DaysInMonth(int y, int m) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

std::optional<Date> Date::Parse(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  // The end check rejects partly numeric pieces: "1x" reads as 1 but stops a character early. A
  // minus sign does parse, and the range check below turns it away.
  auto number = [&](size_t at, size_t len, int& out) {
    auto [end, ec] = std::from_chars(text.data() + at, text.data() + at + len, out);
    return ec == std::errc() && end == text.data() + at + len;
  };
  Date d;
  if (!number(0, 4, d.Year) || !number(5, 2, d.Month) || !number(8, 2, d.Day)) return std::nullopt;
  // The month must pass before DaysInMonth runs, because it indexes its table with m - 1.
  if (d.Year < 1 || d.Month < 1 || d.Month > 12 || d.Day < 1 || d.Day > DaysInMonth(d.Year, d.Month))
    return std::nullopt;
  return d;
}

Date Date::LocalToday() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string Date::ToString() const {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", Year, Month, Day);
  return buffer;
}

long Date::DayNumber() const {
  using namespace std::chrono;
  return sys_days(year(Year) / month(static_cast<unsigned>(Month)) / day(static_cast<unsigned>(Day)))
      .time_since_epoch()
      .count();
}

Date Date::FromDayNumber(long days) {
  using namespace std::chrono;
  year_month_day ymd{sys_days(std::chrono::days(days))};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

}  // namespace engine
