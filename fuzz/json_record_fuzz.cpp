// Feeds arbitrary bytes to the JSON record reader with a record shaped like the
// saved progress: a bad document must be an error that leaves the record as it
// was; a good one must write back to text that reads to the same record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace {

using namespace engine;

struct Entry {
  std::string Name;
  float Weight = 0.5f;
  std::vector<bool> Flags;
  void Fields(FieldVisitor& v) {
    v.Field("Name", Name);
    v.Field("Weight", Weight);
    v.Field("Flags", Flags);
  }
  bool operator==(const Entry&) const = default;
};

struct Progress {
  int ChestKey = 0;
  int Coin = 0;
  int LevelIndex = 0;
  std::vector<int> Levels{1};
  int LastUnlockItemByLevel = -1;
  std::vector<int> SkinIDs{0};
  std::vector<std::string> DecoItemIDs;
  bool NoAds = false;
  float Volume = 1;
  Vec3 Spot;
  Color Tint;
  Entry Best;
  std::vector<Entry> Entries;
  std::vector<std::vector<int>> Grid;
  void Fields(FieldVisitor& v) {
    v.Field("ChestKey", ChestKey);
    v.Field("Coin", Coin);
    v.Field("LevelIndex", LevelIndex);
    v.Field("Levels", Levels);
    v.Field("LastUnlockItemByLevel", LastUnlockItemByLevel);
    v.Field("SkinIDs", SkinIDs);
    v.Field("DecoItemIDs", DecoItemIDs);
    v.Field("NoAds", NoAds);
    v.Field("Volume", Volume);
    v.Field("Spot", Spot);
    v.Field("Tint", Tint);
    v.Field("Best", Best);
    v.Field("Entries", Entries);
    v.Field("Grid", Grid);
  }
  bool operator==(const Progress&) const = default;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Progress record;
  record.Coin = 17;
  const Progress before = record;
  JsonReadResult result = JsonRecord::Read(text, record);
  if (!result) {
    if (result.Error.empty() || !(record == before)) __builtin_trap();
    return 0;
  }
  const std::string written = JsonRecord::Write(record);
  Progress again;
  if (!JsonRecord::Read(written, again)) __builtin_trap();
  if (JsonRecord::Write(again) != written) __builtin_trap();
  return 0;
}
