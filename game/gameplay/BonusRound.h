#pragma once
// The bonus round the game offers between levels: after every fifth main
// level won (FlowCadence), the player gets one go at the pixel scratch
// mini-game before the next level. The pictures come in turn from a shuffled
// bag: every one of the set shows before any shows again. Clearing it within the
// time limit pays the reward (with pooled confetti and a sparkle that removes
// itself), running out of time pays nothing. The clock starts with the
// player's first touch, so the title can be read first. Either way the round
// ends with its outcome on screen and the game moves on once the finger is
// up; "No thanks" moves on at once.
#include <functional>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "game/core/Collaborator.h"
#include "game/core/Singleton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class DataController;
class ObjectPoolManager;

class Scratch;

class BonusRound : public Singleton<BonusRound> {
  RUBOUT_COMPONENT(BonusRound)

 public:
  enum class Outcome { None, Playing, Won, Lost, Skipped };

  engine::Ref<Scratch> scratch;  // on the round's canvas, inactive until a round starts
  std::vector<engine::AssetRef<engine::Sprite>> pictures;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Image> timerFill;             // a filled image: the time left
  engine::Ref<engine::SceneObject> confettiPrefab;  // the pooled burst played on a win
  engine::Ref<engine::SceneObject> sparklePrefab;   // copied on a win; it recycles itself
  engine::Ref<engine::Image> backdrop;              // dims the game behind; lifts on a win so the confetti shows
  std::vector<engine::Ref<engine::SceneObject>> lsHideAtEnd;  // the round's instructions and its skip button
  // What the round covers and must not show through when its backdrop lifts
  // (the result screen's title); hidden while the round is on.
  std::vector<engine::Ref<engine::SceneObject>> lsHideBehind;
  static constexpr float LiftedBackdropAlpha = 0.45f;

  float timeLimit = 15;
  int reward = 50;
  // Seconds the outcome stays on screen before the game moves on.
  float outcomeSeconds = 2;

  float TimeLeft = 0;
  Outcome Result = Outcome::None;
  // The player has touched the screen since the round began: the clock runs.
  bool ClockRunning = false;
  // The position in `pictures` of the picture this round shows; -1 before a round.
  int Picture = -1;

  void Fields(engine::FieldVisitor& v) override;

  // Starts a round; `onDone` runs once it is over. Without a picture or a
  // mini-game the game moves on at once.
  void Offer(std::function<void()> onDone);
  // "No thanks": ends the round without a reward.
  void Skip();
  bool IsPlaying() const { return Result == Outcome::Playing; }

 protected:
  void Update() override;

 private:
  Collaborator<DataController> data{*this, "a won round's coins are not paid", Need::Required};
  Collaborator<ObjectPoolManager> pools{*this, "a won round has no confetti"};

  // The next picture of the bag (GameState::BonusPicturesLeft), refilling it
  // when empty; -1 when no picture is loaded.
  int DrawPicture();
  void End(Outcome outcome);
  void Celebrate();
  void Done();

  std::function<void()> onDone;
  // The outcome has been on screen long enough; the game moves on at the next frame the finger is up.
  bool leaving = false;
};

}  // namespace game
