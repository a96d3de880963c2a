#pragma once
// How one run of a background alert check ends: its busy flag cleared and its caller told once,
// whether the service must stop; a failure is logged under the check's name and lets the
// service go on.

#include <functional>
#include <string>
#include <utility>

#include "common/debug_log.h"

namespace alerts::background {

class BackgroundCheckEnd {
 public:
  using Done = std::function<void(bool stop)>;

  BackgroundCheckEnd(bool& busy, const char* failurePrefix)
      : busy_(busy), failurePrefix_(failurePrefix) {}

  void begin(Done done) {
    busy_ = true;
    done_ = std::move(done);
  }
  void finish(bool stop) {
    busy_ = false;
    if (auto done = std::exchange(done_, nullptr)) done(stop);
  }
  void fail(const std::string& why) {
    common::logDebug(failurePrefix_ + why);
    finish(false);
  }

 private:
  bool& busy_;
  std::string failurePrefix_;
  Done done_;
};

}  // namespace alerts::background
