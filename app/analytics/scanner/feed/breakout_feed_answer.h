#pragma once
// One answer of the breakout lifecycle feed, read once when it arrives: the episodes in the
// server's order, the coins that have episodes, the legend's counts and the choices the
// controls offer (the built-in lists where the server sends none). No GTK.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/failure.h"

namespace scanner {

inline constexpr char kBreakoutFeedPath[] = "/dashboard/scanner-breakouts";
// An answer holds at most this many episodes; the rest are not drawn.
inline constexpr std::size_t kMaxBreakoutEpisodes = 2000;

std::span<const int> defaultBreakoutWindowChoices();
std::span<const std::string> defaultBreakoutTimeframeChoices();
std::span<const std::string> defaultBreakoutDirectionChoices();
std::span<const std::string> defaultBreakoutStatusChoices();

struct BreakoutFeedAnswer {
  std::vector<nlohmann::json> rows;  // episode objects only
  std::vector<std::string> availableSymbols;
  std::optional<std::string> lastUpdated;
  std::int64_t longCount = 0;
  std::int64_t shortCount = 0;
  std::vector<int> windowChoices;
  std::vector<std::string> timeframeChoices;
  std::vector<std::string> directionChoices;
  std::vector<std::string> statusChoices;
};

// The choices of no answer yet: the built-in lists.
BreakoutFeedAnswer emptyBreakoutFeedAnswer();

// Takes the episodes out of `body`. An `available_symbols` that is not a list fails; a missing
// or empty choices list, or one of another type, gives the built-in list, and windows of no
// whole positive hours are left out.
platform::Result<BreakoutFeedAnswer> readBreakoutFeedAnswer(nlohmann::json body);

}  // namespace scanner
