/*
 * Keeps one state per exchange host and answers whether, and for how long, requests to it must
 * wait. Answers go in through noteAnswer, which records the used weight and starts a pause or a
 * short hold; the other methods read that state against the clock. Each method reduces its address
 * to the bare host name first, so full URLs and host names reach the same entry. Nothing expires
 * by timer: an old pause, hold or weight is simply ignored when read.
 */
#include "market_data/rest/exchange_host_pause.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "market_data/rest/exchange_backoff_error.h"

namespace market_data {
namespace {

constexpr std::chrono::seconds kWeightWindow{60};
constexpr int kLargestWeight = 10'000'000;

bool isBybitHost(std::string_view host) {
  // The leading dot keeps a name such as "notbybit.com" from matching; the host must already be
  // lower case.
  return host == "bybit.com" || host.ends_with(".bybit.com") || host == "bytick.com" ||
         host.ends_with(".bytick.com");
}

std::optional<int> weightOf(std::optional<std::string> header) {
  if (!header) return std::nullopt;
  int weight = 0;
  const char* end = header->data() + header->size();
  auto [last, error] = std::from_chars(header->data(), end, weight);
  // Rejects trailing characters, negative numbers and values above ten million, so a garbled
  // header counts as no weight.
  if (error != std::errc() || last != end || weight < 0 || weight > kLargestWeight)
    return std::nullopt;
  return weight;
}

}  // namespace

std::optional<int> usedWeightOf(const platform::HttpResponse& response) {
  return weightOf(response.header(kUsedWeightHeader));
}

std::string exchangeHostOf(std::string_view urlOrHost) {
  std::string_view host = urlOrHost;
  if (auto scheme = host.find("://"); scheme != std::string_view::npos)
    host.remove_prefix(scheme + 3);
  // The path and query are cut before the '@' search, since an '@' in them would otherwise be
  // taken for the end of a user name.
  host = host.substr(0, host.find_first_of("/?#"));
  if (auto at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
  host = host.substr(0, host.find(':'));
  std::string lowered(host);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  return lowered;
}

ExchangeHostPause::ExchangeHostPause(std::shared_ptr<platform::Clock> clock)
    : clock_(std::move(clock)) {}

const std::shared_ptr<ExchangeHostPause>& ExchangeHostPause::shared() {
  static const auto instance = std::make_shared<ExchangeHostPause>(platform::glibClock());
  return instance;
}

std::optional<ExchangeHostPause::Pause> ExchangeHostPause::pauseOf(
    std::string_view urlOrHost) const {
  auto it = hosts_.find(exchangeHostOf(urlOrHost));
  // A pause is over at the very moment of its end time.
  if (it == hosts_.end() || !it->second.pause || it->second.pause->until <= clock_->now())
    return std::nullopt;
  return it->second.pause;
}

std::chrono::seconds ExchangeHostPause::remaining(std::string_view urlOrHost) const {
  auto pause = pauseOf(urlOrHost);
  if (!pause) return std::chrono::seconds(0);
  return std::chrono::ceil<std::chrono::seconds>(pause->until - clock_->now());
}

std::optional<std::chrono::seconds> ExchangeHostPause::noteAnswer(
    std::string_view urlOrHost, const platform::HttpResponse& response) {
  const auto host = exchangeHostOf(urlOrHost);
  // The weight is read before the status, so refused answers update it too.
  if (auto weight = usedWeightOf(response)) {
    auto& state = hosts_[host];
    state.usedWeight = weight;
    state.weightTime = clock_->now();
    // A weight of 1200 or more holds the host for 10 s from now, and a later high weight moves the
    // end further.
    if (usedWeightPause(weight))
      state.weightHoldUntil = std::max(state.weightHoldUntil, clock_->now() + kUsedWeightPause);
  }
  const auto retryAfter = response.header("retry-after");
  auto wait = backoffWaitOf(response.status, retryAfter);
  // A Bybit 403 with a "retry-after" of 120 still waits 600 s; one of 900 waits 900 s.
  if (!wait && response.status == 403 && isBybitHost(host))
    wait = std::max(kBybitBanWait, retryAfterSeconds(retryAfter).value_or(kBybitBanWait));
  if (!wait) return std::nullopt;
  pauseHost(host, *wait, response.status);
  // This is the wait of this answer, even when a longer pause was already running and stays in
  // force.
  return wait;
}

void ExchangeHostPause::pauseHost(std::string_view urlOrHost, std::chrono::seconds wait,
                                  int status) {
  auto& state = hosts_[exchangeHostOf(urlOrHost)];
  const auto until = clock_->now() + wait;
  // Every status other than 429 counts as a ban, Bybit's 403 included.
  const auto reason = status == 429 ? Reason::RateLimited : Reason::Banned;
  // A 429 asking for 60 s leaves a ban with 200 s to run untouched, along with its reason and
  // status.
  if (state.pause && state.pause->until > clock_->now() && state.pause->until >= until) return;
  state.pause = Pause{until, reason, status};
}

std::optional<std::chrono::milliseconds> ExchangeHostPause::weightHold(
    std::string_view urlOrHost) const {
  auto it = hosts_.find(exchangeHostOf(urlOrHost));
  // A host that never had a high weight has the clock's epoch here, which is long past.
  if (it == hosts_.end() || it->second.weightHoldUntil <= clock_->now()) return std::nullopt;
  return std::chrono::ceil<std::chrono::milliseconds>(it->second.weightHoldUntil - clock_->now());
}

std::optional<int> ExchangeHostPause::usedWeight(std::string_view urlOrHost) const {
  auto it = hosts_.find(exchangeHostOf(urlOrHost));
  if (it == hosts_.end() || !it->second.usedWeight ||
      clock_->now() - it->second.weightTime >= kWeightWindow)
    return std::nullopt;
  return it->second.usedWeight;
}

}  // namespace market_data
