#pragma once
// The administrators' Systems menu, opened from the settings hub: one row per entry (icon,
// title, the line beneath), each pushing its screen above the menu with a way back to it. Only
// members with the administrator or sub-administrator flag see the entries (some only the
// former); anyone else reads "Administrator access required". It follows the session and the
// language.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "common/observable.h"
#include "common/texts/language.h"
#include "common/texts/text_row.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/page_header.h"

namespace admin::ui {

struct SystemsMenuEntry {
  using Page = std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&,
                                                          std::function<void()> onBack)>;
  std::string key;  // the row's widget name ("systems-forecast-registry")
  const texts::TextRow* title = nullptr;
  const texts::TextRow* subtitle = nullptr;
  std::string icon;  // a symbolic icon name
  Page page;
  bool administratorsOnly = false;  // hidden from sub-administrators
};

class SystemsMenuScreen : public Gtk::Box {
 public:
  SystemsMenuScreen(common::ui::AppScope& scope, std::vector<SystemsMenuEntry> entries,
                    std::function<void()> onBack);

 private:
  void rebuild();
  void open(const SystemsMenuEntry& entry);

  common::ui::AppScope& scope_;
  std::vector<SystemsMenuEntry> entries_;
  common::ui::PageHeader header_;
  Gtk::ScrolledWindow scroller_;
  Gtk::Box holder_{Gtk::ORIENTATION_VERTICAL, 0};  // stays; the list inside is replaced
  std::unique_ptr<Gtk::Widget> list_;
  bool shownAccess_ = false;
  bool shownAdministrator_ = false;
  texts::Language shownLanguage_ = texts::Language::English;
  std::vector<common::Subscription> subscriptions_;
};

}  // namespace admin::ui
