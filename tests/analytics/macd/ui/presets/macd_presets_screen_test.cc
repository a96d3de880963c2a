// The administrators' MACD presets page in a real window against the loopback service: a preset
// added (periods typed with blanks and a leading zero, one with a decimal point keeping the
// dialog), an edit whose key travels in the path and never in the body, the list
// sorted after a save, and a failed save bringing the dialog back as typed.

#include "analytics/macd/ui/presets/macd_presets_screen.h"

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

// Works the presets page through its widgets: open() puts the screen into the navigator with the
// modal layer above it, the tests fill the dialog's entries by name and press Save, and asked()
// and keys() tell what was sent and what the list holds. The routes have to stand before the step
// that uses them, the list's own before open(), which waits for the first load.
constexpr char kPath[] = "/admin/macd-profile-presets";

// The sort orders 50 and 20 come in the wrong order, so a sorted list can be told from the
// server's. The first key holds a blank and a slash, which a path must carry unharmed, and the
// second preset has neither name nor profiles.
json presets() {
  return json::array(
      {{{"preset_key", "night owl/1"},
        {"name", "Night owl"},
        {"sort_order", 50},
        {"profiles",
         {{{"role", "trend"}, {"fast_period", 20}, {"slow_period", 50}, {"signal_period", 9}},
          {{"role", "early"}, {"fast_period", 5}, {"slow_period", 13}, {"signal_period", 4}}}}},
       {{"preset_key", "aggressive"}, {"sort_order", 20}}});
}

class MacdPresetsScreenTest : public support::ScreenTest {
 protected:
  // The right is given before a screen exists; the test of a refused member takes it back before
  // open(). The list's route is set here as well, so a test adds just the method it is about.
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.isAdmin = true;
    });
    service_->route("GET", kPath, FakeService::Response::json(200, presets().dump()));
  }
  // A test may end with its dialog still open, above all after a failed assertion, so the dialogs
  // are closed while the window that holds them still stands.
  void TearDown() override {
    while (modals_->openCount() > 0) modals_->close();
    window_.reset();
    ScreenTest::TearDown();
  }
  // The reference is taken before the move and stays good for as long as the navigator, the new
  // owner, keeps the page. The wait uses EXPECT because ASSERT cannot be used in a function that
  // returns a value.
  macd::ui::MacdPresetsScreen& open() {
    auto screen = std::make_unique<macd::ui::MacdPresetsScreen>(*scope_, [] {});
    auto& held = *screen;
    navigator_->replaceAll(std::move(screen));
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(1000, 900);
    auto* overlay = Gtk::make_managed<Gtk::Overlay>();
    // The navigator is the overlay's main child and the modals are laid over it, so a dialog
    // appears above the page.
    overlay->add(*navigator_);
    overlay->add_overlay(*modals_);
    window_->add(*overlay);
    window_->show_all();
    EXPECT_TRUE(support::pumpUntil([&] { return !held.state().busy(); }, 10s));
    support::pumpFor(30ms);
    return held;
  }
  // Replaces the whole text, so typing into a field a second time corrects it instead of adding to
  // it.
  void type(std::string_view name, const std::string& text) {
    auto* widget = find(name);
    ASSERT_TRUE(widget && GTK_IS_ENTRY(widget)) << name;
    gtk_entry_set_text(GTK_ENTRY(widget), text.c_str());
  }
  // The dash stands for a missing entry, which keeps it apart from an entry that is there but
  // empty.
  std::string entryText(std::string_view name) const {
    auto* widget = find(name);
    return widget && GTK_IS_ENTRY(widget) ? gtk_entry_get_text(GTK_ENTRY(widget)) : "-";
  }
  // Copies in order of arrival, chosen by method alone whatever the path, so [0] is the first
  // request of that kind.
  std::vector<FakeService::Request> asked(const std::string& method) const {
    std::vector<FakeService::Request> found;
    for (const auto& r : service_->requests())
      if (r.method == method) found.push_back(r);
    return found;
  }
  // Keeps the state's own order and does not sort, as the order is what the tests compare.
  std::vector<std::string> keys(macd::ui::MacdPresetsScreen& screen) const {
    std::vector<std::string> out;
    for (const auto& p : screen.state().presets()) out.push_back(p.presetKey);
    return out;
  }
};

TEST_F(MacdPresetsScreenTest, APresetIsAddedWithItsKeyAndTheListIsSortedAfterwards) {
  // Sends the body back as the stored preset, key included, so the list afterwards shows exactly
  // what the dialog sent.
  service_->route("POST", kPath, [](const FakeService::Request& r) {
    auto stored = json::parse(r.body);
    return FakeService::Response::json(200, stored.dump());
  });
  auto& screen = open();
  EXPECT_EQ(keys(screen), (std::vector<std::string>{"night owl/1", "aggressive"}))
      << "first in the server's order";
  // Fast, slow and signal period for each role, with the roles in the server's order: trend before
  // early, unlike in the edit dialog.
  EXPECT_EQ(labelText("macd_preset_night owl/1-subtitle"), "Trend: 20-50-9  •  Early: 5-13-4\n");
  click("macd-presets-add");
  // The blanks have to be gone from the body, where the key is "calm".
  type("macd-preset-field-preset_key", " calm ");
  type("macd-preset-field-name", "Calm");
  type("macd-preset-field-description", "Quiet");
  type("macd-preset-field-noise_level", "LOW");
  type("macd-preset-field-suggested_use", "Nights");
  // Has to go out as the number 12: blanks and leading zero are dropped, and the zero does not
  // make it octal, which would give 10.
  type("macd-preset-field-confirm-fast", " 012 ");
  type("macd-preset-field-confirm-slow", "26");
  type("macd-preset-field-confirm-signal", "9");
  // Two things are wrong at the first Save, this value and the missing signal period. The missing
  // field is reported first; once it is filled, the second Save objects to the decimal point.
  type("macd-preset-field-trend-fast", "1.5");
  type("macd-preset-field-trend-slow", "100");
  click("macd-preset-dialog-save");
  EXPECT_EQ(labelText("macd-preset-field-trend-signal-message"), "This field is required");
  type("macd-preset-field-trend-signal", "9");
  click("macd-preset-dialog-save");
  EXPECT_EQ(bar_->currentText().value_or(""), "Profile periods must be whole numbers");
  EXPECT_EQ(modals_->openCount(), 1u);
  type("macd-preset-field-trend-fast", "50");
  auto* order = find("macd-preset-field-sort_order");
  ASSERT_TRUE(order && GTK_IS_COMBO_BOX(order));
  gtk_combo_box_set_active(GTK_COMBO_BOX(order), 2);  // 30
  click("macd-preset-dialog-save");
  // One POST after three presses of Save: the two refused ones must not have sent anything.
  ASSERT_TRUE(support::pumpUntil([&] { return asked("POST").size() == 1; }));
  // Compared as text and not parsed, so the order of the fields and the form of the numbers count
  // too. Just the two roles that were filled in appear, each with an enabled flag, an average
  // period and a tolerance that were not typed.
  EXPECT_EQ(asked("POST")[0].body,
            R"({"name":"Calm","description":"Quiet","noise_level":"LOW","suggested_use":"Nights",)"
            R"("status":"ENABLED","is_default":false,"sort_order":30,"profiles":[)"
            R"({"role":"confirm","fast_period":12,"slow_period":26,"signal_period":9,)"
            R"("enabled":true,"ma_period":10,"zero_tolerance_pct":0.0005},)"
            R"({"role":"trend","fast_period":50,"slow_period":100,"signal_period":9,)"
            R"("enabled":true,"ma_period":10,"zero_tolerance_pct":0.0005}],"preset_key":"calm"})");
  ASSERT_TRUE(support::pumpUntil([&] { return screen.state().presets().size() == 3; }));
  // Sorted by sort_order: 20, then the new 30, then 50.
  EXPECT_EQ(keys(screen), (std::vector<std::string>{"aggressive", "calm", "night owl/1"}));
}

TEST_F(MacdPresetsScreenTest, AnEditSendsTheKeyInThePathOnlyAndAFailureKeepsWhatWasTyped) {
  // Shared with the route's handler, so flipping it later changes the answer without setting the
  // route again.
  auto fail = std::make_shared<bool>(true);
  // The loopback service hands the path over decoded: the encoding is the editor test's.
  const std::string decoded = std::string(kPath) + "/night owl/1";
  // The body carries no key, so the handler puts it back into the preset it returns.
  const auto respond = [fail](const FakeService::Request& r) {
    if (*fail) return FakeService::Response::apiError(400, "bad", "No.");
    auto stored = json::parse(r.body);
    stored["preset_key"] = "night owl/1";
    return FakeService::Response::json(200, stored.dump());
  };
  service_->route("PUT", decoded, respond);
  auto& screen = open();
  click("macd_preset_edit_night owl/1");
  ASSERT_EQ(modals_->openCount(), 1u);
  EXPECT_EQ(find("macd-preset-field-preset_key"), nullptr);
  // The service listed trend before early, so the dialog arranges the roles itself. A role the
  // preset lacks, here confirm, gets no fields.
  EXPECT_EQ(entryText("macd-preset-field-early-fast"), "5") << "early, then trend";
  EXPECT_EQ(entryText("macd-preset-field-trend-fast"), "20");
  EXPECT_EQ(find("macd-preset-field-confirm-fast"), nullptr);
  type("macd-preset-field-description", "Late");
  type("macd-preset-field-noise_level", "HIGH");
  type("macd-preset-field-suggested_use", "Asia");
  type("macd-preset-field-early-fast", "6");
  click("macd-preset-dialog-save");
  ASSERT_TRUE(support::pumpUntil([&] { return asked("PUT").size() == 1; }));
  // The request is out by now; this waits for the dialog to stand open after the refusal, and the
  // short pump after it lets the fields be filled.
  ASSERT_TRUE(support::pumpUntil([&] { return modals_->openCount() == 1; }, 5s));
  support::pumpFor(40ms);
  // rfind from position 0 can match at the start only, so it gives 0 for a text that begins with
  // "Error: " and npos for others, an empty bar included.
  EXPECT_EQ(bar_->currentText().value_or("").rfind("Error: ", 0), 0u);
  EXPECT_EQ(entryText("macd-preset-field-early-fast"), "6") << "back as typed";
  EXPECT_EQ(entryText("macd-preset-field-description"), "Late");
  const auto sent = asked("PUT")[0];
  EXPECT_EQ(sent.path, decoded);
  const auto body = json::parse(sent.body);
  EXPECT_FALSE(body.contains("preset_key"));
  // Both roles are sent although only one was changed, so the edit replaces the whole list of
  // profiles.
  EXPECT_EQ(body["profiles"].size(), 2u);
  EXPECT_EQ(body["profiles"][0]["role"], "early");

  *fail = false;
  // Pressed without typing again, so the values that came back after the failure are the ones
  // stored now.
  click("macd-preset-dialog-save");
  ASSERT_TRUE(support::pumpUntil([&] { return asked("PUT").size() == 2; }));
  // The count stays at two and cannot tell when the answer is in. The wait looks for the sorted
  // order, 20 before 50, together with the new description.
  ASSERT_TRUE(support::pumpUntil([&] {
    return screen.state().presets().front().presetKey == "aggressive" &&
           screen.state().presets().back().description == "Late";
  }));
  EXPECT_EQ(screen.state().presets().size(), 2u) << "in place of the edited one";
}

TEST_F(MacdPresetsScreenTest, AMemberWithoutTheRightIsRefused) {
  session_->update([](core::SessionState::Fields& f) { f.isAdmin = false; });
  open();
  EXPECT_EQ(labelText("macd-presets-access-required"), "Administrator access required");
  EXPECT_FALSE(mapped("macd-presets-add"));
  // Counts requests of whatever path: the refusal has to come before the list is even asked for.
  EXPECT_EQ(service_->requestCount(), 0u);
}

}  // namespace
