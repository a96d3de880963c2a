/*
 * Puts a page under test on the stack in a real GTK window, then drives and reads it through
 * widget names. A test builds the page with services(), passes it to open(), acts with type(),
 * typeDigits() and click(), and checks what the window shows or what service_ recorded. The
 * lookups start at window_, which open() creates on its first call, so open() comes before them.
 * The home factory leaves its argument in homeTips_, which tells a test that home was reached.
 */
#pragma once
// What the tests of the pages over the sign-in page share: the screen fixture with a window
// holding the page stack, the message bar and the dialogs, a sign-in stand-in page under the
// pushed page and a home stand-in, and small widget actions by stable name.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <string>

#include "account/ui/area/account_pages.h"
#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace account_test {

class AccountPageTest : public support::ScreenTest {
 protected:
  AccountPageTest() : ScreenTest({"en", "ms", "zh"}) {}

  account::ui::AccountPageServices services() {
    return {.home =
                [this](common::ui::AppScope&, account::FirstLoginTipsArgs tips) {
                  homeTips_ = tips;
                  auto home = std::make_unique<Gtk::Label>("home");
                  home->set_name("home-dashboard");
                  home->show();
                  return std::unique_ptr<Gtk::Widget>(std::move(home));
                },
            .openLink = {},
            .deviceContext =
                [](auto done) {
                  // Answers within the call, so a page gets its device context without a turn of
                  // the main loop.
                  done(nlohmann::ordered_json{{"platform", "linux"}});
                },
            .client = std::nullopt,
            .deviceTimeZone = {},
            .providerBlock = {}};
  }
  // Shows `page` over a sign-in stand-in in a window.
  void open(std::unique_ptr<Gtk::Widget> page) {
    auto signIn = std::make_unique<Gtk::Label>("sign-in");
    signIn->set_name("sign-in-page");
    navigator_->replaceAll(std::move(signIn));
    // Built once per test: a GTK widget has one parent, so adding the navigator, dialogs and bar
    // to a second overlay would fail.
    if (!window_) {
      window_ = std::make_unique<Gtk::Window>();
      window_->set_default_size(720, 820);
      auto* overlay = Gtk::make_managed<Gtk::Overlay>();
      overlay->add(*navigator_);
      // Later overlays are drawn above earlier ones, so the message bar stays readable over an
      // open dialog.
      overlay->add_overlay(*modals_);
      bar_->set_valign(Gtk::ALIGN_END);
      overlay->add_overlay(*bar_);
      window_->add(*overlay);
    }
    page->show();
    navigator_->push(std::move(page));
    window_->show_all();
    support::pumpFor(std::chrono::milliseconds(30));
  }
  GtkWidget* find(const char* name) const {
    return support::findWidget(GTK_WIDGET(window_->gobj()), name);
  }
  // An empty string can mean an empty text, a missing widget or a kind not handled here; use
  // find() to tell them apart.
  std::string text(const char* name) const {
    auto* widget = find(name);
    if (widget && GTK_IS_ENTRY(widget)) return gtk_entry_get_text(GTK_ENTRY(widget));
    if (widget && GTK_IS_LABEL(widget)) return gtk_label_get_text(GTK_LABEL(widget));
    if (widget && GTK_IS_BUTTON(widget)) return gtk_button_get_label(GTK_BUTTON(widget));
    return "";
  }
  void type(const char* name, const std::string& value) {
    auto* entry = find(name);
    // A failed ASSERT leaves only this helper, so the calling test runs on.
    ASSERT_NE(entry, nullptr) << name;
    gtk_entry_set_text(GTK_ENTRY(entry), value.c_str());
  }
  // Types digits into the six boxes under `input`, one box after another.
  void typeDigits(const char* input, const std::string& digits) {
    auto* root = find(input);
    ASSERT_NE(root, nullptr) << input;
    for (size_t i = 0; i < digits.size(); ++i) {
      // For "123456", '1' goes to code-box-0 and '6' to code-box-5. Searching from `root` keeps
      // two inputs on one page apart.
      auto* box = support::findWidget(root, "code-box-" + std::to_string(i));
      ASSERT_NE(box, nullptr);
      gtk_entry_set_text(GTK_ENTRY(box), digits.substr(i, 1).c_str());
    }
  }
  void click(const char* name) {
    auto* button = find(name);
    ASSERT_NE(button, nullptr) << name;
    // Emits the signal directly, so it doesn't prove that a user could see the button.
    gtk_button_clicked(GTK_BUTTON(button));
  }
  bool visible(const char* name) const {
    auto* widget = find(name);
    // True only if the parents are visible too.
    return widget && gtk_widget_is_visible(widget);
  }
  std::string message() const { return bar_->currentText().value_or(""); }
  size_t requestsTo(const std::string& path) const {
    size_t count = 0;
    for (const auto& request : service_->requests()) count += request.path == path;
    return count;
  }
  nlohmann::ordered_json lastBody(const std::string& path) const {
    // Stays a null JSON value if nothing was sent to `path`; otherwise the latest request wins.
    nlohmann::ordered_json body;
    for (const auto& request : service_->requests())
      if (request.path == path) body = nlohmann::ordered_json::parse(request.body);
    return body;
  }
  void screenshot(const char* name) {
    support::pumpFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(support::saveWidgetPng(GTK_WIDGET(window_->gobj()), support::screenshotPath(name)));
  }

  std::optional<account::FirstLoginTipsArgs> homeTips_;
};

// The keys of a JSON object in their order.
inline std::vector<std::string> keysOf(const nlohmann::ordered_json& body) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : body.items()) keys.push_back(key);
  return keys;
}

}  // namespace account_test
