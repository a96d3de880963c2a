/*
 * Draws the Source Agreement card from the state held by SourceAgreementLoad and turns the
 * member's choices into calls on that load. The constructor makes the load, subscribes to it and
 * draws once; after that a reported change schedules rebuild(), which refills the legend slot in
 * the header and replaces the whole content. content() stacks what filterBlock(), legendStrip()
 * and body() return, and body() has coinCard() make a card per row. Controls made during a rebuild
 * reach the load through later(), since the next rebuild may delete the control whose signal is
 * still running. The filter panel alone can outlive a rebuild, kept in filters_.
 */
#include "analytics/confirmation/ui/source_agreement/source_agreement_card.h"

#include <algorithm>

#include "analytics/confirmation/source_agreement/source_agreement_texts.h"
#include "analytics/confirmation/source_agreement/source_agreement_words.h"
#include "cards/ui/card_header_row.h"
#include "cards/ui/hours_window_choice.h"
#include "cards/ui/widget_card_collection.h"
#include "cards/ui/widget_guide_button.h"
#include "common/colors/chart_color_preferences.h"
#include "common/layout_rules.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/app_chip.h"
#include "common/ui/controls/cards/card_controls.h"
#include "common/ui/controls/cards/card_layout_toggle.h"
#include "common/ui/controls/cards/legend_dot_item.h"
#include "common/ui/controls/cards/open_in_my_chart_button.h"
#include "common/ui/controls/segmented_choice.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/pickers/compact_selector.h"
#include "common/ui/shell/layout_context.h"

namespace confirmation::ui {
namespace {

namespace st = source_texts;
// The id of the frame. The list or grid choice goes under another key, "multi_source", which the
// toggle in the header and the collection in body() must share, or the toggle would change a
// layout nothing reads.
constexpr char kCardId[] = "multi_source_confirmation";

// A label of the card's small text.
Gtk::Label* smallLabel(const std::string& text, bool narrow, const std::string& colour = {},
                       bool bold = false) {
  // Two lines at most, then an ellipsis, so a long translation can't stretch the card.
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_line_wrap(true);
  label->set_lines(2);
  label->set_ellipsize(Pango::ELLIPSIZE_END);
  // The cast drops the fraction: std::to_string on a double would write six decimals, while a
  // scaled size of 11.5 gives "11px" here.
  std::string css =
      "* { font-size: " + std::to_string(static_cast<int>(common::scaledFontSize(narrow, 10))) +
      "px;";
  // An empty colour adds no rule and leaves the inherited one. The string goes into the CSS as it
  // stands, so a named colour such as @vantyr_text_muted works as well as a computed one.
  if (!colour.empty()) css += " color: " + colour + ";";
  if (bold) css += " font-weight: 700;";
  common::ui::setWidgetCss(*label, css + " }");
  return label;
}

}  // namespace

// Looks the localizations up at each call instead of keeping a language, so a redraw uses the one
// then set.
std::string SourceAgreementCard::text(const ::texts::TextRow& row) const {
  return std::string(common::ui::localizationsOf(scope_).text(row));
}

// Runs while the base class is being constructed, before the card's own members exist. It
// therefore takes the scope and host as arguments and must not read anything through `card`; the
// refresh action only stores that pointer and reaches load_ when it is pressed.
cards::ui::ServerCardFrame::Config SourceAgreementCard::frameConfig(common::ui::AppScope& scope,
                                                                    SourceAgreementCard* card,
                                                                    const cards::CardHost& host) {
  Config config;
  config.id = kCardId;
  config.fillContent = true;
  // Outside Inline mode the configuration ends here, with no header, refresh or full-screen
  // action. The legend slot is then missing too, which the constructor and rebuild() allow for.
  if (host.mode != cards::CardMode::Inline) return config;
  const auto& texts = common::ui::localizationsOf(scope);
  const std::string title(texts.text(st::kTitle));
  auto* header = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  header->set_name("source-agreement-header");
  auto* words = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  auto* heading = Gtk::make_managed<Gtk::Label>();
  heading->set_name("source-agreement-title");
  // The title is escaped because set_markup would read a "&" or "<" in a translation as markup.
  heading->set_markup("<b>" + Glib::Markup::escape_text(title) + "</b>");
  heading->set_xalign(0);
  heading->set_line_wrap(true);
  heading->set_lines(2);
  heading->set_ellipsize(Pango::ELLIPSIZE_END);
  words->pack_start(*heading, Gtk::PACK_SHRINK);
  auto* subtitle = Gtk::make_managed<Gtk::Label>(std::string(texts.text(st::kSubtitle)));
  subtitle->set_xalign(0);
  subtitle->set_line_wrap(true);
  subtitle->set_lines(2);
  subtitle->set_ellipsize(Pango::ELLIPSIZE_END);
  subtitle->get_style_context()->add_class("dim-label");
  words->pack_start(*subtitle, Gtk::PACK_SHRINK);
  header->pack_start(*words, Gtk::PACK_EXPAND_WIDGET);
  header->pack_start(
      *Gtk::make_managed<cards::ui::WidgetGuideButton>(scope, "source-agreement", title),
      Gtk::PACK_SHRINK);
  // The toggle needs a layout store to write to, so a host without one gets a header without the
  // toggle.
  if (host.services.layouts)
    header->pack_start(*Gtk::make_managed<common::ui::CardLayoutToggle>(*host.services.layouts,
                                                                        "multi_source", texts),
                       Gtk::PACK_SHRINK);
  // Found again once the card's own members stand (they are made after this frame).
  auto* legendSlot = Gtk::make_managed<Gtk::Box>();
  legendSlot->set_name("multi-source-legend-slot");
  header->pack_start(*legendSlot, Gtk::PACK_SHRINK);
  config.header = header;
  // Full screen and Refresh (the spinner in its place while loading) follow, from the frame.
  config.refresh = [card] { card->load_->load(); };
  // Copies the callback, so the action does not depend on the host argument, which the constructor
  // moves into host_ after the frame is configured. A host that sets no callback gets no
  // full-screen action.
  if (host.onOpenFullScreen) config.openFullScreen = [open = host.onOpenFullScreen] { open({}); };
  return config;
}

// The base takes its configuration from `host` before the member initializer moves it away.
// layouts_ reads host_, so host_ has to stay declared ahead of it. In the body the load must exist
// before the first draw, because rebuild() reads its state at once.
SourceAgreementCard::SourceAgreementCard(common::ui::AppScope& scope, cards::CardHost host)
    : CardView(common::ui::localizationsOf(scope), frameConfig(scope, this, host)),
      scope_(scope),
      host_(std::move(host)),
      layouts_(host_.services.layouts) {
  // framed() is true in the modes other than Inline, so there the card asks for spare height.
  set_vexpand(framed());
  // With a shared selection, a coin chosen here is the one the host's other cards see. Otherwise
  // ownSelection_ stands in; it is declared before load_, so it is destroyed after the load that
  // was handed it.
  auto& selection =
      host_.services.confirmationSymbol ? *host_.services.confirmationSymbol : ownSelection_;
  // The slot is found by the name frameConfig() gave it, so the two strings must match. Without
  // the inline header the result is null and rebuild() skips the legend toggle.
  legendToggleSlot_ =
      dynamic_cast<Gtk::Box*>(common::ui::findNamedWidget(*this, "multi-source-legend-slot"));
  // The first state is drawn before any load can report.
  load_ = std::make_unique<SourceAgreementLoad>(
      SourceAgreementLoad::Services{core::SessionApi(scope.states.session),
                                    host_.services.preferences, selection,
                                    host_.services.linkedCoin, host_.onLoadingChanged},
      host_.refreshGeneration);
  // The callback captures the card. changes_ is declared after load_, so the subscription is
  // destroyed before the load it belongs to.
  changes_ = load_->observe([this] { scheduleRebuild(); });
  // A window that turns narrow or wide lays the controls out again.
  signal_size_allocate().connect([this](Gtk::Allocation&) {
    // narrow_ holds the layout last drawn, so an allocation that doesn't cross the limit does
    // nothing. Without the comparison, the allocation that follows a redraw would ask for yet
    // another one.
    if (common::ui::isNarrowLayout(*this) != narrow_) scheduleRebuild();
  });
  rebuildNow();
}

void SourceAgreementCard::rebuild() {
  // Stored before anything is made: the filter signature, the label sizes and the spacing below
  // depend on it, and the size handler compares against it.
  narrow_ = common::ui::isNarrowLayout(*this);
  const auto& state = load_->state();
  setRefreshing(state.loading);
  if (legendToggleSlot_) {
    // get_children() returns a copy of the list, so removing while looping is fine. The toggle is
    // made anew because it takes the legend's state when constructed.
    for (auto* child : legendToggleSlot_->get_children()) legendToggleSlot_->remove(*child);
    auto* toggle = Gtk::make_managed<cards::ui::LegendToggleButton>(
        common::ui::localizationsOf(scope_), state.showLegend,
        [this] { later([this] { load_->toggleLegend(); }); });
    toggle->set_name("multi-source-legend-toggle");
    legendToggleSlot_->pack_start(*toggle, Gtk::PACK_SHRINK);
    // The header is already on screen by then and a new GTK 3 widget starts hidden, so it has to
    // be shown explicitly.
    legendToggleSlot_->show_all();
  }
  setContent(content());
}

// The caller owns the column. Its children are managed and go with it, except the filter panel,
// which belongs to filters_ and is only lent to the column.
std::unique_ptr<Gtk::Widget> SourceAgreementCard::content() {
  auto column = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 6);
  column->set_name("source-agreement-content");
  if (framed()) column->set_border_width(8);
  column->pack_start(*filterBlock(), Gtk::PACK_SHRINK);
  column->pack_start(*legendStrip(), Gtk::PACK_SHRINK);
  column->pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
  column->pack_start(*body(), Gtk::PACK_EXPAND_WIDGET);
  return column;
}

// Used twice by filterBlock(), for the selector among the controls and for the panel's own
// selector list, so both offer the same coins and do the same on a change. The answer may still be
// null here, which is why it is passed as a pointer.
common::SelectorOptions SourceAgreementCard::symbolOptions() {
  const auto& state = load_->state();
  const auto coins = sourceCoinChoices(state.answer.get(), state.symbol);
  common::SelectorOptions options;
  options.id = "symbol";
  options.selected = state.symbol;
  options.choices = common::symbolFilterItems(coins, text(st::kAll));
  options.tooltip = text(st::kSymbol);
  options.coinSelector = true;
  options.onChange = [this](const std::string& value) {
    later([this, value] { load_->selectSymbol(value); });
  };
  return options;
}

// Returns the kept panel when nothing it shows has changed, else builds a new one. Keeping it
// matters while its sheet is open: a new panel would close the sheet under the member's hand.
Gtk::Widget* SourceAgreementCard::filterBlock() {
  const auto& state = load_->state();
  const auto language = common::ui::localizationsOf(scope_).language();
  const auto windows = sourceWindowChoices(state.answer.get());
  const auto sorts = sourceSortChoices(state.answer.get());
  const auto coins = sourceCoinChoices(state.answer.get(), state.symbol);
  const auto summary = sourceFilterSummary(state.symbol, state.sort, state.windowHours, language);
  // Collects whatever the controls show. With language tag "en", a wide layout, coin BTC, sort S,
  // 24 hours and windows 4 and 24 it begins "en|w|BTC|S|24|4,24,", followed by the sorts and
  // coins. Something new shown in the controls has to be added here, or a kept panel would go on
  // showing its old value.
  std::string signature = std::string(texts::languageTag(language)) + (narrow_ ? "|n|" : "|w|") +
                          state.symbol + "|" + state.sort + "|" +
                          std::to_string(state.windowHours) + "|";
  for (const int w : windows) signature += std::to_string(w) + ",";
  for (const auto& s : sorts) signature += s + ",";
  for (const auto& c : coins) signature += c + ",";
  // An open sheet keeps the panel even when the signature differs. filtersSignature_ is left as it
  // was in that case, so the first rebuild after the sheet closes still sees the difference and
  // builds a new panel.
  if (filters_ && (filters_->sheetOpen() || signature == filtersSignature_)) {
    // The controls in an open sheet already show the member's choice.
    filters_->setSummary(summary);
    // The panel still sits in the former column at this point, and a GTK widget can have one
    // parent only, so it is taken out before content() packs it again.
    if (auto* parent = filters_->get_parent()) parent->remove(*filters_);
    return filters_.get();
  }
  // 1024 stands in while no window width is known.
  const double screen = common::ui::windowWidthOf(*this).value_or(1024);
  auto controls = std::make_unique<Gtk::FlowBox>();
  controls->set_name("multi-source-controls");
  controls->set_selection_mode(Gtk::SELECTION_NONE);
  controls->set_max_children_per_line(3);
  controls->set_row_spacing(6);
  controls->set_column_spacing(8);
  controls->set_homogeneous(false);
  // A FlowBox would wrap the widget by itself. Making the wrapper here lets it refuse the focus,
  // so the keyboard goes straight to the control inside instead of stopping twice.
  const auto add = [&](Gtk::Widget* widget) {
    auto* child = Gtk::make_managed<Gtk::FlowBoxChild>();
    child->set_can_focus(false);
    child->add(*widget);
    controls->add(*child);
  };

  auto* coin = Gtk::make_managed<common::ui::CompactSelector>(symbolOptions(), 36);
  coin->set_name("multi-source-symbol:" + state.symbol);
  coin->chip().get_accessible()->set_name(text(st::kSymbol));
  add(coin);

  common::ui::CompactDropdown::Settings sort;
  for (const auto& choice : sorts)
    sort.entries.push_back({choice, std::string(sourceSortLabel(choice, language))});
  sort.value = shownSortChoice(sorts, state.sort);
  sort.hint = text(st::kSortSummary);
  sort.label = text(st::kSortSummary);
  sort.key = "multi-source-sort:" + state.sort;
  // The dropdown's width leaves out its chrome so that the whole comes to the 150 given to the
  // field box below; change both together.
  sort.width = 150 - common::ui::kDropdownChrome;
  sort.onChanged = [this](std::string value) {
    later([this, value] { load_->chooseSort(value); });
  };
  auto* dropdown = Gtk::make_managed<common::ui::CompactDropdown>(sort, screen);
  add(Gtk::make_managed<common::ui::FilterFieldBox>(*dropdown, 72, 150, text(st::kSortSummary),
                                                    screen));

  // Worked out once, so the window buttons and the panel's window selector mark the same choice.
  const int marked = markedWindowChoice(windows, state.windowHours);
  add(cards::ui::hoursWindowChoice(
      "multi-source-window", windows, marked, text(st::kTimeWindow),
      [this](int hours) { later([this, hours] { load_->chooseWindow(hours); }); }));

  common::ui::CollapsibleControlsPanel::Config config;
  config.title = text(st::kFilterTitle);
  config.summary = summary;
  config.controls = std::move(controls);
  config.toggleKey = "multi-source-filter-toggle";
  config.collapseWidth = 600;
  config.maximumWidth = 600;
  config.modals = &scope_.modals;
  // The coin and the window are given a second time as selector options, apart from the controls.
  // Their handlers must lead to the same load calls as the controls above.
  config.selectors.push_back(symbolOptions());
  common::SelectorOptions windowOptions;
  windowOptions.id = "window";
  windowOptions.tooltip = text(st::kTimeWindow);
  windowOptions.selected = std::to_string(marked);
  windowOptions.choices = common::windowChoiceLabel(windows);
  windowOptions.onChange = [this](const std::string& value) {
    // The selector hands back text while the load takes hours. A value that can't be read as hours
    // is ignored, leaving the window as it was.
    if (auto hours = sourceWindowHours(nlohmann::json(value)))
      later([this, h = *hours] { load_->chooseWindow(h); });
  };
  config.selectors.push_back(std::move(windowOptions));
  // Deletes the former panel, which leaves its old parent as it goes. The signature is stored
  // along with the new panel, since the next call compares the two as a pair.
  filters_ = std::make_unique<common::ui::CollapsibleControlsPanel>(std::move(config));
  filters_->set_name("multi-source-filters");
  filtersSignature_ = signature;
  return filters_.get();
}

// Made anew at each rebuild. Hiding the legend goes through showControls, so the row itself, with
// the time of the last refresh, is still handed over.
Gtk::Widget* SourceAgreementCard::legendStrip() {
  const auto& state = load_->state();
  const auto colours = common::currentColorSet();
  auto* legend = Gtk::make_managed<Gtk::FlowBox>();
  legend->set_name("multi-source-legend");
  legend->set_selection_mode(Gtk::SELECTION_NONE);
  legend->set_max_children_per_line(3);
  legend->set_column_spacing(12);
  legend->set_homogeneous(false);
  // Takes a pointer to member so that one lambda can read the three counters. Before the first
  // answer it gives "0", which keeps the legend's items in place.
  const auto count = [&](std::int64_t SourceAgreementAnswer::*field) {
    return state.answer ? std::to_string((*state.answer).*field) : std::string("0");
  };
  const std::tuple<SourceTone, const ::texts::TextRow*, std::string, const char*> items[] = {
      {SourceTone::Warning, &st::kConflicts, count(&SourceAgreementAnswer::conflicts), "conflicts"},
      {SourceTone::Up, &st::kAligned, count(&SourceAgreementAnswer::aligned), "aligned"},
      {SourceTone::Outline, &st::kQuiet, count(&SourceAgreementAnswer::quiet), "quiet"}};
  for (const auto& [tone, row, value, name] : items) {
    auto* item = common::ui::legendDotItem(common::ui::cssColour(sourceToneColour(tone, colours)),
                                           text(*row) + " " + value);
    item->set_name(std::string("multi-source-legend-") + name);
    legend->add(*item);
  }
  common::ui::CardControlsRow::Settings settings;
  settings.showControls = state.showLegend;
  // Left unset without an answer, so no refresh time is claimed before there was one.
  if (state.answer) settings.lastRefreshed = state.answer->lastUpdated;
  settings.controls = legend;
  // Marks a reload over an existing answer. During the first load body() shows the loading content
  // instead, so the two don't appear together.
  settings.loading = state.loading && state.answer;
  settings.lastRefreshedLabel = text(common::ui::control_texts::kLastRefreshed);
  settings.maximumWidth = 600;
  const double screen = common::ui::windowWidthOf(*this).value_or(1024);
  auto* strip = Gtk::make_managed<common::ui::CardControlsRow>(settings, screen);
  strip->set_name("multi-source-legend-strip");
  return strip;
}

// An answer, once there, wins over loading and errors: a reload or a failed refresh leaves the
// earlier coins on screen. Loading is tested before the error, so pressing Retry shows the loading
// state even if the error text is still set.
Gtk::Widget* SourceAgreementCard::body() {
  const auto& state = load_->state();
  auto centred = [](Gtk::Widget* widget, const std::string& name) {
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    box->set_name(name);
    widget->set_halign(Gtk::ALIGN_CENTER);
    widget->set_valign(Gtk::ALIGN_CENTER);
    box->pack_start(*widget, Gtk::PACK_EXPAND_WIDGET);
    box->set_size_request(-1, 120);
    return box;
  };
  // The loading content comes as a unique_ptr; it is released to Gtk::manage so that the box
  // around it owns it.
  if (state.loading && !state.answer)
    return centred(
        Gtk::manage(cards::ui::loadingContent(common::ui::localizationsOf(scope_)).release()),
        "source-agreement-loading");
  if (state.errorText && !state.answer) {
    auto* retry = Gtk::make_managed<Gtk::Button>(text(st::kRetry));
    retry->set_name("source-agreement-retry");
    auto* icon = Gtk::make_managed<Gtk::Image>();
    icon->set_from_icon_name("view-refresh-symbolic", Gtk::ICON_SIZE_BUTTON);
    retry->set_image(*icon);
    retry->set_always_show_image(true);
    retry->signal_clicked().connect([this] { later([this] { load_->load(); }); });
    return centred(retry, "source-agreement-error");
  }
  // The rows are pointers into the answer, not copies, so they hold only as long as that answer
  // does.
  const auto rows = state.answer ? shownSourceRows(*state.answer, state.symbol)
                                 : std::vector<const SourceAgreementRow*>{};
  // The collection takes the layout store by reference, so without one the empty text is shown
  // even when there are rows.
  if (rows.empty() || !layouts_) {
    auto* empty = Gtk::make_managed<Gtk::Label>(text(st::kEmpty));
    empty->set_line_wrap(true);
    empty->get_style_context()->add_class("dim-label");
    return centred(empty, "source-agreement-empty");
  }
  cards::ui::WidgetCardCollection::Config config;
  config.cardKey = "multi_source";
  config.itemCount = rows.size();
  // The pointers are copied into the callback, because `rows` is gone by the time the collection
  // asks for items after this method has returned.
  config.item = [this, rows](std::size_t index) { return coinCard(*rows[index]); };
  const int gap = narrow_ ? 5 : 7;
  config.separator = [gap] {
    auto gapBox = std::make_unique<Gtk::Box>();
    gapBox->set_size_request(-1, gap);
    return std::unique_ptr<Gtk::Widget>(std::move(gapBox));
  };
  config.padding = narrow_ ? 6 : 10;
  auto* collection = Gtk::make_managed<cards::ui::WidgetCardCollection>(*layouts_, config);
  collection->set_name("multi-source-coins");
  collection->set_vexpand(true);
  // On the full-screen page the page scrolls; on the dashboard the card's own body does.
  if (framed()) collection->set_propagate_natural_height(true);
  return collection;
}

// Draws one coin from a plan: sourceCoinCardPlan() decides the words, tones and whether the name
// can be pressed, and this method only lays them out. The top line holds the name, chart button,
// consensus chip and notes; the cells per source stand below.
std::unique_ptr<Gtk::Widget> SourceAgreementCard::coinCard(const SourceAgreementRow& row) {
  const auto language = common::ui::localizationsOf(scope_).language();
  const auto colours = common::currentColorSet();
  // The answer is not tested for null here, because body() makes cards solely from the rows of an
  // existing answer.
  const auto plan = sourceCoinCardPlan(row, load_->state().answer->sources, language);
  const auto css = [&](SourceTone tone, double opacity = 1.0) {
    return common::ui::cssColour(sourceToneColour(tone, colours), opacity);
  };
  auto frame = std::make_unique<Gtk::Frame>();
  frame->set_name("source-coin:" + plan.symbol);
  frame->set_shadow_type(Gtk::SHADOW_NONE);
  frame->get_style_context()->add_class("card");
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  column->set_border_width(narrow_ ? 8 : 12);
  frame->add(*column);

  auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  auto* name = Gtk::make_managed<Gtk::Label>(plan.symbol);
  name->set_line_wrap(true);
  name->set_lines(2);
  name->set_ellipsize(Pango::ELLIPSIZE_END);
  name->set_xalign(0);
  common::ui::symbolLinkTextStyle(*name);
  // A coin that can't be opened gets a plain label instead of a disabled button, so it takes no
  // keyboard focus.
  if (plan.tappable) {
    auto* link = Gtk::make_managed<Gtk::Button>();
    link->set_name("source-coin-name:" + plan.symbol);
    link->set_relief(Gtk::RELIEF_NONE);
    link->set_tooltip_text(text(st::kTrendLanes));
    link->get_accessible()->set_name(plan.symbol);
    link->add(*name);
    // The symbol is captured by value at both levels: the plan is local to this method, and the
    // button with its own copy may be gone when the deferred work runs.
    link->signal_clicked().connect([this, symbol = plan.symbol] {
      // The hand-off may close the page that holds this button.
      later([this, symbol] {
        if (host_.onOpenSymbol) host_.onOpenSymbol(symbol, {});
      });
    });
    line->pack_start(*link, Gtk::PACK_SHRINK);
  } else {
    name->set_name("source-coin-name-plain");
    line->pack_start(*name, Gtk::PACK_SHRINK);
  }
  line->pack_start(
      *Gtk::make_managed<common::ui::OpenInMyChartButton>(language, plan.symbol, std::nullopt, 14),
      Gtk::PACK_SHRINK);
  common::ui::AppChipConfig chip;
  chip.label = plan.consensusLabel;
  chip.color = sourceToneColour(plan.consensusTone, colours);
  chip.size = common::AppChipSize::Small;
  chip.emphasis = true;
  chip.key = "source-consensus:" + plan.symbol;
  line->pack_start(*Gtk::make_managed<common::ui::AppChip>(chip), Gtk::PACK_SHRINK);
  auto* notes = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  auto* agreement = smallLabel(plan.agreementLine, narrow_, "@vantyr_text_muted");
  agreement->set_name("source-agreement-line:" + plan.symbol);
  agreement->set_xalign(1);
  notes->pack_start(*agreement, Gtk::PACK_SHRINK);
  // The note is optional; without it the agreement line stands alone.
  if (plan.againstNote) {
    auto* against = smallLabel(*plan.againstNote, narrow_, css(SourceTone::Warning));
    against->set_name("source-against:" + plan.symbol);
    against->set_xalign(1);
    notes->pack_start(*against, Gtk::PACK_SHRINK);
  }
  // Packed from the end, so the notes keep to the right edge however long the coin's name is.
  line->pack_end(*notes, Gtk::PACK_SHRINK);
  column->pack_start(*line, Gtk::PACK_SHRINK);

  auto* cells = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  // Gives the cells equal widths whatever their words, so columns line up from coin to coin when
  // the cards hold the same number of sources.
  cells->set_homogeneous(true);
  for (const auto& plannedCell : plan.cells) {
    auto* cell = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
    cell->set_name("source-cell:" + plan.symbol + ":" + plannedCell.source);
    cell->set_tooltip_text(plannedCell.tooltip);
    // The cell is a plain box with no name of its own, so the tooltip's text also serves screen
    // readers.
    cell->get_accessible()->set_name(plannedCell.tooltip);
    // A source that reads against the others gets a thicker warning border at full strength; the
    // rest get a thin one in their own tone at 45% opacity. The fill keeps the cell's own tone in
    // both cases.
    const std::string border = plannedCell.against ? "1.4px solid " + css(SourceTone::Warning)
                                                   : "1px solid " + css(plannedCell.tone, 0.45);
    common::ui::setWidgetCss(
        *cell, "* { background-color: " + css(plannedCell.tone, plannedCell.fillOpacity) +
                   "; border: " + border + "; border-radius: 8px; padding: 6px; }");
    auto* inside = cell;
    auto* label = smallLabel(plannedCell.label, narrow_, "@vantyr_text_muted");
    label->set_justify(Gtk::JUSTIFY_CENTER);
    inside->pack_start(*label, Gtk::PACK_SHRINK);
    auto* reading = smallLabel(plannedCell.readingLabel, narrow_, css(plannedCell.tone), true);
    reading->set_name("source-reading:" + plan.symbol + ":" + plannedCell.source);
    reading->set_justify(Gtk::JUSTIFY_CENTER);
    inside->pack_start(*reading, Gtk::PACK_SHRINK);
    cells->pack_start(*cell, Gtk::PACK_EXPAND_WIDGET);
  }
  column->pack_start(*cells, Gtk::PACK_SHRINK);
  return frame;
}

}  // namespace confirmation::ui
