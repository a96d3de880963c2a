// The REST client against the loopback fake service: the request path (address, headers,
// verbs, time limits, failure classification, slow-server notice), the status test and the
// errors a failed answer becomes, with the global hooks.

#include "core/rest/api_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "common/texts/api_error_info.h"
#include "core/build_config.h"
#include "core/rest/api_error.h"
#include "core/rest/failure_hooks.h"
#include "core/rest/server_base_url.h"
#include "support/fakes/fake_service.h"
#include "support/fakes/test_network.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/service_test.h"

namespace {

using namespace std::chrono_literals;
using core::ApiRequest;
using platform::Failure;
using platform::HttpResponse;
using platform::Result;
using support::FakeService;
using Kind = Failure::Kind;

// Sends requests through the REST client to a loopback service and checks what comes out: status,
// failure kind, code, text and hook calls. The fixture holds the client, the manual clock behind
// its time limits and one counter for each global hook. `useServer` picks the address, and `call`
// sends and pumps the main loop until the callback has run. Tests then compare what the service
// received with what was asked. The plain TEST cases need no service and check failure
// classification and address building alone.
class RestClientTest : public support::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    if (HasFatalFailure()) return;
    // After the test network: a session takes its trust when it is made.
    client_ = core::ApiClient(platform::HttpClient::create(clock_));
    // The hooks are global and hold this fixture's `this`, so they are set anew for every test
    // before anything is sent.
    core::failureHooks().onSlowServer = [this] { ++slowNotices_; };
    core::failureHooks().onUnauthorized = [this] { ++unauthorized_; };
    core::failureHooks().onTenantAccessDenied = [this] { ++tenantDenied_; };
  }
  // A trusted registry naming the address is the only way to make it the chosen server.
  static void useServer(const std::string& address) {
    core::setTrustedServerAddresses({address});
    ASSERT_TRUE(core::setServerBaseUrl(address)) << address;
  }

  // Sends through the whole path; `advance` moves the manual clock once the server has it.
  Result<nlohmann::json> call(ApiRequest request) {
    // The outer optional tells "no answer yet" from an answer that is itself a failure.
    std::optional<Result<nlohmann::json>> outcome;
    // The handle must stay in a named variable, because dropping it cancels the call. It is
    // declared after `outcome` and so destroyed first: when the wait below gives up, the call is
    // cancelled before the variable its callback writes to is gone.
    auto handle =
        client_.call(std::move(request), [&](Result<nlohmann::json> r) { outcome = std::move(r); });
    if (!support::pumpUntil([&] { return outcome.has_value(); }))
      return std::unexpected(Failure::plain("no answer in time"));
    return std::move(*outcome);
  }

  // Shared with the HTTP client, so advancing it here runs down the client's time limits without
  // real waiting.
  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  core::ApiClient client_{nullptr};
  int slowNotices_ = 0;
  int unauthorized_ = 0;
  int tenantDenied_ = 0;
};

TEST_F(RestClientTest, RequestPathHeadersVerbsLimitsAndFailures) {
  // Nothing listens on this port, so the connection is refused at once and no time limit comes
  // into play.
  const std::string refused =
      "https://api.vantyr.test:" + std::to_string(support::unusedLoopbackPort());
  const std::string unknownHost = "https://api.unknown-host.example";
  const std::string signedIn = "tok-1";
  // Two columns steer the loop below. A `limit` above zero makes it move the clock, and a `server`
  // of its own ends the case after the notice check, since the fake service never sees that
  // request. `slow` stands for exactly one slow-server notice or none.
  const struct Case {
    const char* name;
    std::string server;  // empty: the fake
    ApiRequest request;
    FakeService::Response answer;
    std::chrono::milliseconds limit;  // > 0: no answer, the clock runs out at exactly this
    int status;                       // 0: a failure with `code`
    std::string code;
    Kind kind;
    bool slow;
  } cases[] = {
      {"before sign-in: the build's identification",
       "",
       {.path = "/auth/login-start", .headers = core::preSignInHeaders()},
       FakeService::Response::json(200, "{}"),
       0ms,
       200,
       "",
       Kind::Plain,
       false},
      {"signed in, with the loader's timezone parameter",
       "",
       {.path = "/dashboard/cards",
        .query = {{"timezone", "Asia/Kuala_Lumpur"}},
        .token = signedIn},
       FakeService::Response::json(200, "{}"),
       0ms,
       200,
       "",
       Kind::Plain,
       false},
      {"POST with a JSON body",
       "",
       {.method = "POST",
        .path = "/alerts",
        .token = "tok-1",
        .body = nlohmann::json{{"note", "caf\xc3\xa9"}}},
       FakeService::Response::json(201, "{}"),
       0ms,
       201,
       "",
       Kind::Plain,
       false},
      {"PUT",
       "",
       {.method = "PUT", .path = "/alerts/7", .token = signedIn},
       FakeService::Response::json(200, "{}"),
       0ms,
       200,
       "",
       Kind::Plain,
       false},
      {"DELETE",
       "",
       {.method = "DELETE", .path = "/alerts/7", .token = signedIn},
       FakeService::Response::json(200, "{}"),
       0ms,
       200,
       "",
       Kind::Plain,
       false},
      {"a 20 s answer is a time-out at 15 s",
       "",
       {.path = "/slow", .token = signedIn},
       {.body = "{}", .delay = 20s},
       15s,
       0,
       "request_timeout",
       Kind::Timeout,
       true},
      {"an operation's own limit (sign-out gives up after 3 s)",
       "",
       {.method = "POST", .path = "/logout", .token = signedIn, .timeout = 3s},
       {.hang = true},
       3s,
       0,
       "request_timeout",
       Kind::Timeout,
       true},
      {"refused connection",
       refused,
       {.path = "/profile", .token = signedIn},
       {},
       0ms,
       0,
       "network_unavailable",
       Kind::Refused,
       true},
      {"host lookup failure",
       unknownHost,
       {.path = "/profile", .token = signedIn},
       {},
       0ms,
       0,
       "network_unavailable",
       Kind::HostLookup,
       true},
      {"a 503 comes back to the caller",
       "",
       {.path = "/busy", .token = signedIn},
       FakeService::Response::json(503, "{}"),
       0ms,
       503,
       "",
       Kind::Plain,
       true},
      {"a 404 is an answer and no slow server",
       "",
       {.path = "/none", .token = signedIn},
       FakeService::Response::json(404, "{}"),
       0ms,
       404,
       "",
       Kind::Plain,
       false},
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    useServer(c.server.empty() ? service_->baseUrl() : c.server);
    service_->route(c.request.method, c.request.path, c.answer);
    // The service lives through all cases and its request list keeps growing, so each case counts
    // from here.
    const auto before = service_->requestCount();
    slowNotices_ = 0;

    std::optional<Result<HttpResponse>> outcome;
    auto handle = client_.send(c.request, [&](Result<HttpResponse> r) { outcome = std::move(r); });
    if (c.limit > 0ms) {
      // The request has to reach the service before the clock moves, because the checks below
      // expect to find it in the list even when it timed out.
      ASSERT_TRUE(service_->waitForRequests(before + 1));
      // Both sides of the limit are tested. With 15 s the clock first stands at 14,999 ms and
      // nothing may have failed after a short pump; the last millisecond then brings the time-out.
      // A limit that fired early or late would fail one of the two checks.
      clock_->advance(c.limit - 1ms);
      support::pumpFor(20ms);
      EXPECT_FALSE(outcome.has_value()) << "failed before its limit";
      clock_->advance(1ms);
    }
    ASSERT_TRUE(support::pumpUntil([&] { return outcome.has_value(); }));
    // `send` hands back any HTTP answer as a value, so 503 and 404 are successes here. Turning
    // them into failures is the part of `call`.
    if (c.status) {
      ASSERT_TRUE(*outcome) << outcome->error().message;
      EXPECT_EQ((*outcome)->status, c.status);
    } else {
      ASSERT_FALSE(*outcome) << "status " << (*outcome)->status;
      EXPECT_EQ(outcome->error().code, c.code);
      EXPECT_EQ(outcome->error().kind, c.kind) << outcome->error().message;
      // These failures have no wording of their own at this level, so the text is the code itself.
      EXPECT_EQ(texts::errorText(outcome->error()), c.code);
    }
    // An exact count, so a notice given twice for one request fails as well.
    EXPECT_EQ(slowNotices_, c.slow ? 1 : 0);
    if (!c.server.empty()) continue;

    const auto received = service_->requests();
    ASSERT_EQ(received.size(), before + 1);
    const auto& r = received.back();
    EXPECT_EQ(r.method, c.request.method);
    EXPECT_EQ(r.path, c.request.path);
    // The one case without a token passes the identification headers itself. For all the others
    // this proves that the client does not add them to a signed-in request.
    const bool withToken = c.request.token.has_value();
    EXPECT_EQ(r.header("authorization"),
              withToken ? std::optional<std::string>("Bearer tok-1") : std::nullopt);
    EXPECT_EQ(r.header("x-app-corp-id"),
              withToken ? std::nullopt : std::optional<std::string>("88888888"));
    EXPECT_EQ(r.header("x-app-site"),
              withToken ? std::nullopt
                        : std::optional<std::string>(std::string(core::buildSiteAddress())));
    // Compared as maps, so the order of the parameters is not checked here.
    EXPECT_EQ(r.query,
              (std::map<std::string, std::string>(c.request.query.begin(), c.request.query.end())))
        << "the client adds no parameter of its own";
    if (c.request.body) {
      EXPECT_EQ(r.header("content-type"), "application/json; charset=utf-8");
      EXPECT_EQ(r.body, "{\"note\":\"caf\xc3\xa9\"}");
    }
  }
}

TEST_F(RestClientTest, FailedAnswersBecomeApiErrorsOrPlainFailuresAndFireTheHooksOnce) {
  // The cases fix the order in which a failed answer is read. A non-empty `error.code` makes an
  // Api failure, whose text is the message or, without one, the code. Otherwise the trimmed
  // `detail` is used, or the first `msg` when it is a list. When neither gives a text, the status
  // number stands in, as "404" does for an empty body.
  const struct Case {
    const char* name;
    int status;
    std::string body;
    Kind kind;
    std::string code;
    std::string message;  // errorText of the failure
    nlohmann::json params;
    // The 401 hook goes by the status alone, even when the body is HTML. The tenant hook needs
    // both status 403 and its code: the same code with 400 fires nothing.
    int unauthorized;
    int tenantDenied;
  } cases[] = {
      {"detail text", 404, R"({"detail":"Record not found"})", Kind::Plain, "", "Record not found",
       nullptr, 0, 0},
      {"a detail with a prefix of its own keeps it", 500, R"({"detail":" Exception: disk full "})",
       Kind::Plain, "", "Exception: disk full", nullptr, 0, 0},
      {"first detail msg", 422, R"({"detail":[{"msg":"field required"},{"msg":"later"}]})",
       Kind::Plain, "", "field required", nullptr, 0, 0},
      {"code with params and no message",
       400,
       R"({"error":{"code":"coin_limit_reached","params":{"count":20}}})",
       Kind::Api,
       "coin_limit_reached",
       "coin_limit_reached",
       {{"count", 20}},
       0,
       0},
      {"code with message", 409, R"({"error":{"code":"coin_exists","message":"Exists"}})",
       Kind::Api, "coin_exists", "Exists", nlohmann::json::object(), 0, 0},
      {"bare status", 404, "", Kind::Plain, "", "404", nullptr, 0, 0},
      {"empty code falls through to detail", 400,
       R"({"error":{"code":"","message":"m"},"detail":"Bad input"})", Kind::Plain, "", "Bad input",
       nullptr, 0, 0},
      {"empty detail list", 400, R"({"detail":[]})", Kind::Plain, "", "400", nullptr, 0, 0},
      {"401 that is not JSON", 401, "<html>", Kind::Plain, "", "401", nullptr, 1, 0},
      {"403 tenant access denied", 403, R"({"error":{"code":"tenant_access_denied"}})", Kind::Api,
       "tenant_access_denied", "tenant_access_denied", nlohmann::json::object(), 0, 1},
      {"the same code with 400 fires nothing", 400, R"({"error":{"code":"tenant_access_denied"}})",
       Kind::Api, "tenant_access_denied", "tenant_access_denied", nlohmann::json::object(), 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    unauthorized_ = tenantDenied_ = 0;
    // Each pass routes the same path again, and the newest answer replaces the one before.
    service_->route("GET", "/failing", FakeService::Response::json(c.status, c.body));
    auto result = call({.path = "/failing", .token = "t"});
    ASSERT_FALSE(result);
    const auto& failure = result.error();
    EXPECT_EQ(failure.kind, c.kind);
    EXPECT_EQ(failure.code, c.code);
    EXPECT_EQ(failure.status, c.status);
    EXPECT_EQ(texts::errorText(failure), c.message);
    // Plain failures carry no params to compare; the null in their rows is only a filler. An Api
    // failure without params in its body has an empty object, not null.
    if (c.kind == Kind::Api) {
      EXPECT_EQ(failure.params, c.params);
      const auto info = texts::apiErrorInfoOf(failure);
      ASSERT_TRUE(info);
      EXPECT_EQ(info->code, c.code);
    }
    EXPECT_EQ(unauthorized_, c.unauthorized);
    EXPECT_EQ(tenantDenied_, c.tenantDenied);
  }
}

TEST_F(RestClientTest, BodiesThatDoNotDecodeFailWithAClearMessageNotAnApiError) {
  // Without `expected` the call must fail. An empty `error` is found in any message, so those rows
  // only ask that some message is there.
  const struct Case {
    const char* name;
    FakeService::Response answer;
    core::BodyShape shape;
    std::optional<nlohmann::json> expected;
    std::string error;  // part of the failure's message
  } cases[] = {
      {"JSON without charset is UTF-8",
       FakeService::Response::json(200, "{\"name\":\"caf\xc3\xa9\"}"), core::BodyShape::Object,
       nlohmann::json{{"name", "caf\xc3\xa9"}}, ""},
      {"text/plain without charset is Latin-1",
       {.headers = {{"Content-Type", "text/plain"}}, .body = "[\"caf\xe9\"]"},
       core::BodyShape::Array,
       nlohmann::json::array({"caf\xc3\xa9"}),
       ""},
      {"invalid UTF-8 under the charset rule",
       FakeService::Response::json(200, "{\"name\":\"\xff\xfe\"}"), core::BodyShape::Object,
       std::nullopt, "not valid UTF-8"},
      {"malformed JSON", FakeService::Response::json(200, "{\"a\":"), core::BodyShape::Object,
       std::nullopt, ""},
      {"empty 200 fails in parsing", FakeService::Response::json(200, ""), core::BodyShape::Object,
       std::nullopt, ""},
      {"a list where an object is wanted", FakeService::Response::json(200, "[1]"),
       core::BodyShape::Object, std::nullopt, "not a JSON object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    service_->route("GET", "/body", c.answer);
    // The shape is part of the request: "[1]" is valid JSON and fails only because an object was
    // asked for. In the Latin-1 row the single byte e9 must become c3 a9, while the same byte read
    // as UTF-8 would be malformed.
    auto result = call({.path = "/body", .shape = c.shape});
    if (c.expected) {
      ASSERT_TRUE(result) << result.error().message;
      EXPECT_EQ(*result, *c.expected);
      continue;
    }
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, Kind::Plain);
    // An empty code keeps callers from taking a broken body for an error that the server named.
    EXPECT_TRUE(result.error().code.empty());
    EXPECT_FALSE(result.error().message.empty());
    EXPECT_NE(result.error().message.find(c.error), std::string::npos) << result.error().message;
  }
}

TEST_F(RestClientTest, ATokenNeverFollowsARedirectAndABodyThatIsNotUtf8IsNeverSent) {
  // A second host name is needed, as the redirect has to lead away from the host the token was
  // meant for.
  auto other = FakeService::start({.host = "other.vantyr.test"});
  ASSERT_TRUE(other);
  (*other)->route("GET", "/profile", FakeService::Response::json(200, "{}"));
  service_->route("GET", "/profile",
                  {.status = 302, .headers = {{"Location", (*other)->baseUrl() + "/profile"}}});

  auto redirected = call({.path = "/profile", .token = "secret"});
  ASSERT_FALSE(redirected);
  // The redirect is not followed but comes back as a failed answer with its own status.
  EXPECT_EQ(redirected.error().status, 302);
  EXPECT_EQ((*other)->requestCount(), 0u) << "the token went to another host";

  const auto before = service_->requestCount();
  // The byte c3 opens a two-byte sequence, but "(" cannot continue it, so the note is not UTF-8.
  // The JSON library throws on such text by default, and the caller must get an ordinary failure
  // instead.
  auto refused = call({.method = "POST",
                       .path = "/alerts",
                       .token = "t",
                       .body = nlohmann::json{{"note", std::string("\xc3(")}}});
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().message.find("UTF-8"), std::string::npos);
  // The request is refused before anything goes out, so the count stays as it was.
  EXPECT_EQ(service_->requestCount(), before);
}

TEST_F(RestClientTest, TheServerIsReadWhenARequestIsBuiltAndACancelledCallStaysSilent) {
  auto second = FakeService::start({.host = "eu.vantyr.test"});
  ASSERT_TRUE(second);
  // The delay keeps the first request open while the server is changed under it.
  service_->route("GET", "/where", {.body = "{\"at\":1}", .delay = 300ms});
  (*second)->route("GET", "/where", FakeService::Response::json(200, "{\"at\":2}"));
  // Both addresses are named together, so the switch below is allowed while the first request is
  // still out.
  core::setTrustedServerAddresses({service_->baseUrl(), (*second)->baseUrl()});
  ASSERT_TRUE(core::setServerBaseUrl(service_->baseUrl()));

  std::optional<Result<nlohmann::json>> first;
  auto inFlight = client_.call({.path = "/where", .token = "t"},
                               [&](Result<nlohmann::json> r) { first = std::move(r); });
  // Without this wait the address could change before the first request had gone out, and the test
  // would prove nothing.
  ASSERT_TRUE(service_->waitForRequests(1));
  ASSERT_TRUE(core::setServerBaseUrl((*second)->baseUrl()));
  auto later = call({.path = "/where", .token = "t"});
  ASSERT_TRUE(later);
  EXPECT_EQ((*later)["at"], 2);
  ASSERT_TRUE(support::pumpUntil([&] { return first.has_value(); }));
  // The first `*` opens the optional and the second the result, giving the JSON that the first
  // server sent.
  EXPECT_EQ((**first)["at"], 1) << "a request keeps the address it was built with";

  bool ran = false;
  {
    // The handle dies at the closing brace, before the loop is pumped, and that cancels the call.
    auto dropped = client_.call({.path = "/where"}, [&](Result<nlohmann::json>) { ran = true; });
  }
  // Time for a callback that was not cancelled to run; `ran` lives longer than the call, so it
  // could still be written.
  support::pumpFor(100ms);
  EXPECT_FALSE(ran);
}

TEST(RequestFailureClassification, NamedTextsAreNetworkFailuresAndTlsIsPassedOn) {
  // The texts are matched anywhere in the message and without regard to case, as "Error:
  // CONNECTION REFUSED by peer" shows. The TLS text matches none of them.
  const struct {
    const char* text;
    std::string code;
  } cases[] = {
      {"Error: CONNECTION REFUSED by peer", "network_unavailable"},
      {"SocketException: broken", "network_unavailable"},
      {"Failed host lookup: 'x'", "network_unavailable"},
      {"Network is unreachable", "network_unavailable"},
      {"XMLHttpRequest error.", "network_unavailable"},
      {"TLS handshake failed", ""},
  };
  for (const auto& c : cases) {
    bool slow = false;
    const auto failure = core::classifyRequestFailure(Failure::plain(c.text), &slow);
    EXPECT_EQ(failure.code, c.code) << c.text;
    // The slow-server flag goes with the network code: both are set or neither is.
    EXPECT_EQ(slow, !c.code.empty()) << c.text;
    if (c.code.empty()) {
      // A failure that is not recognised keeps its text, so the real cause still reaches the
      // caller.
      EXPECT_EQ(failure.message, c.text);
    }
  }
}

TEST(RequestAddress, RepeatedNamesFollowTheNamedOnesInTheirOrder) {
  // Named parameters come out by name, so b and a leave as a, b. Repeated ones keep their order
  // and their duplicates, as in 7, 3, 7. A space becomes %20 and an "&" inside a value %26, so the
  // value cannot split into two parameters.
  const struct {
    core::QueryParams query;
    core::QueryList repeated;
    const char* url;
  } cases[] = {
      {{}, {}, "https://h.test/p"},
      {{{"b", "2"}, {"a", "x y"}}, {}, "https://h.test/p?a=x%20y&b=2"},
      {{},
       {{"coin_ids", "7"}, {"coin_ids", "3"}, {"coin_ids", "7"}},
       "https://h.test/p?coin_ids=7&coin_ids=3&coin_ids=7"},
      {{{"page", "1"}}, {{"id", "a&b"}}, "https://h.test/p?page=1&id=a%26b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(core::buildRequestUrl("https://h.test", "/p", c.query, c.repeated), c.url);
    if (c.repeated.empty()) {
      // Leaving out the last argument must give the same address as passing an empty list.
      EXPECT_EQ(core::buildRequestUrl("https://h.test", "/p", c.query), c.url);
    }
  }
}

// An upload goes out as one multipart body with the token, its part's bytes unchanged; a
// boundary that a part happens to hold is lengthened until it no longer does.
TEST_F(RestClientTest, AMultipartUploadCarriesItsFilePartWhole) {
  service_->route("PUT", "/company/app-icon", FakeService::Response::json(200, "{\"id\":7}"));
  // The length is given because the bytes hold a NUL, at which a plain C string would end: eight
  // bytes, the NUL and ff make 10.
  std::string png("\x89PNG\r\n\x1a\n\0\xff", 10);
  // Only the last part of the path may be sent, so the user's folders stay private. The quote and
  // the backslash in the name become %22 and %5C, since either could end or bend the quoted file
  // name.
  auto body = core::multipartFormBody(
      {core::filePart("icon", "/home/m/Pictures/my \"icon\"\\.png", png)}, "BOUNDARY");
  auto answer = call({.method = "PUT", .path = "/company/app-icon", .token = "t", .rawBody = body});
  ASSERT_TRUE(answer) << answer.error().message;
  const auto sent = service_->requests().back();
  EXPECT_EQ(sent.header("content-type"), "multipart/form-data; boundary=BOUNDARY");
  EXPECT_EQ(sent.header("authorization"), "Bearer t");
  // Compared byte for byte: each header line ends in CRLF, a blank line comes before the data, and
  // the closing boundary has two more dashes.
  EXPECT_EQ(sent.body,
            "--BOUNDARY\r\nContent-Disposition: form-data; name=\"icon\"; "
            "filename=\"my %22icon%22%5C.png\"\r\nContent-Type: application/octet-stream\r\n\r\n" +
                png + "\r\n--BOUNDARY--\r\n");

  // The bytes hold "--BOUNDARY", which a reader would take for the end of the part. With one "x"
  // added the delimiter is "--BOUNDARYx", and the bytes have a "b" at that place.
  auto clash = core::multipartFormBody({{.name = "image", .bytes = "a--BOUNDARYb"}}, "BOUNDARY");
  EXPECT_EQ(clash.contentType, "multipart/form-data; boundary=BOUNDARYx");
  EXPECT_NE(core::multipartFormBody({}).contentType, core::multipartFormBody({}).contentType)
      << "a boundary without a seed is drawn anew";
}

}  // namespace
