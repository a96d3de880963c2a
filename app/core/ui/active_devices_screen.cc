/*
 * Shows the device list as a view of state_: a published view passes through render, which
 * rebuilds the rows and picks the loading, content, failed or empty page. Clicks go the other way,
 * to load and revoke calls on state_, and the page changes when a new view comes back. Failures
 * that state_ reports through the callback given to it in the constructor appear in the message
 * bar.
 */
#include "core/ui/active_devices_screen.h"

#include <cctype>
#include <string>

#include "common/texts/error_localizer.h"
#include "common/texts/server_date_format.h"
#include "common/ui/controls/app_chip.h"
#include "common/ui/shell/page_header.h"
#include "core/session/session_texts.h"

namespace core::ui {
namespace {

namespace st = session_texts;

// A middle dot goes between parts and not before the first: {"A", "B"} gives "A · B", and an empty
// list gives an empty string.
std::string joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const auto& part : parts) {
    if (!text.empty()) text += " \u00b7 ";
    text += part;
  }
  return text;
}

// This device is the computer the program runs on; another is a phone when its system is one.
const char* deviceIconName(const DeviceSession& device) {
  if (device.current) return "computer-symbolic";
  // Works on a lower-cased copy and looks for the word anywhere in it, so "Android 14" matches
  // "android" whatever its case or version.
  std::string system = device.system;
  for (auto& c : system) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* phone : {"android", "ios", "ipados", "iphone"})
    if (system.find(phone) != std::string::npos) return "phone-symbolic";
  return "computer-symbolic";
}

Gtk::Button* iconButton(const char* name, const char* icon, std::string_view tooltip) {
  auto* button = Gtk::make_managed<Gtk::Button>();
  button->set_name(name);
  button->set_image_from_icon_name(icon, Gtk::ICON_SIZE_BUTTON);
  button->set_relief(Gtk::RELIEF_NONE);
  button->set_tooltip_text(std::string(tooltip));
  button->get_accessible()->set_name(std::string(tooltip));  // an icon says nothing aloud
  return button;
}

// The zone the member's desktop is set to.
std::string localZoneName() {
  GTimeZone* zone = g_time_zone_new_local();
  // The identifier belongs to the zone, so it is copied into a string before the unref may free
  // it.
  std::string name = g_time_zone_get_identifier(zone);
  g_time_zone_unref(zone);
  return texts::normalizeZoneName(name);
}

}  // namespace

ActiveDevicesScreen::ActiveDevicesScreen(common::ui::AppScope& scope, std::function<void()> onBack)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      state_(scope.states.session, scope.states.session.restClientOrShared(),
             [this](const platform::Failure& failure) {
               // The error in the member's language, as a 4-second message.
               common::ui::MessageBarMessage message;
               message.text =
                   texts::localizeErrorMessage(common::ui::localizationsOf(scope_), failure);
               scope_.messageBar.hideCurrent();
               scope_.messageBar.show(std::move(message));
             }),
      header_("active-devices", std::move(onBack)),
      body_("active-devices", std::string(common::ui::localizationsOf(scope).text(st::kNoDevices)),
            common::ui::LoadStateStack::Retry{
                std::string(common::ui::localizationsOf(scope).text(st::kRetry)),
                [this] { state_.loadActiveSessions(); }}) {
  set_name("active-devices-screen");
  const auto& texts = common::ui::localizationsOf(scope_);
  header_.setTitle(std::string(texts.text(st::kActiveDevices)), texts);
  header_.pack_end(revokeOthers_, Gtk::PACK_SHRINK);
  common::ui::packRefreshButton(header_, reload_, "active-devices-reload",
                                std::string(texts.text(st::kRetry)),
                                [this] { state_.loadActiveSessions(); });
  revokeOthers_.set_name("active-devices-revoke-others");
  revokeOthers_.set_image_from_icon_name("call-stop-symbolic");
  revokeOthers_.set_relief(Gtk::RELIEF_NONE);
  revokeOthers_.set_tooltip_text(std::string(texts.text(st::kSignOutOtherDevices)));
  revokeOthers_.get_accessible()->set_name(std::string(texts.text(st::kSignOutOtherDevices)));
  revokeOthers_.signal_clicked().connect([this] { state_.revokeOtherSessions(); });
  pack_start(header_, Gtk::PACK_SHRINK);

  body_.content().set_name("active-devices-scroll");
  body_.content().set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  pack_start(body_, Gtk::PACK_EXPAND_WIDGET);

  // Subscribes before the load starts, so that no view it produces is missed; the direct render
  // paints the state as it stands until then.
  viewSubscription_ = state_.view().observe([this](const auto& view) { render(view); });
  render(state_.view().value());
  show_all_children();
  state_.loadActiveSessions();
}

ActiveDevicesScreen::~ActiveDevicesScreen() = default;

void ActiveDevicesScreen::render(const ActiveDevicesState::View& view) {
  // Set before the early return below, so the button follows the state during a load too.
  revokeOthers_.set_sensitive(state_.canRevokeOthers());
  // While loading, list_ keeps the previous rows; the first view that is no longer loading
  // replaces them.
  if (view.loading) {
    body_.showLoading();
    return;
  }
  auto list = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  list->set_name("active-devices-list");
  // row() returns an owned widget; release() with Gtk::manage passes it to the list box, which
  // then frees it with itself.
  for (size_t i = 0; i < view.sessions.size(); ++i)
    list->pack_start(*Gtk::manage(row(view.sessions[i], i).release()), Gtk::PACK_SHRINK);
  // The scroll area takes one child, so the old list comes out before the new one goes in.
  if (list_) body_.content().remove();
  list_ = std::move(list);
  body_.content().add(*list_);
  list_->show_all();
  // Rows win over a failure: a reload that fails with two devices still in the view keeps both on
  // the page. The failure text needs an empty list, and the empty text needs an empty list and no
  // failure.
  if (!view.sessions.empty())
    body_.showContent();
  else if (view.loadFailure)
    body_.showFailed(
        texts::localizeErrorMessage(common::ui::localizationsOf(scope_), *view.loadFailure));
  else
    body_.showEmpty();
}

// Builds the icon and text lines, then a chip or a sign-out button at the end. The index only
// names the widget: index 2 gives "active-device-2".
std::unique_ptr<Gtk::Widget> ActiveDevicesScreen::row(const DeviceSession& device, size_t index) {
  const auto& texts = common::ui::localizationsOf(scope_);
  auto row = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
  row->set_name("active-device-" + std::to_string(index));
  row->set_border_width(12);
  auto* icon = Gtk::make_managed<Gtk::Image>();
  icon->set_name("active-device-icon");
  icon->set_from_icon_name(deviceIconName(device), Gtk::ICON_SIZE_LARGE_TOOLBAR);
  row->pack_start(*icon, Gtk::PACK_SHRINK);

  auto* lines = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  auto* title = Gtk::make_managed<Gtk::Label>(device.titleParts.empty()
                                                  ? std::string(texts.text(st::kUnknownDevice))
                                                  : joined(device.titleParts));
  title->set_name("active-device-title");
  title->set_xalign(0);
  lines->pack_start(*title, Gtk::PACK_SHRINK);
  if (device.ipAddress) {
    auto* address = Gtk::make_managed<Gtk::Label>(*device.ipAddress);
    address->set_name("active-device-ip");
    address->set_xalign(0);
    lines->pack_start(*address, Gtk::PACK_SHRINK);
  }
  auto* seen = Gtk::make_managed<Gtk::Label>(
      std::string(texts.text(st::kLastActive)) + ": " +
      texts::formatServerDateTime(device.lastSeenAt, localZoneName(), texts.language()));
  seen->set_name("active-device-last-active");
  seen->set_xalign(0);
  lines->pack_start(*seen, Gtk::PACK_SHRINK);
  row->pack_start(*lines, Gtk::PACK_EXPAND_WIDGET);

  // This device gets the chip and no sign-out button. Another gets the button only when it has an
  // id, as the revoke call needs one; without an id its row ends with the text.
  if (device.current) {
    common::ui::AppChipConfig chip;
    chip.label = std::string(texts.text(st::kCurrentDevice));
    chip.color = 0xFF26A69A;
    chip.emphasis = true;
    chip.key = "active-device-current";
    auto* widget = Gtk::make_managed<common::ui::AppChip>(std::move(chip));
    widget->set_name("active-device-current");
    widget->set_valign(Gtk::ALIGN_CENTER);
    row->pack_end(*widget, Gtk::PACK_SHRINK);
  } else if (device.id) {
    auto* revoke = iconButton("active-device-revoke", "system-log-out-symbolic",
                              texts.text(st::kSignOutDevice));
    // The id is copied into the handler, because device refers into a view that may be gone by the
    // time of the click.
    revoke->signal_clicked().connect([this, id = *device.id] { state_.revokeSession(id); });
    revoke->set_valign(Gtk::ALIGN_CENTER);
    row->pack_end(*revoke, Gtk::PACK_SHRINK);
  }
  return row;
}

}  // namespace core::ui
