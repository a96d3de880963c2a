// The home dashboard's coin notice after a workspace change: the change's own message stays
// readable, the notice follows it, and a member is told at most once in a dashboard's life.

#include <gtest/gtest.h>

#include <string>

#include "dashboard/navigation/navigation_texts.h"
#include "dashboard/ui/home_screen_test_fixture.h"
#include "support/main_loop.h"

namespace {

using namespace std::chrono_literals;
using support::FakeService;

using CoinNotice = dashboard_test::HomeScreenTest;

TEST_F(CoinNotice, WaitsForTheWorkspaceChangesMessage) {
  service_->route("GET", "/user-coins", FakeService::Response::json(200, "[]"));
  const std::string left = "You have left the company workspace.";
  common::ui::MessageBarMessage message;
  message.text = left;
  bar_->show(std::move(message));
  auto coinsAsked = [&] {
    int n = 0;
    for (const auto& r : service_->requests()) n += r.path == "/user-coins";
    return n;
  };
  show(600, 900);
  ASSERT_TRUE(support::pumpUntil([&] { return coinsAsked() > 0; }, 5s));
  support::pumpFor(300ms);  // the answer is read
  EXPECT_EQ(bar_->currentText(), left) << "the coin check does not hide it";

  clock_->advance(4s);
  EXPECT_EQ(bar_->currentText(),
            dashboard::navigation_texts::kNoCoinsNotice.form(texts::Language::English))
      << "the notice follows the message";
  clock_->advance(dashboard::kCoinNoticeDuration);
  EXPECT_EQ(bar_->currentText(), std::nullopt);
  support::pumpFor(300ms);
  clock_->advance(10s);
  EXPECT_EQ(bar_->currentText(), std::nullopt) << "told once";
}

}  // namespace
