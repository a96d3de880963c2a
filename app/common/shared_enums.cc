#include "common/shared_enums.h"

#include <utility>

#include "common/text_utilities.h"

namespace common {
namespace {

template <typename E, std::size_t N>
std::string_view textOf(const std::pair<E, std::string_view> (&table)[N], E member) {
  for (const auto& [m, text] : table) {
    if (m == member) return text;
  }
  return {};
}

template <typename E, std::size_t N>
std::optional<E> memberOf(const std::pair<E, std::string_view> (&table)[N], std::string_view text) {
  for (const auto& [m, t] : table) {
    if (t == text) return m;
  }
  return std::nullopt;
}

constexpr std::pair<PriceAlertFrequency, std::string_view> kFrequencyWire[] = {
    {PriceAlertFrequency::Once, "ONCE"},
    {PriceAlertFrequency::Daily, "DAILY"},
    {PriceAlertFrequency::EveryTime, "EVERY_TIME"}};

constexpr std::pair<RsiDivergenceKind, std::string_view> kDivergenceWire[] = {
    {RsiDivergenceKind::Up, "UP"}, {RsiDivergenceKind::Down, "DOWN"}};

constexpr std::pair<AuthLayout, std::string_view> kAuthLayouts[] = {
    {AuthLayout::Centered, "centered"},
    {AuthLayout::Split, "split"},
    {AuthLayout::FullImage, "full_image"},
    {AuthLayout::Minimal, "minimal"}};

constexpr std::pair<AuthPosition, std::string_view> kAuthPositions[] = {
    {AuthPosition::Top, "top"},
    {AuthPosition::AboveForm, "above_form"},
    {AuthPosition::BelowButton, "below_button"},
    {AuthPosition::Footer, "footer"}};

constexpr std::pair<AuthElementStyle, std::string_view> kAuthStyles[] = {
    {AuthElementStyle::Link, "link"},
    {AuthElementStyle::Button, "button"},
    {AuthElementStyle::Text, "text"}};

}  // namespace

CardLayout cardLayoutFromStored(std::optional<std::string_view> stored) {
  return stored && *stored == "grid" ? CardLayout::Grid : CardLayout::List;
}

std::string_view backupExchangeLabel(BackupExchange exchange) {
  return exchange == BackupExchange::Okx ? "OKX" : "Bybit";
}

std::string_view rsiDivergenceWire(RsiDivergenceKind kind) { return textOf(kDivergenceWire, kind); }

std::optional<RsiDivergenceKind> rsiDivergenceFromWire(std::string_view text) {
  return memberOf(kDivergenceWire, text);
}

std::string_view priceAlertFrequencyWire(PriceAlertFrequency frequency) {
  return textOf(kFrequencyWire, frequency);
}

PriceAlertFrequency priceAlertFrequencyFromWire(std::optional<std::string_view> text) {
  if (!text) return PriceAlertFrequency::Once;
  return memberOf(kFrequencyWire, *text).value_or(PriceAlertFrequency::Once);
}

std::string_view authLayoutStored(AuthLayout layout) { return textOf(kAuthLayouts, layout); }

AuthLayout authLayoutFromStored(std::optional<std::string_view> text) {
  if (!text) return AuthLayout::Centered;
  return memberOf(kAuthLayouts, *text).value_or(AuthLayout::Centered);
}

std::string_view authPositionStored(AuthPosition position) {
  return textOf(kAuthPositions, position);
}

std::optional<AuthPosition> authPositionFromStored(std::string_view text) {
  return memberOf(kAuthPositions, text);
}

std::string_view authElementStyleStored(AuthElementStyle style) {
  return textOf(kAuthStyles, style);
}

std::optional<AuthElementStyle> authElementStyleFromStored(std::string_view text) {
  return memberOf(kAuthStyles, text);
}

MacdDirectionBias macdDirectionBiasFromServer(std::optional<std::string_view> text) {
  if (!text) return MacdDirectionBias::Neutral;
  const std::string direction = upperCaseText(trimText(*text));
  for (std::string_view word : {"LONG", "BULLISH", "UP", "BUY"}) {
    if (direction == word) return MacdDirectionBias::Bullish;
  }
  for (std::string_view word : {"SHORT", "BEARISH", "DOWN", "SELL"}) {
    if (direction == word) return MacdDirectionBias::Bearish;
  }
  return MacdDirectionBias::Neutral;
}

bool isPositionOrRangeTool(DrawingTool tool) {
  return tool >= DrawingTool::LongPosition && tool <= DrawingTool::AngleRuler;
}

}  // namespace common
