#pragma once
// The company's public information without its widgets: the Contact Us address and the three
// legal links of "Support & legal", and the public Telegram link of the Telegram groups page.
// Both write /company/public-info; after a save the site information takes the saved keys.
// Neither form saves before a load succeeded: a save never replaces what it never read.
// Main-loop thread only; answers after a state is gone are dropped with it.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/observable.h"
#include "common/texts/language.h"
#include "core/rest/api_client.h"
#include "core/server/site_info_state.h"
#include "core/session/session_api.h"
#include "platform/failure.h"

namespace company {

inline constexpr std::array<std::string_view, 4> kSupportKeys{"support_email", "privacy_url",
                                                              "terms_url", "account_deletion_url"};
inline constexpr std::array<std::string_view, 3> kTelegramKeys{"telegram_url", "telegram_title",
                                                               "telegram_description"};

using SupportValues = std::array<std::string, 4>;
using TelegramValues = std::array<std::string, 3>;

// Every value by its text form, a missing one empty.
SupportValues supportValuesOf(const nlohmann::json& info);
TelegramValues telegramValuesOf(const nlohmann::json& info);

// The PUT body: the four support values trimmed, then the three Telegram values when given.
nlohmann::ordered_json publicInfoBody(const SupportValues& support,
                                      const std::optional<TelegramValues>& telegram);

class PublicInfoState {
 public:
  enum class Form { Support, Telegram };
  PublicInfoState(Form form, core::SessionApi api, core::SiteInfoState& site,
                  ::texts::Language language, std::function<void(const std::string&)> message);
  PublicInfoState(const PublicInfoState&) = delete;
  PublicInfoState& operator=(const PublicInfoState&) = delete;

  // Nothing without a session: the form keeps its progress indicator.
  void load();
  // The support form sends `support`; the Telegram form sends `telegram` with the support values
  // as last loaded. Nothing before a load succeeded or while saving.
  void save(const SupportValues& support, const TelegramValues& telegram);

  const SupportValues& support() const { return support_; }
  const TelegramValues& telegram() const { return telegram_; }
  bool loading() const { return loading_; }
  bool saving() const { return saving_; }
  bool loaded() const { return loaded_; }
  const std::optional<std::string>& loadError() const { return loadError_; }
  // Bumped whenever an answer replaced the values: the fields take them again.
  std::uint64_t applied() const { return applied_; }

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  void apply(const nlohmann::json& info);

  Form form_;
  core::SessionApi api_;
  core::SiteInfoState& site_;
  ::texts::Language language_;
  std::function<void(const std::string&)> message_;
  SupportValues support_{};
  TelegramValues telegram_{};
  bool loading_ = true, saving_ = false, loaded_ = false;
  std::optional<std::string> loadError_;
  std::uint64_t applied_ = 0;
  common::ChangeNotifier changed_;
  core::ApiCall loadCall_, saveCall_;
};

}  // namespace company
