/*
 * Draws one chip per visible coin tab and keeps it current along two separate paths. A state
 * change queues one idle refresh, which compares a signature of the tabs with the one on screen
 * and, if they differ, renews the hub subscription and rebuilds the whole row. A price message
 * only marks the prices dirty and asks for a frame, in which paintPrices rewrites the labels of
 * the existing chips. Clicks and menu choices don't alter the chips themselves; they call the tab
 * functions on the chart state.
 */
#include "chart/ui/header/coin_tab_bar.h"

#include <algorithm>

#include "chart/header/header_texts.h"
#include "chart/market/market_panel_texts.h"
#include "chart/tabs/chart_tab_setup.h"
#include "chart/tabs/coin_tab_chip.h"
#include "chart/tabs/coin_tabs.h"
#include "common/texts/placeholder_format.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/anchored_menu.h"
#include "common/ui/controls/showing_viewport.h"

namespace chart::ui {

namespace ht = chart::header_texts;

namespace {

// The widest each text of a chip may grow, in characters.
constexpr int kNameChars = 18;
constexpr int kPriceChars = 12;
constexpr int kChangeChars = 8;
constexpr double kStaleOpacity = 0.5;  // a price from before an outage
// The menu and close buttons: a 16 px icon with little room around it.
constexpr char kIconButtonCss[] = "* { padding: 2px; min-width: 20px; min-height: 20px; }";

// Tabular figures give the digits equal widths, so a ticking price doesn't shift the texts beside
// it. Neutral sets no colour and leaves the text in the one it inherits.
const char* toneCss(ChangeTone tone) {
  switch (tone) {
    case ChangeTone::Rising:
      return "* { color: rgb(76,175,80); font-feature-settings: \"tnum\"; }";
    case ChangeTone::Falling:
      return "* { color: rgb(244,67,54); font-feature-settings: \"tnum\"; }";
    case ChangeTone::Neutral:
      break;
  }
  return "* { font-feature-settings: \"tnum\"; }";
}

}  // namespace

// Without a hub of its own the bar uses the shared one. The refresh at the end draws the current
// tabs at once instead of waiting for a first change.
CoinTabBar::CoinTabBar(std::shared_ptr<MyChartState> state, texts::Language language,
                       std::shared_ptr<market_data::LivePriceStreamHub> hub)
    : state_(std::move(state)),
      language_(language),
      hub_(hub ? std::move(hub) : market_data::LivePriceStreamHub::shared()) {
  set_name("my-chart-coin-tabs");
  set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
  set_hexpand(true);
  row_.set_border_width(4);
  common::ui::addScrolled(*this, row_);
  hubChanges_ = hub_->observe([this] { hubChanged(); });
  stateChanges_ = state_->observe([this] {
    // A connected pending_ means a refresh is already queued, so a run of state changes ends in
    // one.
    if (pending_.connected()) return;
    // Not inside a chip's own handler: the rebuild replaces the chip.
    pending_ = Glib::signal_idle().connect([this] {
      refresh();
      return false;
    });
  });
  refresh();
  show_all();
}

// The queued idle call captures this and must not run once the bar is gone. The hub is shared and
// knows the bar by its address, so that entry has to go too.
CoinTabBar::~CoinTabBar() {
  pending_.disconnect();
  hub_->removeSymbolSubscriber(this);
}

// Two tabs can show the same coin, so each coin is listed once, in the order of its first tab:
// tabs on coins A, B, A give A, B.
std::vector<std::string> CoinTabBar::coinTabSymbols() const {
  std::vector<std::string> out;
  for (const auto& key : visibleTabKeys(*state_)) {
    auto coin = tabCoin(key);
    if (std::find(out.begin(), out.end(), coin) == out.end()) out.push_back(std::move(coin));
  }
  return out;
}

void CoinTabBar::refresh() {
  // A direct call makes a queued one needless. Clearing it first also lets a change that arrives
  // during this refresh queue another.
  pending_.disconnect();
  const auto keys = visibleTabKeys(*state_);
  const auto active = activeCoinTab(*state_);
  // Holds all that calls for new chips: the active tab, the order, the keys and the names. Keys a
  // and b named X and Y, with b active, give "b|a=X|b=Y|". Even with no tabs it is "|", which
  // differs from the initially empty shown_, so the first call gets through.
  std::string sig = active.value_or("") + "|";
  for (const auto& key : keys) sig += key + "=" + tabDisplayName(state_->tabs(), key) + "|";
  if (sig == shown_) return;
  shown_ = sig;
  hub_->updateSymbolSubscription(this, coinTabSymbols());
  rebuild();
}

// Removing a managed frame from the row destroys it with its controls, so the raw pointers in
// chips_ are stale until the clear on the next line. Nothing may paint in between.
void CoinTabBar::rebuild() {
  for (auto* child : row_.get_children()) row_.remove(*child);
  chips_.clear();
  const auto keys = visibleTabKeys(*state_);
  const auto active = activeCoinTab(*state_);
  for (const auto& key : keys) {
    const bool isActive = active && *active == key;
    Chip chip;
    chip.coin = tabCoin(key);
    // The frame holds three controls side by side: the tab itself, its menu and its close
    // button. A button inside another button never gets its own clicks or its own focus.
    chip.frame = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    chip.frame->set_name("my-chart-coin-tab:" + key);
    common::ui::setWidgetCss(
        *chip.frame,
        isActive ? "* { border-radius: 6px; border: 1px solid rgba(80,140,255,1);"
                   " background: rgba(80,140,255,0.14); padding: 0 2px;"
                   " transition: all 200ms; }"
                 : "* { border-radius: 6px; border: 1px solid rgba(120,128,138,0.6);"
                   " background: rgba(60,66,74,0.4); padding: 0 2px; transition: all 200ms; }");
    chip.button = Gtk::make_managed<Gtk::Button>();
    chip.button->set_name("my-chart-coin-tab-select:" + key);
    chip.button->set_relief(Gtk::RELIEF_NONE);
    common::ui::setWidgetCss(*chip.button, "* { padding: 2px 4px; border: none; }");
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    const auto name = tabDisplayName(state_->tabs(), key);
    // Every text is cut to its width, so no name or number can widen a tab past it.
    auto* nameLabel = Gtk::make_managed<Gtk::Label>();
    nameLabel->set_text(name);
    nameLabel->set_ellipsize(Pango::ELLIPSIZE_END);
    nameLabel->set_max_width_chars(kNameChars);
    common::ui::setWidgetCss(*nameLabel, std::string("* { font-size: 11pt; font-weight: ") +
                                             (isActive ? "700" : "500") + "; }");
    line->pack_start(*nameLabel, Gtk::PACK_SHRINK);
    chip.price = Gtk::make_managed<Gtk::Label>();
    chip.price->set_margin_start(6);
    chip.price->set_ellipsize(Pango::ELLIPSIZE_END);
    chip.price->set_max_width_chars(kPriceChars);
    line->pack_start(*chip.price, Gtk::PACK_SHRINK);
    chip.gap = Gtk::make_managed<Gtk::Box>();
    chip.gap->set_size_request(4, -1);
    line->pack_start(*chip.gap, Gtk::PACK_SHRINK);
    chip.arrow = Gtk::make_managed<Gtk::Image>();
    // paintPrices alone decides whether the arrow and the change are visible; without this flag
    // show_all would reveal them before there is a quote.
    chip.arrow->set_no_show_all(true);
    line->pack_start(*chip.arrow, Gtk::PACK_SHRINK);
    chip.change = Gtk::make_managed<Gtk::Label>();
    chip.change->set_no_show_all(true);
    chip.change->set_ellipsize(Pango::ELLIPSIZE_END);
    chip.change->set_max_width_chars(kChangeChars);
    common::ui::setWidgetCss(*chip.change, "* { font-size: 10pt; }");
    line->pack_start(*chip.change, Gtk::PACK_SHRINK);
    chip.button->add(*line);
    chip.frame->pack_start(*chip.button, Gtk::PACK_SHRINK);

    auto* menu = Gtk::make_managed<Gtk::Button>();
    menu->set_name("my-chart-coin-tab-menu:" + key);
    menu->set_relief(Gtk::RELIEF_NONE);
    menu->set_image_from_icon_name("view-more-symbolic", Gtk::ICON_SIZE_MENU);
    common::ui::setWidgetCss(*menu, kIconButtonCss);
    menu->set_tooltip_text(std::string(ht::kTabOptions.form(language_)));
    if (auto accessible = menu->get_accessible()) {
      accessible->set_name(std::string(ht::kTabOptions.form(language_)));
      // Several tabs each have one: the tab's name tells them apart.
      accessible->set_description(name);
    }
    menu->signal_clicked().connect([this, key, menu] { showTabMenu(key, *menu); });
    chip.frame->pack_start(*menu, Gtk::PACK_SHRINK);
    auto* close = Gtk::make_managed<Gtk::Button>();
    close->set_name("my-chart-coin-tab-close:" + key);
    close->set_relief(Gtk::RELIEF_NONE);
    close->set_image_from_icon_name("window-close-symbolic", Gtk::ICON_SIZE_MENU);
    common::ui::setWidgetCss(*close, kIconButtonCss);
    const texts::TextParam params[] = {{"label", name}};
    const auto closeName = texts::fillPlaceholders(ht::kCloseTab.form(language_), params);
    close->set_tooltip_text(closeName);
    if (auto accessible = close->get_accessible()) accessible->set_name(closeName);
    std::weak_ptr<MyChartState> weak = state_;
    close->signal_clicked().connect([weak, key] {
      if (auto s = weak.lock(); s && s->mounted()) closeCoinTab(*s, key);
    });
    chip.frame->pack_start(*close, Gtk::PACK_SHRINK);
    // The button's child is a box and gives it no label of its own, so a screen reader needs the
    // name set here. The active tab is otherwise marked only by colour and weight, hence the
    // description.
    if (auto accessible = chip.button->get_accessible()) {
      accessible->set_name(name);
      if (isActive) accessible->set_description(std::string(ht::kActiveTab.form(language_)));
    }
    chip.button->signal_clicked().connect([weak, key] {
      if (auto s = weak.lock(); s && s->mounted()) selectCoinTab(*s, key, true);
    });
    // A secondary click and a long press open the tab menu at the chip, and so does the menu
    // key (or Shift+F10) on the focused tab.
    chip.button->signal_button_press_event().connect(
        [this, key, frame = chip.frame](GdkEventButton* event) {
          // Connected ahead of the button's own handler, which would consume the press first.
          // Other presses return false and go on to become normal clicks. The frame pointer is
          // copied because chip is a local of this loop.
          if (event->button != 3) return false;
          showTabMenu(key, *frame);
          return true;
        },
        false);
    chip.button->signal_popup_menu().connect([this, key, frame = chip.frame] {
      showTabMenu(key, *frame);
      return true;
    });
    auto press = Gtk::GestureLongPress::create(*chip.button);
    press->signal_pressed().connect(
        [this, key, frame = chip.frame](double, double) { showTabMenu(key, *frame); });
    // The button doesn't own its gesture; without this reference the long press would stop working
    // at the end of the iteration.
    chip.longPress = press;
    row_.pack_start(*chip.frame, Gtk::PACK_SHRINK);
    // Keys must be unique: emplace keeps the first chip of a key, and a second would stay in the
    // row without ever getting a price.
    chips_.emplace(key, chip);
  }
  row_.show_all();
  // The new price labels are empty, so they are filled now from the quotes the hub already holds.
  paintPrices();
}

void CoinTabBar::hubChanged() {
  // If a rebuild paints before the requested frame comes, it clears this flag and the frame
  // callback skips its own paint.
  pricesDirty_ = true;
  // One repaint per frame-clock tick, however many messages arrived in between.
  priceFrame_.request();
}

// Updates all chips in place from the hub's current quotes and creates no widgets, so focus
// survives a price change. The paint that ends a rebuild is counted too.
void CoinTabBar::paintPrices() {
  pricesDirty_ = false;
  ++priceRepaints_;
  const auto& quotes = hub_->quotes();
  for (auto& [key, chip] : chips_) {
    // Quotes are stored under the hub's own form of a symbol, so the tab's coin is converted
    // before the lookup.
    const auto symbol = market_data::LivePriceStreamHub::hubSymbol(chip.coin);
    const auto it = quotes.find(symbol);
    const auto quote = it == quotes.end() ? std::optional<market_data::TickerQuote>()
                                          : std::optional<market_data::TickerQuote>(it->second);
    // Only the price, change, tone and arrow are used from this view. The name label is set in
    // rebuild, and a renamed tab gets there through its changed signature.
    const auto view = tabChipView("", quote);
    // A price from before an outage stays readable, faded and saying so.
    const bool stale = quote && !hub_->isQuoteLive(symbol);
    chip.price->set_text(view.price);
    chip.price->set_tooltip_text(stale ? std::string(market::market_texts::kNotLive.form(language_))
                                       : std::string());
    chip.price->set_opacity(stale ? kStaleOpacity : 1.0);
    chip.change->set_opacity(stale ? kStaleOpacity : 1.0);
    common::ui::setWidgetCss(*chip.price, toneCss(view.tone));
    common::ui::setWidgetCss(*chip.change, toneCss(view.tone));
    // Gap and arrow take turns, so something always separates the price from the change.
    chip.gap->set_visible(view.arrow == ChangeArrow::None);
    chip.arrow->set_visible(view.arrow != ChangeArrow::None);
    if (view.arrow != ChangeArrow::None) {
      const bool up = view.arrow == ChangeArrow::Up;
      chip.arrow->set_from_icon_name(up ? "pan-up-symbolic" : "pan-down-symbolic",
                                     Gtk::ICON_SIZE_MENU);
      chip.arrow->set_name(std::string("my-chart-coin-tab-") + (up ? "up" : "down") + ":" + key);
    }
    chip.change->set_text(view.change);
    // Without a quote the change is hidden, while a stale quote keeps it visible but faded.
    chip.change->set_visible(quote.has_value());
  }
}

void CoinTabBar::showTabMenu(const std::string& key, Gtk::Widget& anchor) {
  std::vector<common::ui::AnchoredMenuEntry> entries = {
      {"duplicate", std::string(ht::kDuplicateTab.form(language_)), true,
       "my-chart-coin-tab-duplicate:" + key},
      {"rename", std::string(ht::kRenameTab.form(language_)), true,
       "my-chart-coin-tab-rename:" + key},
  };
  // The menu offers closing only while another tab would remain: one chip gives two entries, two
  // chips give three.
  if (chips_.size() >= 2)
    entries.push_back({"close", std::string(ht::kCloseMenu.form(language_)), true,
                       "my-chart-coin-tab-close-menu:" + key});
  // The choice can come after the chip has been rebuilt or the bar destroyed, so the callback
  // copies the key, holds the state weakly and doesn't capture this.
  std::weak_ptr<MyChartState> weak = state_;
  common::ui::showAnchoredActions(anchor, entries, [weak, key](std::optional<std::string> value) {
    auto s = weak.lock();
    // No value means that the menu was left without a choice. The ids compared below must match
    // those in entries.
    if (!value || !s || !s->mounted()) return;
    if (*value == "duplicate") duplicateCoinTab(*s, key);
    if (*value == "rename") renameCoinTab(*s, key);
    if (*value == "close") closeCoinTab(*s, key);
  });
}

}  // namespace chart::ui
