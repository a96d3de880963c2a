#pragma once
// Every MACD state tag the server's data tables can hold: "MACD_NEUTRAL", then "MACD_" + stage
// + "_" + state for the four stages and nine states, in the server's order (37 tags).

#include <string>
#include <vector>

namespace values {

std::vector<std::string> macdTableStates();

}  // namespace values
