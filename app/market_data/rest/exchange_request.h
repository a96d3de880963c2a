#pragma once
// The one way an exchange GET is sent: unauthenticated and without any of the service's headers,
// refused without a request while the host's shared pause lasts, and every answer shown to that
// pause (418, 429, used weight) before the caller sees it. While the host's used-weight hold lasts
// the request waits for it, then goes out (or is refused if the host was paused meanwhile).
// Bodies above kMaxExchangeBody fail.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "market_data/json_readers.h"
#include "market_data/rest/exchange_host_pause.h"
#include "market_data/rest/fetch_handle.h"
#include "platform/net/http_client.h"

namespace market_data {

inline constexpr size_t kMaxExchangeBody = 16 * 1024 * 1024;
// The failure code of a request that was not sent because its host is paused; the failure's
// status is that of the answer that started the pause.
inline constexpr std::string_view kHostPausedCode = "exchange_host_paused";

using ExchangeDone = std::function<void(platform::Result<platform::HttpResponse>)>;

FetchHandle sendExchangeGet(std::shared_ptr<platform::HttpClient> http,
                            std::shared_ptr<ExchangeHostPause> pause, std::string url,
                            std::chrono::milliseconds timeout, ExchangeDone done);

}  // namespace market_data
