#pragma once
// Whether an exchange host may be asked now. The exchanges count their limits per address, not
// per caller, so one state per host serves every caller of the process (charts, tickers, depth
// snapshots, statistics, monitors): a 429 or a 418 ban stops every request to that host until
// its "retry-after" has passed, and nothing probes the host before then. It also keeps the
// latest used request weight the host reported in any answer, and holds the host's requests for
// a while when that weight is high. Main thread only.

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/net/http_client.h"

namespace market_data {

// The lower-case host name of an address ("https://FAPI.binance.com:443/x" gives
// "fapi.binance.com"); a bare host name is taken as it is.
std::string exchangeHostOf(std::string_view urlOrHost);

// Binance's header of the request weight the address used in the current minute.
inline constexpr std::string_view kUsedWeightHeader = "x-mbx-used-weight-1m";
// Bybit answers 403 "access too frequent" when the address went over its limit, and asks for
// at least ten minutes of silence.
inline constexpr std::chrono::seconds kBybitBanWait{600};

// The used weight an answer reports: a whole number, none when missing or unreadable.
std::optional<int> usedWeightOf(const platform::HttpResponse& response);

class ExchangeHostPause {
 public:
  enum class Reason { RateLimited, Banned };
  struct Pause {
    std::chrono::system_clock::time_point until;
    Reason reason = Reason::RateLimited;
    int status = 0;  // of the answer that started it
  };

  explicit ExchangeHostPause(std::shared_ptr<platform::Clock> clock);
  ExchangeHostPause(const ExchangeHostPause&) = delete;
  ExchangeHostPause& operator=(const ExchangeHostPause&) = delete;

  // The one instance of the process, on the real clock, made on first use.
  static const std::shared_ptr<ExchangeHostPause>& shared();

  // The pause in force for the host of the address, none when it may be asked.
  std::optional<Pause> pauseOf(std::string_view urlOrHost) const;
  // What is left of it in whole seconds, rounded up; 0 when the host may be asked.
  std::chrono::seconds remaining(std::string_view urlOrHost) const;

  // Reads one answer of the host: 418 and 429 pause it for their "retry-after" (300 s and 60 s
  // without one), Bybit's 403 for at least kBybitBanWait; a pause is extended, never shortened.
  // The used weight is kept whenever the answer carries it. The wait of a pause started here.
  std::optional<std::chrono::seconds> noteAnswer(std::string_view urlOrHost,
                                                 const platform::HttpResponse& response);
  void pauseHost(std::string_view urlOrHost, std::chrono::seconds wait, int status);

  // The latest used weight the host reported, while it is less than a minute old.
  std::optional<int> usedWeight(std::string_view urlOrHost) const;
  // An answer whose used weight is above kUsedWeightPauseAbove holds every later request to the
  // host for kUsedWeightPause: what is left of that hold, none when there is none.
  std::optional<std::chrono::milliseconds> weightHold(std::string_view urlOrHost) const;

  std::chrono::system_clock::time_point now() const { return clock_->now(); }
  const std::shared_ptr<platform::Clock>& clock() const { return clock_; }

 private:
  struct HostState {
    std::optional<Pause> pause;
    std::optional<int> usedWeight;
    std::chrono::system_clock::time_point weightTime;
    std::chrono::system_clock::time_point weightHoldUntil;
  };

  std::shared_ptr<platform::Clock> clock_;
  std::map<std::string, HostState, std::less<>> hosts_;
};

}  // namespace market_data
