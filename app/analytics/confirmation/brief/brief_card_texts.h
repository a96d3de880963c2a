#pragma once
// The Market Brief card's own words in the four languages (its frame's shared ones, Refresh,
// Retry, Timeframe, Last refreshed and the panel title, are the dashboard's data-card texts).

#include <array>

#include "common/texts/text_row.h"

namespace confirmation::brief_card_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kSubtitle{"brief_card_subtitle", "See what requires attention, then review the supporting evidence before making an independent decision.", "Lihat perkara yang memerlukan perhatian, kemudian semak bukti sokongan sebelum membuat keputusan sendiri.", "先查看需要关注的内容，再审阅支持证据，然后独立做出决定。", "先查看需要關注的內容，再審閱支持證據，然後獨立做出決定。"};
inline constexpr TextRow kExplore{"brief_card_explore", "Explore", "Teroka", "探索", "探索"};
inline constexpr TextRow kExploreLabel{"brief_card_explore_label", "Explore evidence", "Teroka bukti", "探索证据", "探索證據"};
inline constexpr TextRow kRefreshFailed{"brief_card_refresh_failed", "The latest Market Brief could not be refreshed. Previously loaded evidence remains visible.", "Ringkasan Pasaran terkini tidak dapat dimuat semula. Bukti yang dimuatkan sebelum ini masih kelihatan.", "无法刷新最新的市场简报。之前加载的证据仍然可见。", "無法重新整理最新的市場簡報。先前載入的證據仍然可見。"};
inline constexpr TextRow kDisclaimer{"brief_card_disclaimer", "Evidence from the app's widgets, not trading advice.", "Bukti daripada widget aplikasi, bukan nasihat dagangan.", "证据来自应用内的组件，并非交易建议。", "證據來自應用程式內的元件，並非交易建議。"};
inline constexpr TextRow kViewAllAlerts{"brief_card_view_all_alerts", "View all alerts", "Lihat semua amaran", "查看全部提醒", "查看全部提醒"};
// clang-format on

inline constexpr std::array<const TextRow*, 6> kAll = {
    &kSubtitle, &kExplore, &kExploreLabel, &kRefreshFailed, &kDisclaimer, &kViewAllAlerts};

}  // namespace confirmation::brief_card_texts
