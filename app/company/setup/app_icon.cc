/*
 * Fetches, uploads and removes the company's app icon and tells observers after each change.
 * Loading takes two requests in a row: first the info, then, only if it reports an icon, the raw
 * bytes. Both use loadCall_, while upload and removal share actionCall_ and the busy_ flag, so one
 * of those two runs at a time. Handlers set the state first and call changed_.notify() last, so
 * listeners read finished values.
 */
#include "company/setup/app_icon.h"

#include <utility>

#include "common/json_fields.h"
#include "common/texts/error_localizer.h"
#include "company/setup/app_icon_texts.h"
#include "core/rest/multipart_body.h"

namespace company {
namespace {

using nlohmann::json;
namespace it = icon_texts;

std::optional<std::string> optionalText(const json& body, const char* key) {
  const auto& value = common::memberOrNull(body, key);
  // A missing key and an explicit null both end here as no value.
  if (value.is_null()) return std::nullopt;
  return common::textForm(value);
}

}  // namespace

AppIconInfo readAppIconInfo(const json& body) {
  // Only the JSON boolean true counts: the text "true" or the number 1 reads as no icon.
  return {.hasIcon = common::memberOrNull(body, "has_icon") == json(true),
          .appId = optionalText(body, "app_id"),
          .siteUrl = optionalText(body, "site_url")};
}

bool looksLikePng(const std::string& bytes) {
  // Input shorter than eight bytes, the empty string included, gives false.
  return bytes.starts_with(std::string_view("\x89PNG\r\n\x1a\n", 8));
}

AppIconState::AppIconState(core::SessionApi api, ::texts::Language language,
                           std::function<void(const std::string&)> message)
    : api_(std::move(api)), language_(language), message_(std::move(message)) {}

void AppIconState::fail(const platform::Failure& failure) {
  // A cancelled call is not an error to the user, so it shows no message.
  if (failure.kind == platform::Failure::Kind::Cancelled || !message_) return;
  message_(::texts::localizeErrorMessage(::texts::localizationsFor(language_), failure));
}

void AppIconState::finishLoad(AppIconInfo info, std::optional<std::string> icon) {
  info_ = std::move(info);
  icon_ = std::move(icon);
  loading_ = false;
  changed_.notify();
}

void AppIconState::load() {
  if (!api_.signedIn()) return;
  core::ApiRequest request;
  request.path = "/company/app-icon/info";
  loadCall_ = api_.call(std::move(request), [this](platform::Result<json> answer) {
    if (!answer) {
      fail(answer.error());
      loading_ = false;
      changed_.notify();
      return;
    }
    auto info = readAppIconInfo(*answer);
    // Without an icon the second request is skipped and any icon held from before is cleared.
    if (!info.hasIcon) return finishLoad(std::move(info), std::nullopt);
    core::ApiRequest bytes;
    bytes.path = "/company/app-icon";
    bytes.maxBodyBytes = kAppIconReadLimit;
    bytes.shape = core::BodyShape::Any;
    loadCall_ =
        api_.send(std::move(bytes), [this, info](platform::Result<platform::HttpResponse> got) {
          // Tested ahead of the general error branch: a 404 means the icon is absent, so it ends
          // as a normal load with no message.
          if (got && got->status == 404) return finishLoad(info, std::nullopt);
          if (!got || got->status > 399) {
            if (!got) {
              fail(got.error());
            } else {
              // The response arrived but carries an error status; readAnswer is used here to turn
              // it into a Failure that can be localized. If it yields none, a plain one stands in.
              auto refused = core::ApiClient::readAnswer(*got, core::StatusRule::Success2xx,
                                                         core::BodyShape::Any);
              fail(refused ? platform::Failure::plain("app icon") : refused.error());
            }
            loading_ = false;
            changed_.notify();
            return;
          }
          // Bytes that are not a PNG are dropped without a message, so hasIcon can be true while
          // icon() is empty.
          finishLoad(info, looksLikePng(got->body) ? std::optional(got->body) : std::nullopt);
        });
  });
}

void AppIconState::upload(const std::string& fileName, std::string bytes) {
  if (!api_.signedIn() || busy_) return;
  // Checked before busy_ is set, so a refused file leaves the state untouched. Exactly 1,048,576
  // bytes pass; one more is refused.
  if (bytes.size() > kAppIconLimit) {
    if (message_) message_(std::string(it::kTooLarge.form(language_)));
    return;
  }
  busy_ = true;
  changed_.notify();
  core::ApiRequest request;
  request.method = "PUT";
  request.path = "/company/app-icon";
  // The body must be built before the next statement moves bytes into the handler, which keeps
  // them to show the new icon without fetching it again.
  request.rawBody = core::multipartFormBody({core::filePart("icon", fileName, bytes)});
  actionCall_ = api_.call(std::move(request),
                          [this, bytes = std::move(bytes)](platform::Result<json> answer) {
                            busy_ = false;
                            if (!answer) {
                              fail(answer.error());
                            } else {
                              info_ = readAppIconInfo(*answer);
                              icon_ = looksLikePng(bytes) ? std::optional(bytes) : std::nullopt;
                              if (message_) message_(std::string(it::kSaved.form(language_)));
                            }
                            changed_.notify();
                          });
}

void AppIconState::remove() {
  if (!api_.signedIn() || busy_) return;
  busy_ = true;
  changed_.notify();
  core::ApiRequest request;
  request.method = "POST";
  request.path = "/company/app-icon/delete";
  actionCall_ = api_.call(std::move(request), [this](platform::Result<json> answer) {
    busy_ = false;
    if (!answer) {
      fail(answer.error());
    } else {
      info_ = readAppIconInfo(*answer);
      // Cleared only once the server has confirmed; a failed removal keeps the icon on display.
      icon_.reset();
      if (message_) message_(std::string(it::kRemoved.form(language_)));
    }
    changed_.notify();
  });
}

}  // namespace company
