/*
 * Resolves script target names to live scene objects. IsMiniGameTarget tests the prefix, and
 * FindMiniGameTarget then goes either to the painter's list of skins or to the picture and brush
 * of the first active Scratch. Each failing path sets the error text and returns null.
 */
#include "app/MiniGameTargets.h"

#include <charconv>

#include "app/Script.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/gameplay/Scratch.h"
#include "game/stage/SkinPainterController.h"

namespace app {
namespace {

constexpr std::string_view MiniGamePrefix = "minigame:";
constexpr std::string_view PainterPrefix = "painter:";

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

game::Scratch* LiveScratch() {
  for (game::Scratch* scratch : engine::World::Current().FindObjectsOfType<game::Scratch>())
    if (scratch->GetSceneObject().ActiveInHierarchy()) return scratch;
  return nullptr;
}

engine::SceneObject* FindSkin(const std::string& target, std::string& error) {
  // The caller has already matched the prefix, so the cut stays within the string.
  const std::string_view digits = std::string_view(target).substr(PainterPrefix.size());
  int index = -1;
  auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // The whole remainder must be a number: "painter:3x" stops before its end, "painter:" has no
  // digits, and "painter:-1" parses but is negative.
  if (fault != std::errc() || end != digits.data() + digits.size() || index < 0) {
    error = "'" + ShownWord(target) + "' is not painter:<index>";
    return nullptr;
  }
  game::SkinPainterController* painter = game::SkinPainterController::Instance();
  const size_t count = painter ? painter->paintingSkins.size() : 0;
  // With no painter the count is 0, so the first test ends the condition before the null pointer
  // is used. An empty slot in the list is reported like an index out of range.
  if (static_cast<size_t>(index) >= count || !painter->paintingSkins[static_cast<size_t>(index)]) {
    error = "the level has no " + ShownWord(target) + " (the painter holds " + std::to_string(count) + " skin(s))";
    return nullptr;
  }
  return &painter->paintingSkins[static_cast<size_t>(index)]->GetSceneObject();
}

}  // namespace

bool IsMiniGameTarget(const std::string& target) {
  return StartsWith(target, MiniGamePrefix) || StartsWith(target, PainterPrefix);
}

engine::SceneObject* FindMiniGameTarget(const std::string& target, std::string& error) {
  if (StartsWith(target, PainterPrefix)) return FindSkin(target, error);
  game::Scratch* scratch = LiveScratch();
  if (!scratch) {
    error = "no mini-game is on the screen, so there is no " + ShownWord(target);
    return nullptr;
  }
  // Relies on IsMiniGameTarget having accepted the target; substr throws when the name is shorter
  // than the prefix.
  const std::string_view part = std::string_view(target).substr(MiniGamePrefix.size());
  engine::Image* image = part == "picture" ? scratch->image.Get() : part == "brush" ? scratch->brush.Get() : nullptr;
  // Checked by name and not by the null image, so that a misspelt part and a part not on the
  // screen get different messages.
  if (part != "picture" && part != "brush") {
    error = "unknown mini-game part '" + ShownWord(std::string(part)) + "' (picture or brush)";
    return nullptr;
  }
  if (!image || !image->GetSceneObject().ActiveInHierarchy()) {
    error = ShownWord(target) + " is not on the screen";
    return nullptr;
  }
  return &image->GetSceneObject();
}

}  // namespace app
