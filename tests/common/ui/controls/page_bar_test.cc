// The pager in a real window under Xvfb, in both its looks: its parts' names and order, the
// moves the caller allows, and the keyboard through it.

#include "common/ui/controls/page_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/main_loop.h"
#include "support/screens/widgets.h"
#include "support/screens/window_test.h"

namespace {

using namespace std::chrono_literals;

// Runs two tests over three looks of the pager, where a look pairs a setup with the child order
// and button relief expected from it. The fixture gives the pager two callbacks that append -1 or
// +1 to one shared list, so presses are read back as numbers. The first test looks at what was
// built; the second changes the page text and the allowed moves on one pager, then walks it with
// Tab and clicks it. Both find the parts by widget names, which the setup's prefix and endings
// make up.
struct Look {
  const char* what;
  common::ui::PageBarSetup setup;
  std::vector<std::string> order;
  GtkReliefStyle relief;
};

class PageBarTest : public support::WindowTest, public testing::WithParamInterface<Look> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    // The pager is managed, so the window it is added to owns it, and bar_ is a plain pointer that
    // holds only as long as that window.
    bar_ = Gtk::make_managed<common::ui::PageBar>(
        GetParam().setup, [this] { moves_.push_back(-1); }, [this] { moves_.push_back(+1); });
    window_ = std::make_unique<Gtk::Window>();
    window_->add(*bar_);
    window_->show_all();
    ASSERT_TRUE(support::pumpUntil([&] { return window_->get_mapped(); }, 5s));
  }
  // Joins the look's prefix to one of its endings: "member" and "_next_page" give
  // "member_next_page".
  std::string name(const char* end) const { return GetParam().setup.prefix + end; }

  common::ui::PageBar* bar_ = nullptr;
  std::vector<int> moves_;
};

TEST_P(PageBarTest, ShowsThePartsInItsOrderNamedAndSpokenAsTheCallerSays) {
  if (IsSkipped()) return;
  std::vector<std::string> names;
  for (auto* child : bar_->get_children()) names.push_back(child->get_name());
  EXPECT_EQ(names, GetParam().order);
  EXPECT_EQ(bar_->get_spacing(), GetParam().setup.spacing);
  // -1 is what GTK reports for an image whose pixel size was not set, so a look without a positive
  // arrow size expects the size left alone, while the card look expects its 20.
  const int pixels = GetParam().setup.iconPixels > 0 ? GetParam().setup.iconPixels : -1;
  for (auto* button : {&bar_->previousButton(), &bar_->nextButton()}) {
    EXPECT_EQ(gtk_button_get_relief(button->gobj()), GetParam().relief);
    auto* arrow = dynamic_cast<Gtk::Image*>(button->get_image());
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->get_pixel_size(), pixels);
  }
  EXPECT_EQ(bar_->previousButton().get_accessible()->get_name(), "Back a page");
  EXPECT_EQ(bar_->nextButton().get_tooltip_text(), "On a page");
}

TEST_P(PageBarTest, MovesOnlyWhereTheCallerAllowsAndTabSkipsTheOtherWay) {
  if (IsSkipped()) return;
  const auto previous = name(GetParam().setup.previousEnd.c_str());
  const auto next = name(GetParam().setup.nextEnd.c_str());
  struct Case {
    bool previous, next;
    std::vector<std::string> stops;
  };
  // The cases run on the same pager one after another, so a move barred in one case must come back
  // in the next: previous is barred, then allowed.
  for (const auto& [back, on, stops] :
       {Case{false, true, {next}}, Case{true, true, {previous, next}},
        Case{true, false, {previous}}}) {
    SCOPED_TRACE(std::to_string(back) + std::to_string(on));
    bar_->showPage("Page 7", back, on);
    EXPECT_EQ(labelText(name(GetParam().setup.pageEnd.c_str())), "Page 7");
    // Tab from the first allowed move goes round the allowed ones only.
    gtk_widget_grab_focus(find(stops.front()));
    // With both moves allowed, Tab from previous must reach next and then previous again. With one
    // stop, (0 + 1) % 1 is 0, so Tab must come back to the button it started from.
    std::vector<std::string> reached, round;
    for (std::size_t i = 0; i < stops.size(); ++i) {
      reached.push_back(support::moveFocus(GTK_WIDGET(window_->gobj()), GTK_DIR_TAB_FORWARD));
      round.push_back(stops[(i + 1) % stops.size()]);
    }
    EXPECT_EQ(reached, round);
    // Drops the presses of the case before. The clicks then follow the order of stops, previous
    // before next, which is the order in which expected is filled.
    moves_.clear();
    for (const auto& stop : stops) click(stop);
    std::vector<int> expected;
    if (back) expected.push_back(-1);
    if (on) expected.push_back(+1);
    EXPECT_EQ(moves_, expected);
  }
}

// A field left out of a setup keeps its default. The first look gives no endings, so its expected
// names also pin the default ones.
INSTANTIATE_TEST_SUITE_P(
    Looks, PageBarTest,
    testing::Values(Look{"flat, the page between",
                         {.prefix = "log", .previous = "Back a page", .next = "On a page"},
                         {"log_previous", "log_page", "log_next"},
                         GTK_RELIEF_NONE},
                    Look{"framed, the page first",
                         {.prefix = "member",
                          .previousEnd = "_previous_page",
                          .nextEnd = "_next_page",
                          .pageEnd = "_page_summary",
                          .previous = "Back a page",
                          .next = "On a page",
                          .flat = false,
                          .textFirst = true},
                         {"member_page_summary", "member_previous_page", "member_next_page"},
                         GTK_RELIEF_NORMAL},
                    Look{"a dense card's: closer, its own arrow size",
                         {.prefix = "card-page",
                          .previousEnd = "-previous",
                          .nextEnd = "-next",
                          .pageEnd = "-range",
                          .previous = "Back a page",
                          .next = "On a page",
                          .textFirst = true,
                          .spacing = 6,
                          .iconPixels = 20},
                         {"card-page-range", "card-page-previous", "card-page-next"},
                         GTK_RELIEF_NONE}),
    [](const auto& info) {
      // gtest allows no spaces or commas in these names, so `what` cannot serve. The index follows
      // the order of the looks above, and a further look needs its own branch because names must
      // differ.
      return std::string(info.index == 0   ? "Flat"
                         : info.index == 1 ? "FramedTextFirst"
                                           : "DenseCard");
    });

}  // namespace
