#pragma once
// The words only the background service shows: the notification of a new application alert.
// Its price-alert and RSI-divergence notices are the foreground monitors' own.

#include <array>
#include <string>
#include <utility>

#include "common/texts/language.h"
#include "common/texts/text_row.h"

namespace alerts::background::background_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kNewAppAlert{"data_sync_new_app_alert", "A new application alert is available.", "Makluman aplikasi baharu tersedia.", "有新的应用提醒。", "有新的應用程式提醒。"};
// clang-format on

inline constexpr std::array<const TextRow*, 1> kAll = {&kNewAppAlert};

}  // namespace alerts::background::background_texts

namespace alerts::background {

// (title, body): the application's name over the sentence in `language`.
inline std::pair<std::string, std::string> appAlertNotificationText(const std::string& appName,
                                                                    texts::Language language) {
  return {appName, std::string(background_texts::kNewAppAlert.form(language))};
}

}  // namespace alerts::background
