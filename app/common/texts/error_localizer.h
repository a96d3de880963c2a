#pragma once
// The one place where a failure becomes a sentence for the user, in the user's language:
// the server's code first, then known server and network texts, then a bare status or a bare
// HTTP reason phrase ("Not Found"), which is worded as its status; the caller's fallback, else
// "Error", when nothing is left. Never fails.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/texts/app_localizations.h"
#include "platform/failure.h"

namespace texts {

struct ErrorContext {
  std::optional<std::string_view> fallback;  // replaces "Error" and an unknown raw text
  std::string_view siteCompanyName;          // for a refusal that names no company; when empty,
                                             // the site's own name (siteCompanyNameSource)
};

// Where every localisation finds the site's company name when its context gives none: the site
// information sets it once for the process, so no screen has to pass it. Main thread only; the
// owner clears only its own source.
using SiteCompanyNameSource = std::function<std::optional<std::string>()>;
void setSiteCompanyNameSource(const void* owner, SiteCompanyNameSource source);
void clearSiteCompanyNameSource(const void* owner);

std::string localizeErrorMessage(const AppLocalizations& texts, const platform::Failure& failure,
                                 const ErrorContext& context = {});
// A server body or notice: an object with a code (or one under "error" or "message_info").
std::string localizeErrorMessage(const AppLocalizations& texts, const nlohmann::json& value,
                                 const ErrorContext& context = {});
std::string localizeErrorMessage(const AppLocalizations& texts, std::string_view text,
                                 const ErrorContext& context = {});
inline std::string localizeErrorMessage(const AppLocalizations& texts, const char* text,
                                        const ErrorContext& context = {}) {
  return localizeErrorMessage(texts, std::string_view(text), context);
}
inline std::string localizeErrorMessage(const AppLocalizations& texts, const std::string& text,
                                        const ErrorContext& context = {}) {
  return localizeErrorMessage(texts, std::string_view(text), context);
}

}  // namespace texts
