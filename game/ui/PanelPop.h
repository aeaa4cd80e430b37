#pragma once
// How a panel opens and closes. Opening, its group fades in while its content
// pops from a smaller scale to full size; closing, the group fades out (and
// unless told otherwise stops taking touches at once), and then the panel's
// own closing runs. Each panel gives its own scale and timings:
//
//   constexpr PanelPop Pop{.PopFrom = 0.6f, .FadeInSeconds = 0.2f, .Touches = PanelTouches::AfterFade};
//   Pop.In(canvas.Get(), content.Get());
//   Pop.Out(canvas.Get(), content.Get(), GetSceneObject(), [self] { ... });
#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// When an opening panel starts taking touches.
enum class PanelTouches {
  AtOnce,
  AfterFade,  // once its group has faded in
  AfterPop,   // once its content has reached full size
};

struct PanelPop {
  float PopFrom = 0.7f;  // the content's scale as it starts to pop in
  float PopSeconds = 0.2f;
  float FadeInSeconds = 0.1f;
  float FadeOutSeconds = 0.2f;
  PanelTouches Touches = PanelTouches::AtOnce;
  // Still takes touches while it closes; the panel itself turns away a second answer.
  bool TouchesWhileClosing = false;
  bool ShrinksOnClose = false;  // the content scales back to PopFrom as it fades out
  bool Unscaled = false;        // runs on unscaled time, so a time scale of 0 does not stop it

  // Either may be absent: a panel without a group only pops, one without
  // content only fades.
  void In(engine::CanvasGroup* group, engine::SceneObject* content) const;
  // The fade starts after `delay` seconds; `done` runs once it is over (without
  // a group, after the same time), as long as `owner` lives.
  void Out(engine::CanvasGroup* group, engine::SceneObject* content, engine::SceneObject& owner,
           std::function<void()> done = nullptr, float delay = 0) const;
};

// The popups the stage flow opens after a result (rate-us, the special-level
// offer): from 0.6 of their size, fading in over 0.2 s and taking touches once
// they have; they keep them as they close and turn a second answer away themselves.
inline constexpr PanelPop ResultPopup{.PopFrom = 0.6f,
                                      .FadeInSeconds = 0.2f,
                                      .FadeOutSeconds = 0.2f,
                                      .Touches = PanelTouches::AfterFade,
                                      .TouchesWhileClosing = true};

}  // namespace game
