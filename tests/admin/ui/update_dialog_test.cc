// The root's release check and its dialog in a real window against the loopback service: one
// check at a time (the dialog counts as part of it), Skip remembers the build, and Update now
// opens only an https download before asking to quit.

#include "admin/ui/update_dialogs.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>
#include <vector>

#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using support::FakeService;

class UpdateDialogTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) { f.token = "member-token"; });
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(900, 700);
    auto* overlay = Gtk::make_managed<Gtk::Overlay>();
    overlay->add(*Gtk::make_managed<Gtk::Label>("page"));
    overlay->add_overlay(*modals_);
    window_->add(*overlay);
    window_->show_all();
  }
  void TearDown() override {
    window_.reset();
    ScreenTest::TearDown();
  }
  void serveRelease(const std::string& body) {
    service_->route("GET", "/app-releases/latest", FakeService::Response::json(200, body));
  }
  admin::ui::UpdateDialogServices services() {
    return {.preferences = preferences_.get(),
            .openUrl =
                [this](const std::string& url, std::function<void(bool)> done) {
                  opened_.push_back(url);
                  done(true);
                },
            .closeMainWindow = [this] { ++closes_; }};
  }
  void clickButton(const char* name) {
    auto* w = find(name);
    ASSERT_TRUE(w) << name;
    gtk_button_clicked(GTK_BUTTON(w));
    support::pumpFor(50ms);
  }

  std::vector<std::string> opened_;
  int closes_ = 0;
};

TEST_F(UpdateDialogTest, OneCheckAtATimeAndTheDialogBelongsToIt) {
  serveRelease(
      R"({"build_number":999999,"version_name":"9.0.0","download_url":"https://a.test/d"})");
  admin::ui::RootReleaseCheck check;
  auto run = [&] {
    check.checkForAppUpdate(*scope_, *preferences_, services(), [] { return true; });
  };
  run();
  run();
  ASSERT_TRUE(support::pumpUntil([&] { return find("update_dialog") != nullptr; }));
  EXPECT_EQ(service_->requestCount(), 1u) << "the second call returns while the first runs";
  EXPECT_TRUE(check.running());
  run();
  support::pumpFor(200ms);
  EXPECT_EQ(service_->requestCount(), 1u) << "an open dialog is still the check";
  EXPECT_NE(labelText("update_dialog_versions").find("9.0.0 (999999)"), std::string::npos);

  clickButton("update_later");
  EXPECT_FALSE(check.running());
  EXPECT_EQ(modals_->openCount(), 0u);
  run();
  ASSERT_TRUE(support::pumpUntil([&] { return find("update_dialog") != nullptr; }));
  EXPECT_EQ(service_->requestCount(), 2u);
  clickButton("update_skip");
  EXPECT_EQ(preferences_->get(admin::kSkippedBuildKey), nlohmann::json(999999));
  EXPECT_FALSE(check.running());
}

TEST_F(UpdateDialogTest, UpdateNowOpensOnlyHttpsAndAsksToQuit) {
  const struct {
    const char* url;
    bool opens;
  } cases[] = {{"http://a.test/d", false}, {"", false}, {"https://a.test/d", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    opened_.clear();
    admin::ui::showUpdateDialog(*scope_,
                                {.installedVersion = "2.3.9",
                                 .installedBuild = 57,
                                 .latestBuild = 58,
                                 .required = true,
                                 .downloadUrl = c.url},
                                "", services(), {});
    support::pumpFor(50ms);
    EXPECT_FALSE(find("update_skip")) << "a required offer has only Update now";
    EXPECT_FALSE(find("update_dialog_whats_new")) << "no notes, no heading";
    EXPECT_EQ(labelText("update_dialog_versions"), "Installed: 2.3.9 (57)  •  Latest: 58");
    clickButton("update_now");
    EXPECT_EQ(opened_.size(), c.opens ? 1u : 0u);
    EXPECT_EQ(find("update_quit_dialog") != nullptr, c.opens);
    EXPECT_EQ(modals_->openCount(), c.opens ? 2u : 1u) << "the update dialog stays";
    if (c.opens) {
      clickButton("update_quit_now");
      EXPECT_EQ(closes_, 1);
    }
    while (modals_->openCount() > 0) modals_->close();
    support::pumpFor(50ms);
  }
}

}  // namespace
