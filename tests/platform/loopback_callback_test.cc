// The sign-in callback listener against raw local sockets: silent connections at the cap and
// slow request heads cannot keep the browser out, and only a request addressed to the listener
// itself ends the wait.

#include "platform/net/loopback_callback.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <optional>
#include <string>
#include <vector>

#include "support/main_loop.h"
#include "support/manual_clock.h"

namespace {

using platform::LoopbackCallback;
using platform::Result;

// These two restate the listener's limits rather than read them from it, so the tests below fail
// when the listener's own numbers change.
constexpr size_t kCap = 16;
constexpr auto kHeadDeadline = std::chrono::seconds(5);

// Returns a connected socket that the caller must close, or -1. The kernel completes the
// connection from the listen backlog, so success does not mean that the listener has accepted it
// yet.
int connectTo(uint16_t port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in where{};
  where.sin_family = AF_INET;
  where.sin_port = htons(port);
  inet_pton(AF_INET, "127.0.0.1", &where.sin_addr);
  if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0) return fd;
  if (fd >= 0) close(fd);
  return -1;
}

// True once the listener has closed its end.
bool closedByListener(int fd) {
  // recv gives 0 once the peer has closed, -1 while the connection is open and silent, and 1 if a
  // byte is waiting. MSG_PEEK leaves that byte in place, and MSG_DONTWAIT keeps the test from
  // blocking.
  char c;
  return recv(fd, &c, 1, MSG_DONTWAIT | MSG_PEEK) == 0;
}

// Sends `head` on a thread of its own and reads the answer's status (0: none).
std::future<int> exchange(uint16_t port, std::string head) {
  // The blocking socket calls need their own thread because the test thread has to keep the main
  // loop running meanwhile, as statusOf() does.
  return std::async(std::launch::async, [port, head = std::move(head)] {
    const int fd = connectTo(port);
    if (fd < 0) return 0;
    // Limits each recv to five seconds, so a listener that neither answers nor closes ends the
    // loop below instead of holding the thread forever.
    timeval limit{5, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    send(fd, head.data(), head.size(), MSG_NOSIGNAL);
    std::string response;
    char buffer[4096];
    for (ssize_t got; (got = recv(fd, buffer, sizeof buffer, 0)) > 0;)
      response.append(buffer, static_cast<size_t>(got));
    close(fd);
    // "HTTP/1.1 " takes 9 characters, so the three digits of the status are at 9 to 11 and the
    // response needs at least 12. "HTTP/1.1 404 Not Found" gives 404.
    return response.starts_with("HTTP/1.1 ") && response.size() >= 12
               ? std::stoi(response.substr(9, 3))
               : 0;
  });
}

std::optional<int> statusOf(std::future<int>& answer) {
  // A wait of zero only asks whether the answer is there, so the main loop goes on turning between
  // the questions. get() is called once the answer is ready and then does not block.
  if (!support::pumpUntil([&] {
        return answer.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready;
      }))
    return std::nullopt;
  return answer.get();
}

std::string callbackHead(uint16_t port, const std::string& hostLines = {}) {
  // hostLines replaces the whole header line, its line end included, so that a case can send no
  // Host at all or two of them.
  const std::string host =
      hostLines.empty() ? "Host: localhost:" + std::to_string(port) + "\r\n" : hostLines;
  return "GET /?handoff=H-1 HTTP/1.1\r\n" + host + "Connection: close\r\n\r\n";
}

class LoopbackCallbackTest : public testing::Test {
 protected:
  void SetUp() override { listen(); }
  void TearDown() override {
    // The listener goes first: its callback holds `this`, and it should not see the sockets close
    // one after another.
    listener_.reset();
    for (int fd : sockets_) close(fd);
  }
  void listen() {
    // Called again for each case of the Host test. The old result is cleared first, and assigning
    // the new listener destroys the previous one; the port must then be read afresh.
    result_.reset();
    auto opened =
        LoopbackCallback::open(clock_, {.path = "/", .landingPage = "<p>Access Granted</p>"});
    ASSERT_TRUE(opened) << opened.error().message;
    listener_ = std::move(*opened);
    listener_->wait([this](Result<std::string> r) { result_ = std::move(r); });
  }
  // Connected and accepted (the listen backlog is short: each is taken before the next).
  int silentSocket() {
    // The count is taken before connecting so that a change in it shows the accept. At the cap it
    // can stay at 16, one leaving as one comes, and the wait then simply runs out after 500 ms.
    const size_t before = listener_->waitingConnections();
    const int fd = connectTo(listener_->port());
    if (fd >= 0) sockets_.push_back(fd);
    support::pumpUntil([&] { return listener_->waitingConnections() != before || fd < 0; },
                       std::chrono::milliseconds(500));
    return fd;
  }
  bool calledBack() {
    // The second half looks inside the optional, which is allowed only because the first half has
    // found it filled.
    return support::pumpUntil([&] { return result_.has_value(); }) && result_->has_value();
  }

  support::ManualClock clock_;
  std::unique_ptr<LoopbackCallback> listener_;
  std::optional<Result<std::string>> result_;
  std::vector<int> sockets_;
};

TEST_F(LoopbackCallbackTest, SilentConnectionsAtTheCapGiveWayToTheBrowser) {
  std::vector<int> silent;
  // Each socket is accepted before the next connects, so index order is age order and silent[0] is
  // the oldest.
  for (size_t i = 0; i < kCap; ++i) silent.push_back(silentSocket());
  ASSERT_TRUE(support::pumpUntil([&] { return listener_->waitingConnections() == kCap; }));

  silentSocket();  // one more: the oldest silent one goes
  ASSERT_TRUE(support::pumpUntil([&] { return closedByListener(silent[0]); }));
  EXPECT_EQ(listener_->waitingConnections(), kCap);
  EXPECT_FALSE(closedByListener(silent[1]));

  // The cap is still full here, so the browser's connection has to displace a silent one as well.
  auto answer = exchange(listener_->port(), callbackHead(listener_->port()));
  EXPECT_EQ(statusOf(answer), 200);
  ASSERT_TRUE(calledBack()) << "the callback counts although the cap was full";
  EXPECT_EQ(**result_, "http://localhost:" + std::to_string(listener_->port()) + "/?handoff=H-1");
}

TEST_F(LoopbackCallbackTest, AHeadThatDoesNotArriveInTimeIsClosedAndTheWaitGoesOn) {
  const int silent = silentSocket();
  const int slow = silentSocket();
  // The request line and the Host are already right and only the blank line that ends the head is
  // lacking, so this shows that an unfinished head neither counts nor keeps its place.
  const std::string part =
      "GET /?handoff=H-1 HTTP/1.1\r\nHost: localhost:" + std::to_string(listener_->port()) + "\r\n";
  send(slow, part.data(), part.size(), MSG_NOSIGNAL);  // never the blank line
  ASSERT_TRUE(support::pumpUntil([&] { return listener_->waitingConnections() == 2; }));

  // The manual clock moves only when told, so both sockets are exactly 4,999 ms old here. The
  // short pump gives the listener real time in which a premature close would show.
  clock_.advance(kHeadDeadline - std::chrono::milliseconds(1));
  support::pumpFor(std::chrono::milliseconds(30));
  EXPECT_FALSE(closedByListener(silent));
  EXPECT_FALSE(closedByListener(slow));

  clock_.advance(std::chrono::milliseconds(1));
  EXPECT_TRUE(support::pumpUntil([&] { return closedByListener(silent); }));
  EXPECT_TRUE(support::pumpUntil([&] { return closedByListener(slow); }));
  EXPECT_EQ(listener_->waitingConnections(), 0u);
  EXPECT_FALSE(result_) << "a connection given up on ends nothing";

  auto answer = exchange(listener_->port(), callbackHead(listener_->port()));
  EXPECT_EQ(statusOf(answer), 200);
  EXPECT_TRUE(calledBack());
}

TEST_F(LoopbackCallbackTest, OnlyARequestAddressedToTheListenerCounts) {
  struct Case {
    const char* name;
    std::string hostLines;  // "PORT" stands for the listener's port
    bool counts;
  };
  const Case cases[] = {
      {"localhost", "Host: localhost:PORT\r\n", true},
      {"the IPv4 loopback", "Host: 127.0.0.1:PORT\r\n", true},
      {"the IPv6 loopback", "Host: [::1]:PORT\r\n", true},
      {"a name in capitals", "host: LocalHost:PORT\r\n", true},
      {"another site", "Host: attacker.example:PORT\r\n", false},
      {"a site named like localhost", "Host: localhost.attacker.example:PORT\r\n", false},
      {"no port", "Host: localhost\r\n", false},
      {"another port", "Host: localhost:1\r\n", false},
      {"no Host at all", "Accept: */*\r\n", false},
      {"two Hosts", "Host: localhost:PORT\r\nHost: attacker.example:PORT\r\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    listen();
    const std::string port = std::to_string(listener_->port());
    std::string lines = c.hostLines;
    // Replaces each PORT in turn. The port is all digits, so the replacement brings in no new
    // match and the loop ends.
    for (size_t at; (at = lines.find("PORT")) != std::string::npos;) lines.replace(at, 4, port);

    auto answer = exchange(listener_->port(), callbackHead(listener_->port(), lines));
    EXPECT_EQ(statusOf(answer), c.counts ? 200 : 404);
    if (c.counts) {
      EXPECT_TRUE(calledBack());
      continue;
    }
    // Lets the main loop run a little, so that a result wrongly delivered for the foreign request
    // would be seen by the check below.
    support::pumpFor(std::chrono::milliseconds(20));
    EXPECT_FALSE(result_) << "a foreign request ends nothing";
    auto real = exchange(listener_->port(), callbackHead(listener_->port()));
    EXPECT_EQ(statusOf(real), 200) << "the wait went on";
    EXPECT_TRUE(calledBack());
  }
}

}  // namespace
