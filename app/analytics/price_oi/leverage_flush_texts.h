/*
 * Holds the card's wording as compile-time rows, one per phrase, with an identifier followed by
 * the English, Malay, Simplified Chinese and Traditional Chinese forms. The card's code picks a
 * form by language and, where the row has names in braces, fills them with ready-formatted text.
 * Those names are the contract between the two sides: a renamed one must change in the four forms
 * and in the call that fills it.
 */
#pragma once
// The words of the BTC Leverage Flush card in the four languages.

#include "common/texts/text_row.h"

namespace price_oi::flush_texts {

using ::texts::sharedChinese;
using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kQuestion{"leverage_flush_question", "Has the leveraged crowd given up? Not a buy signal: no bottom-calling rule passed our tests.", "Adakah orang ramai berleveraj sudah menyerah? Bukan isyarat beli: tiada peraturan meneka dasar yang lulus ujian kami.", "杠杆人群是否已经放弃？这不是买入信号：没有任何抄底规则通过我们的测试。", "槓桿人群是否已經放棄？這不是買入訊號：沒有任何抄底規則通過我們的測試。"};
inline constexpr TextRow kFlushed{"leverage_flush_flushed", "Flushed", "Dibersihkan", "已出清", "已出清"};
// The two Chinese forms are the same here because the words are written alike in both scripts, not
// because one was left untranslated.
inline constexpr TextRow kPartly{"leverage_flush_partly", "Partly flushed", "Dibersihkan sebahagian", "部分出清", "部分出清"};
inline constexpr TextRow kNotFlushed{"leverage_flush_not_flushed", "Not flushed", "Belum dibersihkan", "未出清", "未出清"};
// Also the banner for a status word the reader does not know, since that stays NoData.
inline constexpr TextRow kNoData{"leverage_flush_no_data", "No data yet", "Belum ada data", "暂无数据", "暫無資料"};
// The 3 is fixed in the wording and stands for the crowd, leverage and funding signs; {n} is the
// service's own count of those met.
inline constexpr TextRow kSigns{"leverage_flush_signs", "{n} of 3 signs", "{n} daripada 3 tanda", "3 项中 {n} 项", "3 項中 {n} 項"};
inline constexpr TextRow kMeasure{"leverage_flush_measure", "Measure", "Ukuran", "指标", "指標"};
inline constexpr TextRow kNow{"leverage_flush_now", "Now", "Kini", "当前", "目前"};
inline constexpr TextRow kDayAgo{"leverage_flush_day_ago", "24 h ago", "24 j lalu", "24 小时前", "24 小時前"};
inline constexpr TextRow kUsual{"leverage_flush_usual", "Usual (30-day median)", "Biasa (median 30 hari)", "常态（30 天中位数）", "常態（30 天中位數）"};
inline constexpr TextRow kFlushedWhen{"leverage_flush_flushed_when", "Flushed when", "Dibersihkan apabila", "出清条件", "出清條件"};
inline constexpr TextRow kSignMet{"leverage_flush_sign_met", "Sign met?", "Tanda dipenuhi?", "信号满足？", "訊號滿足？"};
inline constexpr TextRow kCrowd{"leverage_flush_crowd", "Long/short, all accounts", "Panjang/pendek, semua akaun", "多空比，全部账户", "多空比，全部帳戶"};
inline constexpr TextRow kTopAccounts{"leverage_flush_top_accounts", "Long/short, top traders' accounts", "Panjang/pendek, akaun pedagang teratas", "多空比，大户账户", "多空比，大戶帳戶"};
inline constexpr TextRow kTopPositions{"leverage_flush_top_positions", "Long/short, top traders' positions", "Panjang/pendek, posisi pedagang teratas", "多空比，大户持仓", "多空比，大戶持倉"};
inline constexpr TextRow kOpenInterest{"leverage_flush_open_interest", "Open interest (BTC)", "Kontrak terbuka (BTC)", "持仓量（BTC）", "持倉量（BTC）"};
inline constexpr TextRow kFunding{"leverage_flush_funding", "Latest funding settlement", "Penyelesaian pembiayaan terkini", "最新资金费结算", "最新資金費結算"};
// The condition of the crowd row, whose usual value is the 30-day median.
inline constexpr TextRow kAtOrBelowUsual{"leverage_flush_at_or_below_usual", "At or below usual", "Pada atau di bawah biasa", "不高于常态", "不高於常態"};
inline constexpr TextRow kForInformation{"leverage_flush_for_information", "For information", "Untuk makluman", "仅供参考", "僅供參考"};
// Here {d} is the drop that counts as a flush, while in kDropFromHigh it is the drop measured now.
inline constexpr TextRow kBelowHigh{"leverage_flush_below_high", "{d} below its 7-day high", "{d} di bawah paras tertinggi 7 hari", "低于 7 天高点 {d}", "低於 7 天高點 {d}"};
inline constexpr TextRow kZeroOrBelow{"leverage_flush_zero_or_below", "Zero or below", "Sifar atau kurang", "零或以下", "零或以下"};
// The card puts the tick before this word itself, so the forms carry none.
inline constexpr TextRow kYes{"leverage_flush_yes", "Yes", "Ya", "是", "是"};
inline constexpr TextRow kNotYet{"leverage_flush_not_yet", "Not yet", "Belum", "尚未", "尚未"};
// The Chinese forms name {h} before {d}, so the values have to be matched by name and not by
// position.
inline constexpr TextRow kDropFromHigh{"leverage_flush_drop_from_high", "{d} below 7-day high ({h})", "{d} di bawah tertinggi 7 hari ({h})", "低于 7 天高点（{h}）{d}", "低於 7 天高點（{h}）{d}"};
inline constexpr TextRow kSettlements{"leverage_flush_settlements", "Funding settlements (every 8 hours)", "Penyelesaian pembiayaan (setiap 8 jam)", "资金费结算（每 8 小时）", "資金費結算（每 8 小時）"};
// {t} is a time and {r} a funding rate; in kFooter the same {r} is a time.
inline constexpr TextRow kNext{"leverage_flush_next", "Next settlement {t} · current estimate {r}", "Penyelesaian seterusnya {t} · anggaran semasa {r}", "下次结算 {t} · 当前估计 {r}", "下次結算 {t} · 目前估計 {r}"};
inline constexpr TextRow kFooter{"leverage_flush_footer", "Checked {c} · recorded until {r}", "Disemak {c} · direkodkan hingga {r}", "检查于 {c} · 记录至 {r}", "檢查於 {c} · 記錄至 {r}"};
// clang-format on

}  // namespace price_oi::flush_texts
