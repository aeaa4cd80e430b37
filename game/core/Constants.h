#pragma once
// Names and tolerances shared by the whole game.
#include <string>

namespace game {

class Constants {
 public:
  // The application's package identifier; the save documents are stored under
  // keys built from it (PackageName + ".gamedata").
  static const std::string& PackageName() {
    static const std::string name = "com.rubout.game";
    return name;
  }
  // Tolerance for comparing path coordinates.
  static constexpr float EPSILON = 1e-5f;
};

}  // namespace game
