#pragma once
// A local service's own screen over the game: a dimmed backdrop that takes
// every touch, a panel with a title, a few lines of text and buttons. The store's
// purchase sheet, the review prompt and the leaderboard screen are built with
// it. It lives in the scene of objects kept across loads, above every canvas
// of the game, until Close() (or the owner's destruction) takes it away.
//
//   ServiceOverlay sheet("PurchaseSheet", "Remove ads", {"No more ads, ever.", "$2.99"});
//   sheet.AddButton("Buy", [this] { Buy(); });
//
// Buttons are found by the script driver as "PurchaseSheet/Panel/Buy".
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace sdk {

class ServiceOverlay {
 public:
  // Draws over the game's canvases and its ad overlays' banners alike.
  static constexpr int SortingOrder = 30000;

  ServiceOverlay(const std::string& name, const std::string& title, const std::vector<std::string>& lines);
  ~ServiceOverlay();
  ServiceOverlay(const ServiceOverlay&) = delete;
  ServiceOverlay& operator=(const ServiceOverlay&) = delete;

  // Buttons sit side by side in a row at the bottom of the panel, in the order added.
  void AddButton(const std::string& label, std::function<void()> onClick);
  bool IsOpen() const;
  void Close();

 private:
  engine::Ref<engine::SceneObject> root;
  engine::Ref<engine::SceneObject> panel;
  int buttons = 0;
};

}  // namespace sdk
