#pragma once
// One coin's six source cards as a row of equal segments (up colour ▲ long, down colour ▼
// short, muted – none), each tappable, and the row of short card names that stands above it.
// Element keys: prefix + "-widget:" + key (tap area), prefix + "-segment:" + key (bar),
// prefix + "-label:" + key (name).

#include <functional>
#include <string>

#include <gtkmm.h>

#include "analytics/confirmation/brief/brief_readings.h"
#include "common/texts/language.h"

namespace confirmation::ui {

class BriefSegmentBar : public Gtk::Box {
 public:
  // `onTap` gets the source card's key; empty: the segments only show.
  BriefSegmentBar(texts::Language language, const std::string& keyPrefix,
                  const CoinReading& reading, std::function<void(const std::string&)> onTap);
};

class BriefSourceLabels : public Gtk::Box {
 public:
  BriefSourceLabels(texts::Language language, const std::string& keyPrefix);
};

}  // namespace confirmation::ui
