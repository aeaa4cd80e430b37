/*
 * Walks an object tree depth first and lists the animation names its components carry in their
 * text fields. Collect picks out skeletons and components that implement NamesFigureAnimations,
 * then runs an AnimationFields visitor through their Fields method, so the names come from the
 * same declaration the template loader uses. The results gather in one vector passed down the
 * recursion. They copy the strings but only point at the components and figures, so they must not
 * outlive the tree.
 */
#include "game/gameplay/FigureAnimations.h"

#include <cctype>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace game {
namespace {

bool NamesAnAnimation(const char* field) {
  const char prefix[] = "anim";
  // The bound leaves out the prefix's terminating zero. A shorter field name fails at its own
  // terminator: "an" stops at the third character, before anything past its end is read.
  for (size_t i = 0; i + 1 < sizeof prefix; ++i)
    if (std::tolower(static_cast<unsigned char>(field[i])) != prefix[i]) return false;
  return true;
}

// Collects the non-empty text fields named like animations; everything else is passed over.
class AnimationFields final : public engine::FieldVisitor {
 public:
  AnimationFields(const engine::Component& user, const engine::SkeletonAnimation* figure,
                  std::vector<NamedAnimation>& out)
      : user(user), figure(figure), out(out) {}

  void Field(const char* name, std::string& value) override {
    if (!value.empty() && NamesAnAnimation(name)) out.push_back({&user, name, value, figure});
  }
  void Field(const char*, bool&) override {}
  void Field(const char*, int&) override {}
  void Field(const char*, float&) override {}
  void Field(const char*, engine::Vec2&) override {}
  void Field(const char*, engine::Vec3&) override {}
  void Field(const char*, engine::Color&) override {}
  // Lists and structs are not entered, so text nested inside them is not collected.
  void Field(const char*, engine::ListAccess&) override {}
  void Field(const char*, engine::StructAccess&) override {}
  void Field(const char*, engine::RefAccess&) override {}
  void Field(const char*, engine::AssetRefBase&) override {}

 private:
  const engine::Component& user;
  const engine::SkeletonAnimation* figure;
  std::vector<NamedAnimation>& out;
};

void Collect(engine::SceneObject& object, std::vector<NamedAnimation>& out) {
  for (engine::Component* c : object.GetComponents<engine::Component>()) {
    const engine::SkeletonAnimation* figure = nullptr;
    // The skeleton test comes first because a skeleton is its own figure.
    if (const auto* skeleton = dynamic_cast<const engine::SkeletonAnimation*>(c)) figure = skeleton;
    else if (const auto* user = dynamic_cast<const NamesFigureAnimations*>(c)) figure = user->Figure();
    else continue;
    AnimationFields fields(*c, figure, out);
    c->Fields(fields);
  }
  for (size_t i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), out);
}

}  // namespace

std::vector<NamedAnimation> NamedAnimations(engine::SceneObject& root) {
  std::vector<NamedAnimation> out;
  Collect(root, out);
  return out;
}

}  // namespace game
