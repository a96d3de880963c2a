/*
 * Ties scoped enums to the texts of their members and converts between the two without a switch
 * per type. An enumTable overload hands out the enumeration's name and an array of member names,
 * and the templates use a member's numeric value as the index into that array. Position is
 * therefore the only link between a member and its text: the two lists must have the same length
 * and order. Stored text enters through memberFromStored, which relies on memberFromName, while
 * memberName and diagnosticName go the other way. The plain functions declared at the end serve
 * the enumerations that also have another spelling.
 */
#pragma once
// The small closed sets of choices that several subsystems share, each with its member names
// (the stored form unless a function below says otherwise). Reading a stored text takes the
// member whose name equals it exactly; anything else gives the caller's default.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/colors/chart_colors.h"

namespace common {

// Declared where their states live; only their names are needed here.
enum class AppTextSize;
// A scoped enum declared without its members has int as its underlying type, so the full
// definition must not choose another. The type is already complete here, which lets enumTable take
// it by value and lets the templates write E{}.
enum class ColorPreset;

// No enumerator in these lists has an explicit value, so they count up from 0. A member added in
// the middle shifts those after it, and its text has to go into the same position of the matching
// names array.
enum class LeaveCompanyOutcome { AccountDeleted, SignedOut, Switched };
enum class BackupExchange { Okx, Bybit };
enum class OrderBookStatus { Idle, Connecting, Live, Error };
enum class ApplyResult { Applied, Gap, Stale, WaitingForSnapshot };
enum class ChartPreset { Simple, Trader, Pro };
// LongPosition (9) to AngleRuler (14) stand next to each other and form the group that
// isPositionOrRangeTool describes. A new tool placed between them needs a decision about that
// function as well as a new entry in kDrawingToolNames.
enum class DrawingTool {
  Cursor,
  Cross,
  Text,
  Pen,
  TrendLine,
  Horizontal,
  Channel,
  Triangle,
  Fibonacci,
  LongPosition,
  ShortPosition,
  DatePriceRange,
  PriceRange,
  DateRange,
  AngleRuler,
  Measure,
};
enum class FibLineStyle { Solid, Dashed, Dotted };
enum class RsiDivergenceKind { Up, Down };
enum class AppChipSize { Small, Regular, Large };
enum class CardLayout { List, Grid };
enum class AppSearchKind { Coin, Widget, Setting };
enum class AuthLayout { Centered, Split, FullImage, Minimal };
enum class AuthPosition { Top, AboveForm, BelowButton, Footer };
enum class AuthElementStyle { Link, Button, Text };
// None is an ordinary last member with the value 6, not the zero value. A value-initialized
// BriefLean{} is MostlyBullish, so "no lean" has to be set explicitly.
enum class BriefLean {
  MostlyBullish,
  LeaningBullish,
  Mixed,
  LeaningBearish,
  MostlyBearish,
  MostlyNeutral,
  None,
};
enum class MarketConfirmationView { Summary, Candidates };
enum class MarketConfirmationSort { Newest, Strongest, Symbol };
// As with BriefLean, the zero value is a real direction: MacdDirectionBias{} is Bullish, and
// Neutral must be named where it is meant.
enum class MacdDirectionBias { Bullish, Bearish, Mixed, Neutral };
enum class MacdCrossoverDirection { Bullish, Bearish };
enum class MacdMomentumPhase {
  BullishAccelerating,
  BullishWeakening,
  BearishAccelerating,
  BearishWeakening,
  Flat,
};
enum class MacdPropagationStatus {
  Sequential,
  Synchronized,
  NotSequential,
  NotAligned,
  InsufficientHistory,
};
enum class SmcLabelPlacement { Above, Below, Center };
enum class StrategySignalCategory { Mega, SuperSignal, Upcoming };
// Has the same members as MarketConfirmationSort but is a separate type, so neither converts to
// the other implicitly and each needs its own table.
enum class StrategySignalSort { Newest, Strongest, Symbol };
enum class PriceAlertFrequency { Once, Daily, EveryTime };

// The enumeration's name and its members' names in declaration order, found by overload.
struct EnumTable {
  // Used as the prefix in diagnosticName; reading and writing stored text does not involve it.
  std::string_view name;
  // A view that owns nothing. It stays valid after enumTable returns because the arrays behind it
  // are namespace-scope constants with static storage.
  std::span<const std::string_view> members;
};

// The same four texts are listed again in text_size_state.cc, whose functions read and write the
// stored size, so a changed text has to change in both places.
inline constexpr std::string_view kAppTextSizeNames[] = {"small", "medium", "large", "extraLarge"};
// The parameter is unnamed because only its type matters: it selects the overload, and any value
// of the enumeration gives the same table.
constexpr EnumTable enumTable(AppTextSize) { return {"AppTextSize", kAppTextSizeNames}; }
inline constexpr std::string_view kLeaveCompanyOutcomeNames[] = {"accountDeleted", "signedOut",
                                                                 "switched"};
constexpr EnumTable enumTable(LeaveCompanyOutcome) {
  return {"LeaveCompanyOutcome", kLeaveCompanyOutcomeNames};
}
// These lower-case names differ from the labels of backupExchangeLabel, so "OKX" is not found by
// memberFromName.
inline constexpr std::string_view kBackupExchangeNames[] = {"okx", "bybit"};
constexpr EnumTable enumTable(BackupExchange) { return {"BackupExchange", kBackupExchangeNames}; }
inline constexpr std::string_view kOrderBookStatusNames[] = {"idle", "connecting", "live", "error"};
constexpr EnumTable enumTable(OrderBookStatus) {
  return {"OrderBookStatus", kOrderBookStatusNames};
}
inline constexpr std::string_view kApplyResultNames[] = {"applied", "gap", "stale",
                                                         "waitingForSnapshot"};
constexpr EnumTable enumTable(ApplyResult) { return {"ApplyResult", kApplyResultNames}; }
inline constexpr std::string_view kChartPresetNames[] = {"simple", "trader", "pro"};
constexpr EnumTable enumTable(ChartPreset) { return {"ChartPreset", kChartPresetNames}; }
inline constexpr std::string_view kDrawingToolNames[] = {
    "cursor",     "cross",     "text",       "pen",          "trendLine",     "horizontal",
    "channel",    "triangle",  "fibonacci",  "longPosition", "shortPosition", "datePriceRange",
    "priceRange", "dateRange", "angleRuler", "measure"};
constexpr EnumTable enumTable(DrawingTool) { return {"DrawingTool", kDrawingToolNames}; }
inline constexpr std::string_view kFibLineStyleNames[] = {"solid", "dashed", "dotted"};
constexpr EnumTable enumTable(FibLineStyle) { return {"FibLineStyle", kFibLineStyleNames}; }
inline constexpr std::string_view kRsiDivergenceKindNames[] = {"up", "down"};
constexpr EnumTable enumTable(RsiDivergenceKind) {
  return {"RsiDivergenceKind", kRsiDivergenceKindNames};
}
// RisingColor comes in through the chart_colors.h include, as does ChartColorGroup below. A
// reordering of the members there must be repeated in the arrays here, and the compiler does not
// check it.
inline constexpr std::string_view kRisingColorNames[] = {"green", "red"};
constexpr EnumTable enumTable(RisingColor) { return {"RisingColor", kRisingColorNames}; }
inline constexpr std::string_view kChartColorGroupNames[] = {
    "direction", "status", "lines", "events", "trades", "profiles", "myChart"};
constexpr EnumTable enumTable(ChartColorGroup) {
  return {"ChartColorGroup", kChartColorGroupNames};
}
inline constexpr std::string_view kColorPresetNames[] = {"greenUp", "redUp", "blueOrange",
                                                         "custom"};
constexpr EnumTable enumTable(ColorPreset) { return {"ColorPreset", kColorPresetNames}; }
inline constexpr std::string_view kAppChipSizeNames[] = {"small", "regular", "large"};
constexpr EnumTable enumTable(AppChipSize) { return {"AppChipSize", kAppChipSizeNames}; }
inline constexpr std::string_view kCardLayoutNames[] = {"list", "grid"};
constexpr EnumTable enumTable(CardLayout) { return {"CardLayout", kCardLayoutNames}; }
inline constexpr std::string_view kAppSearchKindNames[] = {"coin", "widget", "setting"};
constexpr EnumTable enumTable(AppSearchKind) { return {"AppSearchKind", kAppSearchKindNames}; }
// The sign-in page design spells the third one "full_image", which memberFromName does not match.
// Text from that design has to go through authLayoutFromStored instead.
inline constexpr std::string_view kAuthLayoutNames[] = {"centered", "split", "fullImage",
                                                        "minimal"};
constexpr EnumTable enumTable(AuthLayout) { return {"AuthLayout", kAuthLayoutNames}; }
inline constexpr std::string_view kAuthPositionNames[] = {"top", "aboveForm", "belowButton",
                                                          "footer"};
constexpr EnumTable enumTable(AuthPosition) { return {"AuthPosition", kAuthPositionNames}; }
inline constexpr std::string_view kAuthElementStyleNames[] = {"link", "button", "text"};
constexpr EnumTable enumTable(AuthElementStyle) {
  return {"AuthElementStyle", kAuthElementStyleNames};
}
// "none" is a name like the others: memberFromName<BriefLean>("none") returns an optional holding
// BriefLean::None, whereas an unknown text returns an empty optional.
inline constexpr std::string_view kBriefLeanNames[] = {
    "mostlyBullish", "leaningBullish", "mixed", "leaningBearish",
    "mostlyBearish", "mostlyNeutral",  "none"};
constexpr EnumTable enumTable(BriefLean) { return {"BriefLean", kBriefLeanNames}; }
inline constexpr std::string_view kMarketConfirmationViewNames[] = {"summary", "candidates"};
constexpr EnumTable enumTable(MarketConfirmationView) {
  return {"MarketConfirmationView", kMarketConfirmationViewNames};
}
inline constexpr std::string_view kMarketConfirmationSortNames[] = {"newest", "strongest",
                                                                    "symbol"};
constexpr EnumTable enumTable(MarketConfirmationSort) {
  return {"MarketConfirmationSort", kMarketConfirmationSortNames};
}
inline constexpr std::string_view kMacdDirectionBiasNames[] = {"bullish", "bearish", "mixed",
                                                               "neutral"};
constexpr EnumTable enumTable(MacdDirectionBias) {
  return {"MacdDirectionBias", kMacdDirectionBiasNames};
}
inline constexpr std::string_view kMacdCrossoverDirectionNames[] = {"bullish", "bearish"};
constexpr EnumTable enumTable(MacdCrossoverDirection) {
  return {"MacdCrossoverDirection", kMacdCrossoverDirectionNames};
}
inline constexpr std::string_view kMacdMomentumPhaseNames[] = {
    "bullishAccelerating", "bullishWeakening", "bearishAccelerating", "bearishWeakening", "flat"};
constexpr EnumTable enumTable(MacdMomentumPhase) {
  return {"MacdMomentumPhase", kMacdMomentumPhaseNames};
}
inline constexpr std::string_view kMacdPropagationStatusNames[] = {
    "sequential", "synchronized", "notSequential", "notAligned", "insufficientHistory"};
constexpr EnumTable enumTable(MacdPropagationStatus) {
  return {"MacdPropagationStatus", kMacdPropagationStatusNames};
}
inline constexpr std::string_view kSmcLabelPlacementNames[] = {"above", "below", "center"};
constexpr EnumTable enumTable(SmcLabelPlacement) {
  return {"SmcLabelPlacement", kSmcLabelPlacementNames};
}
inline constexpr std::string_view kStrategySignalCategoryNames[] = {"mega", "superSignal",
                                                                    "upcoming"};
constexpr EnumTable enumTable(StrategySignalCategory) {
  return {"StrategySignalCategory", kStrategySignalCategoryNames};
}
inline constexpr std::string_view kStrategySignalSortNames[] = {"newest", "strongest", "symbol"};
constexpr EnumTable enumTable(StrategySignalSort) {
  return {"StrategySignalSort", kStrategySignalSortNames};
}
// The wire form of the last one is "EVERY_TIME", so these names and priceAlertFrequencyWire are
// not interchangeable.
inline constexpr std::string_view kPriceAlertFrequencyNames[] = {"once", "daily", "everyTime"};
constexpr EnumTable enumTable(PriceAlertFrequency) {
  return {"PriceAlertFrequency", kPriceAlertFrequencyNames};
}

// Works for an enumeration that has an enumTable overload. The call depends on E, so
// argument-dependent lookup also finds overloads declared later, provided they live in the
// enumeration's own namespace.
template <typename E>
constexpr std::string_view memberName(E member) {
  // A negative value turns into a very large unsigned index here, so the single upper bound check
  // below covers both ends.
  const auto index = static_cast<std::size_t>(member);
  // BackupExchange::Bybit has index 1 and gives "bybit". A value cast from a number past the
  // table, such as 2, gives an empty view instead of reading beyond the array.
  return index < enumTable(E{}).members.size() ? enumTable(E{}).members[index] : std::string_view();
}

// Compares the names in order and turns the matching position back into a member. For
// OrderBookStatus, "live" matches at i = 2 and gives Live; "Live" matches nothing, because case
// counts. An empty text finds no member, as no table holds an empty name.
template <typename E>
constexpr std::optional<E> memberFromName(std::string_view name) {
  for (std::size_t i = 0; i < enumTable(E{}).members.size(); ++i) {
    if (enumTable(E{}).members[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

// A stored text read by the common rule: exact member names, else the default.
template <typename E>
constexpr E memberFromStored(std::optional<std::string_view> stored, E fallback) {
  // A missing text and an unknown one both end in the fallback, so the caller cannot tell them
  // apart; use memberFromName where that matters. E is deduced from the fallback, so "weekly" read
  // with PriceAlertFrequency::Once gives Once.
  return stored ? memberFromName<E>(*stored).value_or(fallback) : fallback;
}

// "PriceAlertFrequency.once": for logs only, never stored or shown.
template <typename E>
std::string diagnosticName(E member) {
  // A value outside the table leaves nothing after the dot, as in "PriceAlertFrequency.".
  return std::string(enumTable(E{}).name) + "." + std::string(memberName(member));
}

// The members whose stored or sent form is not the member name.

// Exactly "grid" is grid; any other text, or none, is list.
CardLayout cardLayoutFromStored(std::optional<std::string_view> stored);
std::string_view backupExchangeLabel(BackupExchange exchange);  // "OKX", "Bybit"
std::string_view rsiDivergenceWire(RsiDivergenceKind kind);     // "UP", "DOWN"
// Returns an optional, so the caller has to decide what a text that names no kind means.
std::optional<RsiDivergenceKind> rsiDivergenceFromWire(std::string_view text);
std::string_view priceAlertFrequencyWire(PriceAlertFrequency frequency);  // "EVERY_TIME"
// The result is not optional, so it does not tell the caller whether the text was missing.
PriceAlertFrequency priceAlertFrequencyFromWire(std::optional<std::string_view> text);
// The sign-in page design's texts: "centered", "full_image", "above_form", ...
std::string_view authLayoutStored(AuthLayout layout);
AuthLayout authLayoutFromStored(std::optional<std::string_view> text);  // centered by default
std::string_view authPositionStored(AuthPosition position);
std::optional<AuthPosition> authPositionFromStored(std::string_view text);
std::string_view authElementStyleStored(AuthElementStyle style);
std::optional<AuthElementStyle> authElementStyleFromStored(std::string_view text);
// A server direction, trimmed and upper-cased: LONG, BULLISH, UP, BUY are bullish; SHORT,
// BEARISH, DOWN, SELL bearish; anything else neutral.
MacdDirectionBias macdDirectionBiasFromServer(std::optional<std::string_view> text);
// The six position and range tools, from longPosition to angleRuler.
bool isPositionOrRangeTool(DrawingTool tool);

}  // namespace common
