#pragma once
// A card's "How to read" button and the guide dialog it opens. Without a guide for the id the
// button takes no space.

#include <optional>
#include <string>

#include <gtkmm.h>

#include "common/ui/shell/app_scope.h"

namespace cards::ui {

// Key "widget-guide:" + guide id.
class WidgetGuideButton : public Gtk::Button {
 public:
  WidgetGuideButton(common::ui::AppScope& scope, std::string guideId, std::string title,
                    std::optional<std::string> currentTab = std::nullopt);

 private:
  common::ui::AppScope& scope_;
  std::string guideId_;
  std::string title_;
  std::optional<std::string> currentTab_;
};

void showWidgetGuide(common::ui::AppScope& scope, const std::string& guideId,
                     const std::string& title, const std::optional<std::string>& currentTab);

}  // namespace cards::ui
