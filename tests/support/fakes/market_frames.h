#pragma once
// Exchange stream messages as the live price hub reads them, for tests that feed a hub.

#include <algorithm>
#include <string>

#include <fmt/format.h>

namespace support {

// One combined-stream mini-ticker message: last and open price, the day's high and low from
// them, and the quote volume.
inline std::string miniTickerFrame(const std::string& symbol, double last, double open,
                                   double quoteVolume = 2) {
  return fmt::format(
      R"({{"stream":"x@miniTicker","data":{{"e":"24hrMiniTicker","E":1,"s":"{}","c":"{}",)"
      R"("o":"{}","h":"{}","l":"{}","v":"1","q":"{}"}}}})",
      symbol, last, open, std::max(last, open), std::min(last, open), quoteVolume);
}

}  // namespace support
