/*
 * Builds the dashboard's section list by hand and wraps it in the forms that logic tests take. One
 * function writes out the entries, the next adds a test's own entries and makes a section set, and
 * the last places the plain set in a rules context. Each call builds new values, so tests share no
 * state through them.
 */
#pragma once
// The sections the program's catalogue brings to the home, for logic tests that make no cards;
// the catalogue test holds it to the real catalogue's.

#include <string>
#include <utility>
#include <vector>

#include "dashboard/home_sections.h"
#include "dashboard/home_texts.h"

namespace support {

// Two numberings run side by side. `order` counts from 0 inside a group: Analyze has the chart at
// 0, price and OI at 1, the forecast at 2 and confirmation at 3. `listOrder` runs across the
// groups and is the order of the rows here; it goes from 2 to 4, with no 3.
inline std::vector<dashboard::SectionEntry> dashboardSectionEntries() {
  namespace ht = dashboard::home_texts;
  using enum dashboard::NavGroup;
  // `admins` defaults to false, so only the two Internal rows, which pass true, are limited to
  // administrators.
  auto card = [](std::string id, const texts::TextRow& title, std::string icon,
                 dashboard::NavGroup group, int order, int listOrder, bool admins = false) {
    return dashboard::SectionEntry{.id = std::move(id),
                                   .title = title,
                                   .icon = std::move(icon),
                                   .group = group,
                                   .order = order,
                                   .listOrder = listOrder,
                                   .administratorsOnly = admins};
  };
  return {
      card("macd_shadow_books", ht::kMacdShadowBooks, "media-playlist-shuffle-symbolic", Internal,
           0, 0, true),
      card("leverage_flush", ht::kLeverageFlush, "weather-showers-symbolic", Internal, 1, 1, true),
      card("market_forecast", ht::kMarketForecast, "weather-few-clouds-symbolic", Analyze, 2, 2),
      card("price_oi_analysis", ht::kPriceOi, "edit-find-symbolic", Analyze, 1, 4),
      card("market_pulse", ht::kMarketPulse, "network-workgroup-symbolic", Explore, 0, 5),
      card("trend_tracker", ht::kTrendTracker, "go-up-symbolic", Explore, 1, 6),
      card("market_confirmation", ht::kMarketConfirmation, "object-select-symbolic", Analyze, 3, 7),
      card("strategy_signals", ht::kStrategySignals, "find-location-symbolic", Explore, 2, 8),
      card("scanner_intelligence", ht::kScannerIntelligence, "emblem-shared-symbolic", Explore, 3,
           9),
      card("price_candlestick", ht::kMyChart, "x-office-presentation-symbolic", Analyze, 0, 10),
  };
}

// The dashboard's full set of sections, and more beside them.
inline dashboard::SectionSet dashboardSections(std::vector<dashboard::SectionEntry> more = {}) {
  auto entries = dashboardSectionEntries();
  // Extra entries go after the standard ones as given; an id that is already in the list is not
  // filtered out here.
  for (auto& s : more) entries.push_back(std::move(s));
  return dashboard::SectionSet(std::move(entries));
}

// The rules' context over the dashboard's full set.
inline dashboard::SectionContext dashboardContext() {
  dashboard::SectionContext context;
  context.sections = dashboardSections();
  return context;
}

}  // namespace support
