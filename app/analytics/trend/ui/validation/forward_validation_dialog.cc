/*
 * Shows validation results for a chosen window and horizon in a dialog. The choice rows write to a
 * ForwardValidationState, whose changes schedule a rebuild; the base class gets the current entry,
 * the refresh and the result view through the overrides here. An answer first becomes a
 * ValidationResult in the dialog's language, and the widgets are made from that alone.
 */
#include "analytics/trend/ui/validation/forward_validation_dialog.h"

#include <memory>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "analytics/trend/trend_vocabulary.h"
#include "analytics/trend/ui/dialog_pieces.h"
#include "analytics/trend/validation/forward_validation.h"
#include "analytics/trend/validation/validation_texts.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/segmented_choice.h"
#include "common/ui/shell/layout_context.h"

namespace trend::ui {
namespace {

namespace vt = validation_texts;
constexpr char kKey[] = "trend-tracker-validation";
constexpr int kContentWidth = 620;
constexpr int kContentHeight = 480;
constexpr int kTileWidth = 105;

// Adds the two choices and the result layout to ChoiceDialog. Widget names start with the dialog's
// key, so the parts can be told apart by it.
class ForwardValidationDialog : public ChoiceDialog {
 public:
  ForwardValidationDialog(common::ui::AppScope& scope, core::SessionApi api)
      : ChoiceDialog(scope, kKey, words(common::ui::localizationsOf(scope).language()),
                     kContentWidth, kContentHeight),
        language_(common::ui::localizationsOf(scope).language()),
        state_(std::move(api)) {
    // Belongs in the constructor's body: choices() reads state_, which is ready only after the
    // member initializers have run.
    start(*choices(), state_.observe([this] { rebuildSoon(); }));
  }

 private:
  static Words words(::texts::Language language) {
    auto form = [language](const ::texts::TextRow& row) { return std::string(row.form(language)); };
    // Filled by position, so this order has to match the fields of Words.
    return {form(vt::kTitle), form(vt::kExplanation), form(vt::kFailure), form(vt::kRefresh),
            form(vt::kClose)};
  }

  const ChoiceRequests::Entry& current() override { return state_.current(); }
  void refresh() override { state_.refresh(); }
  // Parses the answer and passes it to the private overload, which does the layout.
  Gtk::Widget* resultView(const nlohmann::json& answer) override {
    return resultView(validationResult(answer, language_));
  }

  // Built once, at the start. The marked segment comes from the state at that time, and a value
  // missing from the list leaves the first one marked.
  Gtk::Widget* choices() {
    auto* row = Gtk::make_managed<Gtk::FlowBox>();
    row->set_selection_mode(Gtk::SELECTION_NONE);
    row->set_homogeneous(false);
    row->set_max_children_per_line(2);
    row->set_column_spacing(12);
    row->set_row_spacing(6);
    row->set_can_focus(false);
    std::vector<common::ui::SegmentedChoiceItem> windows;
    std::size_t window = 0;
    for (std::size_t i = 0; i < std::size(kValidationWindowDays); ++i) {
      const int days = kValidationWindowDays[i];
      // A window of 30 days would give the id "30" and the label "30d"; the horizons do the same
      // with "h".
      windows.push_back({std::to_string(days), "", std::to_string(days) + "d"});
      if (days == state_.windowDays()) window = i;
    }
    row->add(*common::ui::segmentedChoice(
        key() + "-window", windows, window,
        [this](std::size_t i) { state_.chooseWindow(kValidationWindowDays[i]); }));
    std::vector<common::ui::SegmentedChoiceItem> horizons;
    std::size_t horizon = 0;
    for (std::size_t i = 0; i < std::size(kValidationHorizonHours); ++i) {
      const int hours = kValidationHorizonHours[i];
      horizons.push_back({std::to_string(hours), "", std::to_string(hours) + "h"});
      if (hours == state_.horizonHours()) horizon = i;
    }
    row->add(*common::ui::segmentedChoice(
        key() + "-horizon", horizons, horizon,
        [this](std::size_t i) { state_.chooseHorizon(kValidationHorizonHours[i]); }));
    // A FlowBox wraps each added widget in a child that takes the focus itself. Turning that off
    // spares the keyboard an extra stop before each choice.
    for (auto* child : row->get_children()) child->set_can_focus(false);
    return row;
  }

  Gtk::Widget* resultView(const ValidationResult& result) {
    // When the result carries an empty text, that text replaces the tiles, notes and rows
    // altogether.
    if (result.empty) return centredText(key() + "-empty", *result.empty);
    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
    column->set_name(key() + "-result");
    auto* tiles = Gtk::make_managed<Gtk::FlowBox>();
    tiles->set_selection_mode(Gtk::SELECTION_NONE);
    // Five tiles of the minimum width and four gaps of 8 come to 5 * 105 + 32 = 557, which fits
    // the content width of 620. Wider tiles wrap to another line.
    tiles->set_max_children_per_line(5);
    tiles->set_column_spacing(8);
    tiles->set_row_spacing(8);
    tiles->set_can_focus(false);
    for (const auto& tile : result.tiles) {
      auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
      box->set_name(key() + "-tile:" + tile.key);
      box->set_size_request(kTileWidth, -1);
      box->pack_start(*wrappedText(tile.label, true), Gtk::PACK_SHRINK);
      auto* value = boldText(tile.value);
      value->set_name(key() + "-tile-value:" + tile.key);
      box->pack_start(*value, Gtk::PACK_SHRINK);
      tiles->add(*box);
    }
    for (auto* child : tiles->get_children()) child->set_can_focus(false);
    column->pack_start(*tiles, Gtk::PACK_SHRINK);
    auto* measuring = wrappedText(result.measuringNote, true);
    measuring->set_name(key() + "-measuring-note");
    column->pack_start(*measuring, Gtk::PACK_SHRINK);
    // The only optional note; without it the separator follows the measuring note directly.
    if (result.collectingNote) {
      auto* note = wrappedText(*result.collectingNote, true);
      note->set_name(key() + "-collecting-note");
      column->pack_start(*note, Gtk::PACK_SHRINK);
    }
    column->pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
    auto* rows = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    const auto colours = common::ui::colorSetOf(*this);
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
      const auto& row = result.rows[i];
      // Separators go between rows, so the first one gets none.
      if (i > 0) rows->pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
      auto* line = listRow(lifecycleIcon(row.lifecycle),
                           lifecycleColor(row.lifecycle, colours).value_or(kMutedText), row.title,
                           row.subtitle, row.verdict);
      // Named by position, so after a new answer the same name may stand for another lifecycle.
      line->set_name(key() + "-row:" + std::to_string(i));
      rows->pack_start(*line, Gtk::PACK_SHRINK);
    }
    // Only the rows scroll; the tiles and notes above them stay in view.
    column->pack_start(*scrolling(rows), Gtk::PACK_EXPAND_WIDGET);
    return column;
  }

  ::texts::Language language_;
  // Made from the api that is moved in, and owned by the dialog, so the choices last as long as
  // the dialog does.
  ForwardValidationState state_;
};

}  // namespace

// Without a signed-in session the call does nothing and no dialog appears. Otherwise the modal
// host takes over the dialog, which keeps its own copy of the api.
void openForwardValidationDialog(common::ui::AppScope& scope, core::SessionApi api) {
  if (!api.signedIn()) return;
  scope.modals.present(common::ui::ModalKind::Dialog,
                       std::make_unique<ForwardValidationDialog>(scope, std::move(api)));
}

}  // namespace trend::ui
