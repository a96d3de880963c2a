// The websocket client against the loopback fake exchange's streams.

#include "platform/net/websocket_client.h"

#include <gtest/gtest.h>

#include <random>

#include "support/fakes/fake_exchange.h"
#include "support/fakes/test_network.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"

namespace {

using platform::Failure;
using platform::WebSocketClient;
using platform::WebSocketOptions;
using support::FakeExchange;

// Serves both as the path a client connects to and as the key under which the exchange is asked
// about the stream's frames, handshakes and connections.
constexpr const char* kTrades = "/market/ws/btcusdt@aggTrade";

// What a client reported, in order, as short lines ("open", "text:a", "closed:1000:").
struct Events {
  std::vector<std::string> log;
  std::vector<std::string> texts;
  std::optional<Failure> error;
  std::optional<int> closeCode;

  // The callbacks capture this, so an Events must stay in place and outlive the client that holds
  // them. The tests declare it before the client, which makes it the later of the two to be
  // destroyed.
  platform::WebSocketHandlers handlers() {
    return {.onOpen = [this] { log.push_back("open"); },
            .onText =
                [this](std::string text) {
                  // Only the first 20 characters go into the log, which keeps a failure readable
                  // for a 400 KiB message. The full text is kept in texts, and the move has to
                  // come after substr has read it.
                  log.push_back("text:" + text.substr(0, 20));
                  texts.push_back(std::move(text));
                },
            .onBinary = {},
            .onError =
                [this](Failure failure) {
                  log.push_back("error");
                  error = std::move(failure);
                },
            .onClosed =
                [this](int code, std::string reason) {
                  // An empty reason still leaves the trailing colon, so code 1000 without a reason
                  // is logged as "closed:1000:".
                  log.push_back("closed:" + std::to_string(code) + ":" + reason);
                  closeCode = code;
                }};
  }
  // Looks at the first entry only, so it stays true after a later close and is false for a
  // connection whose first report was an error.
  bool opened() const { return !log.empty() && log.front() == "open"; }
  bool closed() const { return closeCode.has_value(); }
};

class WebSocketClientTest : public testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests may use exchange_ without
  // checking it.
  void SetUp() override {
    auto network = support::installTestNetwork();
    ASSERT_TRUE(network) << network.error().message;
    auto started = FakeExchange::start();
    ASSERT_TRUE(started) << started.error().message;
    exchange_ = std::move(*started);
  }

  std::unique_ptr<WebSocketClient> connect(const std::string& path, Events& events,
                                           WebSocketOptions options = {}) {
    return std::make_unique<WebSocketClient>(exchange_->wsUrl() + path, std::move(options),
                                             events.handlers());
  }

  std::unique_ptr<FakeExchange> exchange_;
};

TEST_F(WebSocketClientTest, ScriptedAndLaterFramesArriveAndClientFramesAreRecorded) {
  exchange_->addStream(kTrades, {"first", "second"});
  Events events;
  WebSocketOptions options;
  options.headers = {{"X-Probe", "1"}};
  // The query belongs to this one request. The exchange still files the handshake under the bare
  // path, which is why the lookups below use kTrades alone.
  auto client = connect(std::string(kTrades) + "?speed=fast", events, options);

  ASSERT_TRUE(support::pumpUntil([&] { return events.texts.size() == 2; }));
  EXPECT_TRUE(client->isOpen());
  EXPECT_TRUE(client->sendText("{\"method\":\"SUBSCRIBE\"}"));
  // The frame crosses a real connection, so the test waits until the exchange has recorded it
  // before reading receivedFrames.
  ASSERT_TRUE(exchange_->waitForReceived(kTrades, 1));
  EXPECT_EQ(exchange_->sendFrame(kTrades, "third"), 1u);
  ASSERT_TRUE(support::pumpUntil([&] { return events.texts.size() == 3; }));

  EXPECT_EQ(events.log,
            (std::vector<std::string>{"open", "text:first", "text:second", "text:third"}));
  EXPECT_EQ(exchange_->receivedFrames(kTrades),
            std::vector<std::string>{"{\"method\":\"SUBSCRIBE\"}"});
  const auto handshakes = exchange_->handshakes(kTrades);
  ASSERT_EQ(handshakes.size(), 1u);
  EXPECT_EQ(handshakes[0].query.at("speed"), "fast");
  // The header was sent as X-Probe and is looked up in lower case.
  EXPECT_EQ(handshakes[0].header("x-probe"), "1");
}

TEST_F(WebSocketClientTest, ClosesReportTheCode) {
  enum class Closer { Server, Client };
  const struct {
    const char* name;
    Closer closer;
    int code;
    std::string reason;
  } cases[] = {
      {"server", Closer::Server, 4001, "maintenance"},
      {"server, policy", Closer::Server, 1008, "too many streams"},
      {"client", Closer::Client, 1000, ""},
  };
  // One stream serves all three cases, so each case must leave it without connections before the
  // next begins.
  exchange_->addStream(kTrades);
  for (const auto& c : cases) {
    Events events;
    auto client = connect(kTrades, events);
    ASSERT_TRUE(support::pumpUntil([&] { return events.opened(); })) << c.name;
    if (c.closer == Closer::Server) {
      exchange_->closeStream(kTrades, c.code, c.reason);
    } else {
      client->close(c.code, c.reason);
    }
    ASSERT_TRUE(support::pumpUntil([&] { return events.closed(); })) << c.name;
    EXPECT_EQ(events.log, (std::vector<std::string>{
                              "open", "closed:" + std::to_string(c.code) + ":" + c.reason}))
        << c.name;
    EXPECT_FALSE(client->isOpen()) << c.name;
    // Sending after the close is refused through the return value, and the log compared above
    // shows no error entry for the close itself.
    EXPECT_FALSE(client->sendText("late")) << c.name;
    EXPECT_TRUE(support::pumpUntil([&] { return exchange_->openConnections(kTrades) == 0; }));
  }
}

TEST_F(WebSocketClientTest, MessagesAboveLibsoupsDefaultLimitArrive) {
  // Letters drawn at random, so the stream's compression cannot shrink the frame below the limit.
  std::mt19937 random(7);
  std::string big(400 * 1024, 'a');
  // Yields the 58 codes from 'A' (65) to 'z' (122). That is about 5.9 bits a character, so 409600
  // characters cannot be packed into much less than 300000 bytes, still well above the 131072 of
  // the smaller limit.
  for (char& c : big) c = static_cast<char>('A' + random() % 58);
  const struct {
    const char* name;
    uint64_t limit;
    bool arrives;
  } cases[] = {
      {"raised limit", WebSocketOptions{}.maxIncomingPayload, true},
      {"libsoup's default", 128 * 1024, false},
  };
  exchange_->addStream(kTrades);
  for (const auto& c : cases) {
    Events events;
    WebSocketOptions options;
    options.maxIncomingPayload = c.limit;
    auto client = connect(kTrades, events, options);
    ASSERT_TRUE(support::pumpUntil([&] { return events.opened(); })) << c.name;
    // The client seeing the connection open does not show that the exchange has counted it, so
    // both sides are awaited before the frame is sent.
    ASSERT_TRUE(exchange_->waitForConnections(kTrades, 1)) << c.name;
    exchange_->sendFrame(kTrades, big);
    // Either outcome ends the wait, so a wrong one fails at the checks below with the case's name
    // instead of running into the wait's limit.
    ASSERT_TRUE(support::pumpUntil([&] { return !events.texts.empty() || events.closed(); }))
        << c.name;
    if (c.arrives) {
      ASSERT_EQ(events.texts.size(), 1u) << c.name;
      EXPECT_EQ(events.texts[0], big) << c.name;
      client.reset();
    } else {
      EXPECT_TRUE(events.texts.empty()) << c.name;
      EXPECT_TRUE(events.error) << c.name;
    }
    // In the refused case the client object is still alive here, so the connection has to end
    // without its destructor.
    EXPECT_TRUE(support::pumpUntil([&] { return exchange_->openConnections(kTrades) == 0; }));
  }
}

// The status tells apart a server that answered (404) from attempts that never got an HTTP answer
// (0). Code 1006 is the websocket protocol's value for a connection that ended without a close
// frame, so it is reported locally and never received.
TEST_F(WebSocketClientTest, FailedHandshakeReportsTheFailureThenCloses) {
  const struct {
    const char* name;
    std::string url;
    Failure::Kind kind;
    int status;
  } cases[] = {
      {"no such stream", exchange_->wsUrl() + "/market/ws/nothing", Failure::Kind::Plain, 404},
      {"unknown host", "wss://nowhere.invalid/ws", Failure::Kind::HostLookup, 0},
      {"closed port",
       "wss://fstream.vantyr.test:" + std::to_string(support::unusedLoopbackPort()) + "/ws",
       Failure::Kind::Refused, 0},
      {"not an address", "not a websocket address", Failure::Kind::Plain, 0},
  };
  for (const auto& c : cases) {
    Events events;
    WebSocketClient client(c.url, {}, events.handlers());
    ASSERT_TRUE(support::pumpUntil([&] { return events.closed(); })) << c.name;
    EXPECT_EQ(events.log, (std::vector<std::string>{"error", "closed:1006:"})) << c.name;
    ASSERT_TRUE(events.error) << c.name;
    EXPECT_EQ(events.error->kind, c.kind) << c.name << ": " << events.error->message;
    EXPECT_EQ(events.error->status, c.status) << c.name;
  }
}

TEST_F(WebSocketClientTest, HandshakeTimeLimitGivesTimeout) {
  exchange_->rest().route("GET", "/market/ws/stuck", {.hang = true});
  auto clock = std::make_shared<support::ManualClock>();
  Events events;
  WebSocketOptions options;
  options.clock = clock;
  options.handshakeLimit = std::chrono::seconds(8);
  auto client = connect("/market/ws/stuck", events, options);
  // The request must have reached the exchange before time moves, so that the limit expires while
  // the client waits for the answer.
  ASSERT_TRUE(exchange_->rest().waitForRequests(1));

  clock->advance(std::chrono::milliseconds(7999));
  // Gives a timeout that fired too early the chance to show up in the log. At 7999 ms nothing may
  // have, and the next millisecond completes the 8 seconds.
  support::pumpPending();
  EXPECT_TRUE(events.log.empty());

  clock->advance(std::chrono::milliseconds(1));
  ASSERT_TRUE(support::pumpUntil([&] { return events.closed(); }));
  ASSERT_TRUE(events.error);
  EXPECT_EQ(events.error->kind, Failure::Kind::Timeout);
}

TEST_F(WebSocketClientTest, SilentServerIsClosedAsASocketFailure) {
  exchange_->addStream(kTrades);
  auto clock = std::make_shared<support::ManualClock>();
  Events events;
  WebSocketOptions options;
  options.clock = clock;
  options.idleLimit = std::chrono::seconds(90);
  auto client = connect(kTrades, events, options);
  ASSERT_TRUE(support::pumpUntil([&] { return events.opened(); }));

  clock->advance(std::chrono::seconds(89));
  ASSERT_EQ(exchange_->sendFrame(kTrades, "tick"), 1u);
  // The tick has to reach the client before the clock moves again. Otherwise the second step would
  // bring the silence to 178 seconds, past the limit of 90.
  ASSERT_TRUE(support::pumpUntil([&] { return events.texts.size() == 1; }));
  clock->advance(std::chrono::seconds(89));  // the frame re-armed the watchdog
  support::pumpPending();
  EXPECT_TRUE(client->isOpen());

  // The tick arrived at second 89, so the limit falls at 89 + 90 = 179, which this step reaches.
  // The log is compared without pumping, so the close has to be reported from within advance.
  clock->advance(std::chrono::seconds(1));
  EXPECT_EQ(events.log, (std::vector<std::string>{"open", "text:tick", "error", "closed:1006:"}));
  ASSERT_TRUE(events.error);
  EXPECT_EQ(events.error->kind, Failure::Kind::Socket);
  EXPECT_FALSE(client->isOpen());
  EXPECT_TRUE(support::pumpUntil([&] { return exchange_->openConnections(kTrades) == 0; }));
}

TEST_F(WebSocketClientTest, DestroyedClientClosesAndStaysSilent) {
  exchange_->addStream(kTrades);
  Events events;
  auto client = connect(kTrades, events);
  ASSERT_TRUE(support::pumpUntil([&] { return events.opened(); }));
  // Without this wait, the later check for zero connections could pass before the exchange had
  // counted the connection at all.
  ASSERT_TRUE(exchange_->waitForConnections(kTrades, 1));

  client.reset();
  exchange_->sendFrame(kTrades, "after");
  ASSERT_TRUE(support::pumpUntil([&] { return exchange_->openConnections(kTrades) == 0; }));
  // Keeps the loop running a little after the connection is gone, so that a late callback would
  // still land in the log.
  support::pumpFor(std::chrono::milliseconds(100));

  EXPECT_EQ(events.log, std::vector<std::string>{"open"});
}

TEST_F(WebSocketClientTest, ClientDestroyedInItsOwnCallbackIsSafe) {
  exchange_->addStream(kTrades, {"one", "two"});
  Events events;
  std::unique_ptr<WebSocketClient> client;
  auto handlers = events.handlers();
  // Replaces only the text handler; the open, error and close handlers still write to events.
  handlers.onText = [&](std::string text) {
    events.log.push_back("text:" + text);
    // The handlers were moved into the client, so this may destroy the very callback that is
    // running. The reset therefore comes last, after the captures have been used.
    client.reset();  // the owner gives up on the first message
  };
  client = std::make_unique<WebSocketClient>(exchange_->wsUrl() + kTrades, WebSocketOptions{},
                                             std::move(handlers));
  ASSERT_TRUE(support::pumpUntil([&] { return client == nullptr; }));
  ASSERT_TRUE(support::pumpUntil([&] { return exchange_->openConnections(kTrades) == 0; }));

  // The scripted "two" must not be delivered once the client is gone, nor may its destruction be
  // reported as a close.
  EXPECT_EQ(events.log, (std::vector<std::string>{"open", "text:one"}));
}

}  // namespace
