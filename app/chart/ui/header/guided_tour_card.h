#pragma once
// A step-by-step card: the shown step's icon, title and body, the counter, "Skip" on every step
// but the last and the main button ("Next", "Got it" on the last). A new card starts at step 1.

#include <functional>
#include <vector>

#include <gtkmm.h>

#include "chart/header/chart_tour.h"
#include "common/texts/language.h"

namespace chart::ui {

class GuidedTourCard : public Gtk::Box {
 public:
  GuidedTourCard(std::vector<TourStep> steps, texts::Language language,
                 std::function<void()> onClose);
  int stepIndex() const { return index_; }

 private:
  void render();

  std::vector<TourStep> steps_;
  texts::Language language_;
  std::function<void()> onClose_;
  int index_ = 0;
  Gtk::Image icon_;
  Gtk::Label title_;
  Gtk::Label body_;
  Gtk::Label counter_;
  Gtk::Button skip_;
  Gtk::Button next_;
};

}  // namespace chart::ui
