#pragma once
// The Price / OI label thresholds: per timeframe the smallest price and open-interest moves in
// one candle that earn a label, read from and saved to the service, which alone says who may
// change them. The answer is read once into typed rows (objects only, at most
// kMaxThresholdTimeframes of them); a save or a reset sends exactly the timeframes of the answer
// that shows. The page's state runs its load and its saves on the kit's load cycle, so only the
// newest answer applies and none after the page closed or the member who asked is gone; a failed
// save keeps what the member typed. Main-loop thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/load_cycle.h"
#include "common/observable.h"
#include "common/texts/language.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "platform/failure.h"

namespace price_oi {

inline constexpr std::string_view kThresholdsPath = "/settings/price-oi/thresholds";
inline constexpr std::size_t kMaxThresholdTimeframes = 50;

// The value with 4 decimals, trailing zeros and then a trailing point dropped; a text is read as
// a decimal number. "-" for anything that gives no finite number.
std::string formatThresholdPct(const nlohmann::json& value);
std::string formatThresholdPct(double value);
// What a field keeps of typed text: its leading digits, one point and at most 4 decimals.
std::string filterThresholdInput(std::string_view text);
// A trimmed text read whole as a finite decimal number (C locale).
std::optional<double> parseThresholdInput(std::string_view text);

struct ThresholdBounds {
  double min = 0.01;
  double max = 5;
};
bool withinThresholdBounds(std::string_view text, const ThresholdBounds& bounds);
// None when the text lies within the bounds; else the range message in `language`.
std::optional<std::string> validateThresholdInput(std::string_view text,
                                                  const ThresholdBounds& bounds,
                                                  texts::Language language);

struct ThresholdGuidance {
  std::string priceMedian, priceP80, oiMedian, oiP80;  // formatted
};

struct ThresholdTimeframe {
  std::string timeframe;                   // its text form: the key of its fields
  nlohmann::json timeframeValue;           // as received, sent back so
  std::string price, oi;                   // the current values, formatted
  nlohmann::json defaultPrice, defaultOi;  // as received, sent back by a reset
  std::string defaultPriceText, defaultOiText;
  bool customised = false;
  std::optional<ThresholdGuidance> guidance;  // only when it rests on samples
};

struct ThresholdsAnswer {
  std::vector<ThresholdTimeframe> timeframes;
  bool canEdit = false;
  ThresholdBounds bounds;
};

ThresholdsAnswer readThresholdsAnswer(const nlohmann::json& answer);

// GET, and PUT of `body`, with the member's time-zone name when there is one.
core::ApiRequest thresholdsRequest(const std::string& timeZone);
core::ApiRequest saveThresholdsRequest(nlohmann::ordered_json body, const std::string& timeZone);

// The two texts of a timeframe's fields.
struct ThresholdFields {
  std::string price, oi;
};
enum class ThresholdField { Price, Oi };

// {"thresholds": [{timeframe, price_threshold_pct, oi_threshold_pct}…]} in the answer's order:
// the fields' numbers, or the defaults as received for a reset.
nlohmann::ordered_json thresholdsSaveBody(const ThresholdsAnswer& answer,
                                          const std::map<std::string, ThresholdFields>& fields);
nlohmann::ordered_json thresholdsResetBody(const ThresholdsAnswer& answer);

class PriceOiThresholdsState {
 public:
  // What the page shows beside its form, for 4 s at the window's foot.
  struct Window {
    std::function<void()> showSaved;
    std::function<void(const platform::Failure&)> showFailure;
  };

  // Loads at once; signed out nothing is asked and the page keeps its progress.
  PriceOiThresholdsState(core::SessionApi api, Window window);
  ~PriceOiThresholdsState();
  PriceOiThresholdsState(const PriceOiThresholdsState&) = delete;
  PriceOiThresholdsState& operator=(const PriceOiThresholdsState&) = delete;

  const std::optional<ThresholdsAnswer>& answer() const { return answer_; }
  bool loading() const { return loading_; }
  bool saving() const { return saving_; }
  bool editable() const { return answer_ && answer_->canEdit && !saving_; }
  // Counts the answers applied: the page makes its form again when it moves.
  std::uint64_t answerNumber() const { return answerNumber_; }

  const std::string& fieldText(const std::string& timeframe, ThresholdField field) const;
  void setFieldText(const std::string& timeframe, ThresholdField field, std::string text);
  // The range message under a field, once a save was refused; none while the text is valid.
  std::optional<std::string> fieldMessage(const std::string& timeframe, ThresholdField field,
                                          texts::Language language) const;

  // Save checks every field first (a field out of range stops it); a reset sends the defaults
  // unchecked. Nothing while saving or signed out.
  void submit(bool reset);

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  void load();
  void apply(ThresholdsAnswer answer);
  std::string timeZone() const;
  void changed();

  Window window_;
  std::optional<ThresholdsAnswer> answer_;
  std::map<std::string, ThresholdFields> fields_;
  bool loading_ = true;
  bool saving_ = false;
  bool checked_ = false;  // a save was refused: the fields show their messages
  std::uint64_t answerNumber_ = 0;
  bool disposed_ = false;
  cards::CardStatus status_;
  common::ChangeNotifier changed_;
  cards::LoadCycle cycle_;
};

}  // namespace price_oi
