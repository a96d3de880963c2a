/*
 * Builds the tour's cards from the shared header texts, writes the step counter and ends the tour.
 * Closing clears the request in the chart's state and notifies first; the seen mark is stored
 * afterwards.
 */
#include "chart/header/chart_tour.h"

#include "chart/header/header_texts.h"
#include "chart/tabs/chart_preferences.h"
#include "common/texts/placeholder_format.h"

namespace chart {

namespace ht = header_texts;

std::vector<TourStep> chartTourSteps(texts::Language language) {
  return {
      {TourIcon::Mouse, std::string(ht::kTourZoomTitle.form(language)),
       std::string(ht::kTourZoomBody.form(language))},
      {TourIcon::Bell, std::string(ht::kTourAlertsTitle.form(language)),
       std::string(ht::kTourAlertsBody.form(language))},
      {TourIcon::Panels, std::string(ht::kTourPanelsTitle.form(language)),
       std::string(ht::kTourPanelsBody.form(language))},
  };
}

std::string tourStepCounter(int step, int count, texts::Language language) {
  // The values are matched to the template by name, so these names must equal those in
  // kTourCounter.
  const texts::TextParam params[] = {{"step", step}, {"count", count}};
  return texts::fillPlaceholders(ht::kTourCounter.form(language), params);
}

void closeChartTour(MyChartState& state) {
  state.header().tourRequested = false;
  state.notifyChanged();
  // Without a preferences service the tour still closes, but no seen mark is kept.
  if (auto* preferences = state.services().preferences) {
    preferences->set(std::string(pref_keys::kTourSeen), true);
  }
}

}  // namespace chart
