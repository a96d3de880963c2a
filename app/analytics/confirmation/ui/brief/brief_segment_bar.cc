#include "analytics/confirmation/ui/brief/brief_segment_bar.h"

namespace confirmation::ui {

BriefSegmentBar::BriefSegmentBar(texts::Language, const std::string& keyPrefix, const CoinReading&,
                                 std::function<void(const std::string&)>)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4) {
  set_name(keyPrefix + "-bar");
}

BriefSourceLabels::BriefSourceLabels(texts::Language, const std::string& keyPrefix)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4) {
  set_name(keyPrefix + "-labels");
}

}  // namespace confirmation::ui
