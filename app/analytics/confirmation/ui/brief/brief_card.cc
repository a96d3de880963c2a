/*
 * Draws the Market Brief card from a kept copy of the loaded view and keeps it in step with new
 * data, live prices and the card's own width. update stores the inputs and refreshes the timeframe
 * row, then either redraws the parts that read the price monitor or calls rebuildBody for all of
 * them. A width that crosses a layout threshold also leads to rebuildBody, from idle time.
 * yourCoin_ and lookNext_ are members that move from one body to the next, so they must be taken
 * out of the old body before it is destroyed.
 */
#include "analytics/confirmation/ui/brief/brief_card.h"
#include "cards/card_frame_texts.h"

#include <algorithm>

#include "analytics/confirmation/brief/brief_breadth.h"
#include "analytics/confirmation/brief/brief_card_rules.h"
#include "analytics/confirmation/brief/brief_card_texts.h"
#include "analytics/confirmation/ui/brief/brief_alerts_section.h"
#include "analytics/confirmation/ui/brief/brief_card_style.h"
#include "analytics/confirmation/ui/brief/brief_style.h"
#include "analytics/confirmation/ui/brief/brief_visit_card.h"
#include "chart/model/change_format.h"
#include "common/colors/chart_color_preferences.h"
#include "common/json_fields.h"
#include "common/texts/placeholder_format.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/app_chip.h"
#include "common/ui/controls/cards/card_controls.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/values/number_formats.h"
#include "dashboard/dashboard_data_texts.h"

namespace confirmation::ui {
namespace {

namespace dt = dashboard::data_texts;
namespace ct = brief_card_texts;

// Also the column spacing of the wide grid, which breadthWidth takes off the card's width.
constexpr int kGap = 12;
constexpr common::Argb kGreen = 0xFF4CAF50;
constexpr common::Argb kRed = 0xFFF44336;
constexpr common::Argb kMuted = 0xFF9E9E9E;

std::string tr(const texts::AppLocalizations& texts, const texts::TextRow& row) {
  return std::string(texts.text(row));
}

common::Argb toneColour(BriefTone tone) {
  switch (tone) {
    case BriefTone::Up:
      return common::upColor(common::currentColorSet(), kGreen, kRed);
    case BriefTone::Down:
      return common::downColor(common::currentColorSet(), kGreen, kRed);
    case BriefTone::Muted:
      break;
  }
  return kMuted;
}

// The breadth bar: bullish, neutral and bearish shares of one rounded bar, each a named part.
class BreadthBar : public Gtk::Box {
 public:
  // weights_ gets one entry per packed part, in the same order, because on_size_allocate pairs
  // children and weights by index.
  BreadthBar(const dashboard::MarketBreadth& breadth, const std::string& tooltip) {
    set_name("market-brief-breadth");
    set_size_request(-1, 14);
    set_tooltip_text(tooltip);
    const std::pair<const char*, int> parts[] = {
        {"bullish", breadth.bullish}, {"neutral", breadth.neutral}, {"bearish", breadth.bearish}};
    const BriefTone tones[] = {BriefTone::Up, BriefTone::Muted, BriefTone::Down};
    for (std::size_t i = 0; i < std::size(parts); ++i) {
      // A zero count gets neither a widget nor a weight; skipping just one of the two would shift
      // the later shares onto the wrong parts.
      if (parts[i].second <= 0) continue;
      auto* part = Gtk::make_managed<Gtk::EventBox>();
      part->set_name(std::string("market-brief-breadth:") + parts[i].first);
      common::ui::setWidgetCss(
          *part, "* { background-color: " + common::ui::cssColour(toneColour(tones[i])) + "; }");
      pack_start(*part, Gtk::PACK_EXPAND_WIDGET);
      weights_.push_back(parts[i].second);
    }
    common::ui::setWidgetCss(*this, "* { border-radius: 7px; }");
  }

 protected:
  // Each part's width share is its count.
  void on_size_allocate(Gtk::Allocation& allocation) override {
    // The box lays itself out first (its own look needs it), then the parts take their shares.
    Gtk::Box::on_size_allocate(allocation);
    const auto children = get_children();
    int total = 0;
    for (int w : weights_) total += w;
    int x = allocation.get_x();
    int used = 0;
    for (std::size_t i = 0; i < children.size() && i < weights_.size(); ++i) {
      // Each edge comes from the running sum, not from adding rounded widths, so the last part
      // ends exactly at the bar's edge. Counts 1, 1, 1 in 100 pixels put the edges at 33, 66 and
      // 100, giving widths of 33, 33 and 34. The product is taken in long long so that a wide bar
      // with large counts does not overflow, and a total of zero divides by one.
      used += weights_[i];
      const int end =
          allocation.get_x() + static_cast<int>(static_cast<long long>(allocation.get_width()) *
                                                used / std::max(total, 1));
      Gtk::Allocation part(x, allocation.get_y(), std::max(end - x, 0), allocation.get_height());
      children[i]->size_allocate(part);
      x = end;
    }
  }

 private:
  std::vector<int> weights_;
};

// Stands in for the panels during the first load, before there is any data to draw.
Gtk::Widget* placeholderBlocks() {
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, kGap);
  box->set_name("market-brief-placeholder");
  for (int height : {92, 210, 160}) {
    auto* block = Gtk::make_managed<Gtk::EventBox>();
    block->set_size_request(-1, height);
    common::ui::setWidgetCss(
        *block, "* { background-color: rgba(128,128,128,0.12); border-radius: 12px; }");
    box->pack_start(*block, Gtk::PACK_SHRINK);
  }
  return box;
}

// Keeps just the symbol and the enabled flag of each alert. The callers hold the result in a local
// so that it lasts through the update call it is passed to.
std::vector<BriefPriceAlert> briefAlertsOf(std::span<const alerts::PriceAlertRecord> alerts) {
  std::vector<BriefPriceAlert> out;
  out.reserve(alerts.size());
  for (const auto& alert : alerts) out.push_back({alert.symbol, alert.enabled});
  return out;
}

// Each action does nothing once the card is gone: the panels hand some over after their
// handlers, from the main loop's idle time.
MarketBriefActions guarded(MarketBriefActions actions, const std::shared_ptr<bool>& alive) {
  // The wrapper holds a weak pointer, so it does not keep the card's flag alive, and it tests for
  // an empty function itself. A wrapped action is therefore never empty: tests such as `if
  // (actions_.changeTimeframe)` pass even when the caller gave none, and the call then does
  // nothing. The monitor, the candles and the linked coin are passed on as they are.
  const auto guard = [weak = std::weak_ptr<bool>(alive)]<typename F>(F f) {
    return [weak, f = std::move(f)](auto&&... args) {
      if (!weak.expired() && f) f(std::forward<decltype(args)>(args)...);
    };
  };
  actions.refresh = guard(std::move(actions.refresh));
  actions.exploreEvidence = guard(std::move(actions.exploreEvidence));
  actions.openCard = guard(std::move(actions.openCard));
  actions.openAlerts = guard(std::move(actions.openAlerts));
  actions.changeAlertWindow = guard(std::move(actions.changeAlertWindow));
  actions.changeTimeframe = guard(std::move(actions.changeTimeframe));
  return actions;
}

}  // namespace

// What the two columns claim at the least: less than one column needs.
constexpr int kBriefNarrowestWide = 320;

// The order of initialisation matters. The base copies actions.refresh before `actions` is moved
// into guarded, alive_ must hold its flag by then or each wrapped action would count as expired,
// and the two panels read actions_, so it has to be ready before them.
MarketBriefCard::MarketBriefCard(const texts::AppLocalizations& texts, Gtk::Box* header,
                                 MarketBriefActions actions)
    : ServerCardFrame(texts, {"overview", header, actions.refresh, {}}),
      texts_(texts),
      actions_(guarded(std::move(actions), alive_)),
      yourCoin_(texts.language(),
                YourCoinHost{actions_.openCard, actions_.candles,
                             [monitor = actions_.monitor](const std::string& symbol) {
                               // Without a monitor the panel is told there is no live price. The
                               // lambda holds its own copy of the monitor pointer.
                               return monitor ? monitor->lastPriceOf(symbol) : std::nullopt;
                             },
                             [monitor = actions_.monitor](const std::string& symbol) {
                               // Handed over as a shared_ptr<void>, so the panel can hold the
                               // watch without knowing its type; dropping the last pointer still
                               // destroys it as a PriceWatch.
                               return std::static_pointer_cast<void>(
                                   std::make_shared<alerts::PriceWatch>(monitor, symbol));
                             },
                             actions_.linkedCoin}),
      lookNext_(texts.language(), actions_.openCard) {
  auto* subtitle = briefText(tr(texts, ct::kSubtitle), "market-brief-subtitle", true);
  column().pack_start(*subtitle, Gtk::PACK_SHRINK);
  // Position 1 is right below the column's first child; the controls then go to position 2, under
  // the subtitle.
  column().reorder_child(*subtitle, 1);
  // The timeframe choice and the chip stand above the body, so the choice keeps the focus
  // across updates.
  controls_ = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, kGap);
  controls_->set_name("market-brief-controls");
  column().pack_start(*controls_, Gtk::PACK_SHRINK);
  column().reorder_child(*controls_, 2);
}

MarketBriefCard::~MarketBriefCard() {
  // The idle handler captures `this`, so a pending one must not outlive the card.
  relayout_.disconnect();
  detachKeptPanels();
}

// Both panels are plain members, not managed widgets, so the card owns them and a container must
// not be left holding them when it goes. A panel that is in no container yet is passed over.
void MarketBriefCard::detachKeptPanels() {
  for (Gtk::Widget* kept :
       {static_cast<Gtk::Widget*>(&yourCoin_), static_cast<Gtk::Widget*>(&lookNext_)})
    if (auto* parent = kept->get_parent()) parent->remove(*kept);
}

void MarketBriefCard::on_size_allocate(Gtk::Allocation& allocation) {
  ServerCardFrame::on_size_allocate(allocation);
  const int width = allocation.get_width();
  if (width == width_) return;
  const bool wideBefore = width_ >= kBriefWideBody;
  const bool breadthBefore = width_ >= kBriefWideBreadth;
  // Stored before the thresholds are compared, so a small change of width that needs no new layout
  // is still known to the next rebuild.
  width_ = width;
  if (wideBefore == (width >= kBriefWideBody) && breadthBefore == (width >= kBriefWideBreadth))
    return;
  // Laid out again after this allocation, never inside it.
  relayout_.disconnect();
  // A waiting rebuild was cancelled first, so a drag across several widths leaves at most one in
  // the queue. Returning false makes it run once.
  relayout_ = Glib::signal_idle().connect([this] {
    rebuildBody();
    return false;
  });
}

// GTK does not normally give a widget less than its minimum, so the full minimum of two columns
// would keep the card from shrinking to the narrow layout. A wide body that needs 700 reports 320
// instead; one that needs 300 still reports 300. The narrow body reports its real minimum.
void MarketBriefCard::get_preferred_width_vfunc(int& minimum, int& natural) const {
  ServerCardFrame::get_preferred_width_vfunc(minimum, natural);
  if (wide_) minimum = std::min(minimum, kBriefNarrowestWide);
}

// Brings the buttons and the last refreshed chip up to date without touching the body. The buttons
// are made anew just when the list of choices differs, so an ordinary update leaves the focused
// one in place.
void MarketBriefCard::updateTimeframes(const dashboard::MarketBriefLoad::View& view) {
  auto choices = briefTimeframeChoices(view.pulse);
  const auto refreshed = briefLastRefreshed(view.coinStatus, view.pulse);
  if (!controlsRow_ || choices != choices_) {
    choices_ = std::move(choices);
    // The row is owned by controlsRow_, so it leaves the container before the next line destroys
    // it and its buttons. The pointers in timeframes_ are stale from then until the clear below.
    if (controlsRow_) controls_->remove(*controlsRow_);
    controlsRow_ = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, kGap);
    controls_->pack_start(*controlsRow_, Gtk::PACK_SHRINK);
    controls_->reorder_child(*controlsRow_, 0);  // before the chip
    timeframes_.clear();
    // With fewer than two timeframes there is nothing to choose, so the row stays empty.
    if (choices_.size() >= 2) {
      auto* choice = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
      choice->set_name("market-brief-timeframe");
      choice->get_style_context()->add_class("linked");
      choice->set_tooltip_text(tr(texts_, dt::kTimeframe));
      for (const auto& tf : choices_) {
        auto* button = Gtk::make_managed<Gtk::ToggleButton>(tf);
        button->set_name("market-brief-timeframe:" + tf);
        button->set_tooltip_text(tr(texts_, dt::kTimeframe));
        // The signal fires for set_active as well as for a press, and updating_ tells the two
        // apart. The timeframe is captured by value because choices_ may be replaced.
        button->signal_toggled().connect([this, button, tf] {
          if (updating_) return;
          if (!button->get_active()) {
            // The marked one stays marked: a second press does not leave none.
            if (briefMarkedTimeframe(choices_, view_.timeframe) == tf) {
              updating_ = true;
              button->set_active(true);
              updating_ = false;
            }
            return;
          }
          // The press just asks for the change; the marks are set by the loop at the end of
          // updateTimeframes when a view arrives.
          if (actions_.changeTimeframe) actions_.changeTimeframe(tf);
        });
        choice->pack_start(*button, Gtk::PACK_SHRINK);
        timeframes_.push_back(button);
      }
      controlsRow_->pack_start(*choice, Gtk::PACK_SHRINK);
    }
    controlsRow_->show_all();
  }
  if (refreshed != refreshed_) {
    refreshed_ = refreshed;
    // One chip for the card's life: a new time is written into it, never added beside it.
    if (refreshedChip_) {
      // An empty time is written too, and the visibility set below then hides the chip.
      refreshedChip_->setValue(refreshed_);
    } else if (!refreshed_.empty()) {
      // Made when the first time arrives. Before the first allocation width_ is no use as a
      // measure, so 1000 takes its place.
      refreshedChip_ = Gtk::make_managed<common::ui::TimestampChip>(
          tr(texts_, common::ui::control_texts::kLastRefreshed), refreshed_, false,
          width_ > 0 ? width_ : 1000);
      refreshedChip_->set_no_show_all(true);  // shown only while there is a time
      controls_->pack_start(*refreshedChip_, Gtk::PACK_SHRINK);
    }
    if (refreshedChip_) refreshedChip_->set_visible(!refreshed_.empty());
  }
  // controlsRow_ is not null here, because the first call always makes it. An empty row with no
  // visible chip hides the whole strip, so it leaves no gap.
  controls_->set_visible(!controlsRow_->get_children().empty() ||
                         (refreshedChip_ && refreshedChip_->get_visible()));
  // Without the flag, marking a button would run its handler and ask for a timeframe change that
  // nobody made.
  updating_ = true;
  const auto marked = briefMarkedTimeframe(choices_, view.timeframe);
  // timeframes_ is either empty or as long as choices_ and in the same order, so the index fits
  // both.
  for (std::size_t i = 0; i < timeframes_.size(); ++i)
    timeframes_[i]->set_active(choices_[i] == marked);
  updating_ = false;
}

// The entry point for new data. A null view is ignored and leaves the card as it is; the first
// view is taken even when viewChanged is false, since nothing is held yet.
void MarketBriefCard::update(const MarketBriefInputs& inputs) {
  if (!inputs.view) return;
  if (inputs.viewChanged || !drawn_) {
    view_ = *inputs.view;
    // Parsed once per view and kept, so price ticks reuse the readings.
    readings_ = parseCoinReadings(view_.coinStatus);
    drawn_ = true;
  }
  // Copied because a rebuild after a resize runs later, when `inputs` is gone.
  priceAlerts_.assign(inputs.priceAlerts.begin(), inputs.priceAlerts.end());
  timeZone_ = inputs.timeZone;
  now_ = inputs.now;
  errorText_ = inputs.errorText;
  setRefreshing(view_.refreshing);
  updateTimeframes(view_);
  // A view without a price passes an empty symbol, in place of the coin watched before.
  benchmarkWatch_.watch(actions_.monitor, view_.price ? view_.price->symbol : std::string());
  // Only the monitor changed: what reads it is drawn again, the rest stands.
  if (!inputs.viewChanged && breadthSlot_ && (!view_.lastVisit || sinceSlot_))
    return redrawPriced();
  // Also reached with an unchanged view when the placeholder is on screen: rebuildBody left
  // breadthSlot_ null, so there are no panels to redraw in part.
  rebuildBody();
}

// Swaps the panel inside a slot while the slot keeps its place in the body. The box in `held` is
// owned here, not by the slot, so resetting it removes the old panel and its children. A null
// panel leaves an empty box.
void MarketBriefCard::fill(Gtk::Box& slot, std::unique_ptr<Gtk::Box>& held, Gtk::Widget* panel) {
  held.reset();  // out of its slot as it goes
  held = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  if (panel) held->pack_start(*panel, Gtk::PACK_SHRINK);
  slot.pack_start(*held, Gtk::PACK_SHRINK);
  held->show_all();
}

// Identifies what the visit panel shows, so that redrawPriced can leave it alone while nothing in
// it has changed. Without a visit the key is empty.
std::string MarketBriefCard::sinceKey() const {
  if (!view_.lastVisit) return {};
  // The words of the time since the visit and today's date (a clock's form) change the rows.
  std::string key = formatTimeAgo(
      texts_.language(), std::chrono::duration_cast<BriefElapsed>(now_ - *view_.lastVisit));
  // The second part is the whole days since the epoch: any time on 2 January 1970 gives "|1".
  key +=
      "|" + std::to_string(std::chrono::floor<std::chrono::days>(now_).time_since_epoch().count());
  return key;
}

Gtk::Widget* MarketBriefCard::sincePanel() {
  if (!view_.lastVisit) return nullptr;
  // Recorded together with the drawing, so the next comparison is against what is on screen.
  sinceKey_ = sinceKey();
  sinceAlerts_ = priceAlerts_;
  return sinceLastVisitCard(
      texts_.language(),
      {*view_.lastVisit, now_, view_.alertsSinceLastVisit, priceAlerts_, timeZone_},
      actions_.openAlerts);
}

// The light path for a price tick: it rewrites the benchmark label, replaces the visit panel if
// its key or the price alerts differ, and passes yourCoin_ the same readings again. The layout,
// the breadth bar and the alert tiles stay.
void MarketBriefCard::redrawPriced() {
  // benchmark_ is null when the panel was drawn without a price.
  if (benchmark_ && view_.price) benchmark_->set_markup(benchmarkMarkup(*view_.price));
  if (sinceSlot_ && (sinceKey() != sinceKey_ || priceAlerts_ != sinceAlerts_))
    fill(*sinceSlot_, since_, sincePanel());
  const auto alertsOfMember = briefAlertsOf(priceAlerts_);
  yourCoin_.update({readings_, view_.timeframe, alertsOfMember});
}

// Follows the 3 to 2 split of the wide grid closely enough to choose a layout: a card 1012 wide
// gives (1012 - 12) * 3 / 5 = 600. wide_ must be current, so rebuildBody sets it first.
int MarketBriefCard::breadthWidth() const { return wide_ ? (width_ - kGap) * 3 / 5 : width_; }

Gtk::Widget* MarketBriefCard::errorBanner() {
  auto* banner = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  banner->set_name("market-brief-error");
  auto* icon = Gtk::make_managed<Gtk::Image>();
  icon->set_from_icon_name("network-offline-symbolic", Gtk::ICON_SIZE_BUTTON);
  banner->pack_start(*icon, Gtk::PACK_SHRINK);
  auto* text = briefText(tr(texts_, ct::kRefreshFailed), "market-brief-error-text");
  // The label has the general words; the error's own text is in the tooltip.
  text->set_tooltip_text(errorText_);
  banner->pack_start(*text, Gtk::PACK_EXPAND_WIDGET);
  auto* retry = Gtk::make_managed<Gtk::Button>(tr(texts_, cards::card_frame_texts::kRetry));
  retry->set_name("market-brief-retry");
  retry->set_valign(Gtk::ALIGN_CENTER);
  // The button goes away with the body on a rebuild, so the handler owns a copy of the action and
  // passes another to the idle call.
  retry->signal_clicked().connect([refresh = actions_.refresh] {
    // After this handler: the reload draws the card again.
    if (refresh) Glib::signal_idle().connect_once(refresh);
  });
  banner->pack_end(*retry, Gtk::PACK_SHRINK);
  return banner;
}

std::string MarketBriefCard::benchmarkMarkup(const dashboard::MarketBriefPrice& benchmark) const {
  // The monitor's last price is offered beside the loaded one, and briefBenchmarkShown decides
  // what to show. No monitor counts as no live price.
  const auto shown = briefBenchmarkShown(
      benchmark, actions_.monitor ? actions_.monitor->lastPriceOf(benchmark.symbol) : std::nullopt);
  std::string markup = "<span alpha=\"60%\">" + Glib::Markup::escape_text(shown.symbol) +
                       "</span>  <b>" +
                       Glib::Markup::escape_text(values::formatPrice(shown.price)) + "</b>";
  if (shown.changePercent) {
    const double c = *shown.changePercent;
    // A change of exactly zero is neither rising nor falling and gets the muted tone.
    const auto tone = c > 0 ? BriefTone::Up : c < 0 ? BriefTone::Down : BriefTone::Muted;
    const auto change = briefToneMarkup(chart::formatPercentChangeArrow(c), tone, 600);
    // The change is marked up already; the words around it are the app's own.
    const auto template_ = std::string(texts_.text(dt::kChangeIn24h));
    // The placeholder is eight characters long, hence the 8 below. In "x {change} y" it starts at
    // 2, so the text after it starts at 10. A translation must keep the placeholder as written.
    const auto at = template_.find("{change}");
    markup += "  " + Glib::Markup::escape_text(template_.substr(0, at)) + change +
              Glib::Markup::escape_text(template_.substr(at + 8));
  }
  return markup;
}

// Builds the market panel for the width it will get, which in the wide layout is less than the
// card's. It also sets benchmark_, which redrawPriced writes to later.
Gtk::Widget* MarketBriefCard::breadthPanel(const dashboard::MarketBriefLoad::View& view,
                                           int width) {
  const auto language = texts_.language();
  Gtk::Box* column = nullptr;
  auto* panel = briefPanel("market-brief-market", column);
  const bool sideBySide = width >= kBriefWideBreadth;
  auto* layout = Gtk::make_managed<Gtk::Box>(
      sideBySide ? Gtk::ORIENTATION_HORIZONTAL : Gtk::ORIENTATION_VERTICAL, sideBySide ? 24 : 14);
  layout->set_homogeneous(false);

  auto* head = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 10);
  head->pack_start(*briefSectionTitle(tr(texts_, dt::kHowsTheMarket)), Gtk::PACK_SHRINK);
  // The old label was destroyed with the old panel, so the pointer is cleared first and stays null
  // when the view has no price.
  benchmark_ = nullptr;
  if (view.price) {
    benchmark_ = briefText({}, "market-brief-benchmark");
    benchmark_->set_markup(benchmarkMarkup(*view.price));
    head->pack_start(*benchmark_, Gtk::PACK_SHRINK);
  }

  auto* body = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  const auto breadth = dashboard::countMarketBreadth(view.pulse, view.timeframe);
  const auto lean = dashboard::classifyBriefLean(breadth);
  std::string sentence;
  // Spans with a count are coloured and bold; the rest is escaped, since the joined sentence is
  // set as markup.
  for (const auto& span : buildBriefSentenceSpans(language, breadth, view.timeframe))
    sentence += span.count ? briefToneMarkup(span.text, briefCountTone(*span.count), 700)
                           : Glib::Markup::escape_text(span.text).raw();
  auto* words = briefText({}, "market-brief-sentence");
  words->set_markup("<span line_height=\"1.45\">" + sentence + "</span>");
  body->pack_start(*words, Gtk::PACK_SHRINK);
  // Without a lean there is no bar; the sentence above stands alone.
  if (lean != dashboard::BriefLean::None) {
    auto* bar = Gtk::make_managed<BreadthBar>(
        breadth, briefSentencePlainText(language, breadth, view.timeframe));
    bar->set_margin_top(12);
    body->pack_start(*bar, Gtk::PACK_SHRINK);
  }
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  row->set_margin_top(12);
  if (const auto* text = briefLeanText(lean)) {
    common::ui::AppChipConfig chip;
    chip.label = tr(texts_, *text);
    chip.color = toneColour(briefLeanTone(lean));
    chip.size = common::AppChipSize::Large;
    chip.emphasis = true;
    chip.leadingIcon = "network-workgroup-symbolic";
    chip.key = "market-brief-lean";
    row->pack_start(*Gtk::make_managed<common::ui::AppChip>(std::move(chip)), Gtk::PACK_SHRINK);
  }
  auto* explore = Gtk::make_managed<Gtk::Button>();
  explore->set_name("market-brief-explore-evidence");
  auto* face = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
  face->pack_start(*Gtk::make_managed<Gtk::Label>(tr(texts_, ct::kExplore)), Gtk::PACK_SHRINK);
  auto* chevron = Gtk::make_managed<Gtk::Image>();
  chevron->set_from_icon_name("go-next-symbolic", Gtk::ICON_SIZE_BUTTON);
  face->pack_start(*chevron, Gtk::PACK_SHRINK);
  explore->add(*face);
  explore->set_size_request(-1, 48);
  explore->get_accessible()->set_name(tr(texts_, ct::kExploreLabel));
  // Runs from idle time, after the click handler has returned, because the action may lead to this
  // button being destroyed.
  explore->signal_clicked().connect([explore = actions_.exploreEvidence] {
    if (explore) Glib::signal_idle().connect_once(explore);
  });
  row->pack_end(*explore, Gtk::PACK_SHRINK);
  body->pack_start(*row, Gtk::PACK_SHRINK);

  if (sideBySide) {
    // Head one third, body two thirds.
    auto* grid = Gtk::make_managed<Gtk::Grid>();
    // Three equal columns: the head takes one and the body spans two.
    grid->set_column_homogeneous(true);
    grid->set_column_spacing(24);
    head->set_valign(Gtk::ALIGN_CENTER);
    body->set_valign(Gtk::ALIGN_CENTER);
    grid->attach(*head, 0, 0, 1, 1);
    grid->attach(*body, 1, 0, 2, 1);
    layout->pack_start(*grid, Gtk::PACK_EXPAND_WIDGET);
  } else {
    layout->pack_start(*head, Gtk::PACK_SHRINK);
    layout->pack_start(*body, Gtk::PACK_SHRINK);
  }
  column->pack_start(*layout, Gtk::PACK_SHRINK);
  return panel;
}

// Makes the whole body again from the kept view, with no reload. It works in a fixed order: free
// the kept panels, clear the slots, build the new parts, and hand the result to setContent last.
void MarketBriefCard::rebuildBody() {
  // This rebuild uses the current width_, so one still waiting would repeat the work.
  relayout_.disconnect();
  detachKeptPanels();
  const auto& view = view_;
  // Either answer is enough to draw from.
  const bool hasData = view.pulse || view.coinStatus;
  wide_ = width_ >= kBriefWideBody;
  auto content = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, kGap);
  content->set_name("market-brief-content");
  // Null slots make the next update take the full path if this build stops at the placeholder.
  // They also keep redrawPriced from reaching benchmark_, whose label is destroyed with breadth_
  // below.
  breadthSlot_ = sinceSlot_ = nullptr;
  breadth_.reset();
  since_.reset();
  // A reload with data already in hand passes this test, so the panels stay on screen while it
  // runs.
  if (view.loading && !hasData) {
    content->pack_start(*placeholderBlocks(), Gtk::PACK_SHRINK);
    setContent(std::move(content));
    return;
  }
  if (!errorText_.empty()) content->pack_start(*errorBanner(), Gtk::PACK_SHRINK);

  const auto language = texts_.language();
  auto* breadth = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  breadthSlot_ = breadth;
  fill(*breadth, breadth_, breadthPanel(view, breadthWidth()));
  const auto alertsOfMember = briefAlertsOf(priceAlerts_);
  yourCoin_.update({readings_, view.timeframe, alertsOfMember});
  // A missing coin status counts as not stale.
  lookNext_.update({readings_, view.coinStatus && common::flagOr(*view.coinStatus, "stale", false),
                    view.timeframe, briefSummaryTopLimit(view.coinStatus)});
  Gtk::Box* since = nullptr;
  sinceSlot_ = nullptr;
  // Without an earlier visit `since` stays null, and both layouts leave the panel out.
  if (view.lastVisit) {
    since = sinceSlot_ = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    fill(*since, since_, sincePanel());
  }
  // The window is captured as it stands at this build, so the full list opens on the window the
  // menu shows for this view.
  auto* alerts = briefAlertsSection(language, {view.announcements, view.announcementWindow},
                                    actions_.changeAlertWindow,
                                    [open = actions_.openAlerts, window = view.announcementWindow] {
                                      if (open) open(window);
                                    });
  auto* disclaimer = briefText(tr(texts_, ct::kDisclaimer), "market-brief-disclaimer", true);

  auto* body = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, kGap);
  if (wide_) {
    body->set_name("market-brief-body-wide");
    auto* grid = Gtk::make_managed<Gtk::Grid>();
    // Five equal columns, three for the left side and two for the right; breadthWidth uses the
    // same shares and has to change with them.
    grid->set_column_homogeneous(true);
    grid->set_column_spacing(kGap);
    auto* left = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, kGap);
    left->pack_start(*breadth, Gtk::PACK_SHRINK);
    left->pack_start(lookNext_, Gtk::PACK_SHRINK);
    left->pack_start(*disclaimer, Gtk::PACK_SHRINK);
    auto* right = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, kGap);
    right->pack_start(yourCoin_, Gtk::PACK_SHRINK);
    if (since) right->pack_start(*since, Gtk::PACK_SHRINK);
    right->pack_start(*alerts, Gtk::PACK_SHRINK);
    grid->attach(*left, 0, 0, 3, 1);
    grid->attach(*right, 3, 0, 2, 1);
    body->pack_start(*grid, Gtk::PACK_SHRINK);
  } else {
    body->set_name("market-brief-body-narrow");
    // One column puts the member's own coin and the visit panel before lookNext_, which in the
    // wide layout sits under the market panel.
    body->pack_start(*breadth, Gtk::PACK_SHRINK);
    body->pack_start(yourCoin_, Gtk::PACK_SHRINK);
    if (since) body->pack_start(*since, Gtk::PACK_SHRINK);
    body->pack_start(lookNext_, Gtk::PACK_SHRINK);
    body->pack_start(*alerts, Gtk::PACK_SHRINK);
    body->pack_start(*disclaimer, Gtk::PACK_SHRINK);
  }
  content->pack_start(*body, Gtk::PACK_SHRINK);
  // Takes over the new body. The kept panels already sit in it, so nothing of theirs goes with the
  // old one.
  setContent(std::move(content));
}

}  // namespace confirmation::ui
