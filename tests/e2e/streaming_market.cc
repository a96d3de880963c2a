/*
 * Plays a futures exchange on the loopback: REST routes answer from the coins and candles a walk
 * sets, while a pump thread pushes stream frames. start() fills the coins, registers the routes
 * and only then starts the pump, and the destructor joins the pump before it drops the exchange.
 * REST handlers, the pump and the walk's setters meet at one mutex, which guards coins, candles,
 * book ids and counters. coin() and depthDiff() take no lock and rely on their caller's, while
 * snapshot() locks for itself. Snapshot and diffs share one update id per book, so a reader can
 * join the two.
 */
#include "e2e/streaming_market.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "support/fakes/market_frames.h"

namespace e2e {
namespace {

using nlohmann::json;
using support::FakeService;
using namespace std::chrono_literals;

// Slept between turns, so five turns a second is the ceiling: the time a turn takes comes on top.
constexpr auto kStreamPeriod = 200ms;
// One figure for every coin, used by the REST tickers and the mini-ticker frames alike, so the two
// agree.
constexpr double kQuoteVolume = 1234567890;
// Levels on each side of a snapshot, whatever depth the request names.
constexpr int kBookLevels = 200;

// Wall clock, since the stamps in answers and frames are epoch milliseconds; waits in this code
// use the steady clock instead.
long long nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// ASCII letters only, whatever the locale: 'b' (98) becomes 'B' (66), digits pass through.
std::string upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return text;
}

// "btcusdt@depth@100ms" from "/public/ws/btcusdt@depth@100ms": the symbol, then the kind.
std::pair<std::string, std::string> streamName(const std::string& path) {
  // With no slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
  const auto name = path.substr(path.rfind('/') + 1);
  const auto at = name.find('@');
  // An empty kind matches no stream in tick(), so such a connection stays open without frames.
  if (at == std::string::npos) return {upper(name), ""};
  const auto next = name.find('@', at + 1);
  // For "btcusdt@depth@100ms" at is 7 and next is 13, so the kind is the 5 characters "depth" and
  // the speed is dropped. "btcusdt@aggTrade" has no second '@', so the kind runs to the end.
  return {upper(name.substr(0, at)),
          name.substr(at + 1, next == name.npos ? name.npos : next - at - 1)};
}

// "15m" gives 15 * 60'000 = 900'000, as atoll stops at the letter. An empty, one-letter or unknown
// interval gives 0, which matches no candles stored with a real step.
long long intervalMs(const std::string& interval) {
  if (interval.size() < 2) return 0;
  const long long n = std::atoll(interval.c_str());
  switch (interval.back()) {
    case 'm':
      return n * 60'000LL;
    case 'h':
      return n * 3'600'000LL;
    case 'd':
      return n * 86'400'000LL;
    case 'w':
      return n * 7 * 86'400'000LL;
    default:
      return 0;
  }
}

// A price step that reads like the coin's tick: 10 for BTC, about 0.5 for ETH.
double levelStep(double last) { return std::max(0.01, std::round(last / 64.0) / 100.0); }

// REST and streams print prices through here, so a level has the same text in a diff as in the
// snapshot and updates it instead of adding a second one.
std::string price(double value) { return fmt::format("{:.2f}", value); }

}  // namespace

std::unique_ptr<StreamingMarket> StreamingMarket::start() {
  auto started = support::FakeExchange::start();
  if (!started) return nullptr;
  // The constructor is private, which make_unique could not reach.
  std::unique_ptr<StreamingMarket> market(new StreamingMarket());
  market->exchange_ = std::move(*started);
  // Written without the lock: the handlers that read the coins are registered only by serve(), on
  // the next line.
  market->coins_ = {{"BTCUSDT", 64000, 63000}, {"ETHUSDT", 3100, 3050}};
  market->serve();
  // The thread holds a plain pointer: handing the unique_ptr on does not move the object, and the
  // destructor joins before the object goes.
  market->pump_ = std::thread([m = market.get()] {
    while (!m->stop_) {
      std::this_thread::sleep_for(kStreamPeriod);
      // Asked again after the sleep, so a stop during it does not cost another turn.
      if (!m->stop_) m->tick();
    }
  });
  return market;
}

StreamingMarket::~StreamingMarket() {
  // The order matters: tick() uses exchange_, so the pump must have ended before the reset.
  // Resetting here also drops the exchange while the mutex and coins its handlers use still exist;
  // as the first declared member it would otherwise be destroyed after them.
  stop_ = true;
  if (pump_.joinable()) pump_.join();
  exchange_.reset();
}

// Symbols must be upper case, since coin() compares them with an upper-cased name. Book ids are
// kept, so a coin taken out and put back goes on from its last id.
void StreamingMarket::setCoins(std::vector<MarketCoin> coins) {
  std::lock_guard lock(mutex_);
  coins_ = std::move(coins);
}

// One set of candles per symbol: a second call replaces the first, even with another step.
void StreamingMarket::serveCandles(const std::string& symbol, const json& rows, long long stepMs) {
  std::lock_guard lock(mutex_);
  candles_[upper(symbol)] = {rows, stepMs};
}

void StreamingMarket::setOpeningTrades(std::vector<std::string> frames) {
  exchange_->addStream("/market/ws", std::move(frames));
}

// One entry per request, repeats included, with the symbol as the program spelled it. The suffix
// test covers both klines routes.
std::vector<std::string> StreamingMarket::askedCandles() const {
  std::vector<std::string> out;
  for (const auto& request : exchange_->rest().requests())
    if (request.path.ends_with("/klines") && request.query.count("symbol"))
      out.push_back(request.query.at("symbol"));
  return out;
}

bool StreamingMarket::waitForStream(const std::string& name,
                                    std::chrono::milliseconds limit) const {
  // A name matches as the last part of a path ("/public/ws/btcusdt@depth@100ms") or after an '@'
  // in a combined query ("streams=btcusdt@miniTicker"). The comparison minds case.
  const auto opened = [&] {
    for (const char* folder : {"/market/stream", "/market/ws", "/public/ws"})
      for (const auto& handshake : exchange_->handshakes(folder))
        if (handshake.path.ends_with("/" + name) ||
            handshake.rawQuery.find("@" + name) != std::string::npos)
          return true;
    return false;
  };
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // Looks before it checks the deadline, so even a zero limit finds a stream already open.
  while (!opened()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

// The caller holds mutex_; the coin is returned by value, so it outlives a later setCoins().
MarketCoin StreamingMarket::coin(const std::string& symbol) const {
  const auto asked = upper(symbol);
  for (const auto& c : coins_)
    if (c.symbol == asked) return c;
  // Not added to coins_: a stranger has a price, trades and a book (step 0.02), yet the 24-hour
  // tickers do not list it.
  return {asked, 100, 98};
}

// Locks for itself, so it must not be called with mutex_ held: the mutex is not recursive.
json StreamingMarket::snapshot(const std::string& symbol) {
  std::lock_guard lock(mutex_);
  const auto c = coin(symbol);
  const double step = levelStep(c.last);
  json bids = json::array(), asks = json::array();
  // Best price first on both sides. BTC at 64000 has step 10: bids 63990.00 down to 62000.00, asks
  // 64010.00 up to 66000.00.
  for (int k = 1; k <= kBookLevels; ++k) {
    bids.push_back({price(c.last - step * k), std::to_string(1 + k % 7)});
    asks.push_back({price(c.last + step * k), std::to_string(1 + k % 5)});
  }
  // emplace leaves an existing id alone, so a snapshot reads the book's id without advancing it; a
  // new book starts at 100.
  const auto id = bookIds_.emplace(c.symbol, 100).first->second;
  return json{{"lastUpdateId", id}, {"E", nowMs()}, {"T", nowMs()}, {"bids", bids}, {"asks", asks}};
}

// The caller holds mutex_. Each call moves the book on by one update, so it is made once per book
// and turn.
std::string StreamingMarket::depthDiff(const std::string& symbol) {
  const auto c = coin(symbol);
  const double step = levelStep(c.last);
  auto& id = bookIds_.emplace(c.symbol, 100).first->second;
  // After a snapshot at 100 the first diff has pu 100 and U and u 101, so it follows on without a
  // gap.
  const long long previous = id++;
  // A few levels near the middle change size each time, as a live book does.
  json bids = json::array(), asks = json::array();
  // The prices are the snapshot's three nearest levels. Sizes run 1 to 9 and 1 to 7, not 0, which
  // in a depth stream removes a level.
  for (int k = 1; k <= 3; ++k) {
    bids.push_back({price(c.last - step * k), std::to_string(1 + (ticks_ + k) % 9)});
    asks.push_back({price(c.last + step * k), std::to_string(1 + (ticks_ * 3 + k) % 7)});
  }
  const auto now = nowMs();
  return json{{"stream", fmt::format("{}@depth", c.symbol)},
              {"data",
               {{"e", "depthUpdate"},
                {"E", now},
                {"T", now},
                {"s", c.symbol},
                {"U", id},
                {"u", id},
                {"pu", previous},
                {"b", bids},
                {"a", asks}}}}
      .dump();
}

// Handlers read the coins and candles when a request comes, so the setters take effect without new
// routes.
void StreamingMarket::serve() {
  auto& rest = exchange_->rest();
  rest.route("GET", "/fapi/v1/ping", FakeService::Response::json(200, "{}"));
  rest.route("GET", "/fapi/v1/ticker/24hr", [this](const FakeService::Request& r) {
    std::lock_guard lock(mutex_);
    json rows = json::array();
    for (const auto& c : coins_)
      rows.push_back({{"symbol", c.symbol},
                      {"lastPrice", price(c.last)},
                      {"openPrice", price(c.open)},
                      {"highPrice", price(std::max(c.last, c.open))},
                      {"lowPrice", price(std::min(c.last, c.open))},
                      {"quoteVolume", fmt::format("{}", kQuoteVolume)}});
    // With a symbol the answer is one object, not an array. A coin not in the list is refused
    // here, while the price and premium routes below invent one through coin().
    if (const auto one = r.query.find("symbol"); one != r.query.end()) {
      for (const auto& row : rows)
        if (row["symbol"] == upper(one->second))
          return FakeService::Response::json(200, row.dump());
      return FakeService::Response::json(400, R"({"code":-1121,"msg":"Invalid symbol."})");
    }
    return FakeService::Response::json(200, rows.dump());
  });
  rest.route("GET", "/fapi/v2/ticker/price", [this](const FakeService::Request& r) {
    std::lock_guard lock(mutex_);
    const auto c = coin(r.query.count("symbol") ? r.query.at("symbol") : "BTCUSDT");
    return FakeService::Response::json(
        200, json{{"symbol", c.symbol}, {"price", price(c.last)}, {"time", nowMs()}}.dump());
  });
  rest.route("GET", "/fapi/v1/premiumIndex", [this](const FakeService::Request& r) {
    std::lock_guard lock(mutex_);
    const auto c = coin(r.query.count("symbol") ? r.query.at("symbol") : "BTCUSDT");
    return FakeService::Response::json(200, json{{"symbol", c.symbol},
                                                 {"markPrice", price(c.last)},
                                                 {"indexPrice", price(c.last)},
                                                 {"estimatedSettlePrice", price(c.last)},
                                                 {"lastFundingRate", "0.00010000"},
                                                 {"interestRate", "0.00010000"},
                                                 {"nextFundingTime", nowMs() + 3'600'000LL},
                                                 {"time", nowMs()}}
                                                .dump());
  });
  rest.route("GET", "/fapi/v1/depth", [this](const FakeService::Request& r) {
    return FakeService::Response::json(
        200, snapshot(r.query.count("symbol") ? r.query.at("symbol") : "BTCUSDT").dump());
  });
  rest.route("GET", "/fapi/v1/aggTrades", FakeService::Response::json(200, "[]"));
  const auto klines = [this](const FakeService::Request& r) {
    std::lock_guard lock(mutex_);
    const auto symbol = upper(r.query.count("symbol") ? r.query.at("symbol") : "");
    const auto interval = r.query.count("interval") ? r.query.at("interval") : "";
    const auto found = candles_.find(symbol);
    json out = json::array();
    // Candles exist at one step only: a symbol stored at 5m and asked for 1h gets an empty list,
    // not an error.
    if (found == candles_.end() || intervalMs(interval) != found->second.stepMs)
      return FakeService::Response::json(200, out.dump());
    const auto number = [&](const char* key, long long fallback) {
      const auto it = r.query.find(key);
      return it == r.query.end() ? fallback : std::atoll(it->second.c_str());
    };
    const long long from = number("startTime", 0), to = number("endTime", 1LL << 62);
    // At least 1, so limit=0 still returns a row; 500 when none is named.
    const auto limit = static_cast<size_t>(std::clamp(number("limit", 500), 1LL, 1500LL));
    for (const auto& row : found->second.rows) {
      const long long open = row["open_time_ms"];
      // Both ends count, measured by the candle's opening time.
      if (open < from || open > to) continue;
      // Clients read these fields by position. The close time is the last millisecond before the
      // next candle: a 5m one opening at 0 closes at 299'999.
      out.push_back({open, price(row["open"]), price(row["high"]), price(row["low"]),
                     price(row["close"]), fmt::format("{}", row["volume"].get<double>()),
                     open + found->second.stepMs - 1, "0", 10, "0", "0", "0"});
    }
    // Without a start the newest rows are kept, with one the earliest from it, so a reader can
    // page forward. Of 600 rows at limit 500, the first 100 go in one case and the last 100 in the
    // other. This counts on rows stored oldest first.
    if (!r.query.count("startTime") && out.size() > limit)
      out.erase(out.begin(), out.end() - static_cast<long>(limit));
    else if (out.size() > limit)
      out.erase(out.begin() + static_cast<long>(limit), out.end());
    return FakeService::Response::json(200, out.dump());
  };
  rest.route("GET", "/fapi/v1/klines", klines);
  rest.route("GET", "/api/v3/klines", klines);
  // Every stream the program opens is taken: the tickers' combined stream, and under their
  // folders each coin's trades, liquidations and book.
  exchange_->addStream("/market/stream");
  exchange_->addStream("/market/ws");
  exchange_->addStream("/public/ws");
}

void StreamingMarket::tick() {
  {
    // Held for the increment alone: the callbacks below take the same mutex, so it must be free
    // before sendEach runs them.
    std::lock_guard lock(mutex_);
    ++ticks_;
  }
  size_t sent = 0;
  const auto now = nowMs();
  sent += exchange_->sendEach("/market/stream", [&](const std::string&, const std::string& query) {
    std::lock_guard lock(mutex_);
    std::vector<std::string> frames;
    // "streams=btcusdt@miniTicker/ethusdt@miniTicker"
    auto list = query.substr(query.find('=') + 1);
    // The last name has no '/' after it: find gives npos, which min cuts to the list's size, and
    // start = end + 1 then ends the loop.
    for (size_t start = 0; start < list.size();) {
      const auto end = std::min(list.find('/', start), list.size());
      const auto name = list.substr(start, end - start);
      if (name.ends_with("@miniTicker")) {
        const auto c = coin(name.substr(0, name.find('@')));
        frames.push_back(support::miniTickerFrame(c.symbol, c.last, c.open, kQuoteVolume));
      }
      start = end + 1;
    }
    return frames;
  });
  sent += exchange_->sendEach("/market/ws", [&](const std::string& path, const std::string&) {
    std::lock_guard lock(mutex_);
    const auto [symbol, kind] = streamName(path);
    if (kind != "aggTrade") return std::vector<std::string>{};
    const auto c = coin(symbol);
    // Goes round one step below, at and above the last price (63990, 64000, 64010 for BTC), so
    // trades move while the coin's figure stays.
    const double p = c.last + levelStep(c.last) * ((ticks_ % 3) - 1);
    // Counted per connection and turn, so two connections to one coin get different ids; the first
    // is 1001.
    const auto id = ++tradeId_;
    return std::vector<std::string>{
        fmt::format(R"({{"e":"aggTrade","E":{0},"s":"{1}","a":{2},"p":"{3}","q":"0.250",)"
                    R"("f":{2},"l":{2},"T":{0},"m":{4}}})",
                    now, c.symbol, id, price(p), ticks_ % 2 == 0 ? "true" : "false")};
  });
  // One diff a book each turn, the same to its every connection (the 100 ms and 500 ms ones).
  std::map<std::string, std::string> diffs;
  sent += exchange_->sendEach("/public/ws", [&](const std::string& path, const std::string&) {
    std::lock_guard lock(mutex_);
    const auto [symbol, kind] = streamName(path);
    if (kind != "depth") return std::vector<std::string>{};
    // A second depthDiff() for the same book would advance its id again and leave each connection
    // with a gap. A book nobody listens to makes no diff and keeps its id.
    auto found = diffs.find(symbol);
    if (found == diffs.end()) found = diffs.emplace(symbol, depthDiff(symbol)).first;
    return std::vector<std::string>{found->second};
  });
  // Added once the three folders are served, so a reader sees the count grow by whole turns.
  streamed_ += sent;
}

}  // namespace e2e
