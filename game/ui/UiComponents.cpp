/*
 * Makes the interface usable from authored data: it registers the component types, and it ties
 * text names such as "UIRateUs.Close" to the methods that buttons run. A button's argument arrives
 * as text, so small helpers turn it into a flag or a whole number before the method is called. One
 * call to RegisterUiComponents does all of it, the shop's components and the button actions
 * included.
 */
#include "game/ui/UiComponents.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "game/core/ButtonActions.h"
#include "game/core/GlobalController.h"
#include "game/gameplay/BonusRound.h"
#include "game/ui/GameUIController.h"
#include "game/ui/ShopComponents.h"
#include "game/ui/UIBaseInteractive.h"
#include "game/ui/UIButton.h"
#include "game/ui/SplashController.h"
#include "game/ui/UIProgress.h"
#include "game/ui/UIRateUs.h"
#include "game/ui/UIRemoveAds.h"
#include "game/ui/UISpecialLevelOffer.h"
#include "game/ui/UIToggleSpriteSwap.h"

namespace game {

namespace {

// The match is exact and case-sensitive: "True", "yes" and an empty argument all read as false,
// without an error line.
bool BoolArgument(const std::string& argument) { return argument == "true" || argument == "1"; }

// A whole-number argument; a malformed one is an error line and reads as 0.
int IntArgument(const std::string& operation, const std::string& argument) {
  // from_chars leaves value alone when the text does not start with a number or the number
  // overflows an int, so this 0 is what such an argument returns.
  int value = 0;
  const char* end = argument.data() + argument.size();
  auto [rest, fault] = std::from_chars(argument.data(), end, value);
  // Two tests are needed: from_chars reports no fault for "3x", it just stops at the x, and only
  // rest != end shows that.
  if (fault != std::errc() || rest != end)
    engine::Log::Error("button action " + operation + ": argument \"" + argument + "\" is not a whole number");
  return value;
}

// Registers "Type.Operation" for an operation taking the binding's argument as a flag.
template <class T>
void AddFlag(const std::string& name, void (T::*operation)(bool)) {
  // The method pointer is captured by value because the lambda is called long after this
  // function's parameter is gone.
  ButtonActions::Add<T>(name,
                        [operation](T& t, const std::string& argument) { (t.*operation)(BoolArgument(argument)); });
}

}  // namespace

// The names are plain text that the compiler cannot check against the bindings that use them, so
// renaming a method here is harmless but changing its string breaks those bindings.
void RegisterUiButtonActions() {
  using UI = GameUIController;
  ButtonActions::Add<UI>("GameUIController.ShowSetting", &UI::ShowSetting);
  ButtonActions::Add<UI>("GameUIController.SettingOff", &UI::SettingOff);
  ButtonActions::Add<UI>("GameUIController.WatchAdsHint", &UI::WatchAdsHint);
  ButtonActions::Add<UI>("GameUIController.ShowHint", &UI::ShowHint);
  ButtonActions::Add<UI>("GameUIController.ToggleUI", &UI::ToggleUI);
  ButtonActions::Add<UI>("GameUIController.HideLevelSelector", &UI::HideLevelSelector);
  ButtonActions::Add<UI>("GameUIController.HideLevelSpecialSelector", &UI::HideLevelSpecialSelector);
  AddFlag<UI>("GameUIController.ButtonSound", &UI::ButtonSound);
  AddFlag<UI>("GameUIController.ButtonMusic", &UI::ButtonMusic);
  AddFlag<UI>("GameUIController.ButtonHaptic", &UI::ButtonHaptic);
  AddFlag<UI>("GameUIController.ToggleSound", &UI::ToggleSound);
  AddFlag<UI>("GameUIController.SetBtnHintActive", &UI::SetBtnHintActive);
  AddFlag<UI>("GameUIController.SetUIEnd", &UI::SetUIEnd);

  // The home screen's leaderboard button; the facade lives on the core object of the start-up scene.
  ButtonActions::Add<UI>("GameUIController.ShowLeaderboard", [](UI&, const std::string&) {
    // The GameUIController the action is registered for is not used. Without a GlobalController
    // instance the press does nothing.
    if (GlobalController* global = GlobalController::Instance()) global->ShowLeaderboard();
  });

  ButtonActions::Add<UIRateUs>("UIRateUs.Show", &UIRateUs::Show);
  // The operation's name is passed along so that the error line for a bad argument says which
  // action it came from.
  ButtonActions::Add<UIRateUs>("UIRateUs.OnStarChosen", [](UIRateUs& popup, const std::string& argument) {
    popup.OnStarChosen(IntArgument("UIRateUs.OnStarChosen", argument));
  });
  AddFlag<UIRateUs>("UIRateUs.Close", &UIRateUs::Close);

  ButtonActions::Add<UIRemoveAds>("UIRemoveAds.Show", [](UIRemoveAds& popup, const std::string& argument) {
    popup.Show(BoolArgument(argument));
  });
  ButtonActions::Add<UIRemoveAds>("UIRemoveAds.Hide", &UIRemoveAds::Hide);
  ButtonActions::Add<UIRemoveAds>("UIRemoveAds.Purchase", &UIRemoveAds::Purchase);
  ButtonActions::Add<UIRemoveAds>("UIRemoveAds.RestorePurchase", &UIRemoveAds::RestorePurchase);

  ButtonActions::Add<UISpecialLevelOffer>("UISpecialLevelOffer.WatchAdsPlay", &UISpecialLevelOffer::WatchAdsPlay);
  ButtonActions::Add<UISpecialLevelOffer>("UISpecialLevelOffer.Skip", &UISpecialLevelOffer::Skip);

  // Toggle flips the sprite and flag but does not raise OnValueChange, so a button bound to this
  // action changes the toggle without telling its listeners.
  ButtonActions::Add<UIToggleSpriteSwap>("UIToggleSpriteSwap.Toggle", &UIToggleSpriteSwap::Toggle);

  ButtonActions::Add<BonusRound>("BonusRound.Skip", &BonusRound::Skip);
}

void RegisterUiComponents(engine::ComponentRegistry& registry) {
  registry.Register<GameUIController>();
  registry.Register<UIBaseInteractive>();
  registry.Register<UIButton>();
  registry.Register<UIToggleSpriteSwap>();
  registry.Register<UIRateUs>();
  registry.Register<UIRemoveAds>();
  registry.Register<UISpecialLevelOffer>();
  registry.Register<SplashController>();
  registry.Register<UIProgress>();
  RegisterShopComponents(registry);
  // The actions are registered as part of this call, so a caller of RegisterUiComponents does not
  // need to call RegisterUiButtonActions as well.
  RegisterUiButtonActions();
}

}  // namespace game
