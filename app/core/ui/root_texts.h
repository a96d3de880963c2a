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

}  // namespace core::root_texts
