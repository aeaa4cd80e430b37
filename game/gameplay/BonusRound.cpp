/*
 * Runs one timed rub-out round and then hands control back through the callback given to Offer.
 * Offer draws a picture and shows the mini-game; Update watches for a finish or the clock running
 * out, and End shows the outcome for a while before the round leaves. Skip and a failed Offer go
 * straight to Done, which every route ends in. Result guards the routes against each other, so a
 * decided round cannot be skipped or decided again.
 */
#include "game/gameplay/BonusRound.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataController.h"
#include "game/core/Extensions.h"
#include "game/core/GameState.h"
#include "game/core/ObjectPoolManager.h"
#include "game/gameplay/Scratch.h"

namespace game {

void BonusRound::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v.Field("scratch", scratch);
  v.Field("pictures", pictures);
  v.Field("title", title);
  v.Field("timerFill", timerFill);
  v.Field("confettiPrefab", confettiPrefab);
  v.Field("sparklePrefab", sparklePrefab);
  v.Field("backdrop", backdrop);
  v.Field("lsHideAtEnd", lsHideAtEnd);
  v.Field("lsHideBehind", lsHideBehind);
  v.Field("timeLimit", timeLimit);
  v.Field("reward", reward);
  v.Field("outcomeSeconds", outcomeSeconds);
}

void BonusRound::Offer(std::function<void()> done) {
  onDone = std::move(done);
  // -1 covers both a missing scratch image and a list with no loaded picture; the callback still
  // runs, so the game is never stuck here.
  Picture = scratch && scratch->image ? DrawPicture() : -1;
  if (Picture < 0) {
    engine::Log::Warning("BonusRound: no picture to play; the game moves on");
    Done();
    return;
  }
  // The sprite must be in place before the scratch object is activated below, as its setup follows
  // from that.
  scratch->image->Sprite.Asset = pictures[static_cast<size_t>(Picture)].Asset;
  if (title) title->SetText("Bonus round! Rub it all away");
  TimeLeft = timeLimit;
  Result = Outcome::Playing;
  ClockRunning = false;
  leaving = false;
  if (timerFill) timerFill->FillAmount = 1;
  for (const auto& object : lsHideBehind)
    if (object) object->SetActive(false);
  // The mini-game sets itself up on its first frame, once its canvas is shown.
  scratch->GetSceneObject().SetActive(true);
  engine::Log::Info("bonus round");
}

// Takes pictures from the back of a shuffled bag kept in GameState, so none repeats until the bag
// is empty, even across scenes. If a refill gives 2, 0, 1 and 1 was shown last, the ends swap to
// 1, 0, 2 and 2 is drawn.
int BonusRound::DrawPicture() {
  GameState& state = GameState::Current();
  std::vector<int>& bag = state.BonusPicturesLeft;
  const auto usable = [this](int position) {
    return position >= 0 && position < static_cast<int>(pictures.size()) &&
           pictures[static_cast<size_t>(position)].Asset;
  };
  // A bag filled from another scene's list may name positions this list has not loaded.
  std::erase_if(bag, [&usable](int position) { return !usable(position); });
  if (bag.empty()) {
    for (int position = 0; position < static_cast<int>(pictures.size()); ++position)
      if (usable(position)) bag.push_back(position);
    if (bag.empty()) return -1;
    Shuffle(bag, engine::World::Current().GetRandom());
    // A new bag never opens with the picture that closed the last one.
    if (bag.size() > 1 && bag.back() == state.BonusPictureShown) std::swap(bag.front(), bag.back());
  }
  const int picture = bag.back();
  bag.pop_back();
  state.BonusPictureShown = picture;
  return picture;
}

void BonusRound::Update() {
  // Leaving waits until the pointer is up, so a press still held from rubbing does not carry over
  // into whatever the callback opens.
  if (leaving) {
    if (!engine::Input::GetPointer()) {
      leaving = false;
      Done();
    }
    return;
  }
  if (Result != Outcome::Playing || !scratch) return;
  // Tested before the clock, so a picture finished in the frame where time would run out counts as
  // won.
  if (scratch->finish) {
    End(Outcome::Won);
    return;
  }
  // Time stands still until the first press, so reading the title costs the player nothing.
  if (!ClockRunning) {
    if (!engine::Input::GetPointerDown()) return;
    ClockRunning = true;
  }
  TimeLeft -= engine::Time::DeltaTime();
  // With 5 of 20 seconds left the fill is 0.25; a limit of zero shows empty instead of dividing by
  // it.
  if (timerFill) timerFill->FillAmount = timeLimit > 0 ? std::max(TimeLeft, 0.0f) / timeLimit : 0;
  if (TimeLeft <= 0) End(Outcome::Lost);
}

void BonusRound::Skip() {
  if (Result != Outcome::Playing) return;
  // Set before Done, so Update and a second Skip find the round already decided.
  Result = Outcome::Skipped;
  Done();
}

void BonusRound::End(Outcome outcome) {
  Result = outcome;
  // Stops further rubbing while the outcome is on show.
  if (scratch) scratch->canPlay = false;
  for (const auto& object : lsHideAtEnd)
    if (object) object->SetActive(false);
  if (outcome == Outcome::Won) {
    if (DataController* saved = data.Get()) {
      saved->Data.Coin += reward;
      // Saved at once, so the coins are kept even if the game closes during the outcome display.
      saved->SaveData();
    }
    if (title) title->SetText("+" + std::to_string(reward) + " coins!");
    Celebrate();
  } else if (title) {
    title->SetText("Time's up!");
  }
  engine::Log::Info(outcome == Outcome::Won ? "bonus round won" : "bonus round lost");
  // The delayed call may fire after this component is gone, hence the weak reference. It only sets
  // a flag; Update does the leaving.
  const engine::Ref<BonusRound> self(this);
  engine::Tween::DelayedCall(
      outcomeSeconds,
      [self] {
        if (self) self->leaving = true;
      },
      &GetSceneObject());
}

void BonusRound::Celebrate() {
  if (backdrop) engine::Tween::Fade(*backdrop, LiftedBackdropAlpha, 0.3f);
  // Restarts the confetti copies the pool already holds, clearing old particles first, whereas the
  // sparkle is a new copy for each win.
  if (ObjectPoolManager* confetti = pools.Get(); confetti && confettiPrefab)
    for (engine::SceneObject* burst : confetti->Pool.Instances(*confettiPrefab))
      if (auto* effect = burst->GetComponent<engine::ParticleSystem>()) {
        effect->Stop();
        effect->Clear();
        effect->Play();
      }
  if (sparklePrefab) {
    engine::SceneObject& sparkle = engine::Instantiate(*sparklePrefab, sparklePrefab->Parent());
    sparkle.SetActive(true);
  }
}

void BonusRound::Done() {
  if (scratch) scratch->GetSceneObject().SetActive(false);
  // The callback is moved out and the member emptied before the call, so it runs once and may
  // itself call Offer without its new callback being wiped.
  std::function<void()> done = std::move(onDone);
  onDone = nullptr;
  if (done) done();
}

}  // namespace game
