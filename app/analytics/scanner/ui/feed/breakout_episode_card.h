#pragma once
// One breakout episode as a card of the feed: an accent edge and a badge in the direction's
// colour, the coin (a link to the host's Signal Replay trend lanes) with its My Chart button and
// the timeframe, direction and lifecycle pills, the measurements, the detection time and the
// confidence. Every text is set as plain text.

#include <functional>
#include <memory>
#include <string>

#include <gtkmm.h>

#include "analytics/scanner/feed/breakout_episode.h"

namespace scanner::ui {

struct BreakoutEpisodeCardSettings {
  std::string key;  // names the card; its parts are named after it
  ::texts::Language language = ::texts::Language::English;
  bool narrow = false;
  std::function<void(const std::string& symbol)> onOpenTrendLanes;  // empty: no link
};

std::unique_ptr<Gtk::Widget> buildBreakoutEpisodeCard(const BreakoutEpisodePlan& plan,
                                                      const BreakoutEpisodeCardSettings& settings);

}  // namespace scanner::ui
