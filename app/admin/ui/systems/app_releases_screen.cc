/*
 * Shows the app releases as cards and lets an administrator add, edit or clone one or set its
 * status. The record list loads the releases together with the companies, which the dialog needs
 * for its app choices, and its changes call render. One dialog serves three modes; on Save it
 * checks the form, builds the request body, closes, and only then sends, so that a failed request
 * can open it again with the same input. Callbacks that can outlast the page test a weak copy of
 * alive_ first.
 */
#include "admin/ui/systems/app_releases_screen.h"

#include <algorithm>
#include <string>
#include <utility>
#include <variant>

#include "admin/systems/systems_texts.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "core/session/session_api.h"

namespace admin::ui {

namespace {

namespace t = systems_texts;
using nlohmann::json;

std::string idSuffix(const json& release) {
  const auto id = appReleaseId(release);
  return id ? std::to_string(*id) : "new";
}

}  // namespace

AppReleasesScreen::AppReleasesScreen(common::ui::AppScope& scope, std::function<void()> onBack,
                                     std::optional<core::ApiClient> client)
    : AdminListPage(scope, "app-releases", std::move(onBack), t::kAppReleases, t::kAddRelease) {
  auto api = client ? core::SessionApi(scope_.states.session, *client)
                    : core::SessionApi(scope_.states.session);
  // The side path is what fills list_->side(), from which edit takes the apps to choose from.
  list_ = std::make_unique<AdminRecordList>(
      std::move(api),
      AdminRecordList::Source{.path = kAppReleasesPath,
                              .read = readAppReleaseList,
                              .sidePath = kAdminCompaniesPath,
                              .readSide = readAdminCompanies},
      [this](const platform::Failure& failure) { showAdminError(scope_, failure); });
  connect(
      [this] { list_->load(); },
      [this] { edit(std::nullopt, ReleaseDialogMode::Add, appReleaseFormFromRecord(nullptr)); });
  // Follows the creation of list_ and the connected actions; the render call after it draws the
  // first state, as the observer hears of later changes only.
  changes_ = list_->observe([this] { render(); });
  render();
}

// Ends the observation before the list is destroyed, so the list cannot call render on a page that
// is going away.
AppReleasesScreen::~AppReleasesScreen() {
  changes_ = {};
  list_.reset();
}

void AppReleasesScreen::render() {
  const auto& words = texts();
  showBody(list_->hasAccess(), list_->busy(), !list_->records().empty(), &t::kNoReleases,
           [&](Gtk::Box& cards) {
             for (const auto& release : list_->records()) {
               const auto suffix = idSuffix(release);
               // Each action keeps its own copy of the release, since the list's records may be
               // replaced before the menu item is used. Edit and Clone fill the form in the same
               // way; the mode passed along makes the difference.
               std::vector<CardAction> actions{
                   {"app-release-edit-" + suffix, say(t::kEditRelease),
                    [this, release] {
                      edit(release, ReleaseDialogMode::Edit, appReleaseFormFromRecord(&release));
                    }},
                   {"app-release-clone-" + suffix, say(t::kCloneRelease), [this, release] {
                      edit(release, ReleaseDialogMode::Clone, appReleaseFormFromRecord(&release));
                    }}};
               // Matched to kReleaseStatuses by index, so both must keep the same order, and a
               // further status needs a further label here.
               const ::texts::TextRow* statusLabels[] = {&t::kEnableRelease, &t::kDisableRelease,
                                                         &t::kSupersedeRelease};
               for (std::size_t i = 0; i < kReleaseStatuses.size(); ++i) {
                 const auto status = kReleaseStatuses[i];
                 // The widget name uses the status in lower case, while setStatus receives it as
                 // listed: a status "ABC" on release 7 gives "app-release-abc-7" and still sends
                 // "ABC".
                 actions.push_back({"app-release-" + common::asciiLower(status) + "-" + suffix,
                                    say(*statusLabels[i]),
                                    [this, release, status] { setStatus(release, status); }});
               }
               cards.pack_start(*makeRecordCard("app-release-" + suffix, "document-save-symbolic",
                                                appReleaseTitle(words, release),
                                                appReleaseSubtitle(words, release),
                                                "app-release-actions-" + suffix, say(t::kActions),
                                                std::move(actions)),
                                Gtk::PACK_SHRINK);
             }
           });
}

// Opens on `form`, not on `release`, so a failed save can pass the typed values back in. `release`
// stays at hand for the app choices and for building the body.
void AppReleasesScreen::edit(std::optional<json> release, ReleaseDialogMode mode,
                             AppReleaseForm form) {
  const auto& words = texts();
  const auto& title = mode == ReleaseDialogMode::Clone ? t::kCloneRelease
                      : mode == ReleaseDialogMode::Add ? t::kAddRelease
                                                       : t::kEditRelease;
  auto dialog = makeFormDialog(words, "app-release-dialog", say(title), 560);
  struct Fields {
    std::vector<ReleaseAppChoice> apps;
    Gtk::ComboBoxText* app = nullptr;
    Gtk::ComboBoxText* platform = nullptr;
    FormField channel, version, build, minimum, url, checksum;
    Gtk::Switch* mandatory = nullptr;
    FormField notes[4];
  };
  // Outlives this method: the save function holds it to read the widgets when Save is pressed.
  auto shown = std::make_shared<Fields>();
  // Points into this call's own parameter, so it may be used only until the method returns; the
  // save function captures a copy of `release` for later.
  const json* given = release ? &*release : nullptr;
  shown->apps = releaseAppChoices(words, list_->side(), given, form.tenantId);
  std::vector<std::string> appLabels;
  // Row 0 is preselected when no choice has the form's tenantId.
  int chosenApp = 0;
  for (std::size_t i = 0; i < shown->apps.size(); ++i) {
    appLabels.push_back(shown->apps[i].label);
    if (shown->apps[i].tenantId == form.tenantId) chosenApp = static_cast<int>(i);
  }
  auto& column = *dialog.column;
  shown->app = addFormChoice(column, "app-release-company", say(t::kApp), appLabels, chosenApp);
  std::vector<std::string> platforms(kReleasePlatforms.begin(), kReleasePlatforms.end());
  auto platform = std::ranges::find(platforms, form.platform);
  // The value is appended as a last row and preselected: with n listed platforms it gets index n.
  // The iterator has to be taken anew, because push_back may move the vector's elements.
  if (platform == platforms.end()) {
    platforms.push_back(form.platform);  // a platform this build does not list stays as it was
    platform = std::prev(platforms.end());
  }
  shown->platform = addFormChoice(column, "app-release-platform", say(t::kPlatform), platforms,
                                  static_cast<int>(platform - platforms.begin()));
  // Makes a field and packs it at once, so the order of the calls is the order on the screen, with
  // the mandatory switch between the minimum build and the URL.
  const auto field = [&](FormField& into, const char* key, const ::texts::TextRow& caption,
                         const std::string& value) {
    into = makeFormField(std::string("app-release-field-") + key, say(caption), value);
    column.pack_start(*into.box, Gtk::PACK_SHRINK);
  };
  field(shown->channel, "distribution_channel", t::kChannel, form.channel);
  field(shown->version, "version_name", t::kVersion, form.versionName);
  field(shown->build, "build_number", t::kBuildNumber, form.buildNumber);
  field(shown->minimum, "minimum_build_number", t::kMinimumBuild, form.minimumBuildNumber);
  shown->build.entry->set_input_purpose(Gtk::INPUT_PURPOSE_NUMBER);
  shown->minimum.entry->set_input_purpose(Gtk::INPUT_PURPOSE_NUMBER);
  shown->mandatory =
      addFormSwitch(column, "app-release-field-mandatory", say(t::kMandatory), form.mandatory);
  field(shown->url, "download_url", t::kDownloadUrl, form.downloadUrl);
  shown->url.entry->set_input_purpose(Gtk::INPUT_PURPOSE_URL);
  field(shown->checksum, "sha256_checksum", t::kChecksum, form.checksum);
  column.pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);
  auto* heading = Gtk::make_managed<Gtk::Label>();
  heading->set_markup("<b>" + Glib::Markup::escape_text(say(t::kReleaseNotes)) + "</b>");
  heading->set_xalign(0);
  column.pack_start(*heading, Gtk::PACK_SHRINK);
  // One index runs through kReleaseNoteLanguages, form.notes and shown->notes. The last of these
  // has room for four, so a longer language list needs a larger array in Fields.
  for (std::size_t i = 0; i < kReleaseNoteLanguages.size(); ++i) {
    const std::string language(kReleaseNoteLanguages[i]);
    shown->notes[i] =
        makeFormField("app-release-field-release_notes-" + language, language, form.notes[i]);
    column.pack_start(*shown->notes[i].box, Gtk::PACK_SHRINK);
  }
  std::weak_ptr<int> alive = alive_;
  presentFormDialog(scope_, std::move(dialog), "app-release-dialog",
                    [this, alive, shown, release, mode] {
                      if (alive.expired()) return true;
                      const auto& words = texts();
                      AppReleaseForm typed;
                      // The row number is -1 when nothing is chosen; tenantId then keeps the value
                      // a new form starts with. Row numbers match shown->apps because the labels
                      // were made from it in order.
                      const auto app = shown->app->get_active_row_number();
                      if (app >= 0 && static_cast<std::size_t>(app) < shown->apps.size())
                        typed.tenantId = shown->apps[static_cast<std::size_t>(app)].tenantId;
                      // Read as text and not by index, so a platform that was appended above is
                      // sent back exactly as it came.
                      typed.platform = shown->platform->get_active_text();
                      typed.mandatory = shown->mandatory->get_active();
                      typed.channel = shown->channel.text();
                      typed.versionName = shown->version.text();
                      typed.buildNumber = shown->build.text();
                      typed.minimumBuildNumber = shown->minimum.text();
                      typed.downloadUrl = shown->url.text();
                      typed.checksum = shown->checksum.text();
                      for (std::size_t i = 0; i < typed.notes.size(); ++i)
                        typed.notes[i] = shown->notes[i].text();
                      const auto checks = checkAppReleaseForm(typed);
                      // In the order of checks.messages: channel, version, build, minimum build,
                      // URL. The checksum and the notes are not in this list, so no message is set
                      // beneath them.
                      const FormField* checked[] = {&shown->channel, &shown->version, &shown->build,
                                                    &shown->minimum, &shown->url};
                      for (std::size_t i = 0; i < 5; ++i)
                        checked[i]->setMessage(words, checks.messages[i]);
                      if (!checks.passed()) return false;
                      // Yields either the JSON to send or a text row saying why it cannot be
                      // built. It runs only after the field checks have passed; a refusal appears
                      // as a page message, and the dialog stays open for changes.
                      auto body = appReleaseBody(typed, release ? &*release : nullptr, mode);
                      if (const auto* refused = std::get_if<const ::texts::TextRow*>(&body)) {
                        account::ui::showAreaMessage(scope_, say(**refused));
                        return false;
                      }
                      // Waits until the dialog has closed, because save may open a new one on
                      // failure. `typed` travels along for that case, and the body is already
                      // built, so the idle step reads no widgets.
                      Glib::signal_idle().connect_once(
                          [this, alive, release, mode, typed,
                           sent = std::get<nlohmann::ordered_json>(std::move(body))] {
                            if (!alive.expired()) save(release, mode, typed, sent);
                          });
                      return true;
                    });
}

// The mode decides the request, not the presence of `release`: a clone also carries its source
// release but is still a POST that creates a record. Only Edit becomes a PUT, with "/7" added to
// the path for id 7.
void AppReleasesScreen::save(std::optional<json> release, ReleaseDialogMode mode,
                             AppReleaseForm form, nlohmann::ordered_json body) {
  if (!list_->signedIn()) return;
  std::string method = "POST";
  std::string path = kAppReleasesPath;
  if (mode == ReleaseDialogMode::Edit && release) {
    const auto id = appReleaseId(*release);
    if (!id) return;
    method = "PUT";
    path += "/" + std::to_string(*id);
  }
  std::weak_ptr<int> alive = alive_;
  list_->write(std::move(method), std::move(path), std::move(body),
               [this, alive, release, mode, form](platform::Result<json> answer) {
                 // The answer may come after the page has been destroyed, so this test precedes
                 // every use of `this`.
                 if (alive.expired()) return;
                 if (!answer) {
                   // Opens the dialog again in the same mode with the values that were sent,
                   // except when the request was cancelled.
                   if (answer.error().kind != platform::Failure::Kind::Cancelled)
                     edit(release, mode, form);
                   return;
                 }
                 account::ui::showAreaMessage(scope_, say(t::kReleaseSaved));
                 list_->load();
               });
}

// Writes the status alone, through the record's own "/status" path. The view is copied into a
// string for the request, so `status` need only last for this call. Without an id or a signed-in
// session nothing is sent.
void AppReleasesScreen::setStatus(const json& release, std::string_view status) {
  const auto id = appReleaseId(release);
  if (!id || !list_->signedIn()) return;
  std::weak_ptr<int> alive = alive_;
  list_->write("PUT", std::string(kAppReleasesPath) + "/" + std::to_string(*id) + "/status",
               nlohmann::ordered_json{{"status", std::string(status)}},
               [this, alive](platform::Result<json> answer) {
                 // On failure the list is left as it is; the reload that shows the new status
                 // follows a successful answer only.
                 if (alive.expired() || !answer) return;
                 account::ui::showAreaMessage(scope_, say(t::kReleaseStatusUpdated));
                 list_->load();
               });
}

}  // namespace admin::ui
