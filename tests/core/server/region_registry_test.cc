// The region registry: the reader's rules, the registry order and the company home entry, and
// the loads from the server and from the cache, against loopback fake servers.

#include "core/server/region_registry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/debug_log.h"
#include "core/build_config.h"
#include "core/rest/server_base_url.h"
#include "support/fakes/fake_service.h"
#include "support/fakes/test_network.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/temp_preferences.h"

// A GCC 12 false positive inside the string header: -Wrestrict on "r" + std::to_string(i).
#pragma GCC diagnostic ignored "-Wrestrict"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using Strings = std::vector<std::string>;

// Follows a region list from JSON to the registry in use: each element read or dropped, the list
// sorted and cut, the company home entry put in front, and the result kept in the config and the
// cache. The reader tests call the core functions directly on JSON made by `region`, while the
// `RegistryLoad` tests run whole loads against a loopback server with a manual clock and temporary
// preferences. Lists are mostly compared by their codes alone, which shows membership and order
// together.
Strings codesOf(const std::vector<core::ServerRegion>& regions) {
  Strings out;
  for (const auto& r : regions) out.push_back(r.regionCode);
  return out;
}

json region(std::string code, std::string name, std::string url, json sort = nullptr) {
  json j = {{"region_code", code}, {"display_name", name}, {"base_url", url}};
  // A null `sort` leaves the key out altogether, and the reader then uses its default order of
  // 100.
  if (!sort.is_null()) j["sort_order"] = sort;
  return j;
}

TEST(ServerRegionReader, EdgeCases) {
  const std::string ok = "https://eu.vantyr.test";
  // The reader has three outcomes: a region, an element dropped for breaking a rule, or an error
  // that fails the whole list. These rows cover the first two. Codes are trimmed and lower-cased
  // before they are checked, so " EU_West " is read as "eu_west", and a sort order of 7.9 is cut
  // to 7.
  const struct Case {
    const char* name;
    json map;
    std::optional<std::string> code;  // none: dropped
    int sortOrder = 100;
  } cases[] = {
      {"plain", region("eu", "Europe", ok), "eu"},
      {"one-character code", region("e", "Europe", ok), std::nullopt},
      {"upper case code is lower-cased", region(" EU_West ", "Europe", ok), "eu_west"},
      {"code starting with a digit", region("1eu", "Europe", ok), std::nullopt},
      {"33 characters", region(std::string(33, 'a'), "Europe", ok), std::nullopt},
      {"base_url with a path", region("eu", "Europe", ok + "/api"), std::nullopt},
      {"http base_url", region("eu", "Europe", "http://eu.vantyr.test"), std::nullopt},
      {"user information", region("eu", "Europe", "https://u@eu.vantyr.test"), std::nullopt},
      {"trailing slashes are removed", region("eu", "Europe", ok + "//"), "eu"},
      {"empty display_name", region("eu", "  ", ok), std::nullopt},
      {"missing base_url", json{{"region_code", "eu"}, {"display_name", "E"}}, std::nullopt},
      {"sort order truncated", region("eu", "Europe", ok, 7.9), "eu", 7},
      {"null sort order", region("eu", "Europe", ok, json()), "eu", 100},
  };
  for (const auto& c : cases) {
    auto read = core::readServerRegion(c.map);
    ASSERT_TRUE(read) << c.name;
    // The outer value says that the element was readable, the inner one that it was kept.
    ASSERT_EQ(read->has_value(), c.code.has_value()) << c.name;
    if (!c.code) continue;
    EXPECT_EQ((*read)->regionCode, *c.code) << c.name;
    EXPECT_EQ((*read)->sortOrder, c.sortOrder) << c.name;
    EXPECT_EQ((*read)->baseUrl, ok) << c.name;
  }

  auto textSort = core::readServerRegion(region("eu", "Europe", ok, "5"));
  EXPECT_FALSE(textSort) << "a text sort order makes the whole list unreadable";

  auto names = region("eu", "Europe", ok);
  // Keys are trimmed, a blank name is dropped and a number is turned into text. "fr" is not kept,
  // and the missing "en" is filled from `display_name`, which leaves en, zh and zh_Hant.
  names["display_names"] = {{" zh_Hant ", "歐洲"}, {"fr", "Europe"}, {"ms", "  "}, {"zh", 5}};
  names["is_default"] = "true";
  names["company_list"] = true;
  auto read = core::readServerRegion(names);
  ASSERT_TRUE(read && *read);
  EXPECT_EQ((*read)->displayNames, (std::map<std::string, std::string>{
                                       {"en", "Europe"}, {"zh", "5"}, {"zh_Hant", "歐洲"}}));
  EXPECT_FALSE((*read)->isDefault) << "only the literal true";
  EXPECT_TRUE((*read)->companyList);
  // Compared as text to fix the order of the keys too; a plain JSON object of this library would
  // sort them by name.
  EXPECT_EQ(core::serverRegionJson(**read).dump(),
            R"({"region_code":"eu","display_name":"Europe","display_names":{"en":"Europe",)"
            R"("zh":"5","zh_Hant":"歐洲"},"base_url":"https://eu.vantyr.test","is_default":false,)"
            R"("sort_order":100,"company_list":true})");
  // Writing and reading must be a round trip, so that a region does not change a little each time
  // it is stored.
  auto again = core::readServerRegion(json::parse(core::serverRegionJson(**read).dump()));
  ASSERT_TRUE(again && *again);
  EXPECT_EQ(core::serverRegionJson(**again), core::serverRegionJson(**read));
  // Language and script together are tried first, so "zh_Hant" wins over the plain "zh", whose
  // name is "5". Malay has no name left, so the second call falls back to "Europe".
  EXPECT_EQ(core::regionDisplayName(**read, {"zh", "Hant", "TW"}), "歐洲");
  EXPECT_EQ(core::regionDisplayName(**read, {"ms", "", ""}), "Europe");
}

TEST(ServerRegionReader, OrderAndTheCompanyHomeEntry) {
  auto list =
      core::readRegionList(json::array({region("b10", "beta", "https://b.vantyr.test", 10),
                                        region("a10", "Alpha", "https://a.vantyr.test", 10),
                                        region("nos", "Zed", "https://z.vantyr.test"),
                                        region("c5", "gamma", "https://c.vantyr.test", 5)}));
  ASSERT_TRUE(list);
  core::sortRegions(*list);
  // c5 has order 5, and nos comes last with the default of 100. The two with order 10 change
  // places compared with the input.
  EXPECT_EQ(codesOf(*list), (Strings{"c5", "a10", "b10", "nos"}));

  auto withHome = core::addCompanyHomeRegion(*list);
  ASSERT_EQ(withHome.size(), 5u);
  EXPECT_EQ(withHome.front().regionCode, "company_home");
  EXPECT_EQ(withHome.front().baseUrl, core::defaultServerBaseUrl());
  EXPECT_EQ(withHome.front().displayName, "api.vantyr.com");
  // An order below zero puts the entry ahead of the regions listed here.
  EXPECT_EQ(withHome.front().sortOrder, -1);
  EXPECT_TRUE(withHome.front().isDefault);

  (*list)[2] = **core::readServerRegion(json{{"region_code", "own"},
                                             {"display_name", "Own"},
                                             {"base_url", "https://o.vantyr.test"},
                                             {"company_list", true}});
  // One region marked `company_list` is enough to keep the home entry out. The list was not
  // changed by the call above, so it still has four regions.
  EXPECT_EQ(core::addCompanyHomeRegion(*list).size(), 4u) << "a company's own list";
  (*list)[2] = **core::readServerRegion(region("home", "Home", "https://api.vantyr.com/"));
  // The trailing slash is gone once the region is read, so the address equals the build's own and
  // no second entry for it is added.
  EXPECT_EQ(core::addCompanyHomeRegion(*list).size(), 4u) << "the build's server is listed";
}

// The list read as a stream: whatever follows the regions read, they stand; what breaks the
// rules before the tail still fails the whole list.
TEST(ServerRegionReader, AListReadAsAStreamKeepsWhatWasReadBeforeItsTail) {
  // North has order 2 and south order 1, so a result of south, north shows that the regions were
  // sorted and not just copied.
  const std::string a = region("north", "N", "https://n.vantyr.test", 2).dump();
  const std::string b = region("south", "S", "https://s.vantyr.test", 1).dump();
  // `complete` is true only when the list was closed and nothing followed it. A damaged tail is
  // forgiven, a broken rule is not: the row with the text sort order also lacks its closing
  // bracket, yet the list fails because that element was read whole.
  const struct Case {
    const char* name;
    std::string text;
    std::optional<Strings> codes;  // none: the list fails
    bool complete = false;
  } cases[] = {
      {"whole", "[" + a + "," + b + "]", Strings{"south", "north"}, true},
      {"cut inside an element", "[" + a + "," + b + ",{\"region_code\":\"c",
       Strings{"south", "north"}},
      {"cut after a comma", "[" + a + "," + b + ",", Strings{"south", "north"}},
      {"garbage after the list", "[" + a + "," + b + "]<html>", Strings{"south", "north"}},
      {"garbage inside the list", "[" + a + "," + b + ",}{]", Strings{"south", "north"}},
      {"nested past the depth limit", "[" + a + ",{\"x\":" + std::string(300, '['),
       Strings{"north"}},
      {"empty list", "[]", Strings{}, true},
      {"a number in the list", "[" + a + ",5]", std::nullopt},
      {"a text sort order",
       "[" + a + "," + region("east", "E", "https://e.vantyr.test", "1").dump(), std::nullopt},
      {"an object", "{\"regions\":[]}", std::nullopt},
      {"an error page", "<html>Not Found</html>", std::nullopt},
      {"nothing", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto read = core::readFirstRegions(c.text);
    ASSERT_EQ(read.has_value(), c.codes.has_value());
    if (!read) continue;
    EXPECT_EQ(codesOf(read->regions), *c.codes);
    EXPECT_EQ(read->complete, c.complete);
  }

  // However long the list, no more than the first by sort order are held; equal orders keep the
  // list's order, as a stable sort of the whole list does.
  std::string many = "[";
  for (int i = 0; i < 5000; ++i) {
    if (i > 0) many += ",";
    // 7919 shares no factor with 1000, so the orders 0 to 999 each occur five times, scattered
    // over the list: region 0 has order 0, region 1 has 919 and region 1000 has 0 again. The first
    // regions can therefore not be taken from the head, and there are ties to break.
    many += region("r" + std::to_string(i), "R", "https://r.vantyr.test", (i * 7919) % 1000).dump();
  }
  many += "]";
  std::vector<std::string> log;
  common::DebugLogCapture capture([&](const std::string& line) { log.push_back(line); });
  const auto read = core::readFirstRegions(many);
  ASSERT_TRUE(read);
  // Counts the regions read, not the ones kept, so the log can tell how long the list really was.
  EXPECT_EQ(read->listed, 5000u);
  // The expected result is made the long way, by reading everything, sorting it and then cutting
  // it, and the stream reader must agree.
  auto whole = core::readRegionList(json::parse(many));
  ASSERT_TRUE(whole);
  core::sortRegions(*whole);
  whole->resize(core::kMaxRegions);
  EXPECT_EQ(codesOf(read->regions), codesOf(*whole));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(log[0].starts_with("The region registry lists 5000 regions")) << log[0];
}

class RegistryLoad : public testing::Test {
 protected:
  void SetUp() override {
    // Comes before the HTTP client is made, because a session takes its trust at that moment.
    ASSERT_TRUE(support::installTestNetwork());
    auto started = FakeService::start({.host = "eu.vantyr.test"});
    ASSERT_TRUE(started);
    service_ = std::move(*started);
    http_ = platform::HttpClient::create(clock_);
    // The fake's address has to be on the list first, or choosing it on the next line would be
    // refused.
    core::setTrustedServerAddresses({service_->baseUrl()});
    ASSERT_TRUE(core::setServerBaseUrl(service_->baseUrl()));
  }
  // An empty result means that the load never reported, which the callers' comparison with true or
  // false tells apart from a load that failed.
  std::optional<bool> load(std::chrono::milliseconds advance = 0ms) {
    std::optional<bool> loaded;
    core::RegionRegistryLoad running(config_, *preferences_, *http_, [&](bool ok) { loaded = ok; });
    // The clock moves only after the request has reached the server, so the time runs out on a
    // request that is really under way.
    if (advance > 0ms) {
      EXPECT_TRUE(service_->waitForRequests(service_->requestCount() + 1));
      clock_->advance(advance);
    }
    support::pumpUntil([&] { return loaded.has_value(); });
    return loaded;
  }

  std::unique_ptr<FakeService> service_;
  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  std::shared_ptr<platform::HttpClient> http_;
  support::TempPreferences preferences_{"registry-test"};
  core::ServerConfig config_{{}};
};

TEST_F(RegistryLoad, AServerAnswerBecomesRegistryTrustedSetAndCacheAndTheCacheServesWhenItFails) {
  // Only an address to be listed: no request is sent to it.
  const std::string asia = "https://asia.vantyr.test:1";
  service_->route("GET", "/app-regions",
                  FakeService::Response::json(
                      200, json::array({region("eu", "Europe", service_->baseUrl(), 20),
                                        region("asia", "Asia", asia, 10), region("x", "X", asia)})
                               .dump()));
  ASSERT_EQ(load(), true);
  // The home entry has order -1, asia 10 and eu 20. The region "x" is missing because its code has
  // a single character.
  EXPECT_EQ(codesOf(config_.fields().registry), (Strings{"company_home", "asia", "eu"}));
  const auto request = service_->requests().back();
  EXPECT_EQ(request.path, "/app-regions");
  EXPECT_EQ(request.query,
            (std::map<std::string, std::string>{{"site", std::string(core::buildSiteAddress())}}));
  // The list is asked for without a token.
  EXPECT_FALSE(request.header("authorization"));
  // This would be refused for an address off the list. It also changes the current server, which
  // is why the fake is chosen again below.
  EXPECT_TRUE(core::setServerBaseUrl(asia + "/")) << "the registry's addresses are trusted";
  const auto cache = json::parse(preferences_->get(core::kRegionRegistryKey)->get<std::string>());
  // The home entry is left out of the stored list and added when the cache is read, as the three
  // codes further down show.
  ASSERT_EQ(cache.size(), 2u) << "stored without the company home entry";
  EXPECT_EQ(cache[0]["region_code"], "asia");

  // The server answers with a text sort order and then not at all: the cache is used.
  ASSERT_TRUE(core::setServerBaseUrl(service_->baseUrl()));
  // Emptied so that a registry left from the first load cannot hide what the failed loads do.
  config_.update([](core::ServerConfig::Fields& f) { f.registry.clear(); });
  service_->route(
      "GET", "/app-regions",
      FakeService::Response::json(200, json::array({region("eu", "E", asia, "1")}).dump()));
  ASSERT_EQ(load(), false);
  EXPECT_TRUE(config_.fields().registry.empty()) << "a failed load changes nothing";
  service_->route("GET", "/app-regions", {.hang = true});
  ASSERT_EQ(load(core::kRegistryTimeLimit), false) << "4 s per address, then the next";
  // Neither failure touched the cache, so the list from the first load can still be read.
  ASSERT_TRUE(core::loadCachedRegionRegistry(config_, *preferences_));
  EXPECT_EQ(codesOf(config_.fields().registry), (Strings{"company_home", "asia", "eu"}));

  preferences_->set(std::string(core::kRegionRegistryKey), "[1]");
  // A number in place of a region makes the cached list unreadable, just as it does in an answer.
  EXPECT_FALSE(core::loadCachedRegionRegistry(config_, *preferences_));
}

// However many regions the server lists, the first by sort order are kept, in the cache too,
// and the rest are logged as left out.
TEST_F(RegistryLoad, AHugeListKeepsTheFirstRegionsBySortOrder) {
  // The orders fall from 1000 to 501, so the regions to keep stand at the end of the list. A load
  // that just took the first ones it met would keep the wrong ones.
  json list = json::array();
  for (int i = 0; i < 500; ++i)
    list.push_back(region(("r" + std::to_string(i)).c_str(), "R",
                          "https://r" + std::to_string(i) + ".vantyr.test:1", 1000 - i));
  service_->route("GET", "/app-regions", FakeService::Response::json(200, list.dump()));
  std::vector<std::string> log;
  common::DebugLogCapture capture([&](const std::string& line) { log.push_back(line); });
  ASSERT_EQ(load(), true);
  const auto& registry = config_.fields().registry;
  // The limit applies to the listed regions; the home entry comes on top of it.
  ASSERT_EQ(registry.size(), core::kMaxRegions + 1) << "and the company home entry";
  EXPECT_EQ(registry[1].regionCode, "r499");
  // The kept regions run from r499 downwards. With 32 kept, the last is r468.
  EXPECT_EQ(registry.back().regionCode, "r" + std::to_string(500 - core::kMaxRegions));
  const auto cache = json::parse(preferences_->get(core::kRegionRegistryKey)->get<std::string>());
  EXPECT_EQ(cache.size(), core::kMaxRegions);
  // Only lines with this beginning are counted, so whatever else a load logs does not matter.
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const auto& l) {
                            return l.starts_with("The region registry lists 500 regions");
                          }),
            1);

  // A cache written uncut by an older build is cut when read.
  preferences_->set(std::string(core::kRegionRegistryKey), list.dump());
  ASSERT_TRUE(core::loadCachedRegionRegistry(config_, *preferences_));
  EXPECT_EQ(config_.fields().registry.size(), core::kMaxRegions + 1);
}

// A list longer than the body may be is cut at the limit, with or without a declared length:
// the regions before the cut are used, and the first of them by sort order kept.
TEST_F(RegistryLoad, AListOverTheBodyLimitKeepsItsFirstRegionsBySortOrder) {
  // Orders run from 100 for r0 down to 61 for r39, so here too the best regions come last.
  json list = json::array();
  for (int i = 0; i < 40; ++i)
    list.push_back(region("r" + std::to_string(i), "R",
                          "https://r" + std::to_string(i) + ".vantyr.test:1", 100 - i));
  // Past the limit: a region that sorts first but is never read whole.
  auto late = region("late", "Late", "https://late.vantyr.test:1", 0);
  // This text alone is as long as the whole limit, so the element's end always lies beyond the
  // cut.
  late["note"] = std::string(core::kRegistryBodyLimit, 'x');
  list.push_back(late);
  // A chunked answer declares no length, so the client has to count the bytes as they come.
  for (const bool chunked : {false, true}) {
    SCOPED_TRACE(chunked ? "chunked" : "declared length");
    auto answer = FakeService::Response::json(200, list.dump());
    answer.chunked = chunked;
    // Guards the test itself: with a shorter body nothing would be cut.
    ASSERT_GT(answer.body.size(), core::kRegistryBodyLimit);
    service_->route("GET", "/app-regions", answer);
    // Without this the second pass could succeed on the registry left by the first.
    config_.update([](core::ServerConfig::Fields& f) { f.registry.clear(); });
    // A list cut at the limit still counts as a successful load.
    ASSERT_EQ(load(), true);
    const auto& registry = config_.fields().registry;
    ASSERT_EQ(registry.size(), core::kMaxRegions + 1) << "and the company home entry";
    EXPECT_EQ(registry[1].regionCode, "r39");
    // r39 down to r8 makes 32 regions; r7 and the earlier ones have higher orders and are left
    // out.
    EXPECT_EQ(registry.back().regionCode, "r8");
    // With order 0 it would have stood right after the home entry had it been read, so its absence
    // shows that a region cut short is not used.
    EXPECT_FALSE(core::findRegionByCode(config_, "late"));
    const auto cache = json::parse(preferences_->get(core::kRegionRegistryKey)->get<std::string>());
    EXPECT_EQ(cache.size(), core::kMaxRegions);
  }
}

}  // namespace
