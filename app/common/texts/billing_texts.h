#pragma once
// Seat, payment and invoice texts: company seats and subscription, member seats, USDT
// invoices and payments, reviews, refunds, credit notes and receipts.

#include "common/texts/text_row.h"

namespace texts {

// clang-format off
inline constexpr TextRow kBillingTexts[] = {
  // Company seats and subscription.
  {"paidPlansNotOpen", "Paid company plans are not open yet.", "Pelan syarikat berbayar belum dibuka.", "付费公司方案尚未开放。", "付費公司方案尚未開放。"},
  {"seatPricingInvalid", "Enter prices of 0 or more and a seat maximum of at least 1.", "Masukkan harga 0 atau lebih dan had maksimum tempat sekurang-kurangnya 1.", "请输入不低于 0 的价格，且席位上限至少为 1。", "請輸入不低於 0 的價格，且席位上限至少為 1。"},
  {"seatCountOutOfLimit", "Enter a number of seats within the limit.", "Masukkan bilangan tempat dalam had.", "请输入限额内的席位数量。", "請輸入限額內的席位數量。"},
  {"seatsInUseAboveCount", "More seats are in use than this. Remove seats from members first.", "Lebih banyak tempat sedang digunakan daripada jumlah ini. Keluarkan tempat daripada ahli dahulu.", "正在使用的席位多于此数量。请先收回成员的席位。", "正在使用的席位多於此數量。請先收回成員的席位。"},
  {"seatsManagedByPlatform", "Your seats are set by the platform with no end date. Ask a platform admin to change them.", "Tempat anda ditetapkan oleh platform tanpa tarikh tamat. Minta pentadbir platform mengubahnya.", "您的席位由平台设定，且没有结束日期。请联系平台管理员进行更改。", "您的席位由平台設定，且沒有結束日期。請聯絡平台管理員進行變更。"},
  {"freeSeatsRenewAutomatically", "Your free seats renew automatically every year: nothing to order.", "Tempat percuma anda diperbaharui secara automatik setiap tahun: tiada apa-apa untuk dipesan.", "您的免费席位每年自动续期：无需订购。", "您的免費席位每年自動續期：無需訂購。"},
  {"seatPoolEnded", "The company's seats have ended. Renew them in Seats first.", "Tempat syarikat telah tamat. Perbaharui dalam Tempat dahulu.", "公司席位已结束。请先在“席位”中续订。", "公司席位已結束。請先在「席位」中續訂。"},
  {"subscriptionNotFound", "Company subscription not found.", "Langganan syarikat tidak ditemui.", "找不到公司订阅。", "找不到公司訂閱。"},
  {"premiumSeatsNeedSubscription", "Premium seats require an active company subscription.", "Tempat duduk Premium memerlukan langganan syarikat yang aktif.", "Premium 席位需要有效的公司订阅。", "Premium 席位需要有效的公司訂閱。"},
  {"optionalSeatsDisabled", "Optional member seats are disabled.", "Tempat duduk ahli pilihan dinyahdayakan.", "可选成员席位已停用。", "可選成員席位已停用。"},
  // Member seats.
  {"seatLimitRequired", "Enter a positive seat limit before enabling seats.", "Masukkan had tempat duduk yang positif sebelum mendayakan tempat duduk.", "启用席位前，请输入大于 0 的席位上限。", "啟用席位前，請輸入大於 0 的席位上限。"},
  {"seatLimitBelowAssigned", "The seat limit cannot be lower than the number already assigned.", "Had tempat duduk tidak boleh lebih rendah daripada bilangan yang telah ditetapkan.", "席位上限不能低于已分配的数量。", "席位上限不能低於已分配的數量。"},
  sharedChinese("seatCapacityReached", "All available seats are already assigned.", "Semua tempat duduk yang tersedia telah ditetapkan.", "所有可用席位均已分配。"),
  {"seatNeedsActiveMember", "Only an active company member can receive a seat.", "Hanya ahli syarikat yang aktif boleh menerima tempat duduk.", "只有活跃的公司成员才能获得席位。", "只有活躍的公司成員才能獲得席位。"},
  {"seatNotAdjustable", "Only an active seat with an end date can be adjusted.", "Hanya tempat aktif yang mempunyai tarikh tamat boleh dilaraskan.", "只有设有结束日期的有效席位才能调整。", "只有設有結束日期的有效席位才能調整。"},
  {"seatAdjustDaysInvalid", "Enter days that keep the seat running (not 0, within 3650). To end it, take the seat back.", "Masukkan hari yang mengekalkan tempat (bukan 0, dalam 3650). Untuk menamatkan, ambil balik tempat.", "请输入能使席位继续有效的天数(不为 0,不超过 3650)。如需结束,请收回席位。", "請輸入能使席位繼續有效的天數(不為 0,不超過 3650)。如需結束,請收回席位。"},
  {"seatFromCompanyPool", "Seats from the company's bought seats move with them under Seats.", "Tempat daripada tempat yang dibeli syarikat diuruskan bersamanya di bawah Tempat.", "来自公司已购席位的席位，请在“席位”中随其一同调整。", "來自公司已購席位的席位，請在「席位」中隨其一同調整。"},
  // Invoices and payments.
  {"billingPolicyMissing", "Company billing policy has not been initialized.", "Dasar pengebilan syarikat belum dimulakan.", "公司计费政策尚未初始化。", "公司計費政策尚未初始化。"},
  {"paymentCollectionDisabled", "Payment collection is not enabled yet.", "Kutipan bayaran belum didayakan.", "尚未启用收款。", "尚未啟用收款。"},
  {"usdtOnlyChooseNetwork", "Only USDT is accepted; choose the network separately.", "Hanya USDT diterima; pilih rangkaian secara berasingan.", "仅接受 USDT；请另外选择网络。", "僅接受 USDT；請另外選擇網路。"},
  {"paymentNetworkUnavailable", "This payment network is not available. Choose another one.", "Rangkaian pembayaran ini tidak tersedia. Pilih yang lain.", "此支付网络不可用。请选择其他网络。", "此付款網路無法使用。請選擇其他網路。"},
  {"usdtPriceUnavailable", "A USDT price is not available right now. Please try again shortly.", "Harga USDT tidak tersedia buat masa ini. Sila cuba lagi sebentar lagi.", "暂时无法获取 USDT 价格。请稍后再试。", "暫時無法取得 USDT 價格。請稍後再試。"},
  {"amountExpiredShowAgain", "The amount has expired. Tap Show the amount again before paying.", "Jumlah telah tamat tempoh. Ketik Tunjukkan jumlah sekali lagi sebelum membayar.", "金额已过期。付款前请再次点击“显示金额”。", "金額已過期。付款前請再次點擊「顯示金額」。"},
  {"invoiceNotAwaitingPayment", "This invoice is not awaiting a payment.", "Invois ini tidak menunggu pembayaran.", "此账单不在待付款状态。", "此帳單不在待付款狀態。"},
  {"transactionHashInvalid", "Enter the transaction hash exactly as your wallet or explorer shows it.", "Masukkan cincangan transaksi tepat seperti yang dipaparkan oleh dompet atau penjelajah anda.", "请按钱包或区块浏览器显示的内容准确输入交易哈希。", "請按錢包或區塊瀏覽器顯示的內容準確輸入交易雜湊。"},
  {"transactionUsedForInvoice", "This transaction has already been submitted for an invoice.", "Transaksi ini telah pun dihantar untuk sesuatu invois.", "此交易已用于提交账单。", "此交易已用於提交帳單。"},
  {"paymentAlreadyVerifying", "This payment is already being verified.", "Pembayaran ini sedang disahkan.", "此付款正在验证中。", "此付款正在驗證中。"},
  // Payment reviews, refunds, credit notes and receipts.
  {"paymentNotUnderReview", "This payment is not waiting for review.", "Pembayaran ini tidak menunggu semakan.", "此付款不在待审核状态。", "此付款不在待審核狀態。"},
  {"paymentNotApprovable", "This payment cannot be approved; reject it instead.", "Pembayaran ini tidak boleh diluluskan; tolak sahaja.", "此付款无法批准；请改为拒绝。", "此付款無法核准；請改為拒絕。"},
  {"paymentNotRecheckable", "A new check cannot change this result.", "Semakan baharu tidak boleh mengubah keputusan ini.", "重新检查也无法改变此结果。", "重新檢查也無法改變此結果。"},
  {"reviewNoteLength", "Enter a note between 5 and 500 characters.", "Masukkan nota antara 5 hingga 500 aksara.", "请输入 5 至 500 个字符的备注。", "請輸入 5 至 500 個字元的備註。"},
  {"noRefundDue", "Nothing is owed back on this payment.", "Tiada apa-apa yang perlu dikembalikan untuk pembayaran ini.", "此付款没有需要退还的金额。", "此付款沒有需要退還的金額。"},
  {"refundResolutionInvalid", "Choose refunded, credited or not refunded.", "Pilih dipulangkan, dikreditkan atau tidak dipulangkan.", "请选择已退款、保留为余额或不退款。", "請選擇已退款、保留為餘額或不退款。"},
  {"creditNoteNotFound", "Credit note not found.", "Nota kredit tidak ditemui.", "找不到贷项通知单。", "找不到貸項通知單。"},
  {"creditNoPaidSeat", "The member has no active paid seat to change.", "Ahli tiada tempat berbayar aktif untuk diubah.", "该成员没有可更改的有效付费席位。", "該成員沒有可變更的有效付費席位。"},
  {"creditNeedsVerifiedPayment", "A credit note can only be issued for a verified payment.", "Nota kredit hanya boleh dikeluarkan untuk pembayaran yang disahkan.", "只能为已验证的付款开具贷项通知单。", "只能為已驗證的付款開立貸項通知單。"},
  {"creditReasonOrSeatInvalid", "Check the reason (5 or more characters) and the seat choice.", "Semak sebab (5 aksara atau lebih) dan pilihan tempat.", "请检查原因（至少 5 个字符）和席位选项。", "請檢查原因（至少 5 個字元）和席位選項。"},
  {"creditAmountInvalid", "Enter an amount above 0 and no more than what can still be credited.", "Masukkan jumlah melebihi 0 dan tidak lebih daripada baki yang masih boleh dikreditkan.", "请输入大于 0 且不超过剩余可抵扣金额的数额。", "請輸入大於 0 且不超過剩餘可抵扣金額的數額。"},
  {"receiptNotAvailable", "A receipt is available once the payment is verified.", "Resit tersedia sebaik sahaja pembayaran disahkan.", "付款验证后即可获取收据。", "付款驗證後即可取得收據。"},
};
// clang-format on

}  // namespace texts
