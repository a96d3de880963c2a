#pragma once
// Where the exchanges answer: the Binance USD-M futures REST base (a build setting) and the
// fixed OKX v5 and Bybit v5 REST bases, each without a trailing "/".

#include <string>

namespace market_data {

struct ExchangeEndpoints {
  std::string binanceFutures;
  std::string okx = "https://www.okx.com";
  std::string bybit = "https://api.bybit.com";

  // The build's futures base (core::futuresRestBaseUrl) and the fixed backups.
  static ExchangeEndpoints production();
};

}  // namespace market_data
