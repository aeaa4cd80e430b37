/*
 * Loads a template in two steps, reading the file's bytes and then parsing them as JSON; a failure
 * in either step gives a null template and fills in the error.
 */
#include "engine/assets/Template.h"

#include <fstream>
#include <sstream>

namespace engine {

bool ReadTextFile(const std::string& fullPath, std::string& text, std::string& error) {
  std::ifstream file(fullPath, std::ios::binary);
  if (!file) {
    error = "cannot open the file";
    return false;
  }
  std::ostringstream contents;
  contents << file.rdbuf();
  // Streaming an empty file sets the fail bit on contents, not on file, so an empty file passes
  // this check and gives empty text.
  if (file.bad()) {
    error = "cannot read the file";
    return false;
  }
  text = std::move(contents).str();
  return true;
}

std::shared_ptr<Template> Template::Parse(const std::string& text, std::string label, std::string& error) {
  auto parsed = std::make_shared<Template>();
  if (!JsonRecord::Parse(text, parsed->Root, error)) return nullptr;
  if (!parsed->Root.is_object()) {
    error = "a template file holds one object {\"name\": ...}";
    return nullptr;
  }
  // The label is stored only once the root is known to be an object.
  parsed->Label = std::move(label);
  return parsed;
}

std::shared_ptr<Template> Template::FromFile(const std::string& fullPath, std::string label, std::string& error) {
  std::string text;
  if (!ReadTextFile(fullPath, text, error)) return nullptr;
  return Parse(text, std::move(label), error);
}

}  // namespace engine
