/*
 * Turns an HTTP answer the caller has found failed into one platform::Failure. raiseApiError runs
 * the matching hook, decodes the body and looks for an error code first, a detail text second and
 * the bare status last; apiError and plainFailure build the result. Because hooks run
 * synchronously in between, their effects are already in place when the caller receives the
 * failure.
 */
#include "core/rest/api_error.h"

#include "core/rest/failure_hooks.h"
#include "platform/json_worker.h"

namespace core {
namespace {

bool isNonEmptyText(const nlohmann::json& value) {
  return value.is_string() && !value.get_ref<const std::string&>().empty();
}

}  // namespace

platform::Failure apiError(std::string code, std::optional<std::string> message,
                           nlohmann::json params, int status) {
  platform::Failure failure;
  failure.kind = platform::Failure::Kind::Api;
  failure.code = std::move(code);
  failure.message = std::move(message).value_or("");
  // Params of another JSON type are replaced by an empty object, so whoever reads the failure can
  // look up keys without testing the type first.
  failure.params = params.is_object() ? std::move(params) : nlohmann::json::object();
  failure.status = status;
  return failure;
}

platform::Failure plainFailure(std::string text, int status) {
  auto failure = platform::Failure::plain(std::move(text));
  failure.status = status;
  return failure;
}

std::optional<nlohmann::json> decodeJsonBody(const platform::HttpResponse& response) {
  auto text = response.text();
  if (!text) return std::nullopt;
  auto parsed = platform::parseJson(*text);
  if (!parsed) return std::nullopt;
  return std::move(*parsed);
}

platform::Failure raiseApiError(const platform::HttpResponse& response) {
  const int status = response.status;
  // Copies: a hook may replace the slots while it runs.
  if (status == 401) {
    if (auto hook = failureHooks().onUnauthorized) hook();
  }
  // The body is decoded after the 401 hook has run, so a 401 with an empty or unreadable body
  // still counts as unauthorised.
  const auto body = decodeJsonBody(response);
  if (body && body->is_object()) {
    const auto error = body->find("error");
    if (error != body->end() && error->is_object()) {
      const auto code = error->find("code");
      // An empty or non-text code counts as no code, and the search goes on with "detail" below.
      if (code != error->end() && isNonEmptyText(*code)) {
        const auto& text = code->get_ref<const std::string&>();
        if (status == 403 && text == kTenantAccessDenied) {
          if (auto hook = failureHooks().onTenantAccessDenied) hook();
        }
        std::optional<std::string> message;
        if (auto m = error->find("message"); m != error->end() && m->is_string())
          message = m->get<std::string>();
        nlohmann::json params = nlohmann::json::object();
        if (auto p = error->find("params"); p != error->end() && p->is_object()) params = *p;
        return apiError(text, std::move(message), std::move(params), status);
      }
    }
    const auto detail = body->find("detail");
    if (detail != body->end()) {
      if (detail->is_string()) return plainFailure(detail->get<std::string>(), status);
      // A list of problems is cut to its first entry: {"detail": [{"msg": "field required"}, ...]}
      // gives the text "field required".
      if (detail->is_array() && !detail->empty() && detail->front().is_object()) {
        const auto msg = detail->front().find("msg");
        if (msg != detail->front().end() && msg->is_string())
          return plainFailure(msg->get<std::string>(), status);
      }
    }
  }
  // Reached when the body yields neither a code nor a detail text: a 502 with an HTML page becomes
  // a plain failure whose text is "502".
  return plainFailure(std::to_string(status), status);
}

}  // namespace core
