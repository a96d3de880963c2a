// Market Pulse's heat map model: the coins and tiles the filter leaves, a coin the answer lacks,
// the profile lines of a reading, the tooltip with its numbers and units in four languages.

#include "analytics/confirmation/pulse/pulse_heatmap_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nlohmann::json;
using namespace confirmation;
using ::texts::Language;

// Expected profile lists start with these names in this order, so a reading that describes only
// slow still gets a fast line in front of it.
const std::vector<std::string> kFastSlow = {"fast", "slow"};

// Flattens each record to profile and status, leaving direction and histogram uncompared. A record
// without a status ends at the colon, as in "alpha:".
std::vector<std::string> lines(const std::vector<PulseProfileDetail>& details) {
  std::vector<std::string> out;
  for (const auto& d : details) out.push_back(d.profile + ":" + d.status);
  return out;
}

TEST(PulseHeatmapModel, ProfileDetailsAreReadBoundedAndCompleted) {
  using V = std::vector<std::string>;
  // The explicit json::array keeps this a list holding one object. The status is lower case on
  // purpose: the expected line has it in upper case.
  const json slowOnly = json::array({{{"macd_profile", "slow"}, {"source_status", "complete"}}});
  // Grows whole list elements until the text just passes the limit. The result is well-formed
  // JSON, so a parse error cannot be what produces the MISSING lines expected for it.
  std::string huge = "[";
  while (huge.size() <= kMaxProfileDetailsText) huge += R"({"macd_profile":"fast"},)";
  huge += R"({"macd_profile":"fast"}])";
  json many = json::array();
  // Three-digit names from p100 to p139 sort the same way as text and as numbers, which makes p100
  // the first of the unconfigured profiles.
  for (int i = 0; i < 40; ++i) many.push_back({{"macd_profile", "p" + std::to_string(100 + i)}});
  struct Case {
    const char* name;
    json details;  // null: absent
    V lines;
  };
  // Two kinds of unusable input differ. An absent member, an empty text and JSON that is no list
  // give no lines at all, while a text that cannot be parsed or is too long gives one MISSING line
  // for each configured profile. In a usable list, the entry 4 is skipped because it is no object,
  // and alpha and zeta follow the configured names although zeta came first.
  const Case cases[] = {
      {"absent", nullptr, V{}},
      {"an empty text", "", V{}},
      {"a text that is no JSON", "[{oops", V{"fast:MISSING", "slow:MISSING"}},
      {"JSON that is no list", R"({"macd_profile":"fast"})", V{}},
      {"only slow, complete", slowOnly, V{"fast:MISSING", "slow:COMPLETE"}},
      {"the same as text", slowOnly.dump(), V{"fast:MISSING", "slow:COMPLETE"}},
      {"unconfigured ones last, by name",
       json::array({{{"macd_profile", "zeta"}},
                    4,
                    {{"macd_profile", "alpha"}},
                    {{"macd_profile", "slow"}, {"source_status", "STALE"}}}),
       V{"fast:MISSING", "slow:STALE", "alpha:", "zeta:"}},
      {"a text above 64 KiB is not read", huge, V{"fast:MISSING", "slow:MISSING"}},
  };
  for (const auto& c : cases) {
    json reading = {{"symbol", "BTC/USDT"}};
    // A null in the table leaves the key out altogether, so that case exercises a missing member
    // and not a member holding null.
    if (!c.details.is_null()) reading["profile_details"] = c.details;
    EXPECT_EQ(lines(pulseProfileDetails(reading, kFastSlow)), c.lines) << c.name;
  }
  // The list names neither configured profile, so both are added in front of the 40 entries. Those
  // two count towards the cap as well.
  const auto capped = pulseProfileDetails(json{{"profile_details", many}}, kFastSlow);
  // Stops the test before the indexing below if the list came back shorter.
  ASSERT_EQ(capped.size(), kMaxProfileDetails);
  EXPECT_EQ(capped[0].profile, "fast");
  // Index 2 is the first place after fast and slow, so the cap cuts from the end of the sorted
  // names and keeps p100.
  EXPECT_EQ(capped[2].profile, "p100");
}

// A details text reads as the same list whether the quick road takes it or the general reader.
TEST(PulseHeatmapModel, DetailsTextsReadAsTheirList) {
  const char* texts[] = {
      R"([{"macd_profile":"slow","source_status":"complete","direction":"BULL","histogram":1.5,"histogram_delta":"-0.25"}])",
      R"( [ { "macd_profile" : "fast" , "histogram" : -1e-3 , "extra" : true } , 7 , null ] )",
      R"([{"macd_profile":"sl\u006fw","source_status":"STALE"}])",
      R"([{"macd_profile":"慢","source_status":"COMPLETE","direction":"bearish"}])",
      R"([{"macd_profile":5,"source_status":"COMPLETE"}])",
      R"([{"macd_profile":"fast","nested":{"a":[1,2]},"histogram":2}])",
      R"([{"macd_profile":"fast","source_status":null}])",
      R"([{"macd_profile":"fast","macd_profile":"slow"}])",
      R"([])",
  };
  // No expected values are written down: json::parse supplies the reference list, and both forms
  // must yield equal records. A change to how the text is scanned therefore has to keep the
  // parser's treatment of escapes and repeated keys.
  for (const char* text : texts) {
    const auto list = json::parse(text);
    const json asText = {{"profile_details", text}};
    const json asList = {{"profile_details", list}};
    EXPECT_EQ(pulseProfileDetails(asText, kFastSlow), pulseProfileDetails(asList, kFastSlow))
        << text;
  }
  // The faults are an unclosed list, a trailing comma, a leading zero, a missing colon, a cut-off
  // literal and a fraction without digits. The first two hold a complete slow entry before the
  // fault, yet slow must still come out MISSING: nothing read before an error may be kept.
  const char* broken[] = {R"([{"macd_profile":"slow"})",
                          R"([{"macd_profile":"slow"}],)",
                          R"([01])",
                          R"([{"macd_profile" "slow"}])",
                          R"([tru])",
                          "[1.]"};
  for (const char* text : broken)
    EXPECT_EQ(lines(pulseProfileDetails(json{{"profile_details", text}}, kFastSlow)),
              (std::vector<std::string>{"fast:MISSING", "slow:MISSING"}))
        << text;
}

TEST(PulseHeatmapModel, ProfileNumbers) {
  // Zero prints bare, and negative zero must lose its sign. Small values keep three significant
  // digits, so 0.01234 gives 0.0123 where three decimals would give 0.012. Values such as -12.3456
  // are rounded to three decimals, giving -12.346. The last two rows show that extreme magnitudes
  // switch to an exponent instead of a long run of zeros.
  const std::pair<double, const char*> cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {1.5, "1.500"},
      {-12.3456, "-12.346"},
      {0.01234, "0.0123"},
      {-0.5, "-0.500"},
      {1, "1.000"},
      {0.09996, "0.100"},
      {0.9996, "1.000"},
      {2e-12, "2.00e-12"},
      {3e20, "3.000e+20"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(pulseProfileNumber(value), text) << value;
}

// Numbers appear both as JSON numbers and as text ("-3.5", "66"), because both forms must read
// alike. The empty bbi_tag, the absent fast profile and the unconfigured mid profile each lead to
// a line of their own in the tooltip.
const json kReading = {
    {"symbol", "BTC/USDT"},
    {"timeframe", "1h"},
    {"source_status", "COMPLETE"},
    {"alignment", "BULLISH_ALIGNED"},
    {"alignment_score", 72.5},
    {"confidence_score", "-3.5"},
    {"technical_status", "watch"},
    {"technical_direction", "bearish"},
    {"kdj_tag", "KDJ_BULLISH_ALIGNMENT"},
    {"bbi_tag", ""},
    {"scanner_signal_timestamp", "2025-03-04T05:06:07Z"},
    {"scanner_age_minutes", 12},
    {"macd_signal_timestamp", "2025-03-04T04:00:00Z"},
    {"macd_age_minutes", "66"},
    {"profile_details",
     json::array({{{"macd_profile", "slow"},
                   {"source_status", "COMPLETE"},
                   {"direction", "BULLISH"},
                   {"histogram", 1.5},
                   {"histogram_delta", -0.5}},
                  {{"macd_profile", "mid"}, {"source_status", "SCANNER_ONLY"}}})},
};

TEST(PulseHeatmapModel, TheTooltipListsScoresSignalsAndProfiles) {
  // Halves round away from zero: 72.5 becomes 73 and -3.5 becomes -4. The source status line
  // repeats the label passed in, not the reading's COMPLETE. An empty tag shows as a dash, and
  // only the complete profile carries its direction and numbers, while SCANNER_ONLY is worded as
  // Incomplete.
  EXPECT_EQ(pulseTileTooltip(&kReading, "BTC", "1h", "Bullish", kFastSlow, Language::English),
            "BTC 1h\n"
            "Source status: Bullish\n"
            "Alignment score: 73\n"
            "Scanner score: -4\n"
            "KDJ/BBI: Watch Only (Bearish)\n"
            "KDJ Signal: KDJ Bullish\n"
            "BBI Signal: -\n"
            "Scanner: 03-04T05:06 (12m)\n"
            "MACD: 03-04T04:00 (66m)\n"
            "fast: Missing\n"
            "slow: Bullish  H 1.500  Δ -0.500\n"
            "mid: Incomplete");
  // Without a reading the tooltip ends after the status, so the configured profiles get no Missing
  // lines here.
  EXPECT_EQ(pulseTileTooltip(nullptr, "ETH", "4h", "Missing", kFastSlow, Language::English),
            "ETH 4h\nSource status: Missing");
  // The profiles read once with the answer word the tile as the reading read on its own does.
  const json answer = {{"macd_profiles", kFastSlow}, {"combined_heatmap", {kReading}}};
  // The facts are kept in a variable and handed to the index below, so the model is built from
  // these prepared rows.
  const auto facts = pulseAnswerFacts(&answer);
  ASSERT_EQ(facts->size(), 1u);
  // Confirms that the profiles were already read with the row. Without this check the comparison
  // below could pass while the profiles were still being read separately.
  EXPECT_TRUE(facts->front().profilesRead);
  const auto model =
      buildPulseHeatmapModel(pulseHeatmapIndex(&answer, facts), "BTC", "ALL", Language::English);
  ASSERT_EQ(model.tiles.size(), 1u);
  // The expected text is rebuilt from the tile's own timeframe and label, so a failure here points
  // to the tooltip route and not to the classification.
  EXPECT_EQ(model.tiles[0].tooltip,
            pulseTileTooltip(&kReading, "BTC", model.tiles[0].timeframe, model.tiles[0].style.label,
                             kFastSlow, Language::English));
}

TEST(PulseHeatmapModel, MinutesUnitsInFourLanguages) {
  // The unit brings its own spacing: English joins it to the number as 12m, while the other three
  // put a space before it.
  const std::pair<Language, const char*> cases[] = {
      {Language::English, "Scanner: 03-04T05:06 (12m)"},
      {Language::Malay, "Pengimbas: 03-04T05:06 (12 min)"},
      {Language::SimplifiedChinese, "扫描器: 03-04T05:06 (12 分钟)"},
      {Language::TraditionalChinese, "掃描器: 03-04T05:06 (12 分鐘)"},
  };
  for (auto [language, line] : cases) {
    // The label "x" is arbitrary, since the status line is not examined here.
    const auto text = pulseTileTooltip(&kReading, "BTC", "1h", "x", kFastSlow, language);
    // The line breaks on both sides make the match cover a whole line, so extra text before or
    // after the unit would fail.
    EXPECT_NE(text.find(std::string("\n") + line + "\n"), std::string::npos) << text;
    // This heading stays the same in all four languages.
    EXPECT_NE(text.find("KDJ/BBI: "), std::string::npos);
  }
}

TEST(PulseHeatmapModel, StaleTilesShowNoScoreButTheTooltipKeepsIt) {
  // Works on a copy, because other tests read the shared reading and expect it to be COMPLETE.
  json stale = kReading;
  stale["source_status"] = "STALE";
  const json answer = {{"macd_profiles", kFastSlow}, {"combined_heatmap", {stale}}};
  const auto model = buildPulseHeatmapModel(&answer, "BTC", "ALL", Language::English);
  ASSERT_EQ(model.tiles.size(), 1u);
  // The reading still holds 72.5; the tile withholds it because of its status.
  EXPECT_EQ(model.tiles[0].score, std::nullopt);
  EXPECT_EQ(model.tiles[0].style.kind, PulseClass::Stale);
  EXPECT_NE(model.tiles[0].tooltip.find("Alignment score: 73"), std::string::npos);
  // The shared reading describes slow and mid only, so the configured fast profile is filled in
  // for a stale reading too.
  EXPECT_NE(model.tiles[0].tooltip.find("fast: Missing"), std::string::npos);

  const json complete = {{"macd_profiles", kFastSlow}, {"combined_heatmap", {kReading}}};
  // The same reading with its COMPLETE status does show 73, which proves that staleness alone
  // removed the score above.
  EXPECT_EQ(buildPulseHeatmapModel(&complete, "BTC", "ALL", Language::English).tiles[0].score, 73);
}

// The answer is read once into typed rows; a member of another type reads as its default (a
// text member in its text form), and the answer's own members likewise.
TEST(PulseRows, MembersOfAnotherTypeReadTheirDefaults) {
  struct Case {
    const char* member;
    json value;
    std::string read;  // what the row holds, through `field` below
  };
  // Turns the row field belonging to a member into text, so one table can cover strings, numbers,
  // counts and an optional. An unknown member gives "?", which no case expects, so a misspelt name
  // in the table fails.
  const auto field = [](std::string_view member, const PulseFacts& f) -> std::string {
    // Joins symbol and coin to check both at once. The number 12 becomes the text "12", and
    // without a slash the coin is the whole symbol.
    if (member == "symbol") return f.symbol + "|" + f.coin;
    if (member == "source_status") return f.status;
    if (member == "alignment_score") return std::to_string(f.scoreValue);
    if (member == "confidence_score") return std::to_string(f.confidenceValue);
    if (member == "bullish_profiles") return std::to_string(f.bullishCount);
    if (member == "scanner_age_minutes") return std::to_string(f.scannerAgeValue);
    if (member == "macd_histogram_delta")
      return f.histogramDelta ? std::to_string(*f.histogramDelta) : "none";
    if (member == "scanner_signal_timestamp") return f.scannerStamp;
    if (member == "technical_direction") return f.technicalDirection;
    if (member == "profile_details") return std::to_string(f.profiles.size());
    return "?";
  };
  // std::to_string prints six decimals, hence "61.500000" for the text "61.5". Scores accept
  // numbers written as text, but the histogram delta accepts only a real number, so "0.5" reads as
  // none. Text members take the JSON form of other types ("[]" for an empty list), except that
  // null becomes an empty string. A profile_details of 5 gives no profiles, not even a MISSING one
  // for fast.
  const Case cases[] = {
      {"symbol", 12, "12|12"},
      {"source_status", true, "TRUE"},
      {"alignment_score", "high", "0.000000"},
      {"alignment_score", "61.5", "61.500000"},
      {"confidence_score", json::array({1}), "0.000000"},
      {"bullish_profiles", json::object(), "0"},
      {"scanner_age_minutes", nullptr, "0"},
      {"macd_histogram_delta", "0.5", "none"},
      {"macd_histogram_delta", -0.25, "-0.250000"},
      {"scanner_signal_timestamp", nullptr, ""},
      {"scanner_signal_timestamp", 17, "17"},
      {"technical_direction", json::array(), "[]"},
      {"profile_details", 5, "0"},
  };
  for (const auto& c : cases) {
    json reading = {{"symbol", "BTC/USDT"}, {"timeframe", "1h"}};
    // Replaces the symbol in the first case and adds a new member in the others.
    reading[c.member] = c.value;
    const json answer = {{"macd_profiles", {"fast"}}, {"combined_heatmap", {reading}}};
    const auto rows = readPulseRows(&answer);
    // A member of the wrong type must not cost the whole row, so exactly one reading is expected
    // each time.
    ASSERT_EQ(rows.readings->size(), 1u) << c.member;
    EXPECT_EQ(field(c.member, rows.readings->front()), c.read) << c.member << " " << c.value;
  }
  const json odd = {{"macd_profiles", "fast"},
                    {"timeframes", {{"h", 1}}},
                    {"summary_top_limit", "5"},
                    {"last_updated", 5},
                    {"combined_heatmap", "a list"}};
  const auto rows = readPulseRows(&odd);
  EXPECT_TRUE(rows.readings->empty());
  EXPECT_TRUE(rows.macdProfiles.empty());
  EXPECT_TRUE(rows.timeframes.empty()) << "an object, not a list";
  // The limit "5" is text and is not converted, so the default of 10 applies, whereas the number
  // in last_updated is accepted as text.
  EXPECT_EQ(rows.summaryTopLimit, 10u);
  EXPECT_EQ(rows.lastUpdated, "5");
  const json list = json::array({1, 2});
  // An answer that is itself a list, or no answer at all, must still give a readings container
  // that can be dereferenced.
  EXPECT_TRUE(readPulseRows(&list).readings->empty());
  EXPECT_TRUE(readPulseRows(nullptr).readings->empty());
}

TEST(PulseHeatmapModel, TileLabelsSplitTheirArrow) {
  // The part before the arrow keeps its trailing space, so the pieces joined again give the
  // original label. In UTF-8 the arrow takes three bytes and has to be split off as a unit.
  EXPECT_EQ(pulseTileLabel("Mixed ▲"), (PulseTileLabel{"Mixed ", "▲", PulseTone::Up}));
  EXPECT_EQ(pulseTileLabel("混合 ▼"), (PulseTileLabel{"混合 ", "▼", PulseTone::Down}));
  // An arrow with nothing before it stays the label itself, so the text part is not left empty.
  EXPECT_EQ(pulseTileLabel("▲"), (PulseTileLabel{"▲", std::nullopt, std::nullopt}));
  EXPECT_EQ(pulseTileLabel("Bullish"), (PulseTileLabel{"Bullish", std::nullopt, std::nullopt}));
}

// Built to catch mix-ups: timeframes out of order, BTC/USDT beside BTCUSDT, ETH quoted in two
// currencies, and two ETH 4h readings, a stale bullish one followed by a complete bearish one.
json pulseAnswer() {
  const auto r = [](const char* symbol, const char* timeframe, const char* alignment,
                    const char* status = "COMPLETE") {
    return json{{"symbol", symbol},
                {"timeframe", timeframe},
                {"alignment", alignment},
                {"source_status", status}};
  };
  return {{"macd_profiles", {"fast"}},
          {"timeframes", {"15m", "4h", "1h"}},
          {"combined_heatmap",
           {r("BTC/USDT", "4h", "BULLISH_ALIGNED"), r("BTC/USDT", "1h", "NEUTRAL"),
            r("BTCUSDT", "1h", "BEARISH_ALIGNED"), r("ETH/USDT", "1h", "BEARISH_ALIGNED"),
            r("ETH/USDT", "4h", "BULLISH_ALIGNED", "STALE"), r("ETH/BUSD", "15m", "MIXED"),
            r("ETH/USDT", "4h", "BEARISH_ALIGNED")}}};
}

// Pairs each timeframe with the label shown, so one comparison checks order, presence and
// classification.
std::vector<std::string> tilesOf(const std::vector<PulseTile>& tiles) {
  std::vector<std::string> out;
  for (const auto& t : tiles) out.push_back(t.timeframe + ":" + t.style.label);
  return out;
}

TEST(PulseHeatmapModel, TheIndexKeepsCoinsApartAndTheFirstSymbol) {
  const json answer = pulseAnswer();
  const auto index = pulseHeatmapIndex(&answer);
  EXPECT_EQ(index.coins, (std::vector<std::string>{"BTC", "BTCUSDT", "ETH"}));
  // ETH/BUSD comes later in the answer and must not replace the symbol seen first.
  EXPECT_EQ(index.coinMap.at("ETH"), "ETH/USDT");
  // The answer lists 4h before 1h; the index puts them in order of length.
  EXPECT_EQ(index.timeframes, (std::vector<std::string>{"15m", "1h", "4h"}));
  // ETH is absent because its only bullish reading is stale, and a later bearish one takes its
  // place anyway.
  EXPECT_EQ(pulseVisibleCoins(index, "BULLISH"), (std::vector<std::string>{"BTC"}));
  EXPECT_EQ(pulseVisibleCoins(index, "BEARISH"), (std::vector<std::string>{"BTCUSDT", "ETH"}));
  EXPECT_TRUE(pulseVisibleCoins(index, "CONFLICT").empty());
}

TEST(PulseHeatmapModel, AllCoinsShowTheTimeframesTheFilterLeaves) {
  using V = std::vector<std::string>;
  const json answer = pulseAnswer();
  const auto all = buildPulseHeatmapModel(&answer, "ALL", "ALL", Language::English);
  EXPECT_FALSE(all.empty);
  ASSERT_EQ(all.cards.size(), 3u);
  EXPECT_EQ(all.cards[0].coin, "BTC");
  // BTC has no 15m reading, yet the tile stays as Missing so that the cards line up on the same
  // timeframes.
  EXPECT_EQ(tilesOf(all.cards[0].tiles), (V{"15m:Missing", "1h:Neutral", "4h:Bullish"}));
  EXPECT_FALSE(all.cards[0].tiles[0].hasReading);
  // A later reading of the same coin and timeframe replaces the earlier one.
  EXPECT_EQ(tilesOf(all.cards[2].tiles), (V{"15m:Mixed", "1h:Bearish", "4h:Bearish"}));

  const auto bullish = buildPulseHeatmapModel(&answer, "ALL", "BULLISH", Language::English);
  ASSERT_EQ(bullish.cards.size(), 1u);
  EXPECT_EQ(bullish.cards[0].symbol, "BTC/USDT");
  // With a filter the Missing and Neutral tiles go too, leaving only the timeframe that matches.
  EXPECT_EQ(tilesOf(bullish.cards[0].tiles), (V{"4h:Bullish"}));

  EXPECT_TRUE(buildPulseHeatmapModel(&answer, "ALL", "CONFLICT", Language::English).empty);
  EXPECT_TRUE(buildPulseHeatmapModel(nullptr, "ALL", "ALL", Language::English).empty);
  // A list of timeframes alone does not fill the heat map; without readings there are no coins to
  // show.
  const json noReadings = {{"timeframes", {"1h"}}, {"combined_heatmap", "none"}};
  EXPECT_TRUE(buildPulseHeatmapModel(&noReadings, "ALL", "ALL", Language::English).empty);
}

TEST(PulseHeatmapModel, OneCoinShowsItsOwnTimeframes) {
  using V = std::vector<std::string>;
  const json answer = pulseAnswer();
  const auto eth = buildPulseHeatmapModel(&answer, "ETH", "ALL", Language::Malay);
  EXPECT_EQ(eth.coin, "ETH");
  EXPECT_TRUE(eth.cards.empty());
  EXPECT_EQ(tilesOf(eth.tiles), (V{"15m:Bercampur", "1h:Menurun", "4h:Menurun"}));
  // The tile carries the symbol of its own reading, although the index maps the coin ETH to
  // ETH/USDT.
  EXPECT_EQ(eth.tiles[0].symbol, "ETH/BUSD");

  const auto btc = buildPulseHeatmapModel(&answer, "BTC", "ALL", Language::English);
  EXPECT_EQ(tilesOf(btc.tiles), (V{"15m:Missing", "1h:Neutral", "4h:Bullish"}));
  EXPECT_EQ(btc.tiles[0].symbol, "BTC");  // no reading: the coin

  const auto none = buildPulseHeatmapModel(&answer, "BTC", "MIXED", Language::English);
  // The answer does know BTC, so a filter that leaves none of its tiles gives an empty model and
  // does not fall back to all coins.
  EXPECT_EQ(none.coin, "BTC");
  EXPECT_TRUE(none.empty);
}

// A coin the answer lacks (a stored SOL, or any coin before the first answer) is shown as all
// coins; the model never hands back anything that would replace the member's coin.
TEST(PulseHeatmapModel, ACoinTheAnswerLacksShowsAllCoins) {
  const json answer = pulseAnswer();
  const auto model = buildPulseHeatmapModel(&answer, "SOL", "ALL", Language::English);
  EXPECT_EQ(model.coin, "ALL");
  EXPECT_EQ(model.cards.size(), 3u);
  // Before the first answer there are no coins, so even a common one resolves to ALL.
  EXPECT_EQ(pulseHeatmapCoin(pulseHeatmapIndex(nullptr), "BTC"), "ALL");
  EXPECT_EQ(pulseHeatmapCoin(pulseHeatmapIndex(&answer), "BTCUSDT"), "BTCUSDT");
}

TEST(PulseHeatmapModel, FilterBlockLabels) {
  EXPECT_EQ(pulseCoinLabel("ALL", Language::Malay), "Semua");
  EXPECT_EQ(pulseCoinLabel("BTC", Language::Malay), "BTC");
  EXPECT_EQ(pulseAlignmentLabel("ALL", Language::TraditionalChinese), "全部");
  EXPECT_EQ(pulseAlignmentLabel("BULLISH", Language::English), "Bullish");
  // MIXED has no wording among the filter labels and is returned unchanged, unlike the tile label
  // "Mixed".
  EXPECT_EQ(pulseAlignmentLabel("MIXED", Language::English), "MIXED");
  EXPECT_EQ(pulseAlignmentLabel("NEUTRAL", Language::SimplifiedChinese), "中性");
}

}  // namespace
