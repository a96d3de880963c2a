/*
 * Keeps one design envelope in view_ and moves it between local edits and the server. Edits build
 * a changed copy and pass through applyDesignEdit; draft, publish, reset and restore send a
 * request and pass its answer through applyAnswer. Those four set view_.busy for the length of the
 * request, and changed() tells the window to draw again after each step. Every callback holds a
 * watch on lifetime_ and checks it before touching the designer, because a question or an answer
 * may come back after it is gone.
 */
#include "company/sign_in_designer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "common/text_utilities.h"
#include "common/texts/app_localizations.h"
#include "common/texts/error_localizer.h"
#include "common/texts/placeholder_format.h"
#include "company/designer_texts.h"

namespace company {

namespace dt = designer_texts;
using nlohmann::json;

namespace {

// Drops the fraction toward zero, so 7.9 gives 7 and -2.5 gives -2. Text such as "7" is not
// converted and gives nothing.
std::optional<std::int64_t> wholeNumber(const json& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  if (!std::isfinite(number)) return std::nullopt;
  return static_cast<std::int64_t>(std::trunc(number));
}

const json& member(const json& object, const char* key) {
  // Static because callers keep the returned reference: a local null would be gone by the time
  // they read it. It also lets lookups go on through missing members without a test at each step.
  static const json null;
  if (!object.is_object()) return null;
  const auto found = object.find(key);
  return found == object.end() ? null : *found;
}

std::string withVersion(const texts::TextRow& row, texts::Language language, std::int64_t version) {
  const std::array params{texts::TextParam("version", version)};
  return texts::fillPlaceholders(row.form(language), params);
}

}  // namespace

// Reads row by row, so one malformed entry costs only itself and not the whole list.
PublishedVersions parsePublishedVersions(const json& answer) {
  PublishedVersions out;
  const auto& versions = member(answer, "versions");
  if (versions.is_array()) {
    for (const auto& row : versions) {
      // Counts rows accepted, not rows read: entries that are not objects are skipped without
      // using up one of the 50 places.
      if (out.versions.size() == kMaxShownVersions) break;
      if (!row.is_object()) continue;
      PublishedVersion version;
      version.id = wholeNumber(member(row, "id")).value_or(0);
      version.version = wholeNumber(member(row, "version")).value_or(0);
      const auto& design = member(row, "design");
      // A design that is missing or cannot be normalized falls back to the standard one, so the
      // row still appears with something to draw.
      version.design =
          account::normalizeSignInDesign(design.is_object() ? std::optional(design) : std::nullopt)
              .value_or(account::defaultSignInDesign());
      version.publishedAt = member(row, "published_at");
      if (const auto& by = member(row, "published_by"); by.is_string())
        version.publishedBy = by.get<std::string>();
      if (const auto& action = member(row, "action"); action.is_string())
        version.action = action.get<std::string>();
      version.restoredFromVersion = wholeNumber(member(row, "restored_from_version"));
      // Only the JSON value true counts; 1 or "true" leaves the version not live.
      version.live = member(row, "live") == true;
      out.versions.push_back(std::move(version));
    }
  }
  // The fallback counts the rows received, not those listed: 60 rows without a limit give kept 60
  // with at most 50 shown. Without a versions array it is 0.
  out.kept = wholeNumber(member(answer, "limit"))
                 .value_or(versions.is_array() ? static_cast<std::int64_t>(versions.size()) : 0);
  return out;
}

std::string versionOriginLine(const PublishedVersion& version, texts::Language language) {
  // Tested first, so a reset that also names a source version is still shown as a reset.
  if (version.action == "RESET") return std::string(dt::kResetRow.form(language));
  if (version.restoredFromVersion)
    return withVersion(dt::kRestoredFrom, language, *version.restoredFromVersion);
  return {};
}

// Works on a copy of the texts and returns a new design; the one passed in stays as it was.
account::SignInDesign withDesignTitle(const account::SignInDesign& design,
                                      const std::string& localeTag, std::string_view title) {
  auto texts = design.texts;
  const auto trimmed = common::trimText(title);
  if (trimmed.empty()) {
    if (auto found = texts.find(localeTag); found != texts.end()) {
      found->second.erase("title");
      // Removes a locale left without any text, so that clearing a title leaves no empty entry
      // behind.
      if (found->second.empty()) texts.erase(found);
    }
  } else {
    texts[localeTag]["title"] = std::string(trimmed);
  }
  return account::withDesignChanges(design, {.texts = std::move(texts)});
}

// An unknown member count is taken as 0, so the warning appears only when the server reported at
// least one such member.
bool showsGoogleOnlyWarning(const DesignerView& view) {
  return !account::googleSignInElement(view.envelope.design).visible &&
         view.envelope.googleOnlyMembers.value_or(0) > 0;
}

SignInDesigner::SignInDesigner(Services services, Window window)
    : services_(std::move(services)), window_(std::move(window)) {}

void SignInDesigner::changed() {
  if (window_.changed) window_.changed();
}

void SignInDesigner::load() {
  if (!hasToken()) return;  // reached only signed in; without a token it keeps loading
  call_ = services_.api.get(
      "/company/auth-design", {}, [this, alive = lifetime_.watch()](platform::Result<json> answer) {
        if (alive.expired()) return;
        view_.loading = false;
        if (!answer) {
          view_.loadError = texts::localizeErrorMessage(texts(), answer.error());
        } else if (auto applied = account::applyDesignEnvelope(view_.envelope, *answer)) {
          view_.envelope = std::move(*applied);
        } else {
          view_.loadError = texts::localizeErrorMessage(texts(), platform::Failure::plain({}));
        }
        changed();
      });
}

// The shared end of every edit. The unpublished mark is set here locally, before the server knows
// of the change.
void SignInDesigner::applyDesignEdit(account::SignInDesign design) {
  view_.envelope.design = std::move(design);
  view_.envelope.hasUnpublishedChanges = true;
  changed();
}

void SignInDesigner::moveDesignElement(std::size_t from, std::size_t to) {
  auto order = design().elements;
  if (from >= order.size()) return;
  auto element = std::move(order[from]);
  order.erase(order.begin() + static_cast<std::ptrdiff_t>(from));
  // The index counts places after the removal: moving A in A, B, C from 0 to 2 leaves B, C and
  // inserts at 2, giving B, C, A. A larger index is cut to the end of the list.
  order.insert(order.begin() + static_cast<std::ptrdiff_t>(std::min(to, order.size())),
               std::move(element));
  applyDesignEdit(account::withDesignChanges(design(), {.elements = std::move(order)}));
}

void SignInDesigner::replaceDesignElement(const account::SignInElement& element) {
  auto order = design().elements;
  // An unknown key changes no element, yet the design is still marked as having unpublished
  // changes.
  for (auto& held : order)
    if (held.key == element.key) held = element;
  applyDesignEdit(account::withDesignChanges(design(), {.elements = std::move(order)}));
}

bool SignInDesigner::applyAnswer(const platform::Result<json>& answer) {
  if (!answer) {
    fail(answer.error());
    return false;
  }
  // Works on a copy, so an answer that cannot be applied leaves the current design and its edits
  // in place.
  auto state = view_.envelope;
  // Cleared first so that a published design from an earlier answer cannot pass for one this
  // answer brought; storePublishedDesign() relies on that.
  state.published.reset();
  auto applied = account::applyDesignEnvelope(std::move(state), *answer);
  if (!applied) {
    fail(platform::Failure::plain({}));
    return false;
  }
  view_.envelope = std::move(*applied);
  return true;
}

void SignInDesigner::fail(const platform::Failure& failure) {
  if (window_.showMessage) window_.showMessage(texts::localizeErrorMessage(texts(), failure));
}

// A draft is stored at once, while publishing asks first because members will see the result.
void SignInDesigner::saveOrPublish(bool publish) {
  if (!hasToken() || !storeEnabled()) return;
  if (!publish) {
    store(false);
    return;
  }
  window_.confirm(std::string(dt::kAskPublish.form(language())),
                  [this, alive = lifetime_.watch()](bool confirmed) {
                    // Busy is tested again because another write may have started while the
                    // question was open.
                    if (alive.expired() || !confirmed || view_.busy) return;
                    store(true);
                  });
}

// Sends the design as it stands now, so edits made while the publish question was open are
// included.
void SignInDesigner::store(bool publish) {
  view_.busy = true;
  changed();
  nlohmann::ordered_json body = {{"design", account::signInDesignToJson(design())}};
  auto done = [this, publish, alive = lifetime_.watch()](platform::Result<json> answer) {
    if (alive.expired()) return;
    view_.busy = false;
    if (applyAnswer(answer)) {
      // Must follow applyAnswer, which fills the published design that is copied from here.
      if (publish) storePublishedDesign();
      if (window_.showMessage)
        window_.showMessage(
            std::string((publish ? dt::kPublished : dt::kDraftSaved).form(language())));
    }
    // Runs after a failure too, otherwise the window would go on showing the busy state.
    changed();
  };
  call_ = publish
              ? services_.api.post("/company/auth-design/publish", std::move(body), std::move(done))
              : services_.api.put("/company/auth-design/draft", std::move(body), std::move(done));
}

void SignInDesigner::storePublishedDesign() {
  const auto& published = view_.envelope.published;
  if (!published) return;
  const auto siteCorp = services_.siteInfo.siteInfoValue("corp_id");
  const auto& sessionCorp = services_.api.session().fields().corpId;
  // The site information may belong to another company than the session. Both ids must be present
  // and equal before its auth_design is overwritten.
  if (!siteCorp || !sessionCorp || *siteCorp != *sessionCorp) return;
  services_.siteInfo.storeValue("auth_design", published->dump());
}

void SignInDesigner::resetToStandard() {
  // Needs only actionsEnabled(), so a reset is possible even when the first load failed: it sends
  // no design, and so cannot store the stand-by one.
  if (!hasToken() || !actionsEnabled()) return;
  window_.confirm(std::string(dt::kAskReset.form(language())),
                  [this, alive = lifetime_.watch()](bool confirmed) {
                    if (alive.expired() || !confirmed || view_.busy) return;
                    view_.busy = true;
                    changed();
                    call_ = services_.api.post(
                        "/company/auth-design/reset", std::nullopt,
                        [this, alive = lifetime_.watch()](platform::Result<json> answer) {
                          if (alive.expired()) return;
                          view_.busy = false;
                          if (applyAnswer(answer)) {
                            if (window_.showMessage)
                              window_.showMessage(std::string(dt::kPublished.form(language())));
                          }
                          changed();
                        });
                  });
}

void SignInDesigner::openPublishedVersions() {
  if (!hasToken() || !actionsEnabled()) return;
  // Has its own call handle, so fetching the list does not take the place of a write held in
  // call_.
  historyCall_ = services_.api.get(
      "/company/auth-design/history", {},
      [this, alive = lifetime_.watch()](platform::Result<json> answer) {
        if (alive.expired()) return;
        if (!answer) {
          fail(answer.error());
          return;
        }
        // Three answers in a row: the list, the choice, then the confirmation. The chosen version
        // is copied into the last callback, since the sheet's list need not live that long.
        window_.chooseVersion(
            parsePublishedVersions(*answer), [this, alive](std::optional<PublishedVersion> chosen) {
              if (alive.expired() || !chosen) return;
              window_.confirm(withVersion(dt::kAskLoad, language(), chosen->version),
                              [this, alive, version = *chosen](bool confirmed) {
                                if (alive.expired() || !confirmed) return;
                                restore(version);
                              });
            });
      });
}

// The id addresses the version on the server and the version number is what the user reads: id 812
// with version 7 posts to history/812/restore and reports 7. The number is copied because the
// reference does not last until the answer.
void SignInDesigner::restore(const PublishedVersion& version) {
  view_.busy = true;
  changed();
  call_ = services_.api.post(
      "/company/auth-design/history/" + std::to_string(version.id) + "/restore", std::nullopt,
      [this, number = version.version, alive = lifetime_.watch()](platform::Result<json> answer) {
        if (alive.expired()) return;
        view_.busy = false;
        if (applyAnswer(answer)) {
          if (window_.showMessage)
            window_.showMessage(withVersion(dt::kLoaded, language(), number));
        }
        changed();
      });
}

}  // namespace company
