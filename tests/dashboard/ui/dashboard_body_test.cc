// The dashboard's body under Xvfb: a card wrapper's header holds its actions in their order,
// the spinner stands in Refresh's place while the card loads and two Refresh presses raise the
// counter twice with the focus kept on Refresh; the legend toggle flips and stores its flag; the
// overview's pinned strip shows chips only for what the member may open, else its hint; the
// Market Confirmation workspace's tabs are radio segments, follow the offering and store a new
// tab only; the body's spacing and the card heights follow the body's size; an inline detail
// stands in the section's place until closed or another section is chosen.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include "cards/card_frame_rules.h"
#include "cards/card_frame_texts.h"
#include "common/preference_scope.h"
#include "common/ui/shell/session_preference_scope.h"
#include "dashboard/ui/home_screen_test_fixture.h"
#include "support/main_loop.h"
#include "support/screens/widgets.h"

namespace {

using namespace std::chrono_literals;

// Opens sections of the home dashboard and checks the widgets, the screen's state and the stored
// preferences that result. open() changes the section through the state and then waits for that
// section's workspace widget, so a test calls show() first and can look widgets up by name
// afterwards. Counters and the inline detail's flag are read straight after a call, while widgets
// are rebuilt as the main loop runs, so checks on them come after pumpUntil or pumpFor. The pull
// refresh also needs clock_ advanced by hand.
class DashboardBody : public dashboard_test::HomeScreenTest {
 protected:
  // The names of the widgets directly inside `name`, in order.
  std::vector<std::string> childNames(const std::string& name) {
    std::vector<std::string> names;
    auto* box = find(name);
    // A missing widget or one that is no container gives an empty list, so the caller's size check
    // fails instead of GTK being handed a null.
    if (!box || !GTK_IS_CONTAINER(box)) return names;
    GList* children = gtk_container_get_children(GTK_CONTAINER(box));
    // Hidden children are left out, so the result is what the member sees and not all that the box
    // holds.
    for (GList* c = children; c; c = c->next)
      if (gtk_widget_get_visible(GTK_WIDGET(c->data)))
        names.emplace_back(gtk_widget_get_name(GTK_WIDGET(c->data)));
    // The list belongs to the caller but the widgets in it do not, so only the list is freed.
    g_list_free(children);
    return names;
  }
  // With no focused widget the name is empty, which matches no expected name and so fails the
  // comparison.
  std::string focusedName() {
    auto* focus = gtk_window_get_focus(GTK_WINDOW(window_->gobj()));
    return focus ? gtk_widget_get_name(focus) : "";
  }
  // The ASSERT macros return from the function they stand in, so this helper has to return void. A
  // failure ends open() alone and marks the test as failed.
  void open(const std::string& section) {
    ASSERT_TRUE(screen_->state().openDashboardSection(section)) << section;
    ASSERT_TRUE(support::pumpUntil([&] { return showing("dashboard-workspace-" + section); }, 5s))
        << section;
  }
};

TEST_F(DashboardBody, AHeadersActionsTheSpinnerAndTwoRefreshes) {
  show();
  open("strategy_signals");
  const std::vector<std::string> order = {
      "widget-guide:strategy-signals", "",  // the list/grid toggle's box
      "card-legend:strategy_signals", "card-full-screen:strategy_signals",
      "card-refresh:strategy_signals"};
  auto names = childNames("card-actions:strategy_signals");
  // The sizes have to agree before the loop, which uses one index for both lists.
  ASSERT_EQ(names.size(), order.size()) << testing::PrintToString(names);
  for (std::size_t i = 0; i < order.size(); ++i) {
    // The unnamed entry holds its place in the count, but the name found there is not compared.
    if (!order[i].empty()) {
      EXPECT_EQ(names[i], order[i]);
    }
  }
  EXPECT_TRUE(find("card_layout_strategy_signals"));
  EXPECT_TRUE(showing("card-title:strategy_signals"));

  // Loading: the spinner in Refresh's place; idle again: Refresh is back.
  screen_->state().setCardLoading("strategy_signals", true);
  ASSERT_TRUE(support::pumpUntil([&] { return showing("card-loading:strategy_signals"); }));
  EXPECT_FALSE(find("card-refresh:strategy_signals"));
  // The spinner has to be last, the place Refresh holds in the order above, so the other actions
  // do not move while the card loads.
  EXPECT_EQ(childNames("card-actions:strategy_signals").back(), "card-loading:strategy_signals");
  screen_->state().setCardLoading("strategy_signals", false);
  ASSERT_TRUE(support::pumpUntil([&] { return showing("card-refresh:strategy_signals"); }));
  EXPECT_FALSE(find("card-loading:strategy_signals"));

  // Two quick presses, two raises; the keyboard stays on Refresh through the rebuilds.
  const auto start = screen_->state().reloadCounter("strategy_signals");
  // gtk_button_clicked emits the signal without moving the focus, so the focus is set by hand for
  // the check at the end to mean anything.
  gtk_widget_grab_focus(find("card-refresh:strategy_signals"));
  gtk_button_clicked(GTK_BUTTON(find("card-refresh:strategy_signals")));
  // No main loop runs between these two presses, so the second arrives before any queued rebuild.
  // Both must count: from 0 the counter would read 2 right away.
  gtk_button_clicked(GTK_BUTTON(find("card-refresh:strategy_signals")));
  EXPECT_EQ(screen_->state().reloadCounter("strategy_signals"), start + 2);
  support::pumpFor(60ms);
  // By now the rebuilds have had time to run, so this press goes to the button that stands there
  // now and shows that it still raises the counter.
  click("card-refresh:strategy_signals");
  EXPECT_EQ(screen_->state().reloadCounter("strategy_signals"), start + 3);
  support::pumpFor(60ms);
  EXPECT_EQ(focusedName(), "card-refresh:strategy_signals");
}

TEST_F(DashboardBody, TheLegendToggleFlipsAndStoresItsFlag) {
  show();
  open("strategy_signals");
  auto tooltip = [&](const char* name) {
    // GTK returns a new string or null. Null becomes an empty text, and g_free accepts it too.
    gchar* tip = gtk_widget_get_tooltip_text(find(name));
    std::string text = tip ? tip : "";
    g_free(tip);
    return text;
  };
  EXPECT_EQ(tooltip("card-legend:strategy_signals"), "Hide legends");
  click("card-legend:strategy_signals");
  support::pumpFor(60ms);
  EXPECT_FALSE(screen_->state().showLegend("strategy_signals"));
  EXPECT_EQ(tooltip("card-legend:strategy_signals"), "Show legends");
  // The key carries the session's preference scope, so the flag has to be read back through the
  // same scope to be found.
  EXPECT_EQ(preferences_->get(common::scopedPreferenceKey("dashboard_strategy_signals_show_legend",
                                                          common::ui::preferenceScope(*session_))),
            nlohmann::json(false));
}

TEST_F(DashboardBody, ThePinnedStripShowsWhatTheMemberMayOpenElseItsHint) {
  show();
  ASSERT_TRUE(support::pumpUntil([&] { return showing("pinned-widgets-hint"); }));
  EXPECT_FALSE(find("pinned-widgets"));
  // Only the overview and an internal tool the member may not see: still the hint.
  screen_->state().togglePinnedSection("overview");
  screen_->state().togglePinnedSection("leverage_flush");
  support::pumpFor(60ms);
  EXPECT_TRUE(showing("pinned-widgets-hint"));
  EXPECT_FALSE(find("pinned-widget:leverage_flush"));
  // The two earlier pins stay on, so three ids are pinned at this point and only one of them
  // becomes a chip.
  screen_->state().togglePinnedSection("trend_tracker");
  ASSERT_TRUE(support::pumpUntil([&] { return showing("pinned-widget:trend_tracker"); }));
  EXPECT_FALSE(find("pinned-widgets-hint"));
  EXPECT_FALSE(find("pinned-widget:leverage_flush"));
  EXPECT_FALSE(find("pinned-widget:overview"));
  click("pinned-widget:trend_tracker");
  ASSERT_TRUE(support::pumpUntil([&] { return showing("dashboard-workspace-trend_tracker"); }));
  EXPECT_EQ(screen_->state().currentSection(), "trend_tracker");
}

TEST_F(DashboardBody, TheConfirmationTabsAreRadioSegmentsThatFollowTheOffering) {
  show();
  open("market_confirmation");
  ASSERT_TRUE(showing("market-confirmation-workspace-tabs"));
  auto* chosen = find("market-confirmation-workspace-tabs-confirmation");
  auto* other = find("market-confirmation-workspace-tabs-sources");
  ASSERT_TRUE(chosen && other);
  EXPECT_TRUE(GTK_IS_RADIO_BUTTON(chosen));
  EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(chosen)));
  // This mode is GTK's draw-indicator flag: when false, the radio button is drawn like a plain
  // button while its role stays that of a radio button.
  EXPECT_FALSE(gtk_toggle_button_get_mode(GTK_TOGGLE_BUTTON(chosen))) << "no check mark";
  AtkObject* accessible = gtk_widget_get_accessible(chosen);
  EXPECT_EQ(atk_object_get_role(accessible), ATK_ROLE_RADIO_BUTTON);
  // The call hands over a reference to the state set, which has to be dropped after the check.
  AtkStateSet* states = atk_object_ref_state_set(accessible);
  EXPECT_TRUE(atk_state_set_contains_state(states, ATK_STATE_CHECKED));
  g_object_unref(states);
  EXPECT_TRUE(showing("card-coming:market_confirmation"));

  const auto key = common::scopedPreferenceKey("dashboard_market_confirmation_workspace_view",
                                               common::ui::preferenceScope(*session_));
  click("market-confirmation-workspace-tabs-sources");
  ASSERT_TRUE(support::pumpUntil([&] { return showing("card-coming:multi_source_confirmation"); }));
  EXPECT_EQ(screen_->state().slotView("market_confirmation"), "sources");
  EXPECT_EQ(preferences_->get(key), nlohmann::json("sources"));
  // The current tab again stores nothing.
  preferences_->remove(key);
  // With the key removed, a write by this press would bring it back. Comparing values could not
  // tell a second "sources" from no write at all.
  click("market-confirmation-workspace-tabs-sources");
  support::pumpFor(60ms);
  EXPECT_FALSE(preferences_->get(key).has_value());

  // A company that offers one of the two views: no tab bar.
  run_.offering.apply({true, {{"market_confirmation", {"sources"}}}});
  // Only the tab bar goes; the workspace itself stays, since one view is still offered.
  ASSERT_TRUE(support::pumpUntil([&] { return !find("market-confirmation-workspace-tabs"); }));
  EXPECT_TRUE(showing("dashboard-workspace-market_confirmation"));
}

TEST_F(DashboardBody, SpacingAndCardHeightsFollowTheBodysSize) {
  // The two widths lie on either side of 600, where the expected spacing goes from 6 to 12 and the
  // height passed to widgetBodyHeight from 620 to 540.
  for (int width : {599, 1280}) {
    SCOPED_TRACE(width);
    show(width, 900);
    open("strategy_signals");
    // The heights follow the body's allocation once the window has settled; under load that
    // takes more than a fixed wait.
    const auto settledCardHeight = [&] {
      // Each poll works out the expected height from the body's current allocation, so it follows
      // the layout while that still changes. A widget that is not there yet counts as unsettled.
      auto* body = find("dashboard-strategy_signals");
      auto* card = find("card:strategy_signals");
      if (!body || !card) return false;
      const double available = cards::availableCardHeight(gtk_widget_get_allocated_width(body),
                                                          gtk_widget_get_allocated_height(body));
      int w = 0, h = 0;
      // This reads the size the dashboard asked for, not the one GTK allocated, which can be
      // larger.
      gtk_widget_get_size_request(card, &w, &h);
      // Size requests are whole pixels, so the fraction is cut off before comparing.
      return h == static_cast<int>(
                      cards::widgetBodyHeight(width, available, width < 600 ? 620 : 540, 58));
    };
    // The result is not asserted here: after a timeout the checks below still run and print the
    // height they found.
    support::pumpUntil(settledCardHeight, 5s);
    auto* scroll = find("dashboard-strategy_signals");
    ASSERT_TRUE(scroll);
    const double bodyWidth = gtk_widget_get_allocated_width(scroll);
    const double bodyHeight = gtk_widget_get_allocated_height(scroll);
    auto* content = find("dashboard-workspace-strategy_signals");
    ASSERT_TRUE(content);
    const int spacing = static_cast<int>(cards::sectionBodySpacing(bodyWidth));
    EXPECT_EQ(spacing, bodyWidth < 600 ? 6 : 12);
    EXPECT_EQ(gtk_widget_get_margin_top(content), spacing);
    EXPECT_EQ(gtk_widget_get_margin_start(content), spacing);
    const double available = cards::availableCardHeight(bodyWidth, bodyHeight);
    int w = 0, h = 0;
    gtk_widget_get_size_request(content, &w, &h);
    EXPECT_EQ(h, static_cast<int>(available)) << "short content still fills the body";
    gtk_widget_get_size_request(find("card:strategy_signals"), &w, &h);
    EXPECT_EQ(h, static_cast<int>(
                     cards::widgetBodyHeight(width, available, width < 600 ? 620 : 540, 58)));
    // The window goes before the next pass builds the dashboard at the other width.
    window_.reset();
  }
}

TEST_F(DashboardBody, AnInlineDetailStandsInTheSectionsPlaceUntilClosed) {
  show();
  open("strategy_signals");
  bool pagePushed = false;
  dashboard::ui::InlineDetailRecord record;
  // The record holds a function that builds a new box at each call, so one record can open the
  // detail several times. The two callbacks come from the caller and are wired to the two buttons.
  record.content = [](std::function<void()> close, std::function<void()> openFullScreen) {
    auto box = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
    auto* back = Gtk::make_managed<Gtk::Button>("Back");
    back->set_name("detail-back");
    back->signal_clicked().connect(close);
    auto* full = Gtk::make_managed<Gtk::Button>("Open full screen");
    full->set_name("detail-full");
    full->signal_clicked().connect(openFullScreen);
    box->pack_start(*back);
    box->pack_start(*full);
    return box;
  };
  // The lambda writes to pagePushed by reference, so the record must not be used for a page after
  // this test's locals are gone.
  record.fullScreenPage = [&] {
    pagePushed = true;
    auto label = std::make_unique<Gtk::Label>("page");
    label->set_name("detail-page");
    return std::unique_ptr<Gtk::Widget>(std::move(label));
  };
  screen_->openInlineDetail(record);
  ASSERT_TRUE(support::pumpUntil([&] { return showing("dashboard-inline-detail"); }));
  EXPECT_FALSE(find("dashboard-workspace-strategy_signals"));
  click("detail-full");
  EXPECT_TRUE(pagePushed);
  ASSERT_TRUE(support::pumpUntil([&] { return showing("detail-page"); }));
  // Popping the page leaves the detail open beneath it, and the press on its Back button relies on
  // that.
  navigator_->pop();
  support::pumpFor(60ms);
  click("detail-back");
  ASSERT_TRUE(support::pumpUntil([&] { return showing("dashboard-workspace-strategy_signals"); }));
  EXPECT_FALSE(screen_->inlineDetailOpen());
  // Choosing the section on screen again takes the detail away, and so does another one.
  screen_->openInlineDetail(record);
  ASSERT_TRUE(support::pumpUntil([&] { return showing("dashboard-inline-detail"); }));
  screen_->state().openDashboardSection("strategy_signals");
  // The flag is already down before the main loop runs again; the section's widgets come back only
  // in the wait that follows.
  EXPECT_FALSE(screen_->inlineDetailOpen());
  ASSERT_TRUE(support::pumpUntil([&] { return showing("dashboard-workspace-strategy_signals"); }));
  screen_->openInlineDetail(record);
  ASSERT_TRUE(support::pumpUntil([&] { return showing("dashboard-inline-detail"); }));
  open("trend_tracker");
  EXPECT_FALSE(screen_->inlineDetailOpen());
  EXPECT_FALSE(find("dashboard-inline-detail"));
}

TEST_F(DashboardBody, PulledPastItsTopTheBodyRefreshesWithItsIndicator) {
  show();
  // The refresh is recognised by its requests: one for the first load, a second for the pull.
  auto tables = [&] {
    int n = 0;
    for (const auto& r : service_->requests()) n += r.path == "/generic/tables";
    return n;
  };
  ASSERT_TRUE(support::pumpUntil([&] { return tables() == 1; }));
  support::pumpFor(60ms);  // the first load ends
  auto* list = find("dashboard-overview");
  ASSERT_TRUE(list && GTK_IS_SCROLLED_WINDOW(list));
  // The signal is emitted directly, so the test depends on neither a real scroll gesture nor the
  // length of the content.
  g_signal_emit_by_name(list, "edge-overshot", GTK_POS_TOP);
  support::pumpFor(20ms);
  EXPECT_TRUE(showing("dashboard-pull-refresh"));
  g_signal_emit_by_name(list, "edge-overshot", GTK_POS_BOTTOM);  // the other edge: nothing
  // The refresh comes in waves timed by clock_, which the test moves itself. Each of the four
  // pauses is followed by 10 ms of main loop, so work started by one wave can run before the next.
  for (int wave = 0; wave < 4; ++wave) {
    clock_->advance(dashboard::kReloadWavePause);
    support::pumpFor(10ms);
  }
  ASSERT_TRUE(support::pumpUntil([&] { return tables() == 2; })) << "no refresh ran";
  ASSERT_TRUE(support::pumpUntil([&] { return !showing("dashboard-pull-refresh"); }))
      << "the indicator stays after the refresh";
  // The count is read again once the indicator has gone: a refresh started by the bottom edge as
  // well could have made it 3.
  EXPECT_EQ(tables(), 2);
}

}  // namespace
