/*
 * Holds the fixed wording of the alert screens as compile-time rows, each a key followed by its
 * English, Malay, simplified Chinese and traditional Chinese text. A row can be used directly,
 * while the frequency rows are also reached through frequencyLabel and frequencyLine, which map
 * the enum to a name and to an explanation. kAll points at every row, so a new row must be added
 * there too or code that walks the list will miss it. Sentences around a value are split into a
 * Before and an After row, and the spaces at the split belong to the texts.
 */
#pragma once
// The words of the price alert screens, the alert rows and the RSI-divergence card, in the four
// languages. Texts with a number are written as the words before it and after it.

#include <array>

#include "alerts/price/price_alert_record.h"
#include "common/texts/text_row.h"

namespace alerts::price_alert_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kAllAlerts{"price_alerts_all", "All alerts", "Semua amaran", "全部提醒", "全部提醒"};
// For a rising alert, whose target counts as reached at or above it; kFallsTo names the other
// side, at or below.
inline constexpr TextRow kRisesTo{"price_alert_rises_to", "Price rises to", "Harga naik ke", "价格涨到", "價格漲到"};
inline constexpr TextRow kFallsTo{"price_alert_falls_to", "Price falls to", "Harga turun ke", "价格跌到", "價格跌到"};
inline constexpr TextRow kDecrease{"price_alert_decrease", "Decrease price", "Kurangkan harga", "降低价格", "降低價格"};
inline constexpr TextRow kIncrease{"price_alert_increase", "Increase price", "Naikkan harga", "提高价格", "提高價格"};
// With 25 in between, this and kFarAwayAfter read "This price is 25% away from the current price."
// The percent sign is in the second half, so the caller puts in the bare number. The Chinese rows
// name the current price before the number, so the halves cannot be reworded one at a time.
inline constexpr TextRow kFarAwayBefore{"price_alert_far_before", "This price is ", "Harga ini ", "该价格距离当前价格 ", "該價格距離目前價格 "};
inline constexpr TextRow kFarAwayAfter{"price_alert_far_after", "% away from the current price. Please double-check it.", "% jauh daripada harga semasa. Sila semak semula.", "%，请再次确认。", "%，請再次確認。"};
// The limit itself is not in the text: 10 in between gives "Up to 10 alerts per coin."
inline constexpr TextRow kLimitBefore{"price_alert_limit_before", "Up to ", "Sehingga ", "每个币种最多 ", "每個幣種最多 "};
inline constexpr TextRow kLimitAfter{"price_alert_limit_after", " alerts per coin.", " amaran bagi setiap syiling.", " 个提醒。", " 個提醒。"};
// priceAlertReached counts a price equal to the target as reached in both directions, so an alert
// set at the current price would be met at once.
inline constexpr TextRow kSamePrice{"price_alert_same_price", "Enter a price above or below the current price.", "Masukkan harga di atas atau di bawah harga semasa.", "请输入高于或低于当前价格的价格。", "請輸入高於或低於目前價格的價格。"};
inline constexpr TextRow kDuplicate{"price_alert_duplicate", "An active alert with this price already exists.", "Amaran aktif dengan harga ini sudah wujud.", "已存在该价格的有效提醒。", "已存在該價格的有效提醒。"};
inline constexpr TextRow kFrequency{"price_alert_frequency", "Frequency", "Kekerapan", "频率", "頻率"};
inline constexpr TextRow kFrequencyLine{"price_alert_frequency_line", "How often the alert may fire.", "Berapa kerap amaran boleh dicetuskan.", "提醒可触发的频率。", "提醒可觸發的頻率。"};
// Also the label of a stored frequency the client does not recognise, since
// parsePriceAlertFrequency reads unknown text as once.
inline constexpr TextRow kOnce{"price_alert_once", "Once only", "Sekali sahaja", "仅一次", "僅一次"};
inline constexpr TextRow kDaily{"price_alert_daily", "Once a day", "Sekali sehari", "每天一次", "每天一次"};
inline constexpr TextRow kEveryTime{"price_alert_every_time", "Every time", "Setiap kali", "每次", "每次"};
inline constexpr TextRow kOnceLine{"price_alert_once_line", "Fires once, then switches off.", "Dicetuskan sekali, kemudian dimatikan.", "触发一次后关闭。", "觸發一次後關閉。"};
// The bracket tells which day is meant: a day in the member's timezone, not in the service's.
inline constexpr TextRow kDailyLine{"price_alert_daily_line", "Fires at most once a day (your timezone).", "Dicetuskan paling banyak sekali sehari (zon waktu anda).", "每天最多触发一次（按您的时区）。", "每天最多觸發一次（按您的時區）。"};
// Moving back is the condition that matters. By this wording a rising alert at 100 fires once
// while the price goes 101, 102, 103, and again only after it has dropped below 100 and returned.
inline constexpr TextRow kEveryTimeLine{"price_alert_every_time_line", "Fires each time the price reaches the level again after moving back.", "Dicetuskan setiap kali harga mencapai paras itu semula selepas berundur.", "价格回撤后每次再次到达该价位时触发。", "價格回撤後每次再次到達該價位時觸發。"};
inline constexpr TextRow kCreate{"price_alert_create", "Create alert", "Cipta amaran", "创建提醒", "建立提醒"};
// Price alerts belong to the account, so any of the member's devices may check them; kRsiChecked
// promises less, naming only this device.
inline constexpr TextRow kNote{"price_alert_note", "Alerts are saved to your account and checked while the app is open on any of your devices.", "Amaran disimpan dalam akaun anda dan disemak semasa aplikasi dibuka pada mana-mana peranti anda.", "提醒保存在您的账户中，并在您任一设备上打开应用时检查。", "提醒儲存在您的帳戶中，並在您任一裝置上開啟應用程式時檢查。"};
inline constexpr TextRow kCurrentAlerts{"price_alert_current_alerts", "Current alerts", "Amaran semasa", "当前提醒", "目前提醒"};
inline constexpr TextRow kDeleteAll{"price_alert_delete_all", "Delete all", "Padam semua", "全部删除", "全部刪除"};
// The languages split at different places: English has a word on both sides of the value, while
// Malay has all its words before it and only the question mark after.
inline constexpr TextRow kDeleteAllBefore{"price_alert_delete_all_before", "Delete all ", "Padam semua amaran ", "删除全部 ", "刪除全部 "};
inline constexpr TextRow kDeleteAllAfter{"price_alert_delete_all_after", " alerts?", "?", " 提醒？", " 提醒？"};
inline constexpr TextRow kNoCoinAlerts{"price_alert_none_for_coin", "No alerts for this coin yet.", "Belum ada amaran untuk syiling ini.", "此币种暂无提醒。", "此幣種暫無提醒。"};
inline constexpr TextRow kCreated{"price_alert_created", "Alert created", "Amaran dicipta", "提醒已创建", "提醒已建立"};
inline constexpr TextRow kNotSaved{"price_alert_not_saved", "Could not save the alert. Please try again.", "Amaran tidak dapat disimpan. Sila cuba lagi.", "无法保存提醒，请重试。", "無法儲存提醒，請重試。"};
inline constexpr TextRow kNoPriceAlerts{"price_alert_none", "No price alerts yet.", "Belum ada amaran harga.", "暂无价格提醒。", "暫無價格提醒。"};
// With 3 in between this reads "Fired 3×" in English and "已触发 3 次" in Chinese, where the space
// before the last word comes from kFiredAfter.
inline constexpr TextRow kFiredBefore{"price_alert_fired_before", "Fired ", "Dicetuskan ", "已触发 ", "已觸發 "};
inline constexpr TextRow kFiredAfter{"price_alert_fired_after", "×", "×", " 次", " 次"};
inline constexpr TextRow kDeleteAlert{"price_alert_delete", "Delete alert", "Padam amaran", "删除提醒", "刪除提醒"};
inline constexpr TextRow kRsiTitle{"rsi_divergence_alerts_title", "RSI divergence alerts", "Amaran divergens RSI", "RSI 背离提醒", "RSI 背離提醒"};
// The RSI period, the 5–22 candle gap and the 70, 30 and 50 levels are typed into all four texts.
// Nothing here ties them to the code that finds divergences, so a change of those rules has to be
// repeated in each language.
inline constexpr TextRow kRsiLine{"rsi_divergence_alerts_line", "Alert me when an RSI divergence forms on this coin: RSI(14) peaks 5–22 candles apart, the first beyond 70 or 30, without RSI touching 50 in between.", "Maklumkan saya apabila divergens RSI terbentuk pada syiling ini: puncak RSI(14) berjarak 5–22 lilin, yang pertama melepasi 70 atau 30, tanpa RSI menyentuh 50 di antaranya.", "当此币种出现 RSI 背离时提醒我：RSI(14) 两个峰值相隔 5–22 根K线，第一个超过 70 或 30，其间 RSI 未触及 50。", "當此幣種出現 RSI 背離時提醒我：RSI(14) 兩個峰值相隔 5–22 根K線，第一個超過 70 或 30，其間 RSI 未觸及 50。"};
// The measured shares and the candle counts are literal text in four languages and must change
// together. The two failure rates belong to different cases: 1 in 4 when confirmed after the
// candle closes, 4 in 10 when confirmed before it does.
inline constexpr TextRow kRsiCaution{"rsi_divergence_alerts_caution", "A pattern, not a forecast. In our test (48 coins, Jun–Dec 2026) the price went the divergence's way only about half the time. It is confirmed 1 candle after the peak, so about 1 in 4 stop being valid within the next 4 candles (about 4 in 10 when confirmed early, before that candle closes) (the chart then drops the mark). Use it as a heads-up and check your own levels.", "Satu corak, bukan ramalan. Dalam ujian kami (48 syiling, Jun–Dis 2026) harga bergerak mengikut arah divergens hanya kira-kira separuh masa. Ia disahkan 1 lilin selepas puncak, jadi kira-kira 1 daripada 4 tidak lagi sah dalam 4 lilin berikutnya (kira-kira 4 daripada 10 apabila disahkan awal, sebelum lilin itu ditutup) (carta kemudian membuang tandanya). Gunakannya sebagai isyarat awal dan semak paras anda sendiri.", "这是形态，不是预测。在我们的测试中（48 个币种，2026 年 6–12 月），价格只有约一半时间朝背离方向运行。它在峰值后 1 根K线确认，因此约 4 个中有 1 个会在随后 4 根K线内失效（提前确认、即该K线收盘前确认时约 10 个中有 4 个）（图表随后会移除标记）。请将其作为提醒，并自行检查关键价位。", "這是形態，不是預測。在我們的測試中（48 個幣種，2026 年 6–12 月），價格只有約一半時間朝背離方向運行。它在峰值後 1 根K線確認，因此約 4 個中有 1 個會在隨後 4 根K線內失效（提前確認、即該K線收盤前確認時約 10 個中有 4 個）（圖表隨後會移除標記）。請將其作為提醒，並自行檢查關鍵價位。"};
inline constexpr TextRow kRsiChecked{"rsi_divergence_alerts_checked", "Checked on your device at each candle close while the app is running.", "Disemak pada peranti anda pada setiap penutupan lilin semasa aplikasi berjalan.", "应用运行时，在您的设备上于每根K线收盘时检查。", "應用程式執行時，在您的裝置上於每根K線收盤時檢查。"};
inline constexpr TextRow kRsiNotSaved{"rsi_divergence_alert_not_saved", "The divergence alert could not be saved. Please try again.", "Amaran divergens tidak dapat disimpan. Sila cuba lagi.", "无法保存背离提醒，请重试。", "無法儲存背離提醒，請重試。"};
inline constexpr TextRow kCancel{"price_alert_cancel", "Cancel", "Batal", "取消", "取消"};
// The same dash in every language, kept as a row so that a missing price is shown through the same
// type as the other texts.
inline constexpr TextRow kNoPrice{"price_alert_no_price", "-", "-", "-", "-"};
inline constexpr TextRow kDistance{"price_alert_distance", "Distance from the current price", "Jarak daripada harga semasa", "与当前价格的距离", "與目前價格的距離"};
// clang-format on

inline constexpr auto kAll = std::to_array<const TextRow*>(
    {&kAllAlerts,      &kRisesTo,       &kFallsTo,       &kDecrease,
     &kIncrease,       &kFarAwayBefore, &kFarAwayAfter,  &kLimitBefore,
     &kLimitAfter,     &kSamePrice,     &kDuplicate,     &kFrequency,
     &kFrequencyLine,  &kOnce,          &kDaily,         &kEveryTime,
     &kOnceLine,       &kDailyLine,     &kEveryTimeLine, &kCreate,
     &kNote,           &kCurrentAlerts, &kDeleteAll,     &kDeleteAllBefore,
     &kDeleteAllAfter, &kNoCoinAlerts,  &kCreated,       &kNotSaved,
     &kNoPriceAlerts,  &kFiredBefore,   &kFiredAfter,    &kDeleteAlert,
     &kRsiTitle,       &kRsiLine,       &kRsiCaution,    &kRsiChecked,
     &kRsiNotSaved,    &kCancel,        &kNoPrice,       &kDistance});

// The result refers to a row with static storage, so it stays valid for the whole run.
constexpr const TextRow& frequencyLabel(PriceAlertFrequency frequency) {
  switch (frequency) {
    case PriceAlertFrequency::daily:
      return kDaily;
    case PriceAlertFrequency::everyTime:
      return kEveryTime;
    // once leaves the switch instead of returning, so it shares the final return with a value
    // outside the enum. Without a default label, compilers can still warn when a new frequency is
    // not handled.
    case PriceAlertFrequency::once:
      break;
  }
  return kOnce;
}

// Goes with frequencyLabel: both must map a frequency to the same choice, or a name would stand
// beside another's explanation.
constexpr const TextRow& frequencyLine(PriceAlertFrequency frequency) {
  switch (frequency) {
    case PriceAlertFrequency::daily:
      return kDailyLine;
    case PriceAlertFrequency::everyTime:
      return kEveryTimeLine;
    case PriceAlertFrequency::once:
      break;
  }
  return kOnceLine;
}

}  // namespace alerts::price_alert_texts
