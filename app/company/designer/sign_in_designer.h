#pragma once
// The sign-in designer's state and its protocol with the server: the first load, every edit,
// save draft, publish, reset to the standard look and the published versions. The window
// supplies the questions, the versions sheet and the messages. Main-loop thread only; answers
// after the designer is gone are dropped with its calls.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/sign_in/sign_in_design.h"
#include "account/sign_in/sign_in_theme.h"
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

struct DesignerView {
  account::DesignEnvelope envelope;
  bool loading = true;
  bool busy = false;
  std::optional<std::string> loadError;  // localised
};

// The design's two pictures; a file over its kind's limit is refused before anything is read.
enum class PictureKind { Logo, Background };
struct PictureKindRules {
  std::string_view key;  // the upload path's last segment and the controls' suffix
  std::uintmax_t largestFile = 0;
};
const PictureKindRules& pictureKindRules(PictureKind kind);
// The picker's one type group ("Pictures").
inline constexpr std::array<std::string_view, 3> kPictureMimeTypes{"image/png", "image/jpeg",
                                                                   "image/webp"};
inline constexpr std::array<std::string_view, 4> kPictureExtensions{"png", "jpg", "jpeg", "webp"};

// The sliders move in whole steps: the overlay 0 to 80 by 5, the radius 0 to 28 by 2.
inline constexpr int kOverlayStep = 5, kOverlayMax = 80;
inline constexpr int kRadiusStep = 2, kRadiusMax = 28;
// The nearest step of a slider's value, kept within 0 and `max`.
int steppedValue(double value, int step, int max);

// The roles whose colours read badly on the form's card ("text", "heading", "link", in that
// order), and "button" when filled buttons read badly: these names in every language.
std::vector<std::string> lowContrastColourRoles(const account::SignInDesign& design,
                                                const account::AppThemeColours& app);

// An element's label in the designer ("Language picker"); the key itself for an unknown one.
std::string signInElementLabel(std::string_view key, texts::Language language);
// The styles an element's picker offers: none for the elements without a style, no plain text
// for the legal links.
std::vector<account::AuthElementStyle> elementStyleChoices(std::string_view key);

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
    // The file dialog for one picture; answers its path, none when nothing was chosen.
    std::function<void(std::function<void(std::optional<std::string>)> chosen)> pickPicture{};
    // The colour dialog on an ARGB colour; answers the chosen one, none when cancelled.
    std::function<void(std::uint32_t initial,
                       std::function<void(std::optional<std::uint32_t>)> chosen)>
        pickColour{};
    // The application theme's colours now (an unset role starts from its primary).
    std::function<account::AppThemeColours()> appTheme{};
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

  // A picture chosen in the file dialog, sent when it is small enough, then set in the design
  // (kept only once the design is saved or published). Nothing while busy.
  void pickAndUploadPicture(PictureKind kind);
  // The picture cleared from the design; nothing is sent.
  void removePicture(PictureKind kind);
  // The role's colour from the colour dialog; a cancelled dialog changes nothing.
  void pickDesignColour(account::ColourRole role);
  void clearDesignColour(account::ColourRole role);
  account::AppThemeColours appTheme() const;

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
  void upload(PictureKind kind, const std::string& path);
  void changed();

  Services services_;
  Window window_;
  DesignerView view_;
  core::ApiCall call_;
  core::ApiCall historyCall_;
  common::LifetimeToken lifetime_;
};

}  // namespace company
