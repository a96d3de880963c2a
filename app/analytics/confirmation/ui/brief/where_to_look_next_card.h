#pragma once
// "Where to look next": the coins most source cards agree on, bullish and bearish side by side
// from 640 px (stacked below), five a side until "See all". The sides shown whole live as long
// as the card; update() rebuilds the columns from new readings and keeps them.
// Element key "market-brief-look-next".

#include <set>
#include <span>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "analytics/confirmation/brief/brief_readings.h"
#include "common/lifetime_token.h"
#include "common/texts/language.h"

namespace confirmation::ui {

struct WhereToLookNextInputs {
  std::span<const CoinReading> readings;
  bool stale = false;                    // the answer's readings are too old: the note shows
  std::string timeframe;                 // "15m", "1h" or "4h"
  int topLimit = kBriefDefaultTopLimit;  // briefSummaryTopLimit
};

class WhereToLookNextCard : public Gtk::Box {
 public:
  // `openCard` gets "market_confirmation" for a row, the segment's card key for a segment.
  WhereToLookNextCard(texts::Language language, BriefOpenCard openCard);
  ~WhereToLookNextCard() override;

  void update(const WhereToLookNextInputs& inputs);

 private:
  void rebuild();
  void placeColumns();
  void handOff(const std::string& cardKey, const std::string& symbol);
  Gtk::Widget* column(BriefSide side, const std::vector<SideAgreement>& ranked);
  Gtk::Widget* entryRow(const std::string& word, std::size_t index, const SideAgreement& entry);

  texts::Language language_;
  BriefOpenCard openCard_;
  std::vector<SideAgreement> bullish_;
  std::vector<SideAgreement> bearish_;
  bool stale_ = false;
  std::string timeframe_;
  std::set<BriefSide> expandedSides_;  // sides shown whole; kept across updates
  Gtk::Box* columns_ = nullptr;
  bool wide_ = false;
  sigc::connection relayout_;
  common::LifetimeToken lifetime_;
};

}  // namespace confirmation::ui
