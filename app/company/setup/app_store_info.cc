/*
 * Reads the company's app name and store listings into AppStoreInfo and writes edited ones back.
 * Load and save use the same path and both replace info_ with the server's answer, raising
 * applied_ so that a form can tell when to take its texts again. The language list from the last
 * answer decides which listings a save sends, which is why a save needs a successful load before
 * it.
 */
#include "company/setup/app_store_info.h"

#include <utility>

#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/error_localizer.h"
#include "company/setup/app_store_info_texts.h"

namespace company {
namespace {

using nlohmann::json;
namespace st = store_texts;
constexpr char kPath[] = "/company/app-store-info";

std::string textOf(const json& object, const char* key) {
  // A value without a text form becomes an empty string, so callers need no null case.
  return common::textForm(common::memberOrNull(object, key)).value_or("");
}

}  // namespace

AppStoreInfo readAppStoreInfo(const json& body) {
  AppStoreInfo info;
  info.appName = textOf(body, "app_name");
  info.defaultAppName = textOf(body, "default_app_name");
  if (const auto& id = common::memberOrNull(body, "app_id"); !id.is_null())
    info.appId = common::textForm(id);
  info.ready = common::memberOrNull(body, "ready") == json(true);
  // When the server names no default language, the struct's own "en" stays.
  if (auto language = common::textForm(common::memberOrNull(body, "default_language")))
    info.defaultLanguage = *language;
  const auto& languages = common::memberOrNull(body, "languages");
  const auto& listings = common::memberOrNull(body, "listings");
  if (languages.is_array()) {
    for (const auto& code : languages) {
      // Counts the languages kept, not the entries seen, so duplicates and unreadable codes do not
      // use up the limit of 16.
      if (info.languages.size() == kStoreLanguageLimit) break;
      auto text = common::textForm(code);
      // The map doubles as the record of codes already taken: "en", "en", "ms" gives the languages
      // en and ms, in the server's order.
      if (!text || info.listings.contains(*text)) continue;
      const auto& listing = common::memberOrNull(listings, *text);
      // The listing is stored under the code before the push_back below moves the text away;
      // swapping the two would use a moved-from key.
      info.listings[*text] = {textOf(listing, "app_name"), textOf(listing, "short_description"),
                              textOf(listing, "full_description")};
      info.languages.push_back(std::move(*text));
    }
  }
  return info;
}

std::string storeNameFallback(const std::string& typedAppName, const std::string& defaultAppName) {
  // A name of spaces alone counts as empty and gives the default.
  auto typed = common::trimText(typedAppName);
  return typed.empty() ? defaultAppName : typed;
}

nlohmann::ordered_json appStoreInfoBody(const std::string& appName,
                                        const std::vector<std::string>& languages,
                                        const std::map<std::string, StoreListing>& listings) {
  nlohmann::ordered_json body{{"app_name", common::trimText(appName)},
                              {"listings", nlohmann::ordered_json::object()}};
  // Goes by the language list, not by the map. With languages en and ms and listings for en and
  // fr, the body holds en as typed, ms with three empty texts, and no fr.
  for (const auto& code : languages) {
    const auto it = listings.find(code);
    const StoreListing listing = it == listings.end() ? StoreListing{} : it->second;
    body["listings"][code] = {{"app_name", common::trimText(listing.appName)},
                              {"short_description", common::trimText(listing.shortDescription)},
                              {"full_description", common::trimText(listing.fullDescription)}};
  }
  return body;
}

AppStoreInfoState::AppStoreInfoState(core::SessionApi api, ::texts::Language language,
                                     std::function<void(const std::string&)> message)
    : api_(std::move(api)), language_(language), message_(std::move(message)) {}

void AppStoreInfoState::fail(const platform::Failure& failure) {
  if (failure.kind == platform::Failure::Kind::Cancelled || !message_) return;
  message_(::texts::localizeErrorMessage(::texts::localizationsFor(language_), failure));
}

void AppStoreInfoState::load() {
  if (!api_.signedIn()) return;
  core::ApiRequest request;
  request.path = kPath;
  loadCall_ = api_.call(std::move(request), [this](platform::Result<json> answer) {
    if (answer) {
      info_ = readAppStoreInfo(*answer);
      loaded_ = true;
      // Raised only when info_ was replaced. A failed load or save leaves it alone, so texts being
      // typed need not be reset.
      ++applied_;
    } else {
      fail(answer.error());
    }
    loading_ = false;
    changed_.notify();
  });
}

void AppStoreInfoState::save(const std::string& appName,
                             const std::map<std::string, StoreListing>& listings) {
  // Before the first successful load info_.languages is empty, and a save would send an empty
  // listings object.
  if (!api_.signedIn() || saving_ || !loaded_) return;
  saving_ = true;
  changed_.notify();
  core::ApiRequest request;
  request.method = "PUT";
  request.path = kPath;
  request.body = appStoreInfoBody(appName, info_.languages, listings);
  saveCall_ = api_.call(std::move(request), [this](platform::Result<json> answer) {
    saving_ = false;
    if (answer) {
      // What the server answered, not what was typed, becomes the new state, so its own changes
      // and its ready flag show at once.
      info_ = readAppStoreInfo(*answer);
      ++applied_;
      if (message_) message_(std::string(st::kSaved.form(language_)));
    } else {
      fail(answer.error());
    }
    changed_.notify();
  });
}

}  // namespace company
