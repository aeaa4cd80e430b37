#pragma once
// The rules of one level's erase puzzle. Every level template carries one.
// On each finger release it judges the level's four groups of erasable areas
// (scratch cards):
//
//   right      must all be erased to at least Percent to win
//   fail       must all stay below PercentLimitFail, or the release is void
//   lose       erasing one above PercentLose loses (every one, in a creative level)
//   secondary  erasing one above PercentSecondary plays the endings' side animations
//
// and ends the level through the stage flow, or restores every area so the
// player tries again. Once the stage is over it applies the level's end lists
// once: objects shown, hidden, faded and scaled, bodies let fall, movers started.
#include <array>
#include <string_view>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tasks/Task.h"
#include "game/core/Collaborator.h"
#include "game/core/Singleton.h"
#include "game/core/StageLinks.h"

namespace engine {
class Rigidbody2D;
class ScratchCard;
}  // namespace engine

namespace game {

class DataController;
class MusicPlaylistManager;
class Movement;
class MovementLose;
class MovePingPong;
class SetAnimEnd;
class SoundManager;

class GamePlayController : public Singleton<GamePlayController>, public LevelLoops {
  RUBOUT_COMPONENT(GamePlayController)

 public:
  template <class T>
  using RefList = std::vector<engine::Ref<T>>;
  using ObjectList = RefList<engine::SceneObject>;

  // A HUD control is under the pointer (GameState::OverButtonsCount above 0).
  static bool IsOverButtons();

  bool isDone = false;                      // the end lists ran; no more judging
  engine::Ref<engine::SceneObject> finish;  // where the end camera move goes
  bool hasTutorial = false;
  engine::Ref<engine::SceneObject> tutorial;
  engine::Ref<engine::SceneObject> handMove;
  ObjectList lsEnable;
  ObjectList lsDisable;
  ObjectList lsFadeIn;
  ObjectList lsFadeOut;
  RefList<engine::Rigidbody2D> lsRigid;
  ObjectList lsScaleUpWin;
  ObjectList lsScaleDownWin;
  ObjectList lsScaleUpLose;
  ObjectList lsScaleDownLose;
  ObjectList lsEnableLose;
  ObjectList lsDisableLose;
  float timeDelayMove = 0;  // seconds before the win movers, and the loss movers, start
  RefList<Movement> listMoveObjects;
  RefList<MovementLose> listMoveObjects_Lose;
  float timeDelayMovePingPong = 0;
  RefList<game::MovePingPong> listMovePingPong;
  RefList<engine::ScratchCard> scratchCardManagers_right;
  RefList<engine::ScratchCard> scratchCardManagers;  // the fail group
  RefList<engine::ScratchCard> scratchCardManagers_lose;
  RefList<engine::ScratchCard> scratchCardManagers_secondary;
  // The four groups by the names scripts and the state dump use, in that order.
  static constexpr std::array<const char*, 4> CardGroupNames{"right", "fail", "lose", "secondary"};
  // A group by its name; null for a name that is none of CardGroupNames.
  const RefList<engine::ScratchCard>* CardGroup(std::string_view name) const;
  engine::Ref<MusicPlaylistManager> playlistManager;  // the scene's, found on the first frame
  float Percent = 0.7f;
  float PercentLimitFail = 0.3f;
  float PercentLose = 0.3f;
  float PercentSecondary = 0.7f;
  bool bg_sfx_1 = false;  // background loops the sound manager plays in this level
  bool bg_sfx_2 = false;
  bool PlaysFirstLoop() const override { return bg_sfx_1; }
  bool PlaysSecondLoop() const override { return bg_sfx_2; }
  bool isWin = false;
  engine::Vec2 lastPos;  // world point of the last pointer move that asked for the erase sound
  RefList<SetAnimEnd> lstSetEndAnim;
  bool isCreativeLevel = false;  // lost only when every lose area is erased
  bool isPaintingLevel = false;  // judged by the level's PaintingLevel, not by its cards

  void Fields(engine::FieldVisitor& v) override;

  // Judges the areas now: win, loss or try again.
  void CheckWin();
  // End the level as won or lost (the judging's verdict).
  void Win();
  void Lose();
  // True when every right area reached Percent.
  bool CheckRightItems() const;
  // True when every fail area is still below PercentLimitFail.
  bool CheckFailItems() const;
  // True when the lose areas do not lose the level.
  bool CheckLoseItems() const;
  // True when no secondary area is above PercentSecondary.
  bool CheckSecondaryItems() const;

  // Restore areas as if never erased. Right and lose skip areas whose object
  // is inactive, so areas removed during play stay removed.
  void ResetRightItems();
  void ResetFailItems();
  void ResetLoseItems();
  void ResetSecondaryItems();
  void ResetItem();  // every group
  // A release neither won nor lost: the figures whose fail areas voided it shake, and everything is restored.
  void TryAgain();

  // Hides the tutorial from the sixth level on, or when the level has none.
  void StartActive();
  // Adds the scene's active scripted endings not yet listed.
  void SetupListActionEnd();

  // Timed sequences that start the movers after their delays.
  engine::Task MoveObjects();
  engine::Task MovePingPong();
  engine::Task MoveObjects_Lose();

 protected:
  void Start() override;
  void Update() override;

 private:
  void RequestEraseSound();
  void ApplyEndLists();

  Collaborator<StageFlow> stage{*this, "the level never ends", Need::Required};
  Collaborator<StageCamera> rig{*this, "the erase sound is not played"};
  Collaborator<SoundManager> sound{*this, "the erase sound is not played"};
  Collaborator<DataController> data{*this, "the tutorial shows on every level"};
};

}  // namespace game
