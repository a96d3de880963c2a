// The panel column's close as a pinch area under Xvfb: a column that goes while two fingers are
// on it leaves the chart, which outlives it, no longer pinching; with no touch under way the
// close changes nothing.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>

#include "chart/model/my_chart_state.h"
#include "chart/ui/panel_column.h"
#include "support/main_loop.h"
#include "support/screens/widgets.h"
#include "support/screens/window_test.h"

namespace {

class PinchArea : public support::WindowTest {
 protected:
  void TearDown() override {
    if (window_) window_->remove();
    column_.reset();
    WindowTest::TearDown();
  }
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    state_ = chart::MyChartState::create({});
    window_ = std::make_unique<Gtk::Window>();
    window_->set_default_size(900, 700);
    column_ = std::make_unique<chart::ui::PanelColumn>(state_, texts::Language::English);
    window_->add(*column_);
    window_->show_all();
    ASSERT_TRUE(support::pumpUntil([&] { return window_->get_mapped(); }));
  }

  // A touch on the column's zoom view, as the toolkit hands it over.
  void touch(GdkEventType type, int finger, double x, double y) {
    auto* zoom = find("chart-zoom-view");
    ASSERT_NE(zoom, nullptr);
    GdkEvent* event = gdk_event_new(type);
    event->touch.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(zoom)));
    event->touch.sequence = reinterpret_cast<GdkEventSequence*>(&fingers_[finger]);
    event->touch.x = x;
    event->touch.y = y;
    event->touch.emulating_pointer = finger == 0;
    gdk_event_set_device(
        event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
    gtk_widget_event(zoom, event);
    gdk_event_free(event);
  }

  // The column goes, as the chart's page closes; the chart's state stays.
  void closeColumn() {
    window_->remove();
    column_.reset();
    support::pumpPending();
  }

  std::shared_ptr<chart::MyChartState> state_;
  std::unique_ptr<chart::ui::PanelColumn> column_;
  int fingers_[2] = {};
};

TEST_F(PinchArea, ClosedDuringAPinchTheChartIsNoLongerPinching) {
  touch(GDK_TOUCH_BEGIN, 0, 200, 200);
  touch(GDK_TOUCH_BEGIN, 1, 300, 260);
  ASSERT_TRUE(state_->viewport().isPinching);
  ASSERT_EQ(state_->panels().touchPointers.size(), 2u);
  closeColumn();
  EXPECT_FALSE(state_->viewport().isPinching);
  EXPECT_TRUE(state_->panels().touchPointers.empty());
}

TEST_F(PinchArea, ClosedWithNoTouchChangesNothing) {
  touch(GDK_TOUCH_BEGIN, 0, 200, 200);
  touch(GDK_TOUCH_END, 0, 200, 200);
  const auto before = state_->viewport().transform();
  closeColumn();
  EXPECT_FALSE(state_->viewport().isPinching);
  EXPECT_TRUE(state_->panels().touchPointers.empty());
  EXPECT_EQ(state_->viewport().transform(), before);
}

}  // namespace
