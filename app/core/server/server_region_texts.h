#pragma once
// The texts of the server choice and the region selector in the four languages.

#include <optional>
#include <string>
#include <string_view>

#include "common/states/locale.h"
#include "common/texts/app_localizations.h"
#include "common/texts/text_row.h"
#include "core/server/server_choice.h"
#include "core/server/server_config.h"

namespace core::server_texts {

inline constexpr texts::TextRow kRegionChanged{
    "server_region_changed", "Server region changed successfully.",
    "Rantau pelayan berjaya ditukar.", "服务器区域已成功切换。", "伺服器區域已成功切換。"};

inline constexpr texts::TextRow kServerUnavailable{
    "server_unavailable",
    "The selected server is unavailable. Your current server has not changed.",
    "Pelayan yang dipilih tidak tersedia. Pelayan semasa anda tidak berubah.",
    "所选服务器不可用，当前服务器未更改。", "所選伺服器無法使用，目前伺服器未變更。"};

inline constexpr texts::TextRow kSessionNotValidated{
    "server_session_not_validated",
    "Your session could not be validated on that server. Your current server has not changed.",
    "Sesi anda tidak dapat disahkan pada pelayan tersebut. Pelayan semasa anda tidak berubah.",
    "无法在该服务器验证您的会话，当前服务器未更改。",
    "無法在該伺服器驗證您的工作階段，目前伺服器未變更。"};

// "Try other server" while its probes run, and what it found.
inline constexpr texts::TextRow kLookingForServer{
    "server_looking_for_other", "Checking the other servers…", "Menyemak pelayan lain…",
    "正在检查其他服务器…", "正在檢查其他伺服器…"};

inline constexpr texts::TextRow kRegionChangedTo{
    "server_region_changed_to", "Server region changed successfully. Now using {region}.",
    "Rantau pelayan berjaya ditukar. Kini menggunakan {region}.",
    "服务器区域已成功切换，当前使用{region}。", "伺服器區域已成功切換，目前使用{region}。"};

inline constexpr texts::TextRow kNoServerAnswered{
    "server_none_answered", "No other server answered. Your current server has not changed.",
    "Tiada pelayan lain yang menjawab. Pelayan semasa anda tidak berubah.",
    "没有其他服务器响应，当前服务器未更改。", "沒有其他伺服器回應，目前伺服器未變更。"};

inline constexpr texts::TextRow kAutomatic{"server_region_automatic", "Automatic", "Automatik",
                                           "自动", "自動"};

inline constexpr texts::TextRow kRegion{"server_region_title", "Region", "Rantau", "区域", "區域"};

// What a failed switch says: a refused certificate by name, anything else as unavailable.
inline std::string_view failedSwitchText(const texts::AppLocalizations& texts,
                                         const std::optional<std::string>& status) {
  if (status == server_status::kCertificateRefused) return texts.text("serverCertificateUntrusted");
  return texts.text(kServerUnavailable);
}

// What "Try other server" says when it has finished: the region it moved to by its name in the
// member's language, that no other server answered, or why the one that did was not taken.
std::string switchOutcomeText(const texts::AppLocalizations& texts, const common::Locale& locale,
                              const ServerConfig& config, bool switched);

}  // namespace core::server_texts
