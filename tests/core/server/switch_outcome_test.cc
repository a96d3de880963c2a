// What "Try other server" tells the member once its probes are done, in each language.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/server/server_config.h"
#include "core/server/server_region_texts.h"

namespace core {
namespace {

using texts::Language;

// Checks the sentence shown once a server switch attempt has ended. One config whose registry
// holds a single region, sg, serves the whole table: each row overwrites the current region and
// the status in it, asks for the text and compares the full sentence. With the switched flag set,
// the current region's localized name goes into the sentence; without it, the status decides which
// reason is given.
TEST(SwitchOutcomeText, NamesTheRegionTakenOrWhyNone) {
  ServerConfig config(ServerConfig::Operations{});
  config.update([](ServerConfig::Fields& f) {
    f.registry = {{.regionCode = "sg",
                   .displayName = "Singapore",
                   .displayNames = {{"en", "Singapore"}, {"zh", "新加坡"}, {"ms", "Singapura"}},
                   .baseUrl = "https://sg.vantyr.test"}};
  });
  struct Case {
    const char* name;
    // Two separate inputs: the language selects the set of texts, and the locale is handed over
    // beside it. The "ms" locale turns region sg into "Singapura" inside the Malay sentence.
    Language language;
    common::Locale locale;
    bool switched;
    // A code absent from the registry, such as "gone", still gives the success sentence, only
    // without the part that names a region.
    std::optional<std::string> region;
    std::optional<std::string> status;
    std::string expected;
  };
  const Case cases[] = {
      {"taken, en",
       Language::English,
       {"en", "", ""},
       true,
       "sg",
       {},
       "Server region changed successfully. Now using Singapore."},
      {"taken, ms",
       Language::Malay,
       {"ms", "", ""},
       true,
       "sg",
       {},
       "Rantau pelayan berjaya ditukar. Kini menggunakan Singapura."},
      {"taken, zh-Hans",
       Language::SimplifiedChinese,
       {"zh", "", ""},
       true,
       "sg",
       {},
       "服务器区域已成功切换，当前使用新加坡。"},
      {"taken, a region the registry left",
       Language::English,
       {"en", "", ""},
       true,
       "gone",
       {},
       "Server region changed successfully."},
      {"none answered, zh-Hant",
       Language::TraditionalChinese,
       {"zh", "Hant", ""},
       false,
       {},
       "no_healthy_server",
       "沒有其他伺服器回應，目前伺服器未變更。"},
      {"none answered, en",
       Language::English,
       {"en", "", ""},
       false,
       {},
       "no_healthy_server",
       "No other server answered. Your current server has not changed."},
      {"answered but refused the session",
       Language::English,
       {"en", "", ""},
       false,
       {},
       "session_not_accepted",
       "The selected server is unavailable. Your current server has not changed."},
      {"certificate refused",
       Language::English,
       {"en", "", ""},
       false,
       {},
       "certificate_refused",
       std::string(texts::localizationsFor(Language::English).text("serverCertificateUntrusted"))},
  };
  for (const auto& c : cases) {
    // Both fields are assigned in each round, even when empty, so the region of a "taken" row
    // can't leak into a later "none answered" row.
    config.update([&](ServerConfig::Fields& f) {
      f.currentRegionCode = c.region;
      f.status = c.status;
    });
    EXPECT_EQ(server_texts::switchOutcomeText(texts::localizationsFor(c.language), c.locale, config,
                                              c.switched),
              c.expected)
        << c.name;
  }
}

}  // namespace
}  // namespace core
