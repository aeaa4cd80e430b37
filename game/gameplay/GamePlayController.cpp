/*
 * Judges the erased areas when the finger lifts and plays out the level's ending. Update drives it
 * all: a held pointer asks for the erase sound, a release goes to CheckWin, and CheckWin calls
 * Win, Lose or TryAgain. Win and Lose only record the verdict in isWin, tell the stage flow and
 * reset some cards. The end lists wait until the flow reports the level over, and isDone then
 * stops further judging. The four checks share AnyCard and differ only in the group, the
 * comparison and the threshold they hand it.
 */
#include "game/gameplay/GamePlayController.h"

#include "engine/core/Log.h"
#include "engine/core/Tintable.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scratch/ScratchCard.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/Tween.h"
#include "game/audio/MusicPlaylistManager.h"
#include "game/audio/SoundManager.h"
#include "game/core/DataController.h"
#include "game/core/GameState.h"
#include "game/gameplay/Movers.h"
#include "game/gameplay/SetAnimEnd.h"
#include "game/gameplay/ShakeAndTint.h"

namespace game {

namespace {

using CardList = GamePlayController::RefList<engine::ScratchCard>;

// The tutorial is shown in the first five levels at most.
constexpr int LastTutorialLevelIndex = 4;
// Pointer moves shorter than this (squared, in world units) do not ask for the erase sound.
constexpr float SamePointSqrDistance = 9.99999944e-11f;

// Null cards are skipped and an empty group gives false, so a check that negates the result passes
// when its group has no cards.
bool AnyCard(const CardList& cards, bool (*test)(float progress, float threshold), float threshold) {
  for (const auto& card : cards)
    if (card && test(card->Progress(), threshold)) return true;
  return false;
}

// The four comparisons differ in how a tie counts. With the default thresholds, a right area at
// exactly 0.7 is done and a fail area at exactly 0.3 voids the release, but a lose area at exactly
// 0.3 does not lose.
bool Below(float progress, float threshold) { return progress < threshold; }
bool AtOrAbove(float progress, float threshold) { return progress >= threshold; }
bool Above(float progress, float threshold) { return progress > threshold; }
bool AtOrBelow(float progress, float threshold) { return progress <= threshold; }

// Restores a card as if it had never been erased, its tracker following again.
void ResetCard(engine::ScratchCard& card) {
  card.Clear();
  card.ResetProgress();
  card.UpdateProgress();
}

void ResetCards(const CardList& cards, bool activeOnly) {
  for (const auto& card : cards)
    if (card && (!activeOnly || card->GetSceneObject().ActiveSelf())) ResetCard(*card);
}

void SetActiveAll(const GamePlayController::ObjectList& objects, bool active) {
  for (const auto& o : objects)
    if (o) o->SetActive(active);
}

void SetScaleAll(const GamePlayController::ObjectList& objects, engine::Vec3 scale) {
  for (const auto& o : objects)
    if (o) o->GetTransform().LocalScale = scale;
}

// Tweens the alpha of the first tintable component (sprite, image, text) of each object.
void FadeAll(const GamePlayController::ObjectList& objects, float alpha) {
  constexpr float fadeSeconds = 1;
  for (const auto& o : objects) {
    if (!o) continue;
    engine::Tintable* tint = nullptr;
    for (size_t i = 0; i < o->ComponentCount() && !tint; ++i)
      tint = dynamic_cast<engine::Tintable*>(&o->GetComponentAt(i));
    if (tint) engine::Tween::Fade(*tint, alpha, fadeSeconds);
    else engine::Log::Warning("GamePlayController: '" + o->Name + "' has nothing to fade");
  }
}

template <class Mover>
void EnableAll(const GamePlayController::RefList<Mover>& movers) {
  for (const auto& m : movers)
    if (m) m->SetEnabled(true);
}

}  // namespace

bool GamePlayController::IsOverButtons() { return GameState::Current().OverButtonsCount > 0; }

const GamePlayController::RefList<engine::ScratchCard>* GamePlayController::CardGroup(std::string_view name) const {
  // Matched to CardGroupNames by position: "lose" is at index 2, and so is its list here. A name
  // added there needs its group added at the same place, or the loop reads past this array.
  const RefList<engine::ScratchCard>* groups[] = {&scratchCardManagers_right, &scratchCardManagers,
                                                  &scratchCardManagers_lose, &scratchCardManagers_secondary};
  for (size_t i = 0; i < CardGroupNames.size(); ++i)
    if (name == CardGroupNames[i]) return groups[i];
  return nullptr;
}

void GamePlayController::Fields(engine::FieldVisitor& v) {
  // The strings are the keys the template loader matches, so renaming one cuts off the level
  // templates that use it. Start replaces playlistManager with what it finds in the world,
  // whatever was authored.
  Component::Fields(v);
  v.Field("isDone", isDone);
  v.Field("finish", finish);
  v.Field("hasTutorial", hasTutorial);
  v.Field("tutorial", tutorial);
  v.Field("handMove", handMove);
  v.Field("lsEnable", lsEnable);
  v.Field("lsDisable", lsDisable);
  v.Field("lsFadeIn", lsFadeIn);
  v.Field("lsFadeOut", lsFadeOut);
  v.Field("lsRigid", lsRigid);
  v.Field("lsScaleUpWin", lsScaleUpWin);
  v.Field("lsScaleDownWin", lsScaleDownWin);
  v.Field("lsScaleUpLose", lsScaleUpLose);
  v.Field("lsScaleDownLose", lsScaleDownLose);
  v.Field("lsEnableLose", lsEnableLose);
  v.Field("lsDisableLose", lsDisableLose);
  v.Field("timeDelayMove", timeDelayMove);
  v.Field("listMoveObjects", listMoveObjects);
  v.Field("listMoveObjects_Lose", listMoveObjects_Lose);
  v.Field("timeDelayMovePingPong", timeDelayMovePingPong);
  v.Field("listMovePingPong", listMovePingPong);
  v.Field("scratchCardManagers_right", scratchCardManagers_right);
  v.Field("scratchCardManagers", scratchCardManagers);
  v.Field("scratchCardManagers_lose", scratchCardManagers_lose);
  v.Field("scratchCardManagers_secondary", scratchCardManagers_secondary);
  v.Field("playlistManager", playlistManager);
  v.Field("Percent", Percent);
  v.Field("PercentLimitFail", PercentLimitFail);
  v.Field("PercentLose", PercentLose);
  v.Field("PercentSecondary", PercentSecondary);
  v.Field("bg_sfx_1", bg_sfx_1);
  v.Field("bg_sfx_2", bg_sfx_2);
  v.Field("isWin", isWin);
  v.Field("lastPos", lastPos);
  v.Field("lstSetEndAnim", lstSetEndAnim);
  v.Field("isCreativeLevel", isCreativeLevel);
  v.Field("isPaintingLevel", isPaintingLevel);
}

void GamePlayController::Start() {
  stage.Resolve();
  playlistManager = GetSceneObject().GetWorld().FindFirstObjectOfType<MusicPlaylistManager>();
  if (!playlistManager) engine::Log::Warning("GamePlayController: the level has no MusicPlaylistManager");
  StartActive();
  SetupListActionEnd();
}

void GamePlayController::Update() {
  if (engine::Input::GetGamePointer()) RequestEraseSound();
  // Judging comes before the flow is asked, so a verdict given on this release can have its end
  // lists applied in the same frame. A painting level skips the judging but still gets its end
  // lists once the flow says it is over.
  if (engine::Input::GetGamePointerUp() && !isDone && !isPaintingLevel) CheckWin();
  const StageFlow* flow = stage.Get();
  if (flow && flow->IsLevelOver() && !isDone) {
    // Set before the lists are applied, so they run once although the flow goes on reporting the
    // level over.
    isDone = true;
    ApplyEndLists();
  }
}

void GamePlayController::RequestEraseSound() {
  const StageCamera* cameras = rig.Get();
  engine::Camera* camera = cameras ? cameras->LevelCamera() : nullptr;
  if (!camera) return;
  engine::Vec2 screen = engine::Input::PointerPosition();
  engine::Vec2 point = camera->ScreenToWorldPoint({screen.X, screen.Y, 0}).XY();
  engine::Vec2 d = point - lastPos;
  // The limit is a squared distance of about 1e-10, that is 0.00001 world units, so a finger held
  // still stays silent. lastPos moves only past this test, which lets a very slow drag add up
  // until it counts.
  if (d.X * d.X + d.Y * d.Y < SamePointSqrDistance) return;
  lastPos = point;
  if (SoundManager* player = sound.Get()) player->DeleteSound();
}

void GamePlayController::CheckWin() {
  // Nothing is judged or restored here, so the cards keep their progress for the next release.
  if (GameState::Current().OverButtonsCount > 0) return;  // released over a HUD control
  // Runs before the verdict because TryAgain would reset the secondary cards. The side animations
  // can therefore accompany a win, a loss or a retry.
  if (!CheckSecondaryItems())
    for (const auto& end : lstSetEndAnim)
      if (end) end->RunSecndaryAnim();
  // The order decides mixed results. With right areas at 0.8, a lose area at 0.5 and fail areas at
  // 0.1, the level is won, since the win is tested first. Raise one fail area to 0.35 and the
  // release is void, whatever the other groups say.
  if (CheckRightItems() && CheckFailItems()) Win();
  else if (!CheckLoseItems() && CheckFailItems()) Lose();
  else TryAgain();
}

void GamePlayController::TryAgain() {
  // Show which figure was rubbed too much, before its area is restored.
  for (const auto& card : scratchCardManagers)
    if (card && AtOrAbove(card->Progress(), PercentLimitFail))
      if (auto* nudge = card->GetSceneObject().GetComponent<ShakeAndTint>()) nudge->Play();
  // Active right areas lose their progress too, so strokes do not add up across releases: 0.5 now
  // and 0.3 next time never make 0.7.
  ResetItem();
}

bool GamePlayController::CheckRightItems() const { return !AnyCard(scratchCardManagers_right, Below, Percent); }

bool GamePlayController::CheckFailItems() const { return !AnyCard(scratchCardManagers, AtOrAbove, PercentLimitFail); }

bool GamePlayController::CheckLoseItems() const {
  // With PercentLose at 0.3 and lose areas at 0.5 and 0.1, a creative level goes on because of the
  // 0.1, while another level is lost because of the 0.5.
  if (isCreativeLevel) return AnyCard(scratchCardManagers_lose, AtOrBelow, PercentLose);
  return !AnyCard(scratchCardManagers_lose, Above, PercentLose);
}

bool GamePlayController::CheckSecondaryItems() const {
  return !AnyCard(scratchCardManagers_secondary, Above, PercentSecondary);
}

void GamePlayController::Win() {
  // Set before the flow is told, because ApplyEndLists chooses its lists by this flag.
  isWin = true;
  if (StageFlow* flow = stage.Get()) flow->End(true);
  if (playlistManager) playlistManager->PlayWinTrack();
  // The right cards are left erased here; ApplyEndLists fades out what remains of them.
  ResetFailItems();
  ResetLoseItems();
  if (tutorial) tutorial->SetActive(false);
  if (handMove) handMove->GetTransform().LocalScale = engine::Vec3();
}

void GamePlayController::Lose() {
  ResetRightItems();
  ResetFailItems();
  if (StageFlow* flow = stage.Get()) flow->End(false);
  isWin = false;
  if (playlistManager) playlistManager->PlayLoseTrack();
}

void GamePlayController::ResetRightItems() { ResetCards(scratchCardManagers_right, true); }
void GamePlayController::ResetFailItems() { ResetCards(scratchCardManagers, false); }
void GamePlayController::ResetLoseItems() { ResetCards(scratchCardManagers_lose, true); }
void GamePlayController::ResetSecondaryItems() { ResetCards(scratchCardManagers_secondary, false); }

void GamePlayController::ResetItem() {
  ResetRightItems();
  ResetFailItems();
  ResetLoseItems();
  ResetSecondaryItems();
}

void GamePlayController::StartActive() {
  const DataController* saved = data.Get();
  // Index 4, the fifth level, keeps its tutorial and index 5 drops it. Without saved data
  // hasTutorial alone decides.
  if (saved && saved->Data.LevelIndex > LastTutorialLevelIndex) hasTutorial = false;
  else if (hasTutorial) return;
  if (tutorial) tutorial->SetActive(false);
  if (handMove) handMove->GetTransform().LocalScale = engine::Vec3();
}

void GamePlayController::SetupListActionEnd() {
  for (SetAnimEnd* end : GetSceneObject().GetWorld().FindObjectsOfType<SetAnimEnd>()) {
    bool listed = false;
    // Authored entries keep their places and found ones go after them. The search stops an ending
    // that is both authored and found from playing its side animation twice.
    for (const auto& known : lstSetEndAnim) listed = listed || known == end;
    if (!listed) lstSetEndAnim.emplace_back(end);
  }
}

void GamePlayController::ApplyEndLists() {
  // Bodies are released on a win and a loss alike.
  for (const auto& body : lsRigid)
    if (body) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
  if (isWin) {
    // Hiding comes before showing, so an object in both lists ends up active; the loss branch
    // keeps the same order.
    SetActiveAll(lsDisable, false);
    SetActiveAll(lsEnable, true);
    FadeAll(lsFadeIn, 1);
    FadeAll(lsFadeOut, 0);
    // What is left of the rubbed-out right areas fades away with the win.
    ObjectList leftovers;
    for (const auto& card : scratchCardManagers_right)
      if (card) leftovers.emplace_back(&card->GetSceneObject());
    FadeAll(leftovers, 0);
    SetScaleAll(lsScaleUpWin, engine::Vec3::One());
    SetScaleAll(lsScaleDownWin, engine::Vec3());
    // The two sequences run side by side, each counting from now: with delays of 1 and 3 seconds,
    // the ping-pong movers start after 3 seconds, not 4.
    engine::Tasks::Start(*this, MoveObjects());
    engine::Tasks::Start(*this, MovePingPong());
  } else {
    SetScaleAll(lsScaleUpLose, engine::Vec3::One());
    SetScaleAll(lsScaleDownLose, engine::Vec3());
    SetActiveAll(lsDisableLose, false);
    SetActiveAll(lsEnableLose, true);
    engine::Tasks::Start(*this, MoveObjects_Lose());
  }
}

engine::Task GamePlayController::MoveObjects() {
  co_await engine::Wait(timeDelayMove);
  EnableAll(listMoveObjects);
}

engine::Task GamePlayController::MovePingPong() {
  co_await engine::Wait(timeDelayMovePingPong);
  EnableAll(listMovePingPong);
}

engine::Task GamePlayController::MoveObjects_Lose() {
  co_await engine::Wait(timeDelayMove);
  EnableAll(listMoveObjects_Lose);
}

}  // namespace game
