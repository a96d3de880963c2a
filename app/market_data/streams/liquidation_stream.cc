/*
 * Turns one symbol's forced-order messages into events and hands them to the subscribers.
 * Connecting starts a new generation and calls open, whose handlers parse the incoming text, pass
 * on errors and, on a close, set a timer that calls open again under the same generation. The
 * handlers hold the stream weakly and compare generations before acting, so late callbacks need no
 * unhooking. Because open relies on weak_from_this, the object must be owned by a shared_ptr,
 * which create sees to.
 */
#include "market_data/streams/liquidation_stream.h"

#include <nlohmann/json.hpp>

#include "common/json_fields.h"
#include "market_data/json_readers.h"
#include "market_data/streams/stream_endpoints.h"
#include "market_data/symbols.h"

namespace market_data {
namespace {

// A number or a numeric text; 0 when absent or unreadable.
double readNumber(const nlohmann::json& order, const char* key) {
  const auto at = order.find(key);
  return at == order.end() ? 0 : decimalOf(*at).value_or(0);
}

}  // namespace

std::optional<LiquidationEvent> parseLiquidationEvent(std::string_view message) {
  const auto decoded = parseExchangeJson(message);
  if (!decoded || !decoded->is_object()) return std::nullopt;
  const nlohmann::json* outer = &*decoded;
  // In the combined envelope the event sits one level down. The pointer then leads into decoded,
  // which lives until the function returns.
  if (const auto data = outer->find("data"); data != outer->end() && data->is_object())
    outer = &*data;
  const auto& parsed = *outer;
  const auto e = parsed.find("e");
  const auto o = parsed.find("o");
  if (e == parsed.end() || *e != "forceOrder" || o == parsed.end() || !o->is_object()) {
    return std::nullopt;
  }
  const auto& order = *o;
  const double ap = readNumber(order, "ap");
  const double p = readNumber(order, "p");
  const double z = readNumber(order, "z");
  const double q = readNumber(order, "q");
  LiquidationEvent event;
  // A 0 from readNumber means nothing usable was given: ap "0" with p "9910" gives 9910, while ap
  // "9905.5" wins over p. The quantity is chosen the same way.
  event.price = ap > 0 ? ap : p;
  event.quantity = z > 0 ? z : q;
  // Negated so that a NaN is refused along with zero and negative values.
  if (!(event.price > 0) || !(event.quantity > 0)) return std::nullopt;
  if (!isPossiblePrice(event.price) || !isPossibleQuantity(event.quantity)) {
    noteImpossibleRow("liquidations");
    return std::nullopt;
  }
  // The trade time, else (absent or null) the event's.
  const auto t = order.find("T");
  const bool traded = t != order.end() && !t->is_null();
  // A "T" that is present but not a whole number drops the event; it does not fall back to "E".
  const auto time = wholeNumberOf(traded ? *t : common::memberOrNull(parsed, "E"));
  if (!time) return std::nullopt;
  event.time = *time;
  const auto side = order.find("S");
  event.isSell = side != order.end() && *side == "SELL";
  return event;
}

std::shared_ptr<LiquidationStream> LiquidationStream::create(Options options) {
  return std::shared_ptr<LiquidationStream>(new LiquidationStream(std::move(options)));
}

// options_ is declared before clock_ and backoff_, so both are built from the options after the
// defaults are filled in.
LiquidationStream::LiquidationStream(Options options)
    : options_(withStreamDefaults(std::move(options))),
      clock_(options_.clock),
      backoff_(options_.backoff) {}

LiquidationStream::~LiquidationStream() = default;

common::Subscription LiquidationStream::subscribe(EventListener onEvent, ErrorListener onError) {
  const int id = nextListener_++;
  (*listeners_)[id] = {std::move(onEvent), std::move(onError)};
  // The handle holds the map weakly, so it may outlive the stream. Ids count upwards, so a late
  // release does not remove a newer listener.
  return common::Subscription([weak = std::weak_ptr(listeners_), id] {
    if (auto listeners = weak.lock()) listeners->erase(id);
  });
}

void LiquidationStream::connectLiquidationStream(std::string_view symbol) {
  // Raised before the old channel goes, so whatever that channel still reports while closing is
  // already out of date.
  const auto g = ++generation_;
  backoff_.resetReconnectBackoff();
  reconnectTimer_.cancel();
  channel_.reset();
  open(std::string(symbol), g);
}

// Listeners stay registered, so a later connect delivers to them again.
void LiquidationStream::disconnectLiquidationStream() {
  ++generation_;
  reconnectTimer_.cancel();
  channel_.reset();
}

void LiquidationStream::disposeLiquidationStream() {
  disconnectLiquidationStream();
  outputClosed_ = true;
  listeners_->clear();
}

void LiquidationStream::open(const std::string& symbol, std::uint64_t g) {
  // By now the old channel is gone: an unusable symbol leaves the stream unconnected, with no
  // timer set and no error sent to the listeners.
  if (!isRequestSymbol(restSymbol(symbol))) return;
  std::weak_ptr<LiquidationStream> weak = weak_from_this();
  const auto current = [weak, g]() -> std::shared_ptr<LiquidationStream> {
    auto self = weak.lock();
    return self && self->generation_ == g && !self->outputClosed_ ? self : nullptr;
  };
  platform::WebSocketHandlers handlers;
  handlers.onOpen = [current] {
    if (auto self = current()) self->backoff_.markBackoffConnected();
  };
  handlers.onText = [current](std::string text) {
    auto self = current();
    if (!self) return;
    const auto event = parseLiquidationEvent(text);
    if (!event) return;
    auto listeners = self->listeners_;
    // Walks a copy, since a listener may subscribe or unsubscribe while it is being called; the
    // contains check skips one that an earlier listener removed in the same round.
    for (auto& [id, listener] : std::map(*listeners)) {
      if (listeners->contains(id) && listener.onEvent) listener.onEvent(*event);
    }
  };
  handlers.onBinary = handlers.onText;
  handlers.onError = [current](platform::Failure failure) {
    auto self = current();
    if (!self) return;
    auto listeners = self->listeners_;
    for (auto& [id, listener] : std::map(*listeners)) {
      if (listeners->contains(id) && listener.onError) listener.onError(failure);
    }
  };
  handlers.onClosed = [current, symbol, g](int, std::string) {
    auto self = current();
    if (!self) return;
    // The wait keeps g, so a connect or disconnect in the meantime turns the timer into a no-op.
    // The symbol is captured by value because open's reference parameter does not last that long.
    self->reconnectTimer_ = self->clock_->after(
        self->backoff_.nextReconnectDelay(), [weak = self->weak_from_this(), symbol, g] {
          auto again = weak.lock();
          if (again && again->generation_ == g && !again->outputClosed_) again->open(symbol, g);
        });
  };
  channel_ = options_.channels(streamAddress(options_.webSocketBase, kMarketStreamPath,
                                             streamSymbol(symbol) + "@forceOrder"),
                               std::move(handlers));
}

}  // namespace market_data
