/*
 * Reads a failure, typed or JSON, either as a record with a code or as plain text. Both
 * apiErrorInfoOf overloads give nullopt when they find no code, and the JSON one calls itself on
 * nested objects. API failures and JSON values get their text through the string_view errorText,
 * which strips and trims it.
 */
#include "common/texts/api_error_info.h"

#include "common/text_utilities.h"

namespace texts {

std::optional<ApiErrorInfo> apiErrorInfoOf(const platform::Failure& failure) {
  using Kind = platform::Failure::Kind;
  // Tested before isNetwork() so that a time-out keeps its own code.
  if (failure.kind == Kind::Timeout) return ApiErrorInfo{"request_timeout", {}, {}};
  if (failure.isNetwork()) return ApiErrorInfo{"network_unavailable", {}, {}};
  if (failure.kind != Kind::Api || failure.code.empty()) return std::nullopt;
  ApiErrorInfo info{failure.code, {}, nlohmann::json::object()};
  if (!failure.message.empty()) info.message = failure.message;
  if (failure.params.is_object()) info.params = failure.params;
  return info;
}

std::optional<ApiErrorInfo> apiErrorInfoOf(const nlohmann::json& value) {
  if (!value.is_object()) return std::nullopt;
  const auto code = value.find("code");
  if (code != value.end() && code->is_string() && !code->get_ref<const std::string&>().empty()) {
    ApiErrorInfo info{code->get<std::string>(), {}, nlohmann::json::object()};
    if (auto m = value.find("message"); m != value.end() && m->is_string()) {
      info.message = m->get<std::string>();
    }
    if (auto p = value.find("params"); p != value.end() && p->is_object()) info.params = *p;
    return info;
  }
  // Also reached when "code" is empty or not a string. An object under "error" decides the result:
  // if it yields nullopt, "message_info" is not tried.
  if (auto e = value.find("error"); e != value.end() && e->is_object()) return apiErrorInfoOf(*e);
  if (auto n = value.find("message_info"); n != value.end() && n->is_object()) {
    return apiErrorInfoOf(*n);
  }
  return std::nullopt;
}

std::string errorText(std::string_view text) {
  std::string out(text);
  constexpr std::string_view kPrefix = "Exception: ";
  // The prefix is found anywhere, not just at the start: "Save: Exception: no seat" becomes "Save:
  // no seat".
  if (const auto at = out.find(kPrefix); at != std::string::npos) out.erase(at, kPrefix.size());
  return std::string(common::trimAscii(out));
}

std::string errorText(const platform::Failure& failure) {
  if (failure.kind == platform::Failure::Kind::Api) {
    return errorText(std::string_view(failure.message.empty() ? failure.code : failure.message));
  }
  if (failure.message.empty() && failure.status > 0) return std::to_string(failure.status);
  // The text form of a plain failure is the prefix and its text: removing that one prefix leaves
  // the text as it is, a prefix of its own included.
  return std::string(common::trimAscii(failure.message));
}

std::string errorTextOfJson(const nlohmann::json& value) {
  if (value.is_null()) return {};
  // Read directly because dump() would put quotes around the string.
  if (value.is_string()) return errorText(std::string_view(value.get_ref<const std::string&>()));
  return errorText(std::string_view(value.dump()));
}

}  // namespace texts
