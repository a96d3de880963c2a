/*
 * Shows past lifecycle alerts for a chosen number of days and a chosen status. AlertHistoryDialog
 * gives its base class the texts, the current request entry and the view of an answer, while
 * AlertHistoryState holds both choices. Choosing a window or a chip changes only that state; the
 * state then notifies the dialog, which asks for a rebuild. The result part, chips included, is
 * made anew from the answer each time, so its widgets keep no state of their own.
 */
#include "analytics/trend/ui/alerts/alert_history_dialog.h"

#include <memory>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "analytics/trend/alerts/alert_history.h"
#include "analytics/trend/alerts/alerts_texts.h"
#include "analytics/trend/ui/dialog_pieces.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/segmented_choice.h"
#include "common/ui/shell/layout_context.h"

namespace trend::ui {
namespace {

namespace at = alert_texts;
constexpr char kKey[] = "trend-tracker-alert-history";
constexpr int kContentWidth = 580;
constexpr int kContentHeight = 460;

class AlertHistoryDialog : public ChoiceDialog {
 public:
  AlertHistoryDialog(common::ui::AppScope& scope, core::SessionApi api)
      : ChoiceDialog(scope, kKey, words(common::ui::localizationsOf(scope).language()),
                     kContentWidth, kContentHeight),
        language_(common::ui::localizationsOf(scope).language()),
        state_(std::move(api)) {
    std::vector<common::ui::SegmentedChoiceItem> windows;
    std::size_t chosen = 0;
    // Builds a segment per window and notes which one the state has chosen; 7 days becomes the id
    // "7" with the label "7d". If no entry matches, the first segment stays marked.
    for (std::size_t i = 0; i < std::size(kAlertHistoryWindowDays); ++i) {
      const int days = kAlertHistoryWindowDays[i];
      windows.push_back({std::to_string(days), "", std::to_string(days) + "d"});
      if (days == state_.windowDays()) chosen = i;
    }
    auto* window = common::ui::segmentedChoice(
        key() + "-window", windows, chosen,
        [this](std::size_t i) { state_.chooseWindow(kAlertHistoryWindowDays[i]); });
    window->set_halign(Gtk::ALIGN_START);
    // This runs in the constructor's body because the observer needs state_, which is built only
    // after the base class.
    start(*window, state_.observe([this] { rebuildSoon(); }));
  }

 private:
  // Static because the base class is given these texts before language_ has been set.
  static Words words(::texts::Language language) {
    auto form = [language](const ::texts::TextRow& row) { return std::string(row.form(language)); };
    return {form(at::kHistoryTitle), form(at::kHistoryExplanation), form(at::kHistoryFailure),
            form(at::kRefresh), form(at::kClose)};
  }

  const ChoiceRequests::Entry& current() override { return state_.current(); }
  void refresh() override { state_.refresh(); }
  Gtk::Widget* resultView(const nlohmann::json& answer) override {
    // The status filter is read at drawing time, so the chips are marked from the state's present
    // choice.
    return resultView(alertHistoryResult(answer, state_.statusFilter(), language_));
  }

  Gtk::Widget* resultView(const AlertHistoryResult& result) {
    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
    column->set_name(key() + "-result");
    auto* chips = Gtk::make_managed<Gtk::FlowBox>();
    chips->set_selection_mode(Gtk::SELECTION_NONE);
    chips->set_column_spacing(6);
    chips->set_row_spacing(6);
    chips->set_max_children_per_line(3);
    chips->set_can_focus(false);
    for (const auto& chip : result.chips) {
      auto* button = Gtk::make_managed<Gtk::ToggleButton>(chip.label);
      button->set_name(key() + "-status:" + chip.status);
      // Set before the handler is connected, so marking the chosen chip while building doesn't
      // count as a press.
      button->set_active(chip.selected);
      button->get_style_context()->add_class("trend-tracker-chip");
      // The status is copied into the handler, as the result it comes from is gone once the view
      // has been built.
      button->signal_toggled().connect([this, button, status = chip.status] {
        // The chosen chip stays chosen; another one asks for its status.
        if (status == state_.statusFilter()) {
          // Switching the chip back on emits the signal again. That second call finds the chip
          // active and returns, so it ends after one round.
          if (!button->get_active()) button->set_active(true);
          return;
        }
        state_.chooseStatus(status);
      });
      chips->add(*button);
    }
    // A FlowBox wraps each button in a child widget that can take focus itself. Turning that off
    // leaves one keyboard stop per chip instead of two.
    for (auto* child : chips->get_children()) child->set_can_focus(false);
    column->pack_start(*chips, Gtk::PACK_SHRINK);
    if (result.truncationNote) {
      auto* note = wrappedText(*result.truncationNote, true);
      note->set_name(key() + "-truncated");
      column->pack_start(*note, Gtk::PACK_SHRINK);
    }
    // The chips are already in the column, so another status can still be chosen when this one has
    // no alerts.
    if (result.empty) {
      column->pack_start(*centredText(key() + "-empty", *result.empty), Gtk::PACK_EXPAND_WIDGET);
      return column;
    }
    const auto delivered = common::ui::namedColourOf(*this, "vantyr_primary", 0xFF00BCD4);
    auto* rows = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
      const auto& row = result.rows[i];
      // Separators go only between rows: three rows get two.
      if (i > 0) rows->pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
      auto* line =
          listRow(row.delivered ? "preferences-system-notifications-symbolic"
                                : "notifications-disabled-symbolic",
                  row.delivered ? delivered : kMutedText, row.title, row.subtitle, row.status);
      // The name carries the row's position, not the alert's identity, so the same alert can have
      // another name after a rebuild.
      line->set_name(key() + "-row:" + std::to_string(i));
      rows->pack_start(*line, Gtk::PACK_SHRINK);
    }
    column->pack_start(*scrolling(rows), Gtk::PACK_EXPAND_WIDGET);
    return column;
  }

  ::texts::Language language_;
  AlertHistoryState state_;
};

}  // namespace

void openAlertHistoryDialog(common::ui::AppScope& scope, core::SessionApi api) {
  if (!api.signedIn()) return;
  scope.modals.present(common::ui::ModalKind::Dialog,
                       std::make_unique<AlertHistoryDialog>(scope, std::move(api)));
}

}  // namespace trend::ui
