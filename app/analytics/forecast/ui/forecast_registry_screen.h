#pragma once
// The forecast registry screen: for every forecast coin a card whose tile opens on the active
// model of each horizon, its recent versions, drift checks, research quality, inputs, failing
// checks and the registry's events. Read only; Refresh and a pull at the top load again. A thin
// view over ForecastRegistryScreenState: the list is rebuilt only when the registry, the state
// shown, the language or the colours change, and the tiles a member opened stay open.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "analytics/forecast/forecast_registry.h"
#include "analytics/forecast/forecast_registry_load.h"
#include "common/observable.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/page_header.h"
#include "core/rest/api_client.h"

namespace forecast::ui {

// The card of one coin: an elevated card holding a tile that opens and closes (`expanded`
// at first; `toggled` is told each change), named by the view's key.
Gtk::Widget* buildRegistryCoinCard(const RegistryCoinView& coin, ::texts::Language language,
                                   bool expanded, std::function<void(bool open)> toggled);
// The section of one horizon inside the coin card.
Gtk::Widget* buildRegistryHorizonSection(const RegistryHorizonView& horizon);

class ForecastRegistryScreen : public Gtk::Box {
 public:
  // `client` none: a client of its own on the session's connections.
  ForecastRegistryScreen(common::ui::AppScope& scope, std::function<void()> onBack,
                         std::optional<core::ApiClient> client = std::nullopt);
  ~ForecastRegistryScreen() override;

  ForecastRegistryScreenState& state() { return *state_; }

 protected:
  void on_style_updated() override;

 private:
  enum class Shown { None, Refused, Progress, Unavailable, Coins, Empty };
  void render(bool force = false);
  void rebuildBody(Shown shown);
  RegistryPalette palette();

  common::ui::AppScope& scope_;
  core::ApiClient client_;
  common::ui::PageHeader header_;
  Gtk::Button refresh_;
  Gtk::ScrolledWindow scroller_;
  Gtk::Box column_{Gtk::ORIENTATION_VERTICAL, 12};
  Gtk::Label explanation_;
  Gtk::Box holder_{Gtk::ORIENTATION_VERTICAL, 0};  // stays; what it holds is replaced
  std::unique_ptr<Gtk::Widget> body_;
  std::unique_ptr<ForecastRegistryScreenState> state_;
  // What the body was built from.
  Shown shown_ = Shown::None;
  const ForecastRegistry* shownRegistry_ = nullptr;
  ::texts::Language shownLanguage_ = ::texts::Language::English;
  common::Argb shownMuted_ = 0;
  // The coins whose tile is open, by key, kept across rebuilds.
  std::set<std::string> expanded_;
  std::vector<common::Subscription> subscriptions_;
  common::ui::ColorScopeDependency colours_;  // last: it may rebuild at once
};

}  // namespace forecast::ui
