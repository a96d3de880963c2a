// The My Coins screen in a real window against the loopback service: what a row without a
// usable id offers, the removal notice as it shows, and a keyboard focus that survives a tick,
// the history refresh that rebuilds the table and a dialog, to the first tick when its row went.

#include "dashboard/ui/my_coins/my_coins_screen.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/fakes/fake_exchange.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

class MyCoinsScreenTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) { f.token = "tok-1"; });
    service_->route("GET", "/user-coins/listing",
                    FakeService::Response::json(
                        200, json{{"data",
                                   {{{"id", 1}, {"symbol", "BTC"}, {"history_filling", true}},
                                    {{"id", "2"}, {"symbol", "NOID"}},
                                    {{"id", 3}, {"symbol", "ETH"}, {"asset_class", "crypto"}}}},
                                  {"total", 3},
                                  {"removed_coins", {{{"symbol", "LUNA"}, {"source", "COMPANY"}}}}}
                                 .dump()));
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(900, 600);
    auto* overlay = Gtk::make_managed<Gtk::Overlay>();
    overlay->add(*navigator_);
    overlay->add_overlay(*modals_);
    window_->add(*overlay);
    navigator_->push(std::make_unique<dashboard::ui::MyCoinsScreen>(
        *scope_, dashboard::ui::MyCoinsServices{}, [] {}));
    window_->show_all();
    ASSERT_TRUE(support::pumpUntil([&] { return mapped("my-coins-tick:3"); }));
  }

  GtkWidget* focus() const { return gtk_window_get_focus(window_->gobj()); }
  std::string focusName() const { return focus() ? gtk_widget_get_name(focus()) : ""; }
};

TEST_F(MyCoinsScreenTest, ARowWithoutAUsableIdCanBeNeitherTickedNorDeleted) {
  EXPECT_TRUE(mapped("my-coins-delete:1"));
  EXPECT_TRUE(mapped("my-coins-delete:3"));
  int boxes = 0, insensitive = 0;
  std::function<void(GtkWidget*)> walk = [&](GtkWidget* w) {
    if (GTK_IS_CHECK_BUTTON(w)) {
      ++boxes;
      if (!gtk_widget_get_sensitive(w)) ++insensitive;
    }
    if (GTK_IS_CONTAINER(w)) {
      GList* children = gtk_container_get_children(GTK_CONTAINER(w));
      for (GList* c = children; c; c = c->next) walk(GTK_WIDGET(c->data));
      g_list_free(children);
    }
  };
  walk(find("my-coins-table"));
  EXPECT_EQ(boxes, 3);
  EXPECT_EQ(insensitive, 1);
  EXPECT_TRUE(mapped("my-coins-history-filling"));
  // The notice shows its title as well as its line.
  EXPECT_TRUE(mapped("my-coins-removed-notice"));
  GtkWidget* notice = find("my-coins-removed-notice");
  GList* parts = gtk_container_get_children(GTK_CONTAINER(notice));
  for (GList* p = parts; p; p = p->next) EXPECT_TRUE(gtk_widget_get_mapped(GTK_WIDGET(p->data)));
  g_list_free(parts);
}

TEST_F(MyCoinsScreenTest, TheFocusStaysThroughATickAndTheHistoryRefresh) {
  GtkWidget* tick = find("my-coins-tick:3");
  gtk_widget_grab_focus(tick);
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(tick), TRUE);
  support::pumpFor(50ms);
  EXPECT_EQ(focusName(), "my-coins-tick:3");
  EXPECT_EQ(find("my-coins-tick:3"), tick) << "a tick does not rebuild the table";
  EXPECT_TRUE(mapped("my-coins-delete-selected"));
  // The history refresh reloads; the rebuilt table gives the focus back to the same control.
  clock_->advance(30s);
  ASSERT_TRUE(service_->waitForRequests(2));
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("my-coins-tick:3"); }));
  support::pumpFor(50ms);
  EXPECT_EQ(focusName(), "my-coins-tick:3");
  EXPECT_NE(find("my-coins-tick:3"), nullptr);
  EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(find("my-coins-tick:3"))));
}

TEST_F(MyCoinsScreenTest, TheFocusComesBackFromTheDeleteDialogToTheFirstTickWhenItsRowWent) {
  gtk_widget_grab_focus(find("my-coins-delete:3"));
  click("my-coins-delete:3");
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("my-coins-delete-cancel"); }));
  click("my-coins-delete-cancel");
  ASSERT_TRUE(support::pumpUntil([&] { return focusName() == "my-coins-delete:3"; }))
      << focusName();

  // Deleted: the reload's table has no such row, and the first tick takes the focus.
  service_->route("DELETE", "/user-coins", FakeService::Response::json(200, "{}"));
  service_->route("GET", "/user-coins/listing",
                  FakeService::Response::json(
                      200, json{{"data", {{{"id", 1}, {"symbol", "BTC"}}}}, {"total", 1}}.dump()));
  click("my-coins-delete:3");
  ASSERT_TRUE(support::pumpUntil([&] { return mapped("my-coins-delete-confirm"); }));
  click("my-coins-delete-confirm");
  ASSERT_TRUE(support::pumpUntil([&] { return !find("my-coins-tick:3"); }, 5s));
  ASSERT_TRUE(support::pumpUntil([&] { return focusName() == "my-coins-tick:1"; })) << focusName();
}

}  // namespace
