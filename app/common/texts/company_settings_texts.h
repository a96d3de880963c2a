#pragma once
// Company settings texts: languages and agreement, store listing, app icon, logo, sign-in
// page pictures, site address and servers, links, company domain and mail server, Telegram.

#include "common/texts/text_row.h"

namespace texts {

// clang-format off
inline constexpr TextRow kCompanySettingsTexts[] = {
  // Languages and agreement.
  {"languagesRequired", "Choose at least one language.", "Pilih sekurang-kurangnya satu bahasa.", "请至少选择一种语言。", "請至少選擇一種語言。"},
  {"defaultLanguageNotChosen", "The default language must be one of the chosen languages.", "Bahasa lalai mesti salah satu daripada bahasa yang dipilih.", "默认语言必须是所选语言之一。", "預設語言必須是所選語言之一。"},
  {"agreementTooLong", "The agreement must be 20000 characters or fewer.", "Perjanjian mesti tidak melebihi 20000 aksara.", "协议不能超过 20000 个字符。", "協議不能超過 20000 個字元。"},
  {"agreementChangedReopen", "The company's agreement has changed. Please close and open the app again to read it.", "Perjanjian syarikat telah berubah. Sila tutup dan buka semula aplikasi untuk membacanya.", "公司协议已更新。请关闭并重新打开应用以阅读。", "公司協議已更新。請關閉並重新開啟應用程式以閱讀。"},
  // Store listing and app icon.
  {"listingLanguageNotOffered", "Your company does not offer this language.", "Syarikat anda tidak menawarkan bahasa ini.", "您的公司未提供此语言。", "您的公司未提供此語言。"},
  {"appNameTooLong", "The app name must be at most 30 characters.", "Nama aplikasi mesti tidak melebihi 30 aksara.", "应用名称最多 30 个字符。", "應用程式名稱最多 30 個字元。"},
  {"listingShortDescriptionTooLong", "The short description must be at most 80 characters.", "Penerangan ringkas mesti tidak melebihi 80 aksara.", "简短说明最多 80 个字符。", "簡短說明最多 80 個字元。"},
  {"listingFullDescriptionTooLong", "The full description must be at most 4000 characters.", "Penerangan penuh mesti tidak melebihi 4000 aksara.", "完整说明最多 4000 个字符。", "完整說明最多 4000 個字元。"},
  {"appIconMustBePng", "Choose a PNG image.", "Pilih imej PNG.", "请选择 PNG 图片。", "請選擇 PNG 圖片。"},
  {"appIconSizeInvalid", "The app icon must be square, 1024 to 2048 pixels on each side.", "Ikon aplikasi mesti segi empat sama, 1024 hingga 2048 piksel pada setiap sisi.", "应用图标必须为正方形，每边 1024 至 2048 像素。", "應用程式圖示必須為正方形，每邊 1024 至 2048 像素。"},
  {"appIconTooLarge", "The app icon must be 1 MB or smaller.", "Ikon aplikasi mesti 1 MB atau lebih kecil.", "应用图标必须为 1 MB 或更小。", "應用程式圖示必須為 1 MB 或更小。"},
  // Logo.
  {"logoMustBePngOrJpeg", "Choose a PNG or JPEG image.", "Pilih imej PNG atau JPEG.", "请选择 PNG 或 JPEG 图片。", "請選擇 PNG 或 JPEG 圖片。"},
  {"logoSizeInvalid", "The logo must be 32 to 2048 pixels on each side.", "Logo mesti 32 hingga 2048 piksel pada setiap sisi.", "标志每边必须为 32 至 2048 像素。", "標誌每邊必須為 32 至 2048 像素。"},
  {"logoTooLarge", "The logo must be 300 KB or smaller.", "Logo mesti 300 KB atau lebih kecil.", "标志必须为 300 KB 或更小。", "標誌必須為 300 KB 或更小。"},
  // Sign-in page design: pictures and versions.
  {"designPictureFormat", "Choose a PNG, JPEG or WebP picture.", "Pilih gambar PNG, JPEG atau WebP.", "请选择 PNG、JPEG 或 WebP 图片。", "請選擇 PNG、JPEG 或 WebP 圖片。"},
  {"designPictureTooSmall", "The picture is too small.", "Gambar terlalu kecil.", "图片太小。", "圖片太小。"},
  {"designPictureTooLarge", "The picture is too large.", "Gambar terlalu besar.", "图片太大。", "圖片太大。"},
  {"designPictureMissing", "A picture could not be found. Upload it again.", "Gambar tidak dapat ditemui. Muat naik semula.", "找不到图片。请重新上传。", "找不到圖片。請重新上傳。"},
  {"designPictureLimit", "Too many pictures. Save or publish the design, then try again tomorrow.", "Terlalu banyak gambar. Simpan atau terbitkan reka bentuk, kemudian cuba lagi esok.", "图片过多。请保存或发布设计，然后明天再试。", "圖片過多。請儲存或發布設計，然後明天再試。"},
  {"designVersionGone", "That version is no longer kept.", "Versi itu tidak lagi disimpan.", "该版本已不再保留。", "該版本已不再保留。"},
  // Site address and servers.
  {"siteAddressInvalid", "Enter the site's address only, such as https://app.example.com.", "Masukkan alamat laman sahaja, seperti https://app.example.com.", "请只输入站点地址，例如 https://app.example.com。", "請只輸入網站地址，例如 https://app.example.com。"},
  sharedChinese("siteAddressTaken", "Another company already uses this address.", "Syarikat lain sudah menggunakan alamat ini.", "另一家公司已在使用此地址。"),
  {"siteMustUseCompanyDomain", "Use the company's own domain.", "Gunakan domain syarikat sendiri.", "请使用公司自己的域名。", "請使用公司自己的網域。"},
  {"siteServersInvalid", "Choose servers from the list (at most 20).", "Pilih pelayan daripada senarai (paling banyak 20).", "请从列表中选择服务器（最多 20 个）。", "請從清單中選擇伺服器（最多 20 個）。"},
  // Public links.
  {"linkMustBeHttps", "Enter a full link starting with https://", "Masukkan pautan penuh yang bermula dengan https://", "请输入以 https:// 开头的完整链接", "請輸入以 https:// 開頭的完整連結"},
  {"telegramLinkInvalid", "Enter a Telegram link such as https://t.me/yourchannel", "Masukkan pautan Telegram seperti https://t.me/yourchannel", "请输入 Telegram 链接，例如 https://t.me/yourchannel", "請輸入 Telegram 連結，例如 https://t.me/yourchannel"},
  // Company domain and mail server.
  {"companyDomainInvalid", "Enter a domain such as example.com.", "Masukkan domain seperti example.com.", "请输入域名，例如 example.com。", "請輸入網域，例如 example.com。"},
  {"companyDomainPublicMail", "A shared mailbox domain such as gmail.com cannot be a company domain. Leave it empty to send from one.", "Domain peti mel awam seperti gmail.com tidak boleh menjadi domain syarikat. Biarkan kosong untuk menghantar daripadanya.", "gmail.com 等公共邮箱域名不能作为公司域名。如需从此类邮箱发送，请留空。", "gmail.com 等公用信箱網域不能作為公司網域。如需從此類信箱傳送，請留空。"},
  {"companyDomainReserved", "This domain cannot be used as your company's domain.", "Domain ini tidak boleh digunakan sebagai domain syarikat anda.", "此域名不能用作公司域名。", "此網域不能用作公司網域。"},
  {"companyDomainTaken", "That domain belongs to another company.", "Domain itu milik syarikat lain.", "该域名属于另一家公司。", "該網域屬於另一家公司。"},
  {"companyDomainRequiredFirst", "Set the company domain (step 1) to the domain of the sending address first, then save the mail server.", "Tetapkan domain syarikat (langkah 1) kepada domain alamat penghantar dahulu, kemudian simpan pelayan mel.", "请先将公司域名（第 1 步）设为发件地址的域名，然后再保存邮件服务器。", "請先將公司網域（第 1 步）設為寄件地址的網域，然後再儲存郵件伺服器。"},
  {"senderNotOnCompanyDomain", "The sender must be an address on your company domain.", "Penghantar mesti alamat pada domain syarikat anda.", "发件人必须是公司域名下的地址。", "寄件者必須是公司網域下的地址。"},
  {"senderOnPlatformDomain", "Send from your company's own domain.", "Hantar daripada domain syarikat anda sendiri.", "请从公司自己的域名发送。", "請從公司自己的網域寄送。"},
  {"smtpHostInvalid", "Enter a valid SMTP server name.", "Masukkan nama pelayan SMTP yang sah.", "请输入有效的 SMTP 服务器名称。", "請輸入有效的 SMTP 伺服器名稱。"},
  {"smtpHostNotPublic", "The SMTP server must be a public internet address.", "Pelayan SMTP mesti alamat internet awam.", "SMTP 服务器必须是公网地址。", "SMTP 伺服器必須是公開網際網路位址。"},
  {"smtpPortInvalid", "Use SMTP port 25, 465, 587 or 2525.", "Gunakan port SMTP 25, 465, 587 atau 2525.", "请使用 SMTP 端口 25、465、587 或 2525。", "請使用 SMTP 連接埠 25、465、587 或 2525。"},
  {"smtpSettingsInvalid", "Check the user name, sender email, sender name and security.", "Semak nama pengguna, e-mel penghantar, nama penghantar dan keselamatan.", "请检查用户名、发件人邮箱、发件人名称和安全设置。", "請檢查使用者名稱、寄件者信箱、寄件者名稱和安全性設定。"},
  {"smtpPasswordRequired", "Enter the SMTP password.", "Masukkan kata laluan SMTP.", "请输入 SMTP 密码。", "請輸入 SMTP 密碼。"},
  {"companyEmailNotSaved", "Save the company email settings first.", "Simpan tetapan e-mel syarikat dahulu.", "请先保存公司邮件设置。", "請先儲存公司郵件設定。"},
  {"testEmailFailed", "The test email could not be sent. Check the settings.", "E-mel ujian tidak dapat dihantar. Semak tetapan.", "测试邮件发送失败。请检查设置。", "測試郵件傳送失敗。請檢查設定。"},
  {"companyEmailUnavailable", "Company email is not available on this server yet.", "E-mel syarikat belum tersedia pada pelayan ini.", "此服务器暂不支持公司邮件。", "此伺服器暫不支援公司郵件。"},
  // Telegram groups.
  {"telegramBotTokenRequired", "Enter the bot token.", "Masukkan token bot.", "请输入机器人令牌。", "請輸入機器人權杖。"},
  {"telegramBotTokenInvalid", "Enter the bot token from @BotFather.", "Masukkan token bot daripada @BotFather.", "请输入来自 @BotFather 的机器人令牌。", "請輸入來自 @BotFather 的機器人權杖。"},
  {"telegramChatIdInvalid", "Enter the group's chat ID, e.g. -1001234567890.", "Masukkan ID sembang kumpulan, cth. -1001234567890.", "请输入群组的聊天 ID,例如 -1001234567890。", "請輸入群組的聊天 ID,例如 -1001234567890。"},
  {"telegramUnreachable", "Telegram could not be reached. Please try again.", "Telegram tidak dapat dihubungi. Sila cuba lagi.", "无法连接 Telegram。请重试。", "無法連線至 Telegram。請再試一次。"},
  {"telegramGroupNotSetUp", "This Telegram group is not set up yet.", "Kumpulan Telegram ini belum disediakan.", "此 Telegram 群组尚未设置。", "此 Telegram 群組尚未設定。"},
  {"telegramInviteFailed", "Telegram did not give an invite link. Please try again.", "Telegram tidak memberikan pautan jemputan. Sila cuba lagi.", "Telegram 未提供邀请链接。请重试。", "Telegram 未提供邀請連結。請再試一次。"},
  {"telegramUnsubscribeFailed", "Telegram could not remove this subscription. Please try again.", "Telegram tidak dapat membuang langganan ini. Sila cuba lagi.", "Telegram 无法移除此订阅。请重试。", "Telegram 無法移除此訂閱。請再試一次。"},
  {"telegramIntervalChoices", "Choose every 15 minutes, 30 minutes, 1 hour or 4 hours.", "Pilih setiap 15 minit, 30 minit, 1 jam atau 4 jam.", "请选择每 15 分钟、30 分钟、1 小时或 4 小时。", "請選擇每 15 分鐘、30 分鐘、1 小時或 4 小時。"},
  {"telegramIntervalOnlyTrendSummaries", "Only the Trend Summaries group has an interval.", "Hanya kumpulan Ringkasan Trend mempunyai selang masa.", "只有趋势汇总群组可设置间隔。", "只有趨勢彙總群組可設定間隔。"},
  {"telegramChooseGroup", "Choose at least one group.", "Pilih sekurang-kurangnya satu kumpulan.", "请至少选择一个群组。", "請至少選擇一個群組。"},
  {"telegramAudienceRequired", "Tick All or at least one member group.", "Tandakan Semua atau sekurang-kurangnya satu kumpulan ahli.", "请勾选“全部”或至少一个会员组。", "請勾選「全部」或至少一個會員組。"},
  {"telegramNotForYourMembership", "Not offered for your membership", "Tidak ditawarkan untuk keahlian anda", "您的会员级别不可加入", "您的會員級別不可加入"},
};
// clang-format on

}  // namespace texts
