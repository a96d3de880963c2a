/*
 * Holds constant rows and no code that runs: a key, then English, Malay, Simplified Chinese and
 * Traditional Chinese. Rows with names in braces are filled in forecast_registry.cc, so those
 * names must be the same there and in all four languages. A new row also has to be entered in
 * kAllRows at the end.
 */
#pragma once
// The forecast registry's own words in the four languages: its title, its entry in the Systems
// menu, the explanation, the counts line and the lines of a coin's card. The labels of the codes
// are the forecast's (forecast_texts.h).

#include "common/texts/text_row.h"

namespace forecast::registry_texts {

using ::texts::sharedChinese;
using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"forecast_registry_title", "Forecast registry", "Daftar ramalan", "预测模型登记", "預測模型登記"};
inline constexpr TextRow kEntrySubtitle{"forecast_registry_entry_subtitle", "Active models, versions, drift and alerts", "Model aktif, versi, hanyutan dan amaran", "活跃模型、版本、漂移与警报", "活躍模型、版本、漂移與警報"};
// sharedChinese takes a single Chinese text, which fits because these characters are the same in
// both scripts. Wording that differs between them needs the five-field form.
inline constexpr TextRow kRecentVersions = sharedChinese("forecast_registry_recent_versions", "Recent versions", "Versi terkini", "最近版本");
inline constexpr TextRow kEvents = sharedChinese("forecast_registry_events", "Events", "Peristiwa", "事件");
// The limits (every 6 hours, 1-2 inputs, 3 or more) are plain words here, not values filled in, so
// changing one means editing all four texts.
inline constexpr TextRow kExplanation{"forecast_registry_explanation", "Each coin's active model per horizon, its recent versions and drift checks (every 6 hours). Input shift: 1-2 inputs differ from training this week (no alert). Input drift: 3 or more, or too many out-of-range inputs. Performance drift: live forecasts underperform the baseline. Administrators and SubAdmins are alerted when drift starts or ends and when a horizon gains or loses PROMISING.", "Model aktif setiap syiling bagi setiap tempoh, versi terkininya dan semakan hanyutan (setiap 6 jam). Anjakan input: 1-2 input berbeza daripada latihan minggu ini (tiada amaran). Hanyutan input: 3 atau lebih, atau terlalu banyak input di luar julat. Hanyutan prestasi: ramalan langsung berprestasi lebih rendah daripada garis dasar. Pentadbir dan SubAdmin diberi amaran apabila hanyutan bermula atau berakhir dan apabila sesuatu tempoh mendapat atau kehilangan PROMISING.", "每个币种在各周期的当前模型、最近版本和漂移检查（每 6 小时一次）。输入偏移：本周有 1-2 个输入与训练时不同（不发警报）。输入漂移：3 个或更多，或超出范围的输入过多。表现漂移：实时预测表现不及基线。漂移开始或结束、以及某周期获得或失去 PROMISING 时，会提醒管理员和子管理员。", "每個幣種在各週期的目前模型、最近版本和漂移檢查（每 6 小時一次）。輸入偏移：本週有 1-2 個輸入與訓練時不同（不發警報）。輸入漂移：3 個或更多，或超出範圍的輸入過多。表現漂移：即時預測表現不及基線。漂移開始或結束、以及某週期獲得或失去 PROMISING 時，會提醒管理員和子管理員。"};
inline constexpr TextRow kUnavailable{"forecast_registry_unavailable", "Unavailable", "Tidak tersedia", "不可用", "無法使用"};
inline constexpr TextRow kNoModels{"forecast_registry_no_models", "No trained models yet.", "Belum ada model terlatih.", "尚无已训练的模型。", "尚無已訓練的模型。"};
// PROMISING stays in Latin capitals in each language because it is the grade's code, the one
// registryHorizonView compares with.
inline constexpr TextRow kCounts{"forecast_registry_counts", "{promising} PROMISING · {drift} drifting · {horizons} horizons", "{promising} PROMISING · {drift} hanyut · {horizons} tempoh", "{promising} 个 PROMISING · {drift} 个漂移 · {horizons} 个周期", "{promising} 個 PROMISING · {drift} 個漂移 · {horizons} 個週期"};
// {version} is the shortened version id; {trained} is the time as sent, or the missing mark when
// there is none.
inline constexpr TextRow kActiveLine{"forecast_registry_active", "Active {version} · Trained {trained}", "Aktif {version} · Dilatih {trained}", "当前 {version} · 训练于 {trained}", "目前 {version} · 訓練於 {trained}"};
inline constexpr TextRow kHeldOutSkill{"forecast_registry_held_out_skill", "Held-out skill: Brier {brier} · MAE {mae}", "Kemahiran ketepikan: Brier {brier} · MAE {mae}", "留出技能：Brier {brier} · MAE {mae}", "保留技能：Brier {brier} · MAE {mae}"};
// {heldOut} is spelled with a capital O, as in registryHorizonView. The three places stay even
// when a number is missing, since the missing mark fills the gap.
inline constexpr TextRow kTargets{"forecast_registry_targets", "Independent targets: train {train} · calibration {calibration} · held-out {heldOut}", "Sasaran bebas: latihan {train} · penentukuran {calibration} · ketepikan {heldOut}", "独立目标：训练 {train} · 校准 {calibration} · 留出 {heldOut}", "獨立目標：訓練 {train} · 校準 {calibration} · 保留 {heldOut}"};
inline constexpr TextRow kInputs{"forecast_registry_inputs", "Inputs: {inputs}", "Input: {inputs}", "输入：{inputs}", "輸入：{inputs}"};
// Goes into {inputs} of kInputs when a horizon lists none, which then reads "Inputs: Candles
// only".
inline constexpr TextRow kCandlesOnly{"forecast_registry_candles_only", "Candles only", "Lilin sahaja", "仅K线", "僅K線"};
// Drawn only for a horizon whose answer has a `retained_from` value.
inline constexpr TextRow kKeptFrom = sharedChinese("forecast_registry_kept_from", "Kept from {version}", "Dikekalkan daripada {version}", "沿用自 {version}");
// {checks} is one text, already joined with " · ", so two checks A and B read "Failing checks: A ·
// B".
inline constexpr TextRow kFailingChecks{"forecast_registry_failing_checks", "Failing checks: {checks}", "Semakan gagal: {checks}", "未通过的检查：{checks}", "未通過的檢查：{checks}"};
// Has no words of its own: {status} is the translated drift label and only the colon differs,
// full-width in Chinese.
inline constexpr TextRow kDriftedInputs{"forecast_registry_drifted_inputs", "{status}: {inputs}", "{status}: {inputs}", "{status}：{inputs}", "{status}：{inputs}"};
// Stands as the only event line of a coin without events, so that list is not left empty.
inline constexpr TextRow kNoEvents{"forecast_registry_no_events", "No registry events yet.", "Belum ada peristiwa daftar.", "尚无登记事件。", "尚無登記事件。"};
// clang-format on

// Every row above, for the completeness test.
inline constexpr const TextRow* kAllRows[] = {
    &kTitle,       &kEntrySubtitle, &kRecentVersions, &kEvents,        &kExplanation, &kUnavailable,
    &kNoModels,    &kCounts,        &kActiveLine,     &kHeldOutSkill,  &kTargets,     &kInputs,
    &kCandlesOnly, &kKeptFrom,      &kFailingChecks,  &kDriftedInputs, &kNoEvents,
};

}  // namespace forecast::registry_texts
