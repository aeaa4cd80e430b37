// The shared helpers: ranged values, angles, segment tests, enumerations,
// shuffling and record bytes.
#include "game/core/Utility.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <set>

#include "game/core/Extensions.h"
#include "game/core/Ranged.h"

namespace {

// The values run from 0 to 3 in this order, and the enum tests rely on it: they pass plain numbers
// as range bounds and cast 9 as a value with no entry.
enum class Fruit { Apple, Pear, Plum, Fig };

}  // namespace

// A specialization has to sit in a namespace that encloses the template, so this one cannot go
// into the unnamed namespace. Pear and Plum carry no description on purpose, which lets the tests
// see the fallback to the name.
template <>
struct game::EnumInfo<Fruit> {
  static constexpr std::array<EnumEntry<Fruit>, 4> Entries{{{Fruit::Apple, "Apple", "A red apple"},
                                                            {Fruit::Pear, "Pear"},
                                                            {Fruit::Plum, "Plum"},
                                                            {Fruit::Fig, "Fig", "Dried fig"}}};
};

namespace {

using game::Utility;
using game::Ranged::rfloat;
using game::Ranged::rint;

TEST(Ranged, ClampsOnConstructionAndOnWriteButNotTheRawValue) {
  EXPECT_EQ(rint(5, 0, 3).Value(), 3);
  EXPECT_EQ(rint(-2, 0, 3).Value(), 0);
  // This constructor takes only the range, and the value then reads as 0.
  rint r(0, 10);
  EXPECT_EQ(r.value(), 0);
  r.Value(-4);
  EXPECT_EQ(r.value(), 0);
  r.Value(14);
  EXPECT_EQ(r.value(), 10);
  EXPECT_TRUE(r.IsMax());
  // The raw value keeps what is written; reading Value clamps it.
  r.value(-7);
  EXPECT_EQ(r.value(), -7);
  EXPECT_EQ(r.Value(), 0);
  EXPECT_TRUE(r.IsMin());

  // The float variant follows the same rules: 2.5 is cut to 1, while 0.25 lies strictly between
  // the ends and so is neither the minimum nor the maximum.
  rfloat f(2.5f, 0.0f, 1.0f);
  EXPECT_FLOAT_EQ(f.Value(), 1.0f);
  f.Value(0.25f);
  EXPECT_FLOAT_EQ(f.value(), 0.25f);
  EXPECT_FALSE(f.IsMin());
  EXPECT_FALSE(f.IsMax());
}

TEST(Ranged, PercentOfMaxAndZeroMax) {
  EXPECT_FLOAT_EQ(rint(3, 0, 4).Percent(), 0.75f);
  // The value is clamped before the division: 9 becomes 4, and 4 / 4 gives 1 rather than 2.25.
  EXPECT_FLOAT_EQ(rint(9, 0, 4).Percent(), 1.0f);
  EXPECT_FLOAT_EQ(rint(0, 0, 0).Percent(), 0.0f);  // no division by zero
}

TEST(Ranged, RandomValuesStayInRangeAndReachBothEnds) {
  // The fixed seed repeats the same draws on each run, so the check that all four values appear
  // cannot fail by chance now and then.
  engine::Random random(7);
  const rint r(0, 2, 5);
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) {
    const int v = r.RandomValue(random);
    ASSERT_GE(v, 2);
    ASSERT_LE(v, 5);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
  // For floats only the bounds are checked, because landing exactly on an end is too rare to
  // expect.
  const rfloat f(0, -1.5f, 1.5f);
  for (int i = 0; i < 200; ++i) {
    const float v = f.RandomValue(random);
    ASSERT_GE(v, -1.5f);
    ASSERT_LE(v, 1.5f);
  }
}

// Zero degrees points along +y and positive angles turn towards -x. The numbers are compared as
// they are, not modulo 360, so {1, -1} must give 225 and the equal turn of -135 would fail.
TEST(UtilityAngles, TurnTowardsAPointAndAVelocity) {
  struct Case {
    engine::Vec2 to;
    float angle;
  };
  for (const Case& c :
       {Case{{1, 1}, -45}, Case{{0, -1}, 180}, Case{{0, 1}, 0}, Case{{-1, 1}, 45}, Case{{1, -1}, 225}}) {
    EXPECT_NEAR(Utility::GetAngleBetweenPos({0, 0}, c.to), c.angle, 1e-4) << c.to.X << "," << c.to.Y;
    EXPECT_NEAR(Utility::GetAngleOfVelocity(c.to), c.angle, 1e-4) << c.to.X << "," << c.to.Y;
  }
  // With y at 0 the two functions part: a velocity along +x gives 0, while a point along +x gives
  // -90. That keeps these inputs out of the shared table above. A zero velocity gives 180, but two
  // equal points give 0.
  EXPECT_FLOAT_EQ(Utility::GetAngleOfVelocity({2, 0}), 0);
  EXPECT_FLOAT_EQ(Utility::GetAngleOfVelocity({-2, 0}), 180);
  EXPECT_FLOAT_EQ(Utility::GetAngleOfVelocity({0, 0}), 180);
  EXPECT_FLOAT_EQ(Utility::GetAngleBetweenPos({3, 3}, {3, 3}), 0);  // no direction, no NaN
  // Along x the turn is a quarter either way.
  EXPECT_NEAR(Utility::GetAngleBetweenPos({0, 0}, {1, 0}), -90, 1e-4);
}

TEST(UtilityAngles, AngleBetweenVectorsIsTheShortWayRound) {
  EXPECT_NEAR(Utility::GetAngleBetweenVectors({1, 1}, {-1, 1}), 90, 1e-4);
  EXPECT_NEAR(Utility::GetAngleBetweenVectors({1, 1}, {1, -1}), 90, 1e-4);  // -45 and 225: 270 the long way
  EXPECT_NEAR(Utility::GetAngleBetweenVectors({0, 1}, {0, -1}), 180, 1e-4);
}

TEST(UtilityForceVector, UnitTowardsTheTargetZeroWhenThereIsNone) {
  // The difference is {3, 4} with length 5, hence 0.6 and 0.8.
  const engine::Vec2 v = Utility::GetForceVector({1, 1}, {4, 5});
  EXPECT_FLOAT_EQ(v.X, 0.6f);
  EXPECT_FLOAT_EQ(v.Y, 0.8f);
  EXPECT_EQ(Utility::GetForceVector({2, 2}, {2, 2}), engine::Vec2{});
  // These points differ by about one millionth, so a test for exact equality would miss them and
  // return a full unit vector.
  EXPECT_EQ(Utility::GetForceVector({2, 2}, {2, 2.000001f}), engine::Vec2{});
  EXPECT_EQ(Utility::GetForceVector(nullptr, nullptr), engine::Vec2{});
}

TEST(UtilitySegments, CrossingsEndPointsAndParallels) {
  struct Case {
    engine::Vec2 a1, a2, b1, b2;
    bool withEnds, withoutEnds;
  };
  const Case cases[] = {
      {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, true},     // crossing at both middles
      {{0, 0}, {1, 1}, {1, 1}, {2, 0}, false, false},   // meeting at an end point
      {{0, 0}, {2, 0}, {0, 1}, {2, 1}, false, false},   // parallel
      {{0, 0}, {1, 0}, {3, -1}, {3, 1}, false, false},  // the lines cross, the segments do not
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utility::AreLinesIntersecting(c.a1, c.a2, c.b1, c.b2, true), c.withEnds);
    EXPECT_EQ(Utility::AreLinesIntersecting(c.a1, c.a2, c.b1, c.b2, false), c.withoutEnds);
  }
}

TEST(UtilitySegments, LinesIn3D) {
  // Starting from a value that no case produces makes it visible when a call overwrites the
  // output.
  engine::Vec3 at{9, 9, 9};
  // Each line is a point followed by a direction, not two points. The second runs through {2, -1,
  // 0} along y and meets the x axis at x = 2; read as two points it would meet it at x = 1.
  EXPECT_TRUE(Utility::LineLineIntersection(at, {0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {0, 1, 0}));
  EXPECT_NEAR(at.X, 2, 1e-5);
  EXPECT_NEAR(at.Y, 0, 1e-5);
  EXPECT_FALSE(Utility::LineLineIntersection(at, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}));  // parallel
  // A failed call clears the output to zero instead of leaving the 2 from the call before.
  EXPECT_EQ(at, engine::Vec3{});
  EXPECT_FALSE(Utility::LineLineIntersection(at, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}));  // skew
}

TEST(UtilityEnums, LengthRandomDrawsAndDescriptions) {
  EXPECT_EQ(Utility::GetEnumLength<Fruit>(), 4);
  engine::Random random(3);
  const std::array<Fruit, 1> noPear{Fruit::Pear};
  std::set<Fruit> seen;
  for (int i = 0; i < 200; ++i) {
    // The range starts at 1, and an upper bound of -1 sets no limit, as Fig, the last value, is
    // still drawn.
    const Fruit f = Utility::GetRandomEnum<Fruit>(random, 1, -1, noPear);
    ASSERT_NE(f, Fruit::Apple);  // below `from`
    ASSERT_NE(f, Fruit::Pear);   // excepted
    seen.insert(f);
  }
  EXPECT_EQ(seen, (std::set<Fruit>{Fruit::Plum, Fruit::Fig}));
  // Every value in the range excepted: no endless draw.
  const std::array<Fruit, 2> both{Fruit::Apple, Fruit::Pear};
  // The upper bound is exclusive: 0 to 2 holds just Apple and Pear. With both excepted the result
  // is Apple, the start of the range, although it is on the excepted list.
  EXPECT_EQ(Utility::GetRandomEnum<Fruit>(random, 0, 2, both), Fruit::Apple);

  EXPECT_EQ(game::ToDescription(Fruit::Apple), "A red apple");
  EXPECT_EQ(game::ToDescription(Fruit::Plum), "Plum");
  // A value without an entry is described by its number.
  EXPECT_EQ(game::ToDescription(static_cast<Fruit>(9)), "9");
}

TEST(Extensions, ShuffleKeepsTheItemsAndLeavesShortListsAlone) {
  engine::Random random(11);
  std::vector<int> empty;
  game::Shuffle(empty, random);
  EXPECT_TRUE(empty.empty());
  std::vector<int> one{5};
  game::Shuffle(one, random);
  EXPECT_EQ(one, std::vector<int>{5});

  // Every order of three items comes up, and only orders of the same items.
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 300; ++i) {
    std::vector<int> list{1, 2, 3};
    game::Shuffle(list, random);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
    orders.insert(list);
  }
  // Three different items have 3 * 2 * 1 = 6 orders.
  EXPECT_EQ(orders.size(), 6u);
}

struct Sample {
  int Coins = 0;
  std::string Name;
  // This is the one place that names the members for the record, so a member left out here would
  // not survive the round trip.
  void Fields(engine::FieldVisitor& v) {
    v.Field("Coins", Coins);
    v.Field("Name", Name);
  }
};

TEST(UtilityBytes, RecordsRoundTripAndMissingOnesGiveNothing) {
  const Sample sample{42, "fig"};
  const auto bytes = Utility::ObjectToByteArray(&sample);
  ASSERT_TRUE(bytes);
  const auto back = Utility::ByteArrayToObject<Sample>(*bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Coins, 42);
  EXPECT_EQ(back->Name, "fig");
  EXPECT_FALSE(Utility::ObjectToByteArray<Sample>(nullptr));
  EXPECT_FALSE(Utility::ByteArrayToObject<Sample>({}));
  // The text is kept in a named variable because the span below only points into it.
  const std::string junk = "{not json";
  EXPECT_FALSE(
      Utility::ByteArrayToObject<Sample>(std::span(reinterpret_cast<const uint8_t*>(junk.data()), junk.size())));
}

TEST(UtilityFiles, SavesToTheDataFolderAndCountsByExtension) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("rubout-utility-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const Utility utility(folder.string());
  const std::vector<uint8_t> data{1, 2, 3};
  EXPECT_TRUE(utility.SaveFileToLocal(data, "a.png"));
  EXPECT_TRUE(utility.SaveFileToLocal(data, "b.png"));
  EXPECT_TRUE(utility.SaveFileToLocal(data, "c.json"));
  EXPECT_EQ(std::filesystem::file_size(folder / "a.png"), 3u);
  EXPECT_EQ(Utility::DirCount(folder.string(), "png"), 2);
  EXPECT_EQ(Utility::DirCount(folder.string(), "json"), 1);
  EXPECT_EQ(Utility::DirCount((folder / "missing").string(), "png"), 0);
  // Saving does not create the folder; a missing one makes it return false.
  EXPECT_FALSE(Utility((folder / "missing").string()).SaveFileToLocal(data, "x.png"));
  std::filesystem::remove_all(folder);
}

}  // namespace
