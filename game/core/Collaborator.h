#pragma once
// A controller (a Singleton) or an interface (Registered<I>) that a component
// works with, kept as a weak reference and said aloud when it is missing:
//
//   Collaborator<SoundController> sound{*this, "its sounds are skipped"};
//   void Start() override { sound.Resolve(); }
//   ...
//   if (SoundController* player = sound.Get()) player->PlaySingle(clip, 1, false, 1);
//
// Resolve, from the owner's Start, finds it once; the first time it is
// missing one line names the owner, what it lacks and what it skips:
// "StageController: no SoundController in this world; its sounds are skipped".
// A required collaborator (the game cannot work without it) says so as a
// warning, an optional one (tests and some scenes run without it on purpose)
// as an info line. Each owner says it once, never every frame.
//
// Get hands out the kept one while it lives. Once it is gone or on its way
// out (a level or the game scene replaced while the owner lives on) it finds
// the current one again, so a collaborator created after the owner started,
// or replaced by a reload, is still reached.
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/core/Singleton.h"

namespace game {

enum class Need { Optional, Required };

// The name a log line gives T: a component's registered name, or the
// interface's own InterfaceName.
template <class T>
constexpr const char* CollaboratorName() {
  if constexpr (requires { T::ComponentName; }) return T::ComponentName;
  else return T::InterfaceName;
}

template <class T>
class Collaborator {
 public:
  // `skipped` tells what the owner does without it ("its sounds are skipped").
  Collaborator(const engine::Component& owner, const char* skipped, Need need = Need::Optional)
      : owner(owner), skipped(skipped), need(need) {}
  Collaborator(const Collaborator&) = delete;
  Collaborator& operator=(const Collaborator&) = delete;

  // Finds it now, from the owner's Start, so a missing one is said at start.
  void Resolve() const { Get(); }

  // The kept one while it lives, otherwise the current one; null when there
  // is none (said once).
  T* Get() const {
    engine::Component* kept = component.Get();
    if (kept && !kept->IsDestroyed() && !kept->GetSceneObject().IsDestroyed()) return target;
    target = Find();
    component = dynamic_cast<engine::Component*>(target);
    if (!target && !reported) Report();
    return target;
  }

 private:
  static T* Find() {
    if constexpr (std::is_base_of_v<Singleton<T>, T>) return T::Instance();
    else return Registered<T>();
  }

  void Report() const {
    reported = true;
    std::string line = std::string(owner.TypeName()) + ": no " + CollaboratorName<T>() + " in this world; " + skipped;
    engine::Log::Write(need == Need::Required ? engine::LogLevel::Warning : engine::LogLevel::Info, line);
  }

  const engine::Component& owner;
  const char* skipped;
  Need need;
  // What was found last; finding it again changes nothing the owner shows.
  mutable T* target = nullptr;
  mutable engine::Ref<engine::Component> component;
  mutable bool reported = false;
};

}  // namespace game
