#include "app/MenuCommands.h"

#include <algorithm>
#include <cmath>

#include "app/GameHost.h"
#include "app/Script.h"
#include "app/ScriptTargets.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace app {
namespace {

constexpr int MaxGestures = 40;
constexpr int MoveFrames = 12;     // a gesture's finger travel, one move a frame
constexpr int HoldFrames = 20;     // held still before lifting, so the list does not glide on
constexpr int SettleFrames = 180;  // at most, for the list to come to rest after a lift
constexpr float MinTravel = 120;   // finger travel that no cell takes for a tap (presses stop at 100)
constexpr float Overshoot = 150;   // how far past a short move a gesture goes, to come back the next one

void Frames(GameHost& host, int count) {
  for (int i = 0; i < count; ++i) host.Step();
}

engine::Rect ViewRect(const engine::ScrollView& scroll) {
  const engine::SceneObject& view = scroll.Viewport ? scroll.Viewport->GetSceneObject() : scroll.GetSceneObject();
  return engine::FrameOf(view, engine::ScreenSize()).ScreenRect();
}

// One finger drag inside the view by `travel` (screen pixels), held still, lifted, then left to settle.
void DragBy(GameHost& host, engine::Input& input, engine::ScrollView& scroll, engine::Vec2 travel) {
  const engine::Rect view = ViewRect(scroll);
  const engine::Vec2 centre{view.X + view.Width / 2, view.Y + view.Height / 2};
  const engine::Vec2 from = centre - travel * 0.5f;
  input.PointerDown(from);
  Frames(host, 1);
  for (int i = 1; i <= MoveFrames; ++i) {
    input.PointerMove(from + travel * (static_cast<float>(i) / MoveFrames));
    Frames(host, 1);
  }
  Frames(host, HoldFrames);
  input.PointerUp();
  Frames(host, 1);
  engine::Ref<engine::ScrollView> alive(scroll);
  for (int i = 0; i < SettleFrames && alive; ++i) {
    engine::Vec2 v = alive->Velocity();
    if (v.X == 0 && v.Y == 0) break;
    Frames(host, 1);
  }
}

// The finger travel of the next gesture along one axis: the move itself, at
// most most of the view, and never so short that a cell under the finger would take it for a tap.
float Travel(float need, float viewSize) {
  if (std::fabs(need) < 0.5f) return 0;
  float sign = need < 0 ? -1.0f : 1.0f;
  if (std::fabs(need) < MinTravel) return need + sign * Overshoot;
  return sign * std::min(std::fabs(need), viewSize * 0.8f);
}

}  // namespace

bool TypeInto(GameHost& host, const std::string& target, const std::string& text, std::string& error) {
  std::string why;
  engine::SceneObject* object = FindTarget(host.World(), target, why);
  engine::Input* input = host.World().FindSystem<engine::Input>();
  if (!object || !input) {
    error = "type: " + (object ? std::string("this game has no pointer input") : why);
    return false;
  }
  engine::InputField* field = object->GetComponentInChildren<engine::InputField>();
  engine::RectTransform* rect = field ? field->GetSceneObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!field || !rect) {
    error = "type: '" + ShownWord(target) + "' is no input field";
    return false;
  }
  engine::Ref<engine::InputField> alive(field);
  const engine::Rect box = rect->ScreenRect();
  input->PointerDown({box.X + box.Width / 2, box.Y + box.Height / 2});
  Frames(host, 1);
  input->PointerUp();
  Frames(host, 1);
  if (!alive || !alive->IsFocused()) {
    error = "type: '" + ShownWord(target) + "' did not take the focus (covered, hidden or not interactable)";
    return false;
  }
  input->KeyPressed(engine::TextKey::End);
  for (size_t i = 0; i < alive->GetText().size(); ++i) input->KeyPressed(engine::TextKey::Backspace);
  Frames(host, 1);
  input->TextEntered(text);
  Frames(host, 1);
  input->KeyPressed(engine::TextKey::Submit);
  Frames(host, 1);
  return true;
}

bool Reveal(GameHost& host, const std::string& target, std::string& error) {
  std::string why;
  engine::SceneObject* object = FindTarget(host.World(), target, why);
  engine::Input* input = host.World().FindSystem<engine::Input>();
  if (!object || !input) {
    error = "reveal: " + (object ? std::string("this game has no pointer input") : why);
    return false;
  }
  engine::ScrollView* scroll = object->GetComponentInParent<engine::ScrollView>();
  engine::RectTransform* rect = object->GetComponent<engine::RectTransform>();
  if (!scroll || !rect) {
    error = "reveal: '" + ShownWord(target) + "' lies in no scroll view";
    return false;
  }
  engine::Ref<engine::SceneObject> targetAlive(object);
  engine::Ref<engine::ScrollView> scrollAlive(scroll);
  for (int gesture = 0;; ++gesture) {
    if (!targetAlive || !scrollAlive) {
      error = "reveal: '" + ShownWord(target) + "' or its scroll view went away";
      return false;
    }
    const engine::Rect shown = rect->ScreenRect();
    const engine::Rect view = ViewRect(*scrollAlive);
    const bool inside = shown.X >= view.X - 0.5f && shown.Y >= view.Y - 0.5f &&
                        shown.X + shown.Width <= view.X + view.Width + 0.5f &&
                        shown.Y + shown.Height <= view.Y + view.Height + 0.5f;
    if (inside) return true;
    const engine::Vec2 need = scrollAlive->MoveToReveal(shown);
    const engine::Vec2 travel{Travel(need.X, view.Width), Travel(need.Y, view.Height)};
    if ((travel.X == 0 && travel.Y == 0) || gesture == MaxGestures) {
      error = "reveal: '" + ShownWord(target) + "' cannot be brought wholly inside its scroll view";
      return false;
    }
    DragBy(host, *input, *scrollAlive, travel);
  }
}

}  // namespace app
