#include "game/core/DataController.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <limits>
#include <optional>
#include <utility>
#include <variant>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/StoredSettings.h"
#include "game/core/Constants.h"
#include "game/core/GameState.h"
#include "game/core/ItemCatalogue.h"
#include "game/core/LoginDate.h"

namespace game {
namespace {

// Grows `list` with `fill` up to `size` entries; a longer list is kept.
template <class T>
void PadTo(std::vector<T>& list, size_t size, const T& fill) {
  // The size check matters because resize alone would cut a longer list and lose stored progress.
  if (list.size() < size) list.resize(size, fill);
}

// The pieces of "0,3,5" as numbers; a piece that is not a number is logged and skipped.
std::vector<int> ParseItemIds(const std::string& text, const std::string& field) {
  std::vector<int> ids;
  size_t start = 0;
  // For "0,3,5" the pieces start at 0, 2 and 4, and the next start, 6, is past the size of 5 and
  // ends the loop. Using <= means an empty text or a trailing comma still yields one empty piece,
  // which is logged and skipped.
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view piece(text.data() + start, end - start);
    int id = 0;
    const auto [last, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
    // The whole piece has to be consumed, so "3x" is refused although from_chars reads a 3 from
    // it, and so is " 3", because from_chars does not skip spaces.
    if (error == std::errc() && last == piece.data() + piece.size() && !piece.empty()) ids.push_back(id);
    else engine::Log::Warning(field + ": '" + std::string(piece) + "' is not an item number; skipped");
    start = end + 1;
  }
  return ids;
}

// Levels 1 to `levelIndex` - 1, as a list rebuilt from the saved level holds
// them, then each valid entry of `kept` that is not among them, once.
std::vector<int> RebuiltLevels(const std::vector<int>& kept, int levelIndex) {
  std::vector<int> levels;
  std::vector<bool> present(static_cast<size_t>(GameData::MaxLevel) + 1, false);
  for (int level = 1; level < levelIndex; ++level) {
    levels.push_back(level);
    present[static_cast<size_t>(level)] = true;
  }
  for (int level : kept) {
    if (present[static_cast<size_t>(level)]) continue;
    present[static_cast<size_t>(level)] = true;
    levels.push_back(level);
  }
  return levels;
}

// The text stored under `key` whatever its row type (a number is kept as its
// text, so that it is kept aside rather than saved over), or "" when absent.
std::string StoredText(const engine::StoredSettings& settings, const std::string& key) {
  const engine::StoredSettings::SettingValue* value = settings.ValueOf(key);
  if (!value) return {};
  if (const std::string* text = std::get_if<std::string>(value)) return *text;
  if (const int* number = std::get_if<int>(value)) return std::to_string(*number);
  return engine::ShortestNumberText(std::get<float>(*value));
}

// The data reset is due when its key is absent or holds 1, as an int, a float
// or a text: any other value means this version ran here before.
bool ResetIsDue(const engine::StoredSettings& settings) {
  const engine::StoredSettings::SettingValue* value = settings.ValueOf(DataController::DataResetKey);
  if (!value) return true;
  if (const int* number = std::get_if<int>(value)) return *number == 1;
  if (const float* real = std::get_if<float>(value)) return *real == 1.0f;
  const std::string& text = std::get<std::string>(*value);
  int number = 0;
  const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && last == text.data() + text.size() && number == 1;
}

// Holds each stored unlock progress between 0 and its item's total (only above
// 0 for an ID the catalogue lacks): no price or count made from it can wrap,
// and an unlocked item stays unlocked. Logged per repaired entry.
template <class TotalOf>
void BoundUnlockProgress(std::vector<int>& progress, const char* field, TotalOf totalOf) {
  for (size_t id = 0; id < progress.size(); ++id) {
    const std::optional<int> total = totalOf(static_cast<int>(id));
    const int top = total ? std::max(*total, 0) : std::numeric_limits<int>::max();
    const int bounded = std::clamp(progress[id], 0, top);
    if (bounded == progress[id]) continue;
    engine::Log::Warning(std::string(field) + "[" + std::to_string(id) + "]: the stored " +
                         std::to_string(progress[id]) + " is outside 0 to " + std::to_string(top) + "; repaired to " +
                         std::to_string(bounded));
    progress[id] = bounded;
  }
}

}  // namespace

void DataController::Awake() {
  Singleton::Awake();
  if (!IsRegistered()) return;  // a second core object, on its way out
  // Both keys have to be built before LoadData, which reads the documents under them.
  dataName = Constants::PackageName() + ".gamedata";
  statsName = Constants::PackageName() + ".gamestats";
  LoadData();
}

void DataController::LoadData() {
  const ItemCatalogue* items = catalogue.Get();
  const size_t skins = items ? items->SkinCount() : 0;
  const size_t weapons = items ? items->WeaponCount() : 0;
  const size_t decoSlots = items ? items->DecoSlotCount() : 0;

  engine::StoredSettings* settings = engine::StoredSettings::Find();
  if (!settings) {
    engine::Log::Error("DataController: no stored settings; progress starts new and cannot be saved");
    Data = GameData::NewGame(skins, weapons, decoSlots);
    Stats = GameStats{};
    return;
  }

  // The data reset key makes the first launch of this version start a new
  // game; the progress it leaves unread is kept aside first.
  const bool resetProgress = ResetIsDue(*settings);
  settings->SetInt(DataResetKey, 0);
  std::string document = StoredText(*settings, dataName);
  if (resetProgress && !document.empty()) {
    engine::Log::Warning(dataName + ": this version starts a new game; " +
                         KeepAside(*settings, dataName, document, "reset"));
    document.clear();
  }
  const GameData newGame = GameData::NewGame(skins, weapons, decoSlots);
  std::vector<std::string> badMembers;
  if (!ReadDocument(*settings, dataName, document, newGame, Data, badMembers)) Data = newGame;
  // A member that could not be read is rebuilt like one that is absent.
  if (std::find(badMembers.begin(), badMembers.end(), "Levels") != badMembers.end()) Data.Levels.clear();
  RepairProgress();

  RestoreCatalogueProgress();

  if (!ReadDocument(*settings, statsName, StoredText(*settings, statsName), GameStats{}, Stats, badMembers))
    Stats = GameStats{};

  RateCancel = settings->GetInt("CancelRateUs", 0);
  RestoreSettingsFlags(*settings);
  UpdateDailyLogin(*settings);
  // The launch's bookkeeping reaches the disk now, not only at the next save.
  settings->Flush();
}

template <class Record>
bool DataController::ReadDocument(engine::StoredSettings& settings, const std::string& key, const std::string& text,
                                  const Record& newRecord, Record& record, std::vector<std::string>& badMembers) {
  badMembers.clear();
  if (text.empty()) return false;
  Record loaded;
  std::vector<std::pair<std::string, std::string>> bad;
  if (const engine::JsonReadResult result = engine::JsonRecord::ReadMembers(text, loaded, newRecord, bad); !result) {
    engine::Log::Error(key + ": the stored document cannot be read (" + result.Error + "); " +
                       KeepAside(settings, key, text, "corrupt") + ", starting from new values");
    return false;
  }
  if (!bad.empty()) {
    std::string names, faults;
    for (const auto& [member, fault] : bad) {
      badMembers.push_back(member);
      names += (names.empty() ? "" : ", ") + member;
      faults += (faults.empty() ? "" : "; ") + fault;
    }
    engine::Log::Error(key + ": stored members " + names + " cannot be read (" + faults + "); " +
                       KeepAside(settings, key, text, "corrupt") +
                       "; every other member is restored and these start new");
  }
  record = std::move(loaded);
  return true;
}

std::string DataController::KeepAside(engine::StoredSettings& settings, const std::string& key, const std::string& text,
                                      const std::string& why) {
  // A document left unread on an earlier launch (no save since) is kept once.
  const std::string prefix = key + "." + why + "-";
  for (const engine::StoredSettings::Entry& entry : settings.Entries()) {
    const std::string* kept = std::get_if<std::string>(&entry.Value);
    if (entry.Key.rfind(prefix, 0) == 0 && kept && *kept == text) return "already kept aside as " + entry.Key;
  }
  const std::string base = prefix + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string aside = base;
  for (int n = 2; settings.HasKey(aside); ++n) aside = base + "-" + std::to_string(n);
  settings.SetString(aside, text);
  settings.Flush();
  return "the document is kept aside as " + aside;
}

void DataController::RepairProgress() {
  if (Data.LevelIndex < 0 || Data.LevelIndex > GameData::MaxLevel) {
    const int repaired = Data.LevelIndex < 0 ? 0 : GameData::MaxLevel;
    engine::Log::Warning("LevelIndex: the stored " + std::to_string(Data.LevelIndex) + " is outside 0 to " +
                         std::to_string(GameData::MaxLevel) + "; repaired to " + std::to_string(repaired));
    Data.LevelIndex = repaired;
  }
  // Level numbers start at 1, and the game finishes each level once (only
  // level 1 comes again): an entry out of range, or more entries than there
  // are levels, is damage. The next-level choice walks up from the lowest
  // entry, so a damaged list that lost its low levels would send the player
  // back: it is rebuilt from the saved level, as a missing list is, and keeps
  // its valid entries.
  std::string dropped;
  size_t droppedCount = 0;
  const bool tooLong = Data.Levels.size() > static_cast<size_t>(GameData::MaxLevel);
  std::erase_if(Data.Levels, [&](int level) {
    const bool bad = level < 1 || level > GameData::MaxLevel;
    if (bad && ++droppedCount <= 10) dropped += (dropped.empty() ? "" : ", ") + std::to_string(level);
    return bad;
  });
  if (droppedCount > 10) dropped += ", ... " + std::to_string(droppedCount) + " in all";
  if (droppedCount > 0 || tooLong) {
    const std::string what =
        droppedCount > 0
            ? "removed the stored entries outside 1 to " + std::to_string(GameData::MaxLevel) + " (" + dropped + ")"
            : "the stored list holds " + std::to_string(Data.Levels.size()) + " entries, more than there are levels";
    Data.Levels = RebuiltLevels(Data.Levels, Data.LevelIndex);
    engine::Log::Warning("Levels: " + what + "; the list is rebuilt from the saved level " +
                         std::to_string(Data.LevelIndex) + ", its valid entries kept");
    return;
  }
  // A document from before the finished-levels list existed.
  if (Data.Levels.empty())
    for (int level = 1; level < Data.LevelIndex; ++level) Data.Levels.push_back(level);
}

void DataController::RestoreCatalogueProgress() {
  ItemCatalogue* items = catalogue.Get();
  if (!items) return;

  PadTo(Data.SkinUnlockProgress, items->SkinCount(), 0);
  BoundUnlockProgress(Data.SkinUnlockProgress, "SkinUnlockProgress",
                      [&](int id) { return items->SkinUnlockTotal(id); });
  for (size_t id = 0; id < Data.SkinUnlockProgress.size(); ++id)
    items->UpdateSkinItemUC(static_cast<int>(id), Data.SkinUnlockProgress[id], false);

  PadTo(Data.WeaponUnlockProgress, items->WeaponCount(), 0);
  BoundUnlockProgress(Data.WeaponUnlockProgress, "WeaponUnlockProgress",
                      [&](int id) { return items->WeaponUnlockTotal(id); });
  for (size_t id = 0; id < Data.WeaponUnlockProgress.size(); ++id)
    items->UpdateWeaponItemUC(static_cast<int>(id), Data.WeaponUnlockProgress[id], false);

  PadTo(Data.DecoItemIDs, items->DecoSlotCount(), std::string("0"));
  for (size_t slot = 0; slot < Data.DecoItemIDs.size(); ++slot) {
    const std::string field = "DecoItemIDs[" + std::to_string(slot) + "]";
    std::vector<int>* unlocked = items->UnlockedDecoItems(static_cast<int>(slot));
    if (!unlocked) {
      engine::Log::Warning(field + ": the catalogue has no such decoration slot; its items are not restored");
      continue;
    }
    for (int id : ParseItemIds(Data.DecoItemIDs[slot], field)) unlocked->push_back(id);
  }

  PadTo(Data.DecoItemInUseIDs, items->DecoSlotCount(), 0);
}

void DataController::RestoreSettingsFlags(const engine::StoredSettings& settings) {
  GameState::Current().IsRated = settings.GetInt("RateUs", 0) == 1;
  GameState::Current().IsTutDone = settings.GetInt("TutDone", 0) == 1;
  GameState::Current().IsHapticOn = settings.GetInt("IsHapticOn", 1) == 1;
  GameState::Current().IsSoundOn = settings.GetInt("IsSoundOn", 1) == 1;
  // The HUD's button stores the music setting under "IsMusicOn", the settings
  // popup's switch under "IsBgmOn" (absent until it is first used); off under
  // either is off.
  GameState::Current().IsMusicOn = settings.GetInt("IsMusicOn", 1) == 1 && settings.GetInt("IsBgmOn", 1) == 1;
  const int loginDay = settings.GetInt(LoginDayKey, -1);
  if (loginDay < -1 || loginDay > 6)
    engine::Log::Warning(std::string(LoginDayKey) + ": the stored " + std::to_string(loginDay) +
                         " is outside -1 to 6; counted as -1 (no login day yet)");
  GameState::Current().LoginDay = loginDay < -1 || loginDay > 6 ? -1 : loginDay;
}

void DataController::UpdateDailyLogin(engine::StoredSettings& settings) {
  // LastLogin is taken before the key is rewritten below, so it keeps the previous launch's date
  // for the whole run.
  LastLogin = settings.GetString(LastLoginKey, "");
  const engine::Date today = engine::Device::Today();
  std::optional<LocalSeconds> since;
  if (!LastLogin.empty()) {
    since = ParseLoginDate(LastLogin);
    if (!since)
      engine::Log::Warning(std::string(LastLoginKey) + ": cannot read the stored date '" + LastLogin +
                           "'; counted as a first launch");
  }
  // An unreadable date also ends here. LoginDay is not written, so without a stored value it stays
  // -1.
  if (!since) {  // first launch
    GameState::Current().IsDailyShown = false;
    settings.SetString(LastLoginKey, FormatLoginDate(today));
    return;
  }
  if (WholeDaysSince(*since, today) < 1) {  // same day, or a stored date in the future
    GameState::Current().IsDailyShown = true;
    return;
  }
  // A later day. The in-memory counter keeps the value read until the next launch.
  GameState::Current().IsDailyShown = false;
  // The day runs from 0 to 6 and wraps: -1 becomes 0, 5 becomes 6, and 6 becomes 7 % 7 = 0.
  settings.SetInt(LoginDayKey, (GameState::Current().LoginDay + 1) % 7);
  settings.SetString(LastLoginKey, FormatLoginDate(today));
}

void DataController::Commit(bool saveData, bool saveStats) {
  if (!saveData && !saveStats) return;
  engine::StoredSettings* settings = engine::StoredSettings::Find();
  if (!settings) {
    engine::Log::Error((saveData ? dataName : statsName) + ": no stored settings; not saved");
    return;
  }
  if (saveData) settings->SetString(dataName, engine::JsonRecord::Write(Data));
  if (saveStats) settings->SetString(statsName, engine::JsonRecord::Write(Stats));
  settings->Flush();  // every pending write in one commit
}

void DataController::SaveData() {
  if (openTransactions > 0) dataToSave = true;
  else Commit(true, false);
}

void DataController::SaveStats() {
  if (openTransactions > 0) statsToSave = true;
  else Commit(false, true);
}

DataController::Transaction::Transaction(DataController& owner) : data(owner) { ++owner.openTransactions; }

DataController::Transaction::~Transaction() {
  DataController* owner = data.Get();
  if (!owner || --owner->openTransactions > 0) return;
  owner->Commit(std::exchange(owner->dataToSave, false), std::exchange(owner->statsToSave, false));
}

}  // namespace game
