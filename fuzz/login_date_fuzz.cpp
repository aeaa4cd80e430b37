// Feeds arbitrary bytes to the reader of the stored "LastLogin" date: it must
// never crash or read past the text, and a date it accepts must be a real day
// and time that the game's own form writes back to the same day.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Date.h"
#include "game/core/LoginDate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto seconds = game::ParseLoginDate(text);
  if (!seconds) return 0;
  const long long day = *seconds >= 0 ? *seconds / 86400 : (*seconds - 86399) / 86400;
  const engine::Date date = engine::Date::FromDayNumber(static_cast<long>(day));
  const auto again = game::ParseLoginDate(game::FormatLoginDate(date));
  if (!again || *again != day * 86400) __builtin_trap();
  if (*seconds - day * 86400 >= 86400) __builtin_trap();
  return 0;
}
