/*
 * Puts the interface's component types into the engine's registry and gives ButtonActions a table
 * of named operations on them. RegisterUiComponents registers the types, hands the registry on for
 * the shop's types and then runs RegisterUiButtonActions. Each action pairs a "Type.Operation"
 * string with a callable on that type. Arguments arrive as text, so operations that need a flag or
 * a whole number go through the small converters at the top before the call.
 */
#include "game/ui/UiComponents.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "game/core/ButtonActions.h"
#include "game/gameplay/BonusRound.h"
#include "game/ui/ButtonShowSpecialLevels.h"
#include "game/ui/GameUIController.h"
#include "game/ui/LevelItem.h"
#include "game/ui/LevelSelectorUI.h"
#include "game/ui/LevelSelectorWidget.h"
#include "game/ui/LevelSpecialItem.h"
#include "game/ui/LevelSpecialSelectorUI.h"
#include "game/ui/PopUp.h"
#include "game/ui/ShopComponents.h"
#include "game/ui/SplashController.h"
#include "game/ui/UIBaseInteractive.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIProgress.h"
#include "game/ui/UIRateUs.h"
#include "game/ui/UIRemoveAds.h"
#include "game/ui/UISettings.h"
#include "game/ui/UISpecialLevelOffer.h"
#include "game/ui/UIToggleSpriteSwap.h"

namespace game {

namespace {

// The match is exact and case-sensitive: "True", "yes" and an empty argument read as false, and
// unlike IntArgument nothing is logged.
bool BoolArgument(const std::string& argument) { return argument == "true" || argument == "1"; }

// A whole-number argument; a malformed one is an error line and reads as 0.
int IntArgument(const std::string& operation, const std::string& argument) {
  // from_chars leaves this 0 untouched when there are no digits or the number does not fit an int.
  int value = 0;
  const char* end = argument.data() + argument.size();
  auto [rest, fault] = std::from_chars(argument.data(), end, value);
  // Two checks are needed: the error code catches an empty or overflowing argument, while rest !=
  // end catches text left over after valid digits, as in "3x".
  if (fault != std::errc() || rest != end)
    engine::Log::Error("button action " + operation + ": argument \"" + argument + "\" is not a whole number");
  return value;
}

// Registers "Type.Operation" for an operation taking the binding's argument as a flag.
template <class T>
void AddFlag(const std::string& name, void (T::*operation)(bool)) {
  // The lambda copies the member pointer, so the stored action does not depend on AddFlag's
  // parameters after it returns.
  ButtonActions::Add<T>(name,
                        [operation](T& t, const std::string& argument) { (t.*operation)(BoolArgument(argument)); });
}

}  // namespace

// The names are plain strings that the compiler does not tie to the methods: renaming a method
// leaves its action name as it was, and a mistyped name still builds.
void RegisterUiButtonActions() {
  using UI = GameUIController;
  ButtonActions::Add<UI>("GameUIController.ShowSetting", &UI::ShowSetting);
  ButtonActions::Add<UI>("GameUIController.SettingOff", &UI::SettingOff);
  ButtonActions::Add<UI>("GameUIController.WatchAdsHint", &UI::WatchAdsHint);
  ButtonActions::Add<UI>("GameUIController.ShowHint", &UI::ShowHint);
  ButtonActions::Add<UI>("GameUIController.ToggleUI", &UI::ToggleUI);
  ButtonActions::Add<UI>("GameUIController.HideLevelSelector", &UI::HideLevelSelector);
  ButtonActions::Add<UI>("GameUIController.HideLevelSpecialSelector", &UI::HideLevelSpecialSelector);
  // With the argument "1" this calls ButtonSound(true); with "0" or an empty text,
  // ButtonSound(false).
  AddFlag<UI>("GameUIController.ButtonSound", &UI::ButtonSound);
  AddFlag<UI>("GameUIController.ButtonMusic", &UI::ButtonMusic);
  AddFlag<UI>("GameUIController.ButtonHaptic", &UI::ButtonHaptic);
  AddFlag<UI>("GameUIController.ToggleSound", &UI::ToggleSound);
  AddFlag<UI>("GameUIController.SetBtnHintActive", &UI::SetBtnHintActive);
  AddFlag<UI>("GameUIController.SetUIEnd", &UI::SetUIEnd);

  ButtonActions::Add<UI>("GameUIController.ShowLeaderboard", &UI::ShowLeaderboard);

  ButtonActions::Add<UIRateUs>("UIRateUs.Show", &UIRateUs::Show);
  // IntArgument gets the action name only for its error line, so keep the two strings the same.
  ButtonActions::Add<UIRateUs>("UIRateUs.OnStarChosen", [](UIRateUs& popup, const std::string& argument) {
    popup.OnStarChosen(IntArgument("UIRateUs.OnStarChosen", argument));
  });
  AddFlag<UIRateUs>("UIRateUs.Close", &UIRateUs::Close);

  // The same conversion as AddFlag, written as a call. AddFlag accepts only a member of the exact
  // form void(bool), while a lambda also works with default arguments or another return type.
  ButtonActions::Add<UIRemoveAds>(
      "UIRemoveAds.Show", [](UIRemoveAds& popup, const std::string& argument) { popup.Show(BoolArgument(argument)); });
  ButtonActions::Add<UIRemoveAds>("UIRemoveAds.Hide", &UIRemoveAds::Hide);
  ButtonActions::Add<UIRemoveAds>("UIRemoveAds.Purchase", &UIRemoveAds::Purchase);
  ButtonActions::Add<UIRemoveAds>("UIRemoveAds.RestorePurchase", &UIRemoveAds::RestorePurchase);

  ButtonActions::Add<UISpecialLevelOffer>("UISpecialLevelOffer.WatchAdsPlay", &UISpecialLevelOffer::WatchAdsPlay);
  ButtonActions::Add<UISpecialLevelOffer>("UISpecialLevelOffer.Skip", &UISpecialLevelOffer::Skip);

  // Toggle goes through SetIsOn, which by its header raises no OnValueChange; a tap on the toggle
  // itself does.
  ButtonActions::Add<UIToggleSpriteSwap>("UIToggleSpriteSwap.Toggle", &UIToggleSpriteSwap::Toggle);

  ButtonActions::Add<LevelItem>("LevelItem.OnPlay", &LevelItem::OnPlay);
  ButtonActions::Add<LevelItem>("LevelItem.WatchAdsPlayNow", &LevelItem::WatchAdsPlayNow);
  ButtonActions::Add<LevelSpecialItem>("LevelSpecialItem.OnPlay", &LevelSpecialItem::OnPlay);
  ButtonActions::Add<LevelSpecialItem>("LevelSpecialItem.WatchAdsPlayNow", &LevelSpecialItem::WatchAdsPlayNow);
  ButtonActions::Add<LevelSpecialSelectorUI>("LevelSpecialSelectorUI.GetBackToGameScene",
                                             &LevelSpecialSelectorUI::GetBackToGameScene);
  using Widget = LevelSelectorWidget;
  // A leading minus is accepted, so "-1" reaches OnLevelAlter as -1.
  ButtonActions::Add<Widget>("LevelSelectorWidget.OnLevelAlter", [](Widget& widget, const std::string& argument) {
    widget.OnLevelAlter(IntArgument("LevelSelectorWidget.OnLevelAlter", argument));
  });
  ButtonActions::Add<Widget>("LevelSelectorWidget.LoadSelectedLevel", &Widget::LoadSelectedLevel);
  ButtonActions::Add<UISettings>("UISettings.Show", &UISettings::Show);
  ButtonActions::Add<UISettings>("UISettings.Hide", &UISettings::Hide);
  // Show and Hide are called without arguments here; the text of the binding is ignored.
  ButtonActions::Add<PopUp>("PopUp.Show", [](PopUp& popup, const std::string&) { popup.Show(); });
  ButtonActions::Add<PopUp>("PopUp.Hide", [](PopUp& popup, const std::string&) { popup.Hide(); });
  ButtonActions::Add<PopUp>("PopUp.OnCallback", &PopUp::OnCallback);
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
  registry.Register<LevelItem>();
  registry.Register<LevelSelectorUI>();
  registry.Register<LevelSelectorWidget>();
  registry.Register<LevelSpecialItem>();
  registry.Register<LevelSpecialSelectorUI>();
  registry.Register<ButtonShowSpecialLevels>();
  registry.Register<UISettings>();
  registry.Register<PopUp>();
  RegisterShopComponents(registry);
  // Callers of RegisterUiComponents get the actions as well, so a separate call to
  // RegisterUiButtonActions would add each name a second time.
  RegisterUiButtonActions();
}

}  // namespace game
