// The company information page in a real window against the loopback service: the profile as
// loaded (a numeric id, " my " as Malaysia) and saved as MY, a one-letter name refused with its
// message, and one or two fields a line by the window's width.

#include "company/ui/setup/company_information_screen.h"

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

constexpr char kPath[] = "/company/profile";

// The one profile serves as the answer to both the load and the save. It has no address_line2, and
// its country code is in small letters with spaces around it, to test how each is sent back.
json profile() {
  return {{"corp_id", 1042},           {"name", "Acme"},
          {"registration_id", "R-1"},  {"business_email", "a@acme.io"},
          {"website", "acme.io"},      {"telephone", "+60 1"},
          {"address_line1", "1 Road"}, {"city", "KL"},
          {"state_region", "WP"},      {"postal_code", "50000"},
          {"country_code", " my "}};
}

class CompanyInformationScreenTest : public support::ScreenTest {
 protected:
  // An administrator of a company is signed in, and only if the base set-up neither skipped nor
  // failed.
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    session_->update([](core::SessionState::Fields& f) {
      f.token = "admin-token";
      f.tenantType = "COMPANY";
      f.tenantRole = "ADMIN";
    });
  }
  // The window is destroyed before the screen it shows, and both before the base clears what the
  // screen was built on.
  void TearDown() override {
    window_.reset();
    screen_.reset();
    ScreenTest::TearDown();
  }
  // The route is set before the screen is made because the screen loads the profile by itself. A
  // failed wait returns only from this helper, not from the test that called it.
  void open(int width) {
    service_->route("GET", kPath, FakeService::Response::json(200, profile().dump()));
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width, 800);
    screen_ = std::make_unique<company::ui::CompanyInformationScreen>(*scope_);
    window_->add(*screen_);
    window_->show_all();
    ASSERT_TRUE(support::pumpUntil(
        [&] { return !screen_->state().loading() && text("company_profile_id") != ": "; }, 10s));
    // Lets the layout settle at the window's width after the values are in, which matters for the
    // test that compares positions.
    support::pumpFor(100ms);
  }
  GtkWidget* widget(const std::string& name) {
    return support::findWidget(GTK_WIDGET(window_->gobj()), name);
  }
  // Reads a label or an entry by the same call; a missing widget gives an empty string.
  std::string text(const std::string& name) {
    auto* w = widget(name);
    if (!w) return {};
    return GTK_IS_LABEL(w) ? gtk_label_get_text(GTK_LABEL(w)) : gtk_entry_get_text(GTK_ENTRY(w));
  }
  void click(const std::string& name) { gtk_button_clicked(GTK_BUTTON(widget(name))); }

  std::unique_ptr<Gtk::Window> window_;
  std::unique_ptr<company::ui::CompanyInformationScreen> screen_;
};

TEST_F(CompanyInformationScreenTest, TheLoadedProfileIsSavedWithItsCountry) {
  open(1000);
  EXPECT_EQ(text("company_profile_id"), "Company ID: 1042");
  EXPECT_EQ(text("company_profile_name"), "Acme");
  service_->route("PUT", kPath, FakeService::Response::json(200, profile().dump()));
  click("save_company_profile");
  // The first request is the load and the second the save.
  ASSERT_TRUE(support::pumpUntil([&] { return service_->requestCount() == 2u; }, 10s));
  const auto body = json::parse(service_->requests().back().body);
  // " my " is trimmed and put in capitals, so it goes out as "MY".
  EXPECT_EQ(body["country_code"], "MY");
  // A field the profile did not have is left out of the body, not sent as an empty string.
  EXPECT_FALSE(body.contains("address_line2"));
}

TEST_F(CompanyInformationScreenTest, AOneLetterNameIsRefusedWithItsMessage) {
  open(1000);
  // Three characters are typed but only one is left after trimming, so the length has to be judged
  // on the trimmed name.
  gtk_entry_set_text(GTK_ENTRY(widget("company_profile_name")), " A ");
  click("save_company_profile");
  support::pumpFor(100ms);
  // Only the field at fault shows its problem; the city is valid and stays quiet.
  EXPECT_TRUE(gtk_widget_get_visible(widget("company_profile_name_problem")));
  EXPECT_FALSE(gtk_widget_get_visible(widget("company_profile_city_problem")));
  // Still just the load: the refused save sent nothing.
  EXPECT_EQ(service_->requestCount(), 1u);
}

TEST_F(CompanyInformationScreenTest, FieldsStandTwoALineOnlyInAWideForm) {
  // Each pair is a window width and the fields expected on a line: one at 600, two at 1000.
  for (const auto& [width, perLine] : {std::pair{600, 1}, std::pair{1000, 2}}) {
    SCOPED_TRACE(width);
    open(width);
    // The widget's top edge measured in the window, so fields in different containers can be
    // compared.
    const auto top = [&](const char* name) {
      int x = 0, y = 0;
      gtk_widget_translate_coordinates(widget(name), GTK_WIDGET(window_->gobj()), 0, 0, &x, &y);
      return y;
    };
    // Equal tops mean that the two fields share a line, which must be so exactly when two are
    // expected.
    EXPECT_EQ(top("company_profile_registration_id") == top("company_profile_name"), perLine == 2)
        << top("company_profile_registration_id") << " " << top("company_profile_name");
    // The next width gets a new window and screen, destroyed here in the same order as in
    // TearDown.
    window_.reset();
    screen_.reset();
  }
}

}  // namespace
