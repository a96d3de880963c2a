/*
 * Holds the wizard's wording as compile-time rows, each a text key followed by English, Malay,
 * Simplified Chinese and Traditional Chinese. The column order is fixed, since form(language)
 * picks the wording from the row. Some rows are whole texts, while others are fragments that code
 * joins with a period, so their spaces and punctuation are part of the result. Several rows also
 * quote the words of other rows and have to change together with them.
 */
#pragma once
// The words of the set-up wizard in the four languages.

#include "common/texts/text_row.h"

namespace company::wizard_texts {

using ::texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"company_setup_title", "Company setup", "Persediaan syarikat", "公司设置", "公司設定"};
inline constexpr TextRow kIntro{"company_setup_intro", "Work through the steps in order. A required step shows To do until it is complete; optional steps use sensible defaults until you change them. You can come back to any step later.", "Ikuti langkah-langkah mengikut urutan. Langkah wajib menunjukkan Perlu dibuat sehingga ia selesai; langkah pilihan menggunakan tetapan lalai yang munasabah sehingga anda mengubahnya. Anda boleh kembali ke mana-mana langkah kemudian.", "请按顺序完成各步骤。必需步骤在完成前显示“待办”；可选步骤在您更改前使用合理的默认值。您可以稍后返回任何步骤。", "請按順序完成各步驟。必需步驟在完成前顯示「待辦」；可選步驟在您更改前使用合理的預設值。您可以稍後返回任何步驟。"};
inline constexpr TextRow kDone{"company_setup_chip_done", "Done", "Selesai", "已完成", "已完成"};
// kIntro quotes this chip's wording in each language, so a new wording here needs the same change
// there.
inline constexpr TextRow kTodo{"company_setup_chip_todo", "To do", "Perlu dibuat", "待办", "待辦"};
inline constexpr TextRow kOptional{"company_setup_chip_optional", "Optional", "Pilihan", "可选", "可選"};
// Ends ready for a step title to follow: a space after the colon in English and Malay, none after
// the full-width colon in Chinese.
inline constexpr TextRow kStepDone{"company_setup_next", "Step done. Next: ", "Langkah selesai. Seterusnya: ", "步骤已完成。下一步：", "步驟已完成。下一步："};
inline constexpr TextRow kOpen{"company_setup_open", "Open", "Buka", "打开", "打開"};
// Put into the price hint twice by billingStepHint when the interval is "YEARLY". It has to read
// well in the middle of a sentence, hence no capital or full stop.
inline constexpr TextRow kYear{"company_setup_period_year", "365 days", "365 hari", "365 天", "365 天"};
// The period for each interval other than "YEARLY", a missing one included.
inline constexpr TextRow kMonth{"company_setup_period_month", "30 days", "30 hari", "30 天", "30 天"};
// The price hint is kPriceA, period, kPriceB, period, kPriceC. In English with "YEARLY" it starts
// "Still needed: a price for 365 days on at least one paid group". Chinese names the paid groups
// before the period, so that phrase sits in this row there and in kPriceB for English and Malay;
// moving words between the rows has to be done per language.
inline constexpr TextRow kPriceA{"company_setup_hint_price_a", "Still needed: a price for ", "Masih diperlukan: harga untuk ", "仍需：在分组与价格中为至少一个付费分组（Premium、VIP ...）设置 ", "仍需：在分組與價格中為至少一個付費分組（Premium、VIP ...）設定 "};
// Begins and ends with a space because the period is joined on both sides with nothing added
// between. "Groups & prices" repeats the kBillingGroups title, which the Chinese wording names in
// kPriceA instead.
inline constexpr TextRow kPriceB{"company_setup_hint_price_b", " on at least one paid group (Premium, VIP ...) in Groups & prices. Your billing period is ", " pada sekurang-kurangnya satu kumpulan berbayar (Premium, VIP ...) dalam Kumpulan & harga. Tempoh pengebilan anda ialah ", " 的价格。您的计费周期为 ", " 的價格。您的計費週期為 "};
// Follows the second period directly, so it opens with the comma and has no leading space.
inline constexpr TextRow kPriceC{"company_setup_hint_price_c", ", so a price for the other period does not count.", ", jadi harga untuk tempoh lain tidak dikira.", "，因此其他周期的价格不计入。", "，因此其他週期的價格不計入。"};
// Shown whole for the missing code "payment_method"; no period is joined to it.
inline constexpr TextRow kPaymentMethod{"company_setup_hint_payment_method", "Still needed: a payment method that is Ready in Payment setup - for Crypto, the Crypto switch on and at least one receiving address turned on.", "Masih diperlukan: kaedah pembayaran yang Sedia dalam Persediaan pembayaran - untuk Kripto, suis Kripto dihidupkan dan sekurang-kurangnya satu alamat penerimaan dihidupkan.", "仍需：在付款设置中有一个“就绪”的付款方式——加密货币需打开加密货币开关并启用至少一个收款地址。", "仍需：在付款設定中有一個「就緒」的付款方式——加密貨幣需打開加密貨幣開關並啟用至少一個收款地址。"};
// Shown whole for the missing code "basics". It sends the reader to the page by its kBillingPolicy
// title, so the two have to agree in all four languages.
inline constexpr TextRow kBasics{"company_setup_hint_basics", "Still needed: the billing basics (currency and billing period) in Company billing.", "Masih diperlukan: asas pengebilan (mata wang dan tempoh pengebilan) dalam Pengebilan syarikat.", "仍需：在公司账单中设置账单基本信息（货币和计费周期）。", "仍需：在公司帳單中設定帳單基本資訊（貨幣和計費週期）。"};
inline constexpr TextRow kBillingPolicy{"company_setup_billing_policy", "Company billing", "Pengebilan syarikat", "公司账单", "公司帳單"};
inline constexpr TextRow kBillingPolicySub{"company_setup_billing_policy_sub", "Owner-only billing policy and renewal settings", "Dasar pengebilan dan tetapan pembaharuan untuk pemilik sahaja", "仅限所有者的账单政策和续费设置", "僅限擁有者的帳單政策和續費設定"};
inline constexpr TextRow kBillingGroups{"company_setup_billing_groups", "Groups & prices", "Kumpulan & harga", "分组与价格", "分組與價格"};
inline constexpr TextRow kBillingGroupsSub{"company_setup_billing_groups_sub", "Standard, Premium, VIP: what each unlocks and its price", "Standard, Premium, VIP: apa yang dibuka setiap satu dan harganya", "标准、高级、VIP：各自解锁的内容及价格", "標準、高級、VIP：各自解鎖的內容及價格"};
inline constexpr TextRow kAppIcon{"company_setup_app_icon", "App icon", "Ikon aplikasi", "应用图标", "應用程式圖示"};
inline constexpr TextRow kAppIconSub{"company_setup_app_icon_sub", "The icon and app ID of your company's own app", "Ikon dan ID aplikasi syarikat anda sendiri", "贵公司自有应用的图标和应用 ID", "貴公司自有應用程式的圖示和應用程式 ID"};
inline constexpr TextRow kAppStore{"company_setup_app_store", "App store info", "Maklumat gedung aplikasi", "应用商店信息", "應用程式商店資訊"};
inline constexpr TextRow kAppStoreSub{"company_setup_app_store_sub", "Your app's name and store descriptions", "Nama aplikasi dan penerangan gedung anda", "您的应用名称和商店描述", "您的應用程式名稱和商店描述"};
inline constexpr TextRow kCompanyEmail{"company_setup_email_page", "Company email", "E-mel syarikat", "公司邮箱", "公司郵箱"};
inline constexpr TextRow kLanguages{"company_setup_languages_page", "Languages", "Bahasa", "语言", "語言"};
// clang-format on

}  // namespace company::wizard_texts
