#pragma once
// The sign-in designer's state and its protocol with the server: the first load, every edit,
// save draft, publish, reset to the standard look and the published versions. The window
// supplies the questions, the versions sheet and the messages. Main-loop thread only; answers
// after the designer is gone are dropped with its calls.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/sign_in/sign_in_design.h"
#include "common/lifetime_token.h"
#include "common/states/locale_state.h"
#include "common/texts/app_localizations.h"
#include "common/texts/language.h"
#include "core/server/site_info_state.h"
#include "core/session/session_api.h"
#include "core/session/session_state.h"

namespace company {

// The versions sheet lists at most this many, however many the server sends.
inline constexpr std::size_t kMaxShownVersions = 50;

struct PublishedVersion {
  std::int64_t id = 0;
  std::int64_t version = 0;
  account::SignInDesign design;
  nlohmann::json publishedAt;
  std::optional<std::string> publishedBy;
  std::string action;
  std::optional<std::int64_t> restoredFromVersion;
  bool live = false;
};

struct PublishedVersions {
  std::vector<PublishedVersion> versions;
  std::int64_t kept = 0;  // how many versions the server keeps
};

// A history answer; "limit" missing or null counts the versions received.
PublishedVersions parsePublishedVersions(const nlohmann::json& answer);
// The row's second line: a reset, else where it was restored from; "" for neither.
std::string versionOriginLine(const PublishedVersion& version, texts::Language language);

// The design with its title in `localeTag` set; a blank title removes it (the page then shows
// the product's name).
account::SignInDesign withDesignTitle(const account::SignInDesign& design,
                                      const std::string& localeTag, std::string_view title);

struct DesignerView {
  account::DesignEnvelope envelope;
  bool loading = true;
  bool busy = false;
  std::optional<std::string> loadError;  // localised
};

// Members who sign in only with Google would be locked out by a hidden Google button.
bool showsGoogleOnlyWarning(const DesignerView& view);

class SignInDesigner {
 public:
  struct Services {
    core::SessionApi api;
    common::LocaleState& locale;
    core::SiteInfoState& siteInfo;
  };
  struct Window {
    // Asks; answers yes only for Confirm.
    std::function<void(std::string question, std::function<void(bool)> answer)> confirm;
    // Shows the versions; answers the one to load, none when closed without a choice.
    std::function<void(const PublishedVersions&,
                       std::function<void(std::optional<PublishedVersion>)> chosen)>
        chooseVersion;
    std::function<void(std::string)> showMessage;
    std::function<void()> changed;
  };

  SignInDesigner(Services services, Window window);

  const DesignerView& view() const { return view_; }
  const account::SignInDesign& design() const { return view_.envelope.design; }
  // History and Reset once the first load has ended and nothing writes.
  bool actionsEnabled() const { return !view_.loading && !view_.busy; }
  // Save draft and Publish only after a load that succeeded: after a failure the held design is
  // the standard one, and storing it would replace the server's draft.
  bool storeEnabled() const { return actionsEnabled() && !view_.loadError; }

  void load();
  void applyDesignEdit(account::SignInDesign design);
  // `to` is an index in the order after the element was taken out.
  void moveDesignElement(std::size_t from, std::size_t to);
  // Replaces the element with the same key; the others keep their places.
  void replaceDesignElement(const account::SignInElement& element);

  void saveOrPublish(bool publish);
  void resetToStandard();
  void openPublishedVersions();

 private:
  const texts::AppLocalizations& texts() const { return services_.locale.localizations(); }
  texts::Language language() const { return texts().language(); }
  bool hasToken() const { return services_.api.session().fields().token.has_value(); }
  // Applies a designer answer, or shows why it cannot; false then.
  bool applyAnswer(const platform::Result<nlohmann::json>& answer);
  void fail(const platform::Failure& failure);
  void store(bool publish);
  void restore(const PublishedVersion& version);
  void storePublishedDesign();
  void changed();

  Services services_;
  Window window_;
  DesignerView view_;
  core::ApiCall call_;
  core::ApiCall historyCall_;
  common::LifetimeToken lifetime_;
};

}  // namespace company
