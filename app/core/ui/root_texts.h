/*
 * Constant text rows, each a lookup key followed by one message in English, Malay, Simplified
 * Chinese and Traditional Chinese. The position alone tells the language, so a new row must keep
 * this order.
 */
#pragma once
// The root's own messages in the four languages.

#include "common/texts/text_row.h"

namespace core::root_texts {

inline constexpr texts::TextRow kServerSlow{
    "server_slow", "The current server is responding slowly or is unavailable.",
    "Pelayan semasa bertindak balas dengan perlahan atau tidak tersedia.",
    "当前服务器响应缓慢或不可用。", "目前伺服器回應緩慢或無法使用。"};

inline constexpr texts::TextRow kTryOtherServer{"try_other_server", "Try other server",
                                                "Cuba pelayan lain", "尝试其他服务器",
                                                "嘗試其他伺服器"};

// The Malay text is two adjacent literals joined into one; the space ending the first keeps the
// words apart.
inline constexpr texts::TextRow kChangesNotKept{
    "preferences_not_kept",
    "Your settings cannot be saved on this computer right now, so changes will not be kept.",
    "Tetapan anda tidak dapat disimpan pada komputer ini buat masa ini, jadi perubahan tidak akan "
    "dikekalkan.",
    "目前无法在此电脑上保存您的设置，因此所做的更改将不会保留。",
    "目前無法在此電腦上儲存您的設定，因此所做的變更將不會保留。"};

}  // namespace core::root_texts
