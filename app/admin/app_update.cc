/*
 * Decides whether to offer the member an app update. With no store check, the release service's
 * answer alone is compared with the installed build; with one, the store says whether there is an
 * update and the service's release only adds notes, a minimum build and the mandatory flag. Both
 * paths record the time of the check, drop an offer the member has skipped unless it is required
 * or was asked for by hand, and end in the same callback with an offer, nothing or a failure.
 * Outside data passes through the readers at the top, which bound texts and numbers before they
 * reach an offer.
 */
#include "admin/app_update.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "common/text_utilities.h"
#include "core/build_config.h"
#include "core/rest/api_error.h"
#include "core/session/session_state.h"
#include "engine/messenger.h"
#include "platform/json_worker.h"
#include "platform/storage/preference_store.h"

namespace admin {
namespace {

// Null gives none, a string gives itself, and another type gives its JSON text, so a version sent
// as the number 42 reads as "42".
std::optional<std::string> textOf(const nlohmann::ordered_json& value) {
  if (value.is_null()) return std::nullopt;
  if (value.is_string()) return value.get<std::string>();
  return value.dump();
}

// A missing key, an explicit null and a parent that is not an object all read as null. The result
// refers into the given object or to the static null, so the object must outlive it.
const nlohmann::ordered_json& memberOf(const nlohmann::ordered_json& object, std::string_view key) {
  static const nlohmann::ordered_json none;
  if (!object.is_object()) return none;
  const auto it = object.find(key);
  return it == object.end() ? none : *it;
}

std::string boundedText(std::optional<std::string> text, std::size_t limit) {
  if (!text) return {};
  // A text of no more bytes than the limit cannot hold more code points than that, so it passes
  // whole; only longer ones need the cut.
  if (text->size() <= limit) return std::move(*text);
  return common::cutToCodePoints(*text, limit);
}

platform::Failure malformed(std::string what) {
  return platform::Failure::plain("Malformed release answer: " + std::move(what));
}

// The build the member skipped; another type than a number reads as none skipped.
std::int64_t skippedBuild(const platform::PreferenceStore& preferences) {
  const auto stored = preferences.get(kSkippedBuildKey);
  if (!stored || !stored->is_number_integer()) return 0;
  // is_number_integer is true for unsigned values too, so they are split off here. One above the
  // signed range is held at the maximum: a plain cast would turn 9223372036854775808 negative, and
  // the skip would be lost.
  if (stored->is_number_unsigned()) {
    const auto value = stored->get<std::uint64_t>();
    return value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
               ? std::numeric_limits<std::int64_t>::max()
               : static_cast<std::int64_t>(value);
  }
  return stored->get<std::int64_t>();
}

// None never equals a key, so a missing or mistyped preference hides no store offer.
std::optional<std::string> skippedStoreKey(const platform::PreferenceStore& preferences) {
  const auto stored = preferences.get(kSkippedStoreKey);
  if (!stored || !stored->is_string()) return std::nullopt;
  return stored->get<std::string>();
}

class ChannelStoreCheck : public StoreUpdateCheck {
 public:
  explicit ChannelStoreCheck(engine::Messenger& messenger) : messenger_(messenger) {}

  void check(std::function<void(platform::Result<StoreUpdateStatus>)> done) override {
    messenger_.invoke(
        std::string(kStoreUpdateChannel), "check", nullptr,
        [done = std::move(done)](const engine::MethodResult& result) {
          // The failure keeps the channel's error code for callers that branch on it, and shows
          // the code as its message when the channel sent no text.
          if (!result.ok) {
            auto failure = platform::Failure::plain(
                result.errorMessage.empty() ? result.errorCode : result.errorMessage);
            failure.code = result.errorCode;
            done(std::unexpected(std::move(failure)));
            return;
          }
          // A null answer is reported as a store that is unavailable, apart from an answer of the
          // wrong shape below.
          if (result.value.is_null()) {
            done(std::unexpected(core::apiError("store_unavailable")));
            return;
          }
          if (!result.value.is_object()) {
            done(std::unexpected(platform::Failure::plain("The store's answer is not a map")));
            return;
          }
          // A missing flag or one that is not a boolean means no update. A version that is not a
          // string is kept as its JSON text, and a null or missing one leaves the field untouched.
          StoreUpdateStatus status;
          const auto available = result.value.find("available");
          status.available =
              available != result.value.end() && available->is_boolean() && available->get<bool>();
          const auto version = result.value.find("latestVersion");
          if (version != result.value.end() && version->is_string())
            status.latestVersion = boundedText(version->get<std::string>(), kReleaseTextLimit);
          else if (version != result.value.end() && !version->is_null())
            status.latestVersion = boundedText(version->dump(), kReleaseTextLimit);
          done(std::move(status));
        });
  }

  void openStorePage(std::function<void(bool opened)> done) override {
    messenger_.invoke(std::string(kStoreUpdateChannel), "open", nullptr,
                      [done = std::move(done)](const engine::MethodResult& result) {
                        // Anything but a successful, literal true counts as not opened.
                        done(result.ok && result.value.is_boolean() && result.value.get<bool>());
                      });
  }

 private:
  // Held by reference, while the check itself is shared and also travels inside store offers; the
  // messenger must outlive all of its holders.
  engine::Messenger& messenger_;
};

}  // namespace

std::shared_ptr<StoreUpdateCheck> channelStoreCheck(engine::Messenger& messenger) {
  return std::make_shared<ChannelStoreCheck>(messenger);
}

// Null reads as 0, which is how a missing number arrives from memberOf. A fraction is cut towards
// zero, so 41.9 gives 41, while a string such as "42" is an error.
platform::Result<std::int64_t> readBuildNumber(const nlohmann::ordered_json& value) {
  if (value.is_null()) return 0;
  // Tested before the signed case, which would accept these values as well and wrap those beyond
  // the signed range.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return std::unexpected(malformed("a build number beyond 64 bits"));
    return static_cast<std::int64_t>(number);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number_float()) {
    const double number = std::trunc(value.get<double>());
    // 2^63 is the first double past the range; anything from there on would wrap.
    if (!std::isfinite(number) || number >= 9223372036854775808.0 ||
        number < -9223372036854775808.0)
      return std::unexpected(malformed("a build number beyond 64 bits"));
    return static_cast<std::int64_t>(number);
  }
  return std::unexpected(malformed("a build number that is not a number"));
}

// Entries keep the order of the answer, and releaseNotesForLocale relies on that when it falls
// back to the first one.
ReleaseNotes parseReleaseNotes(const nlohmann::ordered_json& value) {
  ReleaseNotes notes;
  if (!value.is_object()) return notes;
  for (auto it = value.begin(); it != value.end(); ++it) {
    // Skipped before the count is tested, so entries that are not text take up no place among the
    // permitted languages.
    if (!it.value().is_string()) continue;
    if (notes.size() == kReleaseNotesLanguages) break;
    notes.emplace_back(boundedText(it.key(), 32),
                       boundedText(it.value().get<std::string>(), kReleaseNotesLimit));
  }
  return notes;
}

// A bad build number fails the whole answer, because the decision rests on it. The other fields
// only degrade: "mandatory" counts when it is a real true, not 1 or "true", and missing texts
// become empty.
platform::Result<ReleaseAnswer> readRelease(const nlohmann::ordered_json& answer) {
  if (!answer.is_object()) return std::unexpected(malformed("not an object"));
  ReleaseAnswer release;
  auto build = readBuildNumber(memberOf(answer, "build_number"));
  if (!build) return std::unexpected(build.error());
  auto minimum = readBuildNumber(memberOf(answer, "minimum_build_number"));
  if (!minimum) return std::unexpected(minimum.error());
  release.buildNumber = *build;
  release.minimumBuildNumber = *minimum;
  const auto& mandatory = memberOf(answer, "mandatory");
  release.mandatory = mandatory.is_boolean() && mandatory.get<bool>();
  release.versionName = boundedText(textOf(memberOf(answer, "version_name")), kReleaseTextLimit);
  release.downloadUrl = boundedText(textOf(memberOf(answer, "download_url")), kReleaseTextLimit);
  release.notes = parseReleaseNotes(memberOf(answer, "release_notes"));
  return release;
}

// The whole text must be a number: "120" gives 120, while "120-beta", an empty text and an
// overflowing one give 0. With 0 installed, any release with a positive build counts as newer.
std::int64_t installedBuildNumber(std::string_view text) {
  std::int64_t value = 0;
  const auto* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end) return 0;
  return value;
}

std::string distributionChannelOf(std::string_view setting) {
  auto channel = common::asciiLower(common::trimAscii(setting));
  return channel.empty() ? std::string("website") : channel;
}

std::string buildDistributionChannel() {
  return distributionChannelOf(VANTYR_DISTRIBUTION_CHANNEL);
}

// Gives no store check for any channel; a checker built without one goes by the release service
// alone.
std::shared_ptr<StoreUpdateCheck> distributionChannelCheck(std::string_view) {
  // "google_play" and "microsoft_store" name the store builds of other platforms.
  return nullptr;
}

std::string releaseNotesForLocale(const AppUpdateOffer& offer, std::string_view locale) {
  const auto& notes = offer.releaseNotes;
  auto find = [&](std::string_view key) -> const std::string* {
    for (const auto& [language, text] : notes)
      if (language == key) return &text;
    return nullptr;
  };
  // For "pt_BR" this tries "pt_BR", then "pt", then "en", then the first entry. A locale without
  // an underscore is simply looked up twice. An entry with empty text still counts as found.
  if (const auto* text = find(locale)) return *text;
  if (const auto* text = find(locale.substr(0, locale.find('_')))) return *text;
  if (const auto* text = find("en")) return *text;
  return notes.empty() ? std::string() : notes.front().second;
}

// A service offer for build 57 gives "57"; a store offer of version 2.5.0 with that build gives
// "store:2.5.0:57". The version is part of the store key because a store's build may be unknown
// and stand as 0.
std::string updateSkipKey(const AppUpdateOffer& offer) {
  if (!offer.store) return std::to_string(offer.latestBuild);
  return "store:" + offer.latestVersion + ":" + std::to_string(offer.latestBuild);
}

// Name "2.5.0" with build 57 gives "2.5.0 (57)". A build below 1 counts as unknown and leaves the
// name alone; an empty name leaves the number alone.
std::string formatVersionLabel(std::string_view name, std::int64_t build) {
  if (build < 1) return std::string(name);
  if (name.empty()) return std::to_string(build);
  return std::string(name) + " (" + std::to_string(build) + ")";
}

// The two kinds are kept under separate keys and in separate types, a text and a number, which
// skippedStoreKey and skippedBuild expect; either reader takes another type as nothing skipped.
void skipOfferedUpdate(platform::PreferenceStore& preferences, const AppUpdateOffer& offer) {
  if (offer.store)
    preferences.set(std::string(kSkippedStoreKey), updateSkipKey(offer));
  else
    preferences.set(std::string(kSkippedBuildKey), offer.latestBuild);
}

core::ApiCall fetchLatestRelease(
    const core::SessionApi& api, std::string_view channel,
    std::function<void(platform::Result<std::optional<nlohmann::ordered_json>>)> done) {
  core::ApiRequest request;
  request.path = std::string(kReleasePath);
  request.query = {{"platform", "linux"}, {"channel", std::string(channel)}};
  request.headers = core::preSignInHeaders();
  // The answer belongs to the session that asked: after a sign-out or a switch it is dropped.
  auto gate = [api, key = api.sessionKey()]() -> std::optional<platform::Failure> {
    // The key was copied when the request was made, and api gives the one in force when the gate
    // runs.
    if (api.sessionKey() == key) return std::nullopt;
    return core::sessionChangedFailure();
  };
  return api.client().send(
      request,
      [done = std::move(done)](platform::Result<platform::HttpResponse> response) {
        if (!response) {
          done(std::unexpected(response.error()));
          return;
        }
        const int status = response->status;
        // No release for this channel is an answer, not a failure: callers get an empty optional
        // and offer nothing. It must be tested before the range check below, which would make it
        // an error.
        if (status == 404) {
          done(std::optional<nlohmann::ordered_json>());
          return;
        }
        // No token went out, so a refusal cannot be about the member's session.
        if (status == 401) {
          done(std::unexpected(core::plainFailure(std::to_string(status), status)));
          return;
        }
        if (status < 200 || status > 299) {
          done(std::unexpected(core::raiseApiError(*response)));
          return;
        }
        auto text = response->text();
        if (!text) {
          done(std::unexpected(text.error()));
          return;
        }
        // The ordered parser keeps the languages of the release notes in the order sent.
        auto parsed = platform::parseOrderedJson(*text);
        if (!parsed) {
          done(std::unexpected(parsed.error()));
          return;
        }
        if (!parsed->is_object()) {
          done(std::unexpected(malformed("not an object")));
          return;
        }
        done(std::optional(std::move(*parsed)));
      },
      std::move(gate));
}

const InstalledBuild& installedBuild() {
  static const InstalledBuild build{std::string(core::appVersion()),
                                    std::string(core::appBuildNumber())};
  return build;
}

AppUpdateChecker::AppUpdateChecker(Parts parts) : parts_(std::move(parts)) {}

AppUpdateChecker::~AppUpdateChecker() { *alive_ = false; }

// Stored as whole milliseconds since the clock's epoch, in a signed 64-bit number.
void AppUpdateChecker::noteCheck(std::chrono::system_clock::time_point when) {
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
  parts_.preferences.set(std::string(kLastUpdateCheckKey), static_cast<std::int64_t>(millis));
}

void AppUpdateChecker::decideAppUpdate(bool manual, Done done) {
  // Taken before the request goes out, so the service path records when the check began. The store
  // path reads the clock again when the store answers.
  const auto now = parts_.clock.now();
  if (parts_.store) {
    decideFromStore(manual, std::move(done));
    return;
  }
  decideFromService(manual, now, std::move(done));
}

void AppUpdateChecker::decideFromService(bool manual, std::chrono::system_clock::time_point now,
                                         Done done) {
  call_ = fetchLatestRelease(
      parts_.api, parts_.channel,
      [this, manual, now,
       done = std::move(done)](platform::Result<std::optional<nlohmann::ordered_json>> answer) {
        auto finish = done;  // `done` may end this checker: nothing of it is read after
        if (!answer) {
          finish(std::unexpected(answer.error()));
          return;
        }
        // Recorded before the release is looked at, so an empty or malformed answer also counts as
        // a check, while a failed request does not.
        noteCheck(now);
        if (!*answer) {
          finish(std::optional<AppUpdateOffer>());
          return;
        }
        auto release = readRelease(**answer);
        if (!release) {
          finish(std::unexpected(release.error()));
          return;
        }
        const auto installed = installedBuildNumber(parts_.installed.buildNumber);
        // Comes before the required test, so a mandatory flag or a high minimum forces nothing
        // unless a newer build exists: 57 installed and 57 latest is no offer, even with a minimum
        // of 60.
        if (installed >= release->buildNumber) {
          finish(std::optional<AppUpdateOffer>());
          return;
        }
        // With 40 installed, a minimum of 45 and 50 as the latest, the update is required and an
        // earlier skip of 50 is ignored. When it is not required, that skip hides 50 and anything
        // lower, and 51 is offered again.
        const bool required = release->mandatory || installed < release->minimumBuildNumber;
        if (!required && !manual && skippedBuild(parts_.preferences) >= release->buildNumber) {
          finish(std::optional<AppUpdateOffer>());
          return;
        }
        // The null store marks a service offer, and updateSkipKey and skipOfferedUpdate choose the
        // form of the skip by it.
        finish(AppUpdateOffer{.installedVersion = parts_.installed.version,
                              .installedBuild = installed,
                              .latestVersion = std::move(release->versionName),
                              .latestBuild = release->buildNumber,
                              .required = required,
                              .downloadUrl = std::move(release->downloadUrl),
                              .releaseNotes = std::move(release->notes),
                              .store = nullptr});
      });
}

void AppUpdateChecker::decideFromStore(bool manual, Done done) {
  auto store = parts_.store;
  store->check([this, manual, store, alive = std::weak_ptr<bool>(alive_),
                done = std::move(done)](platform::Result<StoreUpdateStatus> status) mutable {
    // The callback holds the store, so an answer can arrive after this checker is gone. It then
    // stops before touching any member, and "done" is not called.
    if (alive.expired()) return;
    if (!status) {
      done(std::unexpected(status.error()));
      return;
    }
    noteCheck(parts_.clock.now());
    // The store has the last word: without an update there, the release service is not even asked.
    if (!status->available) {
      done(std::optional<AppUpdateOffer>());
      return;
    }
    call_ = fetchLatestRelease(
        parts_.api, parts_.channel,
        [this, manual, store, status = std::move(*status),
         done = std::move(done)](platform::Result<std::optional<nlohmann::ordered_json>> answer) {
          auto finish = done;
          // The service's release only adds to the store's answer: any failure is none.
          std::optional<ReleaseAnswer> release;
          if (answer && *answer) {
            if (auto read = readRelease(**answer)) release = std::move(*read);
          }
          const auto installed = installedBuildNumber(parts_.installed.buildNumber);
          const bool matches =
              release && ((status.latestBuild > 0 && status.latestBuild == release->buildNumber) ||
                          (status.latestBuild == 0 && !release->versionName.empty() &&
                           (status.latestVersion == release->versionName ||
                            status.latestVersion.starts_with(release->versionName + "."))));
          // The mandatory flag speaks of one release and counts only when that is the one the
          // store offers. The minimum build applies to the installed app, so it counts even when
          // the versions differ.
          const bool required = (matches && release->mandatory) ||
                                installed < (release ? release->minimumBuildNumber : 0);
          // Notes and name come from the release only on a match, so the text of another version
          // is not shown. The build is the store's if known, then the matching release's, then 0.
          // The download address stays empty because a store offer carries its store instead.
          AppUpdateOffer offer{
              .installedVersion = parts_.installed.version,
              .installedBuild = installed,
              .latestVersion = matches ? release->versionName : status.latestVersion,
              .latestBuild = status.latestBuild >= 1 ? status.latestBuild
                             : matches               ? release->buildNumber
                                                     : 0,
              .required = required,
              .downloadUrl = {},
              .releaseNotes = matches ? release->notes : ReleaseNotes{},
              .store = store};
          // Compared after the offer is built, since the key is made from its final version and
          // build. Unlike the service's skip, this one must be equal, so it hides that one offer
          // and not lower builds.
          if (!required && !manual && skippedStoreKey(parts_.preferences) == updateSkipKey(offer)) {
            finish(std::optional<AppUpdateOffer>());
            return;
          }
          finish(std::move(offer));
        });
  });
}

}  // namespace admin
