#pragma once
// The configuration of the platform services (ad networks today; store,
// analytics, leaderboard and review later): one JSON document of sections,
//
//   {"mediation": {"initSeconds": 1, "rewarded": {"loadSeconds": 1, ...}}, "second": {...}}
//
// Every key a service reads is declared in one schema (ServiceKeys.cpp) with
// the kind of value it takes. The defaults file must give every declared key;
// an override (--services FILE) gives only what differs and is merged over the
// defaults key by key: objects merge member by member, anything else replaces.
// A key nobody declared, a value of the wrong kind or out of range (a delay
// beyond a day, a picture side beyond 10000 pixels: nothing a local service
// could mean), or a file that is not JSON is an error naming the key:
//
//   services.json: mediation.rewarded.loadSecs: unknown key
//   tests/slow.json: mediation.initSeconds: expected a number from 0 to 86400, got "soon"
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

using Json = nlohmann::ordered_json;

enum class ValueKind {
  Bool,
  Number,       // any number from the key's minimum to its maximum
  WholeNumber,  // an integer from the key's minimum to its maximum
  Text,
  CountryCode,  // two letters, as a country's ISO code ("US")
  Size,         // [width, height], two numbers from 0 to the key's maximum
  SizeOrNull,   // a size, or null for "the default the service works out"
  SizeList,     // a list of sizes, possibly empty
  TextList,     // a list of texts, possibly empty
  NumberMap,    // an object of any names, each a number
  ObjectList,   // a list of objects, each with every key of the item schema
};

struct PixelSize {
  double Width = 0;
  double Height = 0;
};

class ConfigSchema {
 public:
  // Declares a key by its dotted path ("mediation.initSeconds"); the sections
  // on the way ("mediation") become objects that hold only declared keys. A
  // number takes `minimum` to `maximum`; each side of a size, 0 to `maximum`.
  ConfigSchema& Key(const std::string& path, ValueKind kind, double minimum = 0,
                    double maximum = std::numeric_limits<double>::infinity());
  // Declares `keys` (paths relative to each group) under every one of `groups`:
  // the per-format keys of an ad network, for instance.
  ConfigSchema& Group(const std::vector<std::string>& groups, const ConfigSchema& keys);
  // Declares a text key that takes only one of `choices`.
  ConfigSchema& OneOf(const std::string& path, std::vector<std::string> choices);
  // Declares a list of objects ("store.products") whose every item gives
  // exactly the keys of `items`.
  ConfigSchema& List(const std::string& path, const ConfigSchema& items);

  // The first problem of `document` ("mediation.initSeconds: expected ..."),
  // or nothing. With `complete`, every declared key must be present.
  std::optional<std::string> Check(const Json& document, bool complete) const;

 private:
  struct KeySpec {
    ValueKind Kind;
    double Minimum;
    double Maximum;
    std::shared_ptr<const ConfigSchema> Items;  // of an ObjectList
    std::vector<std::string> Choices;           // of a text key that takes only these
  };
  std::optional<std::string> CheckValue(const std::string& path, const KeySpec& spec, const Json& value) const;
  std::optional<std::string> CheckObject(const Json& object, const std::string& prefix) const;
  bool IsSection(const std::string& path) const;

  std::map<std::string, KeySpec> keys;  // by dotted path
};

// The schema of every service's keys.
const ConfigSchema& ServiceSchema();

// The merged, checked configuration. Reads name keys by dotted path; every
// declared key is present, so a read of a declared key of the right kind
// never fails.
class ServiceConfig {
 public:
  struct LoadResult;
  // Parses `defaultsText` (named `defaultsName` in messages) and, when
  // `overrideText` is given, merges it over the defaults.
  static LoadResult Load(const std::string& defaultsName, const std::string& defaultsText,
                         const std::string& overrideName = {}, const std::optional<std::string>& overrideText = {});
  // Reads the files; a file that cannot be read is an error naming it.
  static LoadResult LoadFiles(const std::string& defaultsPath, const std::string& overridePath = {});
  // Checked against its schema by the caller (tests build their own).
  explicit ServiceConfig(Json document = Json::object()) : document(std::move(document)) {}

  bool Has(const std::string& path) const { return !At(path).is_null(); }
  bool Bool(const std::string& path) const;
  double Number(const std::string& path) const;
  int WholeNumber(const std::string& path) const;
  std::string Text(const std::string& path) const;
  std::optional<PixelSize> Size(const std::string& path) const;  // empty for null
  std::vector<PixelSize> Sizes(const std::string& path) const;
  std::vector<std::string> Texts(const std::string& path) const;
  // The members of a NumberMap, in the file's order.
  std::vector<std::pair<std::string, double>> Numbers(const std::string& path) const;
  // The items of an ObjectList, each read by its own keys ("id", "price").
  std::vector<ServiceConfig> Items(const std::string& path) const;
  const Json& Document() const { return document; }

 private:
  const Json& At(const std::string& path) const;
  Json document;
};

struct ServiceConfig::LoadResult {
  std::optional<ServiceConfig> Config;
  std::string Error;  // names the file and the key when Config is empty
};

// Merges `over` into `into`, key by key: objects member by member, anything
// else replaced.
void MergeKeyByKey(Json& into, const Json& over);

}  // namespace sdk
