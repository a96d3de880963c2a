#pragma once
// "Dashboard widgets": one row per card the member may switch on or off, with its icon, title
// and a switch; Trends Info and MACD Shadow Books stay on. Every switch stores the list at once;
// the dashboard takes it up when this screen closes.

#include <functional>
#include <memory>

#include <gtkmm.h>

#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/page_header.h"
#include "dashboard/frame/card_visibility.h"

namespace dashboard::ui {

class CardVisibilityScreen : public Gtk::Box {
 public:
  CardVisibilityScreen(common::ui::AppScope& scope, platform::PreferenceStore* preferences,
                       const OfferingValue& offering, SectionSet sections,
                       std::function<void()> onBack);
  ~CardVisibilityScreen() override;

  const CardVisibilitySettings& settings() const { return settings_; }

 private:
  void showList();

  common::ui::AppScope& scope_;
  CardVisibilitySettings settings_;
  common::ui::PageHeader header_;
  Gtk::ScrolledWindow scroll_;
  Gtk::Box holder_{Gtk::ORIENTATION_VERTICAL, 0};  // stays; the spinner, then the list
  std::unique_ptr<Gtk::Widget> content_;
  sigc::connection pendingLoad_;
};

}  // namespace dashboard::ui
