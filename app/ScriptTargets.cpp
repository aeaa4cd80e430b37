/*
 * Resolves the name in a script command to an object or a scratch card of the running game.
 * FindTarget chooses by the form of the name: an action goes to FindWidget, a card to
 * FindLevelCard, a mini-game name to its own lookup, and whatever is left is taken as a path and
 * searched in the loaded scenes. FindCard uses the same routes but ends at a card component. The
 * prefixes are tested before the path, so an object whose path begins with one cannot be named by
 * path.
 */
#include "app/ScriptTargets.h"

#include <charconv>

#include "app/MiniGameTargets.h"
#include "app/Script.h"
#include "app/TapReach.h"
#include "engine/core/World.h"
#include "engine/scratch/ScratchCard.h"
#include "engine/ui/CanvasGroup.h"
#include "game/gameplay/GamePlayController.h"
#include "game/ui/UIBaseInteractive.h"

namespace app {
namespace {

constexpr std::string_view ActionPrefix = "action:";
constexpr std::string_view CardPrefix = "card:";

// Searching backwards from position 0 can match only at the start, so a long text is not scanned.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

engine::SceneObject* FindByPath(engine::World& world, const std::string& path) {
  // When several loaded scenes have the path, the first in the list wins.
  for (engine::Scene* scene : world.Scenes().LoadedScenes())
    if (engine::SceneObject* found = scene->Find(path)) return found;
  return nullptr;
}

// The first visible widget bound to the operation that a tap reaches now.
engine::SceneObject* FindWidget(engine::World& world, const std::string& operation, std::string& error) {
  std::string firstMiss;
  for (game::UIBaseInteractive* widget : game::FindWidgetsBoundTo(operation)) {
    engine::SceneObject& object = widget->GetSceneObject();
    // Hidden and fully transparent widgets are passed over without a reason, so an error with no
    // bracketed part means that no bound widget was visible at all.
    if (!object.ActiveInHierarchy() || engine::EffectiveAlpha(object) <= 0) continue;
    const TapReach reach = ReachOfTap(world, object);
    // Both Inert and Blocked count as a miss; the search goes on, and only the first miss is kept
    // for the error.
    if (reach.What == TapReach::Kind::Reaches) return &object;
    if (firstMiss.empty()) firstMiss = object.Path() + ": " + reach.Why;
  }
  error = "no visible, interactable widget is bound to " + ShownWord(operation) +
          (firstMiss.empty() ? "" : " (" + firstMiss + ")");
  return nullptr;
}

// "right, fail, lose or secondary".
std::string CardGroupList() {
  const auto& names = game::GamePlayController::CardGroupNames;
  std::string list;
  for (size_t i = 0; i < names.size(); ++i)
    list += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + std::string(names[i]);
  return list;
}

engine::ScratchCard* FindLevelCard(const std::string& target, std::string& error) {
  // For "card:right:0" the rest is "right:0", the colon is at 5, the group is "right" and the
  // index text is "0".
  std::string_view rest = std::string_view(target).substr(CardPrefix.size());
  size_t colon = rest.find(':');
  std::string_view group = rest.substr(0, colon);
  std::string_view indexText = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
  int index = -1;
  auto [end, fault] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
  // An empty index fails in from_chars, and "0x" fails because the text is not used up. from_chars
  // does accept a minus sign, hence the separate test for a negative index, which also has to come
  // before the cast to size_t below.
  if (colon == std::string_view::npos || fault != std::errc() || end != indexText.data() + indexText.size() ||
      index < 0) {
    error = "'" + ShownWord(target) + "' is not card:<group>:<index>";
    return nullptr;
  }
  game::GamePlayController* play = game::GamePlayController::Instance();
  if (!play) {
    error = "no level is being played, so there is no " + ShownWord(target);
    return nullptr;
  }
  const auto* cards = play->CardGroup(group);
  if (!cards) {
    error = "unknown card group '" + ShownWord(std::string(group)) + "' (" + CardGroupList() + ")";
    return nullptr;
  }
  // A slot within the range can still be empty, so the entry itself is tested too.
  if (static_cast<size_t>(index) >= cards->size() || !(*cards)[index]) {
    error = "the level has no " + ShownWord(target) + " (its " + std::string(group) + " group has " +
            std::to_string(cards->size()) + " card(s))";
    return nullptr;
  }
  return (*cards)[index].Get();
}

}  // namespace

engine::SceneObject* FindTarget(engine::World& world, const std::string& target, std::string& error,
                                bool includeInactive) {
  // includeInactive has no say here: FindWidget takes only visible widgets either way.
  if (StartsWith(target, ActionPrefix)) return FindWidget(world, target.substr(ActionPrefix.size()), error);
  if (IsMiniGameTarget(target)) return FindMiniGameTarget(target, error);
  if (StartsWith(target, CardPrefix)) {
    engine::ScratchCard* card = FindLevelCard(target, error);
    return card ? &card->GetSceneObject() : nullptr;
  }
  engine::SceneObject* object = FindByPath(world, target);
  if (!object || object->IsDestroyed() || (!includeInactive && !object->ActiveInHierarchy())) {
    error = std::string(includeInactive ? "no object" : "no active object") + " at '" + ShownWord(target) + "'";
    return nullptr;
  }
  return object;
}

engine::ScratchCard* FindCard(engine::World& world, const std::string& target, std::string& error) {
  engine::ScratchCard* card = nullptr;
  if (StartsWith(target, CardPrefix)) {
    card = FindLevelCard(target, error);
  } else if (engine::SceneObject* object = FindTarget(world, target, error)) {
    // Looks on the named object itself, not on its children or parents.
    card = object->GetComponent<engine::ScratchCard>();
    if (!card) error = "'" + ShownWord(target) + "' carries no scratch card";
  }
  // FindLevelCard does not look at the active state, so cards named by group and index are checked
  // here.
  if (card && !card->GetSceneObject().ActiveInHierarchy()) {
    error = ShownWord(target) + " is not active";
    return nullptr;
  }
  return card;
}

}  // namespace app
