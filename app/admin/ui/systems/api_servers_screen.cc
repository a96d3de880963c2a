/*
 * Shows the API regions as cards and carries edits and toggles to the server. The constructor
 * makes the record list, then connects the page's actions and the observer; from then on a change
 * of the list calls render, which draws the body afresh. An edit runs from the dialog through the
 * form check to save, and a successful write goes through changed, which rechecks the server
 * before the list reloads. Callbacks that can outlast the page hold a weak copy of alive_ and test
 * it before they touch the page.
 */
#include "admin/ui/systems/api_servers_screen.h"

#include <string>
#include <utility>

#include "admin/systems/systems_texts.h"
#include "common/json_fields.h"
#include "core/session/session_api.h"

namespace admin::ui {

namespace {

namespace t = systems_texts;
using nlohmann::json;

// Makes widget names differ per card: a record with id 12 gives "12", one without an id falls back
// to its region_code, and one with neither gives an empty suffix.
std::string idSuffix(const json& record) {
  const auto id = adminRegionId(record);
  return id ? std::to_string(*id) : common::memberText(record, "region_code").value_or("");
}

}  // namespace

ApiServersScreen::ApiServersScreen(common::ui::AppScope& scope, std::function<void()> onBack,
                                   std::optional<core::ApiClient> client)
    : AdminListPage(scope, "api-servers", std::move(onBack), t::kApiServers, t::kAddApiServer) {
  auto api = client ? core::SessionApi(scope_.states.session, *client)
                    : core::SessionApi(scope_.states.session);
  // Must exist before connect, observe and render below, which all reach through list_.
  list_ = std::make_unique<AdminRecordList>(
      std::move(api),
      AdminRecordList::Source{.path = kAdminRegionsPath, .read = readAdminRegionList},
      [this](const platform::Failure& failure) { showAdminError(scope_, failure); });
  connect([this] { list_->load(); },
          [this] { edit(std::nullopt, adminRegionFormFromRecord(nullptr)); });
  // The observer reports later changes only, so the first state is drawn by the explicit render
  // that follows.
  changes_ = list_->observe([this] { render(); });
  render();
}

// The subscription goes before the list, so that nothing the list does while it is torn down can
// call render on a page that is being destroyed.
ApiServersScreen::~ApiServersScreen() {
  changes_ = {};
  list_.reset();
}

void ApiServersScreen::render() {
  const auto& locale = scope_.states.locale.locale();
  showBody(list_->hasAccess(), list_->busy(), !list_->records().empty(), &t::kNoApiServers,
           [&](Gtk::Box& cards) {
             // The button handlers capture `record` by value, because the reference points into
             // the list's records and a reload may replace those while the card's menu is still in
             // use.
             for (const auto& record : list_->records()) {
               const bool enabled = adminRegionEnabled(record);
               std::string state = say(enabled ? t::kEnabled : t::kDisabled);
               if (adminRegionIsDefault(record)) state += " · " + say(t::kDefaultServer);
               state += " · " + say(t::kSortOrder) + ": " +
                        common::memberText(record, "sort_order").value_or("");
               const auto suffix = idSuffix(record);
               cards.pack_start(
                   *makeRecordCard(
                       "api-server-" + suffix,
                       enabled ? "network-server-symbolic" : "network-offline-symbolic",
                       adminRegionDisplayName(record, locale) + " (" +
                           common::memberText(record, "region_code").value_or("") + ")",
                       common::memberText(record, "base_url").value_or("") + "\n" + state,
                       "api-server-actions-" + suffix, say(t::kActions),
                       {{"api-server-edit-" + suffix, say(t::kEditApiServer),
                         [this, record] { edit(record, adminRegionFormFromRecord(&record)); }},
                        {"api-server-toggle-" + suffix,
                         say(enabled ? t::kDisableApiServer : t::kEnableApiServer),
                         [this, record, enabled] { toggle(record, !enabled); }}}),
                   Gtk::PACK_SHRINK);
             }
           });
}

// `record` and `form` are separate on purpose: `record` sets the title and later the request,
// while `form` sets what the fields show. After a failed save the same record comes back with the
// typed form, so nothing has to be entered again.
void ApiServersScreen::edit(std::optional<json> record, AdminRegionForm form) {
  const auto& words = texts();
  auto dialog = makeFormDialog(words, "api-server-dialog",
                               say(record ? t::kEditApiServer : t::kAddApiServer), 520);
  struct Fields {
    FormField fields[7];
    Gtk::Switch* enabled = nullptr;
    Gtk::Switch* isDefault = nullptr;
  };
  // Shared by the switch handler and the save function, both of which run after this method has
  // returned.
  auto shown = std::make_shared<Fields>();
  // Four lists share one order: these captions, `values`, the first seven members of `typed`, and
  // checks.messages. Index 5 is the base URL and 6 the sort order, as the input purposes below
  // rely on. A new field must go into the same place in all of them.
  const std::pair<const char*, const ::texts::TextRow*> captions[] = {
      {"region-code", &t::kRegionCode},
      {"name-en", &t::kNameEnglish},
      {"name-ms", &t::kNameMalay},
      {"name-zh", &t::kNameSimplified},
      {"name-zh-hant", &t::kNameTraditional},
      {"base-url", &t::kBaseUrl},
      {"sort-order", &t::kSortOrder}};
  const std::string values[] = {form.regionCode,     form.nameEnglish,     form.nameMalay,
                                form.nameSimplified, form.nameTraditional, form.baseUrl,
                                form.sortOrder};
  for (std::size_t i = 0; i < 7; ++i) {
    shown->fields[i] = makeFormField(std::string("api-server-field-") + captions[i].first,
                                     say(*captions[i].second), values[i]);
    dialog.column->pack_start(*shown->fields[i].box, Gtk::PACK_SHRINK);
  }
  shown->fields[5].entry->set_input_purpose(Gtk::INPUT_PURPOSE_URL);
  shown->fields[6].entry->set_input_purpose(Gtk::INPUT_PURPOSE_DIGITS);
  shown->enabled =
      addFormSwitch(*dialog.column, "api-server-field-enabled", say(t::kEnabled), form.enabled);
  shown->isDefault = addFormSwitch(*dialog.column, "api-server-field-default",
                                   say(t::kDefaultServer), form.isDefault);
  shown->isDefault->set_sensitive(form.enabled);
  // Keeps a disabled region from being the default. Turning Enabled off clears the default switch
  // and locks it; turning Enabled on again unlocks it but does not bring the earlier choice back.
  shown->enabled->property_active().signal_changed().connect([shown] {
    const bool on = shown->enabled->get_active();
    if (!on) shown->isDefault->set_active(false);
    shown->isDefault->set_sensitive(on);
  });
  std::weak_ptr<int> alive = alive_;
  presentFormDialog(scope_, std::move(dialog), "api-server-dialog", [this, alive, shown, record] {
    // With the page gone there is nothing to save to, so the dialog is simply let go.
    if (alive.expired()) return true;
    const auto& words = texts();
    AdminRegionForm typed{
        shown->fields[0].text(), shown->fields[1].text(),      shown->fields[2].text(),
        shown->fields[3].text(), shown->fields[4].text(),      shown->fields[5].text(),
        shown->fields[6].text(), shown->enabled->get_active(), shown->isDefault->get_active()};
    const auto checks = checkAdminRegionForm(typed);
    // Sets all seven messages on each press of Save, so a field put right since the last press
    // loses its message.
    for (std::size_t i = 0; i < 7; ++i) shown->fields[i].setMessage(words, checks.messages[i]);
    if (!checks.passed()) return false;
    // After the dialog has gone, so a failure can bring it back.
    Glib::signal_idle().connect_once([this, alive, record, typed] {
      if (!alive.expired()) save(record, typed);
    });
    return true;
  });
}

// Without a record this is a POST to the collection path; with one it is a PUT to that record, so
// id 12 adds "/12" to the path.
void ApiServersScreen::save(std::optional<json> record, AdminRegionForm form) {
  if (!list_->signedIn()) return;
  std::string method = "POST";
  std::string path = kAdminRegionsPath;
  if (record) {
    const auto id = adminRegionId(*record);
    if (!id) return;
    method = "PUT";
    path += "/" + std::to_string(*id);
  }
  std::weak_ptr<int> alive = alive_;
  list_->write(std::move(method), std::move(path), adminRegionRecordFromForm(form),
               [this, alive, record, form](platform::Result<json> answer) {
                 // Tested before anything else, because the answer may arrive when `this` no
                 // longer exists.
                 if (alive.expired()) return;
                 if (!answer) {
                   // A cancelled request does not bring the dialog back; any other failure reopens
                   // it with the form as sent.
                   if (answer.error().kind != platform::Failure::Kind::Cancelled)
                     edit(record, form);
                   return;
                 }
                 changed(t::kApiServerSaved);
               });
}

// Sends just the is_enabled flag to the record's "/status" path, so the other fields are not
// written. Needs an id and a signed-in administrator; otherwise no request is made.
void ApiServersScreen::toggle(const json& record, bool enable) {
  const auto id = adminRegionId(record);
  if (!id || !list_->signedIn()) return;
  std::weak_ptr<int> alive = alive_;
  list_->write("PUT", std::string(kAdminRegionsPath) + "/" + std::to_string(*id) + "/status",
               nlohmann::ordered_json{{"is_enabled", enable}},
               [this, alive](platform::Result<json> answer) {
                 if (!alive.expired() && answer) changed(t::kApiServerStatusUpdated);
               });
}

// `told` is kept by reference until the recheck has finished, so it must be a text row that lives
// that long, as the systems_texts rows passed here do. The message and the reload both wait for
// the recheck.
void ApiServersScreen::changed(const ::texts::TextRow& told) {
  std::weak_ptr<int> alive = alive_;
  list_->recheckServer(scope_.states.serverConfig, scope_.clock, [this, alive, &told] {
    if (alive.expired()) return;
    account::ui::showAreaMessage(scope_, say(told));
    list_->load();
  });
}

}  // namespace admin::ui
