#include "game/ui/UIRemoveAds.h"

#include "game/core/DataController.h"
#include "game/core/GlobalController.h"
#include "game/services/IAPController.h"
#include "game/stage/LevelController.h"
#include "game/stage/SingleLevelController.h"
#include "game/ui/GameUIController.h"
#include "game/ui/PanelPop.h"

namespace game {
namespace {

// Its buttons take touches once the offer has popped to full size.
constexpr PanelPop Pop{.PopFrom = 0.5f, .FadeOutSeconds = 0.1f, .Touches = PanelTouches::AfterPop};

bool AdsRemoved(const DataController* data) { return data && data->Stats.NoAds; }

// What the purchase controller runs on success: this popup, when it is still
// there, or else the screens of the scene live then.
std::function<void()> OnSuccessOf(UIRemoveAds& popup) {
  engine::Ref<UIRemoveAds> self = popup;
  return [self] {
    if (self) self->OnComplete();
    else UIRemoveAds::ShowAdsRemoved();
  };
}

}  // namespace

void UIRemoveAds::Fields(engine::FieldVisitor& v) {
  v.Field("txtPrice", txtPrice);
  v.Field("canvas", canvas);
  v.Field("content", content);
}

void UIRemoveAds::Start() {
  saveData.Resolve();
  globalController.Resolve();
  gameUI.Resolve();
  purchases.Resolve();
}

// The empty function replaces a callback left by an earlier showing, so Hide then has nothing to
// run.
void UIRemoveAds::Show(bool force) { Show(nullptr, force); }

void UIRemoveAds::Show(std::function<void()> hidden, bool force) {
  if (AdsRemoved(saveData.Get()) || (isAlreadyShown && !force)) return;
  if (GlobalController* global = globalController.Get()) global->ShowBanner();
  if (GameUIController* ui = gameUI.Get()) ui->NoteOpened(*this);
  onHidden = std::move(hidden);
  Pop.In(canvas.Get(), content.Get());
  const IAPController* iap = purchases.Get();
  if (iap && !iap->ProductInfo.empty() && !iap->ItemIDs.empty() && txtPrice) {
    auto product = iap->ProductInfo.find(iap->ItemIDs[static_cast<int>(PurchaseID::NO_ADS)]);
    if (product != iap->ProductInfo.end()) txtPrice->SetText(product->second.LocalizedPriceString);
  }
}

void UIRemoveAds::Hide() {
  if (!canvas) return;
  if (GameUIController* ui = gameUI.Get()) ui->NoteClosed(*this);
  engine::Ref<UIRemoveAds> self = this;
  Pop.Out(canvas.Get(), nullptr, GetSceneObject(), [self] {
    if (self && self->onHidden) self->onHidden();
  });
}

void UIRemoveAds::Purchase() {
  if (GlobalController* global = globalController.Get()) global->PurchaseNoAds(OnSuccessOf(*this));
}

void UIRemoveAds::RestorePurchase() {
  if (IAPController* iap = purchases.Get()) iap->purchaseSuccessNoAds = OnSuccessOf(*this);
  if (GlobalController* global = globalController.Get()) global->RestorePurchase();
}

void UIRemoveAds::OnComplete() {
  ShowAdsRemoved();
  Hide();
}

// Static, as the popup that asked may be gone by then: the live screens and
// level are looked up as they are now.
void UIRemoveAds::ShowAdsRemoved() {
  if (GameUIController* ui = GameUIController::Instance()) ui->UpdateNoAdsButtons();
  if (LevelController* levels = LevelController::Instance())
    if (SingleLevelController* level = levels->Level.Get()) level->DisableNativeObject();
}

}  // namespace game
