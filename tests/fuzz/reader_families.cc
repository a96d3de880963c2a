/*
 * Runs the program's own parsers over one text per family and mostly discards the results: the
 * point is that they return, not what they return. Most families parse the text once through
 * answerOf and stop if it is not JSON, while several parsers that take raw text run ahead of that
 * check and so meet malformed input too. Where a screen would format or print what was read, the
 * family does that as well. readerFamilies() pairs each function with the name under which the
 * hostile answers test finds its seeds.
 */
#include "reader_families.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "analytics/confirmation/brief/brief_card_rules.h"
#include "analytics/confirmation/brief/brief_readings.h"
#include "analytics/confirmation/brief/coin_levels.h"
#include "analytics/confirmation/source_agreement/source_agreement_answer.h"
#include "analytics/forecast/forecast_registry.h"
#include "analytics/macd/presets/macd_preset_list_state.h"
#include "analytics/macd/presets/macd_presets.h"
#include "analytics/macd/signal_history/signal_history_payload.h"
#include "analytics/price_oi/price_oi_analysis.h"
#include "analytics/price_oi/price_oi_classes.h"
#include "analytics/scanner/feed/breakout_feed_answer.h"
#include "analytics/smc/company/company_smc_trades.h"
#include "analytics/smc/smc_overlay.h"
#include "analytics/smc/smc_requests.h"
#include "analytics/trend/coins/lifecycle_history.h"
#include "analytics/trend/tables/table_row_details.h"
#include "analytics/trend/trend_tracker_answer.h"
#include "chart/liquidity/liquidity_heatmap.h"
#include "chart/liquidity/liquidity_settings.h"
#include "chart/tabs/chart_tab_setup.h"
#include "chart/watch/watch_list.h"
#include "common/colors/chart_color_preferences.h"
#include "common/json_fields.h"
#include "dashboard/dashboard_offering.h"
#include "dashboard/loaders/market_brief_load.h"
#include "drawings/drawing_records.h"
#include "drawings/sketch/sketch_records.h"
#include "drawings/storage/drawing_storage.h"
#include "market_data/agg_trade.h"
#include "market_data/book/order_book.h"
#include "market_data/json_readers.h"
#include "market_data/rest/futures_statistics.h"
#include "market_data/rest/kline_parsers.h"
#include "market_data/streams/liquidation_stream.h"
#include "market_data/ticker_quote.h"
#include "platform/json_worker.h"

namespace fuzz {
namespace {

using nlohmann::json;

// What a screen does with a record once read: copy it and print it.
void walk(const json& value) {
  // Both the copy and dump() visit every nested value. By default dump() throws on a string that
  // is not valid UTF-8, so a reader that cuts a character in half would show up here.
  const json copy = value;
  (void)copy.dump();
}

// A text that does not parse becomes nullopt, which callers take as the end of their work rather
// than a failure.
std::optional<json> answerOf(std::string_view text) {
  auto parsed = platform::parseJson(text);
  if (!parsed) return std::nullopt;
  return std::move(*parsed);
}

}  // namespace

void readConfirmationAnswers(std::string_view text) {
  const auto answer = answerOf(text);
  if (!answer) return;
  // These readers take an optional answer, and the one text stands in for both arguments of
  // briefLastRefreshed.
  const std::optional<json> status = *answer;
  (void)confirmation::parseCoinReadings(status);
  (void)confirmation::briefSummaryTopLimit(status);
  (void)confirmation::briefLastRefreshed(status, status);
  (void)common::flagOr(*answer, "stale", false);
  (void)confirmation::parseCoinLevels(*answer, "BTCUSDT");
  (void)confirmation::readSourceAgreementAnswer(*answer);
}

void readForecastAnswers(std::string_view text) {
  if (const auto answer = answerOf(text)) (void)forecast::readForecastRegistry(*answer);
}

void readMacdAnswers(std::string_view text) {
  (void)macd::decodeSignalHistoryText(text);
  const auto answer = answerOf(text);
  if (!answer) return;
  (void)macd::readMacdProfilesAnswer(*answer);
  (void)macd::readMacdPresetList(*answer);
}

void readScannerAnswers(std::string_view text) {
  // Not const, because the reader takes the answer by move.
  if (auto answer = answerOf(text)) (void)scanner::readBreakoutFeedAnswer(std::move(*answer));
}

void readSmcAnswers(std::string_view text) {
  const auto answer = answerOf(text);
  if (!answer) return;
  (void)smc::readSmcSetupsAnswer(*answer);
  (void)smc::readSmcAlertHistory(*answer);
  (void)smc::readSmcRuleSettings(*answer);
  (void)smc::readCompanySmcTrades(*answer);
  (void)smc::readSmcOverlaySetups(*answer);
}

void readPriceOiAnswers(std::string_view text) {
  auto answer = answerOf(text);
  if (!answer) return;
  // The answer is moved from here on, so only `read` may be used below. Formatting the scores and
  // notices carries odd values on into the text code.
  const auto read = price_oi::readPriceOiAnalysis(std::move(*answer));
  for (const auto* side : {&read.bullish, &read.bearish})
    for (const auto& coin : *side) (void)price_oi::formatSignedScore(coin.compositeScore);
  (void)price_oi::recoveryNoticeText(texts::Language::English, read.health.repair);
  (void)price_oi::oiAnomalyDetail(texts::Language::English, read.insights.anomaly);
}

void readTrendAnswers(std::string_view text) {
  // A server-table row keeps its columns in the server's order.
  if (auto row = platform::parseOrderedJson(text); row && row->is_object())
    for (const auto& [column, value] :
         trend::tables::visibleRowEntries("strategy_trades", *row, true, true))
      walk(value);
  auto answer = answerOf(text);
  if (!answer) return;
  // A copy of its own, so whatever the first bounding changes does not reach the answer the
  // tracker bounds next.
  json transitions = *answer;
  trend::boundTransitionsAnswer(transitions);
  trend::boundTrendTrackerAnswer(*answer);
  // The rows are taken after the bounding, and come as pointers, so the answer has to stay in
  // place for the whole loop.
  for (const auto* row : trend::trendTrackerRows(&*answer)) {
    (void)trend::rowText(*row, "symbol");
    (void)trend::formatMacroAge(*row, 24);
  }
}

void readDashboardAnswers(std::string_view text) {
  const auto answer = answerOf(text);
  if (!answer) return;
  for (const auto& row : dashboard::parseAnnouncementRows(*answer)) walk(row);
  (void)dashboard::offeringOfAnswer(*answer);
}

void readExchangeRest(std::string_view text) {
  (void)market_data::parseBinanceKlines(text);
  (void)market_data::parsePremiumIndex(text);
  (void)market_data::parseTakerVolumeKlines(text);
  // Exchange text goes through the market data parser here, not answerOf, so the readers below get
  // the kind of value that parser gives. The three calls above do their own parsing and run even
  // when this one fails.
  const auto answer = market_data::parseExchangeJson(text);
  if (!answer) return;
  (void)market_data::readBybitKlines(*answer);
  (void)market_data::readOkxKlines(*answer);
  (void)market_data::readTickerQuote(*answer);
  (void)chart::parseLiquidityHistory(text);
}

// Stream readers each take the raw message, so there is no shared parse to stop at; trades are
// read with the flag both ways.
void readExchangeStreams(std::string_view text) {
  (void)market_data::readDepthUpdate(text);
  (void)market_data::parseAggTrade(text, true);
  (void)market_data::parseAggTrade(text, false);
  (void)market_data::parseLiquidationEvent(text);
}

void readStoredPreferences(std::string_view text) {
  (void)chart::readWatchListSort(text);
  (void)common::parseStoredColor(text);
  // Tab setups are read twice, from a parse that keeps the members' order and from the plain one
  // below, as the reader accepts both kinds.
  if (auto ordered = platform::parseOrderedJson(text)) (void)chart::tabSetupsFromJson(*ordered);
  const auto stored = answerOf(text);
  if (!stored) return;
  (void)chart::tabSetupsFromJson(*stored);
  (void)chart::decodeLiquiditySettings(*stored);
}

void readDrawingDocuments(std::string_view text) {
  (void)drawings::readDrawingListText(text);
  (void)drawings::readStoredDrawingsText(text);
  // The two text readers above have already run, so a document that is not JSON still reaches
  // them.
  const auto document = answerOf(text);
  if (!document) return;
  (void)drawings::readSketchDocument(*document);
  (void)drawings::readDrawingList(*document);
}

std::span<const ReaderFamily> readerFamilies() {
  // Static, so the returned span stays valid after the call. Each name must match a folder of
  // seeds: "macd_answers" is read from tests/fuzz/seeds/macd_answers, and the hostile answers test
  // fails on a family whose folder is missing or empty. A new reader function is left out of that
  // test until it has an entry here.
  static constexpr ReaderFamily kFamilies[] = {
      {"confirmation_answers", readConfirmationAnswers},
      {"forecast_answers", readForecastAnswers},
      {"macd_answers", readMacdAnswers},
      {"scanner_answers", readScannerAnswers},
      {"smc_answers", readSmcAnswers},
      {"trend_answers", readTrendAnswers},
      {"price_oi_answers", readPriceOiAnswers},
      {"dashboard_answers", readDashboardAnswers},
      {"exchange_rest", readExchangeRest},
      {"exchange_streams", readExchangeStreams},
      {"stored_preferences", readStoredPreferences},
      {"drawing_documents", readDrawingDocuments},
  };
  return kFamilies;
}

}  // namespace fuzz
