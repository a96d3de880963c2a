/*
 * Shows one chart as a GTK box and keeps its widget tree in step with the chart state it shares. A
 * state notice runs stateChanged, which picks the body's page, moves the header block and sizes a
 * card. An allocation runs measure, which passes the window's size to the state and chooses the
 * host form. Tree changes that begin in an allocation or a button's handler wait for an idle turn,
 * where placeBody nests the widgets anew and ends in stateChanged.
 */
#include "chart/ui/my_chart_view.h"

#include "chart/model/chart_paint_texts.h"
#include "chart/tabs/chart_preferences.h"
#include "chart/tabs/chart_tab_setup.h"
#include "chart/tabs/coin_tabs.h"
#include "common/ui/colours/widget_colours.h"

namespace chart::ui {

namespace ct = chart::chart_texts;

// The initialisers copy modals before the body moves seams into the header, because the panel
// column needs it much later. capture_ reads state_ and column_, which are declared ahead of it
// and so already exist.
MyChartView::MyChartView(std::shared_ptr<MyChartState> state, texts::Language language,
                         ChartForm form, std::optional<double> cardHeight, ChartHeaderSeams seams,
                         std::optional<double> slotHeight)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL),
      state_(std::move(state)),
      language_(language),
      form_(form),
      cardHeight_(cardHeight),
      slotHeight_(slotHeight),
      modals_(seams.modals),
      capture_(state_->chartCaptureKey, column_) {
  set_name(form == ChartForm::Section ? "price-fullscreen-workspace" : "my-chart-card");
  set_hexpand(true);
  set_vexpand(form == ChartForm::Section);
  progress_.set_name("my-chart-progress");
  progress_.set_halign(Gtk::ALIGN_CENTER);
  progress_.set_valign(Gtk::ALIGN_CENTER);
  progress_.start();
  noData_.set_name("my-chart-no-data");
  noData_.set_text(std::string(ct::kNoData.form(language)));
  common::ui::setWidgetCss(noData_, "* { color: rgba(154,163,173,1); }");
  body_.add(progress_, "progress");
  body_.add(noData_, "no-data");
  body_.set_hexpand(true);
  body_.set_vexpand(true);
  header_ = std::make_unique<ChartHeader>(state_, language, std::move(seams));
  headerBlock_.pack_start(*header_, Gtk::PACK_SHRINK);
  notice_ =
      std::make_unique<MarketSourceNotice>(state_, state_->klineClient().context().limiter,
                                           market_data::LivePriceStreamHub::shared(), language);
  common::ui::setWidgetCss(*notice_,
                           "* { background-color: rgba(255,193,7,0.16); color: #FFC107; "
                           "border-radius: 8px; }");
  // The source notice stays under the header wherever the header stands.
  headerBlock_.pack_start(*notice_, Gtk::PACK_SHRINK);
  column_.pack_start(body_, Gtk::PACK_EXPAND_WIDGET);
  // headerInPanel_ already starts as false, but the block has no parent yet, so this first call
  // still packs it above the body.
  placeHeader(false);

  watchLayout_.set_name("my-chart-watch-layout");
  showWatchList_.set_name("my-chart-watch-panel-show");
  showWatchList_.set_image_from_icon_name("go-first-symbolic", Gtk::ICON_SIZE_BUTTON);
  showWatchList_.set_relief(Gtk::RELIEF_NONE);
  showWatchList_.set_valign(Gtk::ALIGN_START);
  showWatchList_.set_tooltip_text(std::string(ct::kShowWatchList.form(language)));
  showWatchList_.get_accessible()->set_name(std::string(ct::kShowWatchList.form(language)));
  showWatchList_.signal_clicked().connect([this] { setWatchPanelShown(true); });
  watchLayout_.pack_start(watchRow_, Gtk::PACK_EXPAND_WIDGET);

  signal_size_allocate().connect([this](Gtk::Allocation&) { measure(); });
  // Escape from a control in the chart first closes a sub-panel shown alone (the card's and the
  // page's own Escape come after it).
  add_events(Gdk::KEY_PRESS_MASK);
  signal_key_press_event().connect(
      [this](GdkEventKey* event) {
        return event->keyval == GDK_KEY_Escape && closeFullScreenPanel();
      },
      false);
  changes_ = state_->observe([this] { stateChanged(); });
  // The plain form is only a start: no width is known here, and the first allocation lets measure
  // choose the real one.
  placeBody(WatchListHostForm::BodyOnly);
  stateChanged();
  show_all();
}

MyChartView::~MyChartView() {
  // The queued idle call holds this, so it must not run after the view is gone.
  relayout_.disconnect();
  // Its streams go before the state it reads.
  watchPanel_.reset();
  // Not the panel column's to destroy: taken out before the column goes.
  if (auto* parent = headerBlock_.get_parent()) parent->remove(headerBlock_);
}

void MyChartView::placeHeader(bool inPanel) {
  if (inPanel == headerInPanel_ && headerBlock_.get_parent()) return;
  headerInPanel_ = inPanel;
  if (auto* parent = headerBlock_.get_parent()) parent->remove(headerBlock_);
  if (inPanel) {
    // The column keeps it fixed in the tall layout and scrolls it away in the short one.
    panel_->setHeader(headerBlock_);
  } else {
    column_.pack_start(headerBlock_, Gtk::PACK_SHRINK);
    // Child 0 is the tabs bar when there is one, so the header then goes to 1; without a bar it
    // takes 0.
    column_.reorder_child(headerBlock_, tabBar_ ? 1 : 0);
  }
}

bool MyChartView::closeFullScreenPanel() { return panel_ && panel_->closeFullScreen(); }

void MyChartView::stateChanged() {
  if (notice_) notice_->refresh();
  const auto& s = *state_;
  // The progress mark needs all three: a load under way, no answer and no preferences. Once the
  // preferences are in, a missing answer shows the no-data page even while candles still load.
  if (s.candles().candlesLoading && !s.candles().loadedAnswer && !s.preferencesLoaded) {
    body_.set_visible_child("progress");
  } else if (!s.candles().loadedAnswer) {
    body_.set_visible_child("no-data");
  } else {
    syncLiquidityDepthStream(*state_);
    // Built at the first answer and kept from then on, even if the body goes back to another page.
    // It is shown at once because a stack does not switch to a hidden child.
    if (!panel_) {
      panel_ = std::make_unique<PanelColumn>(state_, language_, modals_);
      body_.add(*panel_, "content");
      panel_->show();
    }
    body_.set_visible_child("content");
  }
  // Comes after the page is chosen: the header may move into panel_ only once the content page,
  // and with it the panel column, exists.
  placeHeader(body_.get_visible_child_name() == "content");
  if (form_ == ChartForm::Card) {
    const double windowWidth = state_->screen().width;
    const double h = cardFrameBodyHeight(
        cardBodyHeight(cardHeight_, windowWidth < 600,
                       panelAreaMinHeight(windowWidth, state_->indicators().enabledIndicators)),
        slotHeight_);
    body_.set_size_request(-1, static_cast<int>(h));
  }
  placeTabBar();
  if (watchPanel_) watchPanel_->update(watchListSettings());
  // A relayout that already waits is enough, since placeBody reads the shown flag when it runs.
  if (s.watch().watchPanelShown != placedWatchPanelShown_ && !relayout_.connected()) {
    // Not inside the hide button's own handler: the panel holding it goes.
    relayout_ = Glib::signal_idle().connect([this] {
      placeBody(hostForm_);
      return false;
    });
  }
}

WatchListSettings MyChartView::watchListSettings() {
  WatchListSettings settings;
  if (state_->candles().loadedAnswer)
    settings.coins = state_->candles().loadedAnswer->availableSymbols;
  settings.symbol = state_->candles().chartSymbol;
  // Tab keys with a '~' in them are left out, so of "A" and "A~B" only "A" reaches the list.
  for (const auto& key : visibleTabKeys(*state_))
    if (key.find('~') == std::string::npos) settings.tabCoins.push_back(key);
  // pick may be called late, so it holds the state weakly and checks that it is still mounted;
  // hide may hold the view, which owns the panel.
  std::weak_ptr<MyChartState> weak = state_;
  settings.pick = [weak](const std::string& coin) {
    if (auto s = weak.lock(); s && s->mounted()) pickWatchListCoin(*s, coin);
  };
  settings.hide = [this] { setWatchPanelShown(false); };
  return settings;
}

void MyChartView::measure() {
  auto* top = get_toplevel();
  const double windowWidth = top && top->get_is_toplevel() ? top->get_allocated_width() : 0;
  const double windowHeight = top && top->get_is_toplevel() ? top->get_allocated_height() : 0;
  // Without a toplevel window the size reads 0 and the state keeps its last screen. This runs on
  // every allocation, so only a changed size is passed on, with the text scale carried over.
  if (windowWidth > 0) {
    const auto screen = state_->screen();
    if (screen.width != windowWidth || screen.height != windowHeight)
      state_->setScreen({windowWidth, windowHeight, screen.textScale});
  }
  const auto form = watchListHostForm(windowWidth, get_allocated_width());
  // GTK reports a width of 1 before the first real allocation; until the column has more, the
  // whole view's width stands in.
  header_->setWidth(column_.get_allocated_width() > 1 ? column_.get_allocated_width()
                                                      : get_allocated_width());
  placeTabBar();
  if (form == hostForm_ && placed_) return;
  // Not inside the allocation: the widget tree changes on the next turn.
  relayout_.disconnect();
  relayout_ = Glib::signal_idle().connect([this, form] {
    placeBody(form);
    return false;
  });
}

void MyChartView::placeTabBar() {
  // Where the host's form is chosen, by the width given to the whole chart (the watch list
  // beside the chart included), not by the chart column left beside the list.
  const bool wanted =
      hostForm_ == WatchListHostForm::WatchLayout && !visibleTabKeys(*state_).empty();
  if (wanted == static_cast<bool>(tabBar_)) return;
  // Not inside the allocation: the widget tree changes on the next turn.
  Glib::signal_idle().connect_once(sigc::track_obj(
      [this, wanted] {
        // Several allocations can each queue this call before one runs, so the later ones find the
        // bar already right and stop. track_obj drops the call if the view is destroyed first.
        if (wanted == static_cast<bool>(tabBar_)) return;
        if (wanted) {
          tabBar_ = std::make_unique<CoinTabBar>(state_, language_);
          column_.pack_start(*tabBar_, Gtk::PACK_SHRINK);
          column_.reorder_child(*tabBar_, 0);
          tabBar_->show_all();
        } else {
          column_.remove(*tabBar_);
          tabBar_.reset();
        }
      },
      *this));
}

// Takes the column, the view's children and the row's children out of their parents, then packs
// them again for the given form. They are members, not managed widgets, so removal does not
// destroy them.
void MyChartView::placeBody(WatchListHostForm form) {
  if (auto* parent = column_.get_parent()) parent->remove(column_);
  for (auto* child : get_children()) remove(*child);
  for (auto* child : watchRow_.get_children()) watchRow_.remove(*child);
  // Recorded before the closing stateChanged, which compares the placed flag with the state's;
  // left stale, it would queue another relayout each time.
  hostForm_ = form;
  placed_ = true;
  placedWatchPanelShown_ = state_->watch().watchPanelShown;
  const bool panelWanted =
      form == WatchListHostForm::WatchLayout && state_->watch().watchPanelShown;
  // A panel that is not shown holds no streams.
  if (!panelWanted) watchPanel_.reset();
  if (form == WatchListHostForm::WatchLayout) {
    watchRow_.pack_start(column_, Gtk::PACK_EXPAND_WIDGET);
    if (panelWanted) {
      // A panel that is still wanted is packed again as it is, so a change of layout does not
      // restart it.
      if (!watchPanel_) {
        WatchListSources sources;
        sources.preferences = state_->services().preferences;
        sources.clock = state_->services().clock;
        // There may be no session; the time zone then stays as WatchListSources sets it.
        if (const auto* session = state_->services().session)
          sources.timeZone = session->fields().timeZone;
        watchPanel_ = std::make_unique<WatchListPanel>(watchListSettings(), language_, sources);
      }
      watchRow_.pack_start(*watchPanel_, Gtk::PACK_SHRINK);
    } else {
      watchRow_.pack_start(showWatchList_, Gtk::PACK_SHRINK);
    }
    pack_start(watchLayout_, Gtk::PACK_EXPAND_WIDGET);
  } else {
    pack_start(column_, Gtk::PACK_EXPAND_WIDGET);
  }
  show_all();
  stateChanged();
}

// Changes only the state. The notice leads to stateChanged, which queues the change of widgets, so
// this can be called from the hide button inside the panel that is about to go.
void MyChartView::setWatchPanelShown(bool shown) {
  state_->watch().watchPanelShown = shown;
  state_->notifyChanged();
  saveMyChartPreferences(*state_);
}

}  // namespace chart::ui
