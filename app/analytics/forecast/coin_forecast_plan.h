#pragma once
// What the block of one coin shows, as plain values: its frame, the forecast summary and the
// direction probabilities, the readiness, price-estimate and timing panels, and the Validation
// view's evidence panels with their notes, in the order the block stacks them on each view.
// The block's drawing (ui/coin_forecast_block) only turns these into widgets.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/forecast/evidence_rows.h"
#include "analytics/forecast/forecast_answer_rows.h"
#include "analytics/forecast/forecast_metric_table.h"
#include "analytics/forecast/forecast_payload.h"

namespace forecast {

bool priceEstimateValid(const nlohmann::json& record, std::int64_t horizonMinutes);

struct CoinForecastInputs {
  const ForecastQuery* query = nullptr;
  std::string symbol;
  const HorizonRecords* records = nullptr;     // those that pass the filters
  const HorizonRecords* allRecords = nullptr;  // every record of the coin
  EvidenceContext context;
  // The answer's records in its order, for the rolling window's length.
  const std::vector<const nlohmann::json*>* answerRecords = nullptr;
  // The answer's decoded rows; none: each build decodes the records it shows.
  const ForecastAnswerRows* answerRows = nullptr;
};

// The horizon filter alone when it is set, else the card's horizons.
std::vector<std::int64_t> blockHorizons(const ForecastQuery& query);

// The evidence status of one horizon column, also for records that are not SHADOW.
ForecastMetricCell forecastEvidenceCell(const CoinForecastInputs& inputs,
                                        const nlohmann::json* record, std::int64_t horizon);

std::vector<ForecastMetricRow> forecastSummaryRows(const CoinForecastInputs& inputs,
                                                   const std::vector<std::int64_t>& horizons);
std::vector<ForecastMetricRow> directionProbabilityRows(const CoinForecastInputs& inputs,
                                                        const std::vector<std::int64_t>& horizons);
std::vector<ForecastMetricRow> buildReadinessRows(const CoinForecastInputs& inputs,
                                                  const std::vector<std::int64_t>& horizons);
std::vector<ForecastMetricRow> priceEstimateRows(const CoinForecastInputs& inputs,
                                                 const std::vector<std::int64_t>& horizons);
std::vector<ForecastMetricRow> dataTimingRows(const CoinForecastInputs& inputs,
                                              const std::vector<std::int64_t>& horizons);

// The Validation view's tests on the coin's filtered records.
bool someShadow(const HorizonRecords& records);
bool showsRollingForward(const HorizonRecords& records);
bool showsPreRefitNote(const HorizonRecords& records);
// The longest walk-forward list over the horizon columns, at most kMaxFoldPanels.
std::size_t foldPanelCount(const HorizonRecords& records,
                           const std::vector<std::int64_t>& horizons);

struct ForecastNote {
  std::string key;
  std::string text;
  bool caution = false;
};

// A collapsible sub-section whose open state the card remembers under `storageKey`.
struct ForecastFold {
  std::string key;
  std::string storageKey;
  std::string title;
};

struct ForecastPanel {
  std::string key;  // the panel's key; its frame is "forecast-panel:" and the key
  std::string title;
  std::string icon;
  ForecastMetricTable table;
  std::optional<Argb> accent;            // title, icon and border; none: the theme's own
  std::optional<ForecastFold> fold;      // the table inside a collapsible sub-section
  std::optional<ForecastNote> footnote;  // inside the frame, below the table
};

struct ForecastSection;

struct ForecastBlockItem {
  std::optional<ForecastPanel> panel;  // a panel, or a section, or else the note
  ForecastNote note;
  std::shared_ptr<const ForecastSection> section;
};

// A collapsible section of notes and panels.
struct ForecastSection {
  ForecastFold fold;
  std::string subtitle;
  std::string icon;
  std::optional<Argb> iconColour;
  std::vector<ForecastBlockItem> body;
};

enum class ForecastBlockBorder { Caution, Primary, Outline };

struct CoinForecastPlan {
  std::string symbol;
  std::string title;  // the symbol cleaned by displayText
  ForecastBlockBorder border = ForecastBlockBorder::Outline;
  std::vector<ForecastBlockItem> head;  // shown below the title
  // Forecast view of the full view: the evidence folds into "Details & evidence".
  bool detailsSection = false;
  std::vector<ForecastBlockItem> evidence;
};

CoinForecastPlan planCoinForecastBlock(const CoinForecastInputs& inputs);

}  // namespace forecast
