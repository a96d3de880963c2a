/*
 * Defers a page's first load to an idle turn, keeping at most one load waiting.
 */
#include "cards/ui/page_start.h"

#include <utility>

#include <glibmm/main.h>

namespace cards::ui {

void PageStart::afterFirstFrame(std::function<void()> load) {
  pending_.disconnect();
  pending_ = Glib::signal_idle().connect([load = std::move(load)] {
    load();
    return false;
  });
}

}  // namespace cards::ui
