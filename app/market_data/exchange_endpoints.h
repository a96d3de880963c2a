#pragma once
// Where the exchanges answer: the Binance USD-M futures REST base (a build setting) and the
// fixed OKX v5, Bybit v5 and spot REST bases, each without a trailing "/".

#include <string>

namespace market_data {

struct ExchangeEndpoints {
  std::string binanceFutures;
  std::string okx = "https://www.okx.com";
  std::string bybit = "https://api.bybit.com";
  // The spot REST base, read only for the spot half of the taker volumes.
  std::string binanceSpot = "https://api.binance.com";

  // The build's futures base (core::futuresRestBaseUrl) and the fixed backups.
  static ExchangeEndpoints production();
};

}  // namespace market_data
