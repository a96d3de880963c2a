#include "analytics/macd/ui/signal_insights/macd_signal_insights_widget.h"

#include "analytics/macd/signal_history/signal_insights_layout.h"
#include "analytics/macd/signal_history/signal_insights_texts.h"
#include "analytics/macd/ui/chart/macd_chart_views.h"
#include "analytics/macd/ui/direction/macd_analysis_row.h"
#include "analytics/macd/ui/legend/signal_legend_view.h"
#include "analytics/scanner/intelligence/timeframe_choices.h"
#include "cards/linked_coin_service.h"
#include "cards/ui/card_header_row.h"
#include "cards/ui/server_card_frame.h"
#include "cards/ui/widget_guide_button.h"
#include "common/json_fields.h"
#include "common/selector_options.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/controls/cards/card_controls.h"
#include "common/ui/controls/cards/collapsible_controls_panel.h"
#include "common/ui/controls/cards/no_data_placeholder.h"
#include "common/ui/controls/cards/open_in_my_chart_button.h"
#include "common/ui/controls/segmented_choice.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/pickers/compact_selector.h"
#include "common/ui/shell/layout_context.h"

namespace macd::ui {
namespace {

constexpr int kLandscapePageButtons = 48;

constexpr SignalHistoryMode kModes[] = {SignalHistoryMode::Breadth, SignalHistoryMode::Signals,
                                        SignalHistoryMode::Macd};

const ::texts::TextRow& modeText(SignalHistoryMode mode) {
  switch (mode) {
    case SignalHistoryMode::Breadth:
      return texts::kBreadthView;
    case SignalHistoryMode::Signals:
      return texts::kSignalsView;
    case SignalHistoryMode::Macd:
      break;
  }
  return texts::kMacdView;
}

std::string modeIcon(SignalHistoryMode mode) {
  switch (mode) {
    case SignalHistoryMode::Breadth:
      return "view-list-symbolic";
    case SignalHistoryMode::Signals:
      return "document-open-recent-symbolic";
    case SignalHistoryMode::Macd:
      break;
  }
  return "media-playlist-repeat-symbolic";
}

// A row that scrolls sideways when it does not fit, as high as its content.
Gtk::ScrolledWindow* sidewaysScroller(Gtk::Widget& row) {
  auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroller->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
  scroller->set_propagate_natural_height(true);
  scroller->add(row);
  return scroller;
}

}  // namespace

MacdSignalInsightsWidget::MacdSignalInsightsWidget(common::ui::AppScope& scope, Hosting hosting,
                                                   std::shared_ptr<MacdDirectionWidgetState> state)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      hosting_(std::move(hosting)),
      state_(std::move(state)),
      charts_(std::make_unique<MacdChartsState>(*state_, scope_.clock)) {
  set_name("macd-signal-insights-card");
  changes_ = state_->observe([this] { later_.schedule(); });
  if (auto* linked = state_->linkedCoin())
    linkedChanges_ = linked->observe([this] { scheduleFollow(); });
  state_->start();
  rebuildNow();
  show_all();
}

MacdSignalInsightsWidget::~MacdSignalInsightsWidget() {
  later_.cancel();
  followPending_.disconnect();
}

void MacdSignalInsightsWidget::scheduleFollow() {
  if (followPending_.connected() || !state_->linkedCoin()) return;
  // After the frame, and never inside the handler that changed the coin.
  followPending_ = Glib::signal_idle().connect([this] {
    auto* linked = state_->linkedCoin();
    if (symbolOptions_ && linked) {
      chart::LinkedCoinView view;
      view.following = linked->linkingOn();
      view.holdActive = linked->linkedCoinHoldCheck(scope_.clock.now());
      view.linkedCoin = linked->linkedCoin();
      follower_.follow(view, &*symbolOptions_, true);
    }
    return false;
  });
}

std::string MacdSignalInsightsWidget::text(const ::texts::TextRow& row) const {
  return std::string(row.form(common::ui::localizationsOf(scope_).language()));
}

void MacdSignalInsightsWidget::later(std::function<void()> action) {
  // Never inside the handler of a control the next build replaces.
  Glib::signal_idle().connect_once([action = std::move(action), alive = lifetime_.watch()] {
    if (!alive.expired()) action();
  });
}

void MacdSignalInsightsWidget::on_size_allocate(Gtk::Allocation& allocation) {
  Gtk::Box::on_size_allocate(allocation);
  const double width = common::ui::windowWidthOf(*this).value_or(allocation.get_width());
  const auto* top = get_toplevel();
  const double height = top ? top->get_allocated_height() : allocation.get_height();
  const bool compact =
      signalInsightsCompact(allocation.get_height(), width, state_->host().fullScreen);
  const bool narrowChanged = (width < 600) != (screenWidth_ < 600);
  const bool landscapeChanged =
      signalInsightsLandscape(state_->host().fullScreen, width, height) !=
      signalInsightsLandscape(state_->host().fullScreen, screenWidth_, screenHeight_);
  if (compact != compact_ || narrowChanged || landscapeChanged) {
    compact_ = compact;
    screenWidth_ = width;
    screenHeight_ = height;
    later_.schedule();
  }
}

void MacdSignalInsightsWidget::rebuildNow() {
  later_.cancel();
  cards::ui::keepingFocus(*this, [this] { rebuild(); });
}

void MacdSignalInsightsWidget::rebuild() {
  if (content_) remove(*content_);
  content_.reset();
  const auto& payload = state_->payload();
  const auto& localizations = common::ui::localizationsOf(scope_);
  charts_->sync();

  if (!payload) {
    if (state_->loading()) {
      content_ = cards::ui::loadingContent(localizations);
      content_->set_name("signal-history-progress");
      content_->set_halign(Gtk::ALIGN_CENTER);
      content_->set_valign(Gtk::ALIGN_CENTER);
    } else {
      content_ = common::ui::noDataPlaceholder(localizations);
      content_->set_name("signal-history-no-data");
    }
  } else {
    if (analysed_ != payload) {
      analysis_ = analyseMacdDirection(payload->columns);
      analysed_ = payload;
    }
    auto column = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
    column->set_name("signal-history-column");
    column->pack_start(*optionsRow(), Gtk::PACK_SHRINK);
    column->pack_start(*filterBlock(), Gtk::PACK_SHRINK);
    column->pack_start(*legendBlock(), Gtk::PACK_SHRINK);
    const bool landscape =
        signalInsightsLandscape(state_->host().fullScreen, screenWidth_, screenHeight_);
    if (state_->mode() == SignalHistoryMode::Macd && !landscape) {
      MacdAnalysisRowInput input{.analysis = &analysis_,
                                 .columns = &payload->columns,
                                 .modals = &scope_.modals,
                                 .language = localizations.language(),
                                 .colours = common::ui::colorSetOf(*this),
                                 .narrow = screenWidth_ < 600};
      auto row = makeMacdAnalysisRow(input);
      row->set_name("macd-analysis-row");
      column->pack_start(*Gtk::manage(row.release()), Gtk::PACK_SHRINK);
    }
    column->pack_start(*Gtk::make_managed<Gtk::Separator>(Gtk::ORIENTATION_HORIZONTAL),
                       Gtk::PACK_SHRINK);
    column->pack_start(*viewBody(), compact_ ? Gtk::PACK_SHRINK : Gtk::PACK_EXPAND_WIDGET);
    if (compact_) {
      auto scroller = std::make_unique<Gtk::ScrolledWindow>();
      scroller->set_name("signal-history-scroller");
      scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
      scroller->add(*Gtk::manage(column.release()));
      content_ = std::move(scroller);
    } else {
      content_ = std::move(column);
    }
  }
  // The landscape page floats its back, Refresh and exit buttons over the card's top edge.
  if (signalInsightsLandscape(state_->host().fullScreen, screenWidth_, screenHeight_))
    content_->set_margin_top(kLandscapePageButtons);
  pack_start(*content_, Gtk::PACK_EXPAND_WIDGET);
  content_->show_all();

  if (!payload) symbolOptions_.reset();
  scheduleFollow();
  const std::string mode(signalHistoryModeName(state_->mode()));
  if (hosting_.onModeName && mode != toldMode_) {
    toldMode_ = mode;
    later([this, mode] { hosting_.onModeName(mode); });
  }
}

Gtk::Widget* MacdSignalInsightsWidget::optionsRow() {
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  std::vector<common::ui::SegmentedChoiceItem> items;
  std::size_t selected = 0;
  for (std::size_t i = 0; i < std::size(kModes); ++i) {
    items.push_back({std::string(signalHistoryModeName(kModes[i])), modeIcon(kModes[i]),
                     text(modeText(kModes[i]))});
    if (kModes[i] == state_->mode()) selected = i;
  }
  row->pack_start(
      *common::ui::segmentedChoice("macd-signal-view-selector", items, selected,
                                   [this](std::size_t index) {
                                     const auto mode = kModes[index];
                                     later([this, mode] { state_->selectSignalHistoryMode(mode); });
                                   }),
      Gtk::PACK_SHRINK);
  if (state_->mode() == SignalHistoryMode::Macd) {
    using Option = MacdDirectionWidgetState::Option;
    const auto& o = state_->options();
    const struct {
      Option option;
      bool on;
      const char* key;
      const char* icon;
      const ::texts::TextRow& tip;
    } toggles[] = {
        {Option::Price, o.showPrice, "macd-option-price", "view-paged-symbolic", texts::kShowPrice},
        {Option::Events, o.showEvents, "macd-option-events", "weather-storm-symbolic",
         texts::kShowEvents},
        {Option::Trades, o.showTrades, "macd-option-trades", "media-playlist-shuffle-symbolic",
         texts::kShowTrades},
    };
    for (const auto& t : toggles) {
      auto* button = Gtk::make_managed<Gtk::ToggleButton>();
      button->set_name(t.key);
      button->set_image_from_icon_name(t.icon, Gtk::ICON_SIZE_BUTTON);
      button->set_tooltip_text(text(t.tip));
      button->get_accessible()->set_name(text(t.tip));
      button->set_active(t.on);
      const auto option = t.option;
      button->signal_toggled().connect([this, option] {
        later([this, option] { state_->toggleSignalInsightsOption(option); });
      });
      row->pack_start(*button, Gtk::PACK_SHRINK);
    }
  }
  auto* scroller = sidewaysScroller(*row);
  scroller->set_name("macd-signal-options-row");
  return scroller;
}

Gtk::Widget* MacdSignalInsightsWidget::filterBlock() {
  const auto language = common::ui::localizationsOf(scope_).language();
  const auto& payload = *state_->payload();
  const bool hostLegend = state_->host().legendShown.has_value();
  const bool landscape =
      signalInsightsLandscape(state_->host().fullScreen, screenWidth_, screenHeight_);

  // One scrolling row in landscape full screen, else rows that wrap.
  auto controls = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  Gtk::Box* line = nullptr;
  Gtk::FlowBox* flow = nullptr;
  if (landscape) {
    line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    controls->pack_start(*sidewaysScroller(*line), Gtk::PACK_SHRINK);
  } else {
    flow = Gtk::make_managed<Gtk::FlowBox>();
    flow->set_selection_mode(Gtk::SELECTION_NONE);
    flow->set_column_spacing(8);
    flow->set_row_spacing(8);
    flow->set_max_children_per_line(8);
    controls->pack_start(*flow, Gtk::PACK_SHRINK);
  }
  controls->set_name("signal-history-controls");
  const auto add = [&](Gtk::Widget* widget) {
    if (line) {
      line->pack_start(*widget, Gtk::PACK_SHRINK);
      return;
    }
    auto* child = Gtk::make_managed<Gtk::FlowBoxChild>();
    child->set_can_focus(false);
    child->set_valign(Gtk::ALIGN_CENTER);
    child->add(*widget);
    flow->add(*child);
  };
  std::vector<common::SelectorOptions> selectors;

  common::SelectorOptions symbol;
  symbol.id = "symbol";
  symbol.tooltip = text(texts::kSymbol);
  symbol.coinSelector = true;
  symbol.choices = common::symbolFilterItems(payload.availableSymbols);
  if (!state_->symbol().empty()) symbol.selected = state_->symbol();
  symbol.onChange = [this](const std::string& value) {
    later([this, value] { state_->selectSignalHistorySymbol(value); });
  };
  auto* selector = Gtk::make_managed<common::ui::CompactSelector>(symbol, 36);
  selector->set_name("signal-history-symbol-selector");
  selector->chip().get_accessible()->set_name(text(texts::kSymbol) + ": " +
                                              common::quickPickLabel(symbol));
  add(selector);
  symbolOptions_ = symbol;
  selectors.push_back(std::move(symbol));

  const auto& timeframes = payload.availableTimeframes;
  common::SelectorOptions timeframe;
  timeframe.id = "timeframe";
  timeframe.tooltip = text(texts::kTimeframe);
  timeframe.choices = scanner::timeframeChoicesFor(language, timeframes, state_->windowHours());
  const bool known = std::ranges::find(timeframes, state_->timeframe()) != timeframes.end();
  if (known) timeframe.selected = state_->timeframe();
  const auto chooseTimeframe = [this](const std::string& value) {
    later([this, value] { state_->selectSignalHistoryTimeframe(value); });
  };
  timeframe.onChange = chooseTimeframe;
  common::ui::CompactDropdown::Settings dropdown;
  for (const auto& entry : timeframe.choices)
    dropdown.entries.push_back({entry.value, entry.label, entry.enabled});
  dropdown.value = timeframe.selected;
  dropdown.key = "signal-history-timeframe";
  dropdown.label = text(texts::kTimeframe);
  dropdown.hint = std::string();
  dropdown.width = 86;
  dropdown.selectedText = [timeframes](int index) {
    return index >= 0 && static_cast<std::size_t>(index) < timeframes.size()
               ? timeframes[static_cast<std::size_t>(index)]
               : std::string();
  };
  if (!timeframes.empty())
    dropdown.onChanged = [chooseTimeframe](std::string value) {
      if (!value.empty()) chooseTimeframe(value);
    };
  auto* field = Gtk::make_managed<common::ui::CompactDropdown>(dropdown, screenWidth_);
  auto* box =
      Gtk::make_managed<common::ui::FilterFieldBox>(*field, 72, 86, dropdown.label, screenWidth_);
  box->set_tooltip_text(dropdown.label);
  add(box);
  selectors.push_back(std::move(timeframe));

  add(Gtk::make_managed<common::ui::OpenInMyChartButton>(
      language, state_->symbol(), state_->timeframe(), 18, "signal-history-open-in-my-chart"));

  std::vector<common::ui::SegmentedChoiceItem> windows;
  std::size_t selectedWindow = std::size(kSignalHistoryWindows);
  const auto labels = common::windowChoiceLabel(kSignalHistoryWindows);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    windows.push_back({labels[i].value, "", labels[i].label});
    if (kSignalHistoryWindows[i] == state_->windowHours()) selectedWindow = i;
  }
  add(common::ui::segmentedChoice(
      "signal-history-window", windows, selectedWindow, [this](std::size_t index) {
        const int hours = kSignalHistoryWindows[index];
        later([this, hours] { state_->selectSignalHistoryWindow(hours); });
      }));
  common::SelectorOptions window;
  window.id = "window";
  window.tooltip = text(texts::kWindow);
  window.choices = labels;
  window.selected = std::to_string(state_->windowHours());
  window.onChange = [this](const std::string& value) {
    // The window's choices are whole hours; the state takes only its three.
    if (const auto hours = common::jsonInt(nlohmann::json(value)); hours && *hours < 1000)
      later([this, hours = static_cast<int>(*hours)] { state_->selectSignalHistoryWindow(hours); });
  };
  selectors.push_back(std::move(window));

  // The card's own guide and legend buttons, unless the host shows its own.
  const auto ownButtons = [this]() -> std::unique_ptr<Gtk::Box> {
    auto buttons = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
    buttons->pack_start(*Gtk::make_managed<cards::ui::WidgetGuideButton>(
                            scope_, "market-pulse", text(texts::kCardTitle),
                            std::string(signalHistoryModeName(state_->mode()))),
                        Gtk::PACK_SHRINK);
    buttons->pack_start(*Gtk::make_managed<cards::ui::LegendToggleButton>(
                            common::ui::localizationsOf(scope_), state_->legendVisible(),
                            [this] { later([this] { state_->toggleSignalHistoryLegend(); }); }),
                        Gtk::PACK_SHRINK);
    return buttons;
  };
  if (!hostLegend && screenWidth_ >= 600) add(Gtk::manage(ownButtons().release()));
  controls->show_all();

  common::ui::CollapsibleControlsPanel::Config config;
  config.title = text(texts::kFilterAndSort);
  config.summary =
      signalInsightsSummary(state_->symbol(), state_->timeframe(), state_->windowHours());
  config.controls = std::move(controls);
  if (!hostLegend) config.trailing = ownButtons();
  config.collapseWidth = 600;
  config.selectors = std::move(selectors);
  config.modals = &scope_.modals;
  auto* panel = Gtk::make_managed<common::ui::CollapsibleControlsPanel>(std::move(config));
  panel->set_name("signal-history-filter-panel");
  return panel;
}

Gtk::Widget* MacdSignalInsightsWidget::legendBlock() {
  const auto& payload = *state_->payload();
  SignalLegendInput input{.columns = &payload.columns,
                          .mode = state_->mode(),
                          .showTrades = state_->options().showTrades,
                          .showEvents = state_->options().showEvents,
                          .narrow = screenWidth_ < 600,
                          .landscapeFullScreen = signalInsightsLandscape(
                              state_->host().fullScreen, screenWidth_, screenHeight_),
                          .language = common::ui::localizationsOf(scope_).language(),
                          .colours = common::ui::colorSetOf(*this)};
  auto* legend = Gtk::manage(makeSignalLegendView(input).release());
  legend->set_name("signal-history-legend");
  common::ui::CardControlsRow::Settings settings;
  settings.showControls = state_->legendVisible();
  settings.lastRefreshed = payload.lastUpdated;
  settings.controls = legend;
  settings.lastRefreshedLabel = text(common::ui::control_texts::kLastRefreshed);
  auto* row = Gtk::make_managed<common::ui::CardControlsRow>(settings, screenWidth_);
  row->set_name("signal-history-legend-block");
  return row;
}

Gtk::Widget* MacdSignalInsightsWidget::viewBody() {
  const auto& payload = *state_->payload();
  auto* body = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  body->set_name("signal-history-chart");
  if (compact_) body->set_size_request(-1, static_cast<int>(kSignalInsightsCompactChart));
  if (!signalInsightsHasChart(state_->mode(), payload.columns.rows.size(),
                              payload.columns.profiles.size())) {
    body->pack_start(
        *Gtk::manage(common::ui::noDataPlaceholder(common::ui::localizationsOf(scope_)).release()),
        Gtk::PACK_EXPAND_WIDGET);
    return body;
  }
  const auto colours = common::ui::colorSetOf(*this);
  ui::ChartViewInput input{.charts = charts_.get(),
                           .payload = state_->payload(),
                           .options = state_->options(),
                           .l10n = &common::ui::localizationsOf(scope_),
                           .colours = colours,
                           .palette = chartPaletteOf(*this, colours, screenWidth_ < 600),
                           .compact = compact_};
  if (auto* view = makeChartView(state_->mode(), std::move(input)))
    body->pack_start(*view, Gtk::PACK_EXPAND_WIDGET);
  body->set_margin_start(6);
  body->set_margin_end(6);
  return body;
}

}  // namespace macd::ui
