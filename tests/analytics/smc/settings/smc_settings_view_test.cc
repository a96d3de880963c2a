// What the SMC settings dialog shows of its working copy: the drop-downs (a stored value that is
// no choice shown as itself), the labels that name the EMA length, the check line, the backtest
// banner, the alert history's lines, and the four languages of every table.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "analytics/smc/all_coins/smc_all_coins_texts.h"
#include "analytics/smc/settings/smc_alert_line.h"
#include "analytics/smc/settings/smc_backtest_banner.h"
#include "analytics/smc/settings/smc_check_status.h"
#include "analytics/smc/settings/smc_rule_dropdowns.h"
#include "analytics/smc/settings/smc_rule_labels.h"
#include "analytics/smc/settings/smc_rule_texts.h"
#include "analytics/smc/settings/smc_settings_edit.h"
#include "analytics/smc/settings/smc_settings_texts.h"
#include "common/texts/placeholder_format.h"

namespace {

using nlohmann::json;
using namespace smc;
using L = ::texts::Language;
namespace st = smc::texts;

// These values serve three roles in the tests: the member's rule, the tested set and the settings
// of a profile. Banner cases change a single key in one of them to make them differ.
json standardRule() {
  return {{"timeframe", "15m"},   {"ema_timeframe", "1h"}, {"ema_period", 200},
          {"swing_bars", 3},      {"sweep_lookback", 5},   {"require_sweep", true},
          {"require_zone", true}, {"ema_filter", true},    {"min_stop_pct", 0.5},
          {"target_r", 2.0}};
}

// Changes are written last, so they can replace the choice lists as well as the rule. A nullptr
// stores a null under the key; it does not remove the key.
json settingsWith(std::initializer_list<std::pair<const std::string, json>> changes) {
  json s = standardRule();
  s["timeframe_choices"] = {"15m", "30m", "1h"};
  s["ema_timeframe_choices"] = {"1h", "4h"};
  s["ema_period_choices"] = {20, 50, 100, 200};
  for (const auto& [key, value] : changes) s[key] = value;
  return s;
}

std::vector<std::string> labels(const SmcRuleDropdown& dropdown) {
  std::vector<std::string> out;
  for (const auto& entry : dropdown.entries) out.push_back(entry.label);
  return out;
}

TEST(SmcRuleDropdowns, ShowWhatASaveSends) {
  struct Case {
    std::string name;
    json settings;
    std::string key;
    std::string shown;  // the label of the chosen entry; "" for none
    // True when the stored value matched no choice and was given an entry of its own. The count
    // below then includes that extra entry: the target has 7 choices, but 8 entries with a stored
    // 2.1.
    bool storedEntry;
    std::size_t entries;
  };
  // Numbers are matched by value, so an integer 1 selects 1.0% and 3.0 selects 3. The text "5"
  // does not match the number 5 and becomes an eighth entry beside the seven look-back choices. A
  // null adds nothing and selects nothing. On 1h the trend list of 1h and 4h shrinks to one entry.
  const Case cases[] = {
      {"an integer 1 chooses 1.0%", settingsWith({{"min_stop_pct", 1}}), "min_stop_pct", "1.0%",
       false, 10},
      {"2.1 is no choice: shown as itself", settingsWith({{"target_r", 2.1}}), "target_r", "2.1R",
       true, 8},
      {"2 chooses 2.0R", settingsWith({{"target_r", 2}}), "target_r", "2.0R", false, 7},
      {"0.75 keeps its decimals", settingsWith({{"min_stop_pct", 0.75}}), "min_stop_pct", "0.75%",
       false, 10},
      {"swing 3.0 chooses 3", settingsWith({{"swing_bars", 3.0}}), "swing_bars", "3", false, 7},
      {"a length not allowed", settingsWith({{"ema_period", 75}}), "ema_period", "EMA 75", true, 5},
      {"a text where a number belongs", settingsWith({{"sweep_lookback", "5"}}), "sweep_lookback",
       "5", true, 8},
      {"no value stored: nothing chosen", settingsWith({{"swing_bars", nullptr}}), "swing_bars", "",
       false, 7},
      {"the trend timeframes of 1h leave 1h out",
       settingsWith({{"timeframe", "1h"}, {"ema_timeframe", "4h"}}), "ema_timeframe", "4h", false,
       1},
      {"a timeframe no longer offered", settingsWith({{"timeframe", "4h"}}), "timeframe", "4h",
       true, 4},
      {"no timeframes offered at all", settingsWith({{"timeframe_choices", json::array()}}),
       "timeframe", "15m", true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto dropdown = smcRuleDropdown(SmcSettings{c.settings}, c.key, L::English);
    EXPECT_EQ(dropdown.entries.size(), c.entries);
    EXPECT_EQ(dropdown.storedEntry, c.storedEntry);
    if (c.shown.empty()) {
      EXPECT_FALSE(dropdown.selected);
    } else {
      // Fatal, because the next line uses the value as an index. An empty optional must not be
      // read there.
      ASSERT_TRUE(dropdown.selected);
      EXPECT_EQ(dropdown.entries[*dropdown.selected].label, c.shown);
    }
  }
}

TEST(SmcRuleDropdowns, ChoiceLabelsAndRealValues) {
  const SmcSettings settings{settingsWith({})};
  // Labels show at least one decimal and keep a second one where it is needed: 1.0% but 0.75%.
  // Rounding to one decimal would blur the 0.75% entry with 0.8%.
  EXPECT_EQ(labels(smcRuleDropdown(settings, "min_stop_pct", L::English)),
            (std::vector<std::string>{"0.3%", "0.4%", "0.5%", "0.75%", "0.8%", "1.0%", "1.2%",
                                      "1.5%", "2.0%", "3.0%"}));
  const auto target = smcRuleDropdown(settings, "target_r", L::English);
  EXPECT_EQ(labels(target),
            (std::vector<std::string>{"1.5R", "1.75R", "2.0R", "2.25R", "2.5R", "2.75R", "3.0R"}));
  // The type matters as well as the value: json treats 2 and 2.0 as equal, so an equality check
  // would not notice an integer. The dumped text does, since it must read "2.0" and not "2".
  EXPECT_TRUE(target.entries[2].value.is_number_float()) << "2.0 is sent as a real number";
  EXPECT_EQ(target.entries[2].value.dump(), "2.0");
  EXPECT_EQ(labels(smcRuleDropdown(settings, "ema_period", L::English)),
            (std::vector<std::string>{"EMA 20", "EMA 50", "EMA 100", "EMA 200"}));
  EXPECT_EQ(labels(smcRuleDropdown(settings, "sweep_lookback", L::English)),
            (std::vector<std::string>{"3", "5", "7", "10", "14", "15", "20"}));
}

TEST(SmcRuleDropdowns, NoLengthsNoLengthDropdown) {
  // The order is part of the expectation, since whole vectors are compared. Position 2 is
  // ema_period, the one erased further down.
  const std::vector<std::string_view> withLengths = {"timeframe",  "ema_timeframe",  "ema_period",
                                                     "swing_bars", "sweep_lookback", "min_stop_pct",
                                                     "target_r"};
  EXPECT_EQ(smcRuleDropdownKeys(SmcSettings{settingsWith({})}), withLengths);
  // A list with entries can still offer no length: the text "20" and the null are both unusable,
  // so the drop-down goes away just as it would for an empty list.
  const SmcSettings none{settingsWith({{"ema_period_choices", {"20", nullptr}}})};
  auto without = withLengths;
  without.erase(without.begin() + 2);
  EXPECT_EQ(smcRuleDropdownKeys(none), without);
  // The labels still name the stored length, or 200 without one.
  EXPECT_EQ(smcRuleDropdown(none, "ema_timeframe", L::English).label,
            "Trend filter timeframe (EMA 200)");
  // With the list null there is no length to choose, but the trend label must still say 50,
  // because the stored length remains in the rule.
  const SmcSettings fifty{settingsWith({{"ema_period", 50}, {"ema_period_choices", nullptr}})};
  EXPECT_EQ(smcRuleDropdown(fifty, "ema_timeframe", L::English).label,
            "Trend filter timeframe (EMA 50)");
}

TEST(SmcRuleLabels, NameTheEmaLengthInEveryLanguage) {
  struct Case {
    L language;
    std::string key;
    // The length to put into the label. Keys whose label has no place for it, such as target_r,
    // ignore the 0 given here.
    int n;
    std::string label;
  };
  // The number sits at a different place in each language: the Malay filter label ends with it,
  // while the Chinese ones go on after it. That is why the label is joined from a part before and
  // a part after. An unknown key comes back as itself.
  const Case cases[] = {
      {L::English, "ema_filter", 50, "Trade with the EMA 50 trend"},
      {L::Malay, "ema_filter", 50, "Ikut arah aliran EMA 50"},
      {L::SimplifiedChinese, "ema_filter", 200, "顺 EMA 200 趋势交易"},
      {L::TraditionalChinese, "ema_timeframe", 100, "趨勢過濾週期（EMA 100）"},
      {L::Malay, "ema_timeframe", 20, "Jangka masa penapis arah aliran (EMA 20)"},
      {L::English, "target_r", 0, "Target (R)"},
      {L::English, "unknown_key", 0, "unknown_key"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(smcRuleSettingLabel(c.language, c.key, c.n), c.label) << c.key;
  // A real number loses its fraction, so 50.9 gives 50. Text and null give the default 200, even
  // "50", which looks like a number. 1e300 does not fit an int and must be caught before the
  // conversion, which would be undefined for it.
  const std::pair<json, int> periods[] = {
      {50, 50}, {50.9, 50}, {"50", 200}, {nullptr, 200}, {1e300, 200}};
  for (const auto& [value, n] : periods) EXPECT_EQ(smcEmaPeriodOf(value), n) << value.dump();
}

TEST(SmcEventLabels, UnknownReadsAsTheExpiry) {
  // Event names are trimmed and matched without regard to case, so " tp " finds the target.
  // Anything else, a name that is not known or a value that is no text, takes the expiry label;
  // the caller gets no sign that the event was not recognised.
  const std::pair<json, std::string> cases[] = {{"SETUP", "A setup forms"},
                                                {" tp ", "The target is reached"},
                                                {"TIME_LIMIT", "The time limit closes it"},
                                                {"PENDING", "It expires unfilled"},
                                                {3, "It expires unfilled"}};
  for (const auto& [event, label] : cases)
    EXPECT_EQ(smcEventLabel(L::English, event), label) << event.dump();
  EXPECT_EQ(smcEventLabel(L::TraditionalChinese, "FILLED"), "限價成交");
}

TEST(SmcCheckStatus, WaitingOverdueOrLastChecked) {
  struct Case {
    std::string name;
    json values;
    // Passed beside the values because it describes the settings as they were loaded. Turning
    // alerts on in the working copy must not bring up a line about checks.
    bool loadedEnabled;
    std::optional<std::string> text;
    bool overdue;
  };
  // The text and the overdue flag are decided separately, so a service that has not checked yet
  // can be waiting and overdue at once. Overdue needs an age above the limit: 601 against 600 is
  // late, 600 is not. An age of "900" is text and is left out of the comparison, while a last
  // check given as a number is still shown.
  const Case cases[] = {
      {"alerts off when loaded: no line",
       {{"last_checked_at", "10:00"}},
       false,
       std::nullopt,
       false},
      {"nothing checked yet", json::object(), true, "Waiting for the server's first check.", false},
      {"an empty time counts as none",
       {{"last_checked_at", ""}},
       true,
       "Waiting for the server's first check.",
       false},
      {"overdue before any check still warns",
       {{"last_checked_age_seconds", 900}, {"check_stale_seconds", 600}},
       true,
       "Waiting for the server's first check.",
       true},
      {"overdue",
       {{"last_checked_at", "2027-01-02 10:00"},
        {"last_checked_age_seconds", 601},
        {"check_stale_seconds", 600}},
       true,
       "Not checked since 2027-01-02 10:00: the alert service may be stopped.",
       true},
      {"600 against 600 is on time",
       {{"last_checked_at", "10:00"},
        {"last_checked_age_seconds", 600},
        {"check_stale_seconds", 600}},
       true,
       "Server last checked: 10:00",
       false},
      {"an age as text is no age",
       {{"last_checked_at", 1700000000},
        {"last_checked_age_seconds", "900"},
        {"check_stale_seconds", 600}},
       true,
       "Server last checked: 1700000000",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto status = smcCheckStatus(SmcSettings{c.values}, c.loadedEnabled, L::English);
    // Whether there is a line has to be settled first. The texts can be compared only when both
    // sides have one.
    ASSERT_EQ(status.has_value(), c.text.has_value());
    // The case without a line ends here; going on would read an empty optional.
    if (!status) continue;
    EXPECT_EQ(status->text, *c.text);
    EXPECT_EQ(status->overdue, c.overdue);
  }
}

TEST(SmcBacktestBanner, CasesTitlesAndTheOffer) {
  // Has no settings of its own: the lost verdict covers the timeframe as a whole, whatever the
  // rule's other values are.
  json lostProfile = {{"status", "lost"},
                      {"result",
                       {{"coins", 44},
                        {"from", "2026-01-01"},
                        {"to", "2026-06-30"},
                        {"trades", 120},
                        {"win_rate_pct", 31.5}}}};
  // Unlike the lost profile it carries settings, because its verdict holds just for a rule equal
  // to them. One differing key is enough to lose it.
  json mixedProfile = {{"status", "mixed"},
                       {"settings", standardRule()},
                       {"result", {{"avg_r", 0.25}}},
                       {"unseen_result", {{"from", "a"}, {"to", "b"}, {"avg_r", -0.3}}}};
  // A swing of 4 instead of 3 is the single difference from the standard rule, so a changed banner
  // can have no other cause.
  json differentRule = standardRule();
  differentRule["swing_bars"] = 4;
  json testedPointFive = standardRule();
  testedPointFive["min_stop_pct"] = 0.50;
  struct Case {
    std::string name;
    json values;
    SmcBannerCase banner;
    std::string key;
    std::string title;
    std::optional<std::string> button;
  };
  // Takes the settings by value, so the rules above stay unchanged and can be used again by the
  // next case.
  auto with = [](json s, std::initializer_list<std::pair<const std::string, json>> changes) {
    for (const auto& [key, value] : changes) s[key] = value;
    return s;
  };
  // The checks run in a fixed order. A rule equal to the tested set is Tested, even on a timeframe
  // that lost; next a lost profile gives Lost; then a mixed profile counts if its settings equal
  // the rule; what is left is NotTested. The tested set is compared by the keys it has, so an
  // empty object matches any rule, while a text in its place matches none. With custom_settings
  // false the button is withheld but the banner stays.
  const Case cases[] = {
      {"0.5 against 0.50 is the tested rule",
       with(standardRule(), {{"tested_settings", testedPointFive}}), SmcBannerCase::Tested,
       "smc-tested-banner", "Experimental", std::nullopt},
      {"an empty tested set always matches",
       with(differentRule, {{"tested_settings", json::object()}}), SmcBannerCase::Tested,
       "smc-tested-banner", "Experimental", std::nullopt},
      {"lost but equal to the tested set",
       with(standardRule(),
            {{"tested_settings", standardRule()}, {"timeframe_profiles", {{"15m", lostProfile}}}}),
       SmcBannerCase::Tested, "smc-tested-banner", "Experimental", std::nullopt},
      {"lost",
       with(differentRule,
            {{"tested_settings", standardRule()}, {"timeframe_profiles", {{"15m", lostProfile}}}}),
       SmcBannerCase::Lost, "smc-tested-banner", "Lost in backtest", "Use standard 15m settings"},
      {"mixed and equal to its profile",
       with(standardRule(),
            {{"tested_settings", differentRule}, {"timeframe_profiles", {{"15m", mixedProfile}}}}),
       SmcBannerCase::Mixed, "smc-mixed-banner", "Mixed backtest", std::nullopt},
      {"mixed differing in one key",
       with(differentRule,
            {{"tested_settings", standardRule()}, {"timeframe_profiles", {{"15m", mixedProfile}}}}),
       SmcBannerCase::NotTested, "smc-tested-banner", "Not tested", "Use standard settings"},
      {"no custom settings: no button",
       with(differentRule, {{"tested_settings", standardRule()},
                            {"custom_settings", false},
                            {"timeframe_profiles", {{"15m", lostProfile}}}}),
       SmcBannerCase::Lost, "smc-tested-banner", "Lost in backtest", std::nullopt},
      {"tested settings not an object never match",
       with(standardRule(), {{"tested_settings", "standard"}}), SmcBannerCase::NotTested,
       "smc-tested-banner", "Not tested", "Use standard settings"},
      {"a number never equals its text",
       with(standardRule(), {{"tested_settings", {{"swing_bars", "3"}}}}), SmcBannerCase::NotTested,
       "smc-tested-banner", "Not tested", "Use standard settings"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto model = smcBacktestBanner(SmcSettings{c.values}, L::English, {});
    EXPECT_EQ(model.banner, c.banner);
    // The mixed banner has a key of its own, while the other three cases share one. A look-up by
    // key therefore cannot tell Tested, Lost and NotTested apart.
    EXPECT_EQ(model.key, c.key);
    EXPECT_EQ(model.title, c.title);
    EXPECT_EQ(model.button, c.button);
  }
}

TEST(SmcBacktestBanner, BodiesCarryTheBacktestsFacts) {
  json lost = standardRule();
  // Moves the rule away from the tested set. Without this the Tested banner would win and the lost
  // body could not be seen.
  lost["swing_bars"] = 4;
  lost["tested_settings"] = standardRule();
  // There is no avg_r in this result, so the body must fill in 0.00R for it. The other facts go
  // into the text as they came, such as 31.5.
  lost["timeframe_profiles"] = {{"15m",
                                 {{"status", "lost"},
                                  {"result",
                                   {{"coins", 44},
                                    {"from", "Jan"},
                                    {"to", "Jun"},
                                    {"trades", 120},
                                    {"win_rate_pct", 31.5}}}}}};
  EXPECT_EQ(smcBacktestBanner(SmcSettings{lost}, L::English, {}).body,
            "Backtest on 15m, 44 coins, Jan to Jun: 120 trades, 31.5% won, 0.00R a trade after "
            "costs. None of the 15m settings we backtested held up on new data.");
  json mixed = standardRule();
  // Coins, dates, trades and win rate are left out. They come through as nothing at all, which
  // explains the double spaces and the bare "% won" in the expected text, whereas a missing or
  // unusable average reads 0.00. The unseen average is a text, "-0.3", and so counts as unusable.
  mixed["timeframe_profiles"] = {
      {"15m",
       {{"status", "mixed"},
        {"settings", standardRule()},
        {"result", {{"avg_r", 0.25}}},
        {"unseen_result", {{"from", "Jul"}, {"to", "Dec"}, {"avg_r", "-0.3"}}}}}};
  // A tested swing of 9 against the rule's 3 keeps the Tested banner from being chosen first, so
  // the mixed profile gets its turn.
  mixed["tested_settings"] = {{"swing_bars", 9}};
  EXPECT_EQ(smcBacktestBanner(SmcSettings{mixed}, L::English, {}).body,
            "Backtest on 15m,  coins,  to :  trades, % won, +0.25R a trade after costs. On the "
            "earlier data, Jul to Dec, it did not make money (0.00R a trade), so this is not a "
            "proven edge.");
  // The sign follows the rounded value, not the raw one: 0.25 gets a plus, but -0.001 rounds to
  // zero and must read "0.00", not "-0.00". Null and text count as zero.
  const std::pair<json, std::string> averages[] = {{0.25, "+0.25"}, {-0.3, "-0.30"},
                                                   {0, "0.00"},     {nullptr, "0.00"},
                                                   {"0.5", "0.00"}, {-0.001, "0.00"}};
  for (const auto& [value, text] : averages) EXPECT_EQ(smcAverageR(value), text) << value.dump();
}

// The empty tested set matches, which gives the Tested colour. A tested swing of 9 against 3 does
// not match, and without profiles the result is NotTested, with a different colour. The last
// argument is left at its defaults both times.
TEST(SmcBacktestBanner, ColoursFollowTheMembersChoices) {
  json s = standardRule();
  s["tested_settings"] = json::object();
  EXPECT_EQ(smcBacktestBanner(SmcSettings{s}, L::English, {}).colour, 0xFFFFA000u);
  s["tested_settings"] = {{"swing_bars", 9}};
  EXPECT_EQ(smcBacktestBanner(SmcSettings{s}, L::English, {}).colour, 0xFFFF9800u);
}

TEST(SmcAlertLines, RenderTheMembersOwnAlerts) {
  struct Case {
    std::string name;
    SmcAlertRecord alert;
    L language;
    std::string line;
  };
  // A line is the time, two spaces and the text, and the spaces stay even when the time is empty.
  // The text is built from the fields in the member's language. The server's message is used when
  // the event is unknown or when the symbol or the timeframe is empty. In the last case the symbol
  // is "{price}": placeholders are filled in a single pass, so text that was put in is not
  // searched for placeholders again.
  const Case cases[] = {
      {"a setup",
       {"2027-01-02 09:15", "server words", "BTCUSDT", "15m", "LONG", "SETUP", "64000"},
       L::English,
       "2027-01-02 09:15  My SMC: BTCUSDT 15m Long setup, limit 64000"},
      {"a fill in Malay",
       {"t", "m", "ETHUSDT", "1h", "SHORT", "FILLED", "3000.5"},
       L::Malay,
       "t  SMC Saya: ETHUSDT 1h Jual dipenuhi pada 3000.5"},
      {"the target",
       {"t", "m", "BTCUSDT", "15m", "LONG", "TP", "65000"},
       L::English,
       "t  My SMC: BTCUSDT 15m Long target reached at 65000"},
      {"the stop",
       {"t", "m", "BTCUSDT", "15m", "LONG", "SL", "63000"},
       L::English,
       "t  My SMC: BTCUSDT 15m Long stopped at 63000"},
      {"the time limit",
       {"t", "m", "BTCUSDT", "15m", "SHORT", "TIME_LIMIT", "1"},
       L::English,
       "t  My SMC: BTCUSDT 15m Short closed at the time limit, 1"},
      {"expired",
       {"t", "m", "BTCUSDT", "15m", "LONG", "EXPIRED", ""},
       L::English,
       "t  My SMC: BTCUSDT 15m Long expired unfilled"},
      {"expired in Simplified Chinese",
       {"t", "m", "BTCUSDT", "15m", "LONG", "EXPIRED", ""},
       L::SimplifiedChinese,
       "t  我的 SMC：BTCUSDT 15m 做多 未成交已过期"},
      {"an unknown event falls back to the message",
       {"t", "Server says hi", "BTCUSDT", "15m", "LONG", "MOVED", "1"},
       L::English,
       "t  Server says hi"},
      {"no symbol falls back",
       {"t", "fallback", "", "15m", "LONG", "SETUP", "1"},
       L::English,
       "t  fallback"},
      {"no timeframe falls back",
       {"", "fallback", "BTCUSDT", "", "LONG", "SETUP", "1"},
       L::English,
       "  fallback"},
      {"a brace in a server text stays as it is",
       {"t", "m", "{price}", "15m", "LONG", "SETUP", "{source}"},
       L::English,
       "t  My SMC: {price} 15m Long setup, limit {source}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(smcAlertLine(c.language, c.alert), c.line);
  }
}

TEST(SmcAlertLines, SourcesAndLongTexts) {
  const SmcAlertRecord alert{"t", "m", "BTCUSDT", "15m", "LONG", "FILLED", "1"};
  using Kind = SmcAlertSource::Kind;
  // Without a named source the text starts with plain "SMC:". A company source with an empty name
  // takes the same form, as the usual one would begin with a stray space.
  EXPECT_EQ(smcSetupAlertText(L::English, alert, {Kind::Unsaid, {}}),
            "SMC: BTCUSDT 15m Long filled at 1");
  EXPECT_EQ(smcSetupAlertText(L::English, alert, {Kind::Company, "Acme"}),
            "Acme SMC: BTCUSDT 15m Long filled at 1");
  EXPECT_EQ(smcSetupAlertText(L::English, alert, {Kind::Company, ""}),
            "SMC: BTCUSDT 15m Long filled at 1");
  // With symbol, timeframe and event empty this record has to fall back to its message, and that
  // is the text being cut.
  SmcAlertRecord longMessage{"t", std::string(5000, 'x'), "", "", "", "", ""};
  // The 3 is the "t" and the two spaces. The limit applies to the text after them, so a long
  // message cannot push the time out of the line.
  EXPECT_EQ(smcAlertLine(L::English, longMessage).size(), 3 + kSmcAlertTextLimit);
}

TEST(SmcTexts, EveryRowHasItsFourForms) {
  // The list is kept by hand, so a new row is checked only once it is added here; the guide items
  // are the exception and join in the loop below. kEmaFilterAfter is left out on purpose, because
  // its Malay form is empty and the check for empty forms would fail.
  std::vector<const ::texts::TextRow*> rows = {&st::kEventSetup,
                                               &st::kEventFilled,
                                               &st::kEventTp,
                                               &st::kEventSl,
                                               &st::kEventTimeLimit,
                                               &st::kEventExpired,
                                               &st::kTimeframe,
                                               &st::kEmaPeriod,
                                               &st::kSwingBars,
                                               &st::kSweepLookback,
                                               &st::kMinStopPct,
                                               &st::kTargetR,
                                               &st::kRequireSweep,
                                               &st::kRequireZone,
                                               &st::kEmaTimeframeBefore,
                                               &st::kEmaTimeframeAfter,
                                               &st::kEmaFilterBefore,
                                               &st::kDialogTitle,
                                               &st::kViewSettings,
                                               &st::kViewAll,
                                               &st::kSave,
                                               &st::kLoadError,
                                               &st::kSaveError,
                                               &st::kAlerts,
                                               &st::kAlertsSubtitle,
                                               &st::kAlertsInPersonal,
                                               &st::kEventsHeading,
                                               &st::kHistoryHeading,
                                               &st::kHistoryEmpty,
                                               &st::kCheckWaiting,
                                               &st::kCheckOverdue,
                                               &st::kCheckLast,
                                               &st::kBannerTested,
                                               &st::kBannerLost,
                                               &st::kBannerMixed,
                                               &st::kBannerNotTested,
                                               &st::kBannerTestedBody,
                                               &st::kBannerNotTestedBody,
                                               &st::kBannerLostBody,
                                               &st::kBannerMixedBody,
                                               &st::kUseStandard,
                                               &st::kUseStandard15m,
                                               &st::kAlertSourceMine,
                                               &st::kAlertSourcePlain,
                                               &st::kAlertSourceCompany,
                                               &st::kAlertSetup,
                                               &st::kAlertFilled,
                                               &st::kAlertTp,
                                               &st::kAlertSl,
                                               &st::kAlertTimeLimit,
                                               &st::kAlertExpired,
                                               &st::kGuideHeading,
                                               &st::kLongSetups,
                                               &st::kShortSetups,
                                               &st::kNoSetups,
                                               &st::kSetupsLoadError,
                                               &st::kAboutStandard,
                                               &st::kAboutCompany,
                                               &st::kMetricSetup,
                                               &st::kMetricEntry,
                                               &st::kMetricStop,
                                               &st::kMetricTarget,
                                               &st::kMetricResult,
                                               &st::kStatusTp,
                                               &st::kStatusSl,
                                               &st::kStatusTime,
                                               &st::kStatusExpired,
                                               &st::kStatusOpen,
                                               &st::kStatusWaiting};
  // Each guide item brings two rows, and both go through the same checks as the rest, including
  // the one for keys used twice.
  for (const auto& item : st::kGuideItems) {
    rows.push_back(&item.title);
    rows.push_back(&item.text);
  }
  std::set<std::string_view> keys;
  for (const auto* row : rows) {
    // insert reports false when the key is already in the set. That catches two rows sharing a
    // key, and also a row listed twice above.
    EXPECT_TRUE(keys.insert(row->key).second) << "duplicate " << row->key;
    // English is the reference. A translation that drops or misspells a placeholder would lose a
    // fact such as the price or leave its braces in the text, with nothing else to point it out.
    const auto names = ::texts::placeholderNames(row->en);
    for (auto language : ::texts::kLanguages) {
      EXPECT_FALSE(row->form(language).empty())
          << row->key << " " << ::texts::languageTag(language);
      EXPECT_EQ(::texts::placeholderNames(row->form(language)), names) << row->key;
    }
  }
  // The Malay trend label ends with the number.
  EXPECT_TRUE(st::kEmaFilterAfter.ms.empty());
}

}  // namespace
