/*
 * Makes the shop and collection room usable from authored scenes: it registers their component
 * types and ties operation names to the methods that buttons run. Most operations call a method
 * directly; the tab operation first turns its text argument into a number, and the close operation
 * works on a plain canvas group.
 */
#include "game/ui/ShopComponents.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/ButtonActions.h"
#include "game/ui/CanvasGroups.h"
#include "game/ui/CollectionDeco.h"
#include "game/ui/CollectionDecoItem.h"
#include "game/ui/CollectionRoom.h"
#include "game/ui/Shop.h"
#include "game/ui/ShopItem.h"

namespace game {

namespace {

// A whole-number argument; a malformed one is an error line and nothing runs.
bool IntArgument(const std::string& operation, const std::string& argument, int& value) {
  // The whole text must be one number that fits an int: "1" and "-1" pass, while an empty text,
  // "1a", " 1", "+1" and a number too large are refused. Checking the end pointer is what catches
  // the trailing letters in "1a", which from_chars alone would accept as 1.
  const char* end = argument.data() + argument.size();
  auto [rest, fault] = std::from_chars(argument.data(), end, value);
  if (fault == std::errc() && rest == end) return true;
  engine::Log::Error("button action " + operation + ": argument \"" + argument + "\" is not a whole number");
  return false;
}

// The strings are the names buttons are bound by, so renaming a method is harmless but changing a
// string breaks the bindings that use it.
void RegisterShopButtonActions() {
  ButtonActions::Add<Shop>("Shop.Show", &Shop::Show);
  ButtonActions::Add<Shop>("Shop.Hide", &Shop::Hide);
  ButtonActions::Add<Shop>("Shop.OnTabSelect", [](Shop& shop, const std::string& argument) {
    int tab = 0;
    // The tab stays as it is when the argument is malformed.
    if (IntArgument("Shop.OnTabSelect", argument, tab)) shop.OnTabSelect(tab);
  });
  ButtonActions::Add<ShopItem>("ShopItem.OnSelect", &ShopItem::OnSelect);
  ButtonActions::Add<ShopItem>("ShopItem.OnUse", &ShopItem::OnUse);
  ButtonActions::Add<ShopItem>("ShopItem.OnPurchase", &ShopItem::OnPurchase);
  ButtonActions::Add<ShopItem>("ShopItem.WatchAds", &ShopItem::WatchAds);

  ButtonActions::Add<CollectionRoom>("CollectionRoom.Show", &CollectionRoom::Show);
  ButtonActions::Add<CollectionDeco>("CollectionDeco.OnSelect", &CollectionDeco::OnSelect);
  ButtonActions::Add<CollectionDecoItem>("CollectionDecoItem.OnSelect", &CollectionDecoItem::OnSelect);
  ButtonActions::Add<CollectionDecoItem>("CollectionDecoItem.OnUse", &CollectionDecoItem::OnUse);
  ButtonActions::Add<CollectionDecoItem>("CollectionDecoItem.OnPurchase", &CollectionDecoItem::OnPurchase);
  ButtonActions::Add<CollectionDecoItem>("CollectionDecoItem.WatchAds", &CollectionDecoItem::WatchAds);

  // A screen's own close binding (the collection room has no closing
  // operation): its group fades out of touch and the screen is switched off.
  ButtonActions::Add<engine::CanvasGroup>("CanvasGroup.Close", [](engine::CanvasGroup& group, const std::string&) {
    SetGroup(group, 0, false);
    group.GetSceneObject().SetActive(false);
  });
}

}  // namespace

// One call covers both components and button operations, so a caller cannot set up one without the
// other.
void RegisterShopComponents(engine::ComponentRegistry& registry) {
  registry.Register<Shop>();
  registry.Register<ShopItem>();
  registry.Register<CollectionRoom>();
  registry.Register<CollectionDeco>();
  registry.Register<CollectionDecoItem>();
  RegisterShopButtonActions();
}

}  // namespace game
