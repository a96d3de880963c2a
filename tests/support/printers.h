/*
 * Writes candles, tab set-ups, liquidity settings, failures and results as text through PrintTo
 * overloads. GoogleTest finds these by argument-dependent lookup, so each overload has to stay in
 * a namespace tied to its type; a result is found through its Failure argument. Doubles pass
 * through exactNumber, so two values that differ only in their last digit also print differently.
 */
#pragma once
// How a failed assertion shows the records tests compare: by their fields, not as bytes. Every
// test source gets this header before its own (vantyr_test in cmake/vantyr.cmake), so all
// sources of a program print a record the same way.

#include <gtest/gtest.h>

#include <charconv>
#include <expected>
#include <ostream>
#include <string>
#include <type_traits>

#include "chart/liquidity/liquidity_settings.h"
#include "chart/tabs/chart_tab_setup.h"
#include "market_data/candle.h"
#include "platform/failure.h"

namespace support {

// Shortest text that reads back as the same double.
inline std::string exactNumber(double value) {
  // The longest shortest-form double, such as -2.2250738585072014e-308, takes 24 characters, so 32
  // are enough. to_chars writes no terminating zero, which is why the string is built from the end
  // pointer.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

inline const char* failureKindName(platform::Failure::Kind kind) {
  switch (kind) {
    case platform::Failure::Kind::Plain:
      return "plain";
    case platform::Failure::Kind::Api:
      return "api";
    case platform::Failure::Kind::Timeout:
      return "timeout";
    case platform::Failure::Kind::Socket:
      return "socket";
    case platform::Failure::Kind::HostLookup:
      return "host lookup";
    case platform::Failure::Kind::Unreachable:
      return "unreachable";
    case platform::Failure::Kind::Refused:
      return "refused";
    case platform::Failure::Kind::Cancelled:
      return "cancelled";
    case platform::Failure::Kind::Untrusted:
      return "untrusted";
  }
  // Reached only by a value outside the cases above. With no default label in the switch, the
  // compiler can warn about a new kind that has no name yet.
  return "unknown";
}

}  // namespace support

namespace market_data {

// An open of 0.1 + 0.2 prints as 0.30000000000000004, where the stream's default six digits would
// show 0.3 and hide why a comparison failed.
inline void PrintTo(const Candle& c, std::ostream* os) {
  using support::exactNumber;
  *os << "{open_time_ms " << c.openTimeMs << ", o " << exactNumber(c.open) << ", h "
      << exactNumber(c.high) << ", l " << exactNumber(c.low) << ", c " << exactNumber(c.close)
      << ", v " << exactNumber(c.volume) << "}";
}

}  // namespace market_data

namespace chart {

inline void PrintTo(const ChartTabSetup& s, std::ostream* os) {
  *os << "{label " << testing::PrintToString(s.label) << ", timeframe "
      << testing::PrintToString(s.timeframe) << ", indicators "
      << testing::PrintToString(s.indicators) << ", panel order "
      << testing::PrintToString(s.panelOrder) << "}";
}

inline void PrintTo(const LiquiditySettings& s, std::ostream* os) {
  using support::exactNumber;
  *os << "{heatmap " << s.heatmap << ", ladder " << s.ladder << ", range " << exactNumber(s.range)
      << ", band " << s.band << ", min level " << exactNumber(s.minLevel) << ", clip "
      << exactNumber(s.clip) << ", scale \"" << s.scale << "\", custom "
      << testing::PrintToString(s.custom) << ", bid " << s.bid << ", ask " << s.ask << ", bids "
      << s.bids << ", asks " << s.asks << ", pulled " << s.pulled << ", pulled multiple "
      << exactNumber(s.pulledMultiple) << ", opacity " << exactNumber(s.opacity) << "}";
}

}  // namespace chart

namespace platform {

inline void PrintTo(const Failure& f, std::ostream* os) {
  *os << "{" << support::failureKindName(f.kind) << " failure \"" << f.message << "\"";
  // Status zero, an empty code and null params are left out, so a timeout with the message late
  // and nothing else prints as {timeout failure "late"}.
  if (f.status != 0) *os << ", status " << f.status;
  if (!f.code.empty()) *os << ", code \"" << f.code << "\"";
  if (!f.params.is_null()) *os << ", params " << f.params.dump();
  *os << "}";
}

// Result<T> (std::expected<T, Failure>): its value, or its failure.
template <typename T>
void PrintTo(const std::expected<T, Failure>& result, std::ostream* os) {
  // The failure is handled first because dereferencing a result without a value is undefined. The
  // void case is split off at compile time, as it has no value to print.
  if (!result) {
    *os << "failure ";
    PrintTo(result.error(), os);
  } else if constexpr (std::is_void_v<T>) {
    *os << "success";
  } else {
    *os << "value " << testing::PrintToString(*result);
  }
}

}  // namespace platform
