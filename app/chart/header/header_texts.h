/*
 * Holds the wording of the header group as constant rows, each an id followed by the English,
 * Malay, Simplified Chinese and Traditional Chinese forms in that order. Callers pick a form by
 * language, as the tour does with form(language). Rows with names in braces are templates that
 * must be filled before display. The list at the end points at the rows, and its fixed size has to
 * grow with each new one: too small a size does not compile, too large a one leaves null pointers
 * at its end.
 */
#pragma once
// The texts of the chart's header and menus, the indicator row and dialog, the tab bar, the
// text input dialog and the tour, in the four languages.

#include <array>

#include "common/texts/text_row.h"

namespace chart::header_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kSymbol{"chart_header_symbol", "Symbol", "Simbol", "交易对", "交易對"};
inline constexpr TextRow kSelectTimeframe{"chart_header_select_timeframe", "Select timeframe", "Pilih jangka masa", "选择周期", "選擇週期"};
inline constexpr TextRow kFilterAndSort{"chart_header_filter_sort", "Filter and sort", "Tapis dan isih", "筛选与排序", "篩選與排序"};
inline constexpr TextRow kPriceAlerts{"chart_header_price_alerts", "Price alerts", "Amaran harga", "价格提醒", "價格提醒"};
// Both Chinese forms are the same here, yet each is written out: the forms are told apart by
// position, so a left-out string would shift the ones after it.
inline constexpr TextRow kMore{"chart_header_more", "More", "Lagi", "更多", "更多"};
// The tour's panels text quotes this label in each language, so a new wording here has to be
// carried over there.
inline constexpr TextRow kEditPanels{"chart_header_edit_panels", "Edit panels", "Sunting panel", "编辑面板", "編輯面板"};
inline constexpr TextRow kShare{"chart_header_share", "Share", "Kongsi", "分享", "分享"};
inline constexpr TextRow kIndicators{"chart_indicators", "Indicators", "Penunjuk", "指标", "指標"};
inline constexpr TextRow kDone{"chart_indicators_done", "Done", "Selesai", "完成", "完成"};
inline constexpr TextRow kChartStyle{"chart_indicators_style", "Chart style", "Gaya carta", "图表风格", "圖表風格"};
// The limit of 20 is written into the sentence in all four languages rather than filled in, so it
// does not follow kMaxShortcuts in the preset code; a new limit means rewriting each form.
inline constexpr TextRow kIndicatorsIntro{"chart_indicators_intro", "Turn indicators on or off. Pin up to 20 as shortcuts in the row above the chart; your shortcuts follow your account to every device.", "Hidupkan atau matikan penunjuk. Sematkan sehingga 20 sebagai pintasan di baris atas carta; pintasan anda mengikut akaun anda ke setiap peranti.", "开启或关闭指标。最多可将 20 个固定为图表上方一行中的快捷方式；您的快捷方式会随账户同步到每台设备。", "開啟或關閉指標。最多可將 20 個釘選為圖表上方一列中的捷徑；您的捷徑會隨帳戶同步到每台裝置。"};
inline constexpr TextRow kGroupTrend{"chart_indicators_group_trend", "Trend", "Arah aliran", "趋势", "趨勢"};
inline constexpr TextRow kGroupMomentum{"chart_indicators_group_momentum", "Momentum", "Momentum", "动能", "動能"};
inline constexpr TextRow kGroupVolume{"chart_indicators_group_volume", "Volume and order flow", "Volum dan aliran pesanan", "成交量与订单流", "成交量與訂單流"};
inline constexpr TextRow kGroupDerivatives{"chart_indicators_group_derivatives", "Derivatives", "Derivatif", "衍生品", "衍生品"};
inline constexpr TextRow kShowAsShortcut{"chart_indicators_pin", "Show as a shortcut", "Tunjukkan sebagai pintasan", "显示为快捷方式", "顯示為捷徑"};
// The label's place differs by language: English and Malay put it at the end after a space, the
// Chinese forms join it directly to the verb. With the label MACD the English form reads "Sign in
// to use MACD". The name in braces stays untranslated, because a filling by name has to find the
// same one in each form.
inline constexpr TextRow kSignInToUse{"chart_indicator_sign_in", "Sign in to use {label}", "Log masuk untuk menggunakan {label}", "登录后使用{label}", "登入後使用{label}"};
// Names the indicator outright and has no placeholder, so it fits liquidity alone; another
// indicator with such a lock would need its own row.
inline constexpr TextRow kLiquidityLocked{"chart_indicator_liquidity_locked", "Liquidity is a Premium/VIP feature.", "Kecairan ialah ciri Premium/VIP.", "流动性为 Premium/VIP 功能。", "流動性為 Premium/VIP 功能。"};
// The tour's zoom text describes the same Ctrl and wheel gesture, so a change to the gesture
// touches both rows.
inline constexpr TextRow kWheelHint{"chart_wheel_hint", "Wheel scrolls to the panels · Ctrl + wheel zooms", "Roda menatal ke panel · Ctrl + roda mengezum", "滚轮滚动到面板 · Ctrl + 滚轮缩放", "滾輪捲動到面板 · Ctrl + 滾輪縮放"};
inline constexpr TextRow kTabOptions{"chart_tab_options", "Tab options", "Pilihan tab", "标签页选项", "分頁選項"};
inline constexpr TextRow kCloseTab{"chart_tab_close_named", "Close {label}", "Tutup {label}", "关闭{label}", "關閉{label}"};
// The words in brackets are a promise to the member: the copy keeps the coin but has indicators of
// its own. Sharing one indicator set between the copies would make the text untrue.
inline constexpr TextRow kDuplicateTab{"chart_tab_duplicate", "Duplicate (same coin, own indicators)", "Pendua (syiling sama, penunjuk sendiri)", "复制（同一币种，独立指标）", "複製（同一幣種，獨立指標）"};
inline constexpr TextRow kRenameTab{"chart_tab_rename", "Rename", "Namakan semula", "重命名", "重新命名"};
inline constexpr TextRow kCloseMenu{"chart_tab_close_menu", "Close", "Tutup", "关闭", "關閉"};
inline constexpr TextRow kCancel{"chart_dialog_cancel", "Cancel", "Batal", "取消", "取消"};
inline constexpr TextRow kSave{"chart_dialog_save", "Save", "Simpan", "保存", "儲存"};
inline constexpr TextRow kTourZoomTitle{"chart_tour_zoom_title", "Zoom and move", "Zum dan gerak", "缩放与移动", "縮放與移動"};
inline constexpr TextRow kTourZoomBody{"chart_tour_zoom_body", "Ctrl + mouse wheel zooms the chart. Drag it sideways to look back in time.", "Ctrl + roda tetikus mengezum carta. Seret ke sisi untuk melihat masa lalu.", "Ctrl + 鼠标滚轮缩放图表。左右拖动可回看历史。", "Ctrl + 滑鼠滾輪縮放圖表。左右拖曳可回看歷史。"};
inline constexpr TextRow kTourAlertsTitle{"chart_tour_alerts_title", "Price alerts and sharing", "Amaran harga dan perkongsian", "价格提醒与分享", "價格提醒與分享"};
// The ⋯ sign stands for the More menu, which holds the share entry. The text shows the sign and
// not the word, so a new icon for that menu calls for new text in each language.
inline constexpr TextRow kTourAlertsBody{"chart_tour_alerts_body", "Tap the bell to be alerted when this coin reaches a price. ⋯ shares a picture of the chart.", "Ketik loceng untuk dimaklumkan apabila syiling ini mencapai sesuatu harga. ⋯ berkongsi gambar carta.", "点按铃铛，在此币种到达某个价格时收到提醒。⋯ 可分享图表图片。", "點按鈴鐺，在此幣種到達某個價格時收到提醒。⋯ 可分享圖表圖片。"};
inline constexpr TextRow kTourPanelsTitle{"chart_tour_panels_title", "Panels", "Panel", "面板", "面板"};
// Quotes the label of kEditPanels after ⋯ ›, for example "Sunting panel" in Malay and "编辑面板" in
// Simplified Chinese. The member looks for these words in the menu, so both rows must change
// together. The ⤢ and ⠿ signs likewise have to match what the panels show.
inline constexpr TextRow kTourPanelsBody{"chart_tour_panels_body", "Indicators such as MACD and RSI open as panels below the chart. ⤢ opens a panel full screen; hold ⠿⤢ to move it, or use ⋯ › Edit panels.", "Penunjuk seperti MACD dan RSI dibuka sebagai panel di bawah carta. ⤢ membuka panel skrin penuh; tahan ⠿⤢ untuk memindahkannya, atau guna ⋯ › Sunting panel.", "MACD、RSI 等指标以面板形式显示在图表下方。⤢ 全屏打开面板；按住 ⠿⤢ 可移动面板，或使用 ⋯ › 编辑面板。", "MACD、RSI 等指標以面板形式顯示在圖表下方。⤢ 全螢幕開啟面板；按住 ⠿⤢ 可移動面板，或使用 ⋯ › 編輯面板。"};
inline constexpr TextRow kTourSkip{"chart_tour_skip", "Skip", "Langkau", "跳过", "略過"};
inline constexpr TextRow kTourNext{"chart_tour_next", "Next", "Seterusnya", "下一步", "下一步"};
inline constexpr TextRow kTourGotIt{"chart_tour_got_it", "Got it", "Faham", "知道了", "知道了"};
// Comes last in the list below although another row is declared after it; the list does not follow
// the declarations, so a row must not be looked up by its position.
inline constexpr TextRow kActiveTab{"chart_tab_active", "Active tab", "Tab aktif", "当前标签页", "目前分頁"};
// The words around the two numbers differ by language, so code has to fill the template and not
// join the numbers itself. The first of three steps gives "1 daripada 3" in Malay and "第 1 步，共 3
// 步" in Simplified Chinese.
inline constexpr TextRow kTourCounter{"chart_tour_counter", "{step} of {count}", "{step} daripada {count}", "第 {step} 步，共 {count} 步", "第 {step} 步，共 {count} 步"};
// clang-format on

inline constexpr std::array<const TextRow*, 37> kAll = {&kSymbol,
                                                        &kSelectTimeframe,
                                                        &kFilterAndSort,
                                                        &kPriceAlerts,
                                                        &kMore,
                                                        &kEditPanels,
                                                        &kShare,
                                                        &kIndicators,
                                                        &kDone,
                                                        &kChartStyle,
                                                        &kIndicatorsIntro,
                                                        &kGroupTrend,
                                                        &kGroupMomentum,
                                                        &kGroupVolume,
                                                        &kGroupDerivatives,
                                                        &kShowAsShortcut,
                                                        &kSignInToUse,
                                                        &kLiquidityLocked,
                                                        &kWheelHint,
                                                        &kTabOptions,
                                                        &kCloseTab,
                                                        &kDuplicateTab,
                                                        &kRenameTab,
                                                        &kCloseMenu,
                                                        &kCancel,
                                                        &kSave,
                                                        &kTourZoomTitle,
                                                        &kTourZoomBody,
                                                        &kTourAlertsTitle,
                                                        &kTourAlertsBody,
                                                        &kTourPanelsTitle,
                                                        &kTourPanelsBody,
                                                        &kTourSkip,
                                                        &kTourNext,
                                                        &kTourGotIt,
                                                        &kTourCounter,
                                                        &kActiveTab};

}  // namespace chart::header_texts
