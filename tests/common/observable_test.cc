// Subscriptions end deliveries in every order of teardown a screen can produce.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "common/observable.h"

namespace {

TEST(ChangeNotifier, ASubscriptionDroppedDuringANotificationIsNotCalledAgain) {
  common::ChangeNotifier notifier;
  std::vector<int> calls;
  common::Subscription second;
  auto first = notifier.observe([&] {
    calls.push_back(1);
    second.reset();  // a screen closing another one
  });
  second = notifier.observe([&] { calls.push_back(2); });
  std::optional<common::Subscription> late;
  auto adder = notifier.observe([&] {
    if (!late) late = notifier.observe([&] { calls.push_back(4); });
  });
  notifier.notify();
  EXPECT_EQ(calls, (std::vector<int>{1})) << "removed at once, added waits for the next";
  notifier.notify();
  EXPECT_EQ(calls, (std::vector<int>{1, 1, 4}));
}

TEST(ChangeNotifier, ANotifierMayGoFirstOrBeDestroyedByItsListener) {
  common::Subscription outlived;
  {
    common::ChangeNotifier notifier;
    outlived = notifier.observe([] {});
  }
  outlived.reset();  // the notifier is gone: nothing to do, nothing touched

  auto owner = std::make_unique<common::ChangeNotifier>();
  int calls = 0;
  auto subscription = owner->observe([&] {
    ++calls;
    owner.reset();  // the state object goes away while it notifies
  });
  owner->notify();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(owner, nullptr);
}

TEST(Observable, NotifiesChangesOnly) {
  common::Observable<int> value(3);
  std::vector<int> seen;
  auto subscription = value.observe([&](const int& v) { seen.push_back(v); });
  value.set(3);
  value.set(4);
  subscription.reset();
  value.set(5);
  EXPECT_EQ(seen, (std::vector<int>{4}));
}

}  // namespace
