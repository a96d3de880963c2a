/*
 * Writes a symbol the way the exchange spells it and joins stream addresses; restSymbol builds on
 * streamSymbol, so the two forms differ only in case.
 */
#include "market_data/streams/stream_endpoints.h"

#include "common/text_utilities.h"

namespace market_data {

std::string streamSymbol(std::string_view symbol) {
  std::string out;
  for (char c : common::asciiLower(common::trimAscii(symbol)))
    if (c != '/') out.push_back(c);
  // Tested on lower-cased text without slashes, so "BTC/USDT" stays "btcusdt" and "BTC" gains the
  // suffix.
  if (!out.ends_with("usdt")) out += "usdt";
  return out;
}

std::string restSymbol(std::string_view symbol) { return common::asciiUpper(streamSymbol(symbol)); }
std::string streamAddress(std::string_view base, std::string_view path, std::string_view stream) {
  std::string out(base);
  out += path;
  out += '/';
  out += stream;
  return out;
}

}  // namespace market_data
