#include "game/core/DataController.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <variant>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/StoredSettings.h"
#include "game/core/Constants.h"
#include "game/core/LoginDate.h"
#include "game/core/ItemCatalogue.h"
#include "game/core/GameState.h"

namespace game {
namespace {

// Grows `list` with `fill` up to `size` entries; a longer list is kept.
template <class T>
void PadTo(std::vector<T>& list, size_t size, const T& fill) {
  if (list.size() < size) list.resize(size, fill);
}

// The pieces of "0,3,5" as numbers; a piece that is not a number is logged and skipped.
std::vector<int> ParseItemIds(const std::string& text, const std::string& field) {
  std::vector<int> ids;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view piece(text.data() + start, end - start);
    int id = 0;
    const auto [last, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
    if (error == std::errc() && last == piece.data() + piece.size() && !piece.empty()) ids.push_back(id);
    else engine::Log::Warning(field + ": '" + std::string(piece) + "' is not an item number; skipped");
    start = end + 1;
  }
  return ids;
}

}  // namespace

void DataController::Awake() {
  Singleton::Awake();
  if (!IsRegistered()) return;  // a second core object, on its way out
  dataName = Constants::PackageName() + ".gamedata";
  statsName = Constants::PackageName() + ".gamestats";
  LoadData();
}

void DataController::LoadData() {
  const ItemCatalogue* catalogue = Registered<ItemCatalogue>();
  if (!catalogue) engine::Log::Warning("DataController: no item catalogue yet; progress lists are not sized to it");
  const size_t skins = catalogue ? catalogue->SkinCount() : 0;
  const size_t weapons = catalogue ? catalogue->WeaponCount() : 0;
  const size_t decoSlots = catalogue ? catalogue->DecoSlotCount() : 0;

  engine::StoredSettings* settings = engine::StoredSettings::Find();
  if (!settings) {
    engine::Log::Error("DataController: no stored settings; progress starts new and cannot be saved");
    Data = GameData::NewGame(skins, weapons, decoSlots);
    Stats = GameStats{};
    return;
  }

  // The data reset key makes the first launch of this version start a new game.
  const bool resetProgress = settings->GetInt(DataResetKey, 1) == 1;
  settings->SetInt(DataResetKey, 0);
  const std::string document = resetProgress ? std::string() : settings->GetString(dataName);
  const GameData newGame = GameData::NewGame(skins, weapons, decoSlots);
  std::vector<std::string> badMembers;
  if (!ReadDocument(*settings, dataName, document, newGame, Data, badMembers)) Data = newGame;
  // A member that could not be read is rebuilt like one that is absent.
  if (std::find(badMembers.begin(), badMembers.end(), "Levels") != badMembers.end()) Data.Levels.clear();
  RepairProgress();

  RestoreCatalogueProgress();

  if (!ReadDocument(*settings, statsName, settings->GetString(statsName), GameStats{}, Stats, badMembers))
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
                       KeepAside(settings, key, text) + ", starting from new values");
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
                       KeepAside(settings, key, text) + "; every other member is restored and these start new");
  }
  record = std::move(loaded);
  return true;
}

std::string DataController::KeepAside(engine::StoredSettings& settings, const std::string& key,
                                      const std::string& text) {
  // A document left unread on an earlier launch (no save since) is kept once.
  const std::string prefix = key + ".corrupt-";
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
  // Level numbers start at 1: an entry of 0 or less (or beyond the last
  // possible level) would lead the next-level choice nowhere.
  std::string dropped;
  std::erase_if(Data.Levels, [&](int level) {
    const bool bad = level < 1 || level > GameData::MaxLevel;
    if (bad) dropped += (dropped.empty() ? "" : ", ") + std::to_string(level);
    return bad;
  });
  if (!dropped.empty())
    engine::Log::Warning("Levels: removed the stored entries outside 1 to " + std::to_string(GameData::MaxLevel) +
                         " (" + dropped + "); the other finished levels are kept");
  // A document from before the finished-levels list existed.
  if (Data.Levels.empty())
    for (int level = 1; level < Data.LevelIndex; ++level) Data.Levels.push_back(level);
}

void DataController::RestoreCatalogueProgress() {
  ItemCatalogue* catalogue = Registered<ItemCatalogue>();
  if (!catalogue) return;

  PadTo(Data.SkinUnlockProgress, catalogue->SkinCount(), 0);
  for (size_t id = 0; id < Data.SkinUnlockProgress.size(); ++id)
    catalogue->UpdateSkinItemUC(static_cast<int>(id), Data.SkinUnlockProgress[id], false);

  PadTo(Data.WeaponUnlockProgress, catalogue->WeaponCount(), 0);
  for (size_t id = 0; id < Data.WeaponUnlockProgress.size(); ++id)
    catalogue->UpdateWeaponItemUC(static_cast<int>(id), Data.WeaponUnlockProgress[id], false);

  PadTo(Data.DecoItemIDs, catalogue->DecoSlotCount(), std::string("0"));
  for (size_t slot = 0; slot < Data.DecoItemIDs.size(); ++slot) {
    const std::string field = "DecoItemIDs[" + std::to_string(slot) + "]";
    std::vector<int>* unlocked = catalogue->UnlockedDecoItems(static_cast<int>(slot));
    if (!unlocked) {
      engine::Log::Warning(field + ": the catalogue has no such decoration slot; its items are not restored");
      continue;
    }
    for (int id : ParseItemIds(Data.DecoItemIDs[slot], field)) unlocked->push_back(id);
  }

  PadTo(Data.DecoItemInUseIDs, catalogue->DecoSlotCount(), 0);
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
  LastLogin = settings.GetString(LastLoginKey, "");
  const engine::Date today = engine::Device::Today();
  std::optional<LocalSeconds> since;
  if (!LastLogin.empty()) {
    since = ParseLoginDate(LastLogin);
    if (!since)
      engine::Log::Warning(std::string(LastLoginKey) + ": cannot read the stored date '" + LastLogin +
                           "'; counted as a first launch");
  }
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
  settings.SetInt(LoginDayKey, (GameState::Current().LoginDay + 1) % 7);
  settings.SetString(LastLoginKey, FormatLoginDate(today));
}

template <class Record>
void DataController::Save(Record& record, const std::string& key) {
  engine::StoredSettings* settings = engine::StoredSettings::Find();
  if (!settings) {
    engine::Log::Error(key + ": no stored settings; not saved");
    return;
  }
  settings->SetString(key, engine::JsonRecord::Write(record));
  settings->Flush();
}

void DataController::SaveData() { Save(Data, dataName); }
void DataController::SaveStats() { Save(Stats, statsName); }

}  // namespace game
