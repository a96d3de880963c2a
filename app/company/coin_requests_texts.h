/*
 * Holds one constant row per phrase: a key, then the English, Malay, Simplified Chinese and
 * Traditional Chinese forms, in that order. The forms are positional, so a swapped pair compiles
 * and shows the wrong language. Some rows are whole phrases, while others are fragments that
 * coin_requests.cc joins to a symbol or a reason.
 */
#pragma once
// The words of the coin requests page in the four languages.

#include "common/texts/text_row.h"

namespace company::coin_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"coin_request_title", "Request a coin", "Minta syiling", "申请币种", "申請幣種"};
inline constexpr TextRow kIntro{"coin_request_intro", "For a coin we don't list yet. A Platform Administrator reviews it, and you get an alert when it's decided.", "Untuk syiling yang belum kami senaraikan. Pentadbir Platform akan menyemaknya, dan anda menerima amaran apabila ia diputuskan.", "适用于我们尚未上架的币种。平台管理员会审核，决定后您会收到提醒。", "適用於我們尚未上架的幣種。平台管理員會審核，決定後您會收到提醒。"};
inline constexpr TextRow kSymbolLabel{"coin_request_symbol_label", "Coin Symbol (e.g. BTC)", "Simbol Syiling (cth. BTC)", "币种代码（如 BTC）", "幣種代碼（如 BTC）"};
inline constexpr TextRow kSymbolHint{"coin_request_symbol_hint", "e.g. BTC", "cth. BTC", "如 BTC", "如 BTC"};
inline constexpr TextRow kNoteLabel{"coin_request_note_label", "Why (optional)", "Sebab (pilihan)", "原因（可选）", "原因（選填）"};
inline constexpr TextRow kSend{"coin_request_send", "Send request", "Hantar permintaan", "发送申请", "送出申請"};
inline constexpr TextRow kYourRequests{"coin_request_yours", "Your requests", "Permintaan anda", "您的申请", "您的申請"};
inline constexpr TextRow kNone{"coin_request_none", "No coin requests.", "Tiada permintaan syiling.", "没有币种申请。", "沒有幣種申請。"};
inline constexpr TextRow kRefresh{"coin_request_refresh", "Refresh", "Muat semula", "刷新", "重新整理"};
// This row and the next two follow the symbol directly, so each form begins with a space: "BTC"
// gives "BTC is already requested."
inline constexpr TextRow kAlready{"coin_request_already", " is already requested.", " sudah diminta.", " 已申请过。", " 已申請過。"};
inline constexpr TextRow kAdded{"coin_request_added", " was added. You can add it to your coins now.", " telah ditambah. Anda boleh menambahnya ke syiling anda sekarang.", " 已上架，现在可以添加到您的币种。", " 已上架，現在可以加入您的幣種。"};
inline constexpr TextRow kRequested{"coin_request_requested", " requested. You'll get an alert when it's decided.", " diminta. Anda akan menerima amaran apabila ia diputuskan.", " 已申请，决定后您会收到提醒。", " 已申請，決定後您會收到提醒。"};
inline constexpr TextRow kAutoApproved{"coin_request_auto", "Approved automatically", "Diluluskan secara automatik", "已自动批准", "已自動批准"};
// The short word for a row's status line; `kAdded` is the sentence shown after a send.
inline constexpr TextRow kAddedStatus{"coin_request_added_status", "Added", "Ditambah", "已上架", "已上架"};
inline constexpr TextRow kWaiting{"coin_request_waiting", "Waiting for review", "Menunggu semakan", "等待审核", "等待審核"};
// Stands alone when a declined request has no reason.
inline constexpr TextRow kNotAdded{"coin_request_not_added", "Not added", "Tidak ditambah", "未上架", "未上架"};
// The reason is appended as it is, so the separator belongs to the row: a colon and a space, or
// the full-width colon alone in Chinese.
inline constexpr TextRow kNotAddedPrefix{"coin_request_not_added_prefix", "Not added: ", "Tidak ditambah: ", "未上架：", "未上架："};
// clang-format on

}  // namespace company::coin_texts
