/*
 * Gathers up to five answers in one run record and moves them into the view together, so the card
 * does not draw a mix of two runs. A load starts the run, each callback fills its own field and
 * counts down, and settle publishes the data or the first main failure. The loading and refreshing
 * flags keep a second run out; settle notices a choice made meanwhile and starts another load. The
 * counting and parsing functions hold no state and tolerate missing or wrongly typed fields.
 */
#include "dashboard/loaders/market_brief_load.h"

#include <glib.h>

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "common/debug_log.h"
#include "common/preference_scope.h"
#include "common/text_utilities.h"
#include "platform/storage/preference_store.h"

namespace dashboard {
namespace {

// A stored visit later than this is damage: at most 1e15 ms (the year 33658), and never past the
// clock's own end (with nanoseconds, the year 2262), where the conversion would overflow.
constexpr std::int64_t kMaxLastVisitMs = std::min<std::int64_t>(
    1'000'000'000'000'000, std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::duration::max())
                               .count());

// A missing field or one that is not a string counts as blank, so a number or null in a text field
// does not make a row worth showing.
bool blank(const nlohmann::json& row, const char* field) {
  const auto it = row.find(field);
  if (it == row.end() || !it->is_string()) return true;
  return it->get_ref<const std::string&>().find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

// One load's working state, shared by its callbacks. It keeps the timeframe and window the
// requests were made with, so settle can compare them with the view's current ones.
struct MarketBriefLoad::Run {
  cards::CardLoad::Run id = 0;
  std::string timeframe;
  int window = 30;
  std::optional<int> minutes;
  int waiting = 0;  // answers still to come
  // The first failure among the three main requests; a failed price or since-visit request does
  // not set it.
  std::optional<platform::Failure> failure;
  nlohmann::json pulse;
  nlohmann::json coinStatus;
  nlohmann::json announcements;
  std::optional<MarketBriefPrice> price;
  // Stays empty when no separate request was needed, whereas a failed request leaves an empty
  // list. Settle tells the two apart.
  std::optional<std::vector<nlohmann::json>> since;
};

// A matching cell with a missing or unknown trend counts as neutral, so the three counts add up to
// the number of matching cells. The trend's case is ignored, but the timeframe must match exactly.
MarketBreadth countMarketBreadth(const std::optional<nlohmann::json>& pulse,
                                 std::string_view timeframe) {
  MarketBreadth counts;
  if (!pulse || !pulse->is_object()) return counts;
  const auto map = pulse->find("combined_heatmap");
  if (map == pulse->end() || !map->is_array()) return counts;
  for (const auto& cell : *map) {
    if (!cell.is_object()) continue;
    const auto tf = cell.find("timeframe");
    if (tf == cell.end() || !tf->is_string() || tf->get<std::string>() != timeframe) continue;
    const auto trend = cell.find("scanner_trend");
    std::string text = trend != cell.end() && trend->is_string() ? trend->get<std::string>()
                                                                 : std::string("NEUTRAL");
    text = common::asciiUpper(text);
    if (text == "BULLISH")
      ++counts.bullish;
    else if (text == "BEARISH")
      ++counts.bearish;
    else
      ++counts.neutral;
  }
  return counts;
}

// Whole-number tests for a 60 % share and then a 10 % lead, so no rounding enters. The order
// matters, as a clear share wins before a lean is looked at. With 5 bullish, 4 bearish and 1
// neutral, 50, 40 and 10 all miss 60, then 10 * (5 - 4) >= 10 gives LeaningBullish. An even 5 to 5
// gives Mixed.
BriefLean classifyBriefLean(const MarketBreadth& breadth) {
  const long b = breadth.bullish, s = breadth.bearish, n = breadth.neutral;
  const long t = b + s + n;
  // Without this, an empty count would pass the next test as 0 >= 0 and read as mostly bullish.
  if (t == 0) return BriefLean::None;
  if (10 * b >= 6 * t) return BriefLean::MostlyBullish;
  if (10 * s >= 6 * t) return BriefLean::MostlyBearish;
  if (10 * n >= 6 * t) return BriefLean::MostlyNeutral;
  if (10 * (b - s) >= t) return BriefLean::LeaningBullish;
  if (10 * (s - b) >= t) return BriefLean::LeaningBearish;
  return BriefLean::Mixed;
}

bool isBriefTimeframe(std::string_view timeframe) {
  return std::find(std::begin(kBriefTimeframes), std::end(kBriefTimeframes), timeframe) !=
         std::end(kBriefTimeframes);
}

int minutesSinceLastVisit(std::chrono::milliseconds since) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since).count();
  // 61 seconds give (61 + 59) / 60 = 2 minutes. A clock set back gives 0, which the clamp raises
  // to 1, and three days are cut to 1440. Clamping in 64 bits comes before the narrowing to int.
  const auto minutes = seconds <= 0 ? 0 : (seconds + 59) / 60;
  return static_cast<int>(std::clamp<std::int64_t>(minutes, 1, 1440));
}

std::vector<nlohmann::json> parseAnnouncementRows(const nlohmann::json& answer) {
  std::vector<nlohmann::json> rows;
  if (!answer.is_object()) return rows;
  const auto data = answer.find("data");
  if (data == answer.end() || !data->is_array()) return rows;
  for (const auto& row : *data) {
    if (!row.is_object()) continue;
    if (blank(row, "message") && blank(row, "message_code")) continue;
    rows.push_back(row);
    // Checked after a row is kept, so skipped rows do not use up the limit.
    if (rows.size() == kBriefAlertLimit) break;
  }
  return rows;
}

std::optional<MarketBriefPrice> marketBriefPriceFrom(const nlohmann::json& answer,
                                                     std::string_view symbol) {
  if (!answer.is_object()) return std::nullopt;
  const auto named = answer.find("symbol");
  // An answer naming another symbol gives no price, so one coin's close cannot appear under
  // another's name.
  if (named == answer.end() || !named->is_string() || named->get<std::string>() != symbol)
    return std::nullopt;
  std::vector<double> closes;
  if (const auto data = answer.find("data"); data != answer.end() && data->is_array()) {
    for (const auto& row : *data) {
      if (!row.is_object()) continue;
      const auto close = row.find("close");
      if (close != row.end() && close->is_number() && std::isfinite(close->get<double>()))
        closes.push_back(close->get<double>());
    }
  }
  if (closes.empty() || !(closes.back() > 0)) return std::nullopt;
  MarketBriefPrice price{std::string(symbol), closes.back(), std::nullopt};
  // With 25 closes the last is at index 24 and the reference at index 0; with 30 it is at index 5.
  // Fewer than 25 still give a price, only without a reference. Rows skipped above are not
  // counted.
  if (closes.size() >= 25) price.referenceClose = closes[closes.size() - 25];
  return price;
}

std::optional<std::chrono::system_clock::time_point> readLastVisit(
    const std::optional<nlohmann::json>& stored, const std::string& localZone) {
  using namespace std::chrono;
  if (!stored) return std::nullopt;
  if (stored->is_number_integer()) {
    // An unsigned value beyond the signed range reads as negative.
    const auto ms = stored->get<std::int64_t>();
    // The range is checked before the conversion to the clock's finer ticks, which could overflow.
    if (ms <= 0 || ms > kMaxLastVisitMs) return std::nullopt;
    return system_clock::time_point(milliseconds(ms));
  }
  if (!stored->is_string()) return std::nullopt;
  // Earlier versions wrote local wall-clock time without a zone; it is read as local time.
  GTimeZone* zone =
      localZone.empty() ? g_time_zone_new_local() : g_time_zone_new_identifier(localZone.c_str());
  if (!zone) return std::nullopt;
  GDateTime* when = g_date_time_new_from_iso8601(stored->get<std::string>().c_str(), zone);
  // The parsed time holds its own reference to the zone, so this one is released here, ahead of
  // the early return below.
  g_time_zone_unref(zone);
  if (!when) return std::nullopt;
  // Even the year 9999 is about 2.5e17 microseconds, which fits in 64 bits, so the range can be
  // checked after this sum.
  const auto micros = g_date_time_to_unix(when) * 1000000 + g_date_time_get_microsecond(when);
  g_date_time_unref(when);
  // A text reaches the year 9999, past the clock's end: the same bounds as the milliseconds.
  if (micros <= 0 || micros / 1000 > kMaxLastVisitMs) return std::nullopt;
  return system_clock::time_point(duration_cast<system_clock::duration>(microseconds(micros)));
}

// Gives an empty text when the zone or the date cannot be made.
std::string lastVisitText(std::chrono::system_clock::time_point at, const std::string& localZone) {
  using namespace std::chrono;
  const auto micros = duration_cast<microseconds>(at.time_since_epoch()).count();
  // Rounds down for times before 1970 too, so the fraction is never negative: -1 microsecond
  // becomes second -1 with a fraction of 999999.
  const auto seconds = micros >= 0 ? micros / 1000000 : -((-micros + 999999) / 1000000);
  const auto fraction = micros - seconds * 1000000;
  GTimeZone* zone =
      localZone.empty() ? g_time_zone_new_local() : g_time_zone_new_identifier(localZone.c_str());
  if (!zone) return {};
  GDateTime* utc = g_date_time_new_from_unix_utc(seconds);
  GDateTime* local = utc ? g_date_time_to_timezone(utc, zone) : nullptr;
  g_time_zone_unref(zone);
  if (utc) g_date_time_unref(utc);
  if (!local) return {};
  gchar* wall = g_date_time_format(local, "%Y-%m-%dT%H:%M:%S");
  g_date_time_unref(local);
  if (!wall) return {};
  // A fraction of 250000 gives ".250"; 250123 gives ".250" here and "123" is added below.
  std::string text = fmt::format("{}.{:03}", wall, fraction / 1000);
  g_free(wall);
  if (fraction % 1000 != 0) text += fmt::format("{:03}", fraction % 1000);
  return text;
}

MarketBriefLoad::MarketBriefLoad(core::SessionState& session, DashboardRequests requests,
                                 platform::Clock& clock, const core::AppForegroundState& foreground,
                                 Services services)
    : session_(session),
      requests_(std::move(requests)),
      clock_(clock),
      services_(std::move(services)),
      timer_(
          clock, foreground, kBriefRefreshPeriod, [this] { tick(); }, services_.random) {}

std::string MarketBriefLoad::key(std::string_view name) const {
  return common::scopedPreferenceKey(name, services_.scope);
}

void MarketBriefLoad::tick() {
  if (!session_.hasToken()) {
    timer_.stop();
    return;
  }
  if (!services_.overviewShown || services_.overviewShown()) loadMarketBrief(true);
}

void MarketBriefLoad::restore() {
  // Set before the store is looked at, so restoring happens once, even when there is no store.
  restored_ = true;
  if (!services_.preferences) return;
  // A saved timeframe that is not one of the offered ones is ignored and the current one stays.
  if (auto saved = services_.preferences->get(key("dashboard_market_brief_timeframe"));
      saved && saved->is_string() && isBriefTimeframe(saved->get<std::string>()))
    view_.timeframe = saved->get<std::string>();
  view_.lastVisit =
      readLastVisit(services_.preferences->get(key("dashboard_market_brief_last_visit")));
}

void MarketBriefLoad::loadMarketBrief(bool silentRefresh) {
  if (view_.loading || view_.refreshing) return;  // runs never overlap; nothing is queued
  if (!session_.hasToken()) return;
  // A quiet refresh with nothing to show yet is treated as a first load and sets the loading flag
  // instead.
  const bool hasData = view_.pulse || view_.coinStatus;
  if (silentRefresh && hasData)
    view_.refreshing = true;
  else
    view_.loading = true;
  view_.error.reset();
  // The saved timeframe is this run's own: taking it is no change to load again for.
  if (!restored_) restore();
  notifier_.notify();

  auto run = std::make_shared<Run>();
  run->id = load_.begin();
  // Taken after the observers were told, so a choice one of them makes in that call is already
  // part of this run.
  run->timeframe = view_.timeframe;
  run->window = view_.announcementWindow;
  const std::string zone = session_.fields().timeZone;
  if (view_.lastVisit)
    run->minutes = minutesSinceLastVisit(
        std::chrono::duration_cast<std::chrono::milliseconds>(clock_.now() - *view_.lastVisit));

  auto answered = [this, run] {
    if (--run->waiting == 0) settle(run);
  };
  // A stale answer (a newer run began) is dropped; the run's own ones are counted.
  auto mine = [this, run] { return load_.current(run->id); };

  // The full count stands before the first request goes out, so an answer that comes at once
  // cannot settle the run early. A visit 180 minutes ago with a window of 30 makes five requests;
  // one exactly 30 minutes ago needs no separate alert list.
  run->waiting = 4 + (run->minutes && *run->minutes != run->window ? 1 : 0);
  if (run->minutes && *run->minutes != run->window) {
    load_.keep(requests_.fetchCommonAnnouncements(
        zone, *run->minutes, std::nullopt,
        [run, mine, answered](platform::Result<nlohmann::json> r) {
          if (!mine()) return;
          if (r) {
            run->since = parseAnnouncementRows(*r);
          } else {
            common::logDebug("Unable to load alerts since the last visit: " + r.error().message);
            run->since = std::vector<nlohmann::json>{};
          }
          answered();
        }));
  }
  if (services_.candles) {
    // Runs never overlap: one slot holds the price request of the run going on.
    candleCall_ =
        services_.candles(zone, [run, mine, answered](platform::Result<nlohmann::json> r) {
          if (!mine()) return;
          if (r)
            run->price = marketBriefPriceFrom(*r);
          else
            common::logDebug("Unable to load the Market Brief price: " + r.error().message);
          answered();
        });
  } else {
    // Counted off without a check for zero, because the three main answers are still to come.
    --run->waiting;
  }
  // Builds the callback for one main request, storing its answer in the given field of the run. A
  // failure does not cut the run short: it still counts down, and settle acts once all have
  // answered.
  auto main = [run, mine, answered](nlohmann::json Run::*field) {
    return [run, mine, answered, field](platform::Result<nlohmann::json> r) {
      if (!mine()) return;
      if (r)
        (*run).*field = std::move(*r);
      else if (!run->failure)
        run->failure = r.error();
      answered();
    };
  };
  load_.keep(requests_.fetchMarketPulse(zone, main(&Run::pulse)));
  load_.keep(requests_.fetchCoinStatus(run->timeframe, zone, main(&Run::coinStatus)));
  load_.keep(requests_.fetchCommonAnnouncements(zone, run->window, std::nullopt,
                                                main(&Run::announcements)));
}

void MarketBriefLoad::settle(const std::shared_ptr<Run>& run) {
  if (!load_.current(run->id)) return;
  // A failed run leaves the earlier data in the view and does not store a new visit. A cancelled
  // one shows no error either.
  if (run->failure) {
    if (run->failure->kind != platform::Failure::Kind::Cancelled) {
      common::logDebug("Unable to load Market Brief: " + run->failure->message);
      view_.error = *run->failure;
    }
  } else {
    view_.pulse = std::move(run->pulse);
    view_.coinStatus = std::move(run->coinStatus);
    view_.announcements = parseAnnouncementRows(run->announcements);
    // Taken as it is, so a failed price request clears the earlier price.
    view_.price = run->price;
    if (run->since)
      view_.alertsSinceLastVisit = std::move(*run->since);
    else if (run->minutes)
      view_.alertsSinceLastVisit = view_.announcements;  // the window already covers it
    else
      view_.alertsSinceLastVisit.clear();
    // The visit read at start stays the one later runs of this screen count from.
    if (services_.preferences)
      services_.preferences->set(key("dashboard_market_brief_last_visit"),
                                 lastVisitText(clock_.now()));
  }
  // Both flags must drop before the load below, which would otherwise return at once.
  view_.loading = false;
  view_.refreshing = false;
  notifier_.notify();
  // True when the member chose another timeframe or window during the run. The new load is made
  // after failed runs too.
  if (view_.timeframe != run->timeframe || view_.announcementWindow != run->window)
    loadMarketBrief(true);
}

void MarketBriefLoad::setTimeframe(const std::string& timeframe) {
  if (!isBriefTimeframe(timeframe) || timeframe == view_.timeframe) return;
  view_.timeframe = timeframe;
  if (services_.preferences)
    services_.preferences->set(key("dashboard_market_brief_timeframe"), timeframe);
  notifier_.notify();
  // During a run this returns at once; the choice is already in the view, where settle finds it.
  loadMarketBrief(true);
}

void MarketBriefLoad::setAnnouncementWindow(int minutes) {
  if (std::find(std::begin(kBriefAlertWindows), std::end(kBriefAlertWindows), minutes) ==
          std::end(kBriefAlertWindows) ||
      minutes == view_.announcementWindow)
    return;
  view_.announcementWindow = minutes;
  notifier_.notify();
  loadMarketBrief(true);
}

// Signed out or without a candle service, the callback runs before this returns and the handle is
// null, so the caller must be ready for an answer inside the call.
std::shared_ptr<void> MarketBriefLoad::loadBriefCandles(const std::string& symbol,
                                                        const std::string& timeframe,
                                                        CandleDone done) {
  const auto& token = session_.fields().token;
  if (!token || token->empty() || !services_.chartCandles) {
    done(nlohmann::json::object());
    return nullptr;
  }
  return services_.chartCandles(symbol, timeframe, session_.fields().timeZone, std::move(done));
}

}  // namespace dashboard
