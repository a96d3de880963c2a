/*
 * Draws the card from the state held by load_ and turns taps into calls on it. Handlers do not
 * edit the drawn widgets: they change the load's state, its observer raises changes_ and schedules
 * later_, and the redraw makes the whole content anew. What must survive a redraw, such as the
 * opened rows and the scroll position, is therefore kept or carried over by the card. Work that
 * would replace a control from within its own handler waits for the idle loop and checks lifetime_
 * first, since the card may be gone by then.
 */
#include "analytics/confirmation/ui/market_confirmation/market_confirmation_card.h"

#include <algorithm>

#include "analytics/confirmation/market_confirmation/confirmation_summary.h"
#include "analytics/confirmation/ui/market_confirmation/confirmation_candidate_row.h"
#include "analytics/confirmation/ui/market_confirmation/confirmation_card_texts.h"
#include "analytics/confirmation/ui/market_confirmation/confirmation_controls.h"
#include "analytics/confirmation/ui/market_confirmation/confirmation_filter_sheet.h"
#include "cards/ui/busy_indicator.h"
#include "cards/ui/card_header_row.h"
#include "cards/ui/card_rebuild.h"
#include "cards/ui/dashboard_row_frame.h"
#include "cards/ui/server_card_frame.h"
#include "cards/ui/widget_card_collection.h"
#include "common/markets/dashboard_symbols.h"
#include "common/texts/error_localizer.h"
#include "common/ui/controls/accessible_names.h"
#include "common/ui/controls/cards/bull_bear_summary_panel.h"
#include "common/ui/controls/cards/card_controls.h"
#include "common/ui/controls/cards/collapsible_controls_panel.h"
#include "common/ui/pickers/compact_selector.h"
#include "common/ui/shell/layout_context.h"
#include "common/ui/shell/session_preference_scope.h"

namespace confirmation::ui {
namespace {

namespace ct = card_texts;
// One id serves the header, its layout key and the candidate list, so a change here reaches all
// three.
constexpr char kCardId[] = "market_confirmation";
// The muted grey the cards' secondary values read in on both themes.
constexpr common::Argb kSecondaryText = 0xFF9AA3AD;

// The label wraps to at most `lines` lines and then ends in an ellipsis. GTK heeds the line limit
// only on a label that both wraps and ellipsizes, so all three settings belong together.
Gtk::Label* dimLabel(const std::string& words, int lines) {
  auto* label = Gtk::make_managed<Gtk::Label>(words);
  label->set_xalign(0);
  label->set_line_wrap(true);
  label->set_lines(lines);
  label->set_ellipsize(Pango::ELLIPSIZE_END);
  label->get_style_context()->add_class("dim-label");
  return label;
}

}  // namespace

// Looks the text up through the scope on each call, so the card keeps no reference to the
// localizations here.
std::string MarketConfirmationCard::text(const ::texts::TextRow& row) const {
  return std::string(common::ui::localizationsOf(scope_).text(row));
}

// The order matters: load_ and colors_ must be set before redraw() at the end, because the header
// and the body read both. That first drawing shows a state for which no load has been started yet.
MarketConfirmationCard::MarketConfirmationCard(common::ui::AppScope& scope, Hosting hosting,
                                               const MarketConfirmationConfig& config)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0), scope_(scope), hosting_(std::move(hosting)) {
  set_name("market-confirmation-card");
  // Filled by position, so the values must stay in the order in which Services expects them.
  MarketConfirmationLoad::Services services{core::SessionApi(scope.states.session),
                                            scope.clock,
                                            scope.foreground,
                                            hosting_.preferences,
                                            common::ui::preferenceScope(scope.states.session),
                                            hosting_.sharedSymbol,
                                            hosting_.linkedCoin,
                                            hosting_.onLoadingChanged};
  load_ = std::make_unique<MarketConfirmationLoad>(std::move(services), config);
  // The count rises at once while the redraw comes later. List items asked for in between compare
  // counts and so notice that their rows are out of date.
  loadChanges_ = load_->observe([this] {
    ++changes_;
    later_.schedule();
  });
  // The first load after the card's first frame.
  firstShown_ = signal_map().connect([this] {
    // A card can be hidden and mapped again; disconnecting here keeps a later map from starting
    // the load a second time.
    firstShown_.disconnect();
    // Low priority ranks behind GTK's own resizing and drawing, so the card is painted before the
    // load begins.
    Glib::signal_idle().connect_once(
        [this, alive = lifetime_.watch()] {
          if (!alive.expired()) load_->start();
        },
        Glib::PRIORITY_LOW);
  });
  // Across 600 px of the window the chips, the filter block and the rows change their form.
  sizeWatch_ = signal_size_allocate().connect([this](Gtk::Allocation&) {
    // This runs on every allocation, so it acts only when the form differs from the one drawn:
    // going from 640 to 590 schedules a redraw, going from 640 to 610 does not. It schedules
    // instead of drawing because children should not be replaced in the middle of an allocation.
    if (content_ && narrow() != drawnNarrow_) later_.schedule();
  });
  // Reads the colours again when they change; the chips, rows and legend get them only while being
  // drawn, hence the redraw.
  colours_ = std::make_unique<common::ui::ColorScopeDependency>(
      *this, [this](common::ChartColorPreferences*) {
        colors_ = common::ui::colorSetOf(*this);
        later_.schedule();
      });
  colors_ = common::ui::colorSetOf(*this);
  redraw();
}

// Ends the scheduled redraw, the size and map handlers and the colour watch before the members
// they use are destroyed. Idle callbacks that capture the card are not cancelled here; they test
// lifetime_ instead.
MarketConfirmationCard::~MarketConfirmationCard() {
  later_.cancel();
  sizeWatch_.disconnect();
  firstShown_.disconnect();
  colours_.reset();
}

// The load counts generations from the card's creation: for a card made at 7, a call with 7 passes
// on 0 and a call with 8 passes on 1.
void MarketConfirmationCard::setRefreshGeneration(int generation) {
  // The value the card was made with asks for nothing: the first load is the card's own.
  load_->setRefreshGeneration(generation - hosting_.refreshGeneration);
}

// Goes by the window's width, not the card's. While that width is unknown, 1280 stands in and the
// card counts as wide. 599 is narrow, 600 is not.
bool MarketConfirmationCard::narrow() const {
  return common::ui::windowWidthOf(*this).value_or(1280) < kConfirmationWideScreen;
}

void MarketConfirmationCard::redraw() {
  // This drawing reads the newest state, so a redraw still waiting would only repeat it.
  later_.cancel();
  // The focus goes back once the new controls are mapped.
  cards::ui::keepingFocus(*this, [this] { replaceContent(); }, {.whenMapped = true});
}

// Builds the new content beside the old and carries the list's scroll position across. The
// position has to be read first, while list_ still points at the old list.
void MarketConfirmationCard::replaceContent() {
  const double scrolled = list_ ? list_->get_vadjustment()->get_value() : 0;
  // list_ points into the content about to go. candidatesView() sets it again only when it draws a
  // list, so it stays null for the summary, loading, error and no-match forms.
  list_ = nullptr;
  // Recorded for the size handler, which compares the window against the form last drawn.
  drawnNarrow_ = narrow();
  // This only takes the old column out of the card; content_ still owns it, and it is destroyed
  // when the new column is assigned below.
  if (content_) remove(*content_);
  auto column = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  column->set_name("market-confirmation-content");
  if (hosting_.framed) {
    column->set_border_width(12);
  } else {
    column->pack_start(*header(), Gtk::PACK_SHRINK);
  }
  column->pack_start(*body(), Gtk::PACK_EXPAND_WIDGET);
  pack_start(*column, Gtk::PACK_EXPAND_WIDGET);
  column->show_all();
  content_ = std::move(column);
  if (list_ && scrolled > 0) {
    auto adjustment = list_->get_vadjustment();
    // The new list has no scroll range until it is laid out, and a value set now would be clamped
    // to the empty range. The callback holds its own reference to the adjustment and does not
    // touch the card, so it needs no lifetime_ test.
    Glib::signal_idle().connect_once([adjustment, scrolled] { adjustment->set_value(scrolled); });
  }
}

// Drawn only when the card is not framed by its host.
Gtk::Widget* MarketConfirmationCard::header() {
  const auto& state = load_->state();
  cards::ui::CardHeaderActions actions;
  actions.card = kCardId;
  actions.guideId = "market-confirmation-insights";
  actions.guideTitle = text(ct::kTitle);
  actions.layoutKey = kCardId;
  actions.legendShown = state.showLegend;
  // Reads the state at the time of the tap, not the one the header was drawn from, so it flips the
  // present setting.
  actions.toggleLegend = [this] { load_->setShowLegend(!load_->state().showLegend); };
  // Without a host callback the action stays empty. With one, the host gets a snapshot taken at
  // the tap.
  if (hosting_.onOpenFullScreen)
    actions.openFullScreen = [this] { hosting_.onOpenFullScreen(load_->snapshot()); };
  actions.refresh = [this] {
    // A refresh tapped while a load is running is dropped, so the two do not overlap.
    if (!load_->state().loading) load_->load(false);
  };
  actions.loading = state.loading;
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  box->pack_start(
      *cards::ui::cardHeaderRow(kCardId, text(ct::kTitle),
                                cards::ui::cardHeaderActions(scope_, &hosting_.layouts, actions)),
      Gtk::PACK_SHRINK);
  auto* subtitle = dimLabel(text(ct::kSubtitle), narrow() ? 2 : 4);
  subtitle->set_name("market-confirmation-subtitle");
  box->pack_start(*subtitle, Gtk::PACK_SHRINK);
  return box;
}

// Puts the view switch, the chips and filter block (Candidates only), the legend, the chosen view
// and the disclaimer one below the other. Loading and error forms replace only the view, so the
// switch and the filters remain usable meanwhile.
Gtk::Widget* MarketConfirmationCard::body() {
  const auto& state = load_->state();
  const auto language = common::ui::localizationsOf(scope_).language();
  const bool wide = !narrow();
  auto* body = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  body->set_name("market-confirmation-body");
  // The control rows stand clear of the full-screen host's floating buttons.
  const auto framedRow = [](Gtk::Widget* row) {
    auto holder = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    holder->pack_start(*row, Gtk::PACK_SHRINK);
    return Gtk::make_managed<cards::ui::DashboardRowFrame>(std::move(holder));
  };
  body->pack_start(
      *framedRow(buildConfirmationViewSwitch(
          state.view, language, [this](MarketConfirmationView view) { load_->setView(view); })),
      Gtk::PACK_SHRINK);
  const bool candidates = state.view == MarketConfirmationView::Candidates;
  if (candidates) {
    auto chips = confirmationStatusChips(state, wide, language, colors_);
    for (auto& chip : chips) {
      // Copied out of the chip, because the tap handler outlives this loop and the chips are moved
      // into the strip.
      const auto [direction, status] = stripChipFilter(chip);
      // The filters are read at the tap, so a toggle starts from what is set then. Both are
      // written back because a tap on one kind of chip can clear the other kind.
      chip.onTap = [this, direction, status] {
        const auto& now = load_->state();
        const auto next = afterStripTap({now.directionFilter, now.statusFilter}, direction, status);
        load_->setDirectionFilter(next.direction);
        load_->setStatusFilter(next.status);
      };
    }
    body->pack_start(*buildConfirmationStatusStrip(std::move(chips), wide), Gtk::PACK_SHRINK);
    body->pack_start(*framedRow(filterBar()), Gtk::PACK_SHRINK);
  }
  body->pack_start(*buildConfirmationLegend(state, language, colors_,
                                            common::ui::windowWidthOf(*this).value_or(1280)),
                   Gtk::PACK_SHRINK);
  body->pack_start(*(candidates ? candidatesView() : summaryView()), Gtk::PACK_EXPAND_WIDGET);
  body->pack_start(*disclaimer(), Gtk::PACK_SHRINK);
  return body;
}

// Returns what to show in place of a view, or null when the view should draw itself. A held answer
// wins, so a reload or a failed refresh leaves the earlier rows on screen. Loading is tested
// before the error, so a retry shows the spinner and not the old message. With no answer, no load
// and no error, the view draws over the empty state.
Gtk::Widget* MarketConfirmationCard::loadState() {
  const auto& state = load_->state();
  if (state.answer) return nullptr;
  if (state.loading) {
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    box->set_name("market-confirmation-loading");
    auto* spinner = cards::ui::busyIndicator("", 24, text(ct::kTitle));
    spinner->set_valign(Gtk::ALIGN_CENTER);
    spinner->set_halign(Gtk::ALIGN_CENTER);
    box->pack_start(*spinner, Gtk::PACK_EXPAND_WIDGET);
    return box;
  }
  if (!state.error) return nullptr;
  const auto& texts = common::ui::localizationsOf(scope_);
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  box->set_name("market-confirmation-error");
  box->set_valign(Gtk::ALIGN_CENTER);
  auto* icon = Gtk::make_managed<Gtk::Image>();
  icon->set_from_icon_name("network-offline-symbolic", Gtk::ICON_SIZE_DIALOG);
  icon->set_pixel_size(36);
  box->pack_start(*icon, Gtk::PACK_SHRINK);
  auto* message = Gtk::make_managed<Gtk::Label>(::texts::localizeErrorMessage(texts, *state.error));
  message->set_name("market-confirmation-error-text");
  message->set_line_wrap(true);
  message->set_justify(Gtk::JUSTIFY_CENTER);
  box->pack_start(*message, Gtk::PACK_SHRINK);
  auto* retry = Gtk::make_managed<Gtk::Button>(text(ct::kRetry));
  retry->set_name("market-confirmation-retry");
  retry->set_image_from_icon_name("view-refresh-symbolic", Gtk::ICON_SIZE_BUTTON);
  retry->set_always_show_image(true);
  retry->set_halign(Gtk::ALIGN_CENTER);
  retry->signal_clicked().connect([this] { load_->load(false); });
  box->pack_start(*retry, Gtk::PACK_SHRINK);
  return box;
}

// Turns the summary entries into the panel's rows. The panel only shows them; the chosen side and
// an opened entry go back to load_.
Gtk::Widget* MarketConfirmationCard::summaryView() {
  if (auto* state = loadState()) return state;
  const auto& texts = common::ui::localizationsOf(scope_);
  const auto language = texts.language();
  const auto& card = load_->state();
  common::ui::BullBearSummaryPanel::Config config;
  config.keyPrefix = "market-confirmation";
  config.selectedSide = card.summarySide;
  config.onSideChange = [this](const std::string& side) { load_->setSummarySide(side); };
  // Both sides are filled on each drawing, whichever is selected. `side` is a copy, so the tap
  // handlers can keep it after the loop.
  for (const std::string side : {"BULLISH", "BEARISH"}) {
    auto& rows = side == "BULLISH" ? config.bullishRows : config.bearishRows;
    for (const auto& entry : buildConfirmationSummary(card, side)) {
      const auto values = confirmationSummaryRowValues(entry, side, language, colors_);
      common::ui::SummarySideRow row;
      row.title = values.title;
      // An entry without a timeframe leaves the subtitle, and the row's timeframe further down,
      // unset and not blank.
      if (!values.timeframe.empty()) row.subtitle = values.timeframe;
      row.badges.push_back({values.statusLabel, values.statusColour, true});
      row.metrics.push_back({values.scoreLabel, values.scoreText, values.sideColour});
      row.metrics.push_back(
          {values.confirmationsLabel, values.confirmationsText, values.sideColour});
      // No opposing reading reads in the secondary text's colour, which the theme decides.
      row.metrics.push_back({values.opposingLabel, values.opposingText,
                             values.opposingWarns ? values.opposingColour : kSecondaryText});
      row.extra =
          common::ui::SummaryMetric{values.timeframesLabel, values.timeframesText, kSecondaryText};
      row.showOpenInChart = true;
      if (!values.timeframe.empty()) row.timeframe = values.timeframe;
      // Keeps copies of the symbol and the side, since the entry is gone by the time of a tap.
      row.onTap = [this, symbol = entry.symbol, side] {
        // After the tap's own handler: the panel goes with the redraw.
        Glib::signal_idle().connect_once([this, symbol, side, alive = lifetime_.watch()] {
          if (alive.expired()) return;
          load_->openSummaryEntry(symbol, side);
        });
      };
      rows.push_back(std::move(row));
    }
  }
  // These functions keep a reference to the localizations, which must therefore outlive the panel.
  config.bullishLabel = [&texts](int n) { return common::ui::topBullishLabel(texts, n); };
  config.bearishLabel = [&texts](int n) { return common::ui::topBearishLabel(texts, n); };
  config.helpText = confirmationSummaryAboutText(card.minConfirmations, language);
  config.emptyText = std::string(confirmationSummaryEmptyText(language));
  config.modals = &scope_.modals;
  return Gtk::make_managed<common::ui::BullBearSummaryPanel>(std::move(config), texts);
}

// Lists the rows that pass the filters, made one by one on request from the collection.
Gtk::Widget* MarketConfirmationCard::candidatesView() {
  if (auto* state = loadState()) return state;
  const auto rows = filteredConfirmationRows(load_->state());
  // When the filters leave nothing, a message takes the list's place and list_ stays null, so the
  // next redraw has no scroll position to restore.
  if (rows.empty()) {
    auto* none = Gtk::make_managed<Gtk::Label>(text(ct::kNoMatch));
    none->set_name("market-confirmation-no-match");
    none->set_line_wrap(true);
    none->set_justify(Gtk::JUSTIFY_CENTER);
    return none;
  }
  const bool isNarrow = narrow();
  const auto language = common::ui::localizationsOf(scope_).language();
  cards::ui::WidgetCardCollection::Config config;
  config.cardKey = kCardId;
  config.itemCount = rows.size();
  config.padding = isNarrow ? 5 : 8;
  config.batch = kCandidatesBatch;
  // Copies the vector of pointers, not the rows themselves, together with the present change
  // count. If the list was drawn at count 4 and the load has changed since, changes_ is 5 and an
  // empty box is returned.
  config.item = [this, rows, isNarrow, language,
                 drawn = changes_](std::size_t index) -> std::unique_ptr<Gtk::Widget> {
    // The rows point into the answer held when the list was drawn: after any change (a redraw
    // is on its way) they are not read.
    if (drawn != changes_ || index >= rows.size()) return std::make_unique<Gtk::Box>();
    const auto& row = *rows[index];
    // A missing symbol or timeframe becomes an empty part of the key. Rows with the same pair
    // share one key, and so their open state. The set belongs to the card, so an opened row is
    // open again after a redraw.
    const std::string key =
        "market-confirmation:" + row.symbol.value_or("") + ":" + row.timeframe.value_or("");
    return buildConfirmationRowSafely(row, language, colors_, isNarrow, expanded_.contains(key),
                                      [this, key](bool open) {
                                        if (open)
                                          expanded_.insert(key);
                                        else
                                          expanded_.erase(key);
                                      });
  };
  const int gap = isNarrow ? 5 : 8;
  config.separator = [gap] {
    auto space = std::make_unique<Gtk::Box>();
    space->set_size_request(-1, gap);
    return space;
  };
  auto* collection =
      Gtk::make_managed<cards::ui::WidgetCardCollection>(hosting_.layouts, std::move(config));
  // A long list must not stretch the card to its full length; it takes the height left over and
  // scrolls inside it.
  collection->set_propagate_natural_height(false);
  collection->set_vexpand(true);
  // Not owned; kept so that replaceContent() can read and restore the scroll position.
  list_ = collection;
  return collection;
}

// Each entry is a value and its label. Unlike the sheet's dropdowns, these ask for no redraw
// themselves: `chosen` changes the load, and its observer does the rest. An empty pick is ignored.
Gtk::Widget* MarketConfirmationCard::dropdown(
    const std::string& key, const std::string& label,
    std::vector<std::pair<std::string, std::string>> entries, const std::string& value,
    double maximum, std::function<void(const std::string&)> chosen) {
  common::ui::CompactDropdown::Settings settings;
  for (auto& [v, l] : entries) settings.entries.push_back({std::move(v), std::move(l)});
  settings.value = value;
  settings.hint = label;
  settings.key = key;
  settings.label = label;
  settings.width = maximum;
  settings.onChanged = [chosen = std::move(chosen)](std::string picked) {
    if (!picked.empty()) chosen(picked);
  };
  const double width = common::ui::windowWidthOf(*this).value_or(1280);
  auto* control = Gtk::make_managed<common::ui::CompactDropdown>(settings, width);
  return Gtk::make_managed<common::ui::FilterFieldBox>(*control, 72, maximum, label, width);
}

// Builds the symbol selector and the two dropdowns, and wraps them in the block that can fold to a
// summary line.
Gtk::Widget* MarketConfirmationCard::filterBar() {
  const auto& state = load_->state();
  const auto language = common::ui::localizationsOf(scope_).language();
  const auto options = confirmationSymbolOptions(state);
  const auto selected = selectedSymbolOption(state, options);
  common::SelectorOptions symbol;
  symbol.id = "symbol";
  symbol.selected = selected;
  // Put in first by hand, because the options hold coins only.
  symbol.choices.push_back({"ALL", text(ct::kAll)});
  for (const auto& option : options)
    symbol.choices.push_back({option, confirmationDisplaySymbolOf(nlohmann::json(option))});
  // Selecting redraws the card and so destroys this selector; the idle step lets its handler
  // finish first.
  symbol.onChange = [this](const std::string& value) {
    Glib::signal_idle().connect_once([this, value, alive = lifetime_.watch()] {
      if (!alive.expired()) selectConfirmationSymbol(value);
    });
  };
  symbol.tooltip = text(ct::kSymbol);
  symbol.coinSelector = true;

  auto controls = std::make_unique<Gtk::FlowBox>();
  controls->set_name("market-confirmation-filters");
  controls->set_selection_mode(Gtk::SELECTION_NONE);
  controls->set_max_children_per_line(3);
  controls->set_column_spacing(8);
  controls->set_row_spacing(6);
  controls->set_homogeneous(false);
  const auto add = [&controls](Gtk::Widget* widget) {
    auto* child = Gtk::make_managed<Gtk::FlowBoxChild>();
    child->set_can_focus(false);
    child->add(*widget);
    controls->add(*child);
  };
  auto* selector = Gtk::make_managed<common::ui::CompactSelector>(symbol, 36);
  selector->set_name("market-confirmation-symbol:" + selected);
  // The control says what it chooses and what it holds.
  selector->chip().get_accessible()->set_name(
      text(ct::kSymbol) + ": " +
      (selected == "ALL" ? text(ct::kAll) : confirmationDisplaySymbolOf(nlohmann::json(selected))));
  add(selector);
  std::vector<std::pair<std::string, std::string>> minimums;
  for (int minimum : kMinimumChoices)
    minimums.emplace_back(std::to_string(minimum),
                          minimumLabel(common::ui::localizationsOf(scope_), minimum));
  add(dropdown("market-confirmation-minimum", text(ct::kMinimum), std::move(minimums),
               std::to_string(state.minConfirmations), 150, [this](const std::string& picked) {
                 // The pick is matched against the offered numbers, so text that is none of them
                 // sets nothing.
                 for (int minimum : kMinimumChoices)
                   if (std::to_string(minimum) == picked) load_->setMinConfirmations(minimum);
               }));
  std::vector<std::pair<std::string, std::string>> sorts;
  for (auto sort : {MarketConfirmationSort::Strongest, MarketConfirmationSort::Newest,
                    MarketConfirmationSort::Symbol})
    sorts.emplace_back(std::string(confirmationSortName(sort)),
                       std::string(confirmationSortLabel(sort, language)));
  add(dropdown(
      "market-confirmation-sort", text(ct::kSortSummary), std::move(sorts),
      std::string(confirmationSortName(state.sort)), 142, [this](const std::string& picked) {
        // Here an order goes by its name, not by the index the sheet uses. An unknown name falls
        // back to ordering by symbol.
        load_->setSort(confirmationSortFromName(picked).value_or(MarketConfirmationSort::Symbol));
      }));
  controls->show_all();

  common::ui::CollapsibleControlsPanel::Config config;
  config.title = text(ct::kFilterTitle);
  config.summary = confirmationFilterSummary(state, selected, language);
  config.controls = std::move(controls);
  // The sheet is opened from the idle loop, once the tap's handler has returned.
  config.onOpen = [this] {
    Glib::signal_idle().connect_once([this, alive = lifetime_.watch()] {
      if (!alive.expired()) openFilterSheet();
    });
  };
  config.toggleKey = "market-confirmation-mobile-filters";
  // The same 600 as kConfirmationWideScreen, so the block folds where the chips and rows change
  // their form. Changing only one of them would pull these apart.
  config.collapseWidth = 600;
  config.maximumWidth = 600;
  // Moved only now, because the selector and its accessible name above still needed the settings.
  config.selectors.push_back(std::move(symbol));
  config.modals = &scope_.modals;
  auto* panel = Gtk::make_managed<common::ui::CollapsibleControlsPanel>(std::move(config));
  panel->set_name("market-confirmation-filter-bar");
  return panel;
}

Gtk::Widget* MarketConfirmationCard::disclaimer() {
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  row->set_name("market-confirmation-disclaimer");
  auto* icon = Gtk::make_managed<Gtk::Image>();
  icon->set_from_icon_name("dialog-information-symbolic", Gtk::ICON_SIZE_MENU);
  icon->set_pixel_size(14);
  icon->set_valign(Gtk::ALIGN_START);
  icon->get_style_context()->add_class("dim-label");
  common::ui::markDecorative(*icon);
  row->pack_start(*icon, Gtk::PACK_SHRINK);
  row->pack_start(*dimLabel(text(ct::kDisclaimer), 4), Gtk::PACK_EXPAND_WIDGET);
  return row;
}

// Hands the pick to the load in one call. The load was given the shared and the linked coin among
// its services, so this method does not set them itself, as applySheet() does.
void MarketConfirmationCard::selectConfirmationSymbol(const std::string& symbol) {
  load_->selectSymbol(symbol);
}

// Copies the present filters into the sheet's working values and applies them only if the sheet
// closes with "apply".
void MarketConfirmationCard::openFilterSheet() {
  const auto& state = load_->state();
  const auto& texts = common::ui::localizationsOf(scope_);
  const auto language = texts.language();
  const auto options = confirmationSymbolOptions(state);
  ConfirmationSheetValues values;
  // userPickedSymbol keeps its default of false, which lets applySheet() tell an untouched symbol
  // from a chosen one.
  values.status = state.statusFilter;
  values.symbol = selectedSymbolOption(state, options);
  values.minConfirmations = state.minConfirmations;
  // The order travels as a number, and applySheet() casts it back. The enum's values must
  // therefore run from 0 to 2 in the order in which the labels are added below.
  values.sort = static_cast<int>(state.sort);
  ConfirmationFilterSheet::Labels labels;
  labels.status = [language](const std::string& status) {
    return std::string(confirmationStatusLabel(status, language));
  };
  labels.symbol = [](const std::string& symbol) {
    return confirmationDisplaySymbolOf(nlohmann::json(symbol));
  };
  for (auto sort : {MarketConfirmationSort::Strongest, MarketConfirmationSort::Newest,
                    MarketConfirmationSort::Symbol})
    labels.sorts.emplace_back(confirmationSortLabel(sort, language));
  // The working values as the sheet closed; only Apply leaves them.
  auto applied = std::make_shared<std::optional<ConfirmationSheetValues>>();
  auto& modals = scope_.modals;
  // Both callbacks share ownership of `applied`, since they run after this function has returned.
  auto sheet = std::make_unique<ConfirmationFilterSheet>(
      texts, std::move(labels), options, values,
      [&modals, applied](std::optional<ConfirmationSheetValues> result) {
        *applied = std::move(result);
        // The values are stored before closing, because the handler given to present() reads them
        // as soon as the sheet has closed.
        modals.close(*applied ? std::optional<std::string>("apply") : std::nullopt);
      });
  modals.present(common::ui::ModalKind::BottomSheet, std::move(sheet),
                 [this, applied, alive = lifetime_.watch()](std::optional<std::string> result) {
                   // Cancel, a tap outside, Escape, or a card gone meanwhile: nothing changes.
                   if (alive.expired() || result != "apply" || !*applied) return;
                   applySheet(**applied);
                 });
}

// Writes the sheet's values to the load, then to the shared and linked coin. The symbol must be
// settled first, as three of the calls below use it.
void MarketConfirmationCard::applySheet(ConfirmationSheetValues values) {
  if (!values.userPickedSymbol) {
    // The symbol untouched: the shared coin when the card has one, else the card's own.
    const auto* shared = hosting_.sharedSymbol;
    // There may be no shared holder, or one without a coin; either way the coin in the load's
    // state is used.
    values.symbol = shared && shared->symbol() ? *shared->symbol() : load_->state().symbol;
  }
  // The minimum is set last, so that a load it starts finds the other filters in place.
  load_->setStatusFilter(values.status);
  load_->setSymbol(values.symbol);
  // Keeps the index within the three orders before the cast: 5 becomes 2 and -1 becomes 0.
  load_->setSort(static_cast<MarketConfirmationSort>(std::clamp(values.sort, 0, 2)));
  if (hosting_.sharedSymbol) hosting_.sharedSymbol->setSharedSymbol(values.symbol);
  // The linked coin follows only a symbol chosen in the sheet, while the shared coin is set either
  // way. "Clear filters" counts as choosing, so "ALL" is then passed to both where the card has
  // them.
  if (values.userPickedSymbol && hosting_.linkedCoin)
    hosting_.linkedCoin->selectLinkedCoin(values.symbol);
  // Only a new minimum loads.
  load_->setMinConfirmations(values.minConfirmations);
}

}  // namespace confirmation::ui
