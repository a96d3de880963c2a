/*
 * Draws the feed as one column, the filter block, the legend strip, a separator and the body, from
 * the state that a BreakoutFeedLoad holds. A pick in a control goes through later() to one of the
 * feed's pick methods; a change in the feed reaches the observer, which schedules a redraw, and
 * the redraw reads the state afresh. The filter block and the body are owned outside the column
 * and carried over from one redraw to the next while their signature strings match, whereas the
 * legend strip is made anew. Host changes come in through update(), which stores the parameters
 * before it tells the feed.
 */
#include "analytics/scanner/ui/feed/breakout_feed_card.h"

#include <algorithm>
#include <charconv>

#include <gtkmm.h>

#include "analytics/scanner/feed/breakout_feed_load.h"
#include "analytics/scanner/feed/breakout_feed_texts.h"
#include "analytics/scanner/feed/breakout_feed_words.h"
#include "analytics/scanner/ui/feed/breakout_episode_card.h"
#include "cards/ui/card_rebuild.h"
#include "cards/ui/hours_window_choice.h"
#include "cards/ui/widget_card_collection.h"
#include "common/colors/chart_color_preferences.h"
#include "common/selector_options.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/cards/card_controls.h"
#include "common/ui/controls/cards/collapsible_controls_panel.h"
#include "common/ui/controls/cards/legend_dot_item.h"
#include "common/ui/controls/cards/load_state_stack.h"
#include "common/ui/controls/segmented_choice.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/pickers/compact_selector.h"
#include "common/ui/shell/layout_context.h"

namespace scanner::ui {
namespace {

namespace ft = feed_texts;
// Episodes made at first and at each scroll near the end of the list.
constexpr std::size_t kEpisodeBatch = 40;

}  // namespace

// Members are destroyed in reverse order, so the subscription goes first, then the pending
// rebuild, the body and the filters, and only then the feed and the root they refer to. Keep that
// order when adding a member whose callback captures `this`.
struct BreakoutFeedCard::Impl {
  Impl(common::ui::AppScope& scope, cards::CardServices services,
       BreakoutFeedParameters parameters);

  // The language is looked up at the time of the call and not stored, so a redraw after a language
  // switch writes its texts in the new one.
  std::string text(const ::texts::TextRow& row) const { return std::string(row.form(language())); }
  ::texts::Language language() const { return common::ui::localizationsOf(scope).language(); }
  // The part of the parameters that the feed itself follows. It is read at construction and again
  // in update(), after the new parameters are stored.
  BreakoutFeedHost host() const {
    return {parameters.refreshGeneration, parameters.hostSymbol, parameters.hostTimeframe};
  }
  // A choice arrives from a control that the redraw replaces: acted on after the event.
  void later(std::function<void()> act) { cards::ui::afterThisHandler(root, std::move(act)); }
  // For calls from inside an event, an allocation or the feed's own notice, where replacing
  // widgets at once could remove the one still being handled.
  void scheduleRedraw() { pending.schedule(); }
  // Now, keeping the focus.
  void redraw();
  // Call it through redraw(), which cancels the waiting rebuild and holds the focus; rebuild()
  // alone does neither.
  void rebuild();
  Gtk::Widget* header();
  Gtk::Widget* legend();
  Gtk::Widget* content();
  // Made afresh for each caller: header() uses it once for the selector among the full controls
  // and once for the panel's own selector list.
  common::SelectorOptions symbolOptions();

  common::ui::AppScope& scope;
  cards::CardServices shared;  // the host's store, linked coin and layouts
  BreakoutFeedParameters parameters;
  Gtk::Box root{Gtk::ORIENTATION_VERTICAL, 6};
  std::unique_ptr<BreakoutFeedLoad> feed;
  // The layout of the last rebuild, not the live one. The size handler compares the two to find
  // out whether a redraw is due.
  bool narrow = false;
  // The filter block is kept while what it shows stays the same, and while its sheet is open.
  std::unique_ptr<common::ui::CollapsibleControlsPanel> filters;
  // What the kept filter block was built from. It is written only when a new block is made, so it
  // goes on describing the old block while an open sheet holds that one in place.
  std::string filtersSignature;
  // The episodes are kept while the answer and the layout stay, so a refresh keeps the place the
  // member scrolled to.
  std::unique_ptr<Gtk::Widget> body;
  std::string bodySignature;
  cards::ui::DeferredRebuild pending{[this] { redraw(); }};
  common::Subscription changes;
};

// The feed needs the stored parameters for host(), and the first redraw needs the feed, so the
// feed is made before anything is drawn. That first redraw runs directly, and widget() therefore
// has its content as soon as the constructor returns.
BreakoutFeedCard::Impl::Impl(common::ui::AppScope& scope_, cards::CardServices services_,
                             BreakoutFeedParameters parameters_)
    : scope(scope_), shared(services_), parameters(std::move(parameters_)) {
  root.set_name("breakout-feed-card");
  // The host's client wins, and without one a client is made from the session in the scope. The
  // choice is made once, here.
  auto api = parameters.apiClient ? *parameters.apiClient : core::SessionApi(scope.states.session);
  // The host's callbacks are read when told, so a rebuilt host is the one told.
  BreakoutFeedLoad::Services services{std::move(api),
                                      shared.preferences,
                                      shared.linkedCoin,
                                      [this](bool busy) {
                                        if (parameters.onLoadingChanged)
                                          parameters.onLoadingChanged(busy);
                                      },
                                      [this](const std::string& coin) {
                                        if (parameters.onSymbolChanged)
                                          parameters.onSymbolChanged(coin);
                                      },
                                      [this](const std::string& timeframe) {
                                        if (parameters.onTimeframeChanged)
                                          parameters.onTimeframeChanged(timeframe);
                                      }};
  feed = std::make_unique<BreakoutFeedLoad>(std::move(services), host());
  changes = feed->observe([this] { scheduleRedraw(); });
  // A window that turns narrow or wide lays the controls out again.
  root.signal_size_allocate().connect([this](Gtk::Allocation&) {
    // Allocations come often, but a redraw is due only when the narrow flag flips. rebuild()
    // stores the new value, so the allocations that follow it compare equal and the card does not
    // redraw in a loop.
    if (common::ui::isNarrowLayout(root) != narrow) scheduleRedraw();
  });
  redraw();
}

void BreakoutFeedCard::Impl::redraw() {
  // This redraw already shows the latest state, so one still waiting would only repeat the work.
  pending.cancel();
  cards::ui::keepingFocus(root, [this] { rebuild(); });
}

// Takes the column apart and packs it again from top to bottom. `narrow` is set first because
// header() and content() both put it into their signatures and sizes.
void BreakoutFeedCard::Impl::rebuild() {
  narrow = common::ui::isNarrowLayout(root);
  // The filter block may be kept: it leaves the old column before that column goes.
  for (auto* kept : {static_cast<Gtk::Widget*>(filters.get()), body.get()})
    if (kept)
      if (auto* parent = kept->get_parent()) parent->remove(*kept);
  // get_children() hands back a separate list, so removing while walking it is fine. The managed
  // legend strip and separator die with their removal; the filter block and the body have already
  // left and belong to their unique_ptrs.
  for (auto* child : root.get_children()) root.remove(*child);
  root.pack_start(*header(), Gtk::PACK_SHRINK);
  root.pack_start(*legend(), Gtk::PACK_SHRINK);
  root.pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
  root.pack_start(*content(), Gtk::PACK_EXPAND_WIDGET);
  root.show_all();
}

common::SelectorOptions BreakoutFeedCard::Impl::symbolOptions() {
  const auto& state = feed->state();
  const auto coins = breakoutCoinChoices(state, parameters.hostSymbols);
  common::SelectorOptions options;
  options.id = "symbol";
  // The selected coin and the list of coins both take the host's symbols into account, which is
  // why update() redraws when those change.
  options.selected = shownBreakoutChoices(state, parameters.hostSymbols).symbol;
  options.choices = common::symbolFilterItems(coins, text(ft::kAll));
  options.tooltip = text(ft::kSymbol);
  options.coinSelector = true;
  options.onChange = [this](const std::string& value) {
    // The value is copied into the closure, since the string passed to the handler need not exist
    // any more when the deferred pick runs.
    later([this, value] { feed->pickSymbol(value); });
  };
  return options;
}

// Returns the kept filter block or a new one. The pointer stays owned by `filters`, so the column
// must let go of the block before it is replaced, which rebuild() does before calling this.
Gtk::Widget* BreakoutFeedCard::Impl::header() {
  const auto& state = feed->state();
  const auto& choices = breakoutChoicesOf(state);
  const auto shown = shownBreakoutChoices(state, parameters.hostSymbols);
  const auto coins = breakoutCoinChoices(state, parameters.hostSymbols);
  const auto lang = language();
  const auto summary = breakoutFilterSummary(state, lang);
  // Covers what the controls display: language, layout, summary, the shown choices and the lists
  // to choose from. Windows of 24 and 72 hours, for example, add "24,72,". Anything new that the
  // controls show must be added here, or a kept block goes on showing the old value.
  std::string signature = std::string(::texts::languageTag(lang)) + (narrow ? "|n|" : "|w|") +
                          summary + "|" + shown.symbol + "|" + shown.timeframe + "|" +
                          shown.direction + "|" + shown.status + "|" +
                          std::to_string(shown.windowHours) + "|";
  for (const int w : choices.windowChoices) signature += std::to_string(w) + ",";
  for (const auto* list :
       {&choices.timeframeChoices, &choices.directionChoices, &choices.statusChoices, &coins})
    for (const auto& entry : *list) signature += entry + ",";
  // With its sheet open the block stays even when the signature differs, because a new one would
  // take the sheet's controls away under the member. The stored signature is left alone, so the
  // first redraw after the sheet closes sees the difference and builds a new block.
  if (filters && (filters->sheetOpen() || signature == filtersSignature)) {
    // The controls in an open sheet already show the member's choice.
    filters->setSummary(summary);
    return filters.get();
  }
  // Before the card stands in a window there is no width to read, and 1024 is used in its place.
  const double screen = common::ui::windowWidthOf(root).value_or(1024);
  auto controls = std::make_unique<Gtk::FlowBox>();
  controls->set_name("breakout-feed-controls");
  controls->set_selection_mode(Gtk::SELECTION_NONE);
  controls->set_max_children_per_line(5);
  controls->set_row_spacing(8);
  controls->set_column_spacing(8);
  controls->set_homogeneous(false);
  controls->set_valign(Gtk::ALIGN_CENTER);
  // A flow box wraps what it is given in a child that takes the focus itself. Making that wrapper
  // here, unable to take focus, lets Tab go straight to the control inside it.
  const auto add = [&](Gtk::Widget* widget) {
    auto* child = Gtk::make_managed<Gtk::FlowBoxChild>();
    child->set_can_focus(false);
    child->set_valign(Gtk::ALIGN_CENTER);
    child->add(*widget);
    controls->add(*child);
  };

  auto* coin = Gtk::make_managed<common::ui::CompactSelector>(symbolOptions(), 36);
  coin->set_name("breakout-symbol:" + state.symbol);
  coin->chip().get_accessible()->set_name(text(ft::kSymbol));
  add(coin);

  // Builds one labelled dropdown. `widest` is the outer width and the dropdown's chrome is taken
  // off it for the inner one. `key` carries the value from the feed's state, while `value` is the
  // choice to display, taken from shownBreakoutChoices.
  const auto dropdown = [&](const std::string& key, const ::texts::TextRow& label,
                            std::vector<common::ui::DropdownEntry> entries,
                            const std::string& value, double widest,
                            std::function<void(const std::string&)> pick) {
    common::ui::CompactDropdown::Settings settings;
    settings.entries = std::move(entries);
    settings.value = value;
    settings.hint = text(label);
    settings.label = text(label);
    settings.key = key;
    settings.width = widest - common::ui::kDropdownChrome;
    // `pick` and the chosen text are captured by copy, as both the lambda's parameters and the
    // dropdown may be gone by the time the deferred pick runs.
    settings.onChanged = [this, pick](std::string chosen) {
      later([pick, chosen] { pick(chosen); });
    };
    auto* box = Gtk::make_managed<common::ui::CompactDropdown>(settings, screen);
    box->get_accessible()->set_name(text(label));
    add(Gtk::make_managed<common::ui::FilterFieldBox>(*box, 72, widest, text(label), screen));
  };
  std::vector<common::ui::DropdownEntry> timeframes;
  // A timeframe is its own label. Directions and statuses below pair the raw choice with a
  // translated label, and the raw choice is what the pick methods receive.
  for (const auto& choice : choices.timeframeChoices) timeframes.push_back({choice, choice});
  dropdown("breakout-timeframe:" + state.minTimeframe, ft::kFrom, std::move(timeframes),
           shown.timeframe, 132, [this](const std::string& v) { feed->pickTimeframe(v); });
  std::vector<common::ui::DropdownEntry> directions;
  for (const auto& choice : choices.directionChoices)
    directions.push_back({choice, breakoutDirectionFilterLabel(choice, lang)});
  dropdown("breakout-direction:" + state.direction, ft::kDirection, std::move(directions),
           shown.direction, 132, [this](const std::string& v) { feed->pickDirection(v); });
  std::vector<common::ui::DropdownEntry> statuses;
  for (const auto& choice : choices.statusChoices)
    statuses.push_back({choice, lifecycleLabel(choice, lang)});
  dropdown("breakout-lifecycle:" + state.lifecycleStatus, ft::kStatus, std::move(statuses),
           shown.status, 138, [this](const std::string& v) { feed->pickStatus(v); });

  const auto& windows = choices.windowChoices;
  add(cards::ui::hoursWindowChoice(
      "breakout-window", windows, shown.windowHours, text(ft::kTimeWindow),
      [this](int hours) { later([this, hours] { feed->pickWindow(hours); }); }));

  // The panel gets the full set of controls and also a short list of selectors for coin, timeframe
  // and window. Both sets call the same pick methods; direction and status are found only among
  // the full controls.
  common::ui::CollapsibleControlsPanel::Config config;
  config.title = text(ft::kFilterTitle);
  config.summary = summary;
  config.controls = std::move(controls);
  config.toggleKey = "breakout-feed-filter-toggle";
  config.collapseWidth = 600;
  config.modals = &scope.modals;
  config.selectors.push_back(symbolOptions());
  common::SelectorOptions timeframe;
  timeframe.id = "timeframe";
  timeframe.tooltip = text(ft::kFrom);
  timeframe.selected = shown.timeframe;
  for (const auto& choice : choices.timeframeChoices) timeframe.choices.push_back({choice, choice});
  timeframe.onChange = [this](const std::string& value) {
    later([this, value] { feed->pickTimeframe(value); });
  };
  config.selectors.push_back(std::move(timeframe));
  common::SelectorOptions windowOptions;
  windowOptions.id = "window";
  windowOptions.tooltip = text(ft::kTimeWindow);
  windowOptions.selected = std::to_string(shown.windowHours);
  windowOptions.choices = common::windowChoiceLabel(windows);
  windowOptions.onChange = [this](const std::string& value) {
    int hours = 0;
    // The selector deals in text, the feed in hours. The whole text has to be a number that fits
    // an int: "24" picks 24, while "24h", an empty text or an overflowing number leaves the window
    // as it was.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), hours);
    if (error != std::errc() || end != value.data() + value.size()) return;
    later([this, hours] { feed->pickWindow(hours); });
  };
  config.selectors.push_back(std::move(windowOptions));
  // The previous block, if there was one, is destroyed by this assignment. That is possible here
  // because rebuild() has unparented it and the picks made in it were put off until after their
  // events.
  filters = std::make_unique<common::ui::CollapsibleControlsPanel>(std::move(config));
  filters->set_name("breakout-feed-filters");
  filtersSignature = signature;
  return filters.get();
}

// Made anew on each redraw and managed by the column, so nothing of it needs a signature.
Gtk::Widget* BreakoutFeedCard::Impl::legend() {
  const auto& state = feed->state();
  const auto colours = common::currentColorSet();
  auto* row = Gtk::make_managed<Gtk::FlowBox>();
  row->set_name("breakout-feed-legend");
  row->set_selection_mode(Gtk::SELECTION_NONE);
  row->set_max_children_per_line(2);
  row->set_column_spacing(12);
  row->set_row_spacing(4);
  row->set_homogeneous(false);
  // Takes a pointer to the counter to read, so both items share one rule: "0" until there is an
  // answer, the answer's count after that.
  const auto count = [&](std::int64_t BreakoutFeedAnswer::*field) {
    return state.answer ? std::to_string((*state.answer).*field) : std::string("0");
  };
  const std::tuple<common::Argb, const ::texts::TextRow*, std::string, const char*> items[] = {
      {breakoutLongColour(colours), &ft::kBullish, count(&BreakoutFeedAnswer::longCount), "long"},
      {breakoutShortColour(colours), &ft::kBearish, count(&BreakoutFeedAnswer::shortCount),
       "short"}};
  for (const auto& [colour, label, value, name] : items) {
    auto* item =
        common::ui::legendDotItem(common::ui::cssColour(colour), text(*label) + " " + value);
    item->set_name(std::string("breakout-feed-legend-item-") + name);
    // The item holds more than its text, so the cast picks out the label to be named.
    for (auto* part : item->get_children())
      if (dynamic_cast<Gtk::Label*>(part))
        part->set_name(std::string("breakout-feed-legend-") + name);
    row->add(*item);
  }
  common::ui::CardControlsRow::Settings settings;
  // The host's flag covers the controls inside the strip; the strip itself is made either way.
  settings.showControls = parameters.showLegend;
  if (state.answer) settings.lastRefreshed = state.answer->lastUpdated;
  settings.controls = row;
  // Marks a refresh over an answer that is already there. During the first load this stays false,
  // and content() shows the progress in the body instead.
  settings.loading = state.loading && state.answer;
  settings.lastRefreshedLabel = text(common::ui::control_texts::kLastRefreshed);
  settings.maximumWidth = 600;
  const double screen = common::ui::windowWidthOf(root).value_or(1024);
  auto* strip = Gtk::make_managed<common::ui::CardControlsRow>(settings, screen);
  strip->set_name("breakout-feed-legend-strip");
  return strip;
}

// Returns the kept body or builds one for the state found. An answer outranks loading and errors:
// with 12 rows at hand, a running or failed refresh still shows those 12 episodes. Only without an
// answer do the progress sign and the error text appear.
Gtk::Widget* BreakoutFeedCard::Impl::content() {
  const auto& state = feed->state();
  const auto answer = state.answer;  // the cards' builder keeps the rows alive
  const char* shows = state.loading && !answer          ? "loading"
                      : state.errorText && !answer      ? "failed"
                      : !answer || answer->rows.empty() ? "empty"
                                                        : "episodes";
  // The answer is compared by address, not by its rows, so a new answer object counts as a change
  // even with equal rows. Loading enters only through `shows`; a refresh that starts over an
  // existing answer therefore leaves the signature, and the scrolled body, as they are.
  std::string signature = std::string(shows) + "|" +
                          std::to_string(reinterpret_cast<std::uintptr_t>(answer.get())) + "|" +
                          std::string(::texts::languageTag(language())) + (narrow ? "|n" : "|w") +
                          "|" + state.errorText.value_or("");
  if (body && signature == bodySignature) return body.get();
  bodySignature = std::move(signature);
  // Retry is put off like the picks, because the redraw that follows a load can replace the stack
  // holding the Retry button.
  auto owned = std::make_unique<common::ui::LoadStateStack>(
      "breakout-feed", text(ft::kNoEpisodes),
      common::ui::LoadStateStack::Retry{text(ft::kRetry),
                                        [this] { later([this] { feed->load(); }); }});
  // Moving the unique_ptr changes the owner and not the object, so `stack` stays valid for the
  // rest of the method.
  auto* stack = owned.get();
  body = std::move(owned);
  stack->set_size_request(-1, 120);
  stack->show_all();
  // These three branches repeat the order of conditions that set `shows`. Change both together, or
  // the signature will name another state than the one drawn.
  if (state.loading && !answer) {
    stack->showLoading();
    return stack;
  }
  if (state.errorText && !answer) {
    stack->showFailed(*state.errorText);
    return stack;
  }
  if (!answer || answer->rows.empty()) {
    stack->showEmpty();
    return stack;
  }
  const auto lang = language();
  const auto colours = common::currentColorSet();
  // Copied, so that cards made later, while scrolling, match those already in this body. A change
  // of layout alters the signature and leads to a new body.
  const bool isNarrow = narrow;
  // The hand-off switches the host's view, which may take this feed's cards away.
  auto open = [this](const std::string& symbol) {
    later([this, symbol] {
      if (parameters.onOpenTrendLanes) parameters.onOpenTrendLanes(symbol);
    });
  };
  // Captures by copy because the collection calls it after content() has returned. The index is
  // the position in the answer's rows, and it also forms the card's key.
  auto card = [answer, lang, colours, isNarrow, open](std::size_t index) {
    BreakoutEpisodeCardSettings settings;
    settings.key = "breakout-episode-" + std::to_string(index);
    settings.language = lang;
    settings.narrow = isNarrow;
    settings.onOpenTrendLanes = open;
    return buildBreakoutEpisodeCard(breakoutEpisodePlan(answer->rows[index], lang, colours),
                                    settings);
  };
  // The collection scrolls itself (and makes its cards as the member nears the end).
  auto& holder = stack->content();
  // Two scrollers, one inside the other, would compete, so the stack's own holder gives up
  // scrolling when the collection does it.
  holder.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_NEVER);
  if (!shared.layouts) {
    // No dashboard around: the episodes one below the other.
    holder.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    auto* list = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, isNarrow ? 5 : 7);
    list->set_name("card_list_breakout_feed");
    // All cards are made at once here, as a plain box has no batches. release() with Gtk::manage
    // hands each card over to the list.
    for (std::size_t i = 0; i < answer->rows.size(); ++i)
      list->pack_start(*Gtk::manage(card(i).release()), Gtk::PACK_SHRINK);
    holder.add(*list);
  } else {
    cards::ui::WidgetCardCollection::Config config;
    config.cardKey = kBreakoutLayoutKey;
    config.itemCount = answer->rows.size();
    config.item = card;
    // The same 5 or 7 pixels as the spacing of the plain list above, so both forms look alike.
    const int gap = isNarrow ? 5 : 7;
    config.separator = [gap] {
      auto gapBox = std::make_unique<Gtk::Box>();
      gapBox->set_size_request(-1, gap);
      return std::unique_ptr<Gtk::Widget>(std::move(gapBox));
    };
    config.padding = isNarrow ? 6 : 10;
    config.batch = kEpisodeBatch;
    auto* collection = Gtk::make_managed<cards::ui::WidgetCardCollection>(*shared.layouts, config);
    collection->set_name("breakout-feed-episodes");
    collection->set_vexpand(true);
    holder.add(*collection);
  }
  // The earlier show_all() on the stack ran before these widgets were added, so they are shown
  // here, ahead of the switch to the content page.
  holder.show_all();
  stack->showContent();
  return stack;
}

BreakoutFeedCard::BreakoutFeedCard(common::ui::AppScope& scope, cards::CardServices services,
                                   BreakoutFeedParameters parameters)
    : impl_(std::make_unique<Impl>(scope, services, std::move(parameters))) {}

// Defined here, where Impl is complete; in the header the unique_ptr could not delete it.
BreakoutFeedCard::~BreakoutFeedCard() = default;

// The root stays the same widget for the card's whole life, and redraws change only its children.
Gtk::Widget& BreakoutFeedCard::widget() { return impl_->root; }

BreakoutFeedLoad& BreakoutFeedCard::load() { return *impl_->feed; }

// The comparison comes before the assignment that would make both sides equal, and the assignment
// before host(), which reads the stored parameters. The legend flag and the host's symbols are not
// part of host(), so the feed would not report their change and the redraw is asked for here. New
// callbacks need none, being looked up when called.
void BreakoutFeedCard::update(const BreakoutFeedParameters& parameters) {
  const bool redraw = parameters.showLegend != impl_->parameters.showLegend ||
                      parameters.hostSymbols != impl_->parameters.hostSymbols;
  impl_->parameters = parameters;
  impl_->feed->update(impl_->host());
  if (redraw) impl_->scheduleRedraw();
}

}  // namespace scanner::ui
