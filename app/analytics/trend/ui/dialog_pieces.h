#pragma once
// The pieces the Trend Tracker's dialogs share: titles and texts (server texts always plain,
// never markup), the centred loading, empty and failed states, a list row and a scroller.

#include <functional>
#include <string>
#include <string_view>

#include <gtkmm.h>

#include <nlohmann/json.hpp>

#include "analytics/trend/choice_requests.h"
#include "common/colors/chart_colors.h"
#include "common/observable.h"
#include "common/ui/shell/app_scope.h"

namespace trend::ui {

// The muted text of both themes, the colour of Dormant.
inline constexpr common::Argb kMutedText = 0xFF9E9E9E;

Gtk::Label* dialogTitle(const std::string& text);
Gtk::Label* wrappedText(const std::string& text, bool dim);
Gtk::Label* boldText(const std::string& text);
Gtk::Widget* centredSpinner(const std::string& name);
Gtk::Widget* centredText(const std::string& name, const std::string& text);
// The failure text and a "Refresh" button keyed `key` + "-refresh".
Gtk::Widget* failureView(std::string_view key, const std::string& text, const std::string& refresh,
                         std::function<void()> onRefresh);
// Leading icon in `colour`, a title over a dim subtitle, a trailing text.
Gtk::Box* listRow(std::string_view icon, common::Argb colour, const std::string& title,
                  const std::string& subtitle, const std::string& trailing);
Gtk::ScrolledWindow* scrolling(Gtk::Widget* content);

// A dialog over server data for a choice of windows: its title, explanation and choices, then
// the current choice's request (loading, failed with "Refresh", or the finished answer) rebuilt
// after every change, then "Close". The choices stand outside the rebuilt part, so the keyboard
// stays on them. Derived dialogs call start() at the end of their constructor.
class ChoiceDialog : public Gtk::Box {
 public:
  ~ChoiceDialog() override;

 protected:
  struct Words {
    std::string title;
    std::string explanation;
    std::string failure;
    std::string refresh;
    std::string close;
  };
  ChoiceDialog(common::ui::AppScope& scope, std::string key, Words words, int width, int height);

  // `changes`: the state's subscription, whose listener calls rebuildSoon().
  void start(Gtk::Widget& choices, common::Subscription changes);
  void rebuildSoon();
  const std::string& key() const { return key_; }

  virtual const ChoiceRequests::Entry& current() = 0;
  virtual void refresh() = 0;
  virtual Gtk::Widget* resultView(const nlohmann::json& answer) = 0;

  common::ui::AppScope& scope_;

 private:
  void rebuild();
  void replaceResult();

  std::string key_;
  Words words_;
  Gtk::Box content_{Gtk::ORIENTATION_VERTICAL, 10};
  Gtk::Box result_{Gtk::ORIENTATION_VERTICAL, 0};
  common::Subscription changes_;
  sigc::connection pending_;
};

}  // namespace trend::ui
