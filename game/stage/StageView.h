#pragma once
// The stage's view of the screens: what StageController and the level root ask
// of the interface layer above them. (Which screen shows is the StageScreen
// value, game/core/StageScreen.h; this is who shows it.) GameUIController
// implements it; the stage finds it with Registered<StageView>()
// (Singleton.h) and never includes an interface header.
#include <functional>

namespace game {

struct LevelAsset;

class StageView {
 public:
  static constexpr const char* InterfaceName = "StageView";
  // Shows the screens of GameState::CurrentStage; `willFadeCover` fades the cover out.
  virtual void SwitchStageUI(bool willFadeCover) = 0;
  virtual void ShowInGameUI(int level) = 0;
  // Brings the full-screen cover in, then runs `callback`.
  virtual void ShowLevelBreak(std::function<void()> callback, float duration, float delay, bool hideCover) = 0;
  virtual void ShowGameEnd(bool win) = 0;
  // The result screen's coin reward counts up from `from` to `to`.
  virtual void ShowEarning(int from, int to) = 0;
  // Coins were paid: they fly from the result's reward to its balance, which
  // counts from `previousBalance` to `balance`; the HUD's counter shows `balance`.
  virtual void ShowCoinsPaid(int previousBalance, int balance) = 0;
  // The result's bonus video has paid: its button greys out.
  virtual void ShowBonusPaid() = 0;
  virtual void ClearResultScreen() = 0;
  // The MREC that comes with the result screen, where it leaves the result's
  // buttons free; on a screen with no room for both the buttons come first.
  virtual void ShowResultMrec(bool win) = 0;
  virtual void ShowConfetti() = 0;
  virtual void UpdateLevelProgress(float progress) = 0;
  virtual void SetSideButtonSelectSpecialLevel(bool isLeft) = 0;
  virtual void ShowSpecialLevelOffer(const LevelAsset& level, std::function<void()> onClose) = 0;
  virtual void ShowRateUs(std::function<void()> onClose, std::function<void()> onRatePositive) = 0;
  virtual void ShowLevelSelector() = 0;
  virtual void ShowSpecialLevelSelector() = 0;
  virtual void HideLevelSelector() = 0;
  virtual void HideLevelSpecialSelector() = 0;

 protected:
  ~StageView() = default;
};

}  // namespace game
