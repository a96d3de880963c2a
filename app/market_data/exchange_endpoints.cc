/*
 * Only the futures address is set here; the other members keep their in-class defaults.
 */
#include "market_data/exchange_endpoints.h"

#include "core/build_config.h"

namespace market_data {

ExchangeEndpoints ExchangeEndpoints::production() {
  return ExchangeEndpoints{.binanceFutures = std::string(core::futuresRestBaseUrl())};
}

}  // namespace market_data
