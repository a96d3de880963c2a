/*
 * Manages announcements and the ticker speed for either a company or the whole platform, choosing
 * the server paths by the signed-in member's role. start() loads the list and the speed
 * independently, and each has its own busy flag. Publishing and switching change the shown rows
 * from the server's answer, without reloading the list. Load, save and publish answers are checked
 * against the run that asked, so an overtaken one changes nothing.
 */
#include "alerts/admin/announcements_admin.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "alerts/admin/announcements_admin_texts.h"
#include "core/session/session_state.h"

namespace alerts {

namespace {

namespace t = announcements_admin_texts;

// Keeps inner blanks. For "  hi \n" the first kept index is 2 and the last is 3, so substr(2, 2)
// gives "hi". Text of blanks only returns early, before npos could enter the arithmetic.
std::string trimmed(const std::string& text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string announcementsPath(bool company) {
  return company ? "/company/announcements" : "/admin/announcements";
}

bool cancelled(const platform::Failure& failure) {
  return failure.kind == platform::Failure::Kind::Cancelled;
}

}  // namespace

// Reads field by field, so a wrong type leaves that field at its default and the rest still count.
// An id written as "7" or 7.0 is not a JSON integer and is not taken.
AnnouncementRow readAnnouncementRow(const nlohmann::json& item) {
  AnnouncementRow row;
  if (!item.is_object()) return row;
  if (const auto id = item.find("id"); id != item.end() && id->is_number_integer())
    row.id = id->get<std::int64_t>();
  if (const auto message = item.find("message"); message != item.end() && message->is_string())
    row.message = message->get<std::string>();
  const auto enabled = item.find("is_enabled");
  row.enabled = enabled != item.end() && enabled->is_boolean() && enabled->get<bool>();
  return row;
}

platform::Result<std::vector<AnnouncementRow>> readAnnouncementRows(const nlohmann::json& body) {
  if (!body.is_array()) return std::unexpected(platform::Failure::plain("not a list"));
  std::vector<AnnouncementRow> rows;
  for (const auto& item : body) {
    // The cap counts kept rows, not elements, so skipped non-objects do not use it up.
    if (rows.size() == kMaxAnnouncementRows) break;
    if (item.is_object()) rows.push_back(readAnnouncementRow(item));
  }
  return rows;
}

double readTickerSpeed(const nlohmann::json& settings) {
  const auto found =
      settings.is_object() ? settings.find("announcement_ticker_speed") : settings.end();
  if (!settings.is_object() || found == settings.end() || !found->is_number())
    return kDefaultTickerSpeed;
  const double speed = found->get<double>();
  // std::clamp would pass NaN through unchanged, so non-finite values must be caught before it.
  if (!std::isfinite(speed)) return kDefaultTickerSpeed;
  return std::clamp(speed, kMinTickerSpeed, kMaxTickerSpeed);
}

// Sends nothing yet; start() does. A failure other than 404 leaves the rows already shown in
// place.
AnnouncementsAdminState::AnnouncementsAdminState(core::SessionApi api, Hooks hooks)
    : hooks_(std::move(hooks)),
      list_(std::move(api), listStatus_, "announcements",
            {.changed = [this] { changed_.notify(); },
             .failed =
                 [this](const platform::Failure& failure) {
                   // A server without announcements answers 404: an empty list, no message.
                   if (failure.status == 404)
                     rows_.clear();
                   else
                     fail(t::kFetchError, failure);
                 }}) {}

void AnnouncementsAdminState::start() {
  refresh();
  loadSpeed();
}

AnnouncementsAdminState::~AnnouncementsAdminState() = default;

// Worked out from the session at each call and not stored, so every request follows the member's
// current role.
bool AnnouncementsAdminState::forCompany() const {
  const auto& fields = list_.api().session().fields();
  return core::isCompanyAdmin(fields.tenantType, fields.tenantRole);
}

// Cancelled requests stay silent here, so callers can pass on each failure without checking its
// kind.
void AnnouncementsAdminState::fail(const texts::TextRow& action, const platform::Failure& failure) {
  if (!cancelled(failure) && hooks_.failed) hooks_.failed(action, failure);
}

void AnnouncementsAdminState::refresh() {
  core::ApiRequest request;
  request.path = announcementsPath(forCompany());
  // Accepts any JSON at the top level because the list is an array; readAnnouncementRows then
  // rejects whatever is not one.
  request.shape = core::BodyShape::Any;
  listBusy_ = true;
  changed_.notify();
  list_.fetch<std::vector<AnnouncementRow>>(
      std::move(request), [](nlohmann::json&& body) { return readAnnouncementRows(body); },
      [this](std::vector<AnnouncementRow> rows) { rows_ = std::move(rows); });
  // The flags are cleared here and not in the callback above, which runs only for a good answer; a
  // failed load has to end them too. listLoading_ is not set again by a refresh, so later ones
  // show through listBusy_ alone.
  list_.whenNewestEnds([this] {
    listLoading_ = listBusy_ = false;
    changed_.notify();
  });
}

void AnnouncementsAdminState::loadSpeed() {
  const auto run = speedLoad_.begin();
  const auto& api = list_.api();
  // The session key is captured when the request is sent, to be compared with the one in force
  // when the answer arrives.
  auto done = [this, run, key = api.sessionKey()](platform::Result<nlohmann::json> answer) {
    if (!speedLoad_.current(run)) return;
    // The public settings come without the session's road: a member changed since is not ours.
    if (key != list_.api().sessionKey()) answer = std::unexpected(core::sessionChangedFailure());
    if (answer)
      speed_ = readTickerSpeed(*answer);
    else
      fail(t::kError, answer.error());
    speedLoading_ = false;
    changed_.notify();
  };
  core::ApiRequest request;
  // A company's setting is fetched through the session, the platform's through the plain client.
  // Only one branch runs, so `done` is moved once. Either way a failure keeps the present speed_
  // and still ends speedLoading_.
  if (forCompany()) {
    request.path = "/company/announcement-settings";
    speedLoad_.keep(api.call(std::move(request), std::move(done)));
  } else {
    request.path = "/app-display-settings";
    speedLoad_.keep(api.client().call(std::move(request), std::move(done)));
  }
}

void AnnouncementsAdminState::setSpeed(double speed) {
  speed_ = std::clamp(speed, kMinTickerSpeed, kMaxTickerSpeed);
  changed_.notify();
}

// Does nothing while a save runs or when signed out. A speed changed during the save stays local
// until the next one.
void AnnouncementsAdminState::saveSpeed() {
  if (speedSaving_ || !list_.signedIn()) return;
  const auto run = speedSave_.begin();
  speedSaving_ = true;
  changed_.notify();
  // The server gets a whole number while speed_ keeps its fraction: 42.4 would go out as 42. The
  // nested braces make a JSON object with one member, not an array.
  nlohmann::ordered_json body{{"announcement_ticker_speed", std::lround(speed_)}};
  // The platform's speed is written under /admin but read from the public path in loadSpeed(); a
  // company uses one path for both.
  const auto path = forCompany() ? "/company/announcement-settings" : "/admin/app-display-settings";
  speedSave_.keep(
      list_.api().put(path, std::move(body), [this, run](platform::Result<nlohmann::json> answer) {
        if (!speedSave_.current(run)) return;
        speedSaving_ = false;
        if (answer) {
          if (hooks_.told) hooks_.told(t::kSpeedSaved);
        } else {
          fail(t::kError, answer.error());
        }
        changed_.notify();
      }));
}

void AnnouncementsAdminState::publish(const std::string& text) {
  // Checked before the busy and session tests, so blank text gets its message even while another
  // announcement is being sent.
  auto message = trimmed(text);
  if (message.empty()) {
    if (hooks_.told) hooks_.told(t::kRequired);
    return;
  }
  if (publishing_ || !list_.signedIn()) return;
  const auto run = publishes_.begin();
  publishing_ = true;
  changed_.notify();
  nlohmann::ordered_json body{{"message", std::move(message)}};
  publishes_.keep(list_.api().post(announcementsPath(forCompany()), std::move(body),
                                   [this, run](platform::Result<nlohmann::json> answer) {
                                     if (!publishes_.current(run)) return;
                                     publishing_ = false;
                                     if (answer) {
                                       // The row comes from the answer, not from the typed text,
                                       // because setEnabled() needs the id the server gave it. It
                                       // goes first, ahead of the older rows.
                                       rows_.insert(rows_.begin(), readAnnouncementRow(*answer));
                                       if (hooks_.published) hooks_.published();
                                       if (hooks_.told) hooks_.told(t::kShared);
                                     } else {
                                       fail(t::kShareError, answer.error());
                                     }
                                     changed_.notify();
                                   }));
}

// The shown switch does not move until the server answers. For id 12 on the platform the path is
// "/admin/announcements/12/enabled".
void AnnouncementsAdminState::setEnabled(std::int64_t id, bool on) {
  if (!list_.signedIn()) return;
  nlohmann::ordered_json body{{"is_enabled", on}};
  // Each switch keeps its own request: a second row's tap does not drop the first's answer.
  switches_.keep(
      list_.api().put(announcementsPath(forCompany()) + "/" + std::to_string(id) + "/enabled",
                      std::move(body), [this, id](platform::Result<nlohmann::json> answer) {
                        if (!answer) {
                          fail(t::kUpdateError, answer.error());
                          // Notifies although no row changed, so that a view can put its switch
                          // back to the stored state.
                          return changed_.notify();
                        }
                        const auto row = readAnnouncementRow(*answer);
                        // Looks the row up by id when the answer arrives, since a refresh or a new
                        // announcement may have moved it meanwhile. If it is gone, nothing is
                        // replaced.
                        for (auto& shown : rows_)
                          if (shown.id == id) shown = row;
                        changed_.notify();
                      }));
}

}  // namespace alerts
