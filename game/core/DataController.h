#pragma once
// Owns the player's persisted progress (GameData) and statistics (GameStats).
// It lives on the application core object and exists once for the whole
// process. When created it loads both records from the stored settings,
// repairs them against the item catalogue (which must already be indexed: put
// AssetController before it on the object), restores GlobalController's
// settings flags and works out the daily login. Every other part changes
// Data and Stats in place and calls SaveData or SaveStats.
//
// A stored document that cannot be read is not lost: it is kept aside under
// "<key>.corrupt-<unix time>" with a log line naming the key and the fault.
// Every member that still reads is restored; only the members in error (or the
// whole record, when the text is not a JSON object) start from new-game values.
// The same text is kept only once, however many launches meet it before the
// next save replaces it. Stored numbers out of range are repaired with a log line.
// The data reset of a new version keeps the progress it leaves unread aside
// the same way, under "<key>.reset-<unix time>".
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Collaborator.h"
#include "game/core/GameData.h"
#include "game/core/GameStats.h"
#include "game/core/ItemCatalogue.h"
#include "game/core/Singleton.h"

namespace engine {
class StoredSettings;
}

namespace game {

class DataController : public Singleton<DataController> {
  RUBOUT_COMPONENT(DataController)

 public:
  // Stored-settings keys.
  static constexpr const char* DataResetKey = "Data163920210421";
  static constexpr const char* LastLoginKey = "LastLogin";
  static constexpr const char* LoginDayKey = "LoginDay";

  GameData Data;
  GameStats Stats;
  // Stored "CancelRateUs" at start.
  int RateCancel = 0;
  // Stored "LastLogin" at start.
  std::string LastLogin;

  const std::string& DataName() const { return dataName; }
  const std::string& StatsName() const { return statsName; }

  // Loads both records and the settings flags; runs once, when created.
  void LoadData();
  // Writes the whole record under its key and flushes the store to disk
  // (inside a Transaction: when the transaction ends).
  void SaveData();
  void SaveStats();

  // One change made of several steps that each save (a purchase: the coins,
  // the item, the item in use) reaches the disk whole or not at all: while a
  // Transaction lives, SaveData and SaveStats only note the record, and the
  // end of the outermost one writes the noted records in one commit.
  //
  //   DataController::Transaction purchase(*data);
  //   ... every step changes Data and saves as usual ...
  class Transaction {
   public:
    explicit Transaction(DataController& data);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    engine::Ref<DataController> data;
  };

 protected:
  void Awake() override;

 private:
  Collaborator<ItemCatalogue> catalogue{*this, "progress lists are not sized to it", Need::Required};

  // Reads the document under `key` into `record`; false when there is none,
  // or when it is not a JSON object at all (then kept aside and logged). A
  // document with members that cannot be read is kept aside too, and those
  // members (listed in `badMembers`) take their value in `newRecord`.
  template <class Record>
  bool ReadDocument(engine::StoredSettings& settings, const std::string& key, const std::string& text,
                    const Record& newRecord, Record& record, std::vector<std::string>& badMembers);
  // Stores `text` under "<key>.<why>-<time>" (once); says where it is.
  std::string KeepAside(engine::StoredSettings& settings, const std::string& key, const std::string& text,
                        const std::string& why);
  // Brings stored level numbers into range and rebuilds an empty or damaged Levels list.
  void RepairProgress();
  // Pads the progress lists to the catalogue and hands them to it.
  void RestoreCatalogueProgress();
  void RestoreSettingsFlags(const engine::StoredSettings& settings);
  void UpdateDailyLogin(engine::StoredSettings& settings);
  // Writes the named records under their keys and flushes the store once.
  void Commit(bool saveData, bool saveStats);

  std::string dataName;
  std::string statsName;
  int openTransactions = 0;
  bool dataToSave = false;
  bool statsToSave = false;
};

}  // namespace game
