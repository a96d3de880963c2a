/*
 * Turns the service's answer about a leverage flush into a typed reading, turns a reading into the
 * texts of a card, and keeps that reading fresh. start() makes the first visible load, watches the
 * foreground state and starts the timer, whose ticks call load(true). load() sends the request
 * through cycle_, readLeverageFlush reads the answer, and the result replaces reading_; changed()
 * passes the news to listeners. leverageFlushTexts needs just a reading, a language and a zone, so
 * texts can be rebuilt without a new load. A missing number travels as an empty optional and ends
 * as "-".
 */
#include "analytics/price_oi/leverage_flush.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "analytics/price_oi/leverage_flush_texts.h"
#include "common/json_fields.h"
#include "common/texts/placeholder_format.h"

namespace price_oi {
namespace {

namespace ft = flush_texts;

std::string fixed(double value, int decimals) {
  // The largest double has 309 digits before the point; with a sign, the point and the 8 decimals
  // asked for at most here, 400 bytes are enough.
  char buffer[400];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return error == std::errc() ? std::string(buffer, end) : std::string("-");
}

bool readsZero(const std::string& text) {
  // from_chars leaves value untouched when the text is no number, so starting at 1 makes "-" read
  // as not zero. "-0.0000" parses to minus zero, which does equal 0.
  double value = 1;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value == 0;
}

std::optional<double> number(const nlohmann::json& object, std::string_view member) {
  return common::finiteNumberOrNone(common::memberOrNull(object, member));
}

// Anything but a JSON true gives false, so 1 or "true" does not mark a sign as met.
bool literalTrue(const nlohmann::json& object, std::string_view member) {
  const auto& value = common::memberOrNull(object, member);
  return value.is_boolean() && value.get<bool>();
}

FlushMeasure measureOf(const nlohmann::json& object) {
  return {number(object, "latest"), number(object, "day_ago"), number(object, "median_30d")};
}

std::string fill(const texts::TextRow& row, texts::Language language,
                 std::initializer_list<texts::TextParam> params) {
  // The span views the caller's braced list, which lives until the end of the calling expression.
  return texts::fillPlaceholders(row.form(language), std::span(params.begin(), params.size()));
}

}  // namespace

std::string formatRatio2(std::optional<double> value) { return value ? fixed(*value, 2) : "-"; }

std::string formatWholeNumber(std::optional<double> value) {
  if (!value) return "-";
  const double rounded = std::round(*value);
  // Rounding -0.4 gives minus zero, which would print as "-0"; the test swaps in a plain 0.
  return fixed(rounded == 0 ? 0.0 : rounded, 0);
}

std::string formatShareAsPct(std::optional<double> value) {
  return value ? fixed(*value * 100, 1) + "%" : "-";
}

std::string formatFundingRatePct(std::optional<double> value) {
  if (!value) return "-";
  const double percent = *value * 100;
  std::string text = fixed(percent, 4);
  if (percent != 0 && readsZero(text))
    for (const int decimals : {6, 7, 8}) {
      text = fixed(percent, decimals);
      if (!readsZero(text)) break;
    }
  return (percent > 0 ? "+" : "") + text + "%";
}

std::string formatFlushTime(std::optional<double> epochMs, const chart::LocalTimeZone& zone) {
  // Beyond ±2^62 ms no zone has a year for it.
  if (!epochMs || std::abs(*epochMs) > 4.6e18) return "-";
  // The bound above also keeps this cast within int64_t, which ends near 9.2e18; converting a
  // larger double would be undefined.
  const auto stamp = zone.timestampOf(static_cast<std::int64_t>(std::trunc(*epochMs)));
  if (stamp.size() < 16) return "-";  // yyyy-MM-dd HH:mm:ss
  // Counted from the end, so a year with more digits does not move the cut. With 19 characters it
  // starts at 5 and takes 11, which is "MM-dd HH:mm".
  return stamp.substr(stamp.size() - 14, 11);
}

LeverageFlushReading readLeverageFlush(const nlohmann::json& answer) {
  LeverageFlushReading read;
  const auto& status = common::memberOrNull(answer, "status");
  if (status.is_string()) {
    std::string word = status.get<std::string>();
    // Raises ASCII letters by hand, so the locale plays no part: "partly" matches PARTLY. A word
    // that matches none of the three leaves the status at NoData.
    for (auto& c : word)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (word == "FLUSHED") read.status = FlushStatus::Flushed;
    if (word == "PARTLY") read.status = FlushStatus::Partly;
    if (word == "NOT_FLUSHED") read.status = FlushStatus::NotFlushed;
  }
  read.marksMet = common::jsonInt(common::memberOrNull(answer, "marks_met")).value_or(0);
  const auto& marks = common::memberOrNull(answer, "marks");
  read.crowdMet = literalTrue(marks, "crowd");
  read.leverageMet = literalTrue(marks, "leverage");
  read.fundingMet = literalTrue(marks, "funding");
  read.crowd = measureOf(common::memberOrNull(answer, "crowd"));
  read.topAccounts = measureOf(common::memberOrNull(answer, "top_accounts"));
  read.topPositions = measureOf(common::memberOrNull(answer, "top_positions"));
  const auto& oi = common::memberOrNull(answer, "open_interest");
  read.openInterest = measureOf(oi);
  read.high7d = number(oi, "high_7d");
  read.dropFromHigh = number(oi, "drop_from_high");
  read.flushDrop = number(oi, "flush_drop");
  const auto& funding = common::memberOrNull(answer, "funding");
  read.fundingLatest = number(funding, "latest");
  const auto& current = common::memberOrNull(funding, "current");
  // Kept apart from the two numbers below: an object that lacks them still gets its line on the
  // card, with "-" in their places.
  read.hasCurrent = current.is_object();
  read.nextFundingMs = number(current, "next_funding_time_ms");
  read.currentRate = number(current, "funding_rate");
  const auto& settlements = common::memberOrNull(funding, "settlements");
  if (settlements.is_array())
    for (const auto& settlement : settlements) {
      // The cap counts kept settlements, so entries skipped for not being objects do not use it
      // up.
      if (read.settlements.size() == kMaxFlushSettlements) break;
      if (!settlement.is_object()) continue;
      read.settlements.push_back({number(settlement, "time_ms"), number(settlement, "rate")});
    }
  read.checkedAtMs = number(answer, "checked_at_ms");
  read.recordedUntilMs = number(answer, "recorded_until_ms");
  return read;
}

LeverageFlushTexts leverageFlushTexts(const LeverageFlushReading& r, texts::Language language,
                                      const chart::LocalTimeZone& zone) {
  const auto text = [language](const texts::TextRow& row) {
    return std::string(row.form(language));
  };
  const auto sign = [&text](bool met) { return met ? "✓ " + text(ft::kYes) : text(ft::kNotYet); };
  LeverageFlushTexts out;
  out.status = r.status;
  const texts::TextRow* label = &ft::kNoData;
  if (r.status == FlushStatus::Flushed) label = &ft::kFlushed;
  if (r.status == FlushStatus::Partly) label = &ft::kPartly;
  if (r.status == FlushStatus::NotFlushed) label = &ft::kNotFlushed;
  out.banner =
      text(*label) + " · " + fill(ft::kSigns, language, {{"n", std::to_string(r.marksMet)}});

  // Shared by the three long/short rows, which differ in their measure, their condition and
  // whether they carry a sign. An empty signMet marks a row that is for information.
  const auto ratios = [&](std::string id, const texts::TextRow& measure, const FlushMeasure& m,
                          std::string flushedWhen, std::string signMet) {
    return FlushRow{std::move(id),          text(measure),          formatRatio2(m.latest),
                    formatRatio2(m.dayAgo), formatRatio2(m.median), std::move(flushedWhen),
                    std::move(signMet)};
  };
  out.rows.push_back(
      ratios("crowd", ft::kCrowd, r.crowd, text(ft::kAtOrBelowUsual), sign(r.crowdMet)));
  out.rows.push_back(
      ratios("top-accounts", ft::kTopAccounts, r.topAccounts, text(ft::kForInformation), ""));
  out.rows.push_back(
      ratios("top-positions", ft::kTopPositions, r.topPositions, text(ft::kForInformation), ""));
  // The drop is added whether or not the sign is met, as long as there is a latest value. A drop
  // of 0.062 from a high of 95949.4 with the sign met reads "✓ Yes · 6.2% below 7-day high
  // (95949)".
  std::string oiSign = sign(r.leverageMet);
  if (r.openInterest.latest)
    oiSign +=
        " · " + fill(ft::kDropFromHigh, language,
                     {{"d", formatShareAsPct(r.dropFromHigh)}, {"h", formatWholeNumber(r.high7d)}});
  out.rows.push_back(
      {"oi", text(ft::kOpenInterest), formatWholeNumber(r.openInterest.latest),
       formatWholeNumber(r.openInterest.dayAgo), formatWholeNumber(r.openInterest.median),
       fill(ft::kBelowHigh, language, {{"d", formatShareAsPct(r.flushDrop)}}), oiSign});
  // Settlements come every 8 hours, newest first: the fourth is a day before the newest.
  const std::string dayAgo =
      r.settlements.size() >= 4 ? formatFundingRatePct(r.settlements[3].rate) : "-";
  // The reading holds no median for funding, so the usual column is a fixed "-".
  out.rows.push_back({"funding", text(ft::kFunding), formatFundingRatePct(r.fundingLatest), dayAgo,
                      "-", text(ft::kZeroOrBelow), sign(r.fundingMet)});

  if (r.hasCurrent)
    out.next = fill(ft::kNext, language,
                    {{"t", formatFlushTime(r.nextFundingMs, zone)},
                     {"r", formatFundingRatePct(r.currentRate)}});
  for (const auto& s : r.settlements) {
    // The time becomes part of the chip's key as whole milliseconds. Truncating -0.5 gives minus
    // zero, which is turned into 0 so that the key does not read "-0".
    const std::string time =
        s.timeMs ? fixed(std::trunc(*s.timeMs) == 0 ? 0.0 : std::trunc(*s.timeMs), 0) : "-";
    out.chips.push_back({"leverage-flush-settlement-" + time,
                         formatFlushTime(s.timeMs, zone) + "  " + formatFundingRatePct(s.rate),
                         s.rate && *s.rate <= 0});
  }
  out.footer = fill(ft::kFooter, language,
                    {{"c", formatFlushTime(r.checkedAtMs, zone)},
                     {"r", formatFlushTime(r.recordedUntilMs, zone)}});
  return out;
}

core::ApiRequest leverageFlushRequest() {
  core::ApiRequest request;
  request.path = std::string(kLeverageFlushPath);
  request.statusRule = core::StatusRule::Only200;
  request.shape = core::BodyShape::Object;
  return request;
}

// cycle_ is given services_.api because the parameter has been moved from by then. It also refers
// to status_, which must therefore stay declared before it in the class.
LeverageFlushCard::LeverageFlushCard(Services services, Host host)
    : services_(std::move(services)),
      cycle_(services_.api, status_, "leverage flush",
             {.loadingChanged = std::move(host.onLoadingChanged), .changed = [this] { changed(); }},
             host.refreshGeneration) {}

LeverageFlushCard::~LeverageFlushCard() {
  // Set first, so that nothing the steps below set off can notify listeners, start a load or bring
  // the timer back.
  disposed_ = true;
  timer_.reset();
  foregroundWatch_.reset();
  cycle_.stop();
}

void LeverageFlushCard::changed() {
  if (!disposed_) changed_.notify();
}

std::chrono::milliseconds LeverageFlushCard::timerPeriod() const {
  // Zero means no timer is running, as before start() or while away.
  return timer_ ? timer_->period() : std::chrono::milliseconds(0);
}

void LeverageFlushCard::start() {
  if (started_) return;
  started_ = true;
  load();
  foregroundWatch_ = services_.foreground.observe([this] { onForegroundChange(); });
  startTimer();
}

void LeverageFlushCard::setRefreshGeneration(std::int64_t generation) {
  // Hands cycle_ a visible load to run; whether the new generation calls for one is decided there.
  cycle_.setRefreshGeneration(generation, [this] { load(); });
}

void LeverageFlushCard::load(bool silent) {
  if (disposed_ || !cycle_.signedIn()) return;
  if (silent && status_.loading) return;  // a refresh never overlaps a visible load
  std::optional<cards::LoadCycle::Quiet> quiet;
  // Asked as a function rather than stored as a flag, so it looks at reading_ when it is called: a
  // failed refresh shows while there is no reading yet.
  if (silent) quiet = cards::LoadCycle::Quiet{.showFailure = [this] { return !reading_; }};
  cycle_.fetch<std::shared_ptr<const LeverageFlushReading>>(
      leverageFlushRequest(),
      [](nlohmann::json&& answer) -> platform::Result<std::shared_ptr<const LeverageFlushReading>> {
        // Gives back a reading whatever the object holds, since fields of the wrong type end up as
        // defaults or empty optionals.
        return std::make_shared<const LeverageFlushReading>(readLeverageFlush(answer));
      },
      [this](std::shared_ptr<const LeverageFlushReading> reading) {
        // Swaps the pointer and leaves the old reading unaltered, so whoever copied the earlier
        // pointer still holds a whole one.
        reading_ = std::move(reading);
      },
      std::move(quiet));
}

void LeverageFlushCard::startTimer() {
  // Dropping the old timer first means that being away leaves none running.
  timer_.reset();
  if (services_.foreground.away()) return;
  timer_.emplace(
      services_.clock, services_.foreground, kLeverageFlushPeriod, [this] { load(true); },
      services_.random);
}

void LeverageFlushCard::onForegroundChange() {
  if (disposed_) return;
  if (services_.foreground.away()) {
    timer_.reset();
    return;
  }
  // A repeated notice while in the foreground must not restart a running timer, or its next tick
  // would keep moving away.
  if (!timer_) startTimer();
}

}  // namespace price_oi
