/*
 * Takes the member out of a company workspace: gathers the facts for the dialog, asks, proves the
 * identity, posts the request and turns the answer into a session change and a message.
 * LeaveCompanyFlow drives the steps and allows one run at a time through running_, which has to be
 * reset wherever a run ends. leaveCompany does the server and session part, knows nothing of the
 * window and reports its outcome through done.
 */
#include "account/area/leave_company.h"

#include <array>
#include <memory>
#include <utility>

#include "account/area/account_area_requests.h"
#include "account/area/account_area_texts.h"
#include "common/text_utilities.h"
#include "common/texts/error_localizer.h"
#include "common/texts/server_date_format.h"
#include "core/session/workspaces.h"

namespace account {

namespace t = area_texts;
using nlohmann::json;

// Without a companyOnly flag, a single COMPANY record gives true, and a second company or a
// PERSONAL record gives false. With the flag true, one COMPANY plus one PERSONAL still gives true:
// the flag replaces the personal check but not the count.
bool isOnlyCompany(const std::vector<core::TenantRecord>& tenants) {
  if (tenants.empty()) return false;
  int companies = 0;
  bool anyPersonal = false;
  std::optional<bool> companyOnly;
  for (const auto& tenant : tenants) {
    companies += tenant.tenantType == "COMPANY";
    anyPersonal = anyPersonal || tenant.tenantType == "PERSONAL";
    if (!companyOnly && tenant.companyOnly) companyOnly = tenant.companyOnly;
  }
  if (companyOnly) return *companyOnly && companies < 2;
  return !anyPersonal && companies < 2;
}

std::string formatMembershipDate(std::chrono::system_clock::time_point when,
                                 const std::string& localeTag) {
  // Parts of a millisecond are cut off: 1500.9 ms becomes 1500.
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
  return texts::formatLocalDate(millis, localeTag, "yMMMd");
}

std::optional<std::string> membershipEndNoticeOf(const json& offer,
                                                 const texts::AppLocalizations& texts,
                                                 const std::string& localeTag) {
  if (!offer.is_object()) return std::nullopt;
  const auto active = offer.find("premium_access_active");
  if (active == offer.end() || !active->is_boolean() || !active->get<bool>()) return std::nullopt;
  // The general word stands in when the group's name is missing, not a string or blank.
  std::string group(texts.text(t::kMembershipWord));
  if (const auto name = offer.find("current_group_name");
      name != offer.end() && name->is_string() &&
      !common::trimText(name->get<std::string>()).empty())
    group = name->get<std::string>();
  std::optional<std::chrono::system_clock::time_point> expiry;
  if (const auto at = offer.find("premium_expires_at"); at != offer.end() && at->is_string())
    expiry = parseServerDateTime(at->get<std::string>());
  const auto source = offer.find("premium_seat_source");
  const bool memberPaid = source != offer.end() && source->is_string() &&
                          source->get<std::string>() == "MEMBER_PAYMENT";
  // The dated sentence needs both a member payment and an expiry. For another seat source the date
  // is left out even when the offer has one.
  if (memberPaid && expiry)
    return texts::fillPlaceholders(
        texts.text(t::kMembershipEndsPaid),
        std::array{texts::TextParam("group", group),
                   texts::TextParam("date", formatMembershipDate(*expiry, localeTag))});
  return texts::fillPlaceholders(texts.text(t::kMembershipEnds),
                                 std::array{texts::TextParam("group", group)});
}

core::ApiCall leaveCompany(const core::SessionApi& api, std::optional<std::string> password,
                           std::optional<std::string> reauthToken,
                           const texts::AppLocalizations& texts,
                           std::function<void(platform::Result<LeaveCompanyOutcome>)> done) {
  auto& session = api.session();
  // done has already run when the empty call is returned here, so a caller must be ready for an
  // outcome before it has stored the call.
  if (!api.signedIn() || session.fields().tenantType != "COMPANY") {
    done(LeaveCompanyOutcome::notInCompany);
    return {};
  }
  // The lambda refers to the session, hence the check of the session's own lifetime. The failure
  // text is copied now, so texts need not outlive the request.
  return postLeaveCompany(
      api, password, reauthToken,
      [&session, client = api.client(), done = std::move(done), alive = session.lifetime(),
       missing =
           std::string(texts.text(t::kWorkspaceTokenMissing))](platform::Result<json> answer) {
        if (alive.expired()) return;
        if (!answer) {
          done(std::unexpected(std::move(answer.error())));
          return;
        }
        auto flag = [&](const char* key) {
          const auto found = answer->find(key);
          return found != answer->end() && found->is_boolean() && found->get<bool>();
        };
        // The order matters when both flags are true: the deletion is reported. The outcome waits
        // until the session has been cleared.
        for (const auto& [key, outcome] :
             {std::pair{"account_deleted", LeaveCompanyOutcome::accountDeleted},
              std::pair{"signed_out", LeaveCompanyOutcome::signedOut}}) {
          if (!flag(key)) continue;
          session.clearSession(true, [done, outcome] { done(outcome); });
          return;
        }
        // With neither flag the member moves to another workspace, which needs a new token. The
        // check comes before the session is touched, so an answer without a token leaves it as it
        // was.
        const auto token = answer->find("access_token");
        if (token == answer->end() || !token->is_string() || token->get<std::string>().empty()) {
          done(std::unexpected(platform::Failure::plain(missing)));
          return;
        }
        session.adoptWorkspaceAnswer(
            *answer, [&session, client, done, alive](platform::Result<void> adopted) {
              if (alive.expired()) return;
              if (!adopted) {
                done(std::unexpected(std::move(adopted.error())));
                return;
              }
              // The result of this refresh is ignored: the new workspace is already adopted, so a
              // failed refresh still reports switched.
              core::revalidateTenants(session, client, [done](platform::Result<void>) {
                done(LeaveCompanyOutcome::switched);
              });
            });
      });
}

LeaveCompanyFlow::LeaveCompanyFlow(AccountAreaServices services, BrowserServices browser,
                                   std::string localeTag, Window window)
    : services_(std::move(services)),
      localeTag_(std::move(localeTag)),
      window_(std::move(window)),
      confirmation_(std::move(browser), services_.api, services_.locale) {}

void LeaveCompanyFlow::start() {
  if (running_) return;
  running_ = true;
  // Clears what an earlier run found, so that a failed offer cannot leave the previous notice in
  // the dialog.
  provider_.reset();
  notice_.reset();
  const bool signedIn = services_.api.signedIn();
  // Both answers are counted before either request starts. If each request added one, an immediate
  // first answer would bring the count to 0 and open the dialog without the second.
  awaiting_ = signedIn ? 2 : 0;
  if (!signedIn) {
    openDialog();
    return;
  }
  auto arrived = [this] {
    if (--awaiting_ == 0) openDialog();
  };
  confirmation_.prepare([this, arrived](std::optional<std::string> provider) {
    provider_ = std::move(provider);
    arrived();
  });
  offer_ =
      fetchPremiumOffer(services_.api, std::nullopt,
                        [this, arrived, alive = lifetime_.watch()](platform::Result<json> answer) {
                          if (alive.expired()) return;
                          // A failed offer only means no notice.
                          if (answer) notice_ = membershipEndNoticeOf(*answer, texts(), localeTag_);
                          arrived();
                        });
}

void LeaveCompanyFlow::openDialog() {
  LeaveDialogArgs args{.provider = provider_,
                       .membershipNotice = notice_,
                       .onlyCompany = isOnlyCompany(services_.session.fields().tenants)};
  if (!window_.confirm) {
    running_ = false;
    return;
  }
  window_.confirm(
      std::move(args), [this, alive = lifetime_.watch()](std::optional<std::string> password) {
        if (alive.expired()) return;
        // No value means cancelled and lets a new run start; an empty string is a value and goes
        // on to the proof.
        if (!password) {
          running_ = false;
          return;
        }
        confirmation_.prove(provider_, *password,
                            [this, alive](std::expected<IdentityProof, BrowserFailure> proof) {
                              if (alive.expired()) return;
                              proved(std::move(proof));
                            });
      });
}

void LeaveCompanyFlow::proved(std::expected<IdentityProof, BrowserFailure> proof) {
  if (!proof) {
    finished(std::unexpected(std::move(proof.error().failure)));
    return;
  }
  // One of the two is filled, never both. Anything but a PasswordProof is read as a
  // ReauthTokenProof, and std::get throws on a further kind, so a new kind of proof needs its own
  // branch.
  std::optional<std::string> password;
  std::optional<std::string> reauthToken;
  if (const auto* typed = std::get_if<PasswordProof>(&*proof))
    password = typed->password;
  else
    reauthToken = std::get<ReauthTokenProof>(*proof).reauthToken;
  // leaveCompany watches the session's lifetime, this lambda the flow's; either may be gone first.
  leave_ = leaveCompany(
      services_.api, std::move(password), std::move(reauthToken), texts(),
      [this, alive = lifetime_.watch()](platform::Result<LeaveCompanyOutcome> outcome) {
        if (alive.expired()) return;
        finished(std::move(outcome));
      });
}

void LeaveCompanyFlow::finished(platform::Result<LeaveCompanyOutcome> outcome) {
  // Reset before the window is called, so that a callback can start a new run.
  running_ = false;
  auto show = [this](const texts::TextRow& row) {
    if (window_.showMessage) window_.showMessage(std::string(texts().text(row)));
  };
  if (!outcome) {
    if (window_.showMessage)
      window_.showMessage(texts::localizeErrorMessage(texts(), outcome.error()));
    return;
  }
  switch (*outcome) {
    case LeaveCompanyOutcome::switched:
      show(t::kLeftCompany);
      if (window_.closeHub) window_.closeHub();
      return;
    case LeaveCompanyOutcome::notInCompany:
      show(t::kNotInCompany);
      return;
    // In both cases the session has been cleared, so the text goes along to the sign-in page
    // instead of through showMessage.
    case LeaveCompanyOutcome::accountDeleted:
    case LeaveCompanyOutcome::signedOut:
      if (window_.toSignIn)
        window_.toSignIn(std::string(texts().text(*outcome == LeaveCompanyOutcome::accountDeleted
                                                      ? t::kLeftAccountDeleted
                                                      : t::kLeftSignedOut)));
      return;
  }
}

}  // namespace account
