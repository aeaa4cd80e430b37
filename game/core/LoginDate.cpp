#include "game/core/LoginDate.h"

#include <charconv>
#include <cstdio>

namespace game {
namespace {

constexpr long long SecondsPerDay = 24 * 60 * 60;

// A cursor over the text being read; every read moves past what it accepted
// and leaves the cursor where it was when it fails.
struct Reader {
  std::string_view text;
  size_t pos = 0;

  bool AtEnd() const { return pos == text.size(); }
  bool Peek(char c) const { return pos < text.size() && text[pos] == c; }

  // A number of `minDigits` to `maxDigits` digits.
  bool Number(size_t minDigits, size_t maxDigits, int& value) {
    size_t end = pos;
    while (end < text.size() && end - pos < maxDigits && text[end] >= '0' && text[end] <= '9') ++end;
    if (end - pos < minDigits) return false;
    std::from_chars(text.data() + pos, text.data() + end, value);
    pos = end;
    return true;
  }
  bool Skip(char c) {
    if (!Peek(c)) return false;
    ++pos;
    return true;
  }
  // `word`, in either case.
  bool SkipWord(std::string_view word) {
    if (text.size() - pos < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
      const char c = text[pos + i];
      if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != word[i]) return false;
    }
    pos += word.size();
    return true;
  }
};

struct Parts {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// "M/D/YYYY" or "D.M.YYYY", one or two digits for the month and the day.
bool ReadDeviceDate(Reader& r, Parts& p) {
  int first = 0, second = 0;
  if (!r.Number(1, 2, first)) return false;
  const char separator = r.Peek('/') ? '/' : '.';
  if (!r.Skip(separator) || !r.Number(1, 2, second) || !r.Skip(separator) || !r.Number(4, 4, p.year)) return false;
  p.month = separator == '/' ? first : second;
  p.day = separator == '/' ? second : first;
  return true;
}

// "H:MM" or "H:MM:SS", then " AM" or " PM" (12-hour) or nothing (24-hour).
bool ReadDeviceTime(Reader& r, Parts& p) {
  if (!r.Number(1, 2, p.hour) || !r.Skip(':') || !r.Number(2, 2, p.minute)) return false;
  if (r.Skip(':') && !r.Number(2, 2, p.second)) return false;
  if (r.AtEnd()) return true;
  if (!r.Skip(' ')) return false;
  const bool pm = r.SkipWord("PM");
  if (!pm && !r.SkipWord("AM")) return false;
  if (p.hour < 1 || p.hour > 12) return false;
  p.hour = p.hour % 12 + (pm ? 12 : 0);
  return true;
}

// "YYYY-MM-DD", then optionally "T" or " " and "HH:MM[:SS[.fff]]" with an
// optional "Z" or "+HH:MM" / "-HHMM" zone, which is read past.
bool ReadIso(Reader& r, Parts& p) {
  if (!r.Number(4, 4, p.year) || !r.Skip('-') || !r.Number(2, 2, p.month) || !r.Skip('-') || !r.Number(2, 2, p.day))
    return false;
  if (r.AtEnd()) return true;
  if (!r.Skip('T') && !r.Skip(' ')) return false;
  if (!r.Number(2, 2, p.hour) || !r.Skip(':') || !r.Number(2, 2, p.minute)) return false;
  if (r.Skip(':')) {
    if (!r.Number(2, 2, p.second)) return false;
    int fraction = 0;
    if (r.Skip('.') && !r.Number(1, 9, fraction)) return false;
  }
  if (r.Skip('Z') || r.AtEnd()) return r.AtEnd();
  if (!r.Skip('+') && !r.Skip('-')) return false;
  int zoneHours = 0, zoneMinutes = 0;
  if (!r.Number(2, 2, zoneHours)) return false;
  r.Skip(':');
  return r.Number(2, 2, zoneMinutes) && r.AtEnd() && zoneHours <= 23 && zoneMinutes <= 59;
}

bool ReadAnyForm(std::string_view text, Parts& p) {
  Reader iso{text};
  if (ReadIso(iso, p)) return iso.AtEnd();
  p = {};
  Reader device{text};
  if (!ReadDeviceDate(device, p)) return false;
  if (device.AtEnd()) return true;
  return device.Skip(' ') && ReadDeviceTime(device, p) && device.AtEnd();
}

}  // namespace

std::string FormatLoginDate(const engine::Date& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d 00:00:00", date.Month, date.Day, date.Year);
  return text;
}

std::optional<LocalSeconds> ParseLoginDate(std::string_view text) {
  Parts p;
  if (!ReadAnyForm(text, p) || p.hour > 23 || p.minute > 59 || p.second > 59) return std::nullopt;
  char iso[16];
  std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", p.year, p.month, p.day);
  const std::optional<engine::Date> date = engine::Date::Parse(iso);
  if (!date) return std::nullopt;
  return date->DayNumber() * SecondsPerDay + p.hour * 3600LL + p.minute * 60LL + p.second;
}

long long WholeDaysSince(LocalSeconds since, const engine::Date& today) {
  // From 18:00 yesterday only 21600 seconds have passed by midnight, giving 0; from yesterday's
  // midnight it gives 1.
  return (today.DayNumber() * SecondsPerDay - since) / SecondsPerDay;
}

}  // namespace game
