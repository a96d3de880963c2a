#pragma once
// The Scanner Signals bar chart as the shared bar chart draws it: one stacked bar per coin (the
// bullish, bearish and neutral counts, the bar's base colour above them up to the samples), the
// axis up to the largest total and the labels of the sort under each bar. No GTK here.

#include <string_view>
#include <vector>

#include "analytics/scanner/signals/scanner_signals_rows.h"
#include "common/paint/bar_chart.h"

namespace scanner {

struct SignalChartLook {
  SignalTrendColours trends;
  common::Argb secondaryText = 0xFF757575;
  common::Argb grid = 0x33808080;
  common::Argb base = 0xFF90A4AE;  // the part of a bar above its three counts
  bool narrow = false;
};

// `rows` in display order (sortScannerSignalRows).
common::paint::BarChartModel scannerSignalsChartModel(const std::vector<ScannerSignalRow>& rows,
                                                      std::string_view sortKey,
                                                      const SignalChartLook& look);

}  // namespace scanner
