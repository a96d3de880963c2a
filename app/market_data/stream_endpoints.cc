/*
 * Turns a symbol as typed into the lower-case form used in stream names or the upper-case form
 * used in REST requests, and joins websocket addresses.
 */
#include "market_data/stream_endpoints.h"

#include <algorithm>

namespace market_data {
namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::string streamSymbol(std::string_view symbol) {
  while (!symbol.empty() && isSpace(symbol.front())) symbol.remove_prefix(1);
  while (!symbol.empty() && isSpace(symbol.back())) symbol.remove_suffix(1);
  std::string out;
  out.reserve(symbol.size() + 4);
  for (char c : symbol) {
    if (c == '/') continue;
    out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  }
  // Adds the quote where it is missing: " BTC/USDT " and "btc" both become "btcusdt", and a blank
  // symbol becomes plain "usdt".
  if (!out.ends_with("usdt")) out += "usdt";
  return out;
}

std::string restSymbol(std::string_view symbol) {
  std::string out = streamSymbol(symbol);
  std::ranges::transform(out, out.begin(), [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  });
  return out;
}

std::string streamAddress(std::string_view base, std::string_view path, std::string_view stream) {
  std::string out(base);
  out += path;
  out += '/';
  out += stream;
  return out;
}

}  // namespace market_data
