// The shop, the collection room and the dressed character played through the
// real game: what a player buys is worn at home and rubbed with in the next
// level, survives a restart, and broken stored progress never sells or shows
// an item wrongly.
#include <gtest/gtest.h>

#include "tests/app/FlowRun.h"

using flow::FlowRun;
using flow::Json;

namespace {

// Each item's widget is named by its kind and id under these paths, such as Skin1, Weapon1 or
// Item1 in the room. The trailing slash lets a test append that name directly.
const std::string Skins = "Canvas/Shop/SkinsPage/Scroll/Content/";
const std::string Weapons = "Canvas/Shop/WeaponsPage/Scroll/Content/";
const std::string Strip = "Canvas/CollectionRoom/Strip/Scroll/Content/";

// `gameData` is the stored progress as JSON text. Call this before the first Play that should read
// it; a later Play on the same run without it continues from what the earlier one saved, which is
// how these tests make a restart.
void Returning(FlowRun& run, const std::string& gameData) {
  run.SeedSettings([&](engine::StoredSettings& s) { flow::ReturningPlayer(s, gameData); });
}

// From the launch to the shop, opened from the home screen.
const std::string OpenShop = "wait 7\ntap action:Shop.Show\nwait 1\n";

// Taps the Buy button of `item` (a path in the shop or the room) and waits for
// the coin counter to count down.
std::string Buy(const std::string& item) { return "tap " + item + "/Buy\nwait 1.2\n"; }

// The dump entry of one item; an empty object (and a failure) when the section lists none.
Json Item(const Json& section, const std::string& type, int id) {
  // A section is null while its screen has never been opened. `section` is const, and the const
  // operator[] of the JSON library needs the key to exist, so `contains` has to be asked before
  // "items" is read.
  if (section.is_object() && section.contains("items"))
    for (const Json& item : section["items"])
      if (item["type"] == type && item["id"] == id) return item;
  // ADD_FAILURE records the failure without ending the test. The empty object then reads as null
  // for whatever field the caller asks, so a check against nullptr would pass on a missing item if
  // the failure were not recorded here.
  ADD_FAILURE() << "no " << type << " " << id << " in " << section.dump().substr(0, 200);
  return Json::object();
}

}  // namespace

// One purse pays for one purchase of each kind: 1200 coins, less 500 for the skin, 300 for the
// weapon and 200 for the decoration, leaves 200. Each dump is taken right after its step, so a
// wrong balance points at the purchase that caused it.
TEST(ShopFlow, BoughtItemsAreWornRubbedWithAndKeptAcrossARestart) {
  FlowRun run("shop-buy");
  Returning(run, R"({"LevelIndex":3,"Levels":[1,2],"SkinIDs":[0],"Coin":1200})");
  // Each raw string ends with a line break before Buy() is joined on, because the script holds one
  // command a line and Buy() starts with its own `tap`.
  ASSERT_EQ(run.Play(R"(wait 7
DUMP home
tap action:Shop.Show
wait 1
DUMP shop
)" + Buy(Skins + "Skin1") +
                     R"(DUMP skin
tap Canvas/Shop/TabWeapons
wait 1
)" + Buy(Weapons + "Weapon1") +
                     R"(DUMP weapon
tap action:Shop.Hide
wait 0.5
DUMP dressed
tap action:CollectionRoom.Show
wait 0.5
)" + Buy(Strip + "Item1") +
                     R"(DUMP room
tap action:CanvasGroup.Close
wait 0.5
tap action:StageController.StartGame
wait 2
press 540 700
move 560 720
DUMP rubbing
release
wait 0.2
DUMP released
)"),
            0)
      << run.Output();

  EXPECT_EQ(run.Dump("home")["shop"], nullptr) << "never opened yet";
  EXPECT_EQ(run.Dump("home")["character"]["skin"], 0);
  // Weapon 0 is held although the seed lists no WeaponIDs. It is not added to the list later
  // either: buying weapon 1 leaves WeaponIDs at [1], while SkinIDs keeps its 0.
  EXPECT_EQ(run.Dump("home")["character"]["weapon"], 0);

  const Json shop = run.Dump("shop")["shop"];
  EXPECT_EQ(shop["open"], true);
  // Tab 1 is the skins page, on which the shop opens; tab 0 is the weapons page.
  EXPECT_EQ(shop["tab"], 1);
  EXPECT_EQ(shop["coinText"], "1200");
  EXPECT_EQ(Item(shop, "Skin", 0)["inUse"], true);
  EXPECT_EQ(Item(shop, "Skin", 1)["buy"], true);
  EXPECT_EQ(Item(shop, "Skin", 1)["price"], "500");
  // Item() returns a copy that is not const, so a key that is absent also reads as null here. The
  // decoration check further down uses `contains` because it demands that the key be absent.
  EXPECT_EQ(Item(shop, "Skin", 4)["levelLock"], nullptr) << "a level item has no level limit";
  const auto ads = run.Events("ads.jsonl");
  bool askedOnOpening = false;
  // The whole event is searched as text, so the placement name counts wherever the event carries
  // it.
  for (const Json& e : ads) askedOnOpening = askedOnOpening || e.dump().find("ShowShop") != std::string::npos;
  EXPECT_TRUE(askedOnOpening) << "an interstitial is asked for when the shop opens";

  const Json skin = run.Dump("skin");
  EXPECT_EQ(skin["gameData"]["Coin"], 700);
  EXPECT_EQ(skin["gameData"]["SkinIDs"], Json::parse("[0, 1]"));
  EXPECT_EQ(skin["gameData"]["SkinID"], 1);
  EXPECT_EQ(Item(skin["shop"], "Skin", 1)["buy"], false) << "a bought skin is not for sale again";
  EXPECT_EQ(Item(skin["shop"], "Skin", 1)["inUse"], true);
  EXPECT_EQ(skin["shop"]["coinText"], "700");
  EXPECT_EQ(skin["character"]["skin"], 1) << "the mannequin wears it";

  const Json weapon = run.Dump("weapon");
  EXPECT_EQ(weapon["shop"]["tab"], 0);
  EXPECT_EQ(weapon["gameData"]["Coin"], 400);
  EXPECT_EQ(weapon["gameData"]["WeaponIDs"], Json::parse("[1]"));
  EXPECT_EQ(weapon["gameData"]["WeaponID"], 1);

  const Json dressed = run.Dump("dressed");
  EXPECT_EQ(dressed["shop"]["open"], false);
  EXPECT_EQ(dressed["character"], Json::parse(R"({"skin": 1, "weapon": 1})")) << "the home screen's hero";

  const Json room = run.Dump("room")["collection"];
  EXPECT_EQ(room["open"], true);
  EXPECT_EQ(room["slot"], 0);
  // One entry for each spot in the room, holding the id of the decoration shown there: decoration
  // 1 in spot 0, and 0 where nothing was placed.
  EXPECT_EQ(room["spots"], Json::parse("[1, 0, 0]"));
  EXPECT_EQ(room["coinText"], "200");
  EXPECT_EQ(Item(room, "Deco", 1)["inUse"], true);
  EXPECT_EQ(Item(room, "Deco", 2)["watch"], true);
  EXPECT_FALSE(Item(room, "Deco", 1).contains("levelLock"));

  // The script dumps this between `press` and `release`, because the eraser exists only while the
  // finger is down.
  const Json rubbing = run.Dump("rubbing");
  EXPECT_EQ(rubbing["stage"], "InGame");
  EXPECT_EQ(rubbing["character"]["weapon"], 1) << "the eraser under the finger";
  EXPECT_EQ(rubbing["character"]["skin"], nullptr) << "no figure on the level's screen";
  EXPECT_EQ(run.Dump("released")["character"]["weapon"], nullptr) << "the tool goes with the finger";

  // A restart keeps everything.
  ASSERT_EQ(run.Play(R"(wait 7
DUMP restart
tap action:Shop.Show
wait 1
DUMP shopAgain
tap action:Shop.Hide
tap action:CollectionRoom.Show
wait 0.5
DUMP roomAgain
)"),
            0)
      << run.Output();
  // This run was not seeded again, so all of it comes from what the first run saved.
  const Json restart = run.Dump("restart");
  EXPECT_EQ(restart["gameData"]["Coin"], 200);
  EXPECT_EQ(restart["gameData"]["SkinIDs"], Json::parse("[0, 1]"));
  // The entry is a string rather than an array of ids. It ends in the decoration just obtained:
  // "0,1" after Item1 here, "0,2" after Item2 in the rewarded video test.
  EXPECT_EQ(restart["gameData"]["DecoItemIDs"][0], "0,1");
  EXPECT_EQ(restart["character"], Json::parse(R"({"skin": 1, "weapon": 1})"));
  EXPECT_EQ(Item(run.Dump("shopAgain")["shop"], "Skin", 1)["inUse"], true);
  EXPECT_EQ(Item(run.Dump("shopAgain")["shop"], "Weapon", 1)["buy"], false);
  EXPECT_EQ(run.Dump("roomAgain")["collection"]["spots"], Json::parse("[1, 0, 0]"));
}

// Balances past 16,777,216, where a float skips whole numbers, count down to
// the exact total in the shop and in the room.
TEST(ShopFlow, TheCoinCountersEndOnTheExactBalanceOfARichPlayer) {
  // Near 100 million a float holds only multiples of 8. After the 500-coin skin the balance is
  // 99999623, which a float would round to 99999624; after the 200-coin decoration it is 99999423,
  // which would become 99999424. Both totals therefore expose a counter that ends on its float
  // value.
  FlowRun run("shop-rich");
  Returning(run, R"({"LevelIndex":3,"Levels":[1,2],"SkinIDs":[0],"Coin":100000123})");
  ASSERT_EQ(run.Play(OpenShop + Buy(Skins + "Skin1") + R"(DUMP skin
tap action:Shop.Hide
wait 0.5
tap action:CollectionRoom.Show
wait 0.5
)" + Buy(Strip + "Item1") +
                     "DUMP room\n"),
            0)
      << run.Output();
  const Json skin = run.Dump("skin");
  EXPECT_EQ(skin["gameData"]["Coin"], 99999623);
  EXPECT_EQ(skin["shop"]["coinText"], "99999623");
  const Json room = run.Dump("room");
  EXPECT_EQ(room["gameData"]["Coin"], 99999423);
  EXPECT_EQ(room["collection"]["coinText"], "99999423");
}

TEST(ShopFlow, BrokenStoredProgressIsRepairedOrIgnoredAndNeverSellsAnItem) {
  FlowRun run("shop-broken");
  // Skin progress shorter and weapon progress longer than the catalogue, a skin
  // in use the catalogue lacks, a locked weapon in use, and a debt of coins.
  Returning(run, R"({"LevelIndex":3,"Levels":[1,2],"SkinIDs":[0],"Coin":-50,"SkinID":42,"WeaponID":3,)"
                 R"("SkinUnlockProgress":[0],"WeaponUnlockProgress":[0,0,0,0,0,0,0,9,9]})");
  ASSERT_EQ(run.Play(R"(wait 7
DUMP home
tap action:Shop.Show
wait 1
DUMP shop
)"),
            0)
      << run.Output();
  const Json home = run.Dump("home");
  EXPECT_EQ(home["stage"], "Home");
  EXPECT_EQ(home["gameData"]["SkinUnlockProgress"].size(), 7u) << "padded to the catalogue";
  EXPECT_EQ(home["gameData"]["WeaponUnlockProgress"].size(), 9u) << "the rest is kept";
  // The stored id stays as it was; only what is worn falls back, to skin 0.
  EXPECT_EQ(home["gameData"]["SkinID"], 42);
  // The two kinds fall back differently: an unknown skin gives skin 0, while a weapon that is not
  // owned leaves the hand empty.
  EXPECT_EQ(home["character"], Json::parse(R"({"skin": 0, "weapon": null})")) << "nothing not owned is worn";

  const Json shop = run.Dump("shop")["shop"];
  EXPECT_EQ(shop["coinText"], "-50");
  // With a balance of -50 no item can be afforded, so the check covers the entire list. No skin is
  // marked in use, not even the owned skin 0, because the stored SkinID is still 42.
  for (const Json& item : shop["items"]) {
    EXPECT_EQ(item["buyEnabled"], false) << item["path"];
    if (item["type"] == "Skin") {
      EXPECT_EQ(item["inUse"], false) << item["path"];
    }
  }
  EXPECT_EQ(Item(shop, "Weapon", 3)["inUse"], false) << "a locked weapon is not marked in use";
  EXPECT_EQ(Item(shop, "Weapon", 3)["buy"], false);

  // The dimmed buy button takes no tap.
  ASSERT_EQ(run.Play(OpenShop + Buy(Skins + "Skin1") + "DUMP after\n"), 0) << run.Output();
  // The script still ends with 0, so the tap itself is not refused; the unchanged coins and skins
  // are what show that nothing was sold.
  const Json after = run.Dump("after");
  EXPECT_EQ(after["gameData"]["Coin"], -50);
  EXPECT_EQ(after["gameData"]["SkinIDs"], Json::parse("[0]"));
}

// A stored progress far below zero once priced skin 2 (100 coins a unit, 3
// units) at -2147483296 and its Buy gave every coin an int holds.
TEST(ShopFlow, StoredProgressOutOfRangeNeitherMintsCoinsNorBreaksTheShop) {
  // The price is 100 times the units left. With -21474837 stored, 3 + 21474837 = 21474840 units
  // cost 2147484000, which wraps in 32 bits to -2147483296. Weapon 2 gets the lowest 32-bit int,
  // where the subtraction alone would already overflow.
  FlowRun run("shop-progress-range");
  Returning(run, R"({"LevelIndex":3,"Levels":[1,2],"SkinIDs":[0],"Coin":1000,)"
                 R"("SkinUnlockProgress":[0,0,-21474837],"WeaponUnlockProgress":[0,0,-2147483648]})");
  ASSERT_EQ(run.Play(OpenShop + "DUMP shop\n" + Buy(Skins + "Skin2") + "DUMP bought\n"), 0) << run.Output();
  const Json shop = run.Dump("shop")["shop"];
  // Repaired to 0, the progress leaves all 3 units to pay: 3 × 100 = 300.
  EXPECT_EQ(Item(shop, "Skin", 2)["price"], "300");
  EXPECT_EQ(Item(shop, "Skin", 2)["videosLeft"], "3");
  EXPECT_EQ(Item(shop, "Weapon", 2)["price"], "300");
  const Json bought = run.Dump("bought")["gameData"];
  EXPECT_EQ(bought["Coin"], 700);
  EXPECT_EQ(bought["SkinIDs"], Json::parse("[0, 2]"));
  // Paying with coins also fills the progress to its full 3 units, the same state as a skin
  // unlocked step by step.
  EXPECT_EQ(bought["SkinUnlockProgress"][2], 3);
  EXPECT_NE(run.Log().find("SkinUnlockProgress[2]: the stored -21474837 is outside 0 to 3; repaired to 0"),
            std::string::npos);
}

TEST(ShopFlow, TheShopOpenedOverALevelKeepsTheFingerOffThePicture) {
  // The two drags cross the screen along both diagonals, so they would rub the picture if the shop
  // let them through.
  FlowRun run("shop-over-level");
  Returning(run, R"({"LevelIndex":3,"Levels":[1,2],"SkinIDs":[0]})");
  ASSERT_EQ(run.Play(R"(wait 7
tap action:StageController.StartGame
wait 2
tap action:Shop.Show
wait 0.5
drag 100 300 980 1700 1
drag 980 300 100 1700 1
release
wait 0.5
DUMP covered
tap action:Shop.Hide
wait 0.5
DUMP back
)"),
            0)
      << run.Output();
  const Json covered = run.Dump("covered");
  EXPECT_EQ(covered["stage"], "InGame");
  EXPECT_EQ(covered["shop"]["open"], true);
  EXPECT_EQ(covered["character"]["weapon"], 0) << "the mannequin holds the sponge; no tool is rubbing";
  // `cards` maps each group to the rubbed fractions of its cards. They must be exactly 0, since
  // even one stroke reaching the level would raise them.
  for (const auto& [group, cards] : covered["cards"].items())
    for (const Json& fraction : cards) EXPECT_EQ(fraction, 0.0) << group;
  const Json back = run.Dump("back");
  EXPECT_EQ(back["isOver"], false);
  EXPECT_EQ(back["shop"]["open"], false);
}

TEST(ShopFlow, RewardedVideosUnlockAWeaponThatIsRubbedWithAndADecoration) {
  FlowRun run("shop-videos");
  Returning(run, R"({"LevelIndex":3,"Levels":[1,2],"SkinIDs":[0]})");
  // Rewarded videos load; no interstitial or app-open ad covers the screens.
  const std::string services =
      std::string("--today 2026-12-22 --services ") + RUBOUT_SOURCE_DIR + "/tests/app/rewarded_ads.json";
  // The video has no close button yet after one second, so the script waits 7 s before `ad close`.
  // The wait after it leaves time for the reward to reach the shop before the next dump.
  const std::string watch = "tap " + Weapons + "Weapon2/Watch\nwait 7\nad close\nwait 4\n";
  ASSERT_EQ(
      run.Play(OpenShop + "tap Canvas/Shop/TabWeapons\nwait 1\nDUMP before\n" + watch + "DUMP one\n" + watch +
                   "wait 1\nDUMP two\ntap action:Shop.Hide\nwait 0.5\n"
                   "tap action:CollectionRoom.Show\nwait 0.5\ntap " +
                   Strip +
                   "Item2/Watch\nwait 7\nad close\nwait 1\n"
                   "DUMP room\ntap action:CanvasGroup.Close\nwait 0.5\n"
                   "tap action:StageController.StartGame\nwait 2\npress 540 700\nmove 560 720\nDUMP rubbing\nrelease\n",
               services),
      0)
      << run.Output();
  Json before = Item(run.Dump("before")["shop"], "Weapon", 2);
  EXPECT_EQ(before["watch"], true);
  EXPECT_EQ(before["videosLeft"], "2");
  EXPECT_EQ(before["price"], "300");

  const Json one = run.Dump("one");
  EXPECT_EQ(Item(one["shop"], "Weapon", 2)["videosLeft"], "1") << "the label counts down";
  // Weapon 2 costs 300 for 2 units, 150 each, so one watched video leaves 150 to pay. It is not
  // owned until the second video completes the progress.
  EXPECT_EQ(Item(one["shop"], "Weapon", 2)["price"], "150") << "the rest is cheaper";
  EXPECT_EQ(one["gameData"]["WeaponUnlockProgress"][2], 1);
  EXPECT_EQ(one["gameData"]["WeaponIDs"], Json::array());

  const Json two = run.Dump("two");
  EXPECT_EQ(two["gameData"]["WeaponIDs"], Json::parse("[2]"));
  EXPECT_EQ(two["gameData"]["WeaponID"], 2);
  EXPECT_EQ(Item(two["shop"], "Weapon", 2)["watch"], false);
  EXPECT_EQ(Item(two["shop"], "Weapon", 2)["inUse"], true);
  EXPECT_EQ(two["character"]["weapon"], 2) << "the mannequin holds the brush";
  // Three videos are watched in this run, but only the weapon's two carry this placement; the
  // decoration's must not be counted here.
  int rewarded = 0;
  for (const Json& e : run.Events("ads.jsonl"))
    rewarded += e.dump().find("GetShopItem") != std::string::npos && e["event"] == "rewarded show";
  EXPECT_EQ(rewarded, 2) << "each video was asked for with its placement";

  const Json room = run.Dump("room");
  EXPECT_EQ(room["collection"]["spots"], Json::parse("[2, 0, 0]")) << "the clock hangs on the wall after one video";
  EXPECT_EQ(room["gameData"]["DecoItemIDs"][0], "0,2");

  EXPECT_EQ(run.Dump("rubbing")["character"]["weapon"], 2) << "the brush under the finger in the next level";
}
