/*
 * Builds the websocket addresses for a list of symbols and reads the messages that come back. No
 * state is kept between calls: the caller opens one connection per address and passes its texts to
 * read.
 */
#include "market_data/streams/mini_ticker_stream.h"

#include <algorithm>

#include "common/text_utilities.h"
#include "market_data/rest/exchange_request.h"
#include "market_data/streams/stream_endpoints.h"
#include "market_data/symbols.h"

namespace market_data {

std::vector<std::string> MiniTickerStream::addresses(std::string_view webSocketBase,
                                                     const std::vector<std::string>& symbols,
                                                     size_t perConnection) {
  std::string path(kMarketStreamPath);
  path.replace(path.size() - 3, 3, "/stream");  // ".../ws" becomes ".../stream"
  // At least 1, because a chunk of 0 would keep the loop below from advancing.
  const size_t chunk = std::clamp<size_t>(perConnection, 1, kMaxStreamsPerConnection);
  std::vector<std::string> out;
  // 2500 symbols at 1024 per connection give addresses of 1024, 1024 and 452 streams; an empty
  // list gives no address.
  for (size_t start = 0; start < symbols.size(); start += chunk) {
    std::string address = std::string(webSocketBase) + path + "?streams=";
    const size_t end = std::min(symbols.size(), start + chunk);
    for (size_t i = start; i < end; ++i) {
      if (i > start) address += '/';
      address += common::asciiLower(symbols[i]) + "@miniTicker";
    }
    out.push_back(std::move(address));
  }
  return out;
}

std::optional<std::pair<std::string, TickerQuote>> MiniTickerStream::read(std::string_view text) {
  auto message = parseExchangeJson(text);
  if (!message || !message->is_object()) return std::nullopt;
  const nlohmann::json* map = &*message;
  if (auto data = message->find("data"); data != message->end() && data->is_object()) map = &*data;
  auto quote = readTickerQuote(*map);
  auto s = map->find("s");
  if (!quote || s == map->end() || !s->is_string()) return std::nullopt;
  std::string symbol = common::asciiUpper(s->get<std::string>());
  // The symbol becomes a key in the hub's maps, so it must pass the same check as the subscribed
  // ones.
  if (!isRequestSymbol(symbol)) return std::nullopt;
  return std::pair(std::move(symbol), *quote);
}

}  // namespace market_data
