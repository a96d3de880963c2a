/*
 * Reads the registration state, builds the three requests and runs them for the approval page.
 * Load, save and decision all pass through send, which numbers each request and lets an answer
 * replace registration_ only if no later request's answer has done so. The callers then handle
 * messages, flags and the change notice. busy_ is shared by the save and the decision, while loads
 * keep their own pair of counters.
 */
#include "company/setup/signup_approval.h"

#include <cmath>
#include <limits>
#include <utility>

#include "common/json_fields.h"
#include "common/texts/app_localizations.h"
#include "common/texts/error_localizer.h"
#include "company/setup/signup_approval_texts.h"

namespace company {
namespace {

using nlohmann::json;
namespace st = signup_texts;

constexpr char kPath[] = "/company/registration";

std::string plainText(const json& value) {
  return value.is_null() ? std::string() : common::textOrJson(value);
}

// Only a number reaches the path, truncated; a text or a number beyond the range gives none.
std::optional<std::int64_t> wholeUserId(const json& value) {
  if (value.is_number_integer()) {
    // An unsigned value above the signed maximum would wrap when converted: 18446744073709551615
    // would become -1 and name a different user in the path.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return std::nullopt;
    return value.get<std::int64_t>();
  }
  if (!value.is_number_float()) return std::nullopt;
  // Truncation goes toward zero, so 41.9 becomes 41.
  const double d = std::trunc(value.get<double>());
  // The bound lies a little below 2^63, about 9.22e18, because casting a double outside the
  // target's range is undefined. Infinity and NaN are refused here too.
  if (!std::isfinite(d) || std::fabs(d) >= 9.0e18) return std::nullopt;
  return static_cast<std::int64_t>(d);
}

}  // namespace

platform::Result<RegistrationState> readRegistrationState(const json& body) {
  if (!body.is_object())
    return std::unexpected(platform::Failure::plain("registration state is not an object"));
  RegistrationState state;
  // Compared as JSON values, so 1 and the text "true" both count as false.
  state.requiresApproval = common::memberOrNull(body, "requires_approval") == json(true);
  state.platform = common::memberOrNull(body, "platform") == json(true);
  const auto& pending = common::memberOrNull(body, "pending");
  if (pending.is_array()) {
    for (const auto& entry : pending) {
      // Counts the entries kept, so skipped non-objects do not use up the limit.
      if (state.pending.size() == kPendingSignUpLimit) break;
      if (!entry.is_object()) continue;
      // An entry without a usable user id is still listed; review refuses to act on it.
      state.pending.push_back({wholeUserId(common::memberOrNull(entry, "user_id")),
                               plainText(common::memberOrNull(entry, "name")),
                               plainText(common::memberOrNull(entry, "email"))});
    }
  }
  return state;
}

std::string pendingSignUpSubtitle(const PendingSignUp& signUp) {
  return signUp.name == signUp.email ? std::string() : signUp.name;
}

core::ApiRequest fetchSignUpApprovalRequest() {
  core::ApiRequest request;
  request.path = kPath;
  return request;
}

core::ApiRequest saveSignUpApprovalRequest(bool requiresApproval) {
  core::ApiRequest request;
  request.method = "PUT";
  request.path = kPath;
  request.body = nlohmann::ordered_json{{"requires_approval", requiresApproval}};
  return request;
}

core::ApiRequest decideSignUpRequest(std::int64_t userId, bool approve) {
  core::ApiRequest request;
  request.method = "POST";
  // User 42 approved gives "/company/registration/42/approve".
  request.path =
      std::string(kPath) + "/" + std::to_string(userId) + "/" + (approve ? "approve" : "reject");
  return request;
}

SignUpApprovalState::SignUpApprovalState(core::SessionApi api, ::texts::Language language,
                                         std::function<void(const std::string&)> message,
                                         ConfirmReject confirmReject)
    : api_(std::move(api)),
      language_(language),
      message_(std::move(message)),
      confirmReject_(std::move(confirmReject)) {}

core::ApiCall SignUpApprovalState::send(
    core::ApiRequest request,
    std::function<void(platform::Result<RegistrationState>, bool applied)> done) {
  request.shape = core::BodyShape::Object;
  // Numbered when sent, not when answered, as the order of sending decides which answer is newer.
  const auto number = ++sent_;
  return api_.call(std::move(request),
                   [this, number, done = std::move(done)](platform::Result<json> answer) {
                     if (!answer) return done(std::unexpected(std::move(answer.error())), false);
                     auto state = readRegistrationState(*answer);
                     if (!state) return done(std::move(state), false);
                     // An answer to a request sent before the one applied last is older than what
                     // shows.
                     const bool applies = number > applied_;
                     // If a load goes out as 1 and a decision as 2, and 2 is answered first,
                     // applied_ is 2. Answer 1 then fails 1 > 2 and leaves registration_ alone,
                     // but `done` still runs so that the caller can clear its flags.
                     if (applies) {
                       applied_ = number;
                       registration_ = std::move(*state);
                     }
                     // The empty state only stands for success, since the real one was moved into
                     // registration_ or dropped. Handlers have to read registration_ and not this
                     // argument.
                     done(RegistrationState{}, applies);
                   });
}

void SignUpApprovalState::fail(const platform::Failure& failure) {
  if (failure.kind == platform::Failure::Kind::Cancelled) return;
  if (message_)
    message_(::texts::localizeErrorMessage(::texts::localizationsFor(language_), failure));
}

void SignUpApprovalState::load() {
  if (!api_.signedIn()) return;
  const auto number = ++reloadsAsked_;
  loadCall_ = send(fetchSignUpApprovalRequest(),
                   [this, number](platform::Result<RegistrationState> answer, bool) {
                     // Only the newest load ends the reloading. With loads 1 and 2 under way,
                     // answer 1 leaves reloadsEnded_ at 0 and reloading() true; answer 2 sets it
                     // to 2, equal to reloadsAsked_.
                     if (number == reloadsAsked_) reloadsEnded_ = number;
                     if (!answer) {
                       // A newer load took over: it ends the loading.
                       if (answer.error().kind == platform::Failure::Kind::Cancelled) {
                         // reloading() has just turned false, which observers have to hear about
                         // even though no message is shown.
                         if (number == reloadsAsked_) changed_.notify();
                         return;
                       }
                       fail(answer.error());
                     }
                     // Cleared after a failure as well, so the progress indicator gives way to the
                     // page. Nothing sets it again; later refreshes show through reloading().
                     loading_ = false;
                     changed_.notify();
                   });
}

void SignUpApprovalState::setRequiresApproval(bool on) {
  if (!api_.signedIn() || busy_) return;
  busy_ = true;
  changed_.notify();
  writeCall_ =
      send(saveSignUpApprovalRequest(on), [this](platform::Result<RegistrationState> answer, bool) {
        // The message depends on the save having succeeded, not on whether its answer was the one
        // applied.
        if (answer) {
          if (message_) message_(std::string(st::kSaved.form(language_)));
        } else {
          fail(answer.error());
        }
        // Cleared on success and failure alike, and before the notice, so observers already see
        // the controls as free.
        busy_ = false;
        changed_.notify();
      });
}

void SignUpApprovalState::review(const PendingSignUp& signUp, bool approve) {
  if (!api_.signedIn() || busy_ || !signUp.userId) return;
  // Copied because the question may be answered long after `signUp`, a reference into the caller's
  // data, has gone or changed.
  const auto userId = *signUp.userId;
  const auto email = signUp.email;
  if (approve) return decide(userId, true, email);
  if (!confirmReject_) return;  // a rejection is never sent unasked
  // The question can outlive this object. The weak pointer expires with alive_, so a late answer
  // returns before it touches `this`.
  confirmReject_(email, [alive = std::weak_ptr<bool>(alive_), this, userId, email](bool yes) {
    if (!yes || !alive.lock()) return;
    decide(userId, false, email);
  });
}

void SignUpApprovalState::decide(std::int64_t userId, bool approve, const std::string& email) {
  // Checked again because a save or another decision may have started, or the session ended, while
  // the question was open. The rejection is then dropped without a message.
  if (!api_.signedIn() || busy_) return;
  busy_ = true;
  changed_.notify();
  writeCall_ =
      send(decideSignUpRequest(userId, approve),
           [this, approve, email](platform::Result<RegistrationState> answer, bool) {
             if (answer) {
               if (message_)
                 message_(email +
                          std::string((approve ? st::kApproved : st::kRejected).form(language_)));
             } else {
               fail(answer.error());
             }
             busy_ = false;
             changed_.notify();
           });
}

}  // namespace company
