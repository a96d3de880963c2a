#pragma once
// Sign-up approval without its widgets: the registration state the server answers every call
// with, the three calls, and the page state that shows the last applied answer. Answers apply in
// the order their requests were sent: an answer to a request older than the one applied last is
// dropped, so a refresh that overlapped a decision never brings a decided sign-up back. A busy
// flag keeps one save or decision in flight; loads are not held back by it. Main-loop thread
// only; answers after the state is gone are dropped with it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/observable.h"
#include "common/texts/language.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "platform/failure.h"

namespace company {

// Pending sign-ups are read up to this many.
inline constexpr std::size_t kPendingSignUpLimit = 500;

struct PendingSignUp {
  std::optional<std::int64_t> userId;  // none: no whole number was sent, nothing can be decided
  std::string name;                    // plain text as sent, empty when absent
  std::string email;
};

struct RegistrationState {
  bool requiresApproval = false;
  bool platform = false;
  std::vector<PendingSignUp> pending;
};

// A body that is not an object is a failure.
platform::Result<RegistrationState> readRegistrationState(const nlohmann::json& body);

// The card's subtitle: the name, unless it is empty or the e-mail again.
std::string pendingSignUpSubtitle(const PendingSignUp& signUp);

core::ApiRequest fetchSignUpApprovalRequest();
core::ApiRequest saveSignUpApprovalRequest(bool requiresApproval);
core::ApiRequest decideSignUpRequest(std::int64_t userId, bool approve);

class SignUpApprovalState {
 public:
  // `message` shows a short message in place of the one showing; `confirmReject` asks about the
  // e-mail and answers true only for "Reject".
  using ConfirmReject = std::function<void(const std::string& email, std::function<void(bool)>)>;
  SignUpApprovalState(core::SessionApi api, ::texts::Language language,
                      std::function<void(const std::string&)> message, ConfirmReject confirmReject);
  SignUpApprovalState(const SignUpApprovalState&) = delete;
  SignUpApprovalState& operator=(const SignUpApprovalState&) = delete;

  // Nothing without a session: the page keeps its progress indicator.
  void load();
  void setRequiresApproval(bool on);
  void review(const PendingSignUp& signUp, bool approve);

  const RegistrationState& registration() const { return registration_; }
  bool loading() const { return loading_; }
  // A load runs (the first or a refresh).
  bool reloading() const { return reloadsAsked_ != reloadsEnded_; }
  bool busy() const { return busy_; }
  ::texts::Language language() const { return language_; }

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  // Sends `request`; its answer applies unless a later request's answer already did.
  core::ApiCall send(core::ApiRequest request,
                     std::function<void(platform::Result<RegistrationState>, bool applied)> done);
  void decide(std::int64_t userId, bool approve, const std::string& email);
  void fail(const platform::Failure& failure);

  core::SessionApi api_;
  ::texts::Language language_;
  std::function<void(const std::string&)> message_;
  ConfirmReject confirmReject_;
  RegistrationState registration_;
  bool loading_ = true;
  bool busy_ = false;
  std::uint64_t sent_ = 0, applied_ = 0;
  std::uint64_t reloadsAsked_ = 0, reloadsEnded_ = 0;
  common::ChangeNotifier changed_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // Last: their answers reach the members above.
  core::ApiCall loadCall_;
  core::ApiCall writeCall_;
};

}  // namespace company
