// The Request a coin page in a real window against the loopback service: the typed text filled
// in and sent in capitals by Enter, the fields emptied, and each request's row.

#include "company/ui/coin_requests_screen.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

// The page loads with GET and sends with POST on this one path, so the tests tell the two apart by
// method alone.
constexpr char kPath[] = "/company/coin-requests";

class CoinRequestsScreenTest : public support::ScreenTest {
 protected:
  // A skip or a fatal failure inside the base SetUp only returns from that call, so it is checked
  // here before the session is touched.
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    signInMemberInUtc();
  }
  // The window goes first because it still holds the screen, and both go before the base takes
  // down the scope the screen was built on.
  void TearDown() override {
    window_.reset();
    screen_.reset();
    ScreenTest::TearDown();
  }
  // The symbol is what the page starts with in its entry: "btc" is filled in, while nullopt leaves
  // the entry empty. The screen stays owned by screen_ and is only shown by the window.
  void open(std::optional<std::string> symbol) {
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(700, 700);
    screen_ = std::make_unique<company::ui::CoinRequestsScreen>(*scope_, std::move(symbol), [] {});
    window_->add(*screen_);
    window_->show_all();
  }
  // Returns null while no widget has the name, which lets the tests use it directly as the
  // condition to wait for.
  GtkWidget* widget(const std::string& name) {
    return support::findWidget(GTK_WIDGET(window_->gobj()), name);
  }

  std::unique_ptr<Gtk::Window> window_;
  std::unique_ptr<company::ui::CoinRequestsScreen> screen_;
};

TEST_F(CoinRequestsScreenTest, TheTypedTextIsSentInCapitalsByEnter) {
  service_->route("GET", kPath, FakeService::Response::json(200, R"({"requests": []})"));
  service_->route("POST", kPath,
                  FakeService::Response::json(200, R"({"created": true, "symbol": "BTC"})"));
  open("btc");
  ASSERT_TRUE(support::pumpUntil([&] { return widget("coin_request_none"); }, 10s));
  auto* symbol = GTK_ENTRY(widget("coin_request_symbol"));
  EXPECT_STREQ(gtk_entry_get_text(symbol), "btc");
  // The answer is changed before Enter is pressed, so the list read after the POST already holds
  // request 9. Changed later, that read could still get the empty list and the row would not
  // appear.
  service_->route("GET", kPath,
                  FakeService::Response::json(
                      200, R"({"requests": [{"id": 9, "symbol": "BTC", "status": "NEW"}]})"));
  g_signal_emit_by_name(symbol, "activate");
  ASSERT_TRUE(support::pumpUntil([&] { return widget("coin_request_9"); }, 10s));
  // The loop keeps the body of the last POST. With no POST the string stays empty and json::parse
  // throws, which also fails the test.
  std::string body;
  for (const auto& r : service_->requests())
    if (r.method == "POST") body = r.body;
  EXPECT_EQ(json::parse(body), json({{"symbol", "BTC"}}));
  EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(widget("coin_request_symbol"))), "");
  // The status NEW is worded for the member, and since the answer gives this request no other
  // detail, nothing follows the separator.
  auto* line = widget("coin_request_9-subtitle");
  ASSERT_TRUE(line);
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(line)), "Waiting for review · ");
}

TEST_F(CoinRequestsScreenTest, AFailedLoadShowsItsErrorInTheList) {
  service_->route("GET", kPath, FakeService::Response::apiError(500, "down"));
  open(std::nullopt);
  // The error takes a place in the list itself, and the entry above it is still there and empty.
  ASSERT_TRUE(support::pumpUntil([&] { return widget("coin_request_error"); }, 10s));
  EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(widget("coin_request_symbol"))), "");
}

}  // namespace

namespace {

TEST_F(CoinRequestsScreenTest, RefreshWaitsForTheLoadItStartedAndTheTypedTextStays) {
  service_->route("GET", kPath, FakeService::Response::json(200, R"({"requests": []})"));
  open(std::nullopt);
  ASSERT_TRUE(support::pumpUntil([&] { return widget("coin_request_none"); }, 10s));
  gtk_entry_set_text(GTK_ENTRY(widget("coin_request_symbol")), "eth");
  // Counts the loads so far; each comparison adds 0 or 1.
  const auto asked = [&] {
    std::size_t n = 0;
    for (const auto& r : service_->requests()) n += r.method == "GET";
    return n;
  };
  const auto before = asked();
  // The 400 ms delay keeps the load running long enough to see the button insensitive and to press
  // it a second time meanwhile.
  auto slow = FakeService::Response::json(200, R"({"requests": []})");
  slow.delay = 400ms;
  service_->route("GET", kPath, slow);
  auto* reload = widget("coin_request_reload");
  ASSERT_TRUE(reload && gtk_widget_get_sensitive(reload));
  gtk_button_clicked(GTK_BUTTON(reload));
  EXPECT_FALSE(gtk_widget_get_sensitive(reload));
  // gtk_button_clicked emits the signal whatever the button's sensitivity, so this press tests
  // more than the greyed button: nothing may be sent even when the signal arrives.
  gtk_button_clicked(GTK_BUTTON(reload));
  ASSERT_TRUE(support::pumpUntil([&] { return gtk_widget_get_sensitive(reload); }, 10s));
  ASSERT_TRUE(support::pumpUntil([&] { return widget("coin_request_none"); }, 10s));
  // Counted only after the button is sensitive again, when a second load would have shown up as
  // before + 2.
  EXPECT_EQ(asked(), before + 1) << "the second press sent nothing";
  EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(widget("coin_request_symbol"))), "eth");
}

}  // namespace
