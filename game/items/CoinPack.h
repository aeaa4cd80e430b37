#pragma once
// The coin packs and the coins each one grants.
namespace game {

enum class CoinPackID {
  smallpouch = 0,
  mediumpouch = 1,
  bigpouch = 2,
  hugepouch = 3,
};

// The coins of a pack; 0 for a value that names no pack.
inline int CoinPackCoins(CoinPackID pack) {
  switch (pack) {
    case CoinPackID::smallpouch: return 400;
    case CoinPackID::mediumpouch: return 900;
    case CoinPackID::bigpouch: return 1400;
    case CoinPackID::hugepouch: return 2000;
  }
  return 0;
}

}  // namespace game
