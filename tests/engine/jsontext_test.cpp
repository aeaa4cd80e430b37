/*
 * Checks the limit on how deep JSON may nest and the parsing helper that reports malformed text.
 * The depth check works on the raw text and must tell brackets in strings from real ones. Five
 * readers, for records, templates, sprite settings, particle effects and skeletons, must then
 * refuse an overly deep document with that same reason.
 */
#include "engine/storage/JsonText.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/Template.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/render/SpriteFile.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/storage/JsonRecord.h"

namespace {

using namespace engine;

// Nested(2, "1") gives [[1]].
std::string Nested(int depth, const std::string& inside = "") {
  return std::string(depth, '[') + inside + std::string(depth, ']');
}

TEST(JsonText, NestingIsCountedOutsideStringsOnly) {
  struct Case {
    std::string text;
    bool accepted;
  };
  // An outer object or list takes one level itself, so MaxJsonDepth - 1 lists inside it just fit
  // and MaxJsonDepth do not.
  const Case cases[] = {
      {Nested(MaxJsonDepth), true},
      {Nested(MaxJsonDepth + 1), false},
      {"{\"a\":" + Nested(MaxJsonDepth - 1) + "}", true},
      {"{\"a\":" + Nested(MaxJsonDepth) + "}", false},
      {"[\"" + std::string(5000, '[') + "\"]", true},      // brackets in a string
      {"[\"\\\"" + std::string(5000, '{') + "\"]", true},  // after an escaped quote
      {"[\"\\\\\"," + Nested(MaxJsonDepth) + "]", false},  // an escaped backslash ends no string
      {std::string(100000, ']'), true},                    // closers alone are the parser's problem
  };
  for (const Case& c : cases) {
    // Cut short because some of the texts are thousands of characters long.
    SCOPED_TRACE(c.text.substr(0, 40));
    EXPECT_EQ(JsonNestingProblem(c.text).empty(), c.accepted);
  }
  // Bytes count from 0: the first 512 brackets fill bytes 0 to 511, and the one too many is at
  // byte 512.
  EXPECT_EQ(JsonNestingProblem(Nested(600)), "nested deeper than 512 levels at byte 512");
}

struct Record {
  std::vector<int> Levels;
  void Fields(FieldVisitor& v) { v.Field("Levels", Levels); }
};

// Every reader of outside JSON refuses a document nested 80,000 deep with the
// reason, instead of running out of stack.
TEST(JsonText, EveryReaderRefusesDeepNestingWithTheReason) {
  // The depth sits under a member that Record does not declare, so even a value that would be
  // skipped has to obey the limit.
  const std::string deep = "{\"a\":" + Nested(80000, "1") + "}";
  const std::function<std::string()> readers[] = {
      [&] {
        Record record;
        return JsonRecord::Read(deep, record).Error;
      },
      [&] {
        std::string error;
        // Readers that return an object signal failure with null, the others with false. The
        // lambdas check that and hand back the reason.
        EXPECT_EQ(Template::Parse(deep, "Level_1", error), nullptr);
        return error;
      },
      [&] {
        SpriteSettings settings;
        std::string error;
        EXPECT_FALSE(ParseSpriteSettings(deep, "sun.json", settings, error));
        return error;
      },
      [&] {
        ParticleEffect effect;
        std::string error;
        EXPECT_FALSE(ParseParticleEffect(deep, "sun.json", effect, error));
        return error;
      },
      [&] {
        std::string error;
        EXPECT_EQ(ParseSkeletonData(deep, "girl.json", nullptr, error), nullptr);
        return error;
      },
  };
  for (const auto& read : readers) EXPECT_NE(read().find("nested deeper than 512 levels"), std::string::npos);
}

TEST(JsonText, ParsesBothJsonKindsAndNamesMalformedText) {
  nlohmann::json plain;
  nlohmann::ordered_json ordered;
  std::string error;
  EXPECT_TRUE(ParseJsonText("{\"b\":1,\"a\":[2]}", plain, error));
  EXPECT_TRUE(ParseJsonText("{\"b\":1,\"a\":[2]}", ordered, error));
  // The ordered kind keeps b first as written, where the plain kind sorts its keys.
  EXPECT_EQ(ordered.begin().key(), "b");
  EXPECT_FALSE(ParseJsonText("{\"b\":", plain, error));
  EXPECT_EQ(error.rfind("malformed JSON: parse error", 0), 0u) << error;
}

}  // namespace
