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
  globe_.set_name("server-region-icon");
  globe_.set_from_icon_name("network-workgroup-symbolic", Gtk::ICON_SIZE_LARGE_TOOLBAR);
  common::ui::markDecorative(globe_);
  progress_.set_name("server-region-progress");
  progress_.set_size_request(kProgressSize, kProgressSize);
  title_.set_name("server-region-title");
  title_.set_ellipsize(Pango::ELLIPSIZE_END);
  title_.set_lines(1);
  title_.set_xalign(0);
  title_.set_hexpand(true);
  choices_.set_name("server-region-choices");
  choices_.set_size_request(kChoicesWidth, -1);
  choices_.set_hexpand(false);
  // Each label one line, cut with an ellipsis; server names are plain text, never markup.
  for (auto* cell : choices_.get_cells()) {
    if (auto* text = dynamic_cast<Gtk::CellRendererText*>(cell)) {
      text->property_ellipsize() = Pango::ELLIPSIZE_END;
      text->property_single_paragraph_mode() = true;
    }
  }
  row_.pack_start(globe_, Gtk::PACK_SHRINK);
  row_.pack_start(progress_, Gtk::PACK_SHRINK);
  row_.pack_start(title_, Gtk::PACK_EXPAND_WIDGET);
  row_.pack_end(choices_, Gtk::PACK_SHRINK);
  pack_start(row_, Gtk::PACK_EXPAND_WIDGET);
  row_.set_no_show_all(true);
  title_.show();
  choices_.show();

  choices_.signal_changed().connect([this] { chosen(); });
  configSubscription_ = scope_.states.serverConfig.observe([this] { rebuild(); });
  localeSubscription_ = scope_.states.locale.observe([this] { rebuild(); });
  rebuild();
}

std::vector<std::string> ServerRegionSelector::labels() const {
  std::vector<std::string> out;
  auto model = const_cast<Gtk::ComboBoxText&>(choices_).get_model();
  if (!model) return out;
  for (const auto& row : model->children()) {
    Glib::ustring text;
    row.get_value(0, text);
    out.push_back(text);
  }
  return out;
}

void ServerRegionSelector::rebuild() {
  const auto& fields = scope_.states.serverConfig.fields();
  if (fields.registry.size() < 2) {
    row_.hide();  // an empty area of no size: the settings have no region row
    return;
  }
  const auto& texts = scope_.states.locale.localizations();
  const auto& locale = scope_.states.locale.locale();
  rebuilding_ = true;
  std::vector<common::ui::ComboChoice> choices{
      {std::string(kAutomaticRegion), std::string(texts.text(server_texts::kAutomatic))}};
  for (const auto& region : fields.registry) {
    auto label = regionDisplayName(region, locale);
    if (auto it = fields.latencies.find(region.regionCode); it != fields.latencies.end())
      label += " \u00b7 " + std::to_string(it->second) + "ms";
    choices.push_back({region.regionCode, std::move(label)});
  }
  common::ui::setComboChoices(choices_, choices);
  const bool known = fields.regionPreference == kAutomaticRegion ||
                     findRegionByCode(scope_.states.serverConfig, fields.regionPreference);
  choices_.set_active_id(known ? fields.regionPreference : std::string(kAutomaticRegion));
  rebuilding_ = false;

  title_.set_text(std::string(texts.text(server_texts::kRegion)));
  globe_.set_visible(!fields.busy);
  progress_.set_visible(fields.busy);
  if (fields.busy)
    progress_.start();
  else
    progress_.stop();
  choices_.set_sensitive(!fields.busy);
  row_.show();
}

void ServerRegionSelector::chosen() {
  if (rebuilding_) return;
  const std::string value = choices_.get_active_id();
  auto& config = scope_.states.serverConfig;
  if (value.empty() || value == config.fields().regionPreference) return;
  config.selectServerRegion(value, session_ ? session_->token() : std::nullopt,
                            [this, alive = lifetime_.watch()](bool switched) {
                              if (alive.expired())
                                return;  // the settings were left; the switch still completed
                              const auto& texts = scope_.states.locale.localizations();
                              const auto& status = scope_.states.serverConfig.fields().status;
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
