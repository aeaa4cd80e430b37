#pragma once
// A template (prefab): a parsed template file, ready to be copied into a scene
// with Instantiate (engine/assets/Instantiate.h). A template file holds one
// root object:
//
//   {"name": "Level_1", "active": false, "tag": "Level",
//    "transform": {"position": [0, 1, 0], "rotation": [0, 0, 90], "scale": [2, 2, 1]},
//    "components": [{"type": "ScratchCard", "brush": "brushes/round.png", "target": "Body/Arm"}],
//    "children": [...]}
//
// Anything equal to its default is left out. Templates load through the asset
// loader like any asset; their paths may leave out the ".json" extension
// ("StageLevel/Level_3" is content/StageLevel/Level_3.json).
#include <memory>
#include <string>

#include "engine/storage/JsonRecord.h"

namespace engine {

struct Template {
  // The file the template came from, as messages name it ("content/StageLevel/Level_3.json").
  std::string Label;
  // The root object.
  OrderedJson Root;

  // Parses template text; null with `error` ("malformed JSON: ..."). The label
  // names the file in the messages of later steps.
  static std::shared_ptr<Template> Parse(const std::string& text, std::string label, std::string& error);
  static std::shared_ptr<Template> FromFile(const std::string& fullPath, std::string label, std::string& error);
};

// Reads a whole file; false with `error` when it cannot be read.
bool ReadTextFile(const std::string& fullPath, std::string& text, std::string& error);

}  // namespace engine
