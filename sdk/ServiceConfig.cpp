/*
 * Turns the services' JSON text into one checked configuration and answers reads from it. Load
 * parses the defaults and the optional override, checks each against ServiceSchema, and merges
 * only after both have passed; LoadFiles supplies the texts from disk. ConfigSchema keeps a flat
 * map from dotted path to value rule, and its check walks the nested document while building the
 * same paths. Checks that can fail return an optional string: empty means success, a value is the
 * message. The readers share At for lookup and give a neutral value when a path is absent or of
 * another kind.
 */
#include "sdk/ServiceConfig.h"

#include <cmath>
#include <sstream>

#include "engine/core/AtomicFile.h"
#include "engine/storage/JsonText.h"

namespace sdk {
namespace {

// A short form of a value for messages.
std::string Shown(const Json& value) {
  // A text over 40 characters becomes its first 37 plus three dots, so the result stays within 40.
  std::string text = value.dump();
  return text.size() <= 40 ? text : text.substr(0, 37) + "...";
}

// The top level has an empty prefix and must not add a dot: "mediation" stays as it is, and the
// next level gives "mediation.initSeconds".
std::string Join(const std::string& prefix, const std::string& key) {
  return prefix.empty() ? key : prefix + "." + key;
}

// Default stream formatting keeps six significant digits: 86400 prints as "86400", but 1000000 as
// "1e+06".
std::string Number(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

bool InRange(const Json& value, double minimum, double maximum) {
  return value.is_number() && value.get<double>() >= minimum && value.get<double>() <= maximum;
}

// The readers take any size the schema let through.
bool IsSize(const Json& value, double maximum = std::numeric_limits<double>::infinity()) {
  return value.is_array() && value.size() == 2 && InRange(value[0], 0, maximum) && InRange(value[1], 0, maximum);
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Either case passes ("US" or "us"); only the form is checked, not whether such a country exists.
bool IsCountryCode(const Json& value) {
  if (!value.is_string()) return false;
  const std::string& text = value.get_ref<const std::string&>();
  return text.size() == 2 && IsLetter(text[0]) && IsLetter(text[1]);
}

// JSON numbers 5 and 5.0 parse to different types. An integer passes at once; a float must have no
// fraction and stay below 2e9 in size, which keeps it within an int.
bool IsWhole(const Json& value) {
  if (value.is_number_integer()) return true;
  if (!value.is_number_float()) return false;
  const double d = value.get<double>();
  return std::floor(d) == d && std::fabs(d) < 2e9;
}

// " of at least 0", " from 0 to 86400".
std::string Range(double minimum, double maximum) {
  return std::isinf(maximum) ? " of at least " + Number(minimum)
                             : " from " + Number(minimum) + " to " + Number(maximum);
}

// A new ValueKind needs a case here and in Fits; without one it is described as "a value" here and
// refused there.
std::string Expected(ValueKind kind, double minimum, double maximum) {
  const std::string sides = std::isinf(maximum) ? "" : " (each from 0 to " + Number(maximum) + ")";
  switch (kind) {
    case ValueKind::Bool: return "true or false";
    case ValueKind::Number: return "a number" + Range(minimum, maximum);
    case ValueKind::WholeNumber: return "a whole number" + Range(minimum, maximum);
    case ValueKind::Text: return "a text";
    case ValueKind::CountryCode: return "a country code of two letters";
    case ValueKind::Size: return "[width, height]" + sides;
    case ValueKind::SizeOrNull: return "[width, height]" + sides + " or null";
    case ValueKind::SizeList: return "a list of [width, height]" + sides;
    case ValueKind::TextList: return "a list of texts";
    case ValueKind::NumberMap: return "an object of numbers";
    case ValueKind::ObjectList: return "a list of objects";
  }
  return "a value";
}

// The minimum matters only for the two number kinds, the maximum for those and the sizes.
bool Fits(ValueKind kind, double minimum, double maximum, const Json& value) {
  switch (kind) {
    case ValueKind::Bool: return value.is_boolean();
    case ValueKind::Number: return InRange(value, minimum, maximum);
    case ValueKind::WholeNumber: return IsWhole(value) && InRange(value, minimum, maximum);
    case ValueKind::Text: return value.is_string();
    case ValueKind::CountryCode: return IsCountryCode(value);
    case ValueKind::Size: return IsSize(value, maximum);
    case ValueKind::SizeOrNull: return value.is_null() || IsSize(value, maximum);
    case ValueKind::SizeList:
      if (!value.is_array()) return false;
      for (const Json& size : value)
        if (!IsSize(size, maximum)) return false;
      return true;
    case ValueKind::TextList:
      if (!value.is_array()) return false;
      for (const Json& text : value)
        if (!text.is_string()) return false;
      return true;
    case ValueKind::NumberMap:
      if (!value.is_object()) return false;
      for (const auto& [name, number] : value.items())
        if (!number.is_number()) return false;
      return true;
    // Only the list itself is judged here; CheckValue goes through the items, which need the item
    // schema.
    case ValueKind::ObjectList: return value.is_array();
  }
  return false;
}

// Call it only after IsSize has passed: both elements are read without a check.
PixelSize ToSize(const Json& value) { return {value[0].get<double>(), value[1].get<double>()}; }

// A services file is a few kilobytes; anything past this is no services file.
constexpr size_t MaxServicesFileBytes = 1024 * 1024;

// Reads one file of the configuration; a device, a FIFO or a huge file is refused, not read.
std::optional<std::string> ReadServicesFile(const std::string& path, std::string& text) {
  std::string why;
  if (engine::ReadRegularFile(path, MaxServicesFileBytes, text, why)) return std::nullopt;
  return path + ": cannot be read (" + why + ")";
}

// Parses and checks one file of the configuration.
std::optional<std::string> Parse(const std::string& name, const std::string& text, bool complete, Json& out) {
  // The text must parse before the schema can look at it. Both messages start with the file's
  // name.
  if (std::string error; !engine::ParseJsonText(text, out, error)) return name + ": not valid JSON: " + error;
  if (std::optional<std::string> problem = ServiceSchema().Check(out, complete)) return name + ": " + *problem;
  return std::nullopt;
}

}  // namespace

ConfigSchema& ConfigSchema::Key(const std::string& path, ValueKind kind, double minimum, double maximum) {
  keys[path] = {kind, minimum, maximum, nullptr, {}};
  return *this;
}

ConfigSchema& ConfigSchema::OneOf(const std::string& path, std::vector<std::string> choices) {
  keys[path] = {ValueKind::Text, 0, std::numeric_limits<double>::infinity(), nullptr, std::move(choices)};
  return *this;
}

ConfigSchema& ConfigSchema::List(const std::string& path, const ConfigSchema& items) {
  // The item schema is copied, so keys added to items afterwards do not reach this list. Rules
  // copied by Group share that one copy.
  keys[path] = {ValueKind::ObjectList,
                0,
                std::numeric_limits<double>::infinity(),
                std::make_shared<const ConfigSchema>(items),
                {}};
  return *this;
}

ConfigSchema& ConfigSchema::Group(const std::vector<std::string>& groups, const ConfigSchema& groupKeys) {
  // Group "mediation.rewarded" with key "loadSeconds" stores "mediation.rewarded.loadSeconds". A
  // path already declared is replaced.
  for (const std::string& group : groups)
    for (const auto& [path, spec] : groupKeys.keys) keys[group + "." + path] = spec;
  return *this;
}

// The map is sorted, so lower_bound lands on a key under "mediation." if there is one. The
// trailing dot keeps a key such as "mediationX" from counting as part of that section.
bool ConfigSchema::IsSection(const std::string& path) const {
  const std::string prefix = path + ".";
  auto it = keys.lower_bound(prefix);
  return it != keys.end() && it->first.compare(0, prefix.size(), prefix) == 0;
}

std::optional<std::string> ConfigSchema::CheckValue(const std::string& path, const KeySpec& spec,
                                                    const Json& value) const {
  // Runs first so that later steps can rely on the type: a choice key holds a text, an object list
  // holds an array.
  if (!Fits(spec.Kind, spec.Minimum, spec.Maximum, value))
    return path + ": expected " + Expected(spec.Kind, spec.Minimum, spec.Maximum) + ", got " + Shown(value);
  if (!spec.Choices.empty()) {
    for (const std::string& choice : spec.Choices)
      if (value.get<std::string>() == choice) return std::nullopt;
    std::string listed;
    for (const std::string& choice : spec.Choices) listed += (listed.empty() ? "\"" : ", \"") + choice + "\"";
    return path + ": expected one of " + listed + ", got " + Shown(value);
  }
  if (spec.Kind != ValueKind::ObjectList) return std::nullopt;
  // An item's problem gets its position in front, counted from 0: a bad price in the second
  // product reads "store.products[1].price: expected ...".
  for (size_t i = 0; i < value.size(); ++i) {
    const std::string item = path + "[" + std::to_string(i) + "]";
    if (!value[i].is_object()) return item + ": expected an object, got " + Shown(value[i]);
    // Each item is a whole record: it gives every key of its schema.
    if (std::optional<std::string> problem = spec.Items->Check(value[i], true)) return item + "." + *problem;
  }
  return std::nullopt;
}

std::optional<std::string> ConfigSchema::CheckObject(const Json& object, const std::string& prefix) const {
  if (!object.is_object()) return (prefix.empty() ? std::string("(top level)") : prefix) + ": expected an object";
  for (const auto& [key, value] : object.items()) {
    const std::string path = Join(prefix, key);
    // A declared path is tried before a section, so a NumberMap is judged as one value and its
    // free names are not reported as unknown keys.
    if (auto spec = keys.find(path); spec != keys.end()) {
      if (std::optional<std::string> problem = CheckValue(path, spec->second, value)) return problem;
    } else if (IsSection(path)) {
      if (std::optional<std::string> problem = CheckObject(value, path)) return problem;
    } else {
      return path + ": unknown key";
    }
  }
  return std::nullopt;
}

std::optional<std::string> ConfigSchema::Check(const Json& document, bool complete) const {
  // After this, each section present is known to be an object, so the walk below only has to find
  // what is absent.
  if (std::optional<std::string> problem = CheckObject(document, "")) return problem;
  if (!complete) return std::nullopt;
  for (const auto& [path, spec] : keys) {
    const Json* at = &document;
    size_t start = 0;
    while (at && start <= path.size()) {
      const size_t dot = path.find('.', start);
      const std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
      auto member = at->find(part);
      // A missing part ends the walk with null, so an absent section is reported through the full
      // path of a key inside it.
      at = member == at->end() ? nullptr : &*member;
      if (dot == std::string::npos) break;
      start = dot + 1;
    }
    if (!at) return path + ": missing";
  }
  return std::nullopt;
}

void MergeKeyByKey(Json& into, const Json& over) {
  // Lists are replaced whole, but a NumberMap is an object: {"a": 1} overridden by {"b": 2} keeps
  // both names.
  if (!into.is_object() || !over.is_object()) {
    into = over;
    return;
  }
  for (const auto& [key, value] : over.items()) {
    auto existing = into.find(key);
    if (existing == into.end()) into[key] = value;
    else MergeKeyByKey(*existing, value);
  }
}

ServiceConfig::LoadResult ServiceConfig::Load(const std::string& defaultsName, const std::string& defaultsText,
                                              const std::string& overrideName,
                                              const std::optional<std::string>& overrideText) {
  LoadResult result;
  Json merged;
  if (std::optional<std::string> problem = Parse(defaultsName, defaultsText, true, merged)) {
    result.Error = *problem;
    return result;
  }
  if (overrideText) {
    Json over;
    if (std::optional<std::string> problem = Parse(overrideName, *overrideText, false, over)) {
      result.Error = *problem;
      return result;
    }
    // The result needs no further check: the defaults supplied every declared key, and the
    // override can only put in values that passed the same rules.
    MergeKeyByKey(merged, over);
  }
  result.Config.emplace(std::move(merged));
  return result;
}

ServiceConfig::LoadResult ServiceConfig::LoadFiles(const std::string& defaultsPath, const std::string& overridePath) {
  std::string defaultsText;
  if (std::optional<std::string> error = ReadServicesFile(defaultsPath, defaultsText)) return {std::nullopt, *error};
  std::optional<std::string> overrideText;
  // An empty path means no override. The optional must hold a string before it can be filled, and
  // its presence is what tells Load to merge.
  if (!overridePath.empty()) {
    overrideText.emplace();
    if (std::optional<std::string> error = ReadServicesFile(overridePath, *overrideText)) return {std::nullopt, *error};
  }
  return Load(defaultsPath, defaultsText, overridePath, overrideText);
}

// Returns a reference into document, or to one shared null when a part is missing or its parent is
// no object. Absent and null therefore look the same to Has.
const Json& ServiceConfig::At(const std::string& path) const {
  static const Json none;
  const Json* at = &document;
  size_t start = 0;
  while (true) {
    const size_t dot = path.find('.', start);
    const std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (!at->is_object()) return none;
    auto member = at->find(part);
    if (member == at->end()) return none;
    at = &*member;
    if (dot == std::string::npos) return *at;
    start = dot + 1;
  }
}

bool ServiceConfig::Bool(const std::string& path) const {
  const Json& v = At(path);
  return v.is_boolean() && v.get<bool>();
}

double ServiceConfig::Number(const std::string& path) const {
  const Json& v = At(path);
  return v.is_number() ? v.get<double>() : 0.0;
}

int ServiceConfig::WholeNumber(const std::string& path) const {
  const Json& v = At(path);
  // A value written as 5.0 reads as 5.
  return v.is_number() ? static_cast<int>(v.get<double>()) : 0;
}

std::string ServiceConfig::Text(const std::string& path) const {
  const Json& v = At(path);
  return v.is_string() ? v.get<std::string>() : std::string();
}

std::optional<PixelSize> ServiceConfig::Size(const std::string& path) const {
  const Json& v = At(path);
  if (!IsSize(v)) return std::nullopt;
  return ToSize(v);
}

std::vector<PixelSize> ServiceConfig::Sizes(const std::string& path) const {
  std::vector<PixelSize> sizes;
  const Json& v = At(path);
  // Elements that are not sizes are skipped, so the result can be shorter than the list.
  if (v.is_array())
    for (const Json& size : v)
      if (IsSize(size)) sizes.push_back(ToSize(size));
  return sizes;
}

std::vector<std::string> ServiceConfig::Texts(const std::string& path) const {
  std::vector<std::string> texts;
  const Json& v = At(path);
  if (v.is_array())
    for (const Json& text : v)
      if (text.is_string()) texts.push_back(text.get<std::string>());
  return texts;
}

std::vector<std::pair<std::string, double>> ServiceConfig::Numbers(const std::string& path) const {
  std::vector<std::pair<std::string, double>> numbers;
  const Json& v = At(path);
  if (v.is_object())
    for (const auto& [name, number] : v.items())
      if (number.is_number()) numbers.emplace_back(name, number.get<double>());
  return numbers;
}

// Each item is copied into its own ServiceConfig, so it does not depend on this one's lifetime,
// and its paths start at the item: "price", not "store.products.price".
std::vector<ServiceConfig> ServiceConfig::Items(const std::string& path) const {
  std::vector<ServiceConfig> items;
  const Json& v = At(path);
  if (v.is_array())
    for (const Json& item : v)
      if (item.is_object()) items.emplace_back(item);
  return items;
}

}  // namespace sdk
