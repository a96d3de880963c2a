/*
 * Draws the scanner signals card from the state held by one load object, and builds all its
 * widgets anew at each redraw. The controls do not change the card themselves: a callback waits
 * until the running handler is over and then tells the load, whose observer schedules the redraw.
 * rebuild() first sets the narrow flag and the trend colours that the block builders read, then
 * stacks the view switch, the filters, the legend and either the table, the chart or the empty
 * text. Because widgets live only until the next redraw, lasting values belong in the load's state
 * or in the card's fields.
 */
#include "analytics/scanner/ui/signals/scanner_signals_card.h"

#include <algorithm>

#include "analytics/scanner/signals/scanner_signals_chart.h"
#include "analytics/scanner/signals/scanner_signals_texts.h"
#include "cards/ui/card_header_row.h"
#include "cards/ui/dashboard_row_frame.h"
#include "cards/ui/server_card_frame.h"
#include "cards/ui/widget_guide_button.h"
#include "common/colors/chart_color_preferences.h"
#include "common/json_fields.h"
#include "common/layout_rules.h"
#include "common/paint/bar_chart.h"
#include "common/ui/charts/bar_chart_view.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/cards/card_controls.h"
#include "common/ui/controls/cards/collapsible_controls_panel.h"
#include "common/ui/controls/cards/legend_dot_item.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/pickers/compact_selector.h"
#include "common/ui/pickers/icon_segmented_selector.h"
#include "common/ui/shell/layout_context.h"
#include "common/ui/shell/session_preference_scope.h"

namespace scanner::ui {
namespace {

namespace st = scanner::texts;
using ViewType = ScannerSignalsChartType;

// A label of plain text (server words are never read as markup) in `css`.
Gtk::Label* plainLabel(const std::string& text, const std::string& css) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  label->set_text(text);
  label->set_use_markup(false);
  // An empty `css` leaves the label in the theme's own style.
  if (!css.empty()) common::ui::setWidgetCss(*label, "* { " + css + " }");
  return label;
}

// The size is cut to whole pixels, not rounded: 11.9 with weight 400 gives "font-size: 11px;
// font-weight: 400;" and then the colour.
std::string fontCss(double size, int weight, common::Argb colour) {
  return "font-size: " + std::to_string(static_cast<int>(size)) +
         "px; font-weight: " + std::to_string(weight) +
         "; color: " + common::ui::cssColour(colour) + ";";
}

// A filled circle of `diameter` in `colour`.
Gtk::DrawingArea* dot(double diameter, common::Argb colour) {
  auto* area = Gtk::make_managed<Gtk::DrawingArea>();
  area->set_size_request(static_cast<int>(diameter), static_cast<int>(diameter));
  area->set_valign(Gtk::ALIGN_CENTER);
  area->signal_draw().connect([area, colour](const Cairo::RefPtr<Cairo::Context>& cr) {
    // The area can be given more room than it asked for, so the shorter side sets the diameter and
    // the circle stays round: 8 by 20 gives a radius of 4 around the point (4, 10).
    const double size = std::min(area->get_allocated_width(), area->get_allocated_height());
    const auto rgba = common::ui::rgbaOf(colour);
    cr->set_source_rgba(rgba.get_red(), rgba.get_green(), rgba.get_blue(), rgba.get_alpha());
    cr->arc(area->get_allocated_width() / 2.0, area->get_allocated_height() / 2.0, size / 2, 0,
            6.283185307);
    cr->fill();
    return true;
  });
  return area;
}

}  // namespace

ScannerSignalsCard::ScannerSignalsCard(common::ui::AppScope& scope, cards::CardHost host)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0), scope_(scope), hosting_(std::move(host)) {
  set_name("scanner-signals-card");
  set_vexpand(true);
  ScannerSignalsLoad::Services services{.api = core::SessionApi(scope.states.session),
                                        .preferences = hosting_.services.preferences,
                                        .scope = common::ui::preferenceScope(scope.states.session),
                                        .sharedSymbol = hosting_.services.scannerSymbol,
                                        .linkedCoin = hosting_.services.linkedCoin};
  ScannerSignalsLoad::Parameters parameters{
      .refreshGeneration = static_cast<int>(hosting_.refreshGeneration),
      .onLoadingChanged = hosting_.onLoadingChanged,
      .hostShowLegend = hosting_.legendShown,
      .onToggleLegend = hosting_.onToggleLegend};
  // The load has to exist before the first redraw() below, since rebuild() reads its state at
  // once.
  load_ = std::make_unique<ScannerSignalsLoad>(std::move(services), std::move(parameters));
  changes_ = load_->observe([this] { scheduleRedraw(); });
  // A window that turns narrow or wide lays the controls out again.
  signal_size_allocate().connect([this](Gtk::Allocation&) {
    // Only a change of the layout form asks for a redraw. rebuild() stores the new form in
    // narrow_, so the allocations that follow from the redraw itself compare equal and do not
    // start another one.
    if (common::ui::isNarrowLayout(*this) != narrow_) scheduleRedraw();
  });
  redraw();
}

ScannerSignalsCard::~ScannerSignalsCard() = default;

void ScannerSignalsCard::setRefreshGeneration(std::int64_t generation) {
  // The load takes the parameters as a whole, so the present ones are fetched and only the
  // generation is replaced; the callbacks and the legend setting go back as they were.
  auto parameters = load_->parameters();
  parameters.refreshGeneration = static_cast<int>(generation);
  load_->updateScannerSignalsCard(std::move(parameters), hosting_.services.scannerSymbol);
}

std::string ScannerSignalsCard::text(const ::texts::TextRow& row) const {
  return std::string(common::ui::localizationsOf(scope_).text(row));
}

::texts::Language ScannerSignalsCard::language() const {
  return common::ui::localizationsOf(scope_).language();
}

common::Argb ScannerSignalsCard::secondaryText() {
  // The theme's text colour, muted as its dim labels are.
  auto colour = get_style_context()->get_color(Gtk::STATE_FLAG_NORMAL);
  // The factor applies to the alpha the theme already gives: 1.0 becomes 0.7 and 0.5 becomes 0.35.
  colour.set_alpha(colour.get_alpha() * 0.7);
  return common::ui::argbOf(colour);
}

// Draws at once. A redraw still pending is cancelled first, since this one already shows the
// current state, and the rebuild runs inside keepingFocus because it removes the widget that may
// hold the focus.
void ScannerSignalsCard::redraw() {
  pending_.cancel();
  cards::ui::keepingFocus(*this, [this] { rebuild(); });
}

void ScannerSignalsCard::rebuild() {
  // Set before any block is built: the filters, the table and the chart read narrow_, and the
  // legend, the table and the chart read colours_.
  narrow_ = common::ui::isNarrowLayout(*this);
  colours_ = signalTrendColours(common::currentColorSet());
  for (auto* child : get_children()) remove(*child);
  const auto& state = load_->state();
  // The loading form is for the very first load only. If an answer is already there, a reload
  // keeps its rows on show, and once the preferences are loaded the controls appear even while the
  // answer is awaited.
  if (state.loading && !state.answer && !state.preferencesLoaded) {
    pack_start(
        *Gtk::manage(cards::ui::loadingContent(common::ui::localizationsOf(scope_)).release()),
        Gtk::PACK_EXPAND_WIDGET);
    show_all();
    return;
  }
  // The answer may still be null here, so the pointer is passed on rather than a reference.
  const auto rows = sortScannerSignalRows(scannerSignalRows(state.answer.get()), state.sort);
  pack_start(*viewSwitch(), Gtk::PACK_SHRINK);
  pack_start(*filterBlock(availableSignalSymbols(state.answer.get())), Gtk::PACK_SHRINK);
  pack_start(*legendBlock(rows), Gtk::PACK_SHRINK);
  pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
  Gtk::Widget* body = nullptr;
  // Having no rows goes before the chart type, so both views share one empty text. The switch and
  // the filters above stay in place, and the user can still choose another symbol.
  if (rows.empty()) {
    auto* empty = Gtk::make_managed<Gtk::Label>(text(st::kSignalsEmpty));
    empty->set_name("scanner-signals-empty");
    empty->get_style_context()->add_class("dim-label");
    empty->set_halign(Gtk::ALIGN_CENTER);
    empty->set_valign(Gtk::ALIGN_CENTER);
    body = empty;
  } else if (state.chartType == ViewType::table) {
    body = table(rows);
  } else {
    body = chart(rows);
  }
  pack_start(*body, Gtk::PACK_EXPAND_WIDGET);
  show_all();

  const std::string view(scannerSignalsChartTypeName(state.chartType));
  // The host is told of a view only when it differs from the last one told, so a redraw for new
  // data stays silent. toldView_ is set before the delayed call, which keeps a second redraw in
  // between from queuing the same name again.
  if (hosting_.onViewName && view != toldView_) {
    toldView_ = view;
    // After the frame: the host may draw again on it.
    cards::ui::afterThisHandler(*this, [this, view] { hosting_.onViewName(view); });
  }
}

Gtk::Widget* ScannerSignalsCard::viewSwitch() {
  const auto& state = load_->state();
  std::vector<common::ui::IconSegmentedSelector::Option> options = {
      {"bar", "x-office-presentation-symbolic", text(st::kSignalsBarView)},
      {"table", "view-list-symbolic", text(st::kSignalsTableView)}};
  auto selector = std::make_unique<common::ui::IconSegmentedSelector>(
      std::string(scannerSignalsChartTypeName(state.chartType)), std::move(options),
      [this](const std::string& chosen) {
        // Any identifier other than "table" means the bar view.
        const auto view = chosen == "table" ? ViewType::table : ViewType::bar;
        // Applying the view can lead to a redraw that destroys this selector, so it waits until
        // the selector's own handler has returned. The view is captured by value because `chosen`
        // is gone by then.
        cards::ui::afterThisHandler(*this, [this, view] { load_->applyScannerSignalsView(view); });
      },
      "scanner-signals-view");
  selector->set_halign(Gtk::ALIGN_START);
  auto* frame = Gtk::make_managed<cards::ui::DashboardRowFrame>(std::move(selector));
  frame->set_margin_start(12);
  frame->set_margin_end(12);
  frame->set_margin_top(6);
  frame->set_margin_bottom(6);
  return frame;
}

// filterBlock() can place this row twice in one card, so `suffix` keeps the widget names apart:
// "-row" gives "scanner-signals-actions-row" and an empty one gives "scanner-signals-actions". The
// caller receives the ownership.
std::unique_ptr<Gtk::Widget> ScannerSignalsCard::headerActions(const std::string& suffix) {
  auto row = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
  row->set_name("scanner-signals-actions" + suffix);
  const std::string view(scannerSignalsChartTypeName(load_->state().chartType));
  auto* guide = Gtk::make_managed<cards::ui::WidgetGuideButton>(scope_, "scanner-signals",
                                                                text(st::kSignalsTitle), view);
  row->pack_start(*guide, Gtk::PACK_SHRINK);
  auto* legend = Gtk::make_managed<cards::ui::LegendToggleButton>(
      common::ui::localizationsOf(scope_), load_->effectiveShowLegend(), [this] {
        // After the press: the button is made again.
        cards::ui::afterThisHandler(*this, [this] { load_->toggleScannerSignalsLegend(); });
      });
  legend->set_name("scanner-signals-legend-toggle" + suffix);
  row->pack_start(*legend, Gtk::PACK_SHRINK);
  row->show_all();
  return row;
}

Gtk::Widget* ScannerSignalsCard::filterBlock(const std::vector<std::string>& available) {
  const auto& state = load_->state();
  const auto lang = language();
  // The first drawing happens in the constructor, before the card has been put in a window; 1024
  // stands in when no window width is known.
  const double screen = common::ui::windowWidthOf(*this).value_or(1024);
  // A host that passes a legend state is taken to offer the actions itself; without one the card
  // adds its own guide and legend buttons.
  const bool ownActions = !hosting_.legendShown.has_value();

  common::SelectorOptions symbol;
  symbol.id = "symbol";
  symbol.selected = state.symbol;
  symbol.tooltip = text(st::kSignalsSymbol);
  symbol.coinSelector = true;
  // The current symbol is handed over along with the available ones. "ALL" is a fixed value with a
  // translated label, while other symbols go through displaySymbol(); onChange gets the value, not
  // the label.
  for (const auto& choice : symbolChoices(available, state.symbol))
    symbol.choices.push_back(
        {choice, choice == "ALL" ? text(st::kSignalsAll) : displaySymbol(choice)});
  symbol.onChange = [this](const std::string& value) {
    cards::ui::afterThisHandler(*this, [this, value] { load_->applyScannerSignalsSymbol(value); });
  };

  auto controls = std::make_unique<Gtk::FlowBox>();
  controls->set_name("scanner-signals-controls");
  controls->set_selection_mode(Gtk::SELECTION_NONE);
  controls->set_row_spacing(8);
  controls->set_column_spacing(8);
  controls->set_homogeneous(false);
  controls->set_max_children_per_line(3);
  // A FlowBox wraps a bare widget in a child of its own that takes the keyboard focus. Making the
  // child here with focus turned off leaves a single tab stop, the control inside it.
  const auto add = [&controls](Gtk::Widget* widget) {
    auto* child = Gtk::make_managed<Gtk::FlowBoxChild>();
    child->set_can_focus(false);
    widget->set_valign(Gtk::ALIGN_CENTER);
    child->add(*widget);
    controls->add(*child);
  };
  // The same options serve this selector and the panel's list of selectors. This use has to come
  // first, as they are moved into the panel's settings below.
  auto* coin = Gtk::make_managed<common::ui::CompactSelector>(symbol, 36);
  coin->set_name("scanner-signals-symbol-selector");
  coin->chip().get_accessible()->set_name(text(st::kSignalsSymbol));
  add(coin);

  common::ui::CompactDropdown::Settings sort;
  for (auto key : kScannerSignalsSortKeys)
    sort.entries.push_back({std::string(key), trendLabel(std::string(key), lang)});
  sort.value = state.sort;
  sort.hint = text(st::kSignalsSortHint);
  sort.label = text(st::kSignalsSortHint);
  sort.key = "scanner-signals-sort:" + state.sort;
  // The dropdown leaves room for its chrome, so that both together come to 142, the upper bound
  // given to the box below.
  sort.width = 142 - common::ui::kDropdownChrome;
  sort.onChanged = [this](std::string value) {
    cards::ui::afterThisHandler(*this, [this, value] { load_->applyScannerSignalsSort(value); });
  };
  auto* dropdown = Gtk::make_managed<common::ui::CompactDropdown>(sort, screen);
  // The box scales its bounds on wide layouts itself.
  auto* box = Gtk::make_managed<common::ui::FilterFieldBox>(*dropdown, 72, 142,
                                                            text(st::kSignalsSortHint), screen);
  box->set_tooltip_text(text(st::kSignalsSortHint));
  add(box);
  // The narrow layout leaves this copy of the actions out and keeps just the one in the panel's
  // trailing place.
  if (ownActions && !narrow_) add(Gtk::manage(headerActions("-row").release()));

  common::ui::CollapsibleControlsPanel::Config config;
  config.title = text(st::kSignalsFilterTitle);
  config.summary = filterSummary(state.symbol, state.sort, lang);
  // The box is given away here. `add` refers to the same pointer, so further controls have to be
  // added above this line.
  config.controls = std::move(controls);
  if (ownActions) config.trailing = headerActions("");
  config.toggleKey = "scanner-signals-filter-toggle";
  config.maximumWidth = 600;
  config.modals = &scope_.modals;
  config.selectors.push_back(std::move(symbol));
  auto* panel = Gtk::make_managed<common::ui::CollapsibleControlsPanel>(std::move(config));
  panel->set_name("scanner-signals-filters");
  return panel;
}

Gtk::Widget* ScannerSignalsCard::legendBlock(const std::vector<ScannerSignalRow>& rows) {
  const auto& state = load_->state();
  // Stays null without rows; the strip is still made then, because it also carries the time of the
  // last refresh.
  Gtk::FlowBox* legend = nullptr;
  if (!rows.empty()) {
    legend = Gtk::make_managed<Gtk::FlowBox>();
    legend->set_name("scanner-signals-legend");
    legend->set_selection_mode(Gtk::SELECTION_NONE);
    legend->set_column_spacing(10);
    legend->set_row_spacing(4);
    legend->set_max_children_per_line(4);
    legend->set_homogeneous(false);
    const auto labels = signalLegendLabels(trendTotals(rows), language());
    // Labels and kinds are matched by position alone, so this order has to be that of
    // signalLegendLabels(): a swapped pair would put a colour beside the wrong count.
    const std::pair<SignalTrend, const char*> kinds[] = {{SignalTrend::bullish, "bullish"},
                                                         {SignalTrend::bearish, "bearish"},
                                                         {SignalTrend::neutral, "neutral"},
                                                         {SignalTrend::mixed, "mixed"}};
    for (std::size_t i = 0; i < 4; ++i) {
      auto* item =
          common::ui::legendDotItem(common::ui::cssColour(colours_.of(kinds[i].first)), labels[i]);
      item->set_name(std::string("scanner-signals-legend-") + kinds[i].second);
      legend->add(*item);
    }
  }
  common::ui::CardControlsRow::Settings settings;
  settings.showControls = load_->effectiveShowLegend();
  if (state.answer && state.answer->is_object()) {
    const auto& stamp = common::memberOrNull(*state.answer, "last_updated");
    // With rows on show the time is set even from a null stamp; with neither rows nor a stamp it
    // is left unset.
    if (!rows.empty() || !stamp.is_null()) settings.lastRefreshed = common::textForm(stamp);
  }
  settings.lastRefreshedLabel = text(common::ui::control_texts::kLastRefreshed);
  settings.controls = legend;
  settings.maximumWidth = 600;
  const double screen = common::ui::windowWidthOf(*this).value_or(1024);
  auto* strip = Gtk::make_managed<common::ui::CardControlsRow>(settings, screen);
  strip->set_name("scanner-signals-legend-block");
  return strip;
}

// Takes the rows by value because the table puts them in an order of its own; the caller's list
// stays as it was.
Gtk::Widget* ScannerSignalsCard::table(std::vector<ScannerSignalRow> rows) {
  const auto& state = load_->state();
  rows = sortScannerSignalRowsForTable(std::move(rows), state.sort);
  // One scale for the whole table: each bar is painted against the largest row total and not
  // against its own, so the bar lengths can be compared between rows.
  const auto largest = largestRowTotal(rows);
  const auto muted = secondaryText();
  const auto lang = language();
  auto* list = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  list->set_name("scanner-signals-table");
  list->set_margin_start(12);
  list->set_margin_end(12);
  list->set_margin_top(6);
  list->set_margin_bottom(6);
  const double small = common::scaledFontSize(narrow_, 11);
  const double body = common::scaledFontSize(narrow_, 12);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    if (i > 0) list->pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    line->set_name("scanner-signals-row:" + row.symbol);
    line->set_margin_top(6);
    line->set_margin_bottom(6);
    // The number is the place in the sorted table, counted from 1, and so changes with the sort
    // order.
    auto* position = plainLabel(std::to_string(i + 1), fontCss(small, 400, muted));
    position->set_size_request(22, -1);
    position->set_xalign(0);
    line->pack_start(*position, Gtk::PACK_SHRINK);

    // Symbol 3, bar 6 and counts 3 shares of the free width.
    auto* shares = Gtk::make_managed<Gtk::Grid>();
    // The spans 3, 6 and 3 make twelve equal columns, so 240 pixels split into 60, 120 and 60.
    // Without equal columns each row would divide its width by its own contents and the bars would
    // not line up.
    shares->set_column_homogeneous(true);
    shares->set_hexpand(true);
    auto* symbol = plainLabel(
        common::displayText(row.symbol),
        "font-weight: 600; font-size: " + std::to_string(static_cast<int>(body)) + "px;");
    symbol->set_xalign(0);
    symbol->set_ellipsize(Pango::ELLIPSIZE_END);
    // Keeps a long symbol from asking for width and pushing the columns apart; it is cut with an
    // ellipsis instead.
    symbol->set_max_width_chars(1);
    symbol->set_hexpand(true);
    shares->attach(*symbol, 0, 0, 3, 1);

    auto* bar = Gtk::make_managed<Gtk::DrawingArea>();
    bar->set_name("scanner_signals_bar_" + row.symbol);
    bar->set_size_request(-1, static_cast<int>(common::scaledDimension(narrow_, 12)));
    bar->set_valign(Gtk::ALIGN_CENTER);
    bar->set_hexpand(true);
    bar->set_tooltip_text(scannerSignalTooltip(row, lang));
    const auto parts = stackedCountParts(row, largest);
    // Copied into the draw handler below, which runs long after `row` and `parts` are gone. The
    // drawing area itself can be captured as a pointer, because the handler belongs to it.
    const std::vector<std::pair<double, common::paint::Colour>> counts = {
        {static_cast<double>(parts.bullish), colours_.up},
        {static_cast<double>(parts.bearish), colours_.down},
        {static_cast<double>(parts.neutralAndRest), colours_.neutral}};
    bar->signal_draw().connect([bar, counts, largest](const Cairo::RefPtr<Cairo::Context>& cr) {
      common::paint::paintProportionalBar(cr->cobj(), bar->get_allocated_width(),
                                          bar->get_allocated_height(), counts,
                                          static_cast<double>(largest));
      return true;
    });
    shares->attach(*bar, 3, 0, 6, 1);

    auto* numbers = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    numbers->set_halign(Gtk::ALIGN_END);
    numbers->set_margin_start(10);
    numbers->pack_start(
        *plainLabel("▲" + std::to_string(row.bullish), fontCss(small, 400, colours_.up)),
        Gtk::PACK_SHRINK);
    numbers->pack_start(
        *plainLabel("▼" + std::to_string(row.bearish), fontCss(small, 400, colours_.down)),
        Gtk::PACK_SHRINK);
    const auto net = netCount(row);
    // The sign picks colour and prefix: 3 is shown as "+3" in the rising colour, -2 as "-2" in the
    // falling one and 0 as a plain muted "0". The minus comes from to_string, so only the plus is
    // added.
    const auto netColour = net > 0 ? colours_.up : net < 0 ? colours_.down : muted;
    auto* netLabel =
        plainLabel((net > 0 ? "+" : "") + std::to_string(net), fontCss(body, 700, netColour));
    netLabel->set_name("scanner-signals-net:" + row.symbol);
    netLabel->set_xalign(1);
    // A common least width with right alignment keeps the net counts in one column, whether they
    // read "0" or "+12".
    netLabel->set_size_request(static_cast<int>(common::scaledDimension(narrow_, 42)), -1);
    numbers->pack_start(*netLabel, Gtk::PACK_SHRINK);
    shares->attach(*numbers, 9, 0, 3, 1);
    line->pack_start(*shares, Gtk::PACK_EXPAND_WIDGET);

    // The dot follows the trend given in the row and not the net count, so its colour may differ
    // from that of the number beside it.
    auto* trend = dot(8, colours_.of(signalTrendOf(row.trend)));
    trend->set_margin_start(6);
    line->pack_start(*trend, Gtk::PACK_SHRINK);
    list->pack_start(*line, Gtk::PACK_SHRINK);
  }
  auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroller->set_name("scanner-signals-table-scroll");
  // Rows fit the width and scroll only downwards, which gives the shared columns a definite width
  // to divide.
  scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroller->set_vexpand(true);
  common::ui::addScrolled(*scroller, *list);
  return scroller;
}

Gtk::Widget* ScannerSignalsCard::chart(const std::vector<ScannerSignalRow>& rows) {
  const auto& state = load_->state();
  SignalChartLook look;
  look.trends = colours_;
  look.secondaryText = secondaryText();
  // Keeps the red, green and blue of the secondary text and replaces its alpha with 0x33, which is
  // 51 of 255 or one fifth: 0xB2FFFFFF becomes 0x33FFFFFF.
  look.grid = (look.secondaryText & 0x00FFFFFF) | 0x33000000;
  look.narrow = narrow_;
  std::vector<std::string> tooltips;
  tooltips.reserve(rows.size());
  // The tooltips are made in the order of `rows`, the same list the chart model gets below.
  // Sorting or filtering one without the other would put a tooltip on the wrong bar.
  for (const auto& row : rows) tooltips.push_back(scannerSignalTooltip(row, language()));
  auto* view = Gtk::make_managed<common::ui::BarChartView>();
  view->set_name("scanner-signals-chart");
  view->canvas().set_name("scanner-signals-chart-canvas");
  // The canvas is a drawing without text of its own for assistive tools, so it gets a translated
  // name.
  view->canvas().get_accessible()->set_name(text(st::kSignalsBarView));
  view->setChart(scannerSignalsChartModel(rows, state.sort, look), std::move(tooltips),
                 signalChartPlotWidth(rows.size(), 0));
  view->set_vexpand(true);
  return view;
}

}  // namespace scanner::ui
