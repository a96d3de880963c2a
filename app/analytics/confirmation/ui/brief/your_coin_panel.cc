/*
 * Shows one chosen coin in detail and redraws itself whenever its readings, levels or choice
 * change. update() copies the inputs and rebuilds at once, while a levels answer or a pick goes
 * through scheduleRebuild(), which merges requests into one idle turn. replaceContent() chooses
 * the coin first, then aligns the price watch, loads the levels and draws from top to bottom. With
 * no coin to show, the panel hides itself. The price watch is held only while the panel is mapped,
 * so mapping and unmapping drive followWatch() as well.
 */
#include "analytics/confirmation/ui/brief/your_coin_panel.h"

#include "analytics/confirmation/brief/brief_texts.h"
#include "analytics/confirmation/ui/brief/brief_segment_bar.h"
#include "analytics/confirmation/ui/brief/brief_style.h"
#include "cards/linked_coin_service.h"
#include "cards/ui/card_rebuild.h"
#include "common/selector_options.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/cards/open_in_my_chart_button.h"
#include "common/ui/pickers/compact_selector.h"
#include "common/ui/shell/layout_context.h"
#include "common/values/number_formats.h"

namespace confirmation::ui {
namespace {

namespace bt = brief_texts;

constexpr char kPrefix[] = "market-brief-your-coin";

std::string zoneText(const indicators::SupportResistanceZone& zone) {
  return values::formatPrice(zone.lower) + "–" + values::formatPrice(zone.upper);
}

// A bordered box of one side: its rank-1 zone, else its swing, else "no tested zone".
Gtk::Widget* levelBox(texts::Language language, bool resistance, const CoinLevels* levels) {
  const std::string side = resistance ? "resistance" : "support";
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  box->set_name(std::string(kPrefix) + "-" + side);
  common::ui::setWidgetCss(
      *box, "* { padding: 10px; border: 1px solid @vantyr_outline; border-radius: 12px; }");
  // The conditional yields a temporary optional, empty when there are no levels, and the const
  // reference keeps it alive to the end of the function.
  const auto& zone = levels ? (resistance ? levels->r1 : levels->s1) : std::nullopt;
  const auto& swing = levels ? (resistance ? levels->swingHigh : levels->swingLow) : std::nullopt;
  const auto colour =
      "font-weight: 600; color: " + briefToneCss(resistance ? BriefTone::Down : BriefTone::Up) +
      ";";
  const auto& zoneTitle = resistance ? bt::kNearestResistance : bt::kNearestSupport;
  Gtk::Label* value = nullptr;
  if (zone) {
    box->pack_start(
        *briefLabel(std::string(zoneTitle.form(language)), "color: @vantyr_text_muted;"),
        Gtk::PACK_SHRINK);
    value = briefLabel(zoneText(*zone), colour);
  } else if (swing) {
    // The box takes another name when it shows a swing, so a swing can be told from a tested zone:
    // "market-brief-your-coin-support-swing" against "market-brief-your-coin-support".
    box->set_name(std::string(kPrefix) + "-" + side + "-swing");
    box->pack_start(
        *briefLabel(std::string((resistance ? bt::kSwingHigh : bt::kSwingLow).form(language)),
                    "color: @vantyr_text_muted;"),
        Gtk::PACK_SHRINK);
    value = briefLabel(values::formatPrice(*swing), colour);
  } else {
    box->pack_start(
        *briefLabel(std::string(zoneTitle.form(language)), "color: @vantyr_text_muted;"),
        Gtk::PACK_SHRINK);
    value =
        briefLabel(std::string((resistance ? bt::kNoZoneAbove : bt::kNoZoneBelow).form(language)),
                   "color: @vantyr_text_muted;");
    value->set_line_wrap(true);
  }
  // Prices stay on one line and are cut with an ellipsis when space is short. The "no zone"
  // sentence wraps instead, so it is never cut.
  value->set_ellipsize(zone || swing ? Pango::ELLIPSIZE_END : Pango::ELLIPSIZE_NONE);
  box->pack_start(*value, Gtk::PACK_SHRINK);
  return box;
}

// Zero and one have wordings of their own; any other count fills the plural text.
std::string alertsText(texts::Language language, int count) {
  if (count == 0) return std::string(bt::kAlertsNone.form(language));
  return briefFilledText(language, count == 1 ? bt::kAlertsOne : bt::kAlertsMany, {{"n", count}});
}

// "BTC/USDT" has its slash at index 3 and gives "BTC". A symbol without a slash comes back whole.
std::string baseCoin(const std::string& symbol) {
  const auto slash = symbol.find('/');
  return slash == std::string::npos ? symbol : symbol.substr(0, slash);
}

// A chip of another coin: its base coin and the arrow of its own reading.
Gtk::Button* otherCoinChip(const std::string& symbol, const CoinReading* reading) {
  const auto counts = reading ? countBriefSides(*reading) : BriefSideCounts{};
  // A strict majority is needed: 3 long against 2 short gives the up arrow, 2 against 2 gives the
  // muted dash.
  const bool up = counts.longs > counts.shorts, down = counts.shorts > counts.longs;
  const auto tone = up ? BriefTone::Up : down ? BriefTone::Down : BriefTone::Muted;
  auto* chip = Gtk::make_managed<Gtk::Button>();
  chip->set_name(std::string(kPrefix) + "-other:" + symbol);
  chip->get_accessible()->set_name(symbol);
  auto* face = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
  face->pack_start(*briefLabel(baseCoin(symbol)), Gtk::PACK_SHRINK);
  face->pack_start(*briefLabel(up     ? "▲"
                               : down ? "▼"
                                      : "–",
                               "color: " + briefToneCss(tone) + ";"),
                   Gtk::PACK_SHRINK);
  chip->add(*face);
  return chip;
}

}  // namespace

// levels_ is built from host_.candles, because the `host` parameter has already been moved from.
// This relies on host_ being declared before levels_ in the class; swapping the two would read an
// unbuilt member.
YourCoinPanel::YourCoinPanel(texts::Language language, YourCoinHost host)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 10),
      language_(language),
      host_(std::move(host)),
      levels_(host_.candles) {
  set_name(kPrefix);
  briefPanelLook(*this);
  // Keeps a show_all() on the surrounding card from revealing the panel while it is hidden for
  // lack of a coin. The price is that replaceContent() has to show the children and the panel
  // itself.
  set_no_show_all(true);
  // An answer lands on the main loop; the redraw waits for an idle turn like every other.
  levels_.onChanged([this] { scheduleRebuild(); });
  // The first build usually runs before the panel is on screen, when followWatch() takes no watch.
  // Mapping is what takes it then, and again each time the panel comes back.
  signal_map().connect([this] { followWatch(); });
  signal_unmap().connect([this] {
    watch_.reset();
    watched_.clear();
  });
}

// The queued rebuild captures a bare `this` without a lifetime token, so it is dropped here.
YourCoinPanel::~YourCoinPanel() { rebuildPending_.disconnect(); }

void YourCoinPanel::update(const YourCoinInputs& inputs) {
  // The spans are copied because later rebuilds, after a pick or a levels answer, run when the
  // caller's data may be gone.
  readings_.assign(inputs.readings.begin(), inputs.readings.end());
  timeframe_ = inputs.timeframe;
  alerts_.assign(inputs.priceAlerts.begin(), inputs.priceAlerts.end());
  rebuild();
}

void YourCoinPanel::scheduleRebuild() {
  // Several requests before the next idle turn end in one rebuild, which reads the members as they
  // are by then.
  if (rebuildPending_.connected()) return;
  rebuildPending_ = Glib::signal_idle().connect([this] {
    rebuild();
    return false;
  });
}

// Safe to call repeatedly: it compares the coin shown with the one watched and acts on a
// difference. Unmapped, without a coin or without a watch function, it releases what it holds.
void YourCoinPanel::followWatch() {
  const std::string coin = chosen_.value_or("");
  if (!get_mapped() || coin.empty() || !host_.watchPrice) {
    watch_.reset();
    watched_.clear();
    return;
  }
  // Also tests watch_, so if the host returned no reference last time, it is asked again.
  if (coin == watched_ && watch_) return;
  // The new reference is taken before the old one goes, so a coin kept stays polled.
  auto next = host_.watchPrice(coin);
  watch_ = std::move(next);
  watched_ = coin;
}

void YourCoinPanel::pickLater(const std::string& symbol) {
  // The pick rebuilds the panel and may rebuild the card around it: not inside the handler of
  // a control that goes with it.
  Glib::signal_idle().connect_once([this, symbol, alive = lifetime_.watch()] {
    if (!alive.expired()) changeBriefCoin(symbol);
  });
}

// The choice is stored and the redraw queued before the service is told, since that call may set
// off changes around the panel. Nothing of the panel is touched after it. The choice is kept even
// without a service.
void YourCoinPanel::changeBriefCoin(std::string symbol) {
  ownChoice_ = symbol;
  scheduleRebuild();
  if (host_.linkedCoin) host_.linkedCoin->selectLinkedCoin(symbol);
}

void YourCoinPanel::rebuild() {
  // A direct rebuild covers whatever a queued one would have drawn, so the queued one is
  // cancelled.
  rebuildPending_.disconnect();
  // The focused control is found again by its name after the rebuild.
  cards::ui::keepingFocus(*this, [this] { replaceContent(); });
}

void YourCoinPanel::replaceContent() {
  for (auto* child : get_children()) gtk_widget_destroy(child->gobj());

  // Made anew for this build from readings_. The pointers that find() returns are used only within
  // this call.
  const ReadingsBySymbol readings(readings_);
  const bool linkingOn = host_.linkedCoin && host_.linkedCoin->linkingOn();
  chosen_ =
      chooseBriefCoin(readings, linkingOn,
                      host_.linkedCoin ? host_.linkedCoin->linkedCoin() : std::nullopt, ownChoice_);
  // Runs before the early return below, so losing the coin also releases its watch.
  followWatch();
  if (!chosen_) {
    hide();
    return;
  }
  const auto coin = *chosen_;
  const auto& entry = levels_.loadCoinLevels(coin, timeframe_);
  // Null while the entry has no levels. The boxes then show their "no zone" texts, and the levels_
  // change handler redraws the panel once an answer comes.
  const CoinLevels* levels = entry.levels ? &*entry.levels : nullptr;
  const CoinReading* reading = readings.find(coin);

  // Header: the title and the coin selector.
  auto* header = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  header->pack_start(*briefSectionTitle(std::string(bt::kYourCoin.form(language_))),
                     Gtk::PACK_EXPAND_WIDGET);
  common::SelectorOptions options;
  options.id = "market-brief-coin";
  options.selected = coin;
  // The choices are the symbols that have readings, so a coin picked here can be shown.
  options.choices = common::symbolFilterItems(readings.sortedSymbols());
  options.tooltip = std::string(bt::kChangeCoin.form(language_));
  options.coinSelector = true;
  options.onChange = [this](const std::string& value) { pickLater(value); };
  auto* selector = Gtk::make_managed<common::ui::CompactSelector>(std::move(options), 36);
  selector->set_name("market-brief-coin");
  header->pack_end(*selector, Gtk::PACK_SHRINK);
  pack_start(*header, Gtk::PACK_SHRINK);

  // The coin, its chart button and its price.
  auto* coinRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  auto* name = briefLabel(coin, "font-weight: 700;");
  name->set_ellipsize(Pango::ELLIPSIZE_END);
  coinRow->pack_start(*name, Gtk::PACK_SHRINK);
  coinRow->pack_start(
      *Gtk::make_managed<common::ui::OpenInMyChartButton>(language_, coin, timeframe_, 18),
      Gtk::PACK_SHRINK);
  std::optional<double> price = host_.lastPrice ? host_.lastPrice(coin) : std::nullopt;
  // The polled price comes first and the last candle close stands in for it. With neither, the
  // price label is left out rather than shown as zero.
  if (!price && levels) price = levels->lastClose;
  if (price) {
    auto* shown = briefLabel(values::formatPrice(*price), "font-weight: 600;");
    shown->set_name(std::string(kPrefix) + "-price");
    coinRow->pack_end(*shown, Gtk::PACK_SHRINK);
  }
  pack_start(*coinRow, Gtk::PACK_SHRINK);

  // The six source cards.
  auto* sourceLine = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  sourceLine->pack_start(
      *briefLabel(briefFilledText(language_, bt::kWidgetsOn, {{"tf", timeframe_}}),
                  "color: @vantyr_text_muted;"),
      Gtk::PACK_EXPAND_WIDGET);
  const auto summary = reading ? yourCoinSummary(*reading) : YourCoinSummary{};
  Gtk::Label* summaryLabel = nullptr;
  if (summary.side == BriefSide::Long)
    summaryLabel = briefLabel(briefFilledText(language_, bt::kBullishSummary,
                                              {{"n", summary.count}, {"total", kBriefSourceCount}}),
                              "font-weight: 600; color: " + briefToneCss(BriefTone::Up) + ";");
  else if (summary.side == BriefSide::Short)
    summaryLabel = briefLabel(briefFilledText(language_, bt::kBearishSummary,
                                              {{"n", summary.count}, {"total", kBriefSourceCount}}),
                              "font-weight: 600; color: " + briefToneCss(BriefTone::Down) + ";");
  else
    summaryLabel = briefLabel(std::string(bt::kNoClearSide.form(language_)),
                              "font-weight: 600; color: @vantyr_text_muted;");
  summaryLabel->set_name(std::string(kPrefix) + "-summary");
  sourceLine->pack_end(*summaryLabel, Gtk::PACK_SHRINK);
  pack_start(*sourceLine, Gtk::PACK_SHRINK);
  pack_start(*Gtk::make_managed<BriefSourceLabels>(language_, kPrefix), Gtk::PACK_SHRINK);
  // A coin without a reading still gets a bar, made from a reading that holds just its symbol, so
  // the layout keeps its shape.
  auto* bar = Gtk::make_managed<BriefSegmentBar>(
      language_, kPrefix, reading ? *reading : CoinReading{coin, {}},
      [this, coin](const std::string& key) {
        if (!host_.openCard) return;
        // After the tap's handler: the hand-off may take down the card the panel stands in.
        Glib::signal_idle().connect_once(
            [open = host_.openCard, key, coin, alive = lifetime_.watch()] {
              if (!alive.expired()) open(key, coin);
            });
      });
  bar->set_name(std::string(kPrefix) + "-bar");
  pack_start(*bar, Gtk::PACK_SHRINK);

  // Nearest resistance and support, equal widths.
  auto* boxes = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  boxes->set_homogeneous(true);
  boxes->pack_start(*levelBox(language_, true, levels), Gtk::PACK_EXPAND_WIDGET);
  boxes->pack_start(*levelBox(language_, false, levels), Gtk::PACK_EXPAND_WIDGET);
  pack_start(*boxes, Gtk::PACK_SHRINK);

  auto* alerts = briefLabel(alertsText(language_, activePriceAlertCount(alerts_, coin)),
                            "color: @vantyr_text_muted;");
  alerts->set_name(std::string(kPrefix) + "-alerts");
  pack_start(*alerts, Gtk::PACK_SHRINK);

  static const std::vector<std::string> kNoRecent;
  const auto others = otherBriefCoins(
      readings, alerts_, host_.linkedCoin ? host_.linkedCoin->recentCoins() : kNoRecent, coin);
  // An empty FlowBox would still take up the panel's spacing, so none is added when there are no
  // other coins.
  if (!others.empty()) {
    auto* chips = Gtk::make_managed<Gtk::FlowBox>();
    chips->set_selection_mode(Gtk::SELECTION_NONE);
    chips->set_column_spacing(8);
    chips->set_row_spacing(8);
    chips->set_homogeneous(false);
    chips->set_max_children_per_line(kBriefOtherCoinLimit);
    for (const auto& other : others) {
      auto* chip = otherCoinChip(other, readings.find(other));
      // Captures the symbol by value, because `others` ends with this function while the chip
      // lives on.
      chip->signal_clicked().connect([this, other] { pickLater(other); });
      chips->add(*chip);
    }
    pack_start(*chips, Gtk::PACK_SHRINK);
  }

  // Goes through the children because show_all() on the panel itself does nothing while its
  // no-show-all flag is set. show() then undoes an earlier hide().
  for (auto* child : get_children()) child->show_all();
  show();
}

}  // namespace confirmation::ui
