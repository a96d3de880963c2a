#pragma once
// The Price / OI label thresholds page of the Systems menu: the explanation, the read-only note
// for members who may not change them, a card per timeframe with its two fields, defaults and
// guidance, and Save and Reset to defaults for those who may. A thin view over
// PriceOiThresholdsState: the form is made again only when an answer lands or the language
// changes; the busy state and the fields' messages change in place, so typing never loses the
// focus.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "admin/ui/plug_admin.h"
#include "analytics/price_oi/price_oi_thresholds.h"
#include "cards/ui/busy_indicator.h"
#include "common/observable.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/page_header.h"
#include "core/rest/api_client.h"

namespace price_oi::ui {

// "Price / OI" with "Thresholds" beneath, after the entries already there.
admin::ui::SystemsMenuEntry thresholdsMenuEntry();
void addThresholdsScreen(admin::ui::SystemsMenuEntries& menu);

class PriceOiThresholdsScreen : public Gtk::Box {
 public:
  // `client` none: the session's own client.
  PriceOiThresholdsScreen(common::ui::AppScope& scope, std::function<void()> onBack,
                          std::optional<core::ApiClient> client = std::nullopt);
  ~PriceOiThresholdsScreen() override;

  PriceOiThresholdsState& state() { return *state_; }

 private:
  struct FieldView {
    std::string timeframe;
    ThresholdField field;
    Gtk::Entry* entry = nullptr;
    Gtk::Label* message = nullptr;
  };
  void render();
  void buildForm();
  Gtk::Widget* timeframeCard(const ThresholdTimeframe& row);
  Gtk::Widget* fieldColumn(const std::string& timeframe, ThresholdField field);
  void updateInPlace();
  std::string text(const ::texts::TextRow& row) const;

  common::ui::AppScope& scope_;
  core::ApiClient client_;
  common::ui::PageHeader header_;
  Gtk::Stack stack_;
  cards::ui::BusyIndicator spinner_{"price-oi-thresholds-progress", 32};
  Gtk::ScrolledWindow scroller_;
  std::unique_ptr<Gtk::Box> form_;
  std::vector<FieldView> fields_;
  std::vector<Gtk::Button*> buttons_;
  std::optional<std::uint64_t> shownAnswer_;
  std::optional<::texts::Language> shownLanguage_;
  bool filtering_ = false;
  std::unique_ptr<PriceOiThresholdsState> state_;
  std::vector<common::Subscription> subscriptions_;
};

}  // namespace price_oi::ui
