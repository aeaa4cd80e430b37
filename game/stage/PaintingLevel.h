#pragma once
// The flow of a painting level: while the finger is down, the brush stamps
// every skin of the level along the drag (one stroke step at a time, a
// quarter of the brush apart); on each release the skins are judged:
//
//   every skin complete (the right ones painted to their share, the others
//   kept below theirs)  -> won, each right skin shows its whole picture
//   a skin that must stay mostly unpainted went past its share  -> lost
//   otherwise  -> paint on; what is painted stays
//
// The level's GamePlayController (authored with isPaintingLevel) plays the
// ending; its scratch-card judging stays out of the way.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/Collaborator.h"

namespace game {

class StageCamera;
class StageFlow;

class GamePlayController;
class SkinPainterController;
class StencilSkin;

class PaintingLevel : public engine::Component {
  RUBOUT_COMPONENT(PaintingLevel)

 public:
  // Step between stroke steps along a drag, as a share of the brush size.
  float stampSpacing = 0.25f;
  engine::Ref<GamePlayController> gamePlay;  // this level's, found on the first frame when not authored

  void Fields(engine::FieldVisitor& v) override;

  // The skins' verdict now: 1 won, -1 lost, 0 paint on.
  static int Judge(const SkinPainterController& painter);
  // One stroke step on every skin at a world point; true when any skin was touched.
  static bool PaintAt(SkinPainterController& painter, engine::Vec3 world);
  // Where a world point lies on a skin: pixels from its picture's centre.
  static engine::Vec2 SkinPixel(const StencilSkin& skin, engine::Vec3 world);

 protected:
  void Start() override;
  void Update() override;

 private:
  // The brush tip in the world: the cursor's tip, or the finger seen by the game camera.
  bool BrushPoint(const SkinPainterController& painter, engine::Vec3& world) const;
  void Stroke(SkinPainterController& painter);

  Collaborator<StageFlow> stage{*this, "it paints on after the level ends"};
  Collaborator<SkinPainterController> skinPainter{*this, "nothing is painted", Need::Required};
  Collaborator<StageCamera> rig{*this, "without a cursor nothing is painted"};
  engine::Vec3 lastPoint;
  bool stroking = false;
};

}  // namespace game
