/*
 * Turns the card's current answer into the configuration of a bull/bear summary panel. Both lists
 * of ranked coins pass through one row builder, which formats the figures and picks the colours;
 * the panel then gets the finished rows, the labels and the callbacks. Choices flow back through
 * the card, by side or by symbol. The result is a snapshot: nothing here observes the card, so a
 * new answer needs a new call.
 */
#include "analytics/price_oi/ui/price_oi_rankings.h"

#include <string>
#include <vector>

#include "analytics/price_oi/price_oi_card.h"
#include "analytics/price_oi/price_oi_card_texts.h"
#include "analytics/price_oi/price_oi_classes.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/placeholder_format.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/controls/cards/bull_bear_summary_panel.h"

namespace price_oi::ui {

// The card is read once, during this call. The panel keeps callbacks that refer to `card` and to
// the localizations; `alive` covers the first, while the localizations must outlive the panel.
Gtk::Widget* priceOiRankingsView(common::ui::AppScope& scope, Gtk::Widget& styleFrom,
                                 PriceOiCard& card, std::weak_ptr<void> alive) {
  const auto& l10n = common::ui::localizationsOf(scope);
  const auto language = l10n.language();
  const auto set = common::ui::colorSetOf(styleFrom);
  const auto* answer = card.answer();
  const std::string timeframe = card.choices().timeframe;
  auto rows = [&](const std::vector<RankedCoin>& coins, common::Argb side) {
    std::vector<common::ui::SummarySideRow> out;
    out.reserve(coins.size());
    for (const auto& coin : coins) {
      common::ui::SummarySideRow row;
      row.title = coin.symbol ? common::displayText(*coin.symbol) : std::string("-");
      row.badges.push_back({std::string(priceOiActionName(coin.marketAction).form(language)),
                            priceOiActionColor(set, coin.marketAction), true});
      // Zero counts as up: a change of 0.0 takes the UP colour, -0.4 the DOWN one. The composite
      // score does not go through this and takes the colour of the side it is listed on.
      const auto change = [&](double value) {
        return priceOiDirectionColor(set, value >= 0 ? "UP" : "DOWN");
      };
      row.metrics.push_back({std::string(texts::kPriceChange.form(language)),
                             formatPercentChange(coin.priceChangePct),
                             change(coin.priceChangePct)});
      row.metrics.push_back({std::string(texts::kOpenInterest.form(language)),
                             formatPercentChange(coin.oiChangePct), change(coin.oiChangePct)});
      row.metrics.push_back({std::string(texts::kCompositeScore.form(language)),
                             formatSignedScore(coin.compositeScore), side});
      // A coin without a symbol has nothing to open, so its row is titled "-" and gets neither a
      // tap nor the chart link.
      if (coin.symbol) {
        row.onTap = [&card, alive, symbol = *coin.symbol] {
          if (!alive.expired()) card.openRankedSymbol(symbol);
        };
        row.showOpenInChart = true;
        row.timeframe = timeframe;
      }
      out.push_back(std::move(row));
    }
    return out;
  };
  // Used for both sides when the card has no answer, so the panel is still built, with empty lists
  // and the empty text.
  static const std::vector<RankedCoin> kNone;
  common::ui::BullBearSummaryPanel::Config config;
  config.keyPrefix = "price-oi";
  config.selectedSide = card.summarySide();
  config.onSideChange = [&card, alive](const std::string& side) {
    if (!alive.expired()) card.chooseSummarySide(side == "BULLISH" ? "BULLISH" : "BEARISH");
  };
  config.bullishRows =
      rows(answer ? answer->bullish : kNone, common::upColor(set, kGreen, kSideRed));
  config.bearishRows =
      rows(answer ? answer->bearish : kNone, common::downColor(set, kGreen, kSideRed));
  config.bullishLabel = [&l10n](int count) { return common::ui::topBullishLabel(l10n, count); };
  config.bearishLabel = [&l10n](int count) { return common::ui::topBearishLabel(l10n, count); };
  const ::texts::TextParam param{"timeframe", timeframe};
  config.helpText = ::texts::fillPlaceholders(texts::kRankingsIntro.form(language), {&param, 1});
  config.emptyText = std::string(texts::kRankingsEmpty.form(language));
  config.modals = &scope.modals;
  auto* panel = Gtk::make_managed<common::ui::BullBearSummaryPanel>(std::move(config), l10n);
  panel->set_vexpand(true);
  return panel;
}

}  // namespace price_oi::ui
