/*
 * Turns one scene object into a JSON record whose keys keep the order they are written in.
 * InspectObject reads the state of the object and its components without changing them, and writes
 * null where a component is absent, so a reader finds the same keys for whatever object it asks
 * about. ScriptRect does the change of coordinates for the rectangle and can be used by itself.
 */
#include "app/Inspect.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tintable.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UIToggleSpriteSwap.h"

namespace app {
namespace {

nlohmann::ordered_json Triple(engine::Vec3 v) { return {v.X, v.Y, v.Z}; }

// The colour the object is drawn with: its first tintable component that is not
// a canvas group (a group's "colour" is only its alpha).
const engine::Tintable* DrawnColour(const engine::SceneObject& object) {
  for (engine::Tintable* tint : object.GetComponents<engine::Tintable>())
    if (!dynamic_cast<engine::CanvasGroup*>(tint)) return tint;
  return nullptr;
}

}  // namespace

nlohmann::ordered_json InspectObject(const engine::SceneObject& object) {
  nlohmann::ordered_json state;
  state["path"] = object.Path();
  state["active"] = object.ActiveSelf();
  state["activeInHierarchy"] = object.ActiveInHierarchy();
  const engine::Transform& transform = object.GetTransform();
  state["position"] = Triple(transform.Position());
  state["localPosition"] = Triple(transform.LocalPosition);
  state["rotation"] = Triple(transform.EulerAngles());
  state["scale"] = Triple(transform.LossyScale());

  const engine::Tintable* tint = DrawnColour(object);
  // Computed even when nothing tintable is found, because the else branch then reports it alone as
  // the alpha.
  const float groups = engine::EffectiveAlpha(object);
  if (tint) {
    const engine::Color c = tint->GetColor();
    state["color"] = {c.R, c.G, c.B, c.A};
    // "color" keeps the component's own alpha, while "alpha" includes the groups: a component at
    // 0.5 under a factor of 0.5 gives 0.25 here.
    state["alpha"] = c.A * groups;
  } else {
    state["color"] = nullptr;
    state["alpha"] = groups;
  }

  if (const auto* rect = object.GetComponent<engine::RectTransform>()) {
    state["rect"] = ScriptRect(rect->ScreenRect());
  } else {
    state["rect"] = nullptr;
  }
  const auto* text = object.GetComponent<engine::Text>();
  // A default-constructed ordered_json is null, and both branches need that type for the
  // conditional to compile.
  state["text"] = text ? nlohmann::ordered_json(text->GetText()) : nlohmann::ordered_json();
  const auto* toggle = object.GetComponent<game::UIToggleSpriteSwap>();
  state["isOn"] = toggle ? nlohmann::ordered_json(toggle->IsOn()) : nlohmann::ordered_json();

  nlohmann::ordered_json sounds = nlohmann::ordered_json::array();
  for (const engine::AudioSource* source : object.GetComponents<engine::AudioSource>()) {
    const auto& clip = source->Clip();
    // A source without a clip is still listed, with a null name.
    sounds.push_back({{"clip", clip ? nlohmann::ordered_json(clip->Name()) : nlohmann::ordered_json()},
                      {"playing", source->IsPlaying()},
                      {"volume", source->Volume()}});
  }
  state["sounds"] = sounds;
  return state;
}

nlohmann::ordered_json ScriptRect(const engine::Rect& screen) {
  // Y + Height is the top edge measured from the bottom. On a screen 1920 high, Y 1700 and Height
  // 100 give 1920 - 1800 = 120 from the top.
  const float top = static_cast<float>(engine::Screen::Height()) - (screen.Y + screen.Height);
  return {{"x", screen.X}, {"y", top}, {"width", screen.Width}, {"height", screen.Height}};
}

}  // namespace app
