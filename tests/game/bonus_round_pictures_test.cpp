// The bonus round's pictures come from a shuffled bag: every picture shows
// once before any shows again, the bag outlives the scene (a new round
// component goes on with it), and the seeded random numbers draw it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/gameplay/BonusRound.h"
#include "game/gameplay/Scratch.h"
#include "tests/game/GameTestWorld.h"

namespace {

constexpr int PictureCount = 6;

// The pictures of the round's list, told apart by the sprite the round puts on its canvas.
std::vector<std::shared_ptr<engine::Sprite>> MakePictures() {
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  for (int i = 0; i < PictureCount; ++i)
    sprites.push_back(std::make_shared<engine::Sprite>(std::make_shared<engine::Texture>(4, 4)));
  return sprites;
}

// A bonus round on its own scene object, with its mini-game's picture and the given pictures.
game::BonusRound& MakeRound(engine::World& world, const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
  engine::World::ConstructionScope scope(world);
  engine::Scene& scene = world.Scenes().ActiveScene();
  engine::SceneObject& canvas = scene.CreateObject("BonusCanvas");
  canvas.SetActive(false);
  auto& scratch = canvas.AddComponent<game::Scratch>();
  scratch.image = &scene.CreateObject("Picture", &canvas).AddComponent<engine::Image>();
  auto& round = scene.CreateObject("BonusRound").AddComponent<game::BonusRound>();
  round.scratch = &scratch;
  for (const auto& sprite : sprites) {
    round.pictures.emplace_back();
    round.pictures.back().Asset = sprite;
  }
  return round;
}

// The pictures `rounds` rounds in a row show (positions in the list), the scene
// reloaded (a new round component) before round `reloadBefore`.
std::vector<int> PicturesShown(uint64_t seed, int rounds, int reloadBefore) {
  gametest::GameTestWorld test;
  engine::World& world = test.Launch();
  world.GetRandom().Seed(seed);
  const auto sprites = MakePictures();
  game::BonusRound* round = &MakeRound(world, sprites);
  std::vector<int> shown;
  for (int i = 0; i < rounds; ++i) {
    if (i == reloadBefore) {
      engine::Destroy(round->GetSceneObject());
      test.Tick();
      round = &MakeRound(world, sprites);
    }
    bool done = false;
    round->Offer([&done] { done = true; });
    EXPECT_TRUE(round->IsPlaying()) << "round " << i + 1;
    const auto on = std::find(sprites.begin(), sprites.end(), round->scratch->image->Sprite.Asset);
    EXPECT_NE(on, sprites.end()) << "round " << i + 1 << " shows none of the pictures";
    EXPECT_EQ(round->Picture, on - sprites.begin()) << "round " << i + 1;
    shown.push_back(static_cast<int>(on - sprites.begin()));
    round->Skip();
    EXPECT_TRUE(done) << "round " << i + 1;
  }
  return shown;
}

}  // namespace

TEST(BonusRound, ShowsEveryPictureOnceABagThenStartsANewBag) {
  // The scene reloads mid-bag: the new round goes on with the same bag.
  const std::vector<int> shown = PicturesShown(7, 3 * PictureCount, 4);
  ASSERT_EQ(shown.size(), 3u * PictureCount);
  for (int bag = 0; bag < 3; ++bag) {
    const std::set<int> seen(shown.begin() + bag * PictureCount, shown.begin() + (bag + 1) * PictureCount);
    EXPECT_EQ(seen.size(), static_cast<size_t>(PictureCount)) << "bag " << bag + 1 << " repeats a picture";
    // The picture that closed a bag does not open the next one straight after.
    if (bag > 0) {
      EXPECT_NE(shown[bag * PictureCount], shown[bag * PictureCount - 1]) << "bag " << bag + 1;
    }
  }
  // Not the list's own order every time: the bags are shuffled, each its own way.
  const std::vector<int> first(shown.begin(), shown.begin() + PictureCount);
  const std::vector<int> second(shown.begin() + PictureCount, shown.begin() + 2 * PictureCount);
  const std::vector<int> listed{0, 1, 2, 3, 4, 5};
  EXPECT_FALSE(first == listed && second == listed);
  EXPECT_NE(first, second);

  // The same seed draws the same pictures; another seed another order.
  EXPECT_EQ(PicturesShown(7, 3 * PictureCount, 4), shown);
  EXPECT_NE(PicturesShown(8, 3 * PictureCount, 4), shown);
}

// A picture that did not load is left out of the bag; with none loaded the round moves on at once.
TEST(BonusRound, LeavesUnloadedPicturesOutOfTheBag) {
  gametest::GameTestWorld test;
  engine::World& world = test.Launch();
  auto sprites = MakePictures();
  game::BonusRound& round = MakeRound(world, sprites);
  round.pictures[2].Asset = nullptr;
  std::set<int> seen;
  for (int i = 0; i < PictureCount - 1; ++i) {
    round.Offer([] {});
    seen.insert(round.Picture);
    round.Skip();
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 3, 4, 5}));

  engine::Log::Capture log;
  for (auto& picture : round.pictures) picture.Asset = nullptr;
  bool done = false;
  round.Offer([&done] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_FALSE(round.IsPlaying());
  EXPECT_EQ(round.Picture, -1);
  EXPECT_TRUE(log.Contains("BonusRound: no picture to play; the game moves on"));
}
