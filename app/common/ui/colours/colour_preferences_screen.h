#pragma once
// The colour preferences page: presets for up and down, every colour token by group with its
// own colour or the default, group and full resets. It keeps no state: every row is drawn from
// the preferences object of the nearest ChartColorScope, and is drawn again after each change.

#include <functional>
#include <memory>

#include <gtkmm.h>

#include "common/states/locale_state.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/colour_picker.h"
#include "common/ui/shell/page_header.h"

namespace common::ui {

class ColourPalettePreferences : public Gtk::Box {
 public:
  explicit ColourPalettePreferences(LocaleState& locale, ColourPicker picker = pickColour,
                                    std::function<void()> onBack = {});
  ~ColourPalettePreferences() override;

 private:
  void scheduleRebuild();
  void rebuild();
  void addPresetRows(Gtk::Box& list, ChartColorPreferences* preferences);
  void addGroupHeader(Gtk::Box& list, ChartColorPreferences* preferences, ChartColorGroup group);
  void addTokenRow(Gtk::Box& list, ChartColorPreferences* preferences, ChartColor token);

  LocaleState& locale_;
  ColourPicker picker_;
  PageHeader header_;
  Gtk::ScrolledWindow scroll_;
  std::unique_ptr<Gtk::Box> list_;
  sigc::connection pendingRebuild_;
  bool rebuildOwed_ = false;
  Subscription localeChanges_;
  ColorScopeDependency colours_;  // last: it rebuilds at once
};

}  // namespace common::ui
