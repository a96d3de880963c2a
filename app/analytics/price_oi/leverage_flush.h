#pragma once
// The BTC Leverage Flush card without its widgets: the one request, the answer read once into a
// typed reading (at most kMaxFlushSettlements settlements), the texts the card lays out, and the
// load with its silent refresh about once a minute. Every sign and the status are the
// service's; the card decides nothing. Loads run on the kit's load cycle, so only the newest
// answer applies and none after the card closed; a silent refresh never overlaps a visible load,
// and its failure stays hidden while an answer shows. The timer rests while the member is away
// and its next tick after return comes one period later. Main-loop thread only.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/card_load.h"
#include "cards/load_cycle.h"
#include "chart/model/local_time_zone.h"
#include "common/observable.h"
#include "common/texts/language.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "core/startup/app_foreground_state.h"
#include "platform/clock.h"

namespace price_oi {

inline constexpr std::string_view kLeverageFlushPath = "/dashboard/leverage-flush";
inline constexpr std::chrono::seconds kLeverageFlushPeriod{60};
inline constexpr std::size_t kMaxFlushSettlements = 100;

// Each "-" for no number.
std::string formatRatio2(std::optional<double> value);          // 1.8 → 1.80
std::string formatWholeNumber(std::optional<double> value);     // 812.6 → 813
std::string formatShareAsPct(std::optional<double> value);      // 0.062 → 6.2%
std::string formatFundingRatePct(std::optional<double> value);  // 0.0001 → +0.0100%
// "MM-dd HH:mm" in `zone`; "-" outside the zone's years too.
std::string formatFlushTime(std::optional<double> epochMs, const chart::LocalTimeZone& zone);

enum class FlushStatus { Flushed, Partly, NotFlushed, NoData };

struct FlushMeasure {
  std::optional<double> latest, dayAgo, median;
};
struct FlushSettlement {
  std::optional<double> timeMs, rate;
};

struct LeverageFlushReading {
  FlushStatus status = FlushStatus::NoData;
  std::int64_t marksMet = 0;
  bool crowdMet = false, leverageMet = false, fundingMet = false;
  FlushMeasure crowd, topAccounts, topPositions, openInterest;
  std::optional<double> high7d, dropFromHigh, flushDrop;
  std::optional<double> fundingLatest;
  bool hasCurrent = false;  // `current` of `funding` is an object
  std::optional<double> nextFundingMs, currentRate;
  std::vector<FlushSettlement> settlements;  // newest first
  std::optional<double> checkedAtMs, recordedUntilMs;
};

LeverageFlushReading readLeverageFlush(const nlohmann::json& answer);

// What the card lays out, in one language and zone.
struct FlushRow {
  std::string id;  // "crowd", "top-accounts", "top-positions", "oi", "funding"
  std::string measure, now, dayAgo, usual, flushedWhen, signMet;
};
struct FlushChip {
  std::string key;  // "leverage-flush-settlement-" and the settlement's time
  std::string text;
  bool flushed = false;  // a rate at or below zero
};
struct LeverageFlushTexts {
  FlushStatus status = FlushStatus::NoData;
  std::string banner;
  std::vector<FlushRow> rows;
  std::optional<std::string> next;
  std::vector<FlushChip> chips;
  std::string footer;
};
LeverageFlushTexts leverageFlushTexts(const LeverageFlushReading& reading, texts::Language language,
                                      const chart::LocalTimeZone& zone);

// GET with no query; only a 200 counts.
core::ApiRequest leverageFlushRequest();

class LeverageFlushCard {
 public:
  struct Services {
    core::SessionApi api;
    platform::Clock& clock;
    core::AppForegroundState& foreground;
    std::function<double()> random{};  // the timer's spread; GLib's generator when empty
  };
  struct Host {
    std::int64_t refreshGeneration = 0;
    std::function<void(bool)> onLoadingChanged{};
  };

  LeverageFlushCard(Services services, Host host);
  ~LeverageFlushCard();
  LeverageFlushCard(const LeverageFlushCard&) = delete;
  LeverageFlushCard& operator=(const LeverageFlushCard&) = delete;

  // Once: the first visible load, the foreground listener and the timer (none while away).
  void start();
  // Signed out nothing is asked and nothing changes: the card keeps its progress.
  void load(bool silent = false);
  void setRefreshGeneration(std::int64_t generation);

  const std::shared_ptr<const LeverageFlushReading>& reading() const { return reading_; }
  bool loading() const { return status_.loading; }
  const std::optional<std::string>& loadError() const { return status_.errorText; }
  bool timerRunning() const { return timer_.has_value(); }
  std::chrono::milliseconds timerPeriod() const;
  const core::SessionApi& api() const { return services_.api; }

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  void startTimer();
  void onForegroundChange();
  void changed();

  Services services_;
  std::shared_ptr<const LeverageFlushReading> reading_;
  cards::CardStatus status_;
  bool started_ = false;
  bool disposed_ = false;
  common::ChangeNotifier changed_;
  cards::LoadCycle cycle_;
  common::Subscription foregroundWatch_;
  std::optional<cards::RefreshTimer> timer_;  // last: its ticks reach the members above
};

}  // namespace price_oi
