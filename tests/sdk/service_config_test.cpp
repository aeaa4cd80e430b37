// The services configuration: defaults, key-by-key overrides, and errors that
// name the key.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "sdk/ServiceConfig.h"

namespace {

using sdk::Json;
using sdk::ServiceConfig;

std::string DefaultsText() {
  std::ifstream in(std::string(RUBOUT_SOURCE_DIR) + "/content/config/services.json");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Lays an override over the real shipped defaults. The two names are labels for error messages;
// the contents come from the texts beside them.
ServiceConfig::LoadResult WithOverride(const std::string& text) {
  return ServiceConfig::Load("services.json", DefaultsText(), "test.json", text);
}

TEST(ServiceConfig, TheShippedDefaultsGiveEveryKeyAndFillEveryAdInAboutASecond) {
  // Without an override the defaults stand alone, so this also proves that the shipped file passes
  // its own checks.
  ServiceConfig::LoadResult result = ServiceConfig::Load("services.json", DefaultsText());
  ASSERT_TRUE(result.Config) << result.Error;
  const ServiceConfig& c = *result.Config;
  EXPECT_TRUE(c.Bool("mediation.consent"));
  EXPECT_FALSE(c.Bool("mediation.gdpr"));
  EXPECT_FALSE(c.Size("mediation.safeArea"));  // null: the screen
  // These eight sections share the keys for load time and failures, so the dotted path is built
  // from the section and the key.
  for (const char* format : {"mediation.interstitial", "mediation.rewarded", "mediation.banner", "mediation.mrec",
                             "mediation.appOpen", "second.appOpen", "second.interstitial", "second.native"}) {
    SCOPED_TRACE(format);
    EXPECT_LE(c.Number(std::string(format) + ".loadSeconds"), 1.5);
    EXPECT_EQ(c.WholeNumber(std::string(format) + ".failLoads"), 0);
    EXPECT_FALSE(c.Bool(std::string(format) + ".failDisplay"));
  }
  // One picture by default; Sizes gives a list, which may be empty.
  ASSERT_EQ(c.Sizes("second.native.images").size(), 1u);
}

TEST(ServiceConfig, AnOverrideChangesOnlyTheKeysItGives) {
  // Covers the ways of overriding at once: a plain value, one key inside a nested object, a null
  // replaced by a size, and a list made empty.
  ServiceConfig::LoadResult result =
      WithOverride(R"({"mediation": {"gdpr": true, "rewarded": {"failLoads": -1}, "safeArea": [1080, 2000]},
                       "second": {"native": {"images": []}}})");
  ASSERT_TRUE(result.Config) << result.Error;
  const ServiceConfig& c = *result.Config;
  EXPECT_TRUE(c.Bool("mediation.gdpr"));
  EXPECT_TRUE(c.Bool("mediation.consent"));  // untouched neighbour
  // -1 is the lowest value allowed.
  EXPECT_EQ(c.WholeNumber("mediation.rewarded.failLoads"), -1);
  EXPECT_DOUBLE_EQ(c.Number("mediation.rewarded.loadSeconds"), 1);  // same object, other key kept
  EXPECT_DOUBLE_EQ(c.Size("mediation.safeArea")->Height, 2000);
  EXPECT_TRUE(c.Sizes("second.native.images").empty());  // a list replaces, it does not merge
}

TEST(ServiceConfig, BadOverridesAreErrorsNamingTheFileAndTheKey) {
  // `error` need only be a part of the message, so long messages can be cut short here. Most cases
  // keep the file name in front, which checks that the override is blamed and not the defaults.
  struct Case {
    const char* text;
    const char* error;
  };
  // The cases go through unknown keys, missing keys, wrong types and values out of range. Keys
  // inside a list are named with their index, as in store.products[0].price, while a wrong entry
  // in a plain list is reported against the list.
  const Case cases[] = {
      {R"({"mediation": {"rewarded": {"loadSecs": 1}}})", "test.json: mediation.rewarded.loadSecs: unknown key"},
      {R"({"shop": {}})", "test.json: shop: unknown key"},
      {R"({"store": {"result": "maybe"}})",
       "test.json: store.result: expected one of \"success\", \"cancel\", \"fail\", got \"maybe\""},
      {R"({"store": {"products": [{"id": "a.noads", "price": 1, "currency": "EUR", "priceText": "1 €"}]}})",
       "test.json: store.products[0].purchasable: missing"},
      {R"({"store": {"products": [{"id": "a.noads", "price": "1", "currency": "EUR", "priceText": "1 €",
                                   "purchasable": true}]}})",
       "test.json: store.products[0].price: expected a number"},
      {R"({"store": {"products": [7]}})", "test.json: store.products[0]: expected an object, got 7"},
      {R"({"store": {"owned": ["a", 2]}})", "test.json: store.owned: expected a list of texts"},
      {R"({"analytics": {"remote": {"inter_ads_interval": "45"}}})",
       "test.json: analytics.remote: expected an object of numbers"},
      {R"({"analytics": {"fetch": "later"}})", "test.json: analytics.fetch: expected one of"},
      {R"({"mediation": {"initSeconds": "soon"}})",
       "test.json: mediation.initSeconds: expected a number from 0 to 86400, got \"soon\""},
      {R"({"mediation": {"initSeconds": -1}})", "test.json: mediation.initSeconds: expected a number from 0 to 86400"},
      // Values no local service could mean: a delay beyond a day, a density or
      // a picture side beyond 10000, a country that is not two letters.
      {R"({"store": {"resultSeconds": 1e308}})",
       "test.json: store.resultSeconds: expected a number from 0 to 86400, got 1e+308"},
      {R"({"leaderboard": {"signInSeconds": 86401}})", "leaderboard.signInSeconds: expected a number from 0 to 86400"},
      {R"({"mediation": {"banner": {"loadSeconds": 1e9}}})", "mediation.banner.loadSeconds: expected a number from 0"},
      {R"({"mediation": {"density": 10001}})", "test.json: mediation.density: expected a number from 0.1 to 10000"},
      {R"({"second": {"native": {"images": [[1200, 628], [10001, 628]]}}})",
       "second.native.images: expected a list of [width, height] (each from 0 to 10000)"},
      {R"({"mediation": {"safeArea": [1080, 1e6]}})", "mediation.safeArea: expected [width, height] (each from 0 to"},
      {R"({"mediation": {"country": "USA"}})",
       "test.json: mediation.country: expected a country code of two letters, got \"USA\""},
      {R"({"mediation": {"country": "U1"}})", "mediation.country: expected a country code of two letters"},
      {R"({"mediation": {"country": ""}})", "mediation.country: expected a country code of two letters"},
      {R"({"mediation": {"consent": 1}})", "test.json: mediation.consent: expected true or false, got 1"},
      {R"({"mediation": {"interstitial": {"failLoads": 1.5}}})",
       "test.json: mediation.interstitial.failLoads: expected a whole number of at least -1"},
      {R"({"mediation": {"interstitial": {"failLoads": -2}}})", "mediation.interstitial.failLoads: expected"},
      {R"({"mediation": {"safeArea": [1080]}})", "test.json: mediation.safeArea: expected [width, height]"},
      {R"({"second": {"native": {"images": [[1, 2], "big"]}}})", "second.native.images: expected a list of"},
      {R"({"mediation": {"rewarded": 3}})", "test.json: mediation.rewarded: expected an object"},
      {R"({"second": {"appOpen": {"rewardAtSeconds": 3}}})", "second.appOpen.rewardAtSeconds: unknown key"},
      {R"([1, 2])", "test.json: (top level): expected an object"},
      {R"({"mediation": )", "test.json: not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ServiceConfig::LoadResult result = WithOverride(c.text);
    // One bad key refuses the whole configuration; there is no fallback to the defaults.
    EXPECT_FALSE(result.Config);
    EXPECT_NE(result.Error.find(c.error), std::string::npos) << result.Error;
  }
}

TEST(ServiceConfig, ValuesAtTheEndsOfTheirRangeAreTaken) {
  // Both ends are inclusive. 86400 seconds is 24 * 60 * 60, one day, where 86401 is refused above;
  // a picture side may be 0 or 10000, where 10001 is refused. A country code may be in lower case.
  const char* const texts[] = {
      R"({"store": {"resultSeconds": 86400}, "mediation": {"initSeconds": 0, "density": 10000}})",
      R"({"second": {"native": {"images": [[10000, 10000], [0, 0]]}}, "mediation": {"safeArea": [10000, 10000]}})",
      R"({"mediation": {"country": "gb"}})",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const ServiceConfig::LoadResult result = WithOverride(text);
    EXPECT_TRUE(result.Config) << result.Error;
  }
}

TEST(ServiceConfig, AHugeCountryIsRefusedInALineOfItsOwnSize) {
  // Ten megabytes of letters, so the value fails on its length and not on its characters.
  const std::string country(10 * 1024 * 1024, 'U');
  // The raw string ends just after the opening quote of the value; the ordinary string at the end
  // supplies the closing quote and the two braces.
  const ServiceConfig::LoadResult result = WithOverride(R"({"mediation": {"country": ")" + country + "\"}}");
  EXPECT_FALSE(result.Config);
  EXPECT_NE(result.Error.find("mediation.country: expected a country code of two letters"), std::string::npos);
  // Other errors quote the value they got. The limit shows that a huge one is not copied whole
  // into the message.
  EXPECT_LT(result.Error.size(), 200u);
}

TEST(ServiceConfig, DefaultsMustGiveEveryKey) {
  Json defaults = Json::parse(DefaultsText());
  // Removes one key from the parsed defaults and keeps the rest, so the error can have one cause.
  // An override may leave keys out, but defaults may not, as there is nothing beneath them to fill
  // the gap.
  defaults["mediation"]["rewarded"].erase("rewardAtSeconds");
  ServiceConfig::LoadResult result = ServiceConfig::Load("services.json", defaults.dump());
  EXPECT_FALSE(result.Config);
  // Compared whole: the file label, the full dotted key and the reason.
  EXPECT_EQ(result.Error, "services.json: mediation.rewarded.rewardAtSeconds: missing");
}

// Only a regular file of a sensible size is read: a FIFO with no writer would
// hang the start, a device such as /dev/zero would be read for ever.
TEST(ServiceConfig, FilesThatCannotBeReadAreNamedAndNeitherWaitedOnNorReadForEver) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("rubout-services-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // A FIFO that nobody writes to: a plain blocking open for reading would wait for a writer and
  // the test would hang here instead of failing.
  ASSERT_EQ(::mkfifo((dir / "fifo.json").c_str(), 0600), 0);
  // Twice the limit of 1 MB. The content is blanks, since the size has to be refused before the
  // content matters.
  std::ofstream(dir / "huge.json") << std::string(2 * 1024 * 1024, ' ');
  // `why` is the text expected between the brackets of the message. The first is the system's own
  // wording for a missing file; the others are the loader's.
  const struct {
    std::filesystem::path path;
    std::string why;
  } cases[] = {
      {dir / "missing.json", "No such file or directory"},
      {dir / "fifo.json", "it is a FIFO, not a regular file"},
      {dir, "it is a folder, not a regular file"},
      {dir / "huge.json", "longer than 1 MB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    ServiceConfig::LoadResult result =
        ServiceConfig::LoadFiles(std::string(RUBOUT_SOURCE_DIR) + "/content/config/services.json", c.path.string());
    EXPECT_FALSE(result.Config);
    EXPECT_EQ(result.Error, c.path.string() + ": cannot be read (" + c.why + ")");
  }
  std::filesystem::remove_all(dir);
}

TEST(ServiceConfig, ANewSectionIsDeclaredOnceAndCheckedLikeTheOthers) {
  // A schema built by hand, apart from the one ServiceConfig uses: store.owned is a Bool here,
  // while the services file has a list of texts under that key.
  sdk::ConfigSchema schema;
  schema.Key("store.purchaseSeconds", sdk::ValueKind::Number).Key("store.owned", sdk::ValueKind::Bool);
  // Check gives back nothing when all is well and the error text otherwise, so EXPECT_FALSE means
  // no error. The last argument says whether missing keys are errors: true for defaults, false for
  // overrides.
  EXPECT_FALSE(schema.Check(Json::parse(R"({"store": {"purchaseSeconds": 2, "owned": false}})"), true));
  EXPECT_EQ(schema.Check(Json::parse(R"({"store": {"owned": false}})"), true), "store.purchaseSeconds: missing");
  // The same text as the line before, accepted now because a missing key is allowed.
  EXPECT_FALSE(schema.Check(Json::parse(R"({"store": {"owned": false}})"), false));
  EXPECT_EQ(schema.Check(Json::parse(R"({"store": {"owned": "yes"}})"), false),
            "store.owned: expected true or false, got \"yes\"");
}

TEST(ServiceConfig, AnOverrideNestedTooDeepIsAnErrorNamingTheFile) {
  // The brackets balance, so depth is the one thing wrong with this text. A parser that calls
  // itself for every level could run out of stack at 80000, which is why the limit of 512 has to
  // stop it first.
  ServiceConfig::LoadResult result =
      WithOverride("{\"mediation\":" + std::string(80000, '[') + std::string(80000, ']') + "}");
  EXPECT_FALSE(result.Config);
  EXPECT_NE(result.Error.find("test.json: not valid JSON: nested deeper than 512 levels"), std::string::npos)
      << result.Error;
}

}  // namespace
