/*
 * Words an alert's conditions and their outcome for a tile. A caller first takes the conditions
 * block with alertConditionsOf, which makes sure both price levels are there, then passes it to
 * the functions that word the two conditions and the outcome. Fields are read through small
 * helpers that treat a missing key like a null one, so incomplete entries fall through to default
 * wording. Nothing here keeps state between calls.
 */
#include "alerts/notices/alert_activity_tile_texts.h"

#include "common/texts/text_row.h"
#include "common/values/number_formats.h"
#include "common/values/value_text.h"

namespace alerts {
namespace {

using nlohmann::json;
using texts::TextRow;

// clang-format off
constexpr TextRow kTouchConfirm{"alert_touch_confirm", "Confirmed if the price reaches the target {price}", "Disahkan jika harga mencapai sasaran {price}", "若价格触及目标 {price} 即确认", "若價格觸及目標 {price} 即確認"};
// In the touch wording the confirming level is called the target and the voiding level the stop;
// the candle wording names only the price.
constexpr TextRow kTouchInvalid{"alert_touch_invalid", "No longer valid if the price reaches the stop {price}", "Tidak lagi sah jika harga mencapai henti {price}", "若价格触及止损 {price} 即失效", "若價格觸及停損 {price} 即失效"};
constexpr TextRow kCloseAbove{"alert_close_above_confirm", "Confirmed if a {timeframe} candle closes above {price}", "Disahkan jika lilin {timeframe} ditutup di atas {price}", "若 {timeframe} K线收于 {price} 上方即确认", "若 {timeframe} K線收於 {price} 上方即確認"};
constexpr TextRow kCloseBelow{"alert_close_below_confirm", "Confirmed if a {timeframe} candle closes below {price}", "Disahkan jika lilin {timeframe} ditutup di bawah {price}", "若 {timeframe} K线收于 {price} 下方即确认", "若 {timeframe} K線收於 {price} 下方即確認"};
// The voiding rows lie on the opposite side from the confirming ones: this one goes with
// kCloseAbove, and kInvalidAbove goes with kCloseBelow.
constexpr TextRow kInvalidBelow{"alert_close_below_invalid", "No longer valid if a {timeframe} candle closes below {price}", "Tidak lagi sah jika lilin {timeframe} ditutup di bawah {price}", "若 {timeframe} K线收于 {price} 下方即失效", "若 {timeframe} K線收於 {price} 下方即失效"};
constexpr TextRow kInvalidAbove{"alert_close_above_invalid", "No longer valid if a {timeframe} candle closes above {price}", "Tidak lagi sah jika lilin {timeframe} ditutup di atas {price}", "若 {timeframe} K线收于 {price} 上方即失效", "若 {timeframe} K線收於 {price} 上方即失效"};
constexpr TextRow kConfirmed{"alert_outcome_confirmed", "Confirmed", "Disahkan", "已确认", "已確認"};
constexpr TextRow kInvalid{"alert_outcome_invalid", "No longer valid", "Tidak lagi sah", "已失效", "已失效"};
constexpr TextRow kEnded{"alert_outcome_ended", "Ended without either", "Tamat tanpa kedua-duanya", "未触发任一条件即结束", "未觸發任一條件即結束"};
constexpr TextRow kWaiting{"alert_outcome_waiting", "Waiting", "Menunggu", "等待中", "等待中"};
constexpr TextRow kExplanation{"alert_conditions_explanation", "Conditions set when the alert was raised, then checked on closed candles. Not a forecast.", "Syarat ditetapkan semasa amaran dicetuskan, kemudian disemak pada lilin yang telah ditutup. Bukan ramalan.", "条件在提醒发出时设定，之后按已收盘K线检查。不是预测。", "條件在提醒發出時設定，之後按已收盤K線檢查。不是預測。"};
// clang-format on

const json& member(const json& object, const char* key) {
  // The function returns a reference, so the null it falls back to must outlive the call. A value
  // that is found still belongs to the object passed in and must not be used after that object is
  // gone.
  static const json none;
  if (!object.is_object()) return none;
  const auto it = object.find(key);
  return it == object.end() ? none : *it;
}

// A key that is there but set to null counts as absent.
bool present(const json& object, const char* key) { return !member(object, key).is_null(); }

std::string textOf(const json& object, const char* key) {
  return values::valueText(member(object, key));
}

}  // namespace

bool isMarketCollapseAlert(const json& alert) {
  return textOf(alert, "alert_key").starts_with("market-collapse:");
}

std::optional<json> alertConditionsOf(const json& alert) {
  const auto& conditions = member(alert, "conditions");
  if (!conditions.is_object() || !present(conditions, "confirm_price") ||
      !present(conditions, "invalid_price"))
    return std::nullopt;
  // The block is returned as a copy, so it stays usable after the alert entry is gone.
  return conditions;
}

AlertConditionLines alertConditionTexts(const texts::AppLocalizations& l10n,
                                        const json& conditions) {
  const auto confirm = values::formatPrice(member(conditions, "confirm_price"));
  const auto invalid = values::formatPrice(member(conditions, "invalid_price"));
  // One helper serves both kinds of wording. The touch rows hold no {timeframe}, so the empty
  // default never shows in their text.
  const auto fill = [&](const TextRow& row, std::string_view price,
                        std::string_view timeframe = {}) {
    const texts::TextParam params[] = {{"price", price}, {"timeframe", timeframe}};
    return texts::fillPlaceholders(l10n.text(row), params);
  };
  // Touch conditions need neither direction nor timeframe, so those fields are not read for them.
  if (textOf(conditions, "basis") == "touch")
    return {fill(kTouchConfirm, confirm), fill(kTouchInvalid, invalid)};
  const auto timeframe = textOf(conditions, "timeframe");
  // A missing or unknown direction is worded as up.
  const bool up = textOf(conditions, "direction") != "DOWN";
  // The direction flips both sentences together. With confirm 110 and invalid 95 on 4h, up says
  // confirmed on a close above 110 and void on a close below 95; "DOWN" with 95 and 110 says below
  // 95 and above 110.
  return {fill(up ? kCloseAbove : kCloseBelow, confirm, timeframe),
          fill(up ? kInvalidBelow : kInvalidAbove, invalid, timeframe)};
}

AlertOutcome alertOutcomeLabel(const texts::AppLocalizations& l10n, const json& conditions) {
  auto time = textOf(conditions, "outcome_time");
  // Drops the year and the seconds: "2024-05-17 08:30:00" becomes "05-17 08:30". The 11 characters
  // from position 5 need at least 16, so a shorter text is kept whole.
  if (time.size() >= 16) time = time.substr(5, 11);
  // Appends the time only when there is one, so no stray space is left at the end.
  const auto withTime = [&](const TextRow& row) {
    std::string text(l10n.text(row));
    if (!time.empty()) text += " " + time;
    return text;
  };
  const auto outcome = textOf(conditions, "outcome");
  if (outcome == "CONFIRMED") return {"emblem-ok-symbolic", withTime(kConfirmed)};
  if (outcome == "INVALID") return {"process-stop-symbolic", withTime(kInvalid)};
  // An ended or waiting alert is labelled without a time, even when the block carries one.
  if (outcome == "ENDED") return {"list-remove-symbolic", std::string(l10n.text(kEnded))};
  return {"alarm-symbolic", std::string(l10n.text(kWaiting))};
}

std::string alertConditionsExplanation(const texts::AppLocalizations& l10n) {
  return std::string(l10n.text(kExplanation));
}

}  // namespace alerts
