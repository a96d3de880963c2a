/*
 * Reduces one sign-in answer to plain values the controller can act on. routeOf picks one
 * alternative of SignInRoute, routeMessage later turns the routes that end in a text into that
 * text, and applySignInTenant, signInOf and firstLoginTipsOf read the answer of a completed
 * sign-in. No state is kept here; the one thing written is the session passed to
 * applySignInTenant.
 */
#include "account/sign_in/sign_in_answer.h"

#include "account/sign_in/sign_in_texts.h"
#include "common/json_fields.h"
#include "common/texts/error_localizer.h"
#include "core/session/session_values.h"

namespace account {
namespace {

using common::memberOrNull;
using common::memberText;

// Only the JSON value true sets a sign-in flag.
bool isTrue(const nlohmann::json& answer, const char* member) {
  return common::flagOr(answer, member, false);
}

std::string fill(const texts::AppLocalizations& texts, const texts::TextRow& row,
                 const std::string& company) {
  const texts::TextParam params[] = {{"company", company}};
  return texts::fillPlaceholders(texts.text(row), params);
}

}  // namespace

SignInRoute routeOf(const nlohmann::json& answer) {
  if (!answer.is_object()) return route::Detail{};
  // The key's presence alone decides, so {"access_token": null} is SignedIn too, and signInOf is
  // the step that then fails. A token also outranks every flag after it.
  if (answer.contains("access_token")) return route::SignedIn{};
  if (isTrue(answer, "totp_setup_required"))
    return route::TotpSetup{memberText(answer, "otpauth_uri").value_or(""),
                            memberText(answer, "setup_token").value_or("")};
  // Set-up is tested before this, so an answer with both two-factor flags true goes to TotpSetup.
  // A missing text becomes an empty string and doesn't change the route.
  if (isTrue(answer, "totp_required"))
    return route::TotpVerify{memberText(answer, "challenge_token").value_or("")};
  if (isTrue(answer, "approval_pending")) return route::ApprovalPending{};
  if (isTrue(answer, "join_available"))
    return route::JoinOffer{memberText(answer, "company").value_or(""),
                            memberText(answer, "join_token").value_or("")};
  if (isTrue(answer, "join_pending"))
    return route::JoinPending{memberText(answer, "company").value_or("")};
  return route::Detail{memberOrNull(answer, "detail")};
}

void applySignInTenant(core::SessionState& session, const nlohmann::json& answer) {
  // Every field is assigned, so a member the answer lacks also replaces the earlier tenant's
  // value: without "tenant_type" the type becomes PERSONAL, and without "tenant_role" the role is
  // emptied.
  session.update([&](core::SessionState::Fields& f) {
    f.tenantId = common::jsonInt(memberOrNull(answer, "tenant_id"));
    f.tenantName = common::normalizeWhitespace(memberOrNull(answer, "tenant_name"));
    f.tenantType = memberText(answer, "tenant_type").value_or("PERSONAL");
    f.tenantRole = memberText(answer, "tenant_role");
    f.corpId = common::normalizeWhitespace(memberOrNull(answer, "corp_id"));
    f.tenants.clear();
  });
}

platform::Result<core::SessionState::SignIn> signInOf(const nlohmann::json& answer,
                                                      const std::string& email, bool rememberMe) {
  return core::SessionState::signInOfAnswer(answer, email, rememberMe);
}

FirstLoginTipsArgs firstLoginTipsOf(const nlohmann::json& answer) {
  return {isTrue(answer, "show_first_login_tips"), memberText(answer, "support_email")};
}

std::string detailMessageText(const texts::AppLocalizations& texts, const nlohmann::json& detail,
                              std::string_view fallback) {
  const texts::ErrorContext context{fallback, {}};
  // front() is undefined on an empty list, so emptiness is tested first. [{"msg": "A"}, {"msg":
  // "B"}] gives the localiser "A"; an empty list or a list of plain strings is handed over whole.
  if (detail.is_array() && !detail.empty() && detail.front().is_object()) {
    return texts::localizeErrorMessage(texts, memberOrNull(detail.front(), "msg"), context);
  }
  return texts::localizeErrorMessage(texts, detail, context);
}

std::optional<std::string> routeMessage(const texts::AppLocalizations& texts,
                                        const SignInRoute& route) {
  namespace t = sign_in_texts;
  if (std::holds_alternative<route::ApprovalPending>(route))
    return std::string(texts.text("accountPendingApproval"));
  if (const auto* pending = std::get_if<route::JoinPending>(&route))
    return fill(texts, t::kJoinPending, pending->company);
  if (const auto* detail = std::get_if<route::Detail>(&route))
    return detailMessageText(texts, detail->detail, texts.text(t::kLoginFailed));
  // SignedIn, TotpSetup, TotpVerify and JoinOffer end up here, as they lead to a page or a
  // question.
  return std::nullopt;
}

}  // namespace account
