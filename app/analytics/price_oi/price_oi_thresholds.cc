/*
 * Loads, edits and saves the price and OI thresholds of each timeframe. An answer runs through
 * readThresholdsAnswer into apply, which keeps it as the reference and copies its values into the
 * editable field texts. Edits change those texts alone until submit checks them, builds a body for
 * all timeframes and sends it. The answer to a save takes the same path as a load, so the fields
 * then show what the service returned. The callbacks hold the state object by pointer, which is
 * why its destructor marks it disposed and stops the cycle.
 */
#include "analytics/price_oi/price_oi_thresholds.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "analytics/price_oi/thresholds_texts.h"
#include "common/json_fields.h"
#include "common/texts/placeholder_format.h"
#include "core/session/session_state.h"

namespace price_oi {
namespace {

namespace tt = thresholds_texts;

// Needed because from_chars does not skip leading blanks. The result is a view into the caller's
// text.
std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Numbers sent as strings give none here, whereas formatThresholdPct accepts them.
std::optional<double> finiteNumber(const nlohmann::json& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

}  // namespace

// Writes four decimals and then drops the zeros at the end: 0.5 goes from "0.5000" to "0.5", and 2
// from "2.0000" to "2". to_chars ignores the locale, so parseThresholdInput can read the text
// back.
std::string formatThresholdPct(double value) {
  if (!std::isfinite(value)) return "-";
  char buffer[64];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
  // A number too long for the buffer is reported as an error and shown as "-", not cut.
  if (error != std::errc()) return "-";
  // to_chars writes no terminating zero, so the string is built from the range.
  std::string text(buffer, end);
  // Zeros are stripped just behind a decimal point; without this condition "100" would shrink to
  // "1". The point itself stops the loop.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // A tiny negative such as -0.00001 rounds to "-0.0000" and would be left as "-0".
  if (text == "-0") text = "0";
  return text;
}

// Also takes a number sent as text: " 1.50 " reads as "1.5". Whatever does not parse gives "-".
std::string formatThresholdPct(const nlohmann::json& value) {
  if (value.is_number()) return formatThresholdPct(value.get<double>());
  const auto text = common::textForm(value);
  if (!text) return "-";
  const auto number = parseThresholdInput(*text);
  return number ? formatThresholdPct(*number) : "-";
}

// Keeps the longest valid start of what was typed and drops the rest: "12.34567" gives "12.3456",
// "1,5" gives "1" and "-1" gives nothing. A trailing point as in "5." survives, so decimals can
// still follow.
std::string filterThresholdInput(std::string_view text) {
  std::size_t end = 0;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  if (end < text.size() && text[end] == '.') {
    ++end;
    for (int decimals = 0;
         decimals < 4 && end < text.size() && text[end] >= '0' && text[end] <= '9'; ++decimals)
      ++end;
  }
  return std::string(text.substr(0, end));
}

std::optional<double> parseThresholdInput(std::string_view text) {
  text = trimmed(text);
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed, so "1.5x" is refused and not read as 1.5. from_chars also
  // accepts "inf" and "nan", which the finite check turns away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

bool withinThresholdBounds(std::string_view text, const ThresholdBounds& bounds) {
  const auto value = parseThresholdInput(text);
  // Both bounds are inclusive, and text without a number is never within them.
  return value && *value >= bounds.min && *value <= bounds.max;
}

// None means the input is valid; otherwise the message names the allowed range, formatted like the
// fields themselves.
std::optional<std::string> validateThresholdInput(std::string_view text,
                                                  const ThresholdBounds& bounds,
                                                  texts::Language language) {
  if (withinThresholdBounds(text, bounds)) return std::nullopt;
  const texts::TextParam params[] = {{"min", formatThresholdPct(bounds.min)},
                                     {"max", formatThresholdPct(bounds.max)}};
  return texts::fillPlaceholders(tt::kRange.form(language), params);
}

// Bounds without a finite number in the answer keep the defaults of ThresholdsAnswer, and editing
// stays off unless the service sends a JSON true.
ThresholdsAnswer readThresholdsAnswer(const nlohmann::json& answer) {
  ThresholdsAnswer read;
  const auto& canEdit = common::memberOrNull(answer, "can_edit");
  read.canEdit = canEdit.is_boolean() && canEdit.get<bool>();
  if (const auto min = finiteNumber(common::memberOrNull(answer, "min_pct")))
    read.bounds.min = *min;
  if (const auto max = finiteNumber(common::memberOrNull(answer, "max_pct")))
    read.bounds.max = *max;
  const auto& list = common::memberOrNull(answer, "timeframes");
  if (!list.is_array()) return read;
  for (const auto& entry : list) {
    // Counts accepted rows, so entries that are not objects do not use up the limit.
    if (read.timeframes.size() == kMaxThresholdTimeframes) break;
    if (!entry.is_object()) continue;
    ThresholdTimeframe row;
    // The raw value is kept to be sent back unchanged on saving; its text form serves as the key
    // of the fields.
    row.timeframeValue = common::memberOrNull(entry, "timeframe");
    row.timeframe = common::textForm(row.timeframeValue).value_or("");
    row.price = formatThresholdPct(common::memberOrNull(entry, "price_threshold_pct"));
    row.oi = formatThresholdPct(common::memberOrNull(entry, "oi_threshold_pct"));
    // Kept as raw JSON for thresholdsResetBody, so a reset does not send back the four-decimal
    // display text.
    row.defaultPrice = common::memberOrNull(entry, "default_price_threshold_pct");
    row.defaultOi = common::memberOrNull(entry, "default_oi_threshold_pct");
    row.defaultPriceText = formatThresholdPct(row.defaultPrice);
    row.defaultOiText = formatThresholdPct(row.defaultOi);
    const auto& customised = common::memberOrNull(entry, "customised");
    row.customised = customised.is_boolean() && customised.get<bool>();
    const auto& guidance = common::memberOrNull(entry, "guidance");
    const auto samples = finiteNumber(common::memberOrNull(guidance, "samples"));
    // Guidance is left out when the sample count is missing, not a number, or not above zero,
    // since the medians would then rest on nothing.
    if (samples && *samples > 0)
      row.guidance =
          ThresholdGuidance{formatThresholdPct(common::memberOrNull(guidance, "price_median_pct")),
                            formatThresholdPct(common::memberOrNull(guidance, "price_p80_pct")),
                            formatThresholdPct(common::memberOrNull(guidance, "oi_median_pct")),
                            formatThresholdPct(common::memberOrNull(guidance, "oi_p80_pct"))};
    read.timeframes.push_back(std::move(row));
  }
  return read;
}

core::ApiRequest thresholdsRequest(const std::string& timeZone) {
  core::ApiRequest request;
  request.path = std::string(kThresholdsPath);
  if (!timeZone.empty()) request.query = {{"timezone", timeZone}};
  request.shape = core::BodyShape::Object;
  return request;
}

// Builds on the load request, so path, time zone and expected answer shape stay the same for both.
core::ApiRequest saveThresholdsRequest(nlohmann::ordered_json body, const std::string& timeZone) {
  auto request = thresholdsRequest(timeZone);
  request.method = "PUT";
  request.body = std::move(body);
  return request;
}

namespace {

// The shared frame of both bodies; values returns the price first and the OI second for a row.
// Every row of the answer goes in, changed or not, in the order the service gave.
nlohmann::ordered_json bodyOf(
    const ThresholdsAnswer& answer,
    const std::function<std::pair<nlohmann::ordered_json, nlohmann::ordered_json>(
        const ThresholdTimeframe&)>& values) {
  // Starts as an explicit array, so an answer without rows is sent as [] and not as null.
  auto list = nlohmann::ordered_json::array();
  for (const auto& row : answer.timeframes) {
    auto [price, oi] = values(row);
    nlohmann::ordered_json entry;
    entry["timeframe"] = row.timeframeValue;
    entry["price_threshold_pct"] = std::move(price);
    entry["oi_threshold_pct"] = std::move(oi);
    list.push_back(std::move(entry));
  }
  nlohmann::ordered_json body;
  body["thresholds"] = std::move(list);
  return body;
}

// Empty or unreadable text, such as the "-" of a missing threshold, becomes JSON null.
nlohmann::ordered_json numberOrNull(const std::string& text) {
  const auto value = parseThresholdInput(text);
  return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json();
}

}  // namespace

nlohmann::ordered_json thresholdsSaveBody(const ThresholdsAnswer& answer,
                                          const std::map<std::string, ThresholdFields>& fields) {
  return bodyOf(answer, [&fields](const ThresholdTimeframe& row) {
    const auto it = fields.find(row.timeframe);
    // A row that has no field entry sends the texts the service gave for it.
    if (it == fields.end()) return std::pair(numberOrNull(row.price), numberOrNull(row.oi));
    return std::pair(numberOrNull(it->second.price), numberOrNull(it->second.oi));
  });
}

// Ignores what is in the fields and sends the defaults of the last answer.
nlohmann::ordered_json thresholdsResetBody(const ThresholdsAnswer& answer) {
  return bodyOf(answer, [](const ThresholdTimeframe& row) {
    return std::pair(nlohmann::ordered_json(row.defaultPrice),
                     nlohmann::ordered_json(row.defaultOi));
  });
}

PriceOiThresholdsState::PriceOiThresholdsState(core::SessionApi api, Window window)
    : window_(std::move(window)),
      cycle_(std::move(api), status_, "price / oi thresholds",
             {.changed = [this] { changed(); },
              .failed =
                  [this](const platform::Failure& failure) {
                    // Stays silent once the object is being destroyed, and when the window set no
                    // failure callback.
                    if (!disposed_ && window_.showFailure) window_.showFailure(failure);
                  }}) {
  // Loading starts with construction, after the members and the callbacks of the cycle are in
  // place.
  load();
}

PriceOiThresholdsState::~PriceOiThresholdsState() {
  // Set before stop, so a callback that still runs during the stop already finds the object
  // disposed and notifies nobody.
  disposed_ = true;
  cycle_.stop();
}

void PriceOiThresholdsState::changed() {
  if (!disposed_) changed_.notify();
}

// Read from the session for each request, so a changed time zone applies from the next load or
// save.
std::string PriceOiThresholdsState::timeZone() const {
  return cycle_.api().session().fields().timeZone;
}

void PriceOiThresholdsState::load() {
  // Leaves before loading_ is set, since no request would follow to clear it.
  if (!cycle_.signedIn()) return;
  loading_ = true;
  cycle_.fetch<ThresholdsAnswer>(
      thresholdsRequest(timeZone()),
      [](nlohmann::json&& answer) -> platform::Result<ThresholdsAnswer> {
        return readThresholdsAnswer(answer);
      },
      [this](ThresholdsAnswer answer) { apply(std::move(answer)); });
  // The flag is cleared here and not in the answer callback, so clearing it is not tied to an
  // answer having been applied.
  cycle_.whenNewestEnds([this] {
    loading_ = false;
    changed();
  });
}

void PriceOiThresholdsState::apply(ThresholdsAnswer answer) {
  // Must run before the move below, which empties the rows. It overwrites unsaved edits of every
  // returned timeframe, while entries of other timeframes stay.
  for (const auto& row : answer.timeframes) fields_[row.timeframe] = {row.price, row.oi};
  answer_ = std::move(answer);
  // A new answer hides the range messages until the next submit that fails the check.
  checked_ = false;
  ++answerNumber_;
}

const std::string& PriceOiThresholdsState::fieldText(const std::string& timeframe,
                                                     ThresholdField field) const {
  // The function returns a reference, so the empty text has to outlive the call.
  static const std::string none;
  const auto it = fields_.find(timeframe);
  if (it == fields_.end()) return none;
  return field == ThresholdField::Price ? it->second.price : it->second.oi;
}

void PriceOiThresholdsState::setFieldText(const std::string& timeframe, ThresholdField field,
                                          std::string text) {
  // Creates the entry if the timeframe has none. The text is stored as given, without filtering,
  // checking or notifying.
  auto& fields = fields_[timeframe];
  (field == ThresholdField::Price ? fields.price : fields.oi) = std::move(text);
}

std::optional<std::string> PriceOiThresholdsState::fieldMessage(const std::string& timeframe,
                                                                ThresholdField field,
                                                                texts::Language language) const {
  // No message before a submit has failed the check. After that the current text is checked on
  // each call, so a corrected field loses its message without another submit.
  if (!checked_ || !answer_) return std::nullopt;
  return validateThresholdInput(fieldText(timeframe, field), answer_->bounds, language);
}

void PriceOiThresholdsState::submit(bool reset) {
  // A running save blocks a second one, and without an answer there are neither rows to send nor
  // bounds to check against.
  if (saving_ || !answer_ || !answer_->canEdit) return;
  // A reset skips the check because it does not send the field texts, so an invalid entry cannot
  // block it.
  if (!reset) {
    bool valid = true;
    for (const auto& row : answer_->timeframes)
      for (const auto field : {ThresholdField::Price, ThresholdField::Oi})
        valid = valid && withinThresholdBounds(fieldText(row.timeframe, field), answer_->bounds);
    if (!valid) {
      // Switches on the messages of fieldMessage; the notification lets the view show them, and
      // nothing is sent.
      checked_ = true;
      changed();
      return;
    }
  }
  if (!cycle_.signedIn()) return;
  auto body = reset ? thresholdsResetBody(*answer_) : thresholdsSaveBody(*answer_, fields_);
  // Set after the last early return, so the flag does not stay on without a request.
  saving_ = true;
  cycle_.fetch<ThresholdsAnswer>(
      saveThresholdsRequest(std::move(body), timeZone()),
      [](nlohmann::json&& answer) -> platform::Result<ThresholdsAnswer> {
        return readThresholdsAnswer(answer);
      },
      [this](ThresholdsAnswer answer) {
        // Applied before showSaved, so the window already finds the returned values when it is
        // told.
        apply(std::move(answer));
        if (window_.showSaved) window_.showSaved();
      });
  cycle_.whenNewestEnds([this] {
    saving_ = false;
    changed();
  });
}

}  // namespace price_oi
