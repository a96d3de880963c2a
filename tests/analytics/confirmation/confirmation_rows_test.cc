// The answer's rows and lenient numbers, the status and direction words, and one candidate
// row's texts, chips and evidence details as the screen receives them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/confirmation/market_confirmation/confirmation_data.h"
#include "analytics/confirmation/market_confirmation/confirmation_row_texts.h"

namespace {

using nlohmann::json;
using namespace confirmation;

// Four entries that are not objects come first. They are skipped before the limit is counted: had
// they used up places, the last row kept would be C995 instead of C999.
TEST(ConfirmationAnswer, KeepsTheObjectRowsUpToTheLimitAsked) {
  json data = json::array({1, "x", nullptr, json::array()});
  for (int i = 0; i < 1005; ++i) data.push_back({{"symbol", "C" + std::to_string(i)}});
  auto answer = confirmationAnswerFrom(json{{"data", data}, {"last_updated", "10:00"}});
  ASSERT_EQ(answer.rows.size(), 1000u);
  EXPECT_EQ(answer.rows.front().symbol, "C0");
  EXPECT_EQ(answer.rows.back().symbol, "C999");
  EXPECT_EQ(answer.lastUpdated, std::optional<std::string>("10:00"));

  // The inner braces build one JSON object, not a list, so data has the wrong shape and yields no
  // rows instead of one row for "x".
  EXPECT_TRUE(confirmationAnswerFrom(json{{"data", {{"symbol", "x"}}}}).rows.empty());
  // An answer without data and an answer that is itself a list both read as empty instead of
  // throwing.
  EXPECT_TRUE(confirmationAnswerFrom(json::object()).rows.empty());
  EXPECT_TRUE(confirmationAnswerFrom(json::array()).rows.empty());
  // The row {"a": 1} has no known field and still counts: at this step being an object is enough.
  // The bare 2 is dropped.
  EXPECT_EQ(confirmationRows(json{{"data", json::array({{{"a", 1}}, 2})}}).size(), 1u);
}

// Each value is read three ways, and the readings may disagree. The text "1.5" is no whole number
// and gives 0 as an integer but 1.5 as a real, while the JSON number 12.5 is cut to 12.
TEST(ConfirmationAnswer, LenientNumbers) {
  struct Case {
    json value;
    long long whole;
    double real;
    // Magnitudes of 1 and more get two decimals and smaller ones six, whatever the sign: -2 gives
    // "-2.00" and -0.25 gives "-0.250000". Zero and unreadable values share the dash, so the
    // formatted text cannot tell them apart.
    std::string formatted;
  };
  const Case cases[] = {
      {json("7"), 7, 7, "7.00"},
      {json("x"), 0, 0, "-"},
      {json("1.5"), 0, 1.5, "1.50"},
      {json(12.5), 12, 12.5, "12.50"},
      {json(0.000123), 0, 0.000123, "0.000123"},
      {json(0.5), 0, 0.5, "0.500000"},
      {json(-2), -2, -2, "-2.00"},
      {json(-0.25), 0, -0.25, "-0.250000"},
      {json(0), 0, 0, "-"},
      {json(), 0, 0, "-"},
      {json(true), 0, 0, "-"},
      {json(" 42 "), 42, 42, "42.00"},
  };
  for (const auto& c : cases) {
    // The dump keeps the quotes of a text, so a failure on "7" is not mistaken for one on the
    // number 7.
    SCOPED_TRACE(c.value.dump());
    EXPECT_EQ(jsonIntValue(c.value), c.whole);
    EXPECT_DOUBLE_EQ(jsonDoubleOrZero(c.value), c.real);
    EXPECT_EQ(formatConfirmationNumber(c.value), c.formatted);
  }
}

// Codes are matched by exact case and fall back when unknown: lower-case "confirmed" ends as the
// All label, and the direction "SIDEWAYS" as the Malay word for Mixed.
TEST(ConfirmationWords, StatusAndDirectionInFourLanguages) {
  EXPECT_EQ(confirmationStatusLabel("DEVELOPING", Language::Malay), "Sedang terbentuk");
  EXPECT_EQ(confirmationStatusLabel("CONFLICTED", Language::TraditionalChinese), "有衝突");
  EXPECT_EQ(confirmationStatusLabel("confirmed", Language::English), "All");
  EXPECT_EQ(confirmationStatusLabel("ALL", Language::SimplifiedChinese), "全部");
  EXPECT_EQ(confirmationDirectionLabel("BULLISH", Language::TraditionalChinese), "看漲");
  EXPECT_EQ(confirmationDirectionLabel("SIDEWAYS", Language::Malay), "Bercampur");

  // The two sets differ only in which colour stands for rising. Bullish and Bearish must trade
  // their colours between them, and Confirmed must follow with a pair of its own.
  const common::ColorSet green{.rising = common::RisingColor::Green};
  const common::ColorSet red{.rising = common::RisingColor::Red};
  EXPECT_EQ(confirmationDirectionColour("BULLISH", green), 0xFF4CAF50u);
  EXPECT_EQ(confirmationDirectionColour("BEARISH", green), 0xFFFF5252u);
  EXPECT_EQ(confirmationDirectionColour("BULLISH", red), 0xFFFF5252u);
  EXPECT_EQ(confirmationDirectionColour("BEARISH", red), 0xFF4CAF50u);
  EXPECT_EQ(confirmationStatusColour("CONFIRMED", green), 0xFF009688u);
  EXPECT_EQ(confirmationStatusColour("CONFIRMED", red), 0xFFF44336u);
  // The expected value comes from the same resolver the colours go through, so these two checks
  // pin the token chosen (Caution for Mixed, Neutral for an unknown status) and not a literal
  // colour.
  EXPECT_EQ(confirmationDirectionColour("MIXED", green),
            common::resolveTokenColour(green, common::ChartColor::Caution, 0xFFFF8F00));
  EXPECT_EQ(confirmationStatusColour("OTHER", green),
            common::resolveTokenColour(green, common::ChartColor::Neutral, 0xFF9E9E9E));
}

// Returns the first chip with the icon, or null if there is none, which is the expected result for
// a td context of NONE. The pointer leads into values.chips, so the values must be held in a
// variable while it is used.
const ConfirmationChip* chipWithIcon(const ConfirmationRowValues& values, ConfirmationIcon icon) {
  for (const auto& chip : values.chips)
    if (chip.icon == icon) return &chip;
  return nullptr;
}

std::string lineOf(const EvidenceDetails& details, const std::string& label) {
  for (const auto& line : details.lines)
    if (line.label == label) return line.value;
  return "<none>";
}

// Each case lists only the texts it is about, so one row can be checked on a few points without
// spelling out the whole result.
TEST(ConfirmationRow, TextsChipsAndDetails) {
  const common::ColorSet colors;
  struct Case {
    const char* name;
    json row;
    bool narrow;
    // The first text is a key into the if-chain in the loop below. A key without a branch there
    // leaves the shown text empty, so a new key needs its own branch.
    std::vector<std::pair<std::string, std::string>> expected;  // what → text
  };
  // The first case is used again after the loop as cases[0], for its icon, colour, keys and chip
  // count, so it has to stay first.
  const Case cases[] = {
      {"a MIXED reading counts its larger side",
       {{"symbol", "BTCUSDT"},
        {"timeframe", "1h"},
        {"direction", "MIXED"},
        {"status", "WATCH"},
        {"bullish_confirmations", 2},
        {"bearish_confirmations", 3}},
       false,
       {{"confirmations", "Confirmations: 3"}, {"direction", "Mixed"}, {"status", "Watch"}}},
      {"no direction and no status read Mixed twice",
       {{"symbol", "ETH/USDT"}},
       false,
       {{"direction", "Mixed"}, {"status", "Mixed"}, {"title", "ETH/USDT · "}}},
      {"td NONE shows no chip and its word in the details",
       {{"symbol", "SOLUSDT"}, {"timeframe", "4h"}, {"td_context", "NONE"}},
       false,
       {{"td chip", "<none>"}, {"td line", "None"}, {"risk line", "<none>"}}},
      {"td missing reads NONE, an empty risk shows an empty line",
       {{"symbol", "SOLUSDT"}, {"risk_context", ""}},
       false,
       {{"td chip", "<none>"}, {"td line", "None"}, {"risk line", ""}}},
      {"a td code gets its chip; a risk code its line",
       {{"symbol", "SOLUSDT"}, {"td_context", "SETUP_9"}, {"risk_context", "HIGH_VOL"}},
       false,
       {{"td chip", "SETUP_9"}, {"td line", "SETUP_9"}, {"risk line", "HIGH_VOL"}}},
      {"on a 500 px screen the price chip reads only the price",
       {{"symbol", "BTCUSDT"}, {"price", 64250.5}, {"opposing_confirmations", "2"}},
       true,
       {{"price", "64250.50"},
        {"price tooltip", "Price: 64250.50"},
        {"opposing", "2"},
        {"confirmations", "0"}}},
      {"a score of 130 fills the bar and still reads 130/100",
       {{"symbol", "BTCUSDT"}, {"confluence_score", 130}, {"direction", "BULLISH"}},
       false,
       {{"score", "130/100"}, {"bar", "1.00"}, {"direction", "Bullish"}}},
      {"a wrong-typed number reads 0, a wrong-typed text its JSON form",
       {{"symbol", 7},
        {"timeframe", json::array({"1h"})},
        {"direction", "BULLISH"},
        {"confluence_score", json::array({90})},
        {"bullish_confirmations", {{"n", 4}}},
        {"opposing_confirmations", true},
        {"price", "n/a"},
        {"evidence", "volume_surge"}},
       false,
       {{"title", "7/USDT · [\"1h\"]"},
        {"score", "0/100"},
        {"confirmations", "Confirmations: 0"},
        {"opposing", "Opposing signals: 0"},
        {"price", "Price: -"},
        {"chips", "0"}}},
      {"a negative score leaves the bar empty",
       {{"symbol", "BTCUSDT"}, {"confluence_score", "-5"}},
       false,
       {{"score", "-5/100"}, {"bar", "0.00"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The JSON is first read into a typed row and then turned into texts, so the wrong-typed cases
    // cover both steps together.
    const auto values =
        confirmationRowValues(readConfirmationRow(c.row), Language::English, colors, c.narrow);
    for (const auto& [what, text] : c.expected) {
      SCOPED_TRACE(what);
      std::string shown;
      if (what == "confirmations") {
        shown = chipWithIcon(values, ConfirmationIcon::CheckCircle)->text;
      } else if (what == "price") {
        shown = chipWithIcon(values, ConfirmationIcon::Coin)->text;
      } else if (what == "price tooltip") {
        // The tooltip keeps the word "Price:" that the narrow chip drops, so the label can still
        // be reached on a small screen.
        shown = chipWithIcon(values, ConfirmationIcon::Coin)->tooltip;
      } else if (what == "opposing") {
        shown = chipWithIcon(values, ConfirmationIcon::UpDownArrows)->text;
      } else if (what == "td chip") {
        // Having no chip is a valid outcome here, so the pointer is tested before its text is
        // read.
        const auto* chip = chipWithIcon(values, ConfirmationIcon::Timer);
        shown = chip ? chip->text : "<none>";
      } else if (what == "direction") {
        shown = values.directionLabel;
      } else if (what == "status") {
        shown = values.statusChip.text;
      } else if (what == "title") {
        shown = values.title;
      } else if (what == "td line") {
        shown = lineOf(values.evidence, "TD Sequential context");
      } else if (what == "risk line") {
        shown = lineOf(values.evidence, "Risk context");
      } else if (what == "score") {
        shown = values.scoreText;
      } else if (what == "chips") {
        // This counts the evidence chips in the details, not the row's own chips. Evidence sent as
        // plain text instead of a list must give 0.
        shown = std::to_string(values.evidence.chips.size());
      } else if (what == "bar") {
        // Two decimals are enough to show the clamping: a score of 130 gives 1.00, not 1.30, and
        // -5 gives 0.00, while the score text keeps the number as sent.
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.2f", values.barFraction);
        shown = buffer;
      }
      EXPECT_EQ(shown, text);
    }
  }

  const auto mixed =
      confirmationRowValues(readConfirmationRow(cases[0].row), Language::English, colors, false);
  EXPECT_EQ(mixed.directionIcon, ConfirmationIcon::LeftRightArrows);
  EXPECT_EQ(mixed.directionColour,
            common::resolveTokenColour(colors, common::ChartColor::Caution, 0xFFFF8F00));
  // The keys hold the symbol without a slash, whereas the title shows the pair as BTC/USDT. The
  // timeframe is part of the key, so two timeframes of one coin get different keys.
  EXPECT_EQ(mixed.key, "market-confirmation:BTCUSDT:1h");
  EXPECT_EQ(mixed.titleKey, "market-confirmation-title:BTCUSDT:1h");
  EXPECT_EQ(mixed.title, "BTC/USDT · 1h");
  EXPECT_EQ(mixed.statusChip.size, ConfirmationChipSize::Small);
  EXPECT_EQ(mixed.chips.size(), 4u);
}

TEST(ConfirmationRow, EvidenceDetailsAndProfileAgreement) {
  const common::ColorSet colors;
  // The row mixes numbers, numeric text, a null and lower-case codes on purpose, so that one
  // reading passes through most of the lenient paths.
  json row = {
      {"symbol", "BTCUSDT"},
      {"bullish_score", 72.25},
      {"bearish_score", "0"},
      {"scanner_confidence", 0.5},
      {"breakout_status", "CONFIRMED"},
      {"breakout_level", 65000},
      {"macd_agreement", "bullish"},
      {"price_oi_action", "NEW_LONGS"},
      {"support_level", 61000.126},
      {"resistance_level", nullptr},
      {"evidence",
       json::array(
           {{{"source", "macd_profile_confirm"}, {"direction", "bullish"}, {"weight", 1.26}},
            7,
            {{"source", " volume_surge "}, {"direction", "BEARISH"}}})}};
  const auto details = buildEvidenceDetails(readConfirmationRow(row), Language::English, colors);
  EXPECT_EQ(details.heading, "Evidence details");
  // Three evidence entries give two chips, because the bare 7 is not an object.
  ASSERT_EQ(details.chips.size(), 2u);
  EXPECT_EQ(details.chips[0].text, "MACD Confirm");
  // The weight is rounded to one decimal, 1.26 to 1.3; the second chip sends no weight and shows
  // 0.0.
  EXPECT_EQ(details.chips[0].tooltip, "MACD Confirm · 1.3");
  // The direction's colour and icon take the code as sent: lower case is no direction.
  EXPECT_EQ(details.chips[0].icon, ConfirmationIcon::LeftRightArrows);
  // A source without a label of its own is trimmed and its underscores become spaces.
  EXPECT_EQ(details.chips[1].text, "volume surge");
  EXPECT_EQ(details.chips[1].tooltip, "volume surge · 0.0");
  EXPECT_EQ(details.chips[1].colour, confirmationDirectionColour("BEARISH", colors));
  EXPECT_EQ(details.chips[1].icon, ConfirmationIcon::ArrowDownRight);

  EXPECT_EQ(lineOf(details, "Bullish score"), "72.25");
  // The text "0" is read as zero, and zero is shown as a dash just like a missing number.
  EXPECT_EQ(lineOf(details, "Bearish score"), "-");
  EXPECT_EQ(lineOf(details, "Confidence"), "0.500000");
  EXPECT_EQ(lineOf(details, "Market structure"), "S 61000.13 · R -");
  EXPECT_EQ(lineOf(details, "Participation"), "- · New longs");
  // Confirm is taken from the macd_profile_confirm evidence entry and accepts its lower-case
  // direction, unlike the chip's icon. There is no entry for the trend profile, so that half reads
  // Unavailable.
  EXPECT_EQ(lineOf(details, "Profile agreement"),
            "Aligned Bullish — Confirm: Bullish · Trend: Unavailable");
  EXPECT_EQ(profileAgreementText(readConfirmationRow(row), Language::SimplifiedChinese),
            "一致看涨 — 确认：看涨 · 趋势：暂无数据");

  // Without evidence and agreement the text falls back to the profile counts: 2 as a number, "1"
  // as text, and 0 for the neutral count that was not sent.
  row.erase("evidence");
  row.erase("macd_agreement");
  row["macd_bullish_profiles"] = 2;
  row["macd_bearish_profiles"] = "1";
  const auto bare = buildEvidenceDetails(readConfirmationRow(row), Language::English, colors);
  EXPECT_TRUE(bare.chips.empty());
  EXPECT_EQ(lineOf(bare, "Profile agreement"), "- — 2 bullish · 1 bearish · 0 neutral");
  EXPECT_EQ(profileAgreementText(readConfirmationRow(row), Language::TraditionalChinese),
            "- — 看漲 2 · 看跌 1 · 中性 0");
  EXPECT_EQ(buildEvidenceDetails(readConfirmationRow(row), Language::Malay, colors).heading,
            "Butiran bukti");

  // A long evidence list stops at 32 chips.
  json many = json::array();
  for (int i = 0; i < 40; ++i) many.push_back({{"source", "s" + std::to_string(i)}});
  row["evidence"] = many;
  const auto capped = buildEvidenceDetails(readConfirmationRow(row), Language::English, colors);
  ASSERT_EQ(capped.chips.size(), kMaxEvidenceChips);
  // The last chip is s31, so the first 32 of the 40 entries are kept in order.
  EXPECT_EQ(capped.chips.back().text, "s31");
}

TEST(ConfirmationRow, CodesAsWords) {
  EXPECT_EQ(evidenceSourceLabel(json("macd_profile_trend"), Language::TraditionalChinese),
            "MACD 趨勢");
  EXPECT_EQ(evidenceSourceLabel(json("  "), Language::English), "");
  EXPECT_EQ(evidenceSourceLabel(json(), Language::English), "");
  // A missing risk context has no word at all, but a missing td context reads as None. The two
  // must not share one fallback.
  EXPECT_EQ(riskContextLabel(json(), Language::English), "");
  EXPECT_EQ(tdContextLabel(json(), Language::English), "None");
  EXPECT_EQ(oiQuadrantLabel("SHORT_COVERING", Language::Malay), "Tutup posisi jual");
  EXPECT_EQ(oiQuadrantLabel("LONG_LIQUIDATION", Language::SimplifiedChinese), "多头平仓");
  EXPECT_EQ(oiQuadrantLabel("SIDEWAYS", Language::English), "Neutral");

  const json row = {{"symbol", "btcusdt"}, {"timeframe", "15m"}};
  // The fallback shows the coin as a tidy pair, while the failure log below keeps "btcusdt"
  // exactly as sent, so the log can be matched to the answer.
  const auto fallback =
      confirmationRowFallback(readConfirmationRow(row), Language::TraditionalChinese);
  EXPECT_EQ(fallback.title, "BTC/USDT · 15m");
  EXPECT_EQ(fallback.message, "無法顯示此列");
  EXPECT_EQ(confirmationRowFailureLog(readConfirmationRow(row), "bad value"),
            "Market confirmation row failed (btcusdt 15m): bad value");
}

}  // namespace
