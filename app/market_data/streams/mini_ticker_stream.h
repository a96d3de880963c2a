#pragma once
// The combined mini-ticker stream of a set of symbols: its addresses and its messages. The
// exchange takes at most 1024 streams on one connection, so a larger set is split across
// connections.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "market_data/ticker_quote.h"

namespace market_data {

struct MiniTickerStream {
  // The exchange's documented limit of streams per connection.
  static constexpr size_t kMaxStreamsPerConnection = 1024;

  // One address per connection: the market base's combined-stream path, "?streams=" and the
  // symbols' "<symbol>@miniTicker" names joined with "/", at most `perConnection` each.
  static std::vector<std::string> addresses(std::string_view webSocketBase,
                                            const std::vector<std::string>& symbols,
                                            size_t perConnection = kMaxStreamsPerConnection);

  // The exchange symbol ("s", upper case) and quote of a message, bare or in the combined
  // envelope; none for anything that is not a ticker.
  static std::optional<std::pair<std::string, TickerQuote>> read(std::string_view text);
};

}  // namespace market_data
