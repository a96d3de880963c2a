#pragma once
// The first-login dialog without a widget: its pages (the user agreement first when it must be
// accepted, then three tips), the moves between them and the agreement's acceptance; and the
// home screen's agreement check that decides whether the dialog opens. The server alone records
// an acceptance: nothing here is stored. Main-loop thread only; answers after the dialog or the
// home screen is gone are dropped.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/area/authenticator_controller.h"
#include "common/lifetime_token.h"
#include "common/observable.h"
#include "common/texts/language.h"
#include "common/texts/text_row.h"
#include "platform/failure.h"

namespace account {

enum class TipIcon { Security, Coin, SupportAgent };
enum class TipAction { SetUpAuthenticator, ConfigureMyCoins, ContactUs };

struct FirstLoginTip {
  TipIcon icon;
  const texts::TextRow* title;
  const texts::TextRow* body;
  std::optional<std::string> extraLine;  // "Support email: ..." on the last tip
  const texts::TextRow* actionLabel;
  TipAction action;
};

// The three tips in their order; the support line only for an e-mail that is not blank.
std::vector<FirstLoginTip> firstLoginTips(const texts::AppLocalizations& texts,
                                          const std::optional<std::string>& supportEmail);

// The locale sent for the company's agreement: "en", "ms", "zh" or "zh_Hant".
std::string_view agreementLocaleCode(texts::Language language);

class FirstLoginDialogController {
 public:
  struct View {
    int page = 0;
    bool agreed = false;
    bool busy = false;
    std::optional<std::string> error;
    bool operator==(const View&) const = default;
  };
  struct Actions {
    // The home screen's acceptance; `done` with its outcome. Empty: no agreement page.
    std::function<void(std::function<void(platform::Result<void>)>)> accept;
    std::function<void()> decline;
  };

  FirstLoginDialogController(const texts::AppLocalizations& texts, bool agreementRequired,
                             Actions actions);

  common::Observable<View>& view() { return view_; }
  bool agreementRequired() const { return agreementRequired_; }
  int pageCount() const { return agreementRequired_ ? 4 : 3; }
  bool onAgreementPage() const { return agreementRequired_ && view_.value().page == 0; }
  // The tip the page shows; none on the agreement page.
  std::optional<int> tipIndex() const;
  bool showsBack() const { return tipIndex().value_or(0) > 0; }
  bool onLastTip() const { return tipIndex() == 2; }

  void setAgreed(bool agreed);
  // Moves one tip on; false on the last tip (the dialog then closes).
  bool next();
  void back();
  // Sends the acceptance; nothing unless agreed and idle.
  void agree();

 private:
  const texts::AppLocalizations& texts_;
  bool agreementRequired_;
  Actions actions_;
  common::Observable<View> view_;
  common::LifetimeToken lifetime_;
};

// The answer of the home screen's agreement check.
struct AgreementDecision {
  bool required = false;
  // The company agreement's "body" as text, when one was kept and holds one.
  std::optional<std::string> companyBody;
};

// The home screen's side of the agreement: the check at its start and the acceptance. A company
// workspace reads the company's agreement (kept for the acceptance's version), any other the
// member's status; a failed check counts as not required.
class AgreementCheck {
 public:
  explicit AgreementCheck(AccountAreaServices services);
  AgreementCheck(const AgreementCheck&) = delete;
  AgreementCheck& operator=(const AgreementCheck&) = delete;

  void run(std::function<void(AgreementDecision)> done);
  // With no token nothing is sent and the acceptance counts as made.
  void accept(std::function<void(platform::Result<void>)> done);

 private:
  AccountAreaServices services_;
  std::optional<nlohmann::json> companyAgreement_;
  core::ApiCall check_;
  core::ApiCall accept_;
  common::LifetimeToken lifetime_;
};

}  // namespace account
