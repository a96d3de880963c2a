// A shadow book's details dialog in a real window: its keyed lines, server texts kept plain,
// Close, and the book link that closes the dialog before it hands on the book (an empty key
// only closes).

#include "analytics/macd/ui/shadow/shadow_details_dialog.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <optional>
#include <string>

#include "support/main_loop.h"
#include "support/screens/window_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;

class ShadowDetailsDialogTest : public support::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    modals_ = std::make_unique<common::ui::ModalHost>();
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(1000, 800);
    auto* overlay = Gtk::make_managed<Gtk::Overlay>();
    overlay->add(*Gtk::make_managed<Gtk::Label>("page"));
    overlay->add_overlay(*modals_);
    window_->add(*overlay);
    window_->show_all();
  }
  void TearDown() override {
    window_.reset();
    modals_.reset();
    WindowTest::TearDown();
  }

  // Opens the dialog; `opened` takes the key the link hands on, with the dialogs still open.
  void open(const json& book) {
    macd::ui::showShadowBookDetails(*modals_, book, texts::Language::English, {}, false,
                                    [this](const std::string& key) {
                                      opened_ = key;
                                      openWhenHanded_ = modals_->openCount();
                                    });
    support::pumpFor(100ms);
  }

  std::unique_ptr<common::ui::ModalHost> modals_;  // made once GTK stands
  std::optional<std::string> opened_;
  std::size_t openWhenHanded_ = 99;
};

TEST_F(ShadowDetailsDialogTest, ShowsItsLinesAsPlainTextAndCloses) {
  open({{"book_key", "Alpha:cross"},
        {"preset_key", "Alpha"},
        {"confirm_profile", "<b>fast</b>"},
        {"guard_split", {{"would_block", {{"trades", 4}}}}},
        {"versus_control", {{"pairs", 0}}}});
  ASSERT_EQ(modals_->openCount(), 1u);
  EXPECT_TRUE(mapped("macd-shadow-book-Alpha:cross"));
  EXPECT_EQ(labelText("macd-shadow-guard-split-Alpha:cross"),
            "Guard would block: 4 · Avg R —  |  Guard would allow: 0 · Avg R —");
  EXPECT_EQ(labelText("macd-shadow-versus-control-Alpha:cross"), "vs control: no shared moves yet");
  EXPECT_FALSE(find("macd-shadow-funnel-Alpha:cross"));
  EXPECT_EQ(labelText("macd-shadow-details-profiles"), "<b>fast</b> / —");
  click("macd-shadow-details-close");
  support::pumpFor(100ms);
  EXPECT_EQ(modals_->openCount(), 0u);
  EXPECT_FALSE(opened_);
}

TEST_F(ShadowDetailsDialogTest, TheBookLinkClosesFirst) {
  open({{"book_key", "Alpha:cross"}, {"preset_key", "Alpha"}});
  click("macd-shadow-book-link-Alpha:cross");
  support::pumpFor(100ms);
  EXPECT_EQ(opened_, "Alpha:cross");
  EXPECT_EQ(openWhenHanded_, 0u);
  EXPECT_EQ(modals_->openCount(), 0u);
}

TEST_F(ShadowDetailsDialogTest, ALinkWithoutAKeyOnlyCloses) {
  open({{"preset_key", "Alpha"}});
  click("macd-shadow-book-link-");
  support::pumpFor(100ms);
  EXPECT_EQ(modals_->openCount(), 0u);
  EXPECT_FALSE(opened_);
}

}  // namespace
