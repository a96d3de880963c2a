/*
 * Builds the Overview's widgets from one reading: badges and fact tiles on top, and a grid of
 * insight tiles below. Small helpers make the coloured labels, pills, rows and frames; the public
 * functions choose texts and colours and lay the results out for a given width. These parts are
 * fixed once built, apart from the live price tile, which subscribes to the stream hub and
 * replaces its own content when its quote changes. Colours are worked out at build time and
 * written into markup or CSS.
 */
#include "analytics/price_oi/ui/price_oi_tiles.h"

#include <cmath>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/macd/direction_words.h"
#include "analytics/price_oi/price_oi_card_texts.h"
#include "analytics/price_oi/price_oi_classes.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/placeholder_format.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"
#include "common/values/column_labels.h"
#include "common/values/number_formats.h"
#include "common/values/table_value_format.h"
#include "common/values/words/status_words.h"
#include "market_data/streams/live_price_stream_hub.h"

namespace price_oi::ui {
namespace {

namespace t = texts;
using common::Argb;
// The secondary grey: captions, fact tile borders, values on the right of insight rows, and a CVD
// direction that is not confirmed.
constexpr Argb kMuted = 0xFF9E9E9E;

std::string tr(::texts::Language language, const ::texts::TextRow& row) {
  return std::string(row.form(language));
}

// The parameters are passed on as a view of the braced list, which lives until the end of the
// caller's full expression; the text must therefore be filled before returning, as it is here.
std::string fill(::texts::Language language, const ::texts::TextRow& row,
                 std::initializer_list<::texts::TextParam> params) {
  return ::texts::fillPlaceholders(row.form(language), {params.begin(), params.size()});
}

// `size` is in points, while Pango markup counts in 1024ths of a point: 11 becomes size="11264".
// The text is escaped last, after displayText(), so that nothing in it is read as markup. Text too
// long for its place ends in an ellipsis.
Gtk::Label* coloured(const std::string& text, Argb colour, int size, bool bold,
                     const std::string& name = {}) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  label->set_markup("<span foreground=\"" + common::ui::markupColour(colour) + "\" size=\"" +
                    std::to_string(size * 1024) + "\"" + (bold ? " weight=\"bold\"" : "") + ">" +
                    Glib::Markup::escape_text(common::displayText(text)) + "</span>");
  label->set_xalign(0);
  label->set_ellipsize(Pango::ELLIPSIZE_END);
  if (!name.empty()) label->set_name(name);
  return label;
}

// A badge: coloured text on the colour at low opacity.
Gtk::Label* pill(const std::string& text, Argb colour, const std::string& name) {
  auto* label = coloured(text, colour, 11, true, name);
  label->set_max_width_chars(36);
  common::ui::setWidgetCss(*label, "* { background-color: " + common::ui::cssColour(colour, 0.12) +
                                       "; border: 1px solid " +
                                       common::ui::cssColour(colour, 0.55) +
                                       "; border-radius: 12px; padding: 3px 10px; }");
  // The visible label may be cut off with an ellipsis, so assistive tools get the whole text.
  label->get_accessible()->set_name(text);
  return label;
}

// A wrapping container: as many children per line as fit, from one up to `columns`. Selection is
// off because the children are there to be read, not picked.
Gtk::FlowBox* flow(int spacing, int columns) {
  auto* box = Gtk::make_managed<Gtk::FlowBox>();
  box->set_selection_mode(Gtk::SELECTION_NONE);
  box->set_row_spacing(spacing);
  box->set_column_spacing(spacing);
  box->set_homogeneous(false);
  box->set_min_children_per_line(1);
  box->set_max_children_per_line(columns);
  return box;
}

// What one fact tile shows. `key` becomes the widget name and, with "-value" added, the name of
// the value label; `third` is an optional line beneath the value.
struct Fact {
  std::string key;
  std::string icon;
  std::string label;
  std::string value;
  Argb colour;
  std::optional<std::string> third;
};

Gtk::Widget* factTile(const Fact& fact, double width) {
  auto* frame = Gtk::make_managed<Gtk::EventBox>();
  frame->set_name(fact.key);
  // The width is a minimum, not a limit: the grid may still stretch the tile. -1 leaves the height
  // to the content.
  frame->set_size_request(static_cast<int>(width), -1);
  common::ui::setWidgetCss(*frame, "* { border: 1px solid " + common::ui::cssColour(kMuted, 0.35) +
                                       "; border-radius: 6px; }");
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  row->set_border_width(8);
  auto* icon = Gtk::make_managed<Gtk::Image>();
  icon->set_from_icon_name(fact.icon, Gtk::ICON_SIZE_BUTTON);
  icon->set_pixel_size(16);
  icon->set_valign(Gtk::ALIGN_START);
  row->pack_start(*icon, Gtk::PACK_SHRINK);
  auto* lines = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 1);
  lines->pack_start(*coloured(fact.label, kMuted, 10, false), Gtk::PACK_SHRINK);
  lines->pack_start(*coloured(fact.value, fact.colour, 12, true, fact.key + "-value"),
                    Gtk::PACK_SHRINK);
  if (fact.third) lines->pack_start(*coloured(*fact.third, kMuted, 10, false), Gtk::PACK_SHRINK);
  row->pack_start(*lines, Gtk::PACK_EXPAND_WIDGET);
  frame->add(*row);
  frame->get_accessible()->set_name(fact.label + ": " + fact.value);
  return frame;
}

// Passes the neutral word as the fallback for a direction that localizeDirection() does not
// recognise.
std::string direction(::texts::Language language, const std::string& word) {
  return macd::localizeDirection(nlohmann::json(word), language, tr(language, t::kNeutral));
}

// One row of an insight tile; a label in the neutral colour keeps the text colour.
Gtk::Widget* insightRow(const std::string& label, const std::string& value,
                        std::optional<Argb> labelColour, Argb neutral, Argb text) {
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  // A missing colour ends up the same way as the neutral one, in `text`. The value on the right is
  // muted whatever the label's colour.
  const Argb shown = labelColour && *labelColour != neutral ? *labelColour : text;
  auto* left = coloured(label, shown, 11, true);
  row->pack_start(*left, Gtk::PACK_EXPAND_WIDGET);
  auto* right = coloured(value, kMuted, 11, false);
  right->set_xalign(1);
  row->pack_start(*right, Gtk::PACK_SHRINK);
  return row;
}

// Packs the rows in the order given, and the tile becomes their parent. A GTK widget has one
// parent at a time, so a row must not be handed to two tiles.
Gtk::Widget* insightTile(const std::string& key, const std::string& icon, const std::string& title,
                         Argb status, const std::vector<Gtk::Widget*>& rows, double width) {
  auto* frame = Gtk::make_managed<Gtk::EventBox>();
  frame->set_name(key);
  frame->set_size_request(static_cast<int>(width), -1);
  common::ui::setWidgetCss(*frame, "* { border: 1px solid " + common::ui::cssColour(status, 0.55) +
                                       "; border-radius: 8px; background-color: " +
                                       common::ui::cssColour(kMuted, 0.08) + "; }");
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  column->set_border_width(10);
  auto* head = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  auto* image = Gtk::make_managed<Gtk::Image>();
  image->set_from_icon_name(icon, Gtk::ICON_SIZE_BUTTON);
  image->set_pixel_size(18);
  head->pack_start(*image, Gtk::PACK_SHRINK);
  head->pack_start(*coloured(title, status, 12, true), Gtk::PACK_EXPAND_WIDGET);
  column->pack_start(*head, Gtk::PACK_SHRINK);
  column->set_spacing(4);
  for (auto* row : rows) column->pack_start(*row, Gtk::PACK_SHRINK);
  frame->add(*column);
  frame->get_accessible()->set_name(title);
  return frame;
}

}  // namespace

// `this` is the key of the subscription at the hub, so the destructor has to take it back. An
// empty symbol removes the subscription instead of asking for an empty name. The closing build()
// puts up a tile at once, even when there is no hub or no quote.
PriceOiLiveQuote::PriceOiLiveQuote(::texts::Language language, std::string symbol, double width,
                                   std::shared_ptr<market_data::LivePriceStreamHub> hub)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      language_(language),
      symbol_(std::move(symbol)),
      width_(width),
      hub_(hub ? std::move(hub) : market_data::LivePriceStreamHub::shared()) {
  set_name("price-oi-live-price");
  if (hub_) {
    if (symbol_.empty())
      hub_->removeSymbolSubscriber(this);
    else
      hub_->updateSymbolSubscription(this, {symbol_});
    quotes_ = hub_->observe([this] { build(); });
  }
  build();
}

// The observer goes before the subscription, so a notification sent while unsubscribing cannot
// call build() on an object that is being destroyed. The hub is shared and may live on after this
// widget.
PriceOiLiveQuote::~PriceOiLiveQuote() {
  quotes_.reset();
  if (hub_) hub_->removeSymbolSubscriber(this);
}

void PriceOiLiveQuote::build() {
  std::optional<market_data::TickerQuote> quote;
  // The quote stays empty without a hub, without a symbol, when the hub calls the symbol
  // unavailable, or when no quote is held for it; the tile then shows "—". The map is searched by
  // the hub's own form of the symbol, not by the one given here.
  if (hub_ && !symbol_.empty() && !hub_->isSymbolUnavailable(symbol_)) {
    const auto& quotes = hub_->quotes();
    if (auto found = quotes.find(market_data::LivePriceStreamHub::hubSymbol(symbol_));
        found != quotes.end())
      quote = found->second;
  }
  // The observer can fire for quotes of other symbols, so an unchanged quote ends here. The test
  // of tile_ is needed for the first call: with no quote, `quote` and `shown_` are both empty and
  // compare equal, and without it no tile would be made.
  if (tile_ && quote == shown_) return;
  shown_ = quote;
  // The tile is managed and the box holds it, so removing it also destroys it; tile_ must not be
  // used again until it is assigned below.
  if (tile_) remove(*tile_);
  const auto set = common::ui::colorSetOf(*this);
  const Argb text = common::ui::argbOf(get_style_context()->get_color());
  Fact fact{"price-oi-tile-live", "emblem-system-symbolic", tr(language_, t::kLivePrice), "—", text,
            std::nullopt};
  if (quote) {
    fact.value = values::formatPrice(quote->last);
    // A price whose change cannot be worked out is shown without the third line. A change of
    // exactly 0 does get the line, but the value keeps the plain text colour, as neither
    // comparison holds.
    if (auto change = liveChangePercent(quote->last, quote->open)) {
      if (*change > 0) fact.colour = common::upColor(set, kGreen, kRed);
      if (*change < 0) fact.colour = common::downColor(set, kGreen, kRed);
      fact.third = fill(language_, t::kLiveChange, {{"change", formatLiveChange(*change)}});
    }
  }
  tile_ = factTile(fact, width_);
  pack_start(*tile_, Gtk::PACK_SHRINK);
  tile_->show_all();
}

// Lays out three badges and, beneath them, the live quote followed by four facts from the reading.
// The colours are taken from `styleFrom`, since the new widgets are not yet placed in the window.
Gtk::Widget* priceOiOverviewHeader(common::ui::AppScope& scope, Gtk::Widget& styleFrom,
                                   const std::string& symbol, const PriceOiReading& latest,
                                   double width) {
  const auto language = common::ui::localizationsOf(scope).language();
  const auto set = common::ui::colorSetOf(styleFrom);
  const Argb muted = kMuted;
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  column->set_name("price-oi-overview-header");

  // An empty action is treated as NEUTRAL for both its name and its colour. The regime badge
  // borrows this colour as well, so the first two badges match.
  const auto action = latest.marketAction.empty() ? std::string("NEUTRAL") : latest.marketAction;
  const Argb actionColour = priceOiActionColor(set, action);
  auto* badges = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  badges->pack_start(
      *pill(tr(language, regimeName(latest.regime)), actionColour, "price-oi-badge-regime"),
      Gtk::PACK_SHRINK);
  badges->pack_start(
      *pill(tr(language, t::kMarketAction) + ": " + tr(language, priceOiActionName(action)),
            actionColour, "price-oi-badge-action"),
      Gtk::PACK_SHRINK);
  badges->pack_start(
      *pill(tr(language, t::kCompositeScore) + ": " + formatSignedScore(latest.compositeScore),
            priceOiBiasColor(set, latest.compositeBias), "price-oi-badge-score"),
      Gtk::PACK_SHRINK);
  column->pack_start(*badges, Gtk::PACK_SHRINK);

  const int columns = factTileColumns(width);
  const double tileWidth = factTileWidth(width);
  auto* tiles = Gtk::make_managed<Gtk::Grid>();
  tiles->set_name("price-oi-fact-tiles");
  tiles->set_row_spacing(8);
  tiles->set_column_spacing(8);
  int placed = 0;
  // Fills the grid row by row from a running count. With 3 columns the fifth tile has placed = 4
  // and lands in column 1, row 1. The column count must be at least 1, as it is the divisor.
  const auto place = [&](Gtk::Widget& tile) {
    tiles->attach(tile, placed % columns, placed / columns);
    ++placed;
  };
  place(*Gtk::make_managed<PriceOiLiveQuote>(language, symbol, tileWidth));
  // Stays empty when the reading has no change in value, and the open interest tile then has no
  // third line.
  std::optional<std::string> usdt;
  if (latest.oiValueChangePct)
    usdt =
        fill(language, t::kUsdtValue, {{"change", formatPercentChange(*latest.oiValueChangePct)}});
  // An empty direction shows "-" instead of going through direction(), whose fallback would
  // present it as neutral. A confirmed one gains a tick and its bias colour; an unconfirmed one
  // stays muted.
  std::string cvd =
      latest.cvdDirection.empty() ? std::string("-") : direction(language, latest.cvdDirection);
  if (latest.cvdConfirmed) cvd += " ✓";
  const std::vector<Fact> facts = {
      {"price-oi-tile-price", "go-up-symbolic", tr(language, t::kPriceChange),
       formatPercentChange(latest.priceChangePct),
       priceOiDirectionColor(set, latest.priceDirection), std::nullopt},
      {"price-oi-tile-oi", "view-list-symbolic", tr(language, t::kOpenInterest),
       formatPercentChange(latest.oiChangePct), priceOiDirectionColor(set, latest.oiDirection),
       usdt},
      {"price-oi-tile-cvd", "emblem-ok-symbolic", tr(language, t::kCvdConfirmation), cvd,
       latest.cvdConfirmed ? priceOiBiasColor(set, latest.cvdDirection) : muted, std::nullopt},
      {"price-oi-tile-funding", "mail-send-symbolic", tr(language, t::kFundingRate),
       formatFundingRate(latest.fundingRatePct), fundingCrowdingColor(set, latest.fundingRisk),
       tr(language, fundingCrowdingName(latest.fundingRisk))},
  };
  for (const auto& fact : facts) place(*factTile(fact, tileWidth));
  column->pack_start(*tiles, Gtk::PACK_SHRINK);
  return column;
}

// Works out a status colour per insight, collects the tiles in a list and places them at the end,
// because the last tile is laid out differently from the rest. An insight's colour serves its
// frame and title and, in most tiles, the label of the leading status row.
Gtk::Widget* priceOiInsightGrid(common::ui::AppScope& scope, Gtk::Widget& styleFrom,
                                const PriceOiReading& latest, const PriceOiInsights& insights,
                                double width) {
  const auto& l10n = common::ui::localizationsOf(scope);
  const auto language = l10n.language();
  const auto set = common::ui::colorSetOf(styleFrom);
  const Argb neutral = neutralTokenColor(set);
  const Argb text = common::ui::argbOf(styleFrom.get_style_context()->get_color());
  auto row = [&](const std::string& label, const std::string& value,
                 std::optional<Argb> colour = std::nullopt) {
    return insightRow(label, value, colour, neutral, text);
  };
  // Three outcomes: "-" when there is no preset, the translated name when there is a translation,
  // otherwise the name as received.
  const auto preset = [&](const std::optional<std::string>& name) -> std::string {
    if (!name) return "-";
    if (auto translated =
            values::translateStateColumn(l10n, "macd_states", "preset_name", nlohmann::json(*name)))
      return *translated;
    return *name;
  };

  const auto& a = insights.anomaly;
  const Argb anomalyColour = oiAnomalyLevelColor(set, a.level);
  const auto& p = insights.persistence;
  // Only "NOISY" gives the warning colour and the noisy label; any other quality, an empty one
  // included, is shown as stable in the up colour.
  const bool noisy = p.quality == "NOISY";
  const Argb persistenceColour =
      noisy ? common::resolveTokenColour(set, common::ChartColor::Warning, kWarningOrange)
            : common::upColor(set, kGreen, kRed);
  const auto& al = insights.alignment;
  const Argb alignmentColour = priceOiBiasColor(set, al.bias);
  const auto& m = insights.macd;
  const Argb macdColour = confluenceStatusColor(set, m.status);
  const auto& s = insights.scanner;
  const Argb scannerColour = confluenceStatusColor(set, s.status);
  const auto& b = insights.breakdown;

  // The value reads as count, total and direction: 3 of 4 aligned gives "3/4" followed by the
  // localized bias.
  std::vector<Gtk::Widget*> alignmentRows{row(tr(language, alignmentStatusLabel(al.status)),
                                              std::to_string(al.alignedCount) + "/" +
                                                  std::to_string(al.total) + " " +
                                                  direction(language, al.bias),
                                              alignmentColour)};
  // The chips get a row of their own only when there are timeframes, so no empty container adds
  // spacing to the tile.
  if (!al.timeframes.empty()) {
    auto* chips = flow(6, 12);
    for (const auto& entry : al.timeframes)
      chips->add(*pill(entry.timeframe + ": " + direction(language, entry.bias),
                       priceOiBiasColor(set, entry.bias), "price-oi-alignment-" + entry.timeframe));
    alignmentRows.push_back(chips);
  }
  // One line of the breakdown. The sign decides the number's colour, and exactly 0 keeps the text
  // colour. `emphasised` makes just the label bold; the number is bold in either case.
  auto score = [&](const ::texts::TextRow& label, double value, bool emphasised) {
    auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    line->pack_start(*coloured(tr(language, label), text, 11, emphasised), Gtk::PACK_EXPAND_WIDGET);
    const Argb colour = value > 0   ? common::upColor(set, kGreen, kRed)
                        : value < 0 ? common::downColor(set, kGreen, kRed)
                                    : text;
    auto* shown = coloured(formatSignedScore(value), colour, 11, true);
    shown->set_xalign(1);
    line->pack_start(*shown, Gtk::PACK_SHRINK);
    return line;
  };
  const auto tag = [&](std::string_view column, const std::string& value) {
    return values::columnLabel(l10n, column) + ": " +
           values::translateIndicatorTag(l10n, nlohmann::json(value));
  };
  // Rounded to a whole number, with halves going away from zero: 72.5 is shown as "73". A missing
  // score is "-", which keeps it apart from a real 0.
  const std::string confidence =
      s.confidenceScore ? std::to_string(static_cast<long long>(std::llround(*s.confidenceScore)))
                        : std::string("-");

  // A tile before it is placed. `title` points at a text row and is resolved when the tile is
  // built; `rows` holds managed widgets that have no parent until insightTile() packs them.
  struct Tile {
    std::string key, icon;
    const ::texts::TextRow* title;
    Argb colour;
    std::vector<Gtk::Widget*> rows;
  };
  std::vector<Tile> tiles;
  tiles.push_back({"price-oi-insight-anomaly",
                   "power-profile-performance-symbolic",
                   &t::kOiAnomaly,
                   anomalyColour,
                   {row(tr(language, oiAnomalyLevelLabel(a.level)), oiAnomalyDetail(language, a),
                        anomalyColour)}});
  tiles.push_back(
      {"price-oi-insight-persistence",
       "document-open-recent-symbolic",
       &t::kPersistence,
       persistenceColour,
       {row(tr(language, priceOiActionName(p.marketAction)),
            fill(language, t::kCandles, {{"count", p.candles}})),
        row(tr(language, noisy ? t::kNoisy : t::kStable),
            fill(language, t::kRecentChanges, {{"count", p.recentChanges}}), persistenceColour)}});
  // The rows are moved out, so alignmentRows is not to be used after this.
  tiles.push_back({"price-oi-insight-alignment", "view-grid-symbolic", &t::kAlignment,
                   alignmentColour, std::move(alignmentRows)});
  tiles.push_back(
      {"price-oi-insight-macd",
       "network-workgroup-symbolic",
       &t::kMacdConfluence,
       macdColour,
       {row(tr(language, confluenceStatusLabel(m.status)),
            fill(language, t::kConfirmations,
                 {{"matching", m.matchingProfiles}, {"required", m.confirmationRequired}}),
            macdColour),
        row(preset(m.presetName), fill(language, t::kOpposing, {{"count", m.opposingProfiles}}))}});
  tiles.push_back(
      {"price-oi-insight-scanner",
       "find-location-symbolic",
       &t::kScannerConfluence,
       scannerColour,
       {row(tr(language, confluenceStatusLabel(s.status)), direction(language, s.bias),
            scannerColour),
        row(preset(s.presetName), fill(language, t::kConfidence, {{"value", confidence}})),
        row(tr(language, confluenceStatusLabel(s.technicalStatus)),
            direction(language, s.technicalDirection)),
        row(tag("kdj_tag", s.kdjTag), tag("bbi_tag", s.bbiTag))}});
  // Sets the total apart from the three scores above it. The total is the figure from the
  // insights, not a sum made here, and the tile's colour comes from the reading's composite bias,
  // not from the total's sign.
  auto* divider = Gtk::make_managed<Gtk::Separator>(Gtk::ORIENTATION_HORIZONTAL);
  tiles.push_back({"price-oi-insight-breakdown",
                   "accessories-calculator-symbolic",
                   &t::kBreakdown,
                   priceOiBiasColor(set, latest.compositeBias),
                   {score(t::kPriceOiAction, b.priceOiAction, false),
                    score(t::kCvdScore, b.cvdConfirmation, false),
                    score(t::kFundingScore, b.fundingCrowding, false), divider,
                    score(t::kCompositeScore, b.total, true)}});

  auto* grid = Gtk::make_managed<Gtk::Grid>();
  grid->set_name("price-oi-insight-grid");
  grid->set_row_spacing(12);
  grid->set_column_spacing(12);
  // A normal tile narrower than the whole width means there is room for two columns; otherwise the
  // tiles go one below another.
  const int columns = insightTileWidth(width, false) < width ? 2 : 1;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const bool last = i + 1 == tiles.size();
    const int at = static_cast<int>(i);
    // The last tile starts a row of its own and spans the full width, so its row is rounded up.
    // With six tiles in two columns, tile 4 sits in row 2 and the last, at = 5, goes to (5 + 1) /
    // 2 = 3; plain 5 / 2 = 2 would cover tile 4. With one column the formula gives row 5, directly
    // after tile 4.
    grid->attach(*insightTile(tiles[i].key, tiles[i].icon, tr(language, *tiles[i].title),
                              tiles[i].colour, tiles[i].rows, insightTileWidth(width, last)),
                 last ? 0 : at % columns, last ? (at + columns - 1) / columns : at / columns,
                 last ? columns : 1, 1);
  }
  return grid;
}

}  // namespace price_oi::ui
