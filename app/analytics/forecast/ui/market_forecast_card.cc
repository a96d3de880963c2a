/*
 * Draws the forecast card as a function of the load's query: each rebuild() has content() prepare
 * a page from that query and make every control and coin block anew. Controls never alter widgets
 * directly; they change the query through changeFilters, and the load's notice then schedules the
 * next rebuild. What must outlive a rebuild stays in members: the open sections in memory_, the
 * request to scroll to the top in scrollTop_, and the coin selector's options, which an idle
 * handler uses to follow the linked coin. scroll_ points into the current content, so it is
 * replaced with it.
 */
#include "analytics/forecast/ui/market_forecast_card.h"

#include <algorithm>
#include <charconv>

#include "analytics/forecast/forecast_format.h"
#include "analytics/forecast/ui/coin_forecast_block.h"
#include "analytics/forecast/ui/forecast_card_texts.h"
#include "analytics/macd/shadow_book_labels.h"
#include "cards/ui/card_rebuild.h"
#include "cards/ui/widget_guide_button.h"
#include "common/json_fields.h"
#include "common/places/time_zone_names.h"
#include "common/texts/placeholder_format.h"
#include "common/ui/controls/cards/card_controls.h"
#include "common/ui/controls/page_bar.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/pickers/compact_selector.h"
#include "common/ui/shell/layout_context.h"

namespace forecast::ui {
namespace {

namespace ct = card_texts;
// Serves as the frame's id and as the end of the name by which rebuild() looks up the Refresh
// button, so both uses must stay equal.
constexpr char kCardId[] = "market_forecast";
// Stands in for the card's width until GTK has allocated one, and is the width handed to the
// drop-downs and their field boxes.
constexpr double kDefaultWidth = 1280;
// The inline header row and the paging bar below the list, with their gaps.
constexpr int kHeaderAndPagingHeight = 110;

// Searches depth first, the root included, and returns the first widget of that name, or null when
// there is none. Callers must test the result.
Gtk::Widget* findNamed(Gtk::Widget& root, const std::string& name) {
  if (root.get_name() == name) return &root;
  if (auto* container = dynamic_cast<Gtk::Container*>(&root))
    for (auto* child : container->get_children())
      if (auto* found = findNamed(*child, name)) return found;
  return nullptr;
}

// The 110 characters cap the label's natural width, so that a long text wraps instead of asking
// for one very wide line.
Gtk::Label* wrapped(const std::string& text, const std::string& name, bool dim = false) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_name(name);
  label->set_xalign(0);
  label->set_line_wrap(true);
  label->set_max_width_chars(110);
  if (dim) label->get_style_context()->add_class("dim-label");
  return label;
}

// The server's facet wins whenever it is an array, even an empty one; otherwise the frames are
// gathered from the trade risks of the page's records. The result has no empty text and no
// duplicates and runs from the shortest frame to the longest.
std::vector<std::string> timeframesOf(const ForecastQuery& query, const ForecastPage& page) {
  std::vector<std::string> frames;
  const auto& facet = common::memberOrNull(query.facets, "timeframes");
  if (facet.is_array()) {
    for (const auto& entry : facet)
      if (entry.is_string()) frames.push_back(entry.get<std::string>());
  } else {
    // A JSON null iterates as empty, so a record without trade risks adds nothing. The string test
    // must come before risk["timeframe"], because indexing a const object needs a key that exists.
    for (const auto* record : page.records)
      for (const auto& risk : common::memberOrNull(*record, "trade_risks"))
        if (common::memberOrNull(risk, "timeframe").is_string())
          frames.push_back(risk["timeframe"].get<std::string>());
  }
  std::erase(frames, std::string());
  // from_chars reads the leading digits and stops at the unit: "15m" gives 15, "4h" gives 4 * 60 =
  // 240 and "1d" gives 1440. A text without leading digits leaves 0 and sorts first.
  const auto minutes = [](const std::string& frame) {
    std::int64_t n = 0;
    std::from_chars(frame.data(), frame.data() + frame.size(), n);
    if (frame.ends_with('d')) return n * 1440;
    if (frame.ends_with('h')) return n * 60;
    return n;
  };
  // A plain text sort would put "15m" before "5m". Being stable, this one keeps frames of equal
  // length, such as "60m" and "1h", in the order they were found.
  std::stable_sort(frames.begin(), frames.end(),
                   [&](const auto& a, const auto& b) { return minutes(a) < minutes(b); });
  // Compares the texts, not the minutes, so "60m" and "1h" both stay. Equal texts need not be
  // neighbours after the sort ("60m", "1h", "60m"), hence the search through all those kept so
  // far.
  std::vector<std::string> unique;
  for (auto& frame : frames)
    if (std::find(unique.begin(), unique.end(), frame) == unique.end()) unique.push_back(frame);
  return unique;
}

// The known books in the order first found, each with its latest label.
std::vector<common::ui::DropdownEntry> booksOf(const ForecastQuery& query, const ForecastPage& page,
                                               ::texts::Language language) {
  std::vector<common::ui::DropdownEntry> books;
  // A key seen again keeps its place in the list and takes the newer label, so the order of the
  // calls below decides which label is shown.
  const auto add = [&](const std::string& key, const nlohmann::json& entry) {
    const auto label = macd::shadowBookLabel(entry, language);
    for (auto& book : books)
      if (book.value == key) {
        book.label = label;
        return;
      }
    books.push_back({key, label});
  };
  const auto& facet = common::memberOrNull(query.facets, "books");
  if (facet.is_array())
    for (const auto& entry : facet)
      if (common::memberOrNull(entry, "book_key").is_string())
        add(entry["book_key"].get<std::string>(), entry);
  // The baseline keys come without an entry, so a minimal one is made to get a label. The record's
  // trade risks follow, and a fuller entry for the same key replaces that label.
  for (const auto* record : page.records) {
    for (const auto& key : shadowBaselineBookKeys(*record))
      add(key, nlohmann::json{{"book_key", key}});
    for (const auto& risk : common::memberOrNull(*record, "trade_risks"))
      if (common::memberOrNull(risk, "book_key").is_string())
        add(risk["book_key"].get<std::string>(), risk);
  }
  return books;
}

}  // namespace

std::string MarketForecastCard::text(const ::texts::TextRow& row) const {
  return std::string(common::ui::localizationsOf(scope_).text(row));
}

// Runs while the arguments of the base class are being made, before any member of the card exists.
// It must therefore use `scope` and not scope_, and may keep `card` for later but not read through
// it.
cards::ui::ServerCardFrame::Config MarketForecastCard::frameConfig(common::ui::AppScope& scope,
                                                                   MarketForecastCard* card,
                                                                   bool inlineCard) {
  Config config;
  config.id = kCardId;
  // In the full-screen page the card gets neither a header nor the two actions, just its id.
  if (!inlineCard) return config;
  const auto& texts = common::ui::localizationsOf(scope);
  const bool fullView = sessionHasFullView(scope.states.session);
  auto* header = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  auto* title = Gtk::make_managed<Gtk::Label>();
  // The title is set as markup for the bold face, so its text is escaped; a bare "&" or "<" would
  // otherwise break the markup.
  title->set_markup("<b>" + Glib::Markup::escape_text(std::string(texts.text(ct::kTitle))) +
                    "</b>");
  title->set_xalign(0);
  title->set_ellipsize(Pango::ELLIPSIZE_END);
  title->set_lines(2);
  header->pack_start(*title, Gtk::PACK_EXPAND_WIDGET);
  header->pack_start(*Gtk::make_managed<cards::ui::WidgetGuideButton>(
                         scope, fullView ? "market-forecast" : "market-forecast-summary",
                         std::string(texts.text(ct::kTitle))),
                     Gtk::PACK_SHRINK);
  config.header = header;
  // load_ is read when the button is pressed, by which time the constructor has made it.
  config.refresh = [card] { card->load_->fetch(); };
  // The load's snapshot becomes the settings of the full-screen card, so it opens from the present
  // state and not from the settings this card began with.
  config.openFullScreen = [card] { card->openFullScreen_(card->load_->snapshot()); };
  return config;
}

// The base class is initialised first, so the test of openFullScreen for the frame happens before
// the callback is moved into its member. From then on openFullScreen_ being set is what marks the
// card as inline.
MarketForecastCard::MarketForecastCard(common::ui::AppScope& scope,
                                       cards::LinkedCoinService* linkedCoin,
                                       const MarketForecastSettings& settings,
                                       OpenFullScreen openFullScreen,
                                       std::optional<double> bodyHeight)
    : CardView(common::ui::localizationsOf(scope),
               frameConfig(scope, this, static_cast<bool>(openFullScreen))),
      scope_(scope),
      linkedCoin_(linkedCoin),
      openFullScreen_(std::move(openFullScreen)),
      bodyHeight_(bodyHeight) {
  // The dashboard gives the inline card its height; full screen it takes the page's.
  if (bodyHeight_ && *bodyHeight_ > 0) set_size_request(-1, static_cast<int>(*bodyHeight_));
  // Relies on the inline frame putting a Gtk::Box first in its column. The cast is unchecked, so a
  // change to that order in the frame has to be matched here.
  header_ = openFullScreen_ ? static_cast<Gtk::Box*>(column().get_children().front()) : nullptr;
  load_ = std::make_unique<MarketForecastLoad>(
      MarketForecastLoad::Services{core::SessionApi(scope.states.session), scope.clock,
                                   scope.foreground, linkedCoin},
      settings);
  // An unmapped card (another section, the page above) waits for its next showing.
  load_->setActive([this] { return get_mapped(); });
  // The subscriptions are declared after load_, so they are destroyed before the load they
  // observe.
  changes_ = load_->observe([this] { scheduleRebuild(); });
  // Sets just the flag; the next rebuild acts on it and clears it.
  scrollChanges_ = load_->observeScrollTop([this] { scrollTop_ = true; });
  if (linkedCoin_) linkedChanges_ = linkedCoin_->observe([this] { scheduleFollow(); });
  rebuildNow();
}

// The idle handler holds a bare `this`, so it has to be cut off before the card goes.
// Disconnecting an empty connection does nothing.
MarketForecastCard::~MarketForecastCard() { followPending_.disconnect(); }

// Several requests before the idle handler runs become one: the first leaves followPending_
// connected and the later ones return at once. Without a linked coin service there is nothing to
// follow.
void MarketForecastCard::scheduleFollow() {
  if (followPending_.connected() || !linkedCoin_) return;
  // After the frame, and never inside the handler that changed the coin.
  followPending_ = Glib::signal_idle().connect([this] {
    // filterRow() sets the options, so a card that has not yet drawn its filters, such as one that
    // is signed out, skips this turn.
    if (symbolOptions_ && linkedCoin_) {
      chart::LinkedCoinView view;
      view.following = linkedCoin_->linkingOn();
      view.linkedCoin = linkedCoin_->linkedCoin();
      follower_.follow(view, &*symbolOptions_, true);
    }
    // Returning false removes the idle source, which lets the next scheduleFollow() connect again.
    return false;
  });
}

void MarketForecastCard::rebuild() {
  // The position must be read before setContent() replaces the scroller. Without one, on the first
  // build or after a signed-out one, the list starts at 0.
  double scrolled = scroll_ ? scroll_->get_vadjustment()->get_value() : 0;
  // A request for the top beats the old position and holds for one rebuild.
  if (scrollTop_) scrolled = 0;
  scrollTop_ = false;
  setRefreshing(load_->query().loading);
  // Full screen has no header of its own. Inline, the header outlives the rebuild, so its Refresh
  // button is updated in place.
  if (header_)
    if (auto* refresh = findNamed(*header_, std::string("card-refresh:") + kCardId))
      refresh->set_sensitive(!load_->query().loading);
  // Once more when the new controls are mapped: a focus given before reaches no assistive
  // technology.
  cards::ui::keepingFocus(*this, [this] { setContent(content()); }, {.whenMapped = true});
  if (scroll_) {
    // The new scroller has no size yet, and an adjustment clamps its value to its range, so the
    // position is put back once idle. The handler holds its own reference to the adjustment, which
    // thus lives on even if another rebuild drops the scroller first.
    auto adjustment = scroll_->get_vadjustment();
    Glib::signal_idle().connect_once([adjustment, scrolled] { adjustment->set_value(scrolled); });
  }
  // The rebuild made new selector options, so the linked coin is compared with them again.
  scheduleFollow();
}

Gtk::Widget* MarketForecastCard::dropdown(
    const std::string& name, const std::string& label, const std::string& current,
    std::vector<common::ui::DropdownEntry> options,
    std::function<void(ForecastQuery&, const std::string&)> set, double maximum) {
  // The empty value stands for "All", so a filter that is not set finds its entry here.
  std::vector<common::ui::DropdownEntry> entries{{"", text(ct::kAll)}};
  for (auto& option : options) entries.push_back(std::move(option));
  const bool known = std::any_of(entries.begin(), entries.end(),
                                 [&](const auto& e) { return e.value == current; });
  // A chosen value that the options no longer hold gets an entry of its own, so the control still
  // shows the filter in force. A horizon is shown as a duration when it can be read as minutes;
  // otherwise the raw text is used.
  if (!known) {
    std::string shown = current;
    if (name == "horizon")
      if (const auto minutes = parseHorizonMinutes(nlohmann::json(current)))
        shown = formatMinutesShort(*minutes);
    entries.push_back({current, shown});
  }
  common::ui::CompactDropdown::Settings settings;
  settings.entries = std::move(entries);
  settings.value = current;
  settings.hint = label;
  // The book filter passes an empty name and so gets no key.
  settings.key = name.empty() ? std::string() : "forecast-filter-" + name;
  settings.label = label;
  // Of the widest extent, 40 pixels are kept back from the control: the default 230 leaves 190 and
  // the book filter's 280 leaves 240.
  settings.width = maximum - 40;
  // `set` writes the one field this control stands for, and the query is changed inside
  // changeFilters so that the load learns of it.
  settings.onChanged = [this, set = std::move(set)](std::string value) {
    load_->changeFilters([&](ForecastQuery& q) { set(q, value); });
  };
  auto* control = Gtk::make_managed<common::ui::CompactDropdown>(settings, kDefaultWidth);
  return Gtk::make_managed<common::ui::FilterFieldBox>(*control, 72, maximum - 40, label,
                                                       kDefaultWidth);
}

Gtk::Widget* MarketForecastCard::filterRow(const ForecastPage& page) {
  const auto& q = load_->query();
  const auto language = common::ui::localizationsOf(scope_).language();
  // Quality and readiness are stored per view, indexed by the view's number. The setters below
  // capture this index by value, so they write to the view the row was drawn for.
  const int open = static_cast<int>(q.view);
  auto* row = Gtk::make_managed<Gtk::FlowBox>();
  row->set_name("forecast-filters");
  row->set_selection_mode(Gtk::SELECTION_NONE);
  row->set_max_children_per_line(8);
  row->set_homogeneous(false);
  const auto add = [row](Gtk::Widget* widget) {
    // The FlowBox would make a focusable child by itself; making it here with focus off lets the
    // Tab key go straight to the control instead of stopping at its wrapper first.
    auto* child = Gtk::make_managed<Gtk::FlowBoxChild>();
    child->set_can_focus(false);
    child->add(*widget);
    row->add(*child);
  };

  // The coin: the dashboard's compact selector, following the linked coin.
  std::vector<std::string> symbols;
  // As with the timeframes, the server's facet wins when it is an array, and the coins of the
  // prepared page are the fallback.
  if (const auto& facet = common::memberOrNull(q.facets, "symbols"); facet.is_array()) {
    for (const auto& s : facet)
      if (s.is_string()) symbols.push_back(s.get<std::string>());
  } else {
    for (const auto& [symbol, horizons] : page.allBySymbol) symbols.push_back(symbol);
  }
  std::sort(symbols.begin(), symbols.end());
  // Added after the sort, so a chosen coin that is missing from the list stands last but can still
  // be shown as selected.
  if (!q.symbol.empty() && std::find(symbols.begin(), symbols.end(), q.symbol) == symbols.end())
    symbols.push_back(q.symbol);
  common::SelectorOptions options;
  options.id = "symbol";
  options.selected = q.symbol;
  options.choices = common::symbolFilterItems(symbols, text(ct::kAll), "");
  options.tooltip = text(ct::kFilterSymbol);
  options.coinSelector = true;
  // The card's own filter changes first, then the linked coin. "All" is empty and is not passed
  // on, since it names no coin to link.
  options.onChange = [this](const std::string& value) {
    load_->changeFilters([&](ForecastQuery& query) { query.symbol = value; });
    if (linkedCoin_ && !value.empty()) linkedCoin_->selectLinkedCoin(value);
  };
  // The follower works on this copy after the row is built, through the same onChange as the
  // selector.
  symbolOptions_ = options;
  auto* selector = Gtk::make_managed<common::ui::CompactSelector>(options);
  selector->set_name("forecast-filter-symbol");
  selector->chip().get_accessible()->set_name(text(ct::kFilterSymbol));
  add(selector);

  std::vector<common::ui::DropdownEntry> horizons;
  // The value is the plain number of minutes as text, the form q.horizon is compared with; the
  // short duration is just its label.
  for (const auto minutes : q.horizons)
    horizons.push_back({std::to_string(minutes), formatMinutesShort(minutes)});
  add(dropdown("horizon", text(ct::kFilterHorizon), q.horizon, horizons,
               [](ForecastQuery& query, const std::string& v) { query.horizon = v; }));
  if (q.fullView)
    add(dropdown("quality", text(ct::kFilterQuality), q.quality[open],
                 {{"PROMISING", std::string(forecastQualityLabel("PROMISING", language))},
                  {"NO_EDGE", std::string(forecastQualityLabel("NO_EDGE", language))},
                  {"INSUFFICIENT_EVIDENCE",
                   std::string(forecastQualityLabel("INSUFFICIENT_EVIDENCE", language))}},
                 [open](ForecastQuery& query, const std::string& v) { query.quality[open] = v; }));
  if (q.fullView && q.view == ForecastView::TradeRisk) {
    auto books = booksOf(q, page, language);
    // A book that is not in the list is passed as empty and shows "All". Passed as it is,
    // dropdown() would add an entry labelled with the raw key.
    const bool known =
        std::any_of(books.begin(), books.end(), [&](const auto& b) { return b.value == q.book; });
    add(dropdown(
        "", text(ct::kFilterBook), known ? q.book : std::string(), books,
        [](ForecastQuery& query, const std::string& v) { query.book = v; }, 280));
  }
  if (q.view == ForecastView::Forecast) {
    add(dropdown("direction", text(ct::kFilterDirection), q.direction,
                 {{"UP", text(ct::kBullish)},
                  {"DOWN", text(ct::kBearish)},
                  {"SIDEWAYS", text(ct::kNeutral)},
                  {"MIXED", text(ct::kMixed)}},
                 [](ForecastQuery& query, const std::string& v) { query.direction = v; }));
    // The thresholds travel as text and are compared as text to find the current entry, so ".5"
    // and "0.5" would count as different values.
    add(dropdown(
        "probability", text(ct::kFilterProbability), q.minimumProbability,
        {{".5", text(ct::kAtLeast50)}, {".6", text(ct::kAtLeast60)}, {".7", text(ct::kAtLeast70)}},
        [](ForecastQuery& query, const std::string& v) { query.minimumProbability = v; }));
  }
  if (q.fullView && q.view == ForecastView::TradeRisk) {
    add(dropdown("trade-direction", text(ct::kFilterTradeDirection), q.tradeDirection,
                 {{"LONG", text(ct::kLong)}, {"SHORT", text(ct::kShort)}},
                 [](ForecastQuery& query, const std::string& v) { query.tradeDirection = v; }));
    std::vector<common::ui::DropdownEntry> frames;
    for (const auto& frame : timeframesOf(q, page)) frames.push_back({frame, frame});
    add(dropdown("timeframe", text(ct::kFilterTimeframe), q.tradeTimeframe, frames,
                 [](ForecastQuery& query, const std::string& v) { query.tradeTimeframe = v; }));
    add(dropdown(
        "rates", text(ct::kFilterRates), q.rateAvailability,
        {{"available", text(ct::kRatesAvailable)}, {"unavailable", text(ct::kUnavailable)}},
        [](ForecastQuery& query, const std::string& v) { query.rateAvailability = v; }));
  }
  // Readiness is offered in the forecast and validation views; trade risk has the availability of
  // rates in its place.
  if (q.view != ForecastView::TradeRisk)
    add(dropdown(
        "readiness", text(ct::kFilterReadiness), q.readiness[open],
        {{"ready", text(ct::kShadowOnly)}, {"unavailable", text(ct::kUnavailable)}},
        [open](ForecastQuery& query, const std::string& v) { query.readiness[open] = v; }));
  if (q.view == ForecastView::Validation)
    add(dropdown("validation", text(ct::kFilterValidation), q.validationMetric,
                 {{"brier", text(ct::kBrierBelow)},
                  {"mae", text(ct::kMaeBelow)},
                  {"coverage_high", text(ct::kCoverageHigh)},
                  {"coverage_low", text(ct::kCoverageLow)}},
                 [](ForecastQuery& query, const std::string& v) { query.validationMetric = v; }));
  return row;
}

Gtk::Widget* MarketForecastCard::pagingBar(const ForecastPage& page) {
  const auto& q = load_->query();
  auto* bar = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  bar->set_name("forecast-pagination");
  auto* rows = wrapped(text(ct::kRowsPerPage), "forecast-rows-per-page");
  rows->set_lines(2);
  bar->pack_start(*rows, Gtk::PACK_SHRINK);
  common::ui::CompactDropdown::Settings size;
  for (const int n : {10, 25, 50}) size.entries.push_back({std::to_string(n), std::to_string(n)});
  size.value = std::to_string(q.pageSize);
  size.key = "forecast-page-size";
  size.label = text(ct::kRowsPerPage);
  size.width = 56;
  size.onChanged = [this](std::string value) {
    // Maps the text back to one of the three sizes offered; anything other than "25" or "50"
    // becomes 10.
    const int n = value == "25" ? 25 : value == "50" ? 50 : 10;
    load_->changeFilters([n](ForecastQuery& query) { query.pageSize = n; });
  };
  auto* sizeControl = Gtk::make_managed<common::ui::CompactDropdown>(size, kDefaultWidth);
  bar->pack_start(*Gtk::make_managed<common::ui::FilterFieldBox>(*sizeControl, 56, 90, std::nullopt,
                                                                 kDefaultWidth),
                  Gtk::PACK_SHRINK);

  const auto [first, last] = forecastPageRange(page.total, page.page, q.pageSize);
  const ::texts::TextParam params[] = {{"first", std::to_string(first)},
                                       {"last", std::to_string(last)},
                                       {"total", std::to_string(page.total)}};
  // Both moves count from the page drawn, captured by value, and not from the query. Two quick
  // presses of Next on page 3 therefore both ask for page 4 instead of skipping to 5.
  auto* moves = Gtk::make_managed<common::ui::PageBar>(
      common::ui::PageBarSetup{.prefix = "forecast",
                               .previousEnd = "-previous-page",
                               .nextEnd = "-next-page",
                               .pageEnd = "-page-summary",
                               .previous = text(ct::kPreviousPage),
                               .next = text(ct::kNextPage),
                               .textFirst = true},
      [this, shown = page.page] {
        load_->changeFilters([shown](ForecastQuery& query) { query.openPage() = shown - 1; },
                             false);
      },
      [this, shown = page.page] {
        load_->changeFilters([shown](ForecastQuery& query) { query.openPage() = shown + 1; },
                             false);
      });
  // Both buttons are off while loading. Otherwise Previous needs a page before this one and Next a
  // page after it, so a single page turns both off.
  moves->showPage(::texts::fillPlaceholders(text(ct::kPageRange), params),
                  !q.loading && page.page > 1, !q.loading && page.page < page.pageCount);
  bar->pack_end(*moves, Gtk::PACK_SHRINK);
  return bar;
}

std::unique_ptr<Gtk::Widget> MarketForecastCard::content() {
  auto root = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  // Cleared before the early return, so that a signed-out card does not keep a pointer to the
  // scroller about to be replaced.
  scroll_ = nullptr;
  if (!load_->signedIn()) return root;
  const auto& q = load_->query();
  const auto page = prepareForecastPage(q);
  const auto& texts = common::ui::localizationsOf(scope_);

  auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroll->set_name("market-forecast:vertical-scroll");
  scroll->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  // The frame packs its content at its natural height: with a fixed card height the list
  // takes what the header and the paging bar leave.
  const bool fixedHeight = bodyHeight_ && *bodyHeight_ > 0;
  // A card height of 600 leaves 600 - 110 = 490 for the list. A height of 200 would leave 90, so
  // the floor of 120 applies.
  const int listHeight =
      fixedHeight ? std::max(120, static_cast<int>(*bodyHeight_) - kHeaderAndPagingHeight) : 0;
  // With a fixed height the minimum and maximum are equal, which pins the list to it. Without one
  // there is no maximum, and the list starts from 520 inline or 640 full screen and may grow with
  // its content.
  scroll->set_min_content_height(fixedHeight ? listHeight : openFullScreen_ ? 520 : 640);
  if (fixedHeight) scroll->set_max_content_height(listHeight);
  scroll->set_propagate_natural_height(!fixedHeight);
  scroll->set_vexpand(true);
  scroll_ = scroll;
  auto* list = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  list->set_name(page.serverPaged ? "forecast-scroll" : "forecast-list");
  // The keyboard's focus brings what it reaches into view.
  list->set_focus_vadjustment(scroll->get_vadjustment());
  const auto theme = forecastThemeOf(*this);
  list->pack_start(*forecastNoteBox(text(ct::kInfoNote), "forecast-info-note", false, theme),
                   Gtk::PACK_SHRINK);

  auto* paragraphs = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  paragraphs->set_name("forecast-how-to-read:expanded");
  int n = 0;
  for (const auto* row : {&ct::kGuide1, &ct::kGuide2, &ct::kGuide3, &ct::kGuide4, &ct::kGuide5})
    paragraphs->pack_start(*wrapped("•  " + text(*row), "forecast-guide-" + std::to_string(++n)),
                           Gtk::PACK_SHRINK);
  // memory_ belongs to the card, so a section the member opened is still open after the content is
  // made again.
  list->pack_start(
      *guardedExpansionSection("forecast-how-to-read", "forecast-how-to-read",
                               text(ct::kGuideTitle), text(ct::kGuideSubtitle),
                               "accessories-dictionary-symbolic", *paragraphs, memory_),
      Gtk::PACK_SHRINK);

  if (q.fullView) {
    auto* views = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    views->set_name("forecast-views");
    views->get_style_context()->add_class("linked");
    const std::pair<ForecastView, const ::texts::TextRow*> kViews[] = {
        {ForecastView::Forecast, &ct::kViewForecast},
        {ForecastView::TradeRisk, &ct::kViewTradeRisk},
        {ForecastView::Validation, &ct::kViewValidation}};
    // Matched to kViews by position, so the two lists must keep the same order and length.
    const char* icons[] = {"weather-few-clouds-symbolic", "security-high-symbolic",
                           "emblem-ok-symbolic"};
    int i = 0;
    for (const auto& [view, row] : kViews) {
      auto* button = Gtk::make_managed<Gtk::ToggleButton>();
      button->set_name("forecast-view:" + std::string(forecastViewRequestValue(view)));
      button->set_image_from_icon_name(icons[i++], Gtk::ICON_SIZE_BUTTON);
      button->set_always_show_image(true);
      if (kDefaultWidth >= 600) button->set_label(text(*row));
      button->set_tooltip_text(text(*row));
      button->get_accessible()->set_name(text(*row));
      // Set before the handler is connected, because set_active() on a toggle button emits
      // "clicked" itself and would run the handler during the build.
      button->set_active(view == q.view);
      button->signal_clicked().connect([this, view = view, button] {
        // Pressing the open view's button has just switched it off, so it is switched on again.
        // That emits "clicked" once more, but the second pass finds the button already active and
        // ends there.
        if (view == load_->query().view) {
          button->set_active(true);
          return;
        }
        // Another view is another list: it starts at its top.
        scrollTop_ = true;
        load_->changeFilters([view](ForecastQuery& query) { query.view = view; }, false);
      });
      views->pack_start(*button, Gtk::PACK_SHRINK);
    }
    list->pack_start(*views, Gtk::PACK_SHRINK);
  }
  list->pack_start(*filterRow(page), Gtk::PACK_SHRINK);
  if (q.fullView && q.view == ForecastView::TradeRisk)
    list->pack_start(
        *forecastNoteBox(text(ct::kTradeRiskNote), "forecast-trade-risk-note", true, theme),
        Gtk::PACK_SHRINK);
  // Loading, a failed refresh and the coin blocks exclude one another: during a load or after an
  // error no block is drawn, while the filters above stay usable.
  if (q.loading) {
    list->pack_start(*Gtk::manage(cards::ui::loadingContent(texts).release()), Gtk::PACK_SHRINK);
  } else if (q.errorText) {
    list->pack_start(*wrapped(text(ct::kRefreshFailed), "forecast-error"), Gtk::PACK_SHRINK);
  } else {
    // Without a payload the status is a JSON null. The conditional yields a temporary, which the
    // reference keeps alive to the end of this block.
    const auto& status = q.payload ? common::memberOrNull(*q.payload, "status") : nlohmann::json();
    const bool disabled = status.is_string() && status == "DISABLED";
    // Says that the filters left nothing, which needs records to filter or a server that did the
    // filtering. An empty server-paged answer thus gets this line and not the status below, unless
    // forecasts are disabled.
    if ((!page.records.empty() || page.serverPaged) && !disabled && page.matching.empty())
      list->pack_start(*wrapped(text(ct::kNoMatch), "forecast-no-match", true), Gtk::PACK_SHRINK);
    if (page.records.empty() && !(page.serverPaged && !disabled))
      list->pack_start(*wrapped(std::string(forecastStatusLabel(status, texts.language())),
                                "forecast-status", true),
                       Gtk::PACK_SHRINK);
    // One block per coin of the page.
    const auto& session = scope_.states.session.fields();
    // A time zone the lookup does not know falls back to UTC, so times can still be written.
    auto zone = common::timeZoneLocation(common::normalizeTimeZoneName(session.timeZone));
    const auto location = zone ? std::move(*zone) : common::TimeZoneLocation::utc();
    BlockDrawing drawing;
    drawing.theme = theme;
    drawing.textScale = forecastTextScale(scope_, *this);
    drawing.tablePixels = common::ui::scaledFontSize(*this, kForecastTableFontSize);
    drawing.titlePixels = common::ui::scaledFontSize(*this, 12);
    // GTK reports a width of 1 before the first allocation, so anything up to 1 is replaced with
    // the default.
    drawing.width = get_allocated_width() > 1 ? get_allocated_width() : kDefaultWidth;
    drawing.memory = &memory_;
    CoinForecastInputs inputs;
    inputs.query = &q;
    // The context holds addresses of locals, the drawing's theme and the location, so it is valid
    // just until content() returns.
    inputs.context = {texts.language(), &drawing.theme, &location, location.name()};
    inputs.answerRecords = &page.records;
    // The prepared rows are passed on when they were made from the very payload now held; rows of
    // an earlier answer would not belong to these records.
    if (q.answerRows && q.answerRows->answer() == q.payload.get())
      inputs.answerRows = q.answerRows.get();
    // Lets the block receive an empty list instead of null for a coin without records. Being
    // static, its address stays valid after this call.
    static const HorizonRecords kNone;
    for (const auto& symbol : page.pageSymbols) {
      const auto* matching = page.matchingOf(symbol);
      const auto* all = page.allOf(symbol);
      inputs.symbol = symbol;
      inputs.records = matching ? matching : &kNone;
      inputs.allRecords = all ? all : &kNone;
      list->pack_start(*buildCoinForecastBlock(inputs, drawing), Gtk::PACK_SHRINK);
    }
  }
  common::ui::addScrolled(*scroll, *list);
  // The list takes the spare height, and the paging bar is packed outside the scroller so that it
  // stays in view.
  root->pack_start(*scroll, Gtk::PACK_EXPAND_WIDGET);
  root->pack_start(*pagingBar(page), Gtk::PACK_SHRINK);
  return root;
}

}  // namespace forecast::ui
