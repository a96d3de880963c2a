/*
 * Plays a small record-keeping service and drives the client against it, so that what a dialog
 * posts comes back in the next list the client reads. inEachLanguage starts the program, signs in
 * once and, for each language, opens Systems and runs the given step there. A step must end in
 * Systems again, as two Escapes then lead home for the language switch. Steps judge the client
 * both by what the window shows and by the requests the service received. Records and requests
 * pile up over the languages of one test, so steps build their keys from the language tag or a
 * given build number and count requests by path or from a baseline.
 */
#pragma once
// The walks of the records platform administrators keep: the service that holds what is sent
// (regions, releases, presets), and the steps each walk takes in a language: an API server added
// by keyboard past a check message and then disabled, an application release added and cloned,
// a MACD preset added and edited. The expected texts are the application's own.

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "admin/systems/systems_texts.h"
#include "analytics/macd/presets/macd_preset_texts.h"
#include "common/settings_hub/settings_hub_texts.h"
#include "common/values/words/state_word_tables.h"
#include "e2e/walk.h"

namespace e2e {

namespace t = admin::systems_texts;
namespace pt = macd::preset_texts;
namespace st = common::settings_hub::settings_texts;

// What the service holds, shared with its responders (they run on its thread).
struct Records {
  // Held for every read or write of the fields below once the service is answering: responders use
  // them on the service's thread while the walk reads them on the test's.
  std::mutex lock;
  json regions = json::array();
  json releases = json::array();
  json presets = json::array();
  // One counter for the three lists, so an id is not used twice even across them; the first record
  // stored gets 1.
  int nextId = 1;
};

// GoogleTest makes a new fixture for each test, so each begins with empty lists and ids from 1,
// while the languages within a test share them.
class SystemsRecordsWalk : public Walk {
 protected:
  void SetUp() override {
    Walk::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    serveAnAdministrator();
    // The responders capture this shared pointer and not the fixture, so the records live as long
    // as any responder that may still use them.
    auto held = records_;
    // The pointer to member picks the list, so one responder serves all three kinds. The text is
    // made under the lock and is thus one consistent state.
    const auto list = [held](json Records::*which) {
      return [held, which](const FakeService::Request&) {
        std::lock_guard guard(held->lock);
        return FakeService::Response::json(200, ((*held).*which).dump());
      };
    };
    // Stores the posted body under a new id and answers with the stored form. A first post of
    // {"region_code":"ap_zh_hant"} is kept and returned with "id":1, and the next GET lists it.
    const auto add = [held](json Records::*which) {
      return [held, which](const FakeService::Request& r) {
        std::lock_guard guard(held->lock);
        auto stored = json::parse(r.body, nullptr, false);
        stored["id"] = held->nextId++;
        ((*held).*which).push_back(stored);
        return FakeService::Response::json(200, stored.dump());
      };
    };
    service_->route("GET", "/admin/app-regions", list(&Records::regions));
    service_->route("POST", "/admin/app-regions", add(&Records::regions));
    service_->route("GET", "/admin/app-releases", list(&Records::releases));
    service_->route("POST", "/admin/app-releases", add(&Records::releases));
    service_->route("GET", "/admin/companies", FakeService::Response::json(200, "[]"));
    service_->route("GET", "/admin/macd-profile-presets", list(&Records::presets));
    service_->route("POST", "/admin/macd-profile-presets", add(&Records::presets));
    // The registry the client reads again after each change: this service as its one region.
    service_->route(
        "GET", "/app-regions",
        FakeService::Response::json(200, json::array({{{"region_code", "main"},
                                                       {"display_name", "Main"},
                                                       {"base_url", service_->baseUrl()},
                                                       {"is_default", true}}})
                                             .dump()));
  }

  // Each region's status route, once its id is known.
  void serveStatus(int id) {
    // The id is part of the path, so the route can be set only after the service has stored the
    // region.
    auto held = records_;
    service_->route("PUT", "/admin/app-regions/" + std::to_string(id) + "/status",
                    [held, id](const FakeService::Request& r) {
                      std::lock_guard guard(held->lock);
                      const auto sent = json::parse(r.body, nullptr, false);
                      // Only is_enabled is taken from the request, so the region's other fields
                      // survive and the next list shows the new state.
                      for (auto& region : held->regions)
                        if (region["id"] == id) region["is_enabled"] = sent["is_enabled"];
                      return FakeService::Response::json(200, "{}");
                    });
  }

  // Matches method and path exactly, over all the service has received so far, earlier languages
  // included. Hence callers take back() for the latest, count from a baseline, or use a path that
  // belongs to one record.
  std::vector<FakeService::Request> asked(const std::string& method, const std::string& path) {
    std::vector<FakeService::Request> found;
    for (const auto& r : service_->requests())
      if (r.method == method && r.path == path) found.push_back(r);
    return found;
  }

  // The dialog's text field named `caption` reached by Tab, and filled with `text`.
  void fill(const std::string& caption, const std::string& text) {
    ASSERT_TRUE(tabTo(ATSPI_ROLE_TEXT, caption, 40))
        << caption << " not reached; focus on " << user().focused().describe();
    // Selecting all first makes the typed text replace what the field held; without it an edit
    // would add to the old value. A failed ASSERT here leaves only fill(), so callers check
    // HasFatalFailure after a run of fills.
    user().press("ctrl+a");
    user().type(text);
  }

  // `landmark` must be a button of the opened page that Systems itself does not show, or the wait
  // would pass before the page is there.
  void openEntry(const AppLanguage& lang, const texts::TextRow& entry,
                 const texts::TextRow& landmark) {
    auto row = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, lang.text(entry), 10s);
    ASSERT_TRUE(row) << user().describeShowing();
    user().click(row);
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, lang.text(landmark), 20s))
        << user().describeShowing();
  }

  // `title` is the button on the page returned to that led here, so leaving the API servers waits
  // for the "API servers" entry in Systems.
  void backTo(const std::string& title) {
    user().press("Escape");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, title, 10s))
        << "not back at " << title << "; showing:\n"
        << user().describeShowing();
  }

  // A card's actions menu (its name holds `fragment`), then the entry `item`.
  void act(const std::string& fragment, const std::string& item) {
    Element menu;
    // The menu's button may be exposed under either role: the toggle is given 5 s, and the push
    // button is tried only if none came. Callers pass the fragment with its brackets, so that
    // "(#1)" does not match a card with "(#12)".
    for (auto role : {ATSPI_ROLE_TOGGLE_BUTTON, ATSPI_ROLE_PUSH_BUTTON})
      if (!menu) menu = user().waitForContaining(role, fragment, 5s);
    ASSERT_TRUE(menu) << fragment << "; showing:\n" << user().describeShowing();
    user().click(menu);
    auto entry = user().waitFor(ATSPI_ROLE_MENU_ITEM, item, 5s);
    ASSERT_TRUE(entry) << item << "; showing:\n" << user().describeShowing();
    user().activate(entry);
  }

  void addAndDisableARegion(const AppLanguage& lang) {
    const std::string tag = lang.tag;
    std::string code = "ap_" + tag;
    // The tag zh_Hant gives ap_zh_hant. The cast matters because tolower is undefined for a
    // negative char. This exact text is later compared with the request and looked for on the
    // card.
    for (auto& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    openEntry(lang, t::kApiServers, t::kAddApiServer);
    if (HasFatalFailure()) return;
    user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, lang.text(t::kAddApiServer)));
    // The dialog takes the focus on its first field; every field by keyboard.
    ASSERT_TRUE(user().waitForFocus(ATSPI_ROLE_TEXT, lang.text(t::kRegionCode), 5s))
        << user().focused().describe();
    // The leading 1 makes the code a bad one, so the first Save must bring the check message and
    // leave the dialog open for the correction.
    user().type("1" + code);
    // One Tab per text, so these go into the four fields after the code in the dialog's own order;
    // a field added or moved there shifts all that follow, the address included.
    for (const char* text : {"Asia", "Asia", "Yazhou", "Yazhou"}) {
      user().press("Tab");
      user().type(text);
    }
    user().press("Tab");
    // An underscore is not valid in a host name, so zh_Hant becomes hant. The slash at the end is
    // typed on purpose: the request is checked below for its absence.
    user().type("https://" + std::string(tag == "zh_Hant" ? "hant" : tag) + ".ap.vantyr.test/");
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, lang.text(t::kSave), 12))
        << user().focused().describe();
    user().press("space");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, lang.text(t::kBadRegionCode), 5s))
        << user().describeShowing();
    seePage("api_server_dialog_" + tag + ".png", ATSPI_ROLE_LABEL, lang.text(t::kBadRegionCode));
    ASSERT_TRUE(tabTo(ATSPI_ROLE_TEXT, lang.text(t::kRegionCode), 16, "shift+Tab"))
        << user().focused().describe();
    user().press("ctrl+a");
    user().type(code);
    ASSERT_TRUE(tabTo(ATSPI_ROLE_PUSH_BUTTON, lang.text(t::kSave), 16))
        << user().focused().describe();
    user().press("space");
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, lang.text(t::kApiServerSaved), 15s))
        << user().describeShowing();
    const auto posted = asked("POST", "/admin/app-regions");
    ASSERT_FALSE(posted.empty());
    const auto sent = json::parse(posted.back().body);
    EXPECT_EQ(sent["region_code"], code);
    // The host ends in "test", so the last character is 't' once the slash is dropped and '/' if
    // it is not.
    EXPECT_EQ(sent["base_url"].get<std::string>().back(), 't') << "sent without the slash";
    int id = 0;
    {
      std::lock_guard guard(records_->lock);
      // The window does not give the id, so it is read from the region stored last. The block ends
      // the lock as soon as the number is copied.
      id = records_->regions.back()["id"].get<int>();
    }
    // Must come before the disable action below, whose PUT goes to this path.
    serveStatus(id);
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, "(" + code + ")", 10s))
        << user().describeShowing();
    seePage("api_servers_" + tag + ".png", ATSPI_ROLE_PUSH_BUTTON, lang.text(t::kAddApiServer));
    act("(" + code + ")", lang.text(t::kDisableApiServer));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, lang.text(t::kApiServerStatusUpdated), 15s))
        << user().describeShowing();
    const auto status = asked("PUT", "/admin/app-regions/" + std::to_string(id) + "/status");
    // No baseline is needed: the id is new in each language, so its path has seen only this one
    // request.
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0].body, R"({"is_enabled":false})");
    backTo(lang.text(t::kApiServers));
  }

  // Give each language its own `build`: cards are found by "(#build)", and with a repeated number
  // an earlier language's release would match as well.
  void addAndCloneARelease(const AppLanguage& lang, int build) {
    const std::string tag = lang.tag;
    openEntry(lang, t::kAppReleases, t::kAddRelease);
    if (HasFatalFailure()) return;
    // Each call posts twice, the release and its clone. In a second language this is already 2,
    // and the walk then waits for 4.
    const auto before = asked("POST", "/admin/app-releases").size();
    user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, lang.text(t::kAddRelease)));
    fill(lang.text(t::kVersion), "3." + std::to_string(build));
    fill(lang.text(t::kBuildNumber), std::to_string(build));
    fill(lang.text(t::kDownloadUrl), "https://dl.vantyr.test/" + std::to_string(build));
    fill(lang.text(t::kChecksum), std::string(64, 'c'));
    if (HasFatalFailure()) return;
    seePage("app_release_dialog_" + tag + ".png", ATSPI_ROLE_TEXT, lang.text(t::kChecksum));
    user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, lang.text(t::kSave)));
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, lang.text(t::kReleaseSaved), 15s))
        << user().describeShowing();
    const auto card = "(#" + std::to_string(build) + ")";
    ASSERT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, card, 10s)) << user().describeShowing();
    act(card, lang.text(t::kCloneRelease));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_TEXT, lang.text(t::kVersion), 5s));
    // Nothing is typed into the clone's dialog, so the build number checked below can only come
    // from the release it was cloned from.
    user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, lang.text(t::kSave)));
    // Waits up to 10 s (100 times 100 ms) for the request itself, since the saved message has been
    // shown once already and would not prove the second save.
    for (int i = 0; i < 100 && asked("POST", "/admin/app-releases").size() < before + 2; ++i)
      user().settle(100ms);
    const auto posted = asked("POST", "/admin/app-releases");
    ASSERT_EQ(posted.size(), before + 2);
    const auto clone = json::parse(posted.back().body);
    EXPECT_EQ(clone["status"], "DRAFT");
    EXPECT_EQ(clone["build_number"], build);
    seePage("app_releases_" + tag + ".png", ATSPI_ROLE_PUSH_BUTTON, lang.text(t::kAddRelease));
    backTo(lang.text(t::kAppReleases));
  }

  void addAndEditAPreset(const AppLanguage& lang) {
    const std::string tag = lang.tag;
    // Goes unchanged into the dialog, the card's name and the PUT path: the tag zh_Hant gives
    // calm_zh_Hant. Being different in each language, it keeps the presets and their requests
    // apart.
    const std::string key = "calm_" + tag;
    // Presets lie two pages below Systems, the MACD page and then the preset list, which is why
    // this step ends with two calls of backTo.
    openEntry(lang, pt::kHubTitle, pt::kProfilePresets);
    if (HasFatalFailure()) return;
    user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, lang.text(pt::kProfilePresets)));
    ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, lang.text(pt::kAddPreset), 20s))
        << user().describeShowing();
    user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, lang.text(pt::kAddPreset)));
    fill(lang.text(pt::kPresetKey), key);
    fill(lang.text(pt::kName), "Calm");
    fill(lang.text(pt::kDescription), "Quiet");
    fill(lang.text(pt::kNoiseLevel), "LOW");
    fill(lang.text(pt::kSuggestedUse), "Nights");
    const auto period = [&](const texts::TextRow& role, const texts::TextRow& caption,
                            const std::string& value) {
      // A period's field is named by its role and its caption joined by a space, both in the
      // current language, which tells apart fields that share a caption.
      fill(lang.text(role) + " " + lang.text(caption), value);
    };
    // Fills the fields of two roles, those at index 2 and 3 of the label table. In each the fast
    // period is below the slow one: 12 under 26, 50 under 100.
    period(values::kMacdRoleLabels[2], pt::kFastPeriod, "12");
    period(values::kMacdRoleLabels[2], pt::kSlowPeriod, "26");
    period(values::kMacdRoleLabels[2], pt::kSignalPeriod, "9");
    period(values::kMacdRoleLabels[3], pt::kFastPeriod, "50");
    period(values::kMacdRoleLabels[3], pt::kSlowPeriod, "100");
    period(values::kMacdRoleLabels[3], pt::kSignalPeriod, "9");
    if (HasFatalFailure()) return;
    seePage("macd_preset_dialog_" + tag + ".png", ATSPI_ROLE_TEXT,
            lang.text(values::kMacdRoleLabels[3]) + " " + lang.text(pt::kSignalPeriod));
    user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, lang.text(t::kSave)));
    // The preset's own button carries the key in brackets, so its appearance shows both that the
    // save went through and that the list was refreshed.
    auto edit = user().waitForContaining(ATSPI_ROLE_PUSH_BUTTON, "(" + key + ")", 15s);
    ASSERT_TRUE(edit) << user().describeShowing();
    auto held = records_;
    // Set before the edit is saved, as the path holds this language's key. The body sent has no
    // key, so the answer puts it back. The held records are not changed: a later GET still lists
    // the name "Calm".
    service_->route("PUT", "/admin/macd-profile-presets/" + key,
                    [key](const FakeService::Request& r) {
                      auto stored = json::parse(r.body, nullptr, false);
                      stored["preset_key"] = key;
                      return FakeService::Response::json(200, stored.dump());
                    });
    seePage("macd_presets_" + tag + ".png", ATSPI_ROLE_PUSH_BUTTON, edit.name());
    user().click(edit);
    fill(lang.text(pt::kName), "Calmer");
    if (HasFatalFailure()) return;
    // Looked for after fill() has found the name field, so the dialog is known to be open when the
    // key is missing from it.
    EXPECT_FALSE(user().find(ATSPI_ROLE_TEXT, lang.text(pt::kPresetKey))) << "an edit has no key";
    user().click(user().find(ATSPI_ROLE_PUSH_BUTTON, lang.text(t::kSave)));
    for (int i = 0; i < 100 && asked("PUT", "/admin/macd-profile-presets/" + key).empty(); ++i)
      user().settle(100ms);
    const auto put = asked("PUT", "/admin/macd-profile-presets/" + key);
    ASSERT_EQ(put.size(), 1u);
    const auto body = json::parse(put[0].body);
    EXPECT_EQ(body["name"], "Calmer");
    EXPECT_FALSE(body.contains("preset_key"));
    backTo(lang.text(pt::kProfilePresets));
    backTo(lang.text(pt::kHubTitle));
  }

  // Signed in, then in each language: Settings, Systems, `steps`, back home.
  void inEachLanguage(const std::function<void(const AppLanguage&, std::size_t)>& steps) {
    if (!start()) return;
    signInWithKeyboard();
    if (HasFatalFailure()) return;
    for (std::size_t i = 0; i < std::size(kAppLanguages); ++i) {
      const auto& lang = kAppLanguages[i];
      SCOPED_TRACE(lang.tag);
      auto settings = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, lang.settings, 20s);
      ASSERT_TRUE(settings) << user().describeShowing();
      user().click(settings);
      auto systems = user().waitFor(ATSPI_ROLE_PUSH_BUTTON, lang.text(st::kSystems), 10s);
      ASSERT_TRUE(systems) << user().describeShowing();
      user().click(systems);
      // The API servers entry is the landmark here. A click on Systems can be lost while Settings
      // is rebuilt after a language switch, so it is given once more; if that fails too, the
      // step's own openEntry reports it.
      if (!user().waitFor(ATSPI_ROLE_PUSH_BUTTON, lang.text(t::kApiServers), 10s))
        user().click(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, lang.text(st::kSystems), 5s));
      // The step starts with Systems showing and must leave it so. The index lets it derive values
      // that differ by language, such as a build number.
      steps(lang, i);
      if (HasFatalFailure()) return;
      user().press("Escape");
      user().press("Escape");
      ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, lang.settings, 10s))
          << "not back home; showing:\n"
          << user().describeShowing();
      if (i + 1 < std::size(kAppLanguages)) {
        switchLanguage(lang, kAppLanguages[i + 1], kAppLanguages[i + 1].settings, 10s);
        if (HasFatalFailure()) return;
      }
    }
  }

  std::shared_ptr<Records> records_ = std::make_shared<Records>();
};

}  // namespace e2e
