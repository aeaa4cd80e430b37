/*
 * Moves records to and from JSON through the FieldVisitor interface, and turns JSON values into
 * text. The writer and the reader each keep a current object and, inside a list, a pending element
 * that the next field consumes instead of looking up a member by name. The reader also tracks
 * tuple positions, the path for messages and the member names claimed in each open object; it
 * collects errors and carries on, so callers check Errors() afterwards. Dumping is a separate
 * recursive walk over the finished value.
 */
#include "engine/storage/JsonRecord.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/core/NumberText.h"
#include "engine/storage/JsonText.h"

namespace engine {

// ---------------------------------------------------------------- writing

JsonFieldWriter::JsonFieldWriter(OrderedJson& object) : current(&object) {}

// A pending element is handed out once and cleared at the same time. For a list of records, the
// record itself takes the element, and its fields then land in the record's own object by name.
OrderedJson& JsonFieldWriter::Slot(const char* name) {
  if (element) return *std::exchange(element, nullptr);
  return (*current)[name];
}

void JsonFieldWriter::Field(const char* name, bool& value) { Slot(name) = value; }
void JsonFieldWriter::Field(const char* name, int& value) { Slot(name) = value; }
void JsonFieldWriter::Field(const char* name, float& value) { Slot(name) = static_cast<double>(value); }
void JsonFieldWriter::Field(const char* name, std::string& value) { Slot(name) = value; }

void JsonFieldWriter::Field(const char* name, Vec2& value) {
  Slot(name) = OrderedJson{{"x", double{value.X}}, {"y", double{value.Y}}};
}

void JsonFieldWriter::Field(const char* name, Vec3& value) {
  Slot(name) = OrderedJson{{"x", double{value.X}}, {"y", double{value.Y}}, {"z", double{value.Z}}};
}

void JsonFieldWriter::Field(const char* name, Color& value) {
  Slot(name) =
      OrderedJson{{"r", double{value.R}}, {"g", double{value.G}}, {"b", double{value.B}}, {"a", double{value.A}}};
}

void JsonFieldWriter::Field(const char* name, ListAccess& list) {
  // Nested writes add only inside this slot, never to its parent, so the reference stays valid
  // while the elements are written.
  OrderedJson& slot = Slot(name);
  slot = OrderedJson::array();
  const size_t size = list.Size();
  // Every place is made before any is written, because `element` points into the array and a later
  // push_back could move its storage. An element that writes nothing stays null.
  for (size_t i = 0; i < size; ++i) slot.push_back(nullptr);
  for (size_t i = 0; i < size; ++i) {
    element = &slot[i];
    list.Element(i, name, *this);
    // Clears the pointer even if the element wrote nothing; the next field would otherwise write
    // into this list.
    element = nullptr;
  }
}

void JsonFieldWriter::Field(const char* name, StructAccess& record) {
  OrderedJson& slot = Slot(name);
  slot = OrderedJson::object();
  // Fields of the nested record go into its own object; the outer one is put back afterwards so
  // that later fields continue there.
  OrderedJson* saved = std::exchange(current, &slot);
  record.Fields(*this);
  current = saved;
}

void JsonFieldWriter::Field(const char* name, RefAccess&) {
  if (element) Slot(name) = nullptr;  // keeps list positions
}

void JsonFieldWriter::Field(const char* name, AssetRefBase& asset) { Slot(name) = asset.Path; }

// ---------------------------------------------------------------- reading

JsonFieldReader::JsonFieldReader(const OrderedJson& object, std::string pathPrefix, JsonReadOptions options)
    : current(&object), path(std::move(pathPrefix)), options(std::move(options)) {}

// Finds the field's value in one of three places, tried in order: the pending list or map element,
// the next tuple position, or the member of the current object with that name. It extends the path
// to match, so reading "color" in the first of "slots" gives "slots[0].color". The path's length
// is noted first for the destructor to restore.
JsonFieldReader::Member::Member(JsonFieldReader& reader, const char* name)
    : reader(&reader), value(nullptr), pathLength(reader.path.size()), rule(reader.TakeRule()) {
  if (reader.element) {
    value = std::exchange(reader.element, nullptr);
    // The key is cleared along with the element; a list inside this map value would otherwise
    // label its own elements with the key instead of their index.
    if (const std::string* key = std::exchange(reader.elementKey, nullptr))
      reader.path += (reader.path.empty() ? "" : ".") + *key;
    else reader.path += "[" + std::to_string(reader.elementIndex) + "]";
  } else if (reader.tuple.Values) {
    // Advances even past the last element, so that ReadTuple can compare the number of fields with
    // the number of values.
    const size_t index = reader.tuple.Next++;
    // A tuple's bounds apply only to a field that has none of its own.
    if (!std::isfinite(rule.Min) && !std::isfinite(rule.Max)) {
      rule.Min = reader.tuple.Each.Min;
      rule.Max = reader.tuple.Each.Max;
      rule.AboveMin = reader.tuple.Each.AboveMin;
    }
    if (reader.tuple.Lone) {
      value = reader.tuple.Values;
    } else {
      reader.path += "[" + std::to_string(index) + "]";
      if (index < reader.tuple.Values->size()) value = &(*reader.tuple.Values)[index];
    }
  } else {
    if (!reader.path.empty()) reader.path += '.';
    reader.path += name;
    // Claimed whether or not the JSON has the member; ReadObject reports the names left unclaimed.
    if (!reader.claimed.empty()) reader.claimed.back().emplace_back(name);
    if (reader.current->is_object()) {
      auto found = reader.current->find(name);
      if (found != reader.current->end()) value = &*found;
    }
  }
  // Comes after the path has grown, so the message names the missing field itself.
  if (!value && rule.Required && !reader.options.ReferencesOnly) reader.Error("missing");
}

// Members are scoped objects that nest, so cutting back to the saved length removes just what this
// one and anything inside it added.
JsonFieldReader::Member::~Member() { reader->path.resize(pathLength); }

void JsonFieldReader::Error(const std::string& message) { errors.push_back(path + ": " + message); }

// Runs `readMembers` with `object` as the current object, then reports the members nobody claimed.
// Current object, tuple state and claimed names behave as a stack here, so nested objects can be
// read to any depth.
template <class ReadMembers>
void JsonFieldReader::ReadObject(const OrderedJson& object, ReadMembers readMembers) {
  const OrderedJson* saved = std::exchange(current, &object);
  // Inside an object, fields are found by name. With the tuple state left on, an object within a
  // tuple would have its members taken from the tuple's positions.
  const TupleState savedTuple = std::exchange(tuple, TupleState{});
  // Must be tested before the new list of names is added; reserved members are accepted at the top
  // level only.
  const bool outermost = claimed.empty();
  claimed.emplace_back();
  readMembers();
  if (options.UnknownMembersAreErrors && !options.ReferencesOnly) {
    const std::vector<std::string>& names = claimed.back();
    for (const auto& [key, value] : object.items()) {
      if (std::find(names.begin(), names.end(), key) != names.end()) continue;
      if (outermost && std::find(options.ReservedMembers.begin(), options.ReservedMembers.end(), key) !=
                           options.ReservedMembers.end())
        continue;
      // Added directly rather than through Error(), since the path still names the enclosing
      // object and not the unknown key.
      errors.push_back((path.empty() ? key : path + "." + key) + ": unknown field");
    }
  }
  claimed.pop_back();
  current = saved;
  tuple = savedTuple;
}

// A record's own check runs only when its fields added no errors, because a partly read record
// could fail it for a reason already reported.
void JsonFieldReader::CheckProblem(const StructAccess& record, size_t errorsBefore) {
  if (errors.size() != errorsBefore || options.ReferencesOnly) return;
  if (std::string problem = record.Problem(); !problem.empty()) Error(problem);
}

namespace {

// 0.001 rather than 0.001000.
std::string BoundText(double bound) {
  std::string text = std::to_string(bound);
  // to_string writes six decimals, so there is a dot to stop the trimming: 100 goes from
  // "100.000000" to "100." and then to "100".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

// An infinite bound counts as no bound, here and in the messages below.
bool Bounded(const FieldRule& rule) { return std::isfinite(rule.Min) || std::isfinite(rule.Max); }

// Words the rule for the message: bounds 0 and 1 give "expected a number from 0 to 1", while a
// lone minimum of 0 with AboveMin gives "expected a number greater than 0".
std::string ExpectedNumber(const FieldRule& rule, bool whole) {
  std::string expected = whole ? "expected a whole number" : "expected a number";
  const bool min = std::isfinite(rule.Min), max = std::isfinite(rule.Max);
  if (rule.AboveMin && min)
    return expected + " greater than " + BoundText(rule.Min) + (max ? ", up to " + BoundText(rule.Max) : "");
  if (min && max) return expected + " from " + BoundText(rule.Min) + " to " + BoundText(rule.Max);
  if (min) return expected + " of " + BoundText(rule.Min) + " or more";
  if (max) return expected + " of " + BoundText(rule.Max) + " or less";
  return expected;
}

// Beyond what the type holds: the rule's text when it names an upper bound.
std::string OutOfRange(const FieldRule& rule, bool whole) {
  if (std::isfinite(rule.Max)) return ExpectedNumber(rule, whole);
  return whole ? "integer out of range" : "number out of range";
}

}  // namespace

bool JsonFieldReader::InBounds(double number, const FieldRule& rule, bool whole) {
  const bool ok = (rule.AboveMin ? number > rule.Min : number >= rule.Min) && number <= rule.Max;
  if (!ok) Error(ExpectedNumber(rule, whole));
  return ok;
}

// Peeks in the same order as Member but consumes nothing. A lone value stands for every field of
// its tuple, so it is present for each of them.
bool JsonFieldReader::Present(const char* name) const {
  if (element) return true;
  if (tuple.Values) return tuple.Lone || tuple.Next < tuple.Values->size();
  return current->is_object() && current->contains(name);
}

// The record is matched against the outermost object itself, so no Member is opened and the path
// stays at its prefix.
void JsonFieldReader::Read(StructAccess& record) {
  const size_t errorsBefore = errors.size();
  ReadObject(*current, [&] { record.Fields(*this); });
  CheckProblem(record, errorsBefore);
}

void JsonFieldReader::Field(const char* name, bool& value) {
  // Opened before the early return, as in the other readers: even a skipped field has to use up
  // its element and its rule.
  Member member(*this, name);
  const OrderedJson* v = member.Value();
  if (!v || options.ReferencesOnly) return;
  if (v->is_boolean()) {
    value = v->get<bool>();
    return;
  }
  // Only integers qualify: 1.0 is stored as a float and gets the error.
  if (options.BoolsFromOneAndZero && v->is_number_integer() && (*v == 0 || *v == 1)) {
    value = *v == 1;
    return;
  }
  return Error(options.BoolsFromOneAndZero ? "expected true, false, 1 or 0" : "expected true or false");
}

void JsonFieldReader::Field(const char* name, int& value) {
  Member member(*this, name);
  const OrderedJson* v = member.Value();
  if (!v || options.ReferencesOnly) return;
  const FieldRule& rule = member.Rule();
  // The parser stores non-negative integers as unsigned, and is_number_integer() is true for those
  // too. They go first so that a value beyond the signed 64-bit range is not read as a negative
  // number.
  if (v->is_number_unsigned()) {
    const auto u = v->get<std::uint64_t>();
    // Checked before the narrowing: 3000000000 is above INT_MAX (2147483647) and would not fit an
    // int.
    if (u > static_cast<std::uint64_t>(INT_MAX)) return Error(OutOfRange(rule, true));
    if (InBounds(static_cast<double>(u), rule, true)) value = static_cast<int>(u);
  } else if (v->is_number_integer()) {
    const auto i = v->get<std::int64_t>();
    if (i < INT_MIN || i > INT_MAX) return Error(OutOfRange(rule, true));
    if (InBounds(static_cast<double>(i), rule, true)) value = static_cast<int>(i);
  } else if (v->is_number_float() && std::floor(v->get<double>()) == v->get<double>() &&
             std::fabs(v->get<double>()) > INT_MAX) {
    // too large even for the parser's 64-bit integers
    Error(OutOfRange(rule, true));
  } else {
    // Also reached by 2.0 and 1e3, which the parser keeps as floats: a whole value is not enough,
    // it must be written as an integer.
    Error(Bounded(rule) ? ExpectedNumber(rule, true) : "expected an integer");
  }
}

void JsonFieldReader::Field(const char* name, float& value) {
  Member member(*this, name);
  const OrderedJson* v = member.Value();
  if (!v || options.ReferencesOnly) return;
  const FieldRule& rule = member.Rule();
  if (!v->is_number()) return Error(ExpectedNumber(rule, false));
  const double d = v->get<double>();
  // Must precede the cast, since converting a double beyond float's range is undefined. 1e39 stops
  // here.
  if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return Error(OutOfRange(rule, false));
  // The bounds are tested on the double, before rounding: with a maximum of 1, 1.00000001 is
  // refused although it would round to the float 1.
  if (InBounds(d, rule, false)) value = static_cast<float>(d);
}

void JsonFieldReader::Field(const char* name, std::string& value) {
  Member member(*this, name);
  const OrderedJson* v = member.Value();
  if (!v || options.ReferencesOnly) return;
  // Tested before NotEmpty, so a nullable field accepts null even when it refuses an empty string.
  if (v->is_null() && member.Rule().Nullable) return value.clear();
  if (!v->is_string()) return Error("expected a string");
  if (member.Rule().NotEmpty && v->get_ref<const std::string&>().empty()) return Error("cannot be empty");
  value = v->get<std::string>();
}

// Shared by Vec2, Vec3 and Color. `values` arrives holding the current numbers, and each member is
// read as a float field of its own, so an absent or faulty one keeps its number while the others
// are still taken.
void JsonFieldReader::ReadVectorMembers(const char* name, const char* const* members, float* values, size_t count) {
  Member member(*this, name);
  const OrderedJson* v = member.Value();
  if (!v || options.ReferencesOnly) return;
  if (!v->is_object()) {
    // Color is the only caller with four members.
    if (count == 4) return Error("expected a colour such as {\"r\": 1, \"g\": 0.5, \"b\": 0, \"a\": 1}");
    std::string expected = "expected an object with";
    for (size_t i = 0; i < count; ++i) expected += std::string(i ? ", \"" : " \"") + members[i] + "\"";
    return Error(expected);
  }
  // The vector's bounds hold for each of its numbers.
  const FieldRule each{.Min = member.Rule().Min, .Max = member.Rule().Max, .AboveMin = member.Rule().AboveMin};
  // Going through ReadObject gives the vector its own claimed names, so a stray "w" in a Vec2 is
  // reported as unknown when unknown members are errors.
  ReadObject(*v, [&] {
    for (size_t i = 0; i < count; ++i) Field(members[i], values[i], each);
  });
}

void JsonFieldReader::Field(const char* name, Vec2& value) {
  static const char* const members[] = {"x", "y"};
  float values[] = {value.X, value.Y};
  ReadVectorMembers(name, members, values, 2);
  value = {values[0], values[1]};
}

void JsonFieldReader::Field(const char* name, Vec3& value) {
  static const char* const members[] = {"x", "y", "z"};
  float values[] = {value.X, value.Y, value.Z};
  ReadVectorMembers(name, members, values, 3);
  value = {values[0], values[1], values[2]};
}

void JsonFieldReader::Field(const char* name, Color& value) {
  static const char* const members[] = {"r", "g", "b", "a"};
  float values[] = {value.R, value.G, value.B, value.A};
  ReadVectorMembers(name, members, values, 4);
  value = {values[0], values[1], values[2], values[3]};
}

void JsonFieldReader::Field(const char* name, ListAccess& list) {
  Member member(*this, name);
  const OrderedJson* v = member.Value();
  if (!v) {
    if (options.AbsentListsClear && !options.ReferencesOnly) list.Resize(0);
    return;
  }
  if (!v->is_array()) {
    if (!options.ReferencesOnly) Error("expected a list");
    return;
  }
  // The references pass fills lists built earlier and must not resize them. If the sizes differ,
  // elements and JSON values no longer pair up, so the list is skipped.
  if (options.ReferencesOnly && list.Size() != v->size()) return;
  if (member.Rule().NotEmpty && v->empty() && !options.ReferencesOnly) return Error("cannot be empty");
  list.Resize(v->size());
  for (size_t i = 0; i < v->size(); ++i) {
    element = &(*v)[i];
    elementIndex = i;
    list.Element(i, name, *this);
    // If the element read nothing, the pointer would still be set and the next field would take
    // this value.
    element = nullptr;
  }
}

// Unlike the scalar readers, this one and the list reader go on during the references pass,
// because references may lie deeper inside.
void JsonFieldReader::Field(const char* name, StructAccess& record) {
  Member member(*this, name);
  const OrderedJson* v = member.Value();
  if (!v) return;
  if (!v->is_object()) {
    if (!options.ReferencesOnly) Error("expected an object");
    return;
  }
  const size_t errorsBefore = errors.size();
  ReadObject(*v, [&] { record.Fields(*this); });
  CheckProblem(record, errorsBefore);
}

// Reads a record written as an array, one element per field in order, or as one lone value that
// every field receives when the record allows the shorthand. The caller holds the Member, so
// errors carry the tuple's path.
void JsonFieldReader::ReadTuple(const OrderedJson& value, TupleAccess& record, const FieldRule& rule) {
  const bool lone = !value.is_array() && record.Shorthand();
  if (!value.is_array() && !lone) return Error("expected " + record.Form());
  const size_t errorsBefore = errors.size();
  const FieldRule each{.Min = rule.Min, .Max = rule.Max, .AboveMin = rule.AboveMin};
  const TupleState saved = std::exchange(tuple, TupleState{&value, lone, 0, each});
  record.Fields(*this);
  // Taken before the outer tuple's state is restored, which overwrites the count.
  const size_t read = tuple.Next;
  tuple = saved;
  // Catches both directions: for two plain fields, [1] leaves a count of 2 against one value, and
  // [1, 2, 3] a count of 2 against three.
  if (!lone && read != value.size()) return Error("expected " + record.Form());
  CheckProblem(record, errorsBefore);
}

void JsonFieldReader::VisitTuple(const char* name, TupleAccess& record) {
  Member member(*this, name);
  const OrderedJson* v = member.Value();
  if (!v || options.ReferencesOnly) return;
  ReadTuple(*v, record, member.Rule());
}

void JsonFieldReader::VisitMap(const char* name, MapAccess& map) {
  Member member(*this, name);
  const OrderedJson* v = member.Value();
  if (options.ReferencesOnly) return;
  if (!v) {
    if (options.AbsentListsClear) map.Clear();
    return;
  }
  if (!v->is_object()) return Error("expected an object {\"name\": ...}");
  if (member.Rule().NotEmpty && v->empty()) return Error("cannot be empty");
  // Cleared only after the checks above, so a value of the wrong kind leaves the map as it was.
  // From here on only the JSON's keys remain.
  map.Clear();
  for (const auto& [key, item] : v->items()) {
    element = &item;
    // Points at the loop's own key, so it is valid for this round only and is reset below.
    elementKey = &key;
    map.Element(key, *this);
    element = nullptr;
    elementKey = nullptr;
  }
}

void JsonFieldReader::VisitOptional(const char* name, OptionalAccess& optional) {
  // Opens no Member, which would use up the element or tuple position before the visit could read
  // it. An absent optional in a tuple does not advance the count either: [1, 2] fits two plain
  // fields followed by an optional one.
  if (Present(name)) optional.Visit(name, *this);
}

// Accepts one of the known names, selected by its index in Names(), or an array when the choice
// has a full form. Other values get a message listing what is allowed.
void JsonFieldReader::VisitChoice(const char* name, ChoiceAccess& choice) {
  Member member(*this, name);
  const OrderedJson* v = member.Value();
  if (!v || options.ReferencesOnly) return;
  const std::vector<std::string> names = choice.Names();
  std::string known;
  for (const std::string& n : names) known += (known.empty() ? "" : ", ") + n;
  if (v->is_string()) {
    const std::string& written = v->get_ref<const std::string&>();
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == written) return choice.Select(i);
    return Error(std::string("unknown ") + choice.What() + " \"" + written + "\" (known: " + known + ")");
  }
  TupleAccess* full = choice.FullForm();
  if (full && v->is_array()) return ReadTuple(*v, *full, member.Rule());
  Error(full ? std::string("expected a ") + choice.What() + " name or " + full->Form()
             : std::string("expected a ") + choice.What() + ": " + known);
}

// The Member alone does the work: it claims the name, so the strict reader does not call it
// unknown, uses up a list element, and reports a required reference that is absent.
void JsonFieldReader::Field(const char* name, RefAccess&) { Member member(*this, name); }

void JsonFieldReader::Field(const char* name, AssetRefBase& asset) {
  Member member(*this, name);
  const OrderedJson* v = member.Value();
  if (!v || options.ReferencesOnly) return;
  if (!v->is_string()) return Error("expected an asset path (a string)");
  asset.Path = v->get<std::string>();
}

// ---------------------------------------------------------------- text

bool JsonRecord::Parse(const std::string& text, OrderedJson& document, std::string& error) {
  return ParseJsonText(text, document, error);
}

namespace {

// Length of the valid UTF-8 sequence starting at text[i], or 0 when it is not one.
size_t Utf8SequenceLength(const std::string& text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  size_t length;
  unsigned int codePoint;
  if (lead < 0x80) return 1;
  // Lead bytes C0 and C1 are left out because they could only start overlong forms, which is why
  // the check below covers lengths 3 and 4 alone.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is invalid; this also keeps the loop from reading
  // past the end.
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro
    // sign.
    codePoint = (codePoint << 6) | (byte(i + k) & 0x3F);
  }
  // Well-formed bits can still be invalid: E0 80 80 is an overlong zero, ED A0 80 is the surrogate
  // D800, and F4 90 80 80 is 0x110000, past the last code point.
  const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (overlong || surrogate || codePoint > 0x10FFFF) return 0;
  return length;
}

void AppendString(const std::string& text, std::string& out) {
  out += '"';
  // The loop header has no increment: a multi-byte sequence advances by its length and continues,
  // everything else moves one byte at the bottom.
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          static const char hex[] = "0123456789abcdef";
          out += "\\u00";
          out += hex[c >> 4];
          out += hex[c & 0xF];
        } else if (size_t length = Utf8SequenceLength(text, i); length > 0) {
          out.append(text, i, length);
          i += length;
          continue;
        } else {
          // One replacement per bad byte: a text ending in E2 82 gets two, as the scan resumes at
          // the very next byte.
          out += "\xEF\xBF\xBD";  // U+FFFD: the byte is not UTF-8 and JSON text must be
        }
    }
    ++i;
  }
  out += '"';
}

void AppendNumber(double d, std::string& out) {
  if (!std::isfinite(d)) {
    out += "null";  // JSON has no infinities or NaN
    return;
  }
  if (d == 0 && std::signbit(d)) {
    out += "-0.0";  // "-0" would read back as the integer 0
    return;
  }
  out += ShortestNumberText(d);
}

bool IsContainer(const OrderedJson& v) { return v.is_array() || v.is_object(); }

// Writes one value and recurses into its children with `depth` one higher. A negative `indent`
// means compact output.
void AppendValue(const OrderedJson& v, int indent, int depth, std::string& out) {
  // Called only when `indent` is zero or more; a negative one would turn into a huge count in the
  // cast.
  const auto newline = [&](int level) {
    out += '\n';
    out.append(static_cast<size_t>(indent) * static_cast<size_t>(level), ' ');
  };
  switch (v.type()) {
    case OrderedJson::value_t::boolean: out += v.get<bool>() ? "true" : "false"; break;
    case OrderedJson::value_t::number_integer: out += std::to_string(v.get<std::int64_t>()); break;
    case OrderedJson::value_t::number_unsigned: out += std::to_string(v.get<std::uint64_t>()); break;
    case OrderedJson::value_t::number_float: AppendNumber(v.get<double>(), out); break;
    case OrderedJson::value_t::string: AppendString(v.get_ref<const std::string&>(), out); break;
    case OrderedJson::value_t::array: {
      // Lists of plain values stay on one line ([1, 2, 3]); nested ones break.
      const bool multiline = indent >= 0 && std::any_of(v.begin(), v.end(), IsContainer);
      out += '[';
      bool first = true;
      for (const auto& item : v) {
        // With an indent, a flat list separates by comma and space; a broken one needs only the
        // comma, since a newline follows. Compact output has neither.
        if (!first) out += indent >= 0 && !multiline ? ", " : ",";
        first = false;
        if (multiline) newline(depth + 1);
        AppendValue(item, indent, depth + 1, out);
      }
      if (multiline) newline(depth);
      out += ']';
      break;
    }
    case OrderedJson::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, item] : v.items()) {
        if (!first) out += ',';
        first = false;
        if (indent >= 0) newline(depth + 1);
        AppendString(key, out);
        out += indent >= 0 ? ": " : ":";
        AppendValue(item, indent, depth + 1, out);
      }
      // An empty object stays "{}" instead of being split over two lines.
      if (indent >= 0 && !v.empty()) newline(depth);
      out += '}';
      break;
    }
    // Covers null and the library's kinds that have no JSON text, such as binary.
    default: out += "null"; break;
  }
}

}  // namespace

std::string JsonRecord::Dump(const OrderedJson& value, int indent) {
  std::string out;
  AppendValue(value, indent, 0, out);
  return out;
}

}  // namespace engine
