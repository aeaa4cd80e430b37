#pragma once
// What the layers below the stage (items, services, audio, gameplay) need of
// the stage and of the level in play. The controllers above implement these
// and register as single instances; a lower layer finds them with
// Registered<I>() (Singleton.h) and never includes their headers:
//
//   if (StageFlow* stage = Registered<StageFlow>()) stage->End(true);
//
// Each reads as absent (null) where its controller does not exist, so a test
// or a scene without it skips the call; a component holds it as a
// Collaborator (Collaborator.h), which says so once.

namespace engine {
class Camera;
}

namespace game {

// The stage flow (StageController).
class StageFlow {
 public:
  static constexpr const char* InterfaceName = "StageFlow";
  // The level has been decided (the stage flow's IsOver).
  virtual bool IsLevelOver() const = 0;
  // Ends the level; IsLevelOver holds before it returns.
  virtual void End(bool win) = 0;

 protected:
  ~StageFlow() = default;
};

// The level loader (LevelController).
class LevelLoading {
 public:
  static constexpr const char* InterfaceName = "LevelLoading";
  // A level template is loaded (to be set up, or in play).
  virtual bool HasLoadedLevel() const = 0;

 protected:
  ~LevelLoading() = default;
};

// The camera rig (CameraController).
class StageCamera {
 public:
  static constexpr const char* InterfaceName = "StageCamera";
  // The camera that shows the level; null when the rig has none.
  virtual engine::Camera* LevelCamera() const = 0;

 protected:
  ~StageCamera() = default;
};

// The rules of the level in play (GamePlayController), as the sound manager
// sees them: which of the two background loops the level plays.
class LevelLoops {
 public:
  static constexpr const char* InterfaceName = "LevelLoops";
  virtual bool PlaysFirstLoop() const = 0;
  virtual bool PlaysSecondLoop() const = 0;

 protected:
  ~LevelLoops() = default;
};

}  // namespace game
