/*
 * Checks that records of plain members can be written as JSON and read back, with exact text,
 * exact error messages and no half-read result. A record names its members in a Fields method, and
 * the visitor passed to it serves both writing and reading, so names, order and types come from
 * one list. The sample records are a game's progress and a mix of the supported kinds of field.
 * The tests go from whole documents and round trips to missing members, wrong values and text that
 * is not JSON, and end with the indented dump of a free JSON value.
 */
#include "engine/storage/JsonRecord.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

// The progress record as the game declares it: these members, in this order.
struct GameData {
  int ChestKey = 0;
  int Coin = 0;
  int BestScore = 0;
  int LevelCycleCount = 0;
  int LevelIndex = 0;
  std::vector<int> Levels{1};
  int SkinID = 0;
  int WeaponID = 0;
  int LastUnlockItemByLevel = -1;
  std::vector<int> SkinIDs{0};
  std::vector<int> SkinUnlockProgress;
  std::vector<int> WeaponIDs;
  std::vector<int> WeaponUnlockProgress;
  std::vector<int> DecoItemInUseIDs;
  std::vector<std::string> DecoItemIDs;
  std::vector<int> ListLevelSpecialPlayed;

  // The order of these calls is the order of the members in the written document, so moving one
  // breaks the byte-for-byte test. The strings are the stored names: after a rename, the value in
  // an existing document counts as an unknown member and is skipped.
  void Fields(FieldVisitor& v) {
    v.Field("ChestKey", ChestKey);
    v.Field("Coin", Coin);
    v.Field("BestScore", BestScore);
    v.Field("LevelCycleCount", LevelCycleCount);
    v.Field("LevelIndex", LevelIndex);
    v.Field("Levels", Levels);
    v.Field("SkinID", SkinID);
    v.Field("WeaponID", WeaponID);
    v.Field("LastUnlockItemByLevel", LastUnlockItemByLevel);
    v.Field("SkinIDs", SkinIDs);
    v.Field("SkinUnlockProgress", SkinUnlockProgress);
    v.Field("WeaponIDs", WeaponIDs);
    v.Field("WeaponUnlockProgress", WeaponUnlockProgress);
    v.Field("DecoItemInUseIDs", DecoItemInUseIDs);
    v.Field("DecoItemIDs", DecoItemIDs);
    v.Field("ListLevelSpecialPlayed", ListLevelSpecialPlayed);
  }
  // The defaulted comparison covers each member, so a field added later takes part in the equality
  // checks without further work.
  bool operator==(const GameData&) const = default;
};

// A new game with two skins, two weapons and one decoration slot.
GameData NewGame() {
  // Levels, SkinIDs and LastUnlockItemByLevel keep the defaults of the struct. The lines below set
  // just what differs from them.
  GameData data;
  data.LevelIndex = 1;
  data.SkinUnlockProgress = {0, 0};
  data.WeaponUnlockProgress = {0, 0};
  data.DecoItemInUseIDs = {0};
  data.DecoItemIDs = {"0"};
  return data;
}

// The adjacent literals join into one line without spaces or breaks. Empty lists are written as []
// and not left out, which matters because an absent list and an empty one must read alike.
const char* const kNewGameDocument =
    R"({"ChestKey":0,"Coin":0,"BestScore":0,"LevelCycleCount":0,"LevelIndex":1,"Levels":[1],)"
    R"("SkinID":0,"WeaponID":0,"LastUnlockItemByLevel":-1,"SkinIDs":[0],"SkinUnlockProgress":[0,0],)"
    R"("WeaponIDs":[],"WeaponUnlockProgress":[0,0],"DecoItemInUseIDs":[0],"DecoItemIDs":["0"],)"
    R"("ListLevelSpecialPlayed":[]})";

// The values are not consecutive, so a round trip has to carry the 3 itself.
enum class Mood { Calm = 0, Angry = 3 };

// A record with its own Fields can be a member of another record or an element of a list, and
// error paths lead through it, as in Stickers[1].Offset.x.
struct Sticker {
  std::string Label;
  Vec2 Offset;
  void Fields(FieldVisitor& v) {
    v.Field("Label", Label);
    v.Field("Offset", Offset);
  }
  bool operator==(const Sticker&) const = default;
};

// Every kind of field a record may hold.
struct Everything {
  bool NoAds = false;
  float Volume = 0.8f;
  std::string Name = "player";
  // Three different defaults show which axis a partial read touched: a document with just y set to
  // 9 must leave {1, 9, 3}.
  Vec3 Spot{1, 2, 3};
  Color Tint{0.5f, 0.25f, 1, 1};
  Mood Feeling = Mood::Calm;
  Sticker Badge;
  std::vector<Sticker> Stickers;
  std::vector<bool> Flags;
  std::vector<std::vector<int>> Grid;
  std::vector<float> Speeds;

  void Fields(FieldVisitor& v) {
    v.Field("NoAds", NoAds);
    v.Field("Volume", Volume);
    v.Field("Name", Name);
    v.Field("Spot", Spot);
    v.Field("Tint", Tint);
    v.Field("Feeling", Feeling);
    v.Field("Badge", Badge);
    v.Field("Stickers", Stickers);
    v.Field("Flags", Flags);
    v.Field("Grid", Grid);
    v.Field("Speeds", Speeds);
  }
  bool operator==(const Everything&) const = default;
};

TEST(JsonRecord, NewGameDocumentIsWrittenByteForByte) {
  GameData data = NewGame();
  EXPECT_EQ(JsonRecord::Write(data), kNewGameDocument);
}

TEST(JsonRecord, NewGameDocumentReadsBackToTheSameRecord) {
  GameData read;
  // Values the document must replace: Coin goes from 99 to 0, and Levels becomes {1}, not {7, 8,
  // 1}.
  read.Coin = 99;
  read.Levels = {7, 8};
  ASSERT_TRUE(JsonRecord::Read(kNewGameDocument, read));
  EXPECT_EQ(read, NewGame());
}

TEST(JsonRecord, EveryFieldKindRoundTrips) {
  Everything original;
  original.NoAds = true;
  original.Volume = 0.1f;
  // Covers characters that need escaping in JSON, a control character with no short escape, and a
  // three-byte UTF-8 character.
  original.Name = "quote \" backslash \\ newline \n tab \t bell \x07 snowman \xE2\x98\x83";
  original.Spot = {-1.5f, 1e-7f, 3.4e38f};
  original.Tint = {0.3f, 0.6f, 0.9f, 0.2f};
  original.Feeling = Mood::Angry;
  original.Badge = {"gold", {2, -3}};
  original.Stickers = {{"a", {0.1f, 0.2f}}, {"b", {}}};
  original.Flags = {true, false, true};
  // An empty inner list must keep its place between the others, and both ends of the int range
  // must come back exactly.
  original.Grid = {{1, 2}, {}, {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}};
  // One third has no finite decimal form, and 16777217 is 2^24 + 1, which a float holds as
  // 16777216. The text must still bring back the same floats.
  original.Speeds = {1.0f / 3.0f, 100.0f, -0.0f, 16777217.0f};

  const std::string text = JsonRecord::Write(original);
  Everything read;
  JsonReadResult result = JsonRecord::Read(text, read);
  ASSERT_TRUE(result) << result.Error << "\n" << text;
  EXPECT_EQ(read, original) << text;
  // Comparing the text catches what == lets through: -0.0f equals 0.0f, but a written sign that
  // got lost in reading would change the second text.
  EXPECT_EQ(JsonRecord::Write(read), text);
}

TEST(JsonRecord, FloatsUseTheirShortestForm) {
  Everything record;
  // Widened to double, 0.1f is about 0.10000000149. The text must have the short form that reads
  // back to the same float, and whole numbers such as 100 carry no decimal point.
  record.Volume = 0.1f;
  record.Speeds = {2.5f, 100.0f, 1e-10f};
  const std::string text = JsonRecord::Write(record);
  EXPECT_NE(text.find(R"("Volume":0.1,)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("Speeds":[2.5,100,1e-10])"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("Spot":{"x":1,"y":2,"z":3})"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("Tint":{"r":0.5,"g":0.25,"b":1,"a":1})"), std::string::npos) << text;
}

TEST(JsonRecord, InvalidUtf8IsReplacedSoTheDocumentStaysReadable) {
  Everything record;
  // The length is given as 5 bytes: o, k, a byte that UTF-8 never uses, the start of a two-byte
  // character, and a bracket that cannot continue it. The two bad bytes each become U+FFFD, and
  // the bracket survives.
  record.Name = std::string("ok\xFF\xC3(", 5);
  const std::string text = JsonRecord::Write(record);
  Everything read;
  ASSERT_TRUE(JsonRecord::Read(text, read)) << text;
  EXPECT_EQ(read.Name, "ok\xEF\xBF\xBD\xEF\xBF\xBD(");
}

TEST(JsonRecord, AbsentScalarsKeepDefaultsAndAbsentListsReadEmpty) {
  // A document from before the lists existed, with an unknown member from later.
  GameData read;
  // Not the default, so the check below shows that an absent scalar keeps what the target held
  // before the read.
  read.Coin = 12;
  ASSERT_TRUE(JsonRecord::Read(R"({"LevelIndex":5,"Future":{"x":[1]}})", read));
  EXPECT_EQ(read.LevelIndex, 5);
  EXPECT_EQ(read.Coin, 12);
  EXPECT_EQ(read.LastUnlockItemByLevel, -1);
  EXPECT_TRUE(read.Levels.empty());   // default [1], but absent reads empty
  EXPECT_TRUE(read.SkinIDs.empty());  // default [0], likewise
  EXPECT_TRUE(read.DecoItemIDs.empty());

  Everything nested;
  // The same rule holds inside nested objects: members that are not mentioned keep their values.
  ASSERT_TRUE(JsonRecord::Read(R"({"Badge":{"Label":"x"},"Spot":{"y":9}})", nested));
  EXPECT_EQ(nested.Badge.Label, "x");
  EXPECT_EQ(nested.Spot, (Vec3{1, 9, 3}));
  EXPECT_FLOAT_EQ(nested.Volume, 0.8f);
}

TEST(JsonRecord, BadDocumentsAreErrorsNamingTheMemberAndLeaveTheRecordUnchanged) {
  struct Case {
    const char* text;
    const char* error;
  };
  // An int ends at 2147483647 and -2147483648, and the first two range cases lie one beyond.
  // 18446744073709551616 is 2^64, too large even for an unsigned 64-bit integer. A fraction is a
  // wrong type, while the whole number -1e300 is out of range. Errors about the document itself
  // name no member.
  const Case cases[] = {
      {R"({"SkinIDs":[0,1,"2"]})", "SkinIDs[2]: expected an integer"},
      {R"({"Coin":1.5})", "Coin: expected an integer"},
      {R"({"Coin":"5"})", "Coin: expected an integer"},
      {R"({"Coin":true})", "Coin: expected an integer"},
      {R"({"Coin":2147483648})", "Coin: integer out of range"},
      {R"({"Coin":-2147483649})", "Coin: integer out of range"},
      {R"({"Coin":18446744073709551616})", "Coin: integer out of range"},
      {R"({"Coin":-1e300})", "Coin: integer out of range"},
      {R"({"Levels":3})", "Levels: expected a list"},
      {R"({"Levels":null})", "Levels: expected a list"},
      {R"({"DecoItemIDs":["0",0]})", "DecoItemIDs[1]: expected a string"},
      {R"([1,2])", "expected a JSON object"},
      {R"("text")", "expected a JSON object"},
  };
  for (const Case& c : cases) {
    GameData read = NewGame();
    // Differs from both the default and a new game, so a reset of the target would show as well as
    // a partial write.
    read.Coin = 42;
    JsonReadResult result = JsonRecord::Read(c.text, read);
    EXPECT_FALSE(result) << c.text;
    EXPECT_EQ(result.Error, c.error) << c.text;
    GameData expected = NewGame();
    expected.Coin = 42;
    EXPECT_EQ(read, expected) << c.text;
  }
}

TEST(JsonRecord, NestedAndTypedMembersNameTheirFullPath) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The path grows with the nesting, using brackets for list positions from 0 and dots for
  // members. 1e39 fits a double but not a float, whose largest value is about 3.4e38. For a flag,
  // 1.0 is refused although 1 is accepted.
  const Case cases[] = {
      {R"({"Stickers":[{"Label":"a"},{"Offset":{"x":"1"}}]})", "Stickers[1].Offset.x: expected a number"},
      {R"({"Badge":[]})", "Badge: expected an object"},
      {R"({"Spot":[1,2,3]})", R"(Spot: expected an object with "x", "y", "z")"},
      {R"({"Flags":[true,2]})", "Flags[1]: expected true, false, 1 or 0"},
      {R"({"Grid":[[1],[2,null]]})", "Grid[1][1]: expected an integer"},
      {R"({"Volume":1e39})", "Volume: number out of range"},
      {R"({"NoAds":"1"})", "NoAds: expected true, false, 1 or 0"},
      {R"({"NoAds":1.0})", "NoAds: expected true, false, 1 or 0"},
  };
  for (const Case& c : cases) {
    Everything read;
    JsonReadResult result = JsonRecord::Read(c.text, read);
    EXPECT_FALSE(result) << c.text;
    EXPECT_EQ(result.Error, c.error) << c.text;
    // Some cases hold good values ahead of the bad one, such as the first sticker, and those must
    // not stay in the record either.
    EXPECT_EQ(read, Everything{}) << c.text;
  }
}

// A stored flag is 1 or 0 by the stored-data conventions, true or false as
// the record writes it: both forms read.
TEST(JsonRecord, AFlagReadsTrueFalseOneOrZero) {
  const std::pair<const char*, bool> cases[] = {
      {R"({"NoAds":1})", true}, {R"({"NoAds":0})", false}, {R"({"NoAds":true})", true}, {R"({"NoAds":false})", false}};
  for (const auto& [text, expected] : cases) {
    // Starting from both states proves the value was really read: a 0 read into a flag that is
    // already false would pass even if nothing were stored.
    for (const bool before : {false, true}) {
      Everything read;
      read.NoAds = before;
      ASSERT_TRUE(JsonRecord::Read(text, read)) << text;
      EXPECT_EQ(read.NoAds, expected) << text;
    }
  }
  Everything read;
  ASSERT_TRUE(JsonRecord::Read(R"({"Flags":[1,0,true]})", read));
  EXPECT_EQ(read.Flags, (std::vector<bool>{true, false, true}));
}

TEST(JsonRecord, GarbageIsAMalformedDocumentError) {
  // The explicit length keeps the zero byte in the text, which would otherwise end right before
  // it. Invalid UTF-8 is an error when reading, although writing replaces it. The last input is a
  // byte order mark with no document after it.
  const std::string inputs[] = {"",
                                "{",
                                "{\"Coin\":}",
                                "nul",
                                "{\"Coin\":1}}",
                                std::string("{\"a\0\":1}", 9),
                                "{\"Name\":\"\xFF\"}",
                                "\xEF\xBB\xBF"};
  for (const std::string& input : inputs) {
    GameData read = NewGame();
    JsonReadResult result = JsonRecord::Read(input, read);
    EXPECT_FALSE(result) << input;
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    // The parser's own wording after it is left open.
    EXPECT_EQ(result.Error.rfind("malformed JSON: ", 0), 0u) << result.Error;
    EXPECT_EQ(read, NewGame());
  }
}

TEST(JsonRecord, DumpIndentsForPeopleAndKeepsPlainListsOnOneLine) {
  // This JSON kind keeps insertion order, so name comes before position and children in the
  // output.
  OrderedJson value = {{"name", "Cloud"}, {"position", {1.5, 2, 0}}, {"children", OrderedJson::array({{{"a", 1}}})}};
  // Each level indents by two spaces. The list of numbers stays on one line, but the list holding
  // an object is spread out.
  EXPECT_EQ(JsonRecord::Dump(value, 2),
            "{\n  \"name\": \"Cloud\",\n  \"position\": [1.5, 2, 0],\n  \"children\": [\n    {\n      \"a\": 1\n"
            "    }\n  ]\n}");
  EXPECT_EQ(JsonRecord::Dump(OrderedJson::object(), 2), "{}");
  // JSON has no way to write NaN, so it comes out as null.
  EXPECT_EQ(JsonRecord::Dump(std::numeric_limits<double>::quiet_NaN()), "null");
}

}  // namespace
}  // namespace engine
