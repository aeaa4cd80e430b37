#pragma once
// The JSON record serializer: a plain record with a Fields(FieldVisitor&) member
// becomes one JSON object, members in declaration order, and back.
//
//   std::string text = JsonRecord::Write(data);
//   if (JsonReadResult r = JsonRecord::Read(text, data); !r) Log::Error(r.Error);
//
// Written: ints as numbers, bools as true/false, floats in the shortest form
// that reads back to the same float, lists as arrays, nested records as
// objects, Vec2/Vec3 as {"x","y"(,"z")}, Color as {"r","g","b","a"}, asset
// references as their path; object references are not part of a record.
// Read: an absent scalar keeps the field's current value, an absent list reads
// as an empty list, unknown members are ignored, a bool reads true/false or the
// integers 1 and 0 (the stored-data form of a flag); a malformed document or a
// member of the wrong type is an error naming the member ("SkinIDs[2]: expected
// an integer") and leaves the record as it was.
//
// The field writer and reader below are also the base of the scene and
// template format (engine/assets), which adds references and stricter checks,
// and of the content files (ReadContent), which add rules and more forms.
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

using OrderedJson = nlohmann::ordered_json;

struct JsonReadResult {
  bool Ok = true;
  std::string Error;
  explicit operator bool() const { return Ok; }
};

// Writes fields as members of a JSON object.
class JsonFieldWriter : public FieldVisitor {
 public:
  explicit JsonFieldWriter(OrderedJson& object);

  using FieldVisitor::Field;
  void Field(const char* name, bool& value) override;
  void Field(const char* name, int& value) override;
  void Field(const char* name, float& value) override;
  void Field(const char* name, std::string& value) override;
  void Field(const char* name, Vec2& value) override;
  void Field(const char* name, Vec3& value) override;
  void Field(const char* name, Color& value) override;
  void Field(const char* name, ListAccess& list) override;
  void Field(const char* name, StructAccess& record) override;
  // Records hold no object references: nothing is written.
  void Field(const char* name, RefAccess& ref) override;
  void Field(const char* name, AssetRefBase& asset) override;

 protected:
  // The JSON value the field `name` writes to: a member of the current object,
  // or the list element being written.
  OrderedJson& Slot(const char* name);

 private:
  OrderedJson* current;
  OrderedJson* element = nullptr;
};

struct JsonReadOptions {
  // An absent list member empties the list (records) or keeps it (templates,
  // which leave out what equals the default).
  bool AbsentListsClear = true;
  // Members no field claims are errors (templates) or ignored (records).
  bool UnknownMembersAreErrors = false;
  // A bool also reads from the integers 1 and 0 (records, where a stored flag
  // may take either form); templates take only true and false.
  bool BoolsFromOneAndZero = false;
  // Members of the outermost object that are not fields ("type", "enabled").
  std::vector<std::string> ReservedMembers;
  // A second pass that only reads references (after every object exists):
  // other fields are skipped without errors.
  bool ReferencesOnly = false;
};

// Reads fields from the members of a JSON object, collecting errors with the
// member path ("Items[1].Name: expected a string"); a field in error keeps its
// current value.
class JsonFieldReader : public FieldVisitor {
 public:
  // `pathPrefix` starts every member path in messages ("ScratchCard" gives
  // "ScratchCard.brush").
  JsonFieldReader(const OrderedJson& object, std::string pathPrefix, JsonReadOptions options);

  // Visits the record's fields against the object, then checks for unknown
  // members when asked to.
  void Read(StructAccess& record);
  const std::vector<std::string>& Errors() const { return errors; }

  using FieldVisitor::Field;
  void Field(const char* name, bool& value) override;
  void Field(const char* name, int& value) override;
  void Field(const char* name, float& value) override;
  void Field(const char* name, std::string& value) override;
  void Field(const char* name, Vec2& value) override;
  void Field(const char* name, Vec3& value) override;
  void Field(const char* name, Color& value) override;
  void Field(const char* name, ListAccess& list) override;
  void Field(const char* name, StructAccess& record) override;
  // Records hold no object references: the member is ignored.
  void Field(const char* name, RefAccess& ref) override;
  // Reads the path only; loading is the asset layer's job.
  void Field(const char* name, AssetRefBase& asset) override;

 protected:
  void VisitTuple(const char* name, TupleAccess& tuple) override;
  void VisitMap(const char* name, MapAccess& map) override;
  void VisitOptional(const char* name, OptionalAccess& optional) override;
  void VisitChoice(const char* name, ChoiceAccess& choice) override;

  // While it lives, the field `name` is the one being read: Value() is its
  // JSON value (null when absent) and the reader's path names it.
  class Member {
   public:
    Member(JsonFieldReader& reader, const char* name);
    ~Member();
    Member(const Member&) = delete;
    Member& operator=(const Member&) = delete;
    const OrderedJson* Value() const { return value; }
    const FieldRule& Rule() const { return rule; }

   private:
    JsonFieldReader* reader;
    const OrderedJson* value;
    size_t pathLength;
    FieldRule rule;
  };

  // Records an error about the field being read: "<path>: <message>".
  void Error(const std::string& message);
  const std::string& Path() const { return path; }
  const JsonReadOptions& Options() const { return options; }

 private:
  // The elements of a tuple being read: each field takes the next one, or
  // every field the lone value that stands for all of them.
  struct TupleState {
    const OrderedJson* Values = nullptr;
    bool Lone = false;
    size_t Next = 0;
    FieldRule Each;  // the tuple's bounds, for elements without their own
  };

  template <class Read>
  void ReadObject(const OrderedJson& object, Read read);
  void ReadVectorMembers(const char* name, const char* const* members, float* values, size_t count);
  void ReadTuple(const OrderedJson& value, TupleAccess& tuple, const FieldRule& rule);
  // Records the record's own problem, when reading its fields found none.
  void CheckProblem(const StructAccess& record, size_t errorsBefore);
  // False, with the error, for a number outside the rule's bounds.
  bool InBounds(double number, const FieldRule& rule, bool whole);
  bool Present(const char* name) const;

  const OrderedJson* current;
  const OrderedJson* element = nullptr;
  size_t elementIndex = 0;
  const std::string* elementKey = nullptr;  // the element's name in a map, null in a list
  TupleState tuple;
  std::vector<std::vector<std::string>> claimed;  // member names read, per open object
  std::string path;
  JsonReadOptions options;
  std::vector<std::string> errors;
};

class JsonRecord {
 public:
  template <class Record>
    requires HasFields<Record>
  static std::string Write(Record& record) { return Dump(ToJson(record)); }
  template <class Record>
    requires HasFields<Record>
  static OrderedJson ToJson(Record& record) {
    OrderedJson object = OrderedJson::object();
    JsonFieldWriter writer(object);
    record.Fields(writer);
    return object;
  }

  // Reads into a copy and assigns it only when the whole document read cleanly.
  template <class Record>
    requires HasFields<Record>
  static JsonReadResult Read(const std::string& text, Record& record) {
    OrderedJson document;
    std::string error;
    if (!Parse(text, document, error)) return {false, error};
    if (!document.is_object()) return {false, "expected a JSON object"};
    Record copy = record;
    JsonFieldReader reader(document, "", RecordOptions());
    detail::RecordAccess<Record> access(copy);
    reader.Read(access);
    if (!reader.Errors().empty()) return {false, reader.Errors().front()};
    record = std::move(copy);
    return {};
  }

  // Reads what can be read: every member that reads correctly is taken; each
  // member in error keeps the value it has in `fallback` and is listed in
  // `badMembers` with its error ("Coin: expected an integer"). Fails, leaving
  // the record as it was, only when the text is not a JSON object.
  template <class Record>
    requires HasFields<Record>
  static JsonReadResult ReadMembers(const std::string& text, Record& record, const Record& fallback,
                                    std::vector<std::pair<std::string, std::string>>& badMembers) {
    badMembers.clear();
    OrderedJson document;
    std::string error;
    if (!Parse(text, document, error)) return {false, error};
    if (!document.is_object()) return {false, "expected a JSON object"};
    Record copy = record;
    JsonFieldReader reader(document, "", RecordOptions());
    detail::RecordAccess<Record> access(copy);
    reader.Read(access);
    if (reader.Errors().empty()) {
      record = std::move(copy);
      return {};
    }
    // Each member in error takes its fallback value whole, not half-read.
    Record fallbackCopy = fallback;
    const OrderedJson fallbackJson = ToJson(fallbackCopy);
    OrderedJson repaired = ToJson(copy);
    for (const std::string& message : reader.Errors()) {
      const std::string member = message.substr(0, message.find_first_of(".[:"));
      bool listed = false;
      for (const auto& bad : badMembers) listed = listed || bad.first == member;
      if (listed) continue;
      badMembers.emplace_back(member, message);
      if (fallbackJson.contains(member)) repaired[member] = fallbackJson[member];
    }
    return Read(Dump(repaired), record);
  }

  // How records are read: absent lists clear, unknown members are ignored,
  // flags read true/false or 1/0.
  static JsonReadOptions RecordOptions() {
    JsonReadOptions options;
    options.BoolsFromOneAndZero = true;
    return options;
  }

  // Reads a content file's text (a skeleton, an effect, an animator, a sprite's
  // settings) into `record`, strictly: every member must be a field and keep
  // its field's rules. Errors name the file and the field ("figure.json:
  // slots[0].color: expected a colour such as {...}"); the record is assigned
  // only when the whole file read cleanly.
  template <class Record>
    requires HasFields<Record>
  static JsonReadResult ReadContent(const std::string& text, const std::string& fileName, Record& record) {
    OrderedJson document;
    std::string error;
    if (!Parse(text, document, error)) return {false, fileName + ": not valid JSON (" + error + ")"};
    if (!document.is_object()) return {false, fileName + ": expected a JSON object"};
    Record copy = record;
    JsonReadOptions options;
    options.UnknownMembersAreErrors = true;
    JsonFieldReader reader(document, "", options);
    detail::RecordAccess<Record> access(copy);
    reader.Read(access);
    if (!reader.Errors().empty()) return {false, fileName + ": " + reader.Errors().front()};
    record = std::move(copy);
    return {};
  }

  // Parses text; false with a readable error ("malformed JSON at byte 12: ...").
  static bool Parse(const std::string& text, OrderedJson& document, std::string& error);
  // JSON text of a value: floats in their shortest round-trip form, invalid
  // UTF-8 replaced by U+FFFD. Compact when indent < 0, else pretty-printed.
  static std::string Dump(const OrderedJson& value, int indent = -1);
};

}  // namespace engine
