#pragma once
// Live copies of templates and of objects already in a scene.
//
//   SceneObject& level = Instantiate(*levelTemplate, &levelParent);
//   SceneObject& copy = Instantiate(original, nullptr);
//
// A copy keeps its source's name and goes into the parent's scene under the
// parent, or into the active scene as a root when the parent is null. Its components are awoken after
// every component of the copy exists and its references are set. A copy of an
// object reads the original through its fields: references inside the copied
// subtree point into the copy, references outside it stay as they were.
// Problems (an unknown component type, a missing asset, a bad reference) are
// logged, or collected when `errors` is given; the copy is made regardless,
// with the fields in error at their defaults.
#include <string>
#include <vector>

#include "engine/assets/ObjectWriter.h"
#include "engine/assets/Template.h"

namespace engine {

class SceneObject;
class World;

SceneObject& Instantiate(const Template& source, SceneObject* parent);
SceneObject& Instantiate(const Template& source, SceneObject* parent, std::vector<std::string>& errors);
SceneObject& Instantiate(SceneObject& original, SceneObject* parent);
SceneObject& Instantiate(SceneObject& original, SceneObject* parent, std::vector<std::string>& errors);

// Many copies of one object made at once (a list's cells from one template
// object): the original is read once, each copy then costs only its building.
// Copies are what Instantiate(original) makes; keep the copier only while the
// original and what it refers to stay as they are (within one frame).
class ObjectCopier {
 public:
  explicit ObjectCopier(SceneObject& original);
  SceneObject& Copy(SceneObject* parent, std::vector<std::string>& errors);
  SceneObject& Copy(SceneObject* parent);
  // Problems met while reading the original.
  const std::vector<std::string>& Errors() const { return readErrors; }

 private:
  World* world;
  std::string name;
  CopyLinks links;
  OrderedJson description;
  std::vector<std::string> readErrors;
};

}  // namespace engine
