/*
 * Lets a scanner card's state class run against the loopback service with a signed-in member. A
 * test stores preferences and sets the route first, then calls start(), which builds the card and
 * so begins its load; settled() runs the main loop until loading ends. The card works on the
 * fixture's own selection, linked coin and preferences, so a test can change these and watch the
 * card follow.
 */
#pragma once
// What the scanner card states' tests share: a member signed in against the loopback service, the
// card made over the shared selection, the linked coin and the member's preferences, its busy
// reports, and its path answered.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/linked_coin_service.h"
#include "cards/shared_symbol_selection.h"
#include "common/preference_scope.h"
#include "support/main_loop.h"
#include "support/session_service_test.h"
#include "support/temp_preferences.h"

namespace support {

// Load must offer Services, Parameters with onLoadingChanged, and state().loading.
template <typename Load>
class ScannerCardLoadTest : public SessionServiceTest {
 protected:
  ScannerCardLoadTest(std::string path, std::string zone)
      : path_(std::move(path)), zone_(std::move(zone)) {}

  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    signIn("tok-1", "ann@example.com", false, zone_);
  }
  void TearDown() override {
    // The card goes first, since it uses services that the base takes down.
    card_.reset();
    SessionServiceTest::TearDown();
  }

  void serve(const nlohmann::json& body,
             std::chrono::milliseconds delay = std::chrono::milliseconds(0)) {
    auto response = FakeService::Response::json(200, body.dump());
    response.delay = delay;
    service_->route("GET", path_, response);
  }
  void start(typename Load::Parameters parameters = {}) {
    // Replaces any handler the test passed in.
    parameters.onLoadingChanged = [this](bool on) { told_.push_back(on); };
    card_ = std::make_unique<Load>(
        typename Load::Services{api_, prefs_.get(), scope_, &shared_, &linked_},
        std::move(parameters));
  }
  bool settled() {
    return pumpUntil([&] { return !card_->state().loading; }, std::chrono::seconds(10));
  }
  void store(std::string_view key, nlohmann::json value) {
    prefs_->set(common::scopedPreferenceKey(key, scope_), std::move(value));
  }
  std::optional<nlohmann::json> stored(std::string_view key) const {
    return prefs_->get(common::scopedPreferenceKey(key, scope_));
  }

  const std::string path_;
  const std::string zone_;
  // Must equal the e-mail signed in above, or stored keys would not match.
  const std::optional<std::string> scope_ = "ann@example.com";
  TempPreferences prefs_;
  cards::ScannerSymbolSelection shared_;
  cards::LinkedCoinService linked_{nullptr};
  // Busy reports in the order received.
  std::vector<bool> told_;
  std::unique_ptr<Load> card_;
};

}  // namespace support
