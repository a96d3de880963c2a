#pragma once
// The company app's icon without its widgets: what the server says of it (an icon or none, the
// app ID, the site address), the icon's bytes, the upload of a chosen PNG of at most 1 MiB and
// the removal. The icon is read to 2 MiB and shown only when its bytes are a PNG.
// Main-loop thread only.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/observable.h"
#include "common/texts/language.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"

namespace company {

inline constexpr std::size_t kAppIconLimit = 1'048'576;
inline constexpr std::size_t kAppIconReadLimit = 2 * 1024 * 1024;

struct AppIconInfo {
  bool hasIcon = false;
  std::optional<std::string> appId;
  std::optional<std::string> siteUrl;
};

AppIconInfo readAppIconInfo(const nlohmann::json& body);
// The eight bytes every PNG starts with.
bool looksLikePng(const std::string& bytes);

class AppIconState {
 public:
  AppIconState(core::SessionApi api, ::texts::Language language,
               std::function<void(const std::string&)> message);
  AppIconState(const AppIconState&) = delete;
  AppIconState& operator=(const AppIconState&) = delete;

  void load();
  // The chosen file's name and bytes; more than kAppIconLimit bytes sends nothing.
  void upload(const std::string& fileName, std::string bytes);
  void remove();

  const AppIconInfo& info() const { return info_; }
  // A PNG's bytes, or none.
  const std::optional<std::string>& icon() const { return icon_; }
  bool loading() const { return loading_; }
  bool busy() const { return busy_; }

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  void fail(const platform::Failure& failure);
  void finishLoad(AppIconInfo info, std::optional<std::string> icon);

  core::SessionApi api_;
  ::texts::Language language_;
  std::function<void(const std::string&)> message_;
  AppIconInfo info_;
  std::optional<std::string> icon_;
  bool loading_ = true, busy_ = false;
  common::ChangeNotifier changed_;
  core::ApiCall loadCall_, actionCall_;
};

}  // namespace company
