#pragma once
// A shadow book's details in the four languages: the guard split, the trigger funnel and the
// comparison with the control book. Templates hold {trades}, {open}, {opened}, {candidates},
// {pairs}, {first} or {lead} where the value goes; the word orders differ by language.

#include "common/texts/text_row.h"

namespace macd::shadow_details_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kGuardBlock{"shadow_guard_block", "Guard would block", "Pengawal akan sekat", "保护会拦截", "保護會攔截"};
inline constexpr TextRow kGuardAllow{"shadow_guard_allow", "Guard would allow", "Pengawal akan benarkan", "保护会放行", "保護會放行"};
inline constexpr TextRow kGuardAverage{"shadow_guard_average", "Avg R", "Purata R", "平均 R", "平均 R"};
inline constexpr TextRow kTradesOpen{"shadow_trades_open", "{trades} ({open} open)", "{trades} ({open} terbuka)", "{trades} ({open} 持仓)", "{trades} ({open} 持倉)"};
inline constexpr TextRow kFunnelOpened{"shadow_funnel_opened", "{opened} of {candidates} triggers opened", "{opened} daripada {candidates} pencetus dibuka", "{candidates} 次触发中开仓 {opened} 次", "{candidates} 次觸發中開倉 {opened} 次"};
inline constexpr TextRow kBlockedBy{"shadow_blocked_by", "Blocked by", "Disekat oleh", "拦截原因", "攔截原因"};
inline constexpr TextRow kVersusControl{"shadow_versus_control", "vs control", "berbanding kawalan", "对比对照组", "對比對照組"};
inline constexpr TextRow kNoSharedMoves{"shadow_no_shared_moves", "no shared moves yet", "belum ada pergerakan dikongsi", "尚无共同行情", "尚無共同行情"};
inline constexpr TextRow kEnteredFirst{"shadow_entered_first", "entered first {first} of {pairs}", "masuk dahulu {first} daripada {pairs}", "{pairs} 次中先入场 {first} 次", "{pairs} 次中先進場 {first} 次"};
inline constexpr TextRow kMedianLead{"shadow_median_lead", "median lead {lead} min", "pendahuluan median {lead} min", "中位领先 {lead} 分钟", "中位領先 {lead} 分鐘"};
// clang-format on

}  // namespace macd::shadow_details_texts
