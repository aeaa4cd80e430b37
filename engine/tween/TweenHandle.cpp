/*
 * Forwards handle calls to a pool slot. Each call looks the slot up again by index and generation,
 * and finds none once the tween has ended. Settings then do nothing but still return the handle,
 * so a chain can go on.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenManager.h"

namespace engine {

TweenHandle::TweenHandle(TweenManager& m, uint32_t i, uint32_t g) : manager(&m), index(i), generation(g) {}

TweenSlot* TweenHandle::Slot() const {
  TweenManager* m = manager.Get();
  return m ? m->Find(index, generation) : nullptr;
}

bool TweenHandle::IsActive() const {
  TweenSlot* s = Slot();
  // The slot of a tween whose target was destroyed stays taken until the manager next steps it, so
  // the target is checked too.
  return s && manager->TargetAlive(*s);
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
  if (TweenSlot* s = Slot()) s->Curve = ease;
  return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
  if (TweenSlot* s = Slot()) s->Delay = seconds > 0 ? seconds : 0;
  return *this;
}

TweenHandle TweenHandle::SetUnscaled(bool unscaled) const {
  if (TweenSlot* s = Slot()) s->Unscaled = unscaled;
  return *this;
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
  if (TweenSlot* s = Slot()) {
    // Any negative count loops forever, as the manager only tests for counts above 0.
    s->Loops = count == 0 ? 1 : count;
    s->Loop = type;
  }
  return *this;
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) const {
  if (TweenSlot* s = Slot()) s->Updated = std::move(callback);
  return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
  if (TweenSlot* s = Slot()) s->Completed = std::move(callback);
  return *this;
}

TweenHandle TweenHandle::SetId(int id) const {
  if (TweenSlot* s = Slot()) {
    // The flag is needed because 0 is a valid id.
    s->HasIntId = true;
    s->IntId = id;
  }
  return *this;
}

TweenHandle TweenHandle::SetId(std::string id) const {
  if (TweenSlot* s = Slot()) s->StringId = std::move(id);
  return *this;
}

void TweenHandle::Kill(bool complete) const {
  if (TweenSlot* s = Slot()) manager->Kill(*s, complete);
}

}  // namespace engine
