// The HTTP client against the loopback fake service, and its charset rule alone.

#include "platform/net/http_client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/net/http_body_text.h"
#include "support/fakes/fake_service.h"
#include "support/fakes/test_network.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"

namespace {

using platform::Failure;
using platform::HttpClient;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::Result;
using support::FakeService;

class HttpClientTest : public testing::Test {
 protected:
  // The network is set up before the client because a client takes its trust in certificates when
  // it is created; UntrustedCertificateIsRefused relies on the same rule.
  void SetUp() override {
    auto network = support::installTestNetwork();
    ASSERT_TRUE(network) << network.error().message;
    auto started = FakeService::start();
    ASSERT_TRUE(started) << started.error().message;
    service_ = std::move(*started);
    client_ = HttpClient::create();
  }

  // Sends and pumps the main loop until the answer is in.
  static Result<HttpResponse> roundTrip(HttpClient& client, HttpRequest request) {
    // The callback writes into this local, so it is declared before the handle and outlives it. If
    // the wait runs out, the handle's destruction calls the request off and nothing can write to
    // outcome afterwards.
    std::optional<Result<HttpResponse>> outcome;
    auto handle =
        client.send(std::move(request), [&](Result<HttpResponse> r) { outcome = std::move(r); });
    if (!support::pumpUntil([&] { return outcome.has_value(); }))
      return std::unexpected(Failure::plain("no answer in time"));
    return std::move(*outcome);
  }

  // Takes a path that starts with a slash and leaves the method at its default, which the routes
  // registered for "GET" match.
  HttpRequest get(const std::string& path) const {
    return HttpRequest{.url = service_->baseUrl() + path};
  }

  std::unique_ptr<FakeService> service_;
  std::shared_ptr<HttpClient> client_;
};

TEST_F(HttpClientTest, RoundTripCarriesHeadersQueryAndUtf8Body) {
  service_->route("POST", "/things",
                  {.status = 201,
                   .headers = {{"Content-Type", "application/json"}, {"X-Trace", "abc"}},
                   .body = "{\"name\":\"caf\xc3\xa9\"}"});
  // The slash in the symbol is sent as %2F. The service must see "BTC/USDT" in the query and
  // "/things" as the path, which shows that the client neither escapes the address a second time
  // nor decodes it on the way.
  HttpRequest request{.method = "POST",
                      .url = service_->baseUrl() + "/things?symbol=BTC%2FUSDT&tf=1h",
                      .headers = {{"Authorization", "Bearer t0k"},
                                  {"Content-Type", "application/json"},
                                  {"X-App-Corp-Id", "88888888"}},
                      .body = "{\"note\":\"\xc3\xbc\"}"};

  // The request is passed as a copy, so its body is still there to compare with what the service
  // received.
  auto response = roundTrip(*client_, request);

  ASSERT_TRUE(response) << response.error().message;
  EXPECT_EQ(response->status, 201);
  EXPECT_EQ(response->header("x-TRACE"), "abc");
  // Stored names are lower case, whatever the server sent, and header() ignores the case of the
  // name asked for: "X-Trace" is found as "x-TRACE".
  for (const auto& [name, value] : response->headers)
    EXPECT_TRUE(std::none_of(name.begin(), name.end(), [](char c) { return g_ascii_isupper(c); }))
        << name;
  EXPECT_EQ(response->text(), "{\"name\":\"caf\xc3\xa9\"}");

  const auto received = service_->requests();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].method, "POST");
  EXPECT_EQ(received[0].path, "/things");
  EXPECT_EQ(received[0].query.at("symbol"), "BTC/USDT");
  EXPECT_EQ(received[0].query.at("tf"), "1h");
  EXPECT_EQ(received[0].header("authorization"), "Bearer t0k");
  EXPECT_EQ(received[0].header("x-app-corp-id"), "88888888");
  // The caller gave plain "application/json"; the charset is added on sending, by the rule that
  // wireContentType is tested for below.
  EXPECT_EQ(received[0].header("content-type"), "application/json; charset=utf-8");
  EXPECT_EQ(received[0].body, *request.body);
}

// An HTTP error status is still an answer. A Failure means that no usable response came back, so
// callers have to check the status themselves.
TEST_F(HttpClientTest, UnknownRouteAnswersJson404AsAResponse) {
  auto response = roundTrip(*client_, get("/missing"));
  ASSERT_TRUE(response) << response.error().message;
  EXPECT_EQ(response->status, 404);
  EXPECT_EQ(response->header("content-type"), "application/json");
}

TEST_F(HttpClientTest, TimeLimitGivesTimeout) {
  // The limit runs on the injected clock, which moves when the test advances it. 199 ms leave the
  // request open and one more reaches the 200 ms limit, with no real waiting for the time to pass.
  auto clock = std::make_shared<support::ManualClock>();
  auto client = HttpClient::create(clock);
  service_->route("GET", "/slow", {.hang = true});
  std::optional<Result<HttpResponse>> outcome;
  auto request = get("/slow");
  request.timeout = std::chrono::milliseconds(200);
  // The handle has to be kept: dropping it would call the request off, and no timeout would be
  // reported.
  auto handle = client->send(request, [&](Result<HttpResponse> r) { outcome = std::move(r); });
  // The clock may move once the request has reached the service; before that, the test could
  // advance it while the request was not yet under way.
  ASSERT_TRUE(service_->waitForRequests(1));

  clock->advance(std::chrono::milliseconds(199));
  // Gives a timeout that fires too early the chance to show before the check.
  support::pumpPending();
  EXPECT_FALSE(outcome.has_value());

  clock->advance(std::chrono::milliseconds(1));
  ASSERT_TRUE(support::pumpUntil([&] { return outcome.has_value(); }));
  ASSERT_FALSE(*outcome);
  EXPECT_EQ(outcome->error().kind, Failure::Kind::Timeout);
}

TEST_F(HttpClientTest, ConnectionFailuresAreClassified) {
  // Each case fails at a different stage: nothing listens on the unused port, names under .invalid
  // are reserved and don't resolve, and the last text can't be parsed as an address, so it is no
  // network failure at all.
  const struct {
    const char* name;
    std::string url;
    Failure::Kind kind;
  } cases[] = {
      {"closed port",
       "https://api.vantyr.test:" + std::to_string(support::unusedLoopbackPort()) + "/x",
       Failure::Kind::Refused},
      {"unknown host", "https://nowhere.invalid/x", Failure::Kind::HostLookup},
      {"not an address", "no address at all", Failure::Kind::Plain},
  };
  for (const auto& c : cases) {
    auto response = roundTrip(*client_, HttpRequest{.url = c.url});
    ASSERT_FALSE(response) << c.name << ": status " << response->status;
    EXPECT_EQ(response.error().kind, c.kind) << c.name << ": " << response.error().message;
  }
}

TEST_F(HttpClientTest, UntrustedCertificateIsRefused) {
  // The order matters: trust is withdrawn, the client is created without it, and then the test
  // network is put back. The new client must go on refusing, so later changes of trust don't reach
  // an existing client. client_ was created while the authority was trusted and can't be used
  // here.
  support::distrustTestAuthority();
  auto untrusting = HttpClient::create();
  ASSERT_TRUE(support::installTestNetwork());
  service_->route("GET", "/x", {.body = "secret"});

  auto response = roundTrip(*untrusting, get("/x"));

  ASSERT_FALSE(response) << "status " << response->status;
  EXPECT_EQ(response.error().kind, Failure::Kind::Untrusted);
  EXPECT_NE(response.error().message.find("TLS certificate"), std::string::npos)
      << response.error().message;
  // The refusal comes during the TLS handshake, before any HTTP is sent, so the service counts no
  // request.
  EXPECT_EQ(service_->requestCount(), 0u);
}

TEST_F(HttpClientTest, ACertificateForAnotherNameOrOfNobodyIsRefusedBeforeAnythingIsSent) {
  // The test authority is trusted here, unlike in the test above, so the refusal must come from
  // the certificate itself. Each impostor is a service of its own with its own request count.
  for (const char* certificate : {"othername", "selfsigned"}) {
    SCOPED_TRACE(certificate);
    auto impostor = FakeService::start({.certificate = certificate});
    ASSERT_TRUE(impostor) << impostor.error().message;
    (*impostor)->route("POST", "/login", {.body = "{}"});
    auto response = roundTrip(*client_, HttpRequest{.method = "POST",
                                                    .url = (*impostor)->baseUrl() + "/login",
                                                    .body = R"({"password":"pw"})"});
    ASSERT_FALSE(response) << "status " << response->status;
    EXPECT_EQ(response.error().kind, Failure::Kind::Untrusted) << response.error().message;
    EXPECT_FALSE(response.error().isNetwork()) << "no outage, no slow server";
    EXPECT_EQ((*impostor)->requestCount(), 0u) << "nothing of the request reached it";
  }
}

TEST_F(HttpClientTest, NoRedirectIsEverFollowed) {
  // A second service under another host name, with its own counter. The redirect targets on it
  // have real routes, so a followed redirect would be counted there.
  auto elsewhere = FakeService::start({.host = "elsewhere.vantyr.test"});
  ASSERT_TRUE(elsewhere) << elsewhere.error().message;
  (*elsewhere)->route("GET", "/app-regions", {.body = "[]"});
  (*elsewhere)->route("POST", "/login", {.body = "{}"});
  service_->route("GET", "/new", {.body = "moved"});
  const std::string clear = "http://api.vantyr.test:" + std::to_string(service_->port());
  // The url in each case is just a path: it names the route first and is put behind the base
  // address afterwards. 307 and 308 keep the method and the body, so following them would send the
  // password on to the other host.
  const struct {
    const char* name;
    HttpRequest request;
    int status;
    std::string location;
  } cases[] = {
      {"with a token", {.url = "/old", .headers = {{"authorization", "Bearer t0k"}}}, 302, "/new"},
      {"the build's identification",
       {.url = "/old", .headers = {{"X-App-Site", "https://vantyr.com"}}},
       302,
       "/new"},
      {"to plain http", {.url = "/health"}, 302, clear + "/health"},
      {"to another host", {.url = "/app-regions"}, 301, (*elsewhere)->baseUrl() + "/app-regions"},
      {"a password, kept as a POST",
       {.method = "POST", .url = "/login", .body = R"({"password":"pw"})"},
       307,
       (*elsewhere)->baseUrl() + "/login"},
      {"a password, permanently",
       {.method = "POST", .url = "/login", .body = R"({"password":"pw"})"},
       308,
       (*elsewhere)->baseUrl() + "/login"},
  };
  for (const auto& c : cases) {
    // Requests add up over the cases, so each one compares with its own start. A redirect followed
    // on the same service would give before + 2.
    const size_t before = service_->requestCount();
    auto request = c.request;
    service_->route(request.method, request.url,
                    {.status = c.status, .headers = {{"Location", c.location}}});
    request.url = service_->baseUrl() + request.url;
    auto response = roundTrip(*client_, request);
    ASSERT_TRUE(response) << c.name << ": " << response.error().message;
    // The redirect itself is the answer: the caller gets the 3xx status as a response, not a
    // Failure.
    EXPECT_EQ(response->status, c.status) << c.name;
    EXPECT_EQ(service_->requestCount(), before + 1) << c.name;
  }
  EXPECT_EQ((*elsewhere)->requestCount(), 0u);
}

TEST_F(HttpClientTest, AnAnswerLongerThanTheRequestsLimitIsAFailure) {
  // The body is 65537 bytes long. A limit of 65537 accepts it and 65536 refuses it, so the limit
  // itself is still allowed.
  const std::string body(64 * 1024 + 1, 'x');
  const struct {
    const char* name;
    // A declared length can be compared with the limit before the body is read. A chunked answer
    // has no such length, so its bytes must be counted as they arrive.
    bool chunked;
    std::size_t limit;
    bool accepted;
  } cases[] = {
      {"declared length at the limit", false, body.size(), true},
      {"declared length above it", false, body.size() - 1, false},
      {"chunked, at the limit", true, body.size(), true},
      {"chunked, above it", true, body.size() - 1, false},
      {"chunked, far above it", true, 1024, false},
  };
  for (const auto& c : cases) {
    service_->route("GET", "/big", {.body = body, .chunked = c.chunked});
    auto request = get("/big");
    request.maxBodyBytes = c.limit;
    auto response = roundTrip(*client_, request);
    ASSERT_EQ(response.has_value(), c.accepted) << c.name;
    if (c.accepted) {
      EXPECT_EQ(response->body, body) << c.name;
    } else {
      EXPECT_EQ(response.error().kind, Failure::Kind::Plain) << c.name;
      // The message names the limit that applied, for example "larger than the 65536".
      EXPECT_NE(response.error().message.find("larger than the " + std::to_string(c.limit)),
                std::string::npos)
          << c.name << ": " << response.error().message;
    }
  }
}

// A reader that can use the start of a long answer gets it cut at the limit, marked cut.
TEST_F(HttpClientTest, ALongerAnswerIsCutAtTheLimitWhenItsStartIsWanted) {
  // Counting numbers make the stretches of the body differ, so a lost or repeated piece shows in
  // the comparison, which a row of equal letters would hide. The loop stops just past 204800
  // bytes.
  std::string body;
  for (int i = 0; body.size() <= 200 * 1024; ++i) body += std::to_string(i) + ",";
  const struct {
    const char* name;
    bool chunked;
    std::size_t limit;
  } cases[] = {
      {"declared length at the limit", false, body.size()},
      {"declared length above it", false, body.size() - 1},
      {"chunked, at the limit", true, body.size()},
      {"chunked, above it", true, body.size() - 1},
      {"chunked, far above it", true, 1000},
      {"declared, far above it", false, 70 * 1024},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    service_->route("GET", "/big", {.body = body, .chunked = c.chunked});
    auto request = get("/big");
    request.maxBodyBytes = c.limit;
    request.keepBodyStart = true;
    auto response = roundTrip(*client_, request);
    ASSERT_TRUE(response) << response.error().message;
    EXPECT_EQ(response->status, 200);
    // At a limit equal to the size, substr returns the whole body and bodyCut must be false. One
    // byte less loses the last character and sets the mark, while the status stays 200.
    EXPECT_EQ(response->body, body.substr(0, c.limit));
    EXPECT_EQ(response->bodyCut, c.limit < body.size());
  }
}

TEST_F(HttpClientTest, CalledOffRequestNeverCallsBack) {
  // The delay leaves time to end the handle while the answer is still outstanding.
  service_->route("GET", "/late", {.body = "late", .delay = std::chrono::milliseconds(50)});
  enum class Ending { Destroyed, Cancelled, Detached };
  const struct {
    const char* name;
    Ending ending;
    int calls;
  } cases[] = {
      {"handle destroyed", Ending::Destroyed, 0},
      {"cancel()", Ending::Cancelled, 0},
      {"detach()", Ending::Detached, 1},
  };
  for (const auto& c : cases) {
    int calls = 0;
    const size_t before = service_->requestCount();
    {
      auto handle = client_->send(get("/late"), [&](Result<HttpResponse>) { ++calls; });
      // Waiting for the arrival makes sure that a request in flight is called off, not one that
      // was never sent. The count goes on from the earlier cases, hence before + 1.
      ASSERT_TRUE(service_->waitForRequests(before + 1)) << c.name;
      EXPECT_TRUE(handle.pending()) << c.name;
      if (c.ending == Ending::Cancelled) handle.cancel();
      // A detached handle no longer reports a pending request, yet the request runs on and calls
      // back once, even though the handle is destroyed at the end of the block. For
      // Ending::Destroyed that same end of the block is what calls the request off.
      if (c.ending == Ending::Detached) handle.detach();
      if (c.ending != Ending::Destroyed) {
        EXPECT_FALSE(handle.pending()) << c.name;
      }
    }
    support::pumpFor(std::chrono::milliseconds(250));  // well past the answer's delay
    EXPECT_EQ(calls, c.calls) << c.name;
  }
}

TEST(HttpBodyText, DecodesByTheContentTypeCharset) {
  const std::string latinE = "\xe9";     // é in Latin-1
  const std::string utf8E = "\xc3\xa9";  // é in UTF-8
  // A charset in the header decides, whatever its letter case or quotes. Without one, JSON is read
  // as UTF-8 and the other types, or a missing type, as Latin-1, where byte E9 becomes C3 A9.
  // Bytes that don't fit the charset are a failure, not replaced. The text with a NUL is built
  // with its length, since the bare literal would end after "a".
  const struct {
    std::optional<std::string_view> contentType;
    std::string body;
    std::optional<std::string> text;  // none: decoding fails
  } cases[] = {
      {"application/json", utf8E, utf8E},
      {"Application/JSON", utf8E, utf8E},
      {"application/json", latinE, std::nullopt},
      {"application/json", std::string("a\0b", 3), std::string("a\0b", 3)},
      {"text/plain", latinE, utf8E},
      {std::nullopt, latinE, utf8E},
      {"text/html; charset=UTF-8", utf8E, utf8E},
      {"text/html;charset=\"utf8\"", utf8E, utf8E},
      {"text/plain; charset=utf-8", "\xff", std::nullopt},
      {"text/plain; charset=ISO-8859-1", latinE, utf8E},
      {"application/json; charset=latin1", latinE, utf8E},
      {"text/plain; charset=us-ascii", "plain", "plain"},
      {"text/plain; charset=US-ASCII", latinE, std::nullopt},
      {"application/json; charset=windows-1252", latinE, utf8E},
  };
  for (const auto& c : cases) {
    // The label names the type and the body, because the cases have no names of their own.
    const auto label = std::string(c.contentType.value_or("(none)")) + " / " + c.body;
    auto text = platform::decodeBodyText(c.contentType, c.body);
    if (c.text) {
      ASSERT_TRUE(text) << label << ": " << text.error().message;
      EXPECT_EQ(*text, *c.text) << label;
    } else {
      EXPECT_FALSE(text) << label;
    }
  }
}

TEST(HttpBodyText, JsonRequestBodiesAreSentAsUtf8) {
  // The charset is added just to JSON that names none, so it isn't doubled. A multipart type
  // passes unchanged, since its boundary must match the one used in the body.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"application/json", "application/json; charset=utf-8"},
      {"application/json; charset=utf-8", "application/json; charset=utf-8"},
      {"multipart/form-data; boundary=x", "multipart/form-data; boundary=x"},
  };
  for (auto [given, sent] : cases) EXPECT_EQ(platform::wireContentType(given), sent) << given;
}

}  // namespace
