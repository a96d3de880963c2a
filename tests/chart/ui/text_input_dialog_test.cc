// The one-line text dialog under Xvfb: Save and Enter answer "save" with the text as typed (an
// empty one too), the extra action answers "new", Cancel and Escape answer nothing, the field
// refuses characters past its limit (counted as characters), and without an extra label only
// Cancel and Save stand.

#include "chart/ui/header/text_input_dialog.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <chrono>
#include <optional>
#include <string>

#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;
using chart::ui::TextInputResult;

class TextInputDialogTest : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(600, 400);
    window_->add(*modals_);
    window_->show_all();
  }
  // Opens the dialog; the answer lands in `result_` (and `answered_`).
  void open(std::optional<std::string> extra = std::nullopt, std::string initial = "BTC") {
    chart::ui::TextInputDialogSettings settings;
    settings.title = "Rename tab";
    settings.fieldLabel = "Tab name";
    settings.initialText = std::move(initial);
    settings.maxLength = 5;
    settings.hint = "BTC/USDT";
    settings.extraActionLabel = std::move(extra);
    settings.fieldKey = "chart-tab-name";
    settings.saveKey = "chart-tab-name-save";
    settings.extraActionKey = "sketch-keep-new";
    answered_ = false;
    chart::ui::showTextInputDialog(*modals_, texts::Language::English, settings,
                                   [this](std::optional<TextInputResult> result) {
                                     answered_ = true;
                                     result_ = std::move(result);
                                   });
    support::pumpFor(30ms);
  }
  GtkEntry* field() { return GTK_ENTRY(find("chart-tab-name")); }

  bool answered_ = false;
  std::optional<TextInputResult> result_;
};

TEST_F(TextInputDialogTest, ActionsAndTheirAnswers) {
  open();
  EXPECT_FALSE(find("sketch-keep-new")) << "no extra action without its label";
  ASSERT_TRUE(find("chart-tab-name-cancel"));
  gtk_entry_set_text(field(), "");
  gtk_button_clicked(GTK_BUTTON(find("chart-tab-name-save")));
  ASSERT_TRUE(answered_);
  ASSERT_TRUE(result_);
  EXPECT_EQ(result_->action, "save");
  EXPECT_EQ(result_->text, "") << "an empty field can be saved";

  open("Keep as new");
  gtk_entry_set_text(field(), " a b ");
  gtk_button_clicked(GTK_BUTTON(find("sketch-keep-new")));
  ASSERT_TRUE(result_);
  EXPECT_EQ(result_->action, "new");
  EXPECT_EQ(result_->text, " a b ") << "as typed, not trimmed";

  open();
  g_signal_emit_by_name(field(), "activate");
  ASSERT_TRUE(result_);
  EXPECT_EQ(result_->action, "save");
  EXPECT_EQ(result_->text, "BTC");

  open();
  gtk_button_clicked(GTK_BUTTON(find("chart-tab-name-cancel")));
  EXPECT_TRUE(answered_);
  EXPECT_FALSE(result_);

  open();
  modals_->close();  // Escape and a click outside dismiss through the host
  EXPECT_TRUE(answered_);
  EXPECT_FALSE(result_);
}

TEST_F(TextInputDialogTest, TheLimitCountsCharacters) {
  open(std::nullopt, "");
  // Five characters fit although they take fifteen bytes; a sixth is refused.
  gtk_entry_set_text(field(), "比特币以太");
  int position = 5;
  gtk_editable_insert_text(GTK_EDITABLE(field()), "坊", -1, &position);
  EXPECT_EQ(std::string(gtk_entry_get_text(field())), "比特币以太");
  EXPECT_EQ(std::string(gtk_entry_get_placeholder_text(field())), "BTC/USDT");
  modals_->close();
}

}  // namespace
