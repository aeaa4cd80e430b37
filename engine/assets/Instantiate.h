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

#include "engine/assets/Template.h"

namespace engine {

class SceneObject;

SceneObject& Instantiate(const Template& source, SceneObject* parent);
SceneObject& Instantiate(const Template& source, SceneObject* parent, std::vector<std::string>& errors);
SceneObject& Instantiate(SceneObject& original, SceneObject* parent);
SceneObject& Instantiate(SceneObject& original, SceneObject* parent, std::vector<std::string>& errors);

}  // namespace engine
