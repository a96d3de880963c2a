// The search line in a real window under Xvfb: its clear button by default (shown while the
// field holds text, emptying it) and with the page's own action.

#include "common/ui/controls/search_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/main_loop.h"
#include "support/screens/widgets.h"
#include "support/screens/window_test.h"

namespace {

using namespace std::chrono_literals;

// Drives the search line through its widget names, with clicks, Enter and Tab, and checks how the
// two optional actions change it. A test calls show() first, which builds the line in a new
// window. Without actions the clear button follows the text and empties it; with a clear action
// the test shows the button itself and the press runs that action instead. A search action adds a
// button between the field and the clear button.
class SearchLineTest : public support::WindowTest {
 protected:
  // An empty function stands for no action, which is what the defaults pass. The returned line is
  // managed and belongs to window_, so the reference ends with that window.
  common::ui::SearchLine& show(std::function<void()> cleared = {},
                               std::function<void()> searched = {}) {
    auto* line = Gtk::make_managed<common::ui::SearchLine>(
        common::ui::SearchLineSetup{.name = "find",
                                    .clearName = "find_clear",
                                    .prompt = "Search accounts",
                                    .clearText = "Clear",
                                    .searchName = "find_go",
                                    .searchText = "Search"},
        std::move(cleared), std::move(searched));
    window_ = std::make_unique<Gtk::Window>();
    window_->add(*line);
    window_->show_all();
    // The fatal ASSERT_TRUE works only in functions that return void, so a window that fails to
    // map is recorded here and the test goes on.
    EXPECT_TRUE(support::pumpUntil([&] { return window_->get_mapped(); }, 5s));
    return *line;
  }
};

TEST_F(SearchLineTest, TheClearShowsWhileThereIsTextAndEmptiesTheField) {
  if (IsSkipped()) return;
  auto& line = show();
  EXPECT_FALSE(showing("find_clear")) << "an empty field has nothing to clear, show_all or not";
  EXPECT_EQ(line.entry().get_accessible()->get_name(), "Search accounts");
  EXPECT_EQ(line.entry().get_placeholder_text(), "Search accounts");
  line.entry().set_text("ann");
  EXPECT_TRUE(showing("find_clear"));
  line.entry().grab_focus();
  EXPECT_EQ(support::moveFocus(GTK_WIDGET(window_->gobj()), GTK_DIR_TAB_FORWARD), "find_clear");
  click("find_clear");
  EXPECT_EQ(line.entry().get_text(), "");
  EXPECT_FALSE(showing("find_clear"));
}

TEST_F(SearchLineTest, APagesOwnClearRunsInsteadAndTheButtonIsThePagesToShow) {
  if (IsSkipped()) return;
  int cleared = 0;
  auto& line = show([&] { ++cleared; });
  line.entry().set_text("ann");
  EXPECT_FALSE(showing("find_clear")) << "the page shows it by its own filters";
  line.clearButton().show();
  click("find_clear");
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(line.entry().get_text(), "ann") << "the page's action decides what goes";
}

TEST_F(SearchLineTest, OnRequestTheSearchButtonAndEnterSearchAndTabGoesFieldSearchClear) {
  if (IsSkipped()) return;
  int searched = 0;
  // The clear action does nothing, but it is still an action, so the button does not follow the
  // text and has to be shown by hand on the next line.
  auto& line = show([] {}, [&] { ++searched; });
  line.clearButton().show();
  std::vector<std::string> names;
  for (auto* child : line.get_children()) names.push_back(child->get_name());
  EXPECT_EQ(names, (std::vector<std::string>{"find", "find_go", "find_clear"}));
  EXPECT_EQ(line.searchButton().get_accessible()->get_name(), "Search");
  line.entry().set_text("ann");
  EXPECT_EQ(searched, 0) << "typing alone sends nothing";
  click("find_go");
  line.entry().grab_focus();
  line.entry().activate();
  // One search comes from the click on the button and one from activating the field, which is what
  // Enter does.
  EXPECT_EQ(searched, 2);
  EXPECT_EQ(support::moveFocus(GTK_WIDGET(window_->gobj()), GTK_DIR_TAB_FORWARD), "find_go");
  EXPECT_EQ(support::moveFocus(GTK_WIDGET(window_->gobj()), GTK_DIR_TAB_FORWARD), "find_clear");
}

TEST_F(SearchLineTest, WithoutASearchActionThereIsNoSearchButton) {
  if (IsSkipped()) return;
  auto& line = show();
  EXPECT_EQ(line.get_children().size(), 2u);
  // The accessor still gives a button here, so what tells that it is left out is that it has no
  // parent.
  EXPECT_FALSE(line.searchButton().get_parent());
}

}  // namespace
