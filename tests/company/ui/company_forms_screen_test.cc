// The set-up forms in a real window against the loopback service: the icon chosen through the
// file dialog (1,048,576 bytes sent, one more refused before any request), the agreement's
// "In use" badge after "Use the standard agreement", Support & legal's Save held back after a
// failed load, and the store names' fallback following the app name as it is typed.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "account/account_page_test.h"
#include "company/ui/setup/app_icon_screen.h"
#include "company/ui/setup/app_store_info_screen.h"
#include "company/ui/setup/support_legal_screen.h"
#include "company/ui/setup/user_agreement_screen.h"
#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

class CompanyFormsScreenTest : public account_test::AccountPageTest {
 protected:
  // The session is made an owner's of a company before a test opens its form, and only if the base
  // set-up neither skipped nor failed.
  void SetUp() override {
    AccountPageTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "tok-1";
      f.tenantType = "COMPANY";
      f.tenantRole = "OWNER";
    });
  }
  // Asks for the effective sensitivity, so a widget inside an insensitive parent counts as
  // insensitive, and a missing one does too.
  bool sensitiveNow(const char* name) const {
    auto* widget = find(name);
    return widget && gtk_widget_is_sensitive(widget);
  }
  // Only PUT requests to exactly this path are counted, so the loads made with GET on the same or
  // a similar path do not blur the result.
  std::size_t puts(const std::string& path) const {
    std::size_t n = 0;
    for (const auto& r : service_->requests()) n += r.method == "PUT" && r.path == path;
    return n;
  }
  support::TempDir dir_{"company-forms"};
};

TEST_F(CompanyFormsScreenTest, TheIconFromTheFileDialogIsSentUpToOneMebibyte) {
  service_->route("GET", "/company/app-icon/info",
                  FakeService::Response::json(200, R"({"has_icon":false,"app_id":null})"));
  service_->route("PUT", "/company/app-icon",
                  FakeService::Response::json(200, R"({"has_icon":true,"app_id":"app.acme"})"));
  // 1,048,576 is 1024 × 1024, the largest size accepted. The next line overwrites the first 8
  // bytes with the PNG signature instead of inserting them, so the size stays the same.
  std::string png(1'048'576, 'x');
  png.replace(0, 8, "\x89PNG\r\n\x1a\n", 8);
  std::ofstream(dir_ / "fits.png", std::ios::binary) << png;
  // The same bytes and one more make 1,048,577, the smallest size that must be refused.
  std::ofstream(dir_ / "big.png", std::ios::binary) << png << 'x';
  std::string chosen;
  int dialogs = 0;
  open(std::make_unique<company::ui::AppIconScreen>(
      *scope_, [&](platform::FileFilter filter, auto done) {
        ++dialogs;
        EXPECT_EQ(filter.mimeTypes, std::vector<std::string>{"image/png"});
        // The choice is handed back at once, within the click, with no real dialog to drive.
        done((dir_ / chosen).string());
      }));
  // The button's words come from the loaded answer, so waiting for "Upload icon" also waits for
  // has_icon to be known.
  ASSERT_TRUE(
      support::pumpUntil([&] { return text("company_app_icon_upload") == "Upload icon"; }, 10s));
  EXPECT_EQ(text("company_app_icon_app_id"), "-");
  EXPECT_FALSE(visible("company_app_icon_remove"));
  // The one request is the info read; with has_icon false the image itself is not asked for.
  EXPECT_EQ(service_->requestCount(), 1u) << "no icon: no icon read";

  chosen = "big.png";
  click("company_app_icon_upload");
  // The refusal is made on this side: the message appears while the count of PUT requests is still
  // 0.
  ASSERT_TRUE(
      support::pumpUntil([&] { return message() == "The app icon must be 1 MB or smaller."; }, 5s));
  EXPECT_EQ(puts("/company/app-icon"), 0u);

  chosen = "fits.png";
  click("company_app_icon_upload");
  // The PUT's own answer says has_icon true, and that turns the button to "Replace icon", shows
  // Remove and fills in the app id.
  ASSERT_TRUE(
      support::pumpUntil([&] { return text("company_app_icon_upload") == "Replace icon"; }, 10s));
  EXPECT_EQ(puts("/company/app-icon"), 1u);
  EXPECT_EQ(text("company_app_icon_app_id"), "app.acme");
  EXPECT_TRUE(visible("company_app_icon_remove"));
  // One dialog for each press, the refused file included.
  EXPECT_EQ(dialogs, 2);
  screenshot("company_app_icon.png");
}

TEST_F(CompanyFormsScreenTest, UsingTheStandardAgreementShowsItInUse) {
  // The limit is set to 5 characters to make the cut easy to see below, and a custom text is
  // present, so the standard agreement starts as not in use.
  service_->route("GET", "/company/agreement/settings",
                  FakeService::Response::json(
                      200, R"({"custom_text":"Ours","max_length":5,"template_text":"Standard"})"));
  service_->route(
      "PUT", "/company/agreement/settings",
      FakeService::Response::json(200, R"({"custom_text":null,"template_text":"Standard"})"));
  open(std::make_unique<company::ui::UserAgreementScreen>(*scope_));
  ASSERT_TRUE(support::pumpUntil([&] { return visible("company_agreement_use_standard"); }, 10s));
  EXPECT_FALSE(visible("company_agreement_standard_in_use"));
  EXPECT_EQ(text("company_agreement_template"), "Standard");
  auto buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(find("company_agreement_text")));
  // The 12 characters of "Ours, longer" are cut to the first 5. The text is set straight into the
  // buffer, so the limit has to hold there and not just for key presses.
  gtk_text_buffer_set_text(buffer, "Ours, longer", -1);
  EXPECT_EQ(gtk_text_buffer_get_char_count(buffer), 5) << "typing stops at the limit";
  click("company_agreement_use_standard");
  // The PUT's answer has custom_text null, which is what marks the standard text as in use; the
  // button then gives way to the badge and the member's own text is emptied.
  ASSERT_TRUE(
      support::pumpUntil([&] { return visible("company_agreement_standard_in_use"); }, 10s));
  EXPECT_FALSE(visible("company_agreement_use_standard"));
  EXPECT_EQ(gtk_text_buffer_get_char_count(buffer), 0);
  EXPECT_EQ(message(), "Members now see the standard agreement.");
}

TEST_F(CompanyFormsScreenTest, AfterAFailedLoadSupportAndLegalCannotSave) {
  service_->route("GET", "/company/public-info", FakeService::Response::apiError(500, "down"));
  open(std::make_unique<company::ui::SupportLegalScreen>(*scope_));
  ASSERT_TRUE(support::pumpUntil([&] { return visible("company_support_email"); }, 10s));
  // The field may be visible before the failed answer is dealt with, so the loop runs a little
  // longer before Save is checked.
  support::pumpFor(50ms);
  // Saving now would send fields that were never loaded, and could replace the stored ones with
  // blanks.
  EXPECT_FALSE(sensitiveNow("company_support_legal_save"));
  EXPECT_FALSE(message().empty());
}

TEST_F(CompanyFormsScreenTest, StoreNamesFallBackToTheAppNameAsTyped) {
  // Neither language has a store name of its own here, so both fall back to the app name, at first
  // the default "Acme".
  service_->route("GET", "/company/app-store-info",
                  FakeService::Response::json(200, json{{"default_app_name", "Acme"},
                                                        {"languages", {"en", "ms"}},
                                                        {"default_language", "ms"},
                                                        {"ready", false}}
                                                       .dump()));
  open(std::make_unique<company::ui::AppStoreInfoScreen>(*scope_));
  ASSERT_TRUE(support::pumpUntil([&] { return visible("company_app_store_name_ms"); }, 10s));
  // The fallback is shown as the entry's placeholder, not as its text, so an empty store name
  // remains empty while the member sees what will stand in for it.
  const auto hint = [&](const char* name) {
    return std::string(gtk_entry_get_placeholder_text(GTK_ENTRY(find(name))));
  };
  EXPECT_EQ(hint("company_app_store_name_en"), "Acme");
  // The spaces around the name are there to show that the fallback is trimmed: "  Acme Pro " gives
  // "Acme Pro" in both languages, without a save.
  type("company_app_store_name", "  Acme Pro ");
  EXPECT_EQ(hint("company_app_store_name_en"), "Acme Pro");
  EXPECT_EQ(hint("company_app_store_name_ms"), "Acme Pro");
  EXPECT_EQ(text("company_app_store_status_text"),
            "Not ready for the store yet: fill in the short and full description in the default "
            "language.");
  screenshot("company_app_store.png");
}

}  // namespace
