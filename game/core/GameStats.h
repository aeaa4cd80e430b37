#pragma once
// The player's statistics, saved as one JSON document beside the progress.
#include "engine/core/Fields.h"

namespace game {

struct GameStats {
  // The remove-ads purchase was made or restored; every ad request tests it.
  bool NoAds = false;
  int GamePlayCount = 0;
  int TotalScore = 0;

  void Fields(engine::FieldVisitor& v) {
    v.Field("NoAds", NoAds);
    v.Field("GamePlayCount", GamePlayCount);
    v.Field("TotalScore", TotalScore);
  }
};

}  // namespace game
