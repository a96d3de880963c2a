/*
 * Keeps the page's wording as constant rows: an identifier, then English, Malay, Simplified
 * Chinese and Traditional Chinese. The form code picks a row from the offer and the member's
 * choices, takes one language with form(language) and fills the placeholders; two rows serve as
 * notices after a request. A placeholder must be spelled alike in all four languages and in the
 * parameters passed by the caller. Many rows come in pairs, one for an invoice and one for a
 * contribution, so a change to one usually concerns its twin.
 */
#pragma once
// The words of the membership page, its records' labels and its request form in the four
// languages. Placeholders are named ({name}, {date}, {hours}, {currency}, {amount}).

#include "common/texts/text_row.h"

namespace billing::membership_texts {

using ::texts::TextRow;

// clang-format off
// An invoice's state, for an invoice that is no contribution.
inline constexpr TextRow kStatusPendingQuote{"billing_status_pending_quote", "Quote pending", "Sebut harga belum selesai", "报价处理中", "報價處理中"};
// Speaks of a payment; a contribution in this state reads kContributionAwaiting instead.
inline constexpr TextRow kStatusAwaitingPayment{"billing_status_awaiting_payment", "Awaiting payment", "Menunggu pembayaran", "等待付款", "等待付款"};
// Handed in is not yet accepted, so the wording has to stay apart from kStatusVerified. The
// kVerify rows tell how far the check has come.
inline constexpr TextRow kStatusSubmitted{"billing_status_submitted", "Payment submitted", "Pembayaran dihantar", "付款已提交", "付款已提交"};
inline constexpr TextRow kStatusVerified{"billing_status_verified", "Payment verified", "Pembayaran disahkan", "付款已验证", "付款已驗證"};
inline constexpr TextRow kStatusExpired{"billing_status_expired", "Invoice expired", "Invois tamat tempoh", "发票已过期", "發票已過期"};
inline constexpr TextRow kStatusCancelled{"billing_status_cancelled", "Invoice cancelled", "Invois dibatalkan", "发票已取消", "發票已取消"};
inline constexpr TextRow kStatusRejected{"billing_status_rejected", "Payment not accepted", "Pembayaran tidak diterima", "付款未被接受", "付款未被接受"};
// Says the price was waived and not that it was paid. Like the pending quote, it has no twin among
// the contribution rows, which cover six of these eight states.
inline constexpr TextRow kStatusComplimentary{"billing_status_complimentary", "Listed price waived", "Harga senarai diketepikan", "已免除标价", "已免除標價"};
// The same states of a contribution.
inline constexpr TextRow kContributionAwaiting{"billing_contribution_awaiting", "Awaiting your contribution", "Menunggu sumbangan anda", "等待您的贡献", "等待您的貢獻"};
inline constexpr TextRow kContributionSubmitted{"billing_contribution_submitted", "Contribution submitted", "Sumbangan dihantar", "贡献已提交", "貢獻已提交"};
// Thanks the giver and says "received" where the invoice row says "verified".
inline constexpr TextRow kContributionVerified{"billing_contribution_verified", "Contribution received - thank you", "Sumbangan diterima - terima kasih", "已收到贡献，谢谢", "已收到貢獻，謝謝"};
// A contribution has "details" and not an "invoice"; kContributionCancelled, kExpiryContribution
// and kContributionReady keep to the same word.
inline constexpr TextRow kContributionExpired{"billing_contribution_expired", "Contribution details expired", "Butiran sumbangan tamat tempoh", "贡献详情已过期", "貢獻詳情已過期"};
inline constexpr TextRow kContributionCancelled{"billing_contribution_cancelled", "Contribution details cancelled", "Butiran sumbangan dibatalkan", "贡献详情已取消", "貢獻詳情已取消"};
// Keeps the invoice row's neutral "not accepted", with the contribution in place of the payment.
inline constexpr TextRow kContributionRejected{"billing_contribution_rejected", "Contribution not accepted", "Sumbangan tidak diterima", "贡献未被接受", "貢獻未被接受"};
// The check of a handed-in payment.
inline constexpr TextRow kVerifyManualProof{"billing_verify_manual_proof", "Waiting for the company to check your receipt.", "Menunggu syarikat menyemak resit anda.", "正在等待公司核对您的收据。", "正在等待公司核對您的收據。"};
// The first of the blockchain stages: nothing has been looked up yet, so it promises nothing about
// the transaction.
inline constexpr TextRow kVerifyPending{"billing_verify_pending", "Waiting to be checked on the blockchain.", "Menunggu untuk disemak di blockchain.", "等待在区块链上核验。", "等待在區塊鏈上核驗。"};
// Found but not final, so the text must not read as if the payment were settled.
inline constexpr TextRow kVerifyConfirming{"billing_verify_confirming", "Found on the blockchain; waiting for it to become final.", "Ditemui di blockchain; menunggu ia menjadi muktamad.", "已在区块链上找到，等待最终确认。", "已在區塊鏈上找到，等待最終確認。"};
// Promises an automatic recheck, so it suits only a state that is still being retried. The member
// has nothing to do, in contrast to kVerifyFailed.
inline constexpr TextRow kVerifyNotFound{"billing_verify_not_found", "Not found on the blockchain yet. It is checked again automatically.", "Belum ditemui di blockchain. Ia disemak semula secara automatik.", "尚未在区块链上找到，系统会自动重新检查。", "尚未在區塊鏈上找到，系統會自動重新檢查。"};
// A verified payment is not yet active Premium; the second sentence keeps the member from
// expecting access at once.
inline constexpr TextRow kVerifyMatched{"billing_verify_matched", "Payment verified on the blockchain. Premium activation is pending.", "Pembayaran disahkan di blockchain. Pengaktifan Premium belum selesai.", "付款已在区块链上验证，Premium 开通待处理。", "付款已在區塊鏈上驗證，Premium 開通待處理。"};
// Here a person decides and not the blockchain check, so no automatic step is promised.
inline constexpr TextRow kVerifyReview{"billing_verify_review", "The company Owner will review this payment.", "Pemilik syarikat akan menyemak pembayaran ini.", "公司所有者将审核此付款。", "公司擁有者將審核此付款。"};
// The one row of this group that asks the member to act, so it names both ways on: check the hash
// or contact the Owner.
inline constexpr TextRow kVerifyFailed{"billing_verify_failed", "This transaction cannot pay this invoice. Check the hash, or contact the company Owner.", "Transaksi ini tidak boleh membayar invois ini. Semak hash, atau hubungi Pemilik syarikat.", "此交易无法支付此发票。请检查哈希，或联系公司所有者。", "此交易無法支付此發票。請檢查雜湊，或聯絡公司擁有者。"};
// The ways to pay.
inline constexpr TextRow kGatewayCrypto{"billing_gateway_crypto", "Crypto", "Kripto", "加密货币", "加密貨幣"};
// The name is the same in each language, but the row still fills all four places.
inline constexpr TextRow kGatewayPaypal{"billing_gateway_paypal", "PayPal", "PayPal", "PayPal", "PayPal"};
inline constexpr TextRow kGatewayStripe{"billing_gateway_stripe", "Stripe (cards, FPX)", "Stripe (kad, FPX)", "Stripe（银行卡、FPX）", "Stripe（信用卡、FPX）"};
// Offers the same cards and FPX as kGatewayStripe without naming the provider.
inline constexpr TextRow kGatewayOnline{"billing_gateway_online", "Online payment (cards, FPX)", "Pembayaran dalam talian (kad, FPX)", "在线支付（银行卡、FPX）", "線上付款（信用卡、FPX）"};
// Gathers the ways that are neither crypto nor an online gateway, with examples in the brackets.
inline constexpr TextRow kGatewayOthers{"billing_gateway_others", "Others (e-wallet, QR, cash)", "Lain-lain (e-dompet, QR, tunai)", "其他（电子钱包、二维码、现金）", "其他（電子錢包、QR 碼、現金）"};

// The page.
inline constexpr TextRow kTitle{"billing_membership_title", "Membership", "Keahlian", "会员资格", "會員資格"};
inline constexpr TextRow kRefresh{"billing_refresh", "Refresh", "Muat semula", "刷新", "重新整理"};
inline constexpr TextRow kMyContributions{"billing_my_contributions", "My contributions", "Sumbangan saya", "我的贡献", "我的貢獻"};
// Twin of kMyContributions, for a list of invoices.
inline constexpr TextRow kMyInvoices{"billing_my_invoices", "My membership invoices", "Invois keahlian saya", "我的会员发票", "我的會員發票"};
inline constexpr TextRow kNoContributions{"billing_no_contributions", "No contributions yet.", "Belum ada sumbangan.", "暂无贡献。", "暫無貢獻。"};
// Twin of kNoContributions, for an empty list of invoices.
inline constexpr TextRow kNoInvoices{"billing_no_invoices", "No Premium invoices yet.", "Belum ada invois Premium.", "暂无 Premium 发票。", "暫無 Premium 發票。"};
inline constexpr TextRow kYourContribution{"billing_your_contribution", "Your contribution", "Sumbangan anda", "您的贡献", "您的貢獻"};
// offerHeading's text whenever the offer is not in contribution mode, which includes a
// complimentary offer on donation funding.
inline constexpr TextRow kMembershipOffer{"billing_membership_offer", "Membership offer", "Tawaran keahlian", "会员方案", "會員方案"};
// The only row here that uses {reference}.
inline constexpr TextRow kInvoiceReference{"billing_invoice_reference", "Reference {reference}", "Rujukan {reference}", "编号 {reference}", "編號 {reference}"};
// The price line.
inline constexpr TextRow kPriceUpgradeContribution{"billing_price_upgrade_contribution", "Contribution for the upgrade: {currency} {amount}", "Sumbangan untuk naik taraf: {currency} {amount}", "升级所需贡献：{currency} {amount}", "升級所需貢獻：{currency} {amount}"};
// priceLine fills {amount} with the change's total, or its amount when the total is null, and adds
// no interval after it.
inline constexpr TextRow kPriceUpgrade{"billing_price_upgrade", "Upgrade price: {currency} {amount}", "Harga naik taraf: {currency} {amount}", "升级价格：{currency} {amount}", "升級價格：{currency} {amount}"};
// priceLine puts " • " and the interval right behind this text, so it must not end in a full stop.
// The next two rows are continued in the same way.
inline constexpr TextRow kComplimentaryPremium{"billing_complimentary_premium", "Complimentary Premium", "Premium percuma", "免费 Premium", "免費 Premium"};
// Shown when billing_amount is null and the offer is neither an upgrade nor complimentary; an
// amount of 0 counts as a price.
inline constexpr TextRow kPriceNotSet{"billing_price_not_set", "Price not set yet", "Harga belum ditetapkan", "尚未设定价格", "尚未設定價格"};
// Filled with billing_currency and billing_amount: USD and 25 give "Suggested contribution: USD
// 25", then the interval.
inline constexpr TextRow kPriceSuggested{"billing_price_suggested", "Suggested contribution: {currency} {amount}", "Sumbangan dicadangkan: {currency} {amount}", "建议贡献：{currency} {amount}", "建議貢獻：{currency} {amount}"};
// Goes with "suggested" above: the amount is a floor and not a fixed price, as kContributionAmount
// says too.
inline constexpr TextRow kMayGiveMore{"billing_may_give_more", "You may give more than the suggested amount.", "Anda boleh memberi lebih daripada jumlah yang dicadangkan.", "您可以贡献高于建议的金额。", "您可以貢獻高於建議的金額。"};
// Spells out a menu path inside the sentence, so the path has to be kept in step in each language.
inline constexpr TextRow kNoPriceNote{"billing_no_price_note", "The company has not set a Premium price yet. The Owner sets it under Companies > Company billing.", "Syarikat belum menetapkan harga Premium. Pemilik menetapkannya di Syarikat > Pengebilan syarikat.", "公司尚未设定 Premium 价格。所有者可在“公司 > 公司账单”中设定。", "公司尚未設定 Premium 價格。擁有者可在「公司 > 公司帳單」中設定。"};
// The member's own Premium.
inline constexpr TextRow kMembershipActive{"billing_membership_active", "Your {name} membership is active.", "Keahlian {name} anda aktif.", "您的 {name} 会员资格有效。", "您的 {name} 會員資格有效。"};
// {date} arrives already formatted for the zone and the language, so the row adds no date wording
// of its own.
inline constexpr TextRow kActiveUntil{"billing_active_until", "Active until {date}", "Aktif sehingga {date}", "有效期至 {date}", "有效期至 {date}"};
// Stands in for kActiveUntil when premium_expires_at is null, and is then the last line of the
// block.
inline constexpr TextRow kNoEndDate{"billing_no_end_date", "No end date while your company keeps your seat.", "Tiada tarikh tamat selagi syarikat anda mengekalkan tempat anda.", "只要公司保留您的席位，就没有结束日期。", "只要公司保留您的席位，就沒有結束日期。"};
// "This date" means the one in the line above, so the hint makes sense only directly after
// kActiveUntil, the order activeMembershipLines keeps. It is left out when the offer carries a
// group change.
inline constexpr TextRow kRenewHint{"billing_renew_hint", "Renewing adds the next period after this date, so renewing early loses nothing.", "Pembaharuan menambah tempoh seterusnya selepas tarikh ini, jadi memperbaharui awal tidak merugikan apa-apa.", "续期会在此日期之后增加下一个周期，因此提前续期不会有任何损失。", "續期會在此日期之後增加下一個週期，因此提前續期不會有任何損失。"};
// The request form.
inline constexpr TextRow kWebsiteNote{"billing_website_note", "Contributions are made on the company website. Your membership then works in this app too.", "Sumbangan dibuat di laman web syarikat. Keahlian anda kemudian berfungsi dalam aplikasi ini juga.", "贡献在公司网站上进行。之后您的会员资格在本应用中同样有效。", "貢獻在公司網站上進行。之後您的會員資格在本應用程式中同樣有效。"};
inline constexpr TextRow kHowContribute{"billing_how_contribute", "How would you like to contribute?", "Bagaimana anda ingin menyumbang?", "您希望如何贡献？", "您希望如何貢獻？"};
// Asks for a payment; kHowContribute puts the same question for a contribution.
inline constexpr TextRow kHowPay{"billing_how_pay", "How would you like to pay?", "Bagaimana anda ingin membayar?", "您希望如何付款？", "您希望如何付款？"};
// Fits an upgrade through STRIPE or PAYPAL, where showsUpgradeOneTimeNote is true and the plan
// choice is hidden. The request body then says ONE_TIME whatever plan the form holds.
inline constexpr TextRow kUpgradeOneTime{"billing_upgrade_one_time", "An upgrade is paid once. Automatic renewal can start at your next renewal.", "Naik taraf dibayar sekali. Pembaharuan automatik boleh bermula pada pembaharuan anda yang seterusnya.", "升级只需付款一次。自动续期可在您下次续期时开始。", "升級只需付款一次。自動續期可在您下次續期時開始。"};
// This is the label. billing::kPlanOneTime, without the inner namespace, is the value "ONE_TIME"
// sent to the server; mixing up the two names changes text into data.
inline constexpr TextRow kPlanOneTime{"billing_plan_one_time", "Pay once (renew yourself)", "Bayar sekali (perbaharui sendiri)", "一次性付款（自行续期）", "一次性付款（自行續期）"};
// Again a label that shares its name with a value, here billing::kPlanSubscription,
// "SUBSCRIPTION".
inline constexpr TextRow kPlanSubscription{"billing_plan_subscription", "Subscription (renews automatically)", "Langganan (diperbaharui secara automatik)", "订阅（自动续期）", "訂閱（自動續期）"};
inline constexpr TextRow kExpiryContribution{"billing_expiry_contribution", "Contribution details stay open for {hours} hours.", "Butiran sumbangan kekal terbuka selama {hours} jam.", "贡献详情保留 {hours} 小时。", "貢獻詳情保留 {hours} 小時。"};
// A bare duration where the contribution row is a full sentence: 24 gives "24 hours". expiryLine
// uses neither row when the count is missing or negative.
inline constexpr TextRow kExpiryHours{"billing_expiry_hours", "{hours} hours", "{hours} jam", "{hours} 小时", "{hours} 小時"};
inline constexpr TextRow kCryptoListing{"billing_crypto_listing", "Crypto listing", "Senarai kripto", "加密货币选项", "加密貨幣選項"};
// {amount} is the offer's billing_amount: USD and 25 give "Your contribution (USD, at least 25)".
inline constexpr TextRow kContributionAmount{"billing_contribution_amount", "Your contribution ({currency}, at least {amount})", "Sumbangan anda ({currency}, sekurang-kurangnya {amount})", "您的贡献（{currency}，至少 {amount}）", "您的貢獻（{currency}，至少 {amount}）"};
// The tick beside these words is what sends contribution_terms_accepted, so editing them changes
// what the member agrees to. All four languages have to state the same conditions.
inline constexpr TextRow kTerms{"billing_terms", "I understand this contribution is voluntary and non-refundable, and that features may change.", "Saya faham sumbangan ini adalah sukarela dan tidak boleh dikembalikan, dan ciri-ciri mungkin berubah.", "我了解此贡献属自愿且不可退还，功能可能会有所变更。", "我了解此貢獻屬自願且不可退還，功能可能會有所變更。"};
// Wins over the gateway texts, since a waived fee makes any gateway left in the form irrelevant.
// It still mentions seats, because the waiver does not lift that limit.
inline constexpr TextRow kExplainComplimentary{"billing_explain_complimentary", "The Owner has waived the Premium fee for this company. No payment, wallet or blockchain verification is required; seat capacity still applies.", "Pemilik telah mengetepikan yuran Premium untuk syarikat ini. Tiada pembayaran, dompet atau pengesahan blockchain diperlukan; had tempat masih terpakai.", "所有者已免除本公司的 Premium 费用。无需付款、钱包或区块链验证；席位名额限制仍然适用。", "擁有者已免除本公司的 Premium 費用。無需付款、錢包或區塊鏈驗證；席位名額限制仍然適用。"};
// Shown for CRYPTO before a request is sent, which is why it explains the absence of an address
// and an amount.
inline constexpr TextRow kExplainCrypto{"billing_explain_crypto", "This request is not ready for payment. The receiving address and payable amount remain hidden until a trusted server-side quote is available.", "Permintaan ini belum sedia untuk pembayaran. Alamat penerima dan jumlah yang perlu dibayar kekal tersembunyi sehingga sebut harga dipercayai dari pelayan tersedia.", "此请求尚不能付款。在服务器提供可信报价之前，收款地址和应付金额将保持隐藏。", "此請求尚不能付款。在伺服器提供可信報價之前，收款地址和應付金額將保持隱藏。"};
// Tells the member to come back because access waits for the confirmation and not for the return
// from the browser.
inline constexpr TextRow kExplainPaypal{"billing_explain_paypal", "PayPal opens in your browser. After paying, come back here; your access starts when PayPal confirms.", "PayPal dibuka dalam pelayar anda. Selepas membayar, kembali ke sini; akses anda bermula apabila PayPal mengesahkan.", "PayPal 会在浏览器中打开。付款后请返回此处；PayPal 确认后您的权限即开始。", "PayPal 會在瀏覽器中開啟。付款後請返回此處；PayPal 確認後您的權限即開始。"};
// Makes the same promise as the PayPal row; the two cover the gateways that paidInBrowser accepts.
inline constexpr TextRow kExplainStripe{"billing_explain_stripe", "Stripe's secure payment page opens in your browser. After paying, come back here; your access starts when the payment is confirmed.", "Halaman pembayaran selamat Stripe dibuka dalam pelayar anda. Selepas membayar, kembali ke sini; akses anda bermula apabila pembayaran disahkan.", "Stripe 的安全付款页面会在浏览器中打开。付款后请返回此处；付款确认后您的权限即开始。", "Stripe 的安全付款頁面會在瀏覽器中開啟。付款後請返回此處；付款確認後您的權限即開始。"};
// The fallback for any other gateway, and also when none is chosen.
inline constexpr TextRow kExplainOther{"billing_explain_other", "Wallet destinations and pricing are configuration only. Payment collection remains disabled until the network-specific automatic verification service is enabled.", "Destinasi dompet dan harga hanyalah konfigurasi. Kutipan pembayaran kekal dilumpuhkan sehingga perkhidmatan pengesahan automatik khusus rangkaian didayakan.", "钱包目的地和价格仅为配置。在启用针对网络的自动验证服务之前，收款功能保持停用。", "錢包目的地和價格僅為設定。在啟用針對網路的自動驗證服務之前，收款功能保持停用。"};
// The request button.
inline constexpr TextRow kActivateComplimentary{"billing_activate_complimentary", "Activate complimentary Premium", "Aktifkan Premium percuma", "启用免费 Premium", "啟用免費 Premium"};
// {name} in the button rows is the offered group, group_name, and not the group the member has
// now.
inline constexpr TextRow kContributeUpgrade{"billing_contribute_upgrade", "Contribute for {name} now", "Sumbang untuk {name} sekarang", "立即为 {name} 贡献", "立即為 {name} 貢獻"};
// For a contribution that renews and is no upgrade; it is tested before the downgrade row, so it
// also covers a contribution that renews into a lower group.
inline constexpr TextRow kContributeAgain{"billing_contribute_again", "Contribute again for {name}", "Sumbang lagi untuk {name}", "再次为 {name} 贡献", "再次為 {name} 貢獻"};
// An upgrade outside contribution mode. It is tested before kRenew, so an upgrade that is also a
// renewal reads this.
inline constexpr TextRow kUpgradeNow{"billing_upgrade_now", "Upgrade to {name} now", "Naik taraf ke {name} sekarang", "立即升级到 {name}", "立即升級到 {name}"};
// The label of a downgrade. The button under it works only if the change is marked as allowed.
inline constexpr TextRow kRenewAs{"billing_renew_as", "Renew as {name}", "Perbaharui sebagai {name}", "以 {name} 续期", "以 {name} 續期"};
// What remains for a contribution without upgrade, renewal or downgrade; no group is named.
inline constexpr TextRow kContribute{"billing_contribute", "Contribute", "Sumbang", "贡献", "貢獻"};
// A paid renewal that is neither upgrade nor downgrade.
inline constexpr TextRow kRenew{"billing_renew", "Renew {name}", "Perbaharui {name}", "续期 {name}", "續期 {name}"};
// The last resort of requestButton, typically a first request outside contribution mode, so there
// is no name to fill in.
inline constexpr TextRow kRequestInvoice{"billing_request_invoice", "Request Premium invoice", "Minta invois Premium", "申请 Premium 发票", "申請 Premium 發票"};
// After a request.
inline constexpr TextRow kContributionReady{"billing_contribution_ready", "Your contribution details are ready.", "Butiran sumbangan anda sudah sedia.", "您的贡献详情已准备好。", "您的貢獻詳情已準備好。"};
// For offers that are not donation funding. It is shown before any payment page opens, so it says
// requested and not paid.
inline constexpr TextRow kInvoiceRequested{"billing_invoice_requested", "Premium invoice requested.", "Invois Premium telah diminta.", "已申请 Premium 发票。", "已申請 Premium 發票。"};
// clang-format on

}  // namespace billing::membership_texts
