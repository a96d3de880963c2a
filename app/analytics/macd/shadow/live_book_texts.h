/*
 * Holds the editor's wording as compile-time rows: a lookup key, then the English, Malay,
 * Simplified Chinese and Traditional Chinese texts. The position alone decides the language, so a
 * new or changed row must keep that order. Placeholders must be spelled alike in all four texts of
 * a row.
 */
#pragma once
// The live-book editor's texts in the four languages: the editor, its confirmation and its
// message. Templates hold {who}, {when} or {names} where the value goes. The title is the
// card's "Live books" (shadow_texts.h).

#include "common/texts/text_row.h"

namespace macd::live_book_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kDefaultBadge{"live_book_default", "Default", "Lalai", "默认", "預設"};
inline constexpr TextRow kAdminBadge{"live_book_admin", "Set by Administrator", "Ditetapkan oleh Pentadbir", "由管理员设置", "由管理員設定"};
// The limits and the one-minute delay are written out in the text, with no placeholder, so a
// change to any of these rules means editing all four languages.
inline constexpr TextRow kExplanation{"live_book_explanation",
    "The ticked books place the simulated trades automatically, side by side. They share one account: one open trade per coin, the total open-trade limit and the same-direction limit. At most one MACD preset book can be live, because it also drives the live MACD alerts. A change applies to new entries within about a minute; open trades keep the rules they were opened with.",
    "Buku yang ditanda membuat dagangan simulasi secara automatik, seiring antara satu sama lain. Buku-buku ini berkongsi satu akaun: satu dagangan terbuka bagi setiap koin, had jumlah dagangan terbuka dan had dagangan searah. Paling banyak satu buku pratetap MACD boleh menjadi langsung, kerana buku itu juga menggerakkan amaran MACD langsung. Perubahan berkuat kuasa pada kemasukan baharu dalam masa kira-kira seminit; dagangan terbuka kekal dengan peraturan semasa ia dibuka.",
    "勾选的账本会并行自动下模拟交易。它们共用一个账户：每个币种最多一笔持仓中的交易，并共用持仓总数上限和同方向上限。最多只能有一个 MACD 预设账本设为实盘，因为它同时驱动实盘 MACD 提醒。更改约在一分钟内对新的开仓生效；持仓中的交易沿用开仓时的规则。",
    "勾選的帳本會並行自動下模擬交易。它們共用一個帳戶：每個幣種最多一筆持倉中的交易，並共用持倉總數上限和同方向上限。最多只能有一個 MACD 預設帳本設為實盤，因為它同時驅動實盤 MACD 提醒。變更約在一分鐘內對新的進場生效；持倉中的交易沿用開倉時的規則。"};
// The values are placed by name, not by position, which lets a language move them: the Chinese
// texts put {who} inside the phrase.
inline constexpr TextRow kChangedBy{"live_book_changed_by", "Changed by {who} · {when}", "Ditukar oleh {who} · {when}", "由 {who} 更改 · {when}", "由 {who} 變更 · {when}"};
inline constexpr TextRow kSave{"live_book_save", "Save", "Simpan", "保存", "儲存"};
// Repeats the word of `kDefaultBadge` in each language, so the button and the badge should change
// together.
inline constexpr TextRow kUseDefault{"live_book_use_default", "Use default", "Guna lalai", "使用默认", "使用預設"};
inline constexpr TextRow kClose{"live_book_close", "Close", "Tutup", "关闭", "關閉"};
inline constexpr TextRow kConfirmTitle{"live_book_confirm_title", "Change the live books?", "Ubah buku langsung?", "更改实盘账本？", "更改實盤帳本？"};
// {names} appears once in each language. The closing words about open trades repeat a promise made
// in `kExplanation`, so the two need to stay in agreement.
inline constexpr TextRow kConfirmText{"live_book_confirm_text",
    "New simulated trades will follow {names}. Users see trades from this strategy from now on; open trades are not changed.",
    "Dagangan simulasi baharu akan mengikut {names}. Pengguna melihat dagangan daripada strategi ini mulai sekarang; dagangan terbuka tidak diubah.",
    "新的模拟交易将跟随 {names}。从现在起，用户看到的是此策略的交易；持仓中的交易不会改变。",
    "新的模擬交易將跟隨 {names}。從現在起，使用者看到的是此策略的交易；持倉中的交易不會變更。"};
// Both Chinese columns hold the same word, yet both are needed, as the row has one text for each
// language.
inline constexpr TextRow kCancel{"live_book_cancel", "Cancel", "Batal", "取消", "取消"};
inline constexpr TextRow kConfirm{"live_book_confirm", "Confirm", "Sahkan", "确认", "確認"};
// This message has no placeholder and can be shown as it stands.
inline constexpr TextRow kUpdated{"live_book_updated", "Live books updated", "Buku langsung dikemas kini", "实盘账本已更新", "實盤帳本已更新"};
// An open editor after a reload that brought no live-book answer.
inline constexpr TextRow kUnavailable{"live_book_unavailable", "The live-book choice could not be loaded. Refresh the card to try again.", "Pilihan buku langsung tidak dapat dimuatkan. Segar semula kad untuk mencuba lagi.", "无法载入实盘账本设置。请刷新卡片后重试。", "無法載入實盤帳本設定。請重新整理卡片後重試。"};
// clang-format on

}  // namespace macd::live_book_texts
