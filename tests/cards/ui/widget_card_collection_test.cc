// A card's item collection under Xvfb: the list with its separators, the grid by its own width
// (rows of equal cells, the last row padded with empty cells), and the layout followed when the
// member switches it, shared by every collection of the same card; a long collection made in
// batches as it is scrolled.

#include "cards/ui/widget_card_collection.h"

#include <gtest/gtest.h>
#include <gtkmm.h>

#include "support/main_loop.h"
#include "support/screens/screen_test.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;

class CardCollection : public support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    layouts_ = std::make_unique<common::CardLayouts>(*preferences_);
  }
  void TearDown() override {
    // The window goes first, then the layouts, and the base class last, since the layouts were
    // made on its preferences.
    window_.reset();
    layouts_.reset();
    ScreenTest::TearDown();
  }
  // All collections made from this share one card key and therefore one layout choice. Items are
  // named by their index from 0, so the last of 300 is "item-299", and separators share one name
  // so that they can be counted.
  cards::ui::WidgetCardCollection::Config config(std::size_t count) {
    cards::ui::WidgetCardCollection::Config c;
    c.cardKey = "market_pulse";
    c.itemCount = count;
    c.item = [](std::size_t i) {
      auto label = std::make_unique<Gtk::Label>("item " + std::to_string(i));
      label->set_name("item-" + std::to_string(i));
      return label;
    };
    c.separator = [] {
      auto separator = std::make_unique<Gtk::Separator>();
      separator->set_name("separator");
      return separator;
    };
    c.framed = true;
    return c;
  }
  // The column count depends on the width the collection is really given, so the main loop has to
  // run before a test may ask for it.
  void show(Gtk::Widget& widget, int width) {
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(width, 600);
    window_->add(widget);
    window_->show_all();
    support::pumpFor(120ms);
  }
  // Counts the root itself and everything below it. The list from GTK is a copy that must be
  // freed, while the widgets in it are not ours to release.
  int count(GtkWidget* root, const std::string& name) {
    int n = std::string(gtk_widget_get_name(root)) == name;
    if (GTK_IS_CONTAINER(root)) {
      GList* children = gtk_container_get_children(GTK_CONTAINER(root));
      for (GList* c = children; c; c = c->next) n += count(GTK_WIDGET(c->data), name);
      g_list_free(children);
    }
    return n;
  }
  std::unique_ptr<common::CardLayouts> layouts_;
};

TEST_F(CardCollection, ListOrGridByLayoutAndWidth) {
  cards::ui::WidgetCardCollection collection(*layouts_, config(5));
  show(collection, 900);
  GtkWidget* root = GTK_WIDGET(window_->gobj());
  EXPECT_EQ(collection.columns(), 1) << "no stored layout: the list";
  // Separators stand only between items: 5 items need 4.
  EXPECT_EQ(count(root, "separator"), 4);
  EXPECT_EQ(count(root, "card_item_frame"), 5);

  layouts_->setCardLayout("market_pulse", common::CardLayout::Grid);
  support::pumpFor(120ms);
  EXPECT_EQ(collection.columns(), 2) << "900 px: two 420 px items and the gap";
  ASSERT_NE(support::findWidget(root, "card_grid_market_pulse"), nullptr);
  // Two to a row, 5 items make rows of 2, 2 and 1, so 3 rows.
  EXPECT_EQ(count(root, "card_grid_row"), 3);
  EXPECT_EQ(count(root, "separator"), 0);
  for (int i = 0; i < 5; ++i)
    EXPECT_NE(support::findWidget(root, "item-" + std::to_string(i)), nullptr) << i;

  // The same card elsewhere follows the same choice.
  cards::ui::WidgetCardCollection other(*layouts_, config(2));
  // Making a second collection must leave the stored choice as it was.
  EXPECT_EQ(layouts_->cardLayoutNotifier("market_pulse").value(), common::CardLayout::Grid);
  layouts_->setCardLayout("market_pulse", common::CardLayout::List);
  support::pumpFor(120ms);
  EXPECT_EQ(collection.columns(), 1);
  EXPECT_EQ(count(root, "separator"), 4);
}

TEST_F(CardCollection, ANarrowGridIsTheList) {
  layouts_->setCardLayout("market_pulse", common::CardLayout::Grid);
  cards::ui::WidgetCardCollection collection(*layouts_, config(3));
  // Two items of 420 px need at least 840 px. At 400 px one column is left, and 3 items are shown
  // as a list with 2 separators although the grid is stored.
  show(collection, 400);
  EXPECT_EQ(collection.columns(), 1);
  EXPECT_EQ(count(GTK_WIDGET(window_->gobj()), "separator"), 2);
}

TEST_F(CardCollection, ALongCollectionIsMadeAsItIsScrolled) {
  for (bool grid : {false, true}) {
    SCOPED_TRACE(grid);
    layouts_->setCardLayout("market_pulse",
                            grid ? common::CardLayout::Grid : common::CardLayout::List);
    auto c = config(300);
    c.batch = 20;
    // Made anew for each layout and local to the loop, so its window has to let go of it before
    // the round ends.
    cards::ui::WidgetCardCollection collection(*layouts_, std::move(c));
    show(collection, 900);
    support::pumpFor(120ms);
    const auto first = collection.builtItems();
    EXPECT_GE(first, 20u);
    EXPECT_LT(first, 300u) << "only what the first pages need";
    // A batch must not end inside a row: with two columns the count made so far is even.
    EXPECT_EQ(first % (grid ? 2 : 1), 0u) << "whole grid rows";
    auto adjustment = collection.get_vadjustment();
    // The end moves down as items are added, so the position is worked out again in each round.
    // After the first 20 items, 280 more take 14 batches of 20; the limit of 100 rounds only keeps
    // a failure from running for ever.
    for (int i = 0; i < 100 && collection.builtItems() < 300; ++i) {
      adjustment->set_value(adjustment->get_upper() - adjustment->get_page_size());
      support::pumpFor(20ms);
    }
    EXPECT_EQ(collection.builtItems(), 300u);
    GtkWidget* root = GTK_WIDGET(window_->gobj());
    EXPECT_NE(support::findWidget(root, "item-299"), nullptr);
    EXPECT_EQ(count(root, "card_item_frame"), 300);
    // Destroying a GTK container destroys the children still in it, so the collection is taken out
    // before the window goes.
    window_->remove();
    window_.reset();
  }
}

}  // namespace
