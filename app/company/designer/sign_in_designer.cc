/*
 * Keeps the designer's state and runs its requests: edits change a local design, and separate
 * calls save, publish, reset or restore it on the server. Edits pass through applyDesignEdit,
 * which marks the design as unpublished and notifies the window. Requests that change the server's
 * design set view_.busy first, clear it when the answer comes and let applyAnswer take over the
 * returned envelope. Callbacks from pickers, questions and requests may run after the designer is
 * gone, so they check `alive` before touching it.
 */
#include "company/designer/sign_in_designer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/app_localizations.h"
#include "common/texts/error_localizer.h"
#include "common/texts/placeholder_format.h"
#include "company/designer/designer_texts.h"
#include "core/rest/multipart_body.h"

namespace company {

namespace dt = designer_texts;
using nlohmann::json;

namespace {

std::optional<std::int64_t> wholeNumber(const json& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  if (!std::isfinite(number)) return std::nullopt;
  return static_cast<std::int64_t>(std::trunc(number));
}

// A missing field and a non-object both read as JSON null, so lookups need no checks before them.
// The result is a reference, either to the shared static null or into `object`, and in that case
// valid only while `object` lives.
const json& member(const json& object, const char* key) {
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

PublishedVersions parsePublishedVersions(const json& answer) {
  PublishedVersions out;
  const auto& versions = member(answer, "versions");
  if (versions.is_array()) {
    for (const auto& row : versions) {
      if (out.versions.size() == kMaxShownVersions) break;
      if (!row.is_object()) continue;
      PublishedVersion version;
      version.id = wholeNumber(member(row, "id")).value_or(0);
      version.version = wholeNumber(member(row, "version")).value_or(0);
      const auto& design = member(row, "design");
      // Anything other than an object is passed on as absent, and if normalizing yields nothing
      // the standard design steps in, so a listed version always has a design to show.
      version.design =
          account::normalizeSignInDesign(design.is_object() ? std::optional(design) : std::nullopt)
              .value_or(account::defaultSignInDesign());
      version.publishedAt = member(row, "published_at");
      if (const auto& by = member(row, "published_by"); by.is_string())
        version.publishedBy = by.get<std::string>();
      if (const auto& action = member(row, "action"); action.is_string())
        version.action = action.get<std::string>();
      version.restoredFromVersion = wholeNumber(member(row, "restored_from_version"));
      // Only a JSON true counts; null, 1 or "true" leave the version not live.
      version.live = member(row, "live") == true;
      out.versions.push_back(std::move(version));
    }
  }
  // Without a numeric limit the count falls back to the length of the received array, including
  // skipped rows and those past the cap: 12 rows received give 12 even if fewer are listed.
  out.kept = wholeNumber(member(answer, "limit"))
                 .value_or(versions.is_array() ? static_cast<std::int64_t>(versions.size()) : 0);
  return out;
}

// The action is tested first, so a reset is described as one even if it also carries a source
// version. A version with neither gets an empty line.
std::string versionOriginLine(const PublishedVersion& version, texts::Language language) {
  if (version.action == "RESET") return std::string(dt::kResetRow.form(language));
  if (version.restoredFromVersion)
    return withVersion(dt::kRestoredFrom, language, *version.restoredFromVersion);
  return {};
}

const PictureKindRules& pictureKindRules(PictureKind kind) {
  static constexpr PictureKindRules kLogo{"logo", 2 * 1024 * 1024};
  static constexpr PictureKindRules kBackground{"background", 8 * 1024 * 1024};
  return kind == PictureKind::Logo ? kLogo : kBackground;
}

int steppedValue(double value, int step, int max) {
  if (!std::isfinite(value) || step <= 0) return 0;
  const double steps = std::round(std::clamp(value, 0.0, double(max)) / step);
  return std::clamp(static_cast<int>(steps) * step, 0, max);
}

std::vector<std::string> lowContrastColourRoles(const account::SignInDesign& design,
                                                const account::AppThemeColours& app) {
  using account::ColourRole;
  constexpr double kReadable = 4.5;
  const auto theme = account::deriveSignInTheme(design, app);
  const auto card = design.colour(ColourRole::Card).value_or(theme.surface);
  std::vector<std::string> found;
  for (const auto role : {ColourRole::Text, ColourRole::Heading, ColourRole::Link}) {
    const auto& colour = design.colour(role);
    // Roles without a chosen colour are skipped, so only colours set in the design are reported. A
    // ratio of exactly 4.5 passes.
    if (colour && account::contrastRatio(*colour, card) < kReadable)
      found.emplace_back(account::kColourRoleNames[static_cast<std::size_t>(role)]);
  }
  // The button's words are tested only in the filled style, by comparing the theme's primary
  // colour with onPrimary.
  if (design.buttonStyle == "filled" &&
      account::contrastRatio(theme.primary, theme.onPrimary) < kReadable)
    found.emplace_back("button");
  return found;
}

std::string signInElementLabel(std::string_view key, texts::Language language) {
  static constexpr std::array<std::pair<std::string_view, const texts::TextRow*>, 10> kLabels{{
      {"language", &dt::kElementLanguage},
      {"server", &dt::kElementServer},
      {"welcome", &dt::kElementWelcome},
      {"remember", &dt::kElementRemember},
      {"google", &dt::kElementGoogle},
      {"reset", &dt::kElementReset},
      {"register", &dt::kElementRegister},
      {"legal", &dt::kElementLegal},
      {"support", &dt::kElementSupport},
      {"telegram", &dt::kElementTelegram},
  }};
  for (const auto& [name, row] : kLabels)
    if (name == key) return std::string(row->form(language));
  return std::string(key);
}

std::vector<account::AuthElementStyle> elementStyleChoices(std::string_view key) {
  using account::AuthElementStyle;
  if (key == "legal") return {AuthElementStyle::Link, AuthElementStyle::Button};
  if (key == "reset" || key == "register" || key == "support" || key == "telegram")
    return {AuthElementStyle::Link, AuthElementStyle::Button, AuthElementStyle::Text};
  return {};
}

// Looks at the design being edited, so the answer changes before anything is saved. An unknown
// count is treated as zero.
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

void SignInDesigner::applyDesignEdit(account::SignInDesign design) {
  view_.envelope.design = std::move(design);
  view_.envelope.hasUnpublishedChanges = true;
  changed();
}

// `to` is the position after the element has been taken out. Moving index 0 to 2 in A, B, C, D
// leaves B, C, D and then gives B, C, A, D. A `to` past the end puts it last; a `from` out of
// range does nothing.
void SignInDesigner::moveDesignElement(std::size_t from, std::size_t to) {
  auto order = design().elements;
  if (from >= order.size()) return;
  auto element = std::move(order[from]);
  order.erase(order.begin() + static_cast<std::ptrdiff_t>(from));
  order.insert(order.begin() + static_cast<std::ptrdiff_t>(std::min(to, order.size())),
               std::move(element));
  applyDesignEdit(account::withDesignChanges(design(), {.elements = std::move(order)}));
}

void SignInDesigner::replaceDesignElement(const account::SignInElement& element) {
  auto order = design().elements;
  for (auto& held : order)
    if (held.key == element.key) held = element;
  applyDesignEdit(account::withDesignChanges(design(), {.elements = std::move(order)}));
}

bool SignInDesigner::applyAnswer(const platform::Result<json>& answer) {
  if (!answer) {
    fail(answer.error());
    return false;
  }
  // Works on a copy, so an answer that cannot be applied leaves the view as it was. Clearing
  // published makes sure that what storePublishedDesign reads later came with this answer and not
  // an earlier one.
  auto state = view_.envelope;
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

account::AppThemeColours SignInDesigner::appTheme() const {
  if (window_.appTheme) return window_.appTheme();
  return account::generatedScheme({0x21, 0x96, 0xF3}, false);
}

void SignInDesigner::pickAndUploadPicture(PictureKind kind) {
  if (!hasToken() || view_.busy || !window_.pickPicture) return;
  window_.pickPicture([this, kind, alive = lifetime_.watch()](std::optional<std::string> path) {
    // busy is tested again because another request may have started while the picker was open. No
    // path means nothing was picked.
    if (alive.expired() || !path || view_.busy) return;
    upload(kind, *path);
  });
}

void SignInDesigner::upload(PictureKind kind, const std::string& path) {
  const auto& rules = pictureKindRules(kind);
  // The length first: a file too large is never read.
  std::error_code error;
  const auto length = std::filesystem::file_size(path, error);
  if (error) return fail(platform::Failure::plain(error.message()));
  if (length > rules.largestFile) {
    if (window_.showMessage) window_.showMessage(std::string(dt::kTooLarge.form(language())));
    return;
  }
  std::ifstream file(path, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(file), {});
  if (!file.good() && !file.eof()) return fail(platform::Failure::plain("The file cannot be read"));
  if (bytes.size() > rules.largestFile) {  // it grew since it was measured
    if (window_.showMessage) window_.showMessage(std::string(dt::kTooLarge.form(language())));
    return;
  }
  view_.busy = true;
  changed();
  core::ApiRequest request;
  request.method = "PUT";
  request.path = "/company/auth-design/images/" + std::string(rules.key);
  request.rawBody = core::multipartFormBody({core::filePart("image", path, std::move(bytes))});
  call_ = services_.api.call(
      std::move(request), [this, kind, alive = lifetime_.watch()](platform::Result<json> answer) {
        if (alive.expired()) return;
        view_.busy = false;
        // A successful answer still needs an id as text, since the design refers to pictures by
        // id; without one the upload counts as failed.
        const auto id = answer ? common::memberText(*answer, "id") : std::nullopt;
        if (!answer) {
          fail(answer.error());
        } else if (!id) {
          fail(platform::Failure::plain({}));
        } else {
          const std::optional<std::string> picture = *id;
          applyDesignEdit(account::withDesignChanges(
              design(), kind == PictureKind::Logo
                            ? account::DesignChanges{.logo = picture}
                            : account::DesignChanges{.backgroundImage = picture}));
          if (window_.showMessage) window_.showMessage(std::string(dt::kUploaded.form(language())));
        }
        changed();
      });
}

// Only the edited design lets go of the picture. No request is sent here, so the server learns of
// it with the next save or publish.
void SignInDesigner::removePicture(PictureKind kind) {
  if (view_.busy) return;
  const std::optional<std::string> none;
  applyDesignEdit(account::withDesignChanges(
      design(), kind == PictureKind::Logo ? account::DesignChanges{.logo = none}
                                          : account::DesignChanges{.backgroundImage = none}));
}

void SignInDesigner::pickDesignColour(account::ColourRole role) {
  if (!window_.pickColour) return;
  const auto initial = design().colour(role).value_or(appTheme().primary).argb();
  window_.pickColour(initial, [this, role,
                               alive = lifetime_.watch()](std::optional<std::uint32_t> chosen) {
    if (alive.expired() || !chosen) return;
    // The colours are copied when the choice arrives, not when the picker opens, so colour edits
    // made in between survive.
    auto colours = design().colours;
    // The value is packed as ARGB; the shifts take red, green and blue and drop the top byte:
    // 0xFF2196F3 becomes 0x21, 0x96, 0xF3.
    colours[static_cast<std::size_t>(role)] = account::DesignColour{
        static_cast<std::uint8_t>(*chosen >> 16 & 0xFF),
        static_cast<std::uint8_t>(*chosen >> 8 & 0xFF), static_cast<std::uint8_t>(*chosen & 0xFF)};
    applyDesignEdit(account::withDesignChanges(design(), {.colours = colours}));
  });
}

void SignInDesigner::clearDesignColour(account::ColourRole role) {
  auto colours = design().colours;
  colours[static_cast<std::size_t>(role)].reset();
  applyDesignEdit(account::withDesignChanges(design(), {.colours = colours}));
}

void SignInDesigner::saveOrPublish(bool publish) {
  if (!hasToken() || !storeEnabled()) return;
  if (!publish) {
    store(false);
    return;
  }
  window_.confirm(std::string(dt::kAskPublish.form(language())),
                  [this, alive = lifetime_.watch()](bool confirmed) {
                    if (alive.expired() || !confirmed || view_.busy) return;
                    store(true);
                  });
}

void SignInDesigner::store(bool publish) {
  view_.busy = true;
  changed();
  nlohmann::ordered_json body = {{"design", account::signInDesignToJson(design())}};
  auto done = [this, publish, alive = lifetime_.watch()](platform::Result<json> answer) {
    if (alive.expired()) return;
    view_.busy = false;
    // applyAnswer goes first because storePublishedDesign reads the envelope it has just replaced.
    // It also reports a failed answer itself, so after one only changed() is left to do.
    if (applyAnswer(answer)) {
      if (publish) storePublishedDesign();
      if (window_.showMessage)
        window_.showMessage(
            std::string((publish ? dt::kPublished : dt::kDraftSaved).form(language())));
    }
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
  // The design is kept with the site information only when that and the session name the same
  // company; otherwise someone signed in to one company would overwrite the design held for
  // another. A missing id on either side also stops it.
  if (!siteCorp || !sessionCorp || *siteCorp != *sessionCorp) return;
  services_.siteInfo.storeValue("auth_design", published->dump());
}

void SignInDesigner::resetToStandard() {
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
  // Has a handle of its own, so listing the versions does not replace the request held in call_.
  // busy stays unset, as this only reads.
  historyCall_ = services_.api.get(
      "/company/auth-design/history", {},
      [this, alive = lifetime_.watch()](platform::Result<json> answer) {
        if (alive.expired()) return;
        if (!answer) {
          fail(answer.error());
          return;
        }
        window_.chooseVersion(
            parsePublishedVersions(*answer), [this, alive](std::optional<PublishedVersion> chosen) {
              if (alive.expired() || !chosen) return;
              // The chosen version is copied into the question's callback, because `chosen` ends
              // with this callback and the reply may come later.
              window_.confirm(withVersion(dt::kAskLoad, language(), chosen->version),
                              [this, alive, version = *chosen](bool confirmed) {
                                if (alive.expired() || !confirmed) return;
                                restore(version);
                              });
            });
      });
}

// The id addresses the version in the path, while the version number is for people: id 812 with
// version 7 posts to /company/auth-design/history/812/restore and reports "Version 7 is in the
// draft." The number is captured by value, since `version` may not outlive the request.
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
