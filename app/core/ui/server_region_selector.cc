/*
 * Builds the region row from the server configuration and starts a switch when the member picks an
 * entry. A notification from the configuration or the locale leads to rebuild(), which refills the
 * chooser and sets its selection; a pick leads to chosen(), which asks the configuration to switch
 * and reports the outcome. Refilling can also emit the chooser's change signal, so `rebuilding_`
 * keeps the two paths apart.
 */
#include "core/ui/server_region_selector.h"

#include <algorithm>

#include "common/ui/controls/accessible_names.h"
#include "common/ui/controls/combo_choices.h"
#include "core/server/region_registry.h"
#include "core/server/server_choice.h"
#include "core/server/server_region_texts.h"

namespace core::ui {
namespace {

constexpr int kProgressSize = 22;
constexpr int kChoicesWidth = 220;

}  // namespace

ServerRegionSelector::ServerRegionSelector(common::ui::AppScope& scope, const SessionState* session)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL), scope_(scope), session_(session) {
  set_name("server-region-selector");
  configSubscription_ = scope_.states.serverConfig.observe([this] { rebuild(); });
  localeSubscription_ = scope_.states.locale.observe([this] { rebuild(); });
  // Shows the state as it is now; the subscriptions above serve the later changes.
  rebuild();
}

// Creates the row's widgets on the first call and returns the same ones afterwards. Only rebuild()
// calls it, once there are two regions; the other methods test `row_` and so never cause the row
// to be built.
ServerRegionSelector::Row& ServerRegionSelector::row() {
  if (row_) return *row_;
  row_ = std::make_unique<Row>();
  auto& r = *row_;
  r.globe.set_name("server-region-icon");
  r.globe.set_from_icon_name("network-workgroup-symbolic", Gtk::ICON_SIZE_LARGE_TOOLBAR);
  common::ui::markDecorative(r.globe);
  r.progress.set_name("server-region-progress");
  r.progress.set_size_request(kProgressSize, kProgressSize);
  r.title.set_name("server-region-title");
  r.title.set_ellipsize(Pango::ELLIPSIZE_END);
  r.title.set_lines(1);
  r.title.set_xalign(0);
  r.title.set_hexpand(true);
  r.choices.set_name("server-region-choices");
  r.choices.set_size_request(kChoicesWidth, -1);
  r.choices.set_hexpand(false);
  // Each label one line, cut with an ellipsis; server names are plain text, never markup.
  for (auto* cell : r.choices.get_cells()) {
    if (auto* text = dynamic_cast<Gtk::CellRendererText*>(cell)) {
      text->property_ellipsize() = Pango::ELLIPSIZE_END;
      text->property_single_paragraph_mode() = true;
    }
  }
  r.box.pack_start(r.globe, Gtk::PACK_SHRINK);
  r.box.pack_start(r.progress, Gtk::PACK_SHRINK);
  r.box.pack_start(r.title, Gtk::PACK_EXPAND_WIDGET);
  r.box.pack_end(r.choices, Gtk::PACK_SHRINK);
  pack_start(r.box, Gtk::PACK_EXPAND_WIDGET);
  // Keeps a show_all() on a parent from revealing the row, or both the globe and the spinner at
  // once. The title and the chooser therefore need their own show(), and rebuild() decides about
  // the rest.
  r.box.set_no_show_all(true);
  r.title.show();
  r.choices.show();
  // Metrics given before the row existed take effect here; `row_` is already set, so the call gets
  // past its early return.
  if (rowMetrics_) setRowMetrics(rowMetrics_->first, rowMetrics_->second);
  r.choices.signal_changed().connect([this] { chosen(); });
  return r;
}

// The values are kept even without a row, so a caller may set them at any time and row() applies
// them later.
void ServerRegionSelector::setRowMetrics(int iconPixels, int rowHeight) {
  rowMetrics_ = {iconPixels, rowHeight};
  if (!row_) return;
  row_->globe.set_pixel_size(iconPixels);
  row_->box.set_size_request(-1, rowHeight);
}

// Read back from the chooser's model, so the latency suffix is included; empty until the row is
// first built.
std::vector<std::string> ServerRegionSelector::labels() const {
  std::vector<std::string> out;
  if (!row_) return out;
  auto model = row_->choices.get_model();
  if (!model) return out;
  for (const auto& row : model->children()) {
    Glib::ustring text;
    // Column 0 of a ComboBoxText model holds the visible text; the id is in another column.
    row.get_value(0, text);
    out.push_back(text);
  }
  return out;
}

void ServerRegionSelector::rebuild() {
  const auto& fields = scope_.states.serverConfig.fields();
  if (fields.registry.size() < 2) {
    if (row_) row_->box.hide();  // an empty area of no size: the settings have no region row
    return;
  }
  auto& r = row();
  const auto& texts = scope_.states.locale.localizations();
  const auto& locale = scope_.states.locale.locale();
  // Set before the entries are touched and cleared only after the selection is made: a change
  // signal in between would reach chosen() and could be taken for the member's pick.
  rebuilding_ = true;
  // The automatic entry comes first and has kAutomaticRegion as its id; each region uses its code,
  // so the active id can be compared directly with the stored preference.
  std::vector<common::ui::ComboChoice> choices{
      {std::string(kAutomaticRegion), std::string(texts.text(server_texts::kAutomatic))}};
  for (const auto& region : fields.registry) {
    auto label = regionDisplayName(region, locale);
    // A region without a measurement keeps its bare name; one measured at 42 gets " · 42ms" after
    // it.
    if (auto it = fields.latencies.find(region.regionCode); it != fields.latencies.end())
      label += " \u00b7 " + std::to_string(it->second) + "ms";
    choices.push_back({region.regionCode, std::move(label)});
  }
  common::ui::setComboChoices(r.choices, choices);
  // A stored region that the registry no longer lists has no entry to select, so the chooser shows
  // the automatic one. The preference itself is not changed here.
  const bool known = fields.regionPreference == kAutomaticRegion ||
                     findRegionByCode(scope_.states.serverConfig, fields.regionPreference);
  r.choices.set_active_id(known ? fields.regionPreference : std::string(kAutomaticRegion));
  rebuilding_ = false;

  r.title.set_text(std::string(texts.text(server_texts::kRegion)));
  common::ui::nameCombo(r.choices, std::string(texts.text(server_texts::kRegion)));
  r.globe.set_visible(!fields.busy);
  r.progress.set_visible(fields.busy);
  if (fields.busy)
    r.progress.start();
  else
    r.progress.stop();
  // While the configuration is busy the chooser is insensitive, so the member cannot start a
  // second switch from this row.
  r.choices.set_sensitive(!fields.busy);
  r.box.show();
}

void ServerRegionSelector::chosen() {
  if (rebuilding_ || !row_) return;
  const std::string value = row_->choices.get_active_id();
  auto& config = scope_.states.serverConfig;
  // An empty id means that no entry is active. Picking the region already preferred starts no
  // switch either.
  if (value.empty() || value == config.fields().regionPreference) return;
  // The callback may run after the selector is destroyed. It holds a watch on `lifetime_` and must
  // test it before using any member, as `this` may be dangling by then.
  config.selectServerRegion(value, session_ ? session_->token() : std::nullopt,
                            [this, alive = lifetime_.watch()](bool switched) {
                              if (alive.expired())
                                return;  // the settings were left; the switch still completed
                              const auto& texts = scope_.states.locale.localizations();
                              const auto& status = scope_.states.serverConfig.fields().status;
                              // Three outcomes: a switch that worked, a new server that did not
                              // accept the session, and any other failure, whose text depends on
                              // the status.
                              const auto text = switched ? texts.text(server_texts::kRegionChanged)
                                                : status == server_status::kSessionNotAccepted
                                                    ? texts.text(server_texts::kSessionNotValidated)
                                                    : server_texts::failedSwitchText(texts, status);
                              common::ui::MessageBarMessage message;
                              message.text = std::string(text);
                              scope_.messageBar.show(std::move(message));
                              rebuild();  // a failed switch shows the unchanged preference again
                            });
}

}  // namespace core::ui
