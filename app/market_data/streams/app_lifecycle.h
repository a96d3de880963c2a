#pragma once
// The application's lifecycle changes as the market streams hear them: they stop while the
// application is paused, hidden or detached and start again on resume.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "common/observable.h"

namespace market_data {

enum class AppLifecycleEvent { resumed, inactive, hidden, paused, detached };

class AppLifecycleEvents {
 public:
  using Listener = std::function<void(AppLifecycleEvent)>;

  // The one source of the run; the window layer reports into it.
  static AppLifecycleEvents& shared();

  [[nodiscard]] common::Subscription observe(Listener listener);
  void report(AppLifecycleEvent event);

 private:
  std::shared_ptr<std::map<uint64_t, Listener>> listeners_ =
      std::make_shared<std::map<uint64_t, Listener>>();
  uint64_t nextId_ = 1;
};

}  // namespace market_data
