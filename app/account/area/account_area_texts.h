/*
 * Holds the account area's interface texts as compile-time rows. A row is positional: a lookup
 * key, then English, Malay, Simplified Chinese and Traditional Chinese, so swapping two columns
 * compiles but shows the wrong language. Words in braces, such as {provider}, are plain text here
 * and must be spelled alike in the four columns for a replacement to find them. kAll gathers the
 * address of every row in declaration order; it is written by hand, so a new row must be added
 * there as well.
 */
#pragma once
// The signed-in account area's own texts in the four languages: the authenticator screen, the
// first-login tips and the agreement page, leaving a company, the profile hub with its two
// dialogs, My Profile and the linked accounts.

#include <array>

#include "common/texts/text_row.h"

namespace account::area_texts {

using texts::TextRow;

// clang-format off
// Shared words.
inline constexpr TextRow kError{"account_error", "Error", "Ralat", "错误", "錯誤"};
// Current Password and Confirm Password have rows of their own, so rewording this one leaves them
// unchanged.
inline constexpr TextRow kPassword{"account_password", "Password", "Kata Laluan", "密码", "密碼"};
inline constexpr TextRow kClose{"account_close", "Close", "Tutup", "关闭", "關閉"};
// Both Chinese columns read the same because these characters do not differ between the scripts.
// The repeat is still needed, as the columns are positional.
inline constexpr TextRow kCancel{"account_cancel", "Cancel", "Batal", "取消", "取消"};
// The Malay column repeats the English "OK" on purpose of position: leaving it out would shift the
// Chinese texts one column to the left.
inline constexpr TextRow kOk{"account_ok", "OK", "OK", "确定", "確定"};
// An empty entry is also shorter than the 8 characters named in kPasswordTooShort, so whichever
// check runs first decides which message appears.
inline constexpr TextRow kPasswordEmpty{"account_password_empty", "Password cannot be empty", "Kata laluan tidak boleh kosong", "密码不能为空", "密碼不能為空"};
// Quotes the name of the Reset control on the sign-in screen, in each language's own wording. If
// that label is renamed, the matching column here has to follow or the instruction points at
// nothing.
inline constexpr TextRow kNoPasswordYet{"account_no_password_yet", "This account has no password yet. To sign in with your email address too, set one with Reset on the sign-in screen.", "Akaun ini belum mempunyai kata laluan. Untuk log masuk dengan alamat e-mel anda juga, tetapkan satu dengan Tetapkan Semula pada skrin log masuk.", "此账户尚未设置密码。如需同时使用电子邮件地址登录，请在登录页面通过“重置”设置密码。", "此帳戶尚未設定密碼。如需同時使用電子郵件地址登入，請在登入頁面透過「重設」設定密碼。"};

// Authenticator app screen.
inline constexpr TextRow kAuthenticatorTitle{"authenticator_title", "Authenticator App", "Aplikasi Pengesah", "身份验证器应用", "驗證器應用程式"};
// One of two opposite states; kAuthenticatorNotConfigured is the other, so only one of them fits
// an account at a time.
inline constexpr TextRow kAuthenticatorEnabled{"authenticator_enabled", "Authenticator enabled", "Pengesah didayakan", "已启用身份验证器", "已啟用驗證器"};
// Describes a state, while kConfigureAuthenticator below names the action that changes it.
inline constexpr TextRow kAuthenticatorNotConfigured{"authenticator_not_configured", "Authenticator not configured", "Pengesah belum dikonfigurasi", "尚未配置身份验证器", "尚未設定驗證器"};
// Worded apart from kTipSecurityAction in English, Malay and Simplified Chinese, but identical in
// Traditional Chinese.
inline constexpr TextRow kConfigureAuthenticator{"authenticator_configure", "Configure Authenticator", "Konfigurasi Pengesah", "配置身份验证器", "設定驗證器"};
// The name is general but the key belongs to the authenticator texts; reusing it elsewhere ties
// both places to one wording.
inline constexpr TextRow kContinue{"authenticator_continue", "Continue", "Teruskan", "继续", "繼續"};
// For an answer that arrived but held no set-up code. requestTotpSetup makes no such check itself,
// so the code that reads its answer has to detect this case.
inline constexpr TextRow kNoSetupAddress{"authenticator_no_setup_address", "The server did not send an authenticator set-up code. Please try again.", "Pelayan tidak menghantar kod persediaan pengesah. Sila cuba lagi.", "服务器未发送身份验证器设置码。请重试。", "伺服器未傳送驗證器設定碼。請再試一次。"};

// First-login tips.
inline constexpr TextRow kTipsTitle{"first_login_tips_title", "Tips of the Day", "Tip Hari Ini", "每日提示", "每日提示"};
// Each of the three tips is a title, a body and an action; a further tip needs all three rows,
// plus their entries in kAll.
inline constexpr TextRow kTipSecurityTitle{"first_login_tip_security_title", "Security Enhancement", "Peningkatan Keselamatan", "安全增强", "安全強化"};
// States a sign-in rule: password plus an authenticator code or a recovery code. The text has to
// change if that rule does.
inline constexpr TextRow kTipSecurityBody{"first_login_tip_security_body", "Protect your account by enabling two-factor authentication (2FA). After enrollment, each new login requires your password and an authenticator or recovery code.", "Lindungi akaun anda dengan mendayakan pengesahan dua faktor (2FA). Selepas pendaftaran, setiap log masuk baharu memerlukan kata laluan anda dan kod pengesah atau kod pemulihan.", "启用双重身份验证（2FA）以保护您的账户。注册后，每次新登录都需要您的密码以及身份验证器代码或恢复码。", "啟用雙重驗證（2FA）以保護您的帳戶。註冊後，每次新登入都需要您的密碼以及驗證器代碼或復原碼。"};
// Names the same step as kConfigureAuthenticator under a separate key, so a change of term has to
// be made in both.
inline constexpr TextRow kTipSecurityAction{"first_login_tip_security_action", "Set Up Authenticator", "Sediakan Pengesah", "设置身份验证器", "設定驗證器"};
// Identical to kTipCoinsAction in all four languages; reword the two together to keep heading and
// action alike.
inline constexpr TextRow kTipCoinsTitle{"first_login_tip_coins_title", "Configure My Coins", "Konfigurasi Syiling Saya", "配置我的币种", "設定我的幣種"};
// Names three places that use the coin list: the Dashboard, scanner signals and trend views.
// Renaming one of them in the app means renaming it here in four columns.
inline constexpr TextRow kTipCoinsBody{"first_login_tip_coins_body", "Add the markets you want to monitor. Your Dashboard, scanner signals, and trend views use this list.", "Tambah pasaran yang anda mahu pantau. Papan Pemuka, isyarat pengimbas dan paparan trend anda menggunakan senarai ini.", "添加您想监控的市场。您的仪表板、扫描信号和趋势视图都会使用此列表。", "新增您想監控的市場。您的儀表板、掃描訊號和趨勢檢視都會使用此清單。"};
// A separate row despite the same words as the title, so either can change without touching the
// other.
inline constexpr TextRow kTipCoinsAction{"first_login_tip_coins_action", "Configure My Coins", "Konfigurasi Syiling Saya", "配置我的币种", "設定我的幣種"};
// These words reappear inside kTipContactAction in each language, so a new name for the page has
// to be applied to both rows.
inline constexpr TextRow kTipContactTitle{"first_login_tip_contact_title", "Contact Us", "Hubungi Kami", "联系我们", "聯絡我們"};
// Gives no address itself; the one to write to appears through kSupportEmailLine.
inline constexpr TextRow kTipContactBody{"first_login_tip_contact_body", "Contact our support team whenever you need help, want to report a problem, or have feedback.", "Hubungi pasukan sokongan kami bila-bila masa anda memerlukan bantuan, ingin melaporkan masalah atau mempunyai maklum balas.", "如需帮助、想报告问题或有任何反馈，请随时联系我们的支持团队。", "如需協助、想回報問題或有任何意見，請隨時聯絡我們的支援團隊。"};
inline constexpr TextRow kTipContactAction{"first_login_tip_contact_action", "Open Contact Us", "Buka Hubungi Kami", "打开联系我们", "開啟聯絡我們"};
// {email} stands for the support address and must be replaced before display. The Chinese columns
// use a full-width colon, which needs no space after it.
inline constexpr TextRow kSupportEmailLine{"first_login_support_email", "Support email: {email}", "E-mel sokongan: {email}", "支持邮箱：{email}", "支援電子郵件：{email}"};
// Keyed to the first-login tips; the two Chinese columns coincide, as they do for kNext and kDone.
inline constexpr TextRow kBack{"first_login_back", "Back", "Kembali", "返回", "返回"};
// Promises a further step, so it does not suit the last one, where kDone fits.
inline constexpr TextRow kNext{"first_login_next", "Next", "Seterusnya", "下一步", "下一步"};
// Says that something is finished, not that a choice was saved; kSave is the row for storing a
// change.
inline constexpr TextRow kDone{"first_login_done", "Done", "Selesai", "完成", "完成"};

// User agreement page.
inline constexpr TextRow kAgreementTitle{"agreement_title", "User Agreement", "Perjanjian Pengguna", "用户协议", "使用者協議"};
// The word "above" fixes the layout: the agreement has to be displayed over the checkbox for this
// sentence to be true.
inline constexpr TextRow kAgreementCheckbox{"agreement_checkbox", "I have read and agree to the User Agreement above.", "Saya telah membaca dan bersetuju dengan Perjanjian Pengguna di atas.", "我已阅读并同意上述用户协议。", "我已閱讀並同意上述使用者協議。"};
// Announces what refusing does, so the action behind kDisagree must really sign the user out.
inline constexpr TextRow kAgreementNote{"agreement_note", "You must agree to continue using the app. If you disagree, you will be signed out.", "Anda mesti bersetuju untuk terus menggunakan aplikasi. Jika anda tidak bersetuju, anda akan dilog keluar.", "您必须同意才能继续使用本应用。如不同意，您将被登出。", "您必須同意才能繼續使用本應用程式。如不同意，您將被登出。"};
// The refusing half of the pair with kAgree; its consequence is spelled out only in
// kAgreementNote.
inline constexpr TextRow kDisagree{"agreement_disagree", "Disagree", "Tidak Setuju", "不同意", "不同意"};
// The ampersand in the English and Malay columns is plain text. Where a label is set through Pango
// markup, it has to be escaped first.
inline constexpr TextRow kAgree{"agreement_agree", "Agree & Continue", "Setuju & Teruskan", "同意并继续", "同意並繼續"};

// Leaving a company.
inline constexpr TextRow kLeaveTitle{"leave_company_title", "Leave company", "Tinggalkan syarikat", "离开公司", "離開公司"};
// True only while the user has another company. For the last one, kLeaveOnlyCompany says the
// opposite: the account goes too.
inline constexpr TextRow kLeaveSubtitle{"leave_company_subtitle", "Leave this workspace without deleting your account", "Tinggalkan ruang kerja ini tanpa memadam akaun anda", "离开此工作区而不删除您的账户", "離開此工作區而不刪除您的帳戶"};
// For a user with exactly one company; with two or more, kLeaveOrdinary applies. The choice
// matters because this warns of a loss that cannot be undone.
inline constexpr TextRow kLeaveOnlyCompany{"leave_company_only_company", "This is your only company, so leaving it deletes your account. This cannot be undone.", "Ini satu-satunya syarikat anda, jadi meninggalkannya akan memadam akaun anda. Tindakan ini tidak boleh dibuat asal.", "这是您唯一的公司，离开将删除您的账户。此操作无法撤销。", "這是您唯一的公司，離開將刪除您的帳戶。此操作無法復原。"};
// The identity check it asks for matches the password or reauth_token that postLeaveCompany can
// send. The sentence about owners only informs; nothing here enforces it.
inline constexpr TextRow kLeaveOrdinary{"leave_company_ordinary", "Your private company settings will be retained. Confirm your identity to leave. An owner must transfer ownership first.", "Tetapan syarikat peribadi anda akan dikekalkan. Sahkan identiti anda untuk keluar. Pemilik mesti memindahkan pemilikan terlebih dahulu.", "您的私人公司设置将被保留。请确认您的身份以离开。所有者必须先转让所有权。", "您的私人公司設定將被保留。請確認您的身分以離開。擁有者必須先轉讓擁有權。"};
// The bare word, without a group name; the two rows below are the full sentences.
inline constexpr TextRow kMembershipWord{"leave_company_membership", "Membership", "Keahlian", "会员", "會員"};
// Needs both {group} and {date}. Without a paid-until date use kMembershipEnds, or the braces
// would reach the screen.
inline constexpr TextRow kMembershipEndsPaid{"leave_company_membership_paid", "Your {group} membership (paid until {date}) ends now and is not refunded.", "Keahlian {group} anda (dibayar sehingga {date}) tamat sekarang dan tidak akan dikembalikan.", "您的{group}会员资格（已付费至 {date}）将立即终止且不予退款。", "您的{group}會員資格（已付費至 {date}）將立即終止且不予退款。"};
// The form without a date: with the group Gold it reads "Your Gold membership ends now." It makes
// no statement about refunds, unlike the paid form.
inline constexpr TextRow kMembershipEnds{"leave_company_membership_ends", "Your {group} membership ends now.", "Keahlian {group} anda tamat sekarang.", "您的{group}会员资格将立即终止。", "您的{group}會員資格將立即終止。"};
// The plain outcome: the account still exists, and the text says nothing of being signed out.
inline constexpr TextRow kLeftCompany{"leave_company_left", "You have left the company workspace.", "Anda telah meninggalkan ruang kerja syarikat.", "您已离开公司工作区。", "您已離開公司工作區。"};
// The outcome announced by kLeaveOnlyCompany. It gives the reason for the deletion, which
// kAccountDeleted does not.
inline constexpr TextRow kLeftAccountDeleted{"leave_company_account_deleted", "You left your last company, so your account has been deleted.", "Anda telah meninggalkan syarikat terakhir anda, jadi akaun anda telah dipadam.", "您已离开最后一家公司，因此您的账户已被删除。", "您已離開最後一家公司，因此您的帳戶已被刪除。"};
// Says the session ended but not that the account is gone, so it must not replace
// kLeftAccountDeleted.
inline constexpr TextRow kLeftSignedOut{"leave_company_signed_out", "You have left the company and have been signed out.", "Anda telah meninggalkan syarikat dan telah dilog keluar.", "您已离开公司并已登出。", "您已離開公司並已登出。"};
// For a request to leave made outside a company workspace; it reports that nothing happened, not
// that leaving failed.
inline constexpr TextRow kNotInCompany{"leave_company_not_in_company", "You are not working in a company workspace, so there is nothing to leave.", "Anda tidak bekerja dalam ruang kerja syarikat, jadi tiada apa-apa untuk ditinggalkan.", "您当前不在公司工作区中，因此无需离开。", "您目前不在公司工作區中，因此無需離開。"};
// A different case from kNotInCompany: here a token is lacking, which does not tell the user
// whether they belong to a company.
inline constexpr TextRow kWorkspaceTokenMissing{"leave_company_token_missing", "Workspace token is missing", "Token ruang kerja tiada", "缺少工作区令牌", "缺少工作區權杖"};
// English uses the plural "Companies", while the Malay and Chinese words serve for one or many.
inline constexpr TextRow kCompanyHubTitle{"company_hub_title", "Companies", "Syarikat", "公司", "公司"};

// Profile hub.
inline constexpr TextRow kProfilesTitle{"profiles_title", "Profiles", "Profil", "个人资料", "個人資料"};
// One person's own details, as opposed to the plural "Profiles" above, which heads the hub.
inline constexpr TextRow kMyProfile{"profiles_my_profile", "My Profile", "Profil Saya", "我的资料", "我的資料"};
// The Chinese columns use different verbs, not just different characters, so converting one script
// into the other would not reproduce this row.
inline constexpr TextRow kChangePassword{"profiles_change_password", "Change Password", "Tukar Kata Laluan", "更改密码", "變更密碼"};
// Linking is worded with one verb in the Simplified texts and another in the Traditional ones; the
// connect and disconnect rows further down keep to the same choice.
inline constexpr TextRow kLinkedAccounts{"profiles_linked_accounts", "Linked accounts", "Akaun dipautkan", "关联账户", "已連結帳戶"};
inline constexpr TextRow kAlertSounds{"profiles_alert_sounds", "Alert Sounds", "Bunyi Amaran", "提醒声音", "提醒聲音"};
// "MACD" stays in Latin letters in each language, so only the words around it are translated.
inline constexpr TextRow kMacdProfileSettings{"profiles_macd_settings", "MACD Profile Settings", "Tetapan Profil MACD", "MACD 配置设置", "MACD 設定檔設定"};
// Names the action only. The warning that goes with it depends on the proof used, hence the two
// rows below.
inline constexpr TextRow kDeleteAccount{"profiles_delete_account", "Delete Account", "Padam Akaun", "删除账户", "刪除帳戶"};
// Goes with the password form of deleteAccount, where no reauth token is given. It tells the user
// to type a password, so it would mislead an account that has none.
inline constexpr TextRow kDeleteWarningPassword{"profiles_delete_warning_password", "This permanently deletes your account and personal data. This cannot be undone. Enter your password to confirm.", "Ini memadam akaun dan data peribadi anda secara kekal. Tindakan ini tidak boleh dibuat asal. Masukkan kata laluan anda untuk mengesahkan.", "这将永久删除您的账户和个人数据，且无法撤销。请输入密码以确认。", "這將永久刪除您的帳戶和個人資料，且無法復原。請輸入密碼以確認。"};
// Goes with the token form of deleteAccount. It speaks of the provider in general and has no
// placeholder to fill.
inline constexpr TextRow kDeleteWarningProvider{"profiles_delete_warning_provider", "This permanently deletes your account and personal data. This cannot be undone. Confirm with your sign-in provider.", "Ini memadam akaun dan data peribadi anda secara kekal. Tindakan ini tidak boleh dibuat asal. Sahkan dengan penyedia log masuk anda.", "这将永久删除您的账户和个人数据，且无法撤销。请通过您的登录提供方确认。", "這將永久刪除您的帳戶和個人資料，且無法復原。請透過您的登入提供者確認。"};
// {provider} occurs twice in every column, so each occurrence must be replaced. Replacing only the
// first would leave "Confirm with {provider}" on the screen.
inline constexpr TextRow kDeleteWithProvider{"profiles_delete_with_provider", "This account signs in with {provider}. Confirm with {provider} to delete it.", "Akaun ini log masuk dengan {provider}. Sahkan dengan {provider} untuk memadamnya.", "此账户使用 {provider} 登录。请通过 {provider} 确认以删除。", "此帳戶使用 {provider} 登入。請透過 {provider} 確認以刪除。"};
// Takes the same provider name as kDeleteWithProvider; filling the two from different values would
// contradict the prompt.
inline constexpr TextRow kConfirmWith{"profiles_confirm_with", "Confirm with {provider}", "Sahkan dengan {provider}", "通过 {provider} 确认", "透過 {provider} 確認"};
// Reports a finished deletion, so it belongs after deleteAccount has succeeded, not after it was
// merely sent.
inline constexpr TextRow kAccountDeleted{"profiles_account_deleted", "Your account has been deleted.", "Akaun anda telah dipadam.", "您的账户已被删除。", "您的帳戶已被刪除。"};
// The value typed under this label is what changePassword sends as current_password.
inline constexpr TextRow kCurrentPassword{"profiles_current_password", "Current Password", "Kata Laluan Semasa", "当前密码", "目前密碼"};
// The repeated entry never leaves the app through changePassword, which has no parameter for it;
// it serves only for the comparison behind kPasswordsDiffer.
inline constexpr TextRow kConfirmPassword{"profiles_confirm_password", "Confirm Password", "Sahkan Kata Laluan", "确认密码", "確認密碼"};
// Another row where the Chinese columns choose different words, so a correction in one is not
// automatically right for the other.
inline constexpr TextRow kSave{"profiles_save", "Save", "Simpan", "保存", "儲存"};
// The minimum is written out as a digit in all four columns, not as a placeholder. By this text 7
// characters are too few and 8 are enough; a new limit means editing each column.
inline constexpr TextRow kPasswordTooShort{"profiles_password_too_short", "Password must be at least 8 characters", "Kata laluan mestilah sekurang-kurangnya 8 aksara", "密码至少需要 8 个字符", "密碼至少需要 8 個字元"};
// About two entries that differ from each other, not about a wrong current password, which needs a
// different message.
inline constexpr TextRow kPasswordsDiffer{"profiles_passwords_differ", "Passwords do not match", "Kata laluan tidak sepadan", "两次输入的密码不一致", "兩次輸入的密碼不一致"};
// Speaks of a completed change, so it fits only once the server has accepted changePassword.
inline constexpr TextRow kPasswordUpdated{"profiles_password_updated", "Password updated", "Kata laluan dikemas kini", "密码已更新", "密碼已更新"};

// My Profile.
inline constexpr TextRow kEmailAddress{"my_profile_email", "Email Address", "Alamat E-mel", "电子邮件地址", "電子郵件地址"};
// The label for the value that updateProfile sends as "name".
inline constexpr TextRow kName{"my_profile_name", "Name", "Nama", "姓名", "姓名"};
// A field label, with kAdministrator as the role's name. Only English tells them apart; the other
// three columns are the same in both rows.
inline constexpr TextRow kIsAdmin{"my_profile_is_admin", "Is Admin", "Pentadbir", "管理员", "管理員"};
inline constexpr TextRow kAdministrator{"my_profile_administrator", "Administrator", "Pentadbir", "管理员", "管理員"};
// The label in front of kActive or kInactive. Malay has one word for label and state, while the
// Chinese label asks whether the account is enabled.
inline constexpr TextRow kIsActive{"my_profile_is_active", "Is Active", "Aktif", "是否启用", "是否啟用"};
// A state, not a question: the Chinese columns say "enabled", unlike the label above.
inline constexpr TextRow kActive{"my_profile_active", "Active", "Aktif", "已启用", "已啟用"};
// Written out as a full text because each language builds the negative its own way; it cannot be
// made by prefixing kActive.
inline constexpr TextRow kInactive{"my_profile_inactive", "In-Active", "Tidak Aktif", "未启用", "未啟用"};
// The row key has no link to the "timezone" field of updateProfile, so renaming one does not
// require renaming the other.
inline constexpr TextRow kTimezone{"my_profile_timezone", "Timezone", "Zon Waktu", "时区", "時區"};
// updateProfile does not test the name and would send an empty string as it is, so this check has
// to come before the call.
inline constexpr TextRow kNameRequired{"my_profile_name_required", "Name is required", "Nama diperlukan", "姓名为必填项", "姓名為必填項"};
// Covers name and time zone together, as updateProfile sends both in one request.
inline constexpr TextRow kProfileUpdated{"my_profile_updated", "Profile updated", "Profil dikemas kini", "资料已更新", "資料已更新"};

// Linked accounts.
inline constexpr TextRow kLinkedAdminLine{"linked_accounts_admin", "Administrator accounts sign in with email and password only.", "Akaun pentadbir hanya log masuk dengan e-mel dan kata laluan.", "管理员账户只能使用电子邮件和密码登录。", "管理員帳戶只能使用電子郵件和密碼登入。"};
// The counterpart of the administrator line: "as well as" adds a way to sign in, where the other
// row rules out anything but email and password.
inline constexpr TextRow kLinkedMemberLine{"linked_accounts_member", "Sign in with these accounts as well as with your email address and password.", "Log masuk dengan akaun ini serta dengan alamat e-mel dan kata laluan anda.", "除电子邮件地址和密码外，您也可以使用这些账户登录。", "除電子郵件地址和密碼外，您也可以使用這些帳戶登入。"};
// Says the option cannot be used, whereas kNotConnected describes one that is merely not linked
// yet.
inline constexpr TextRow kUnavailable{"linked_accounts_unavailable", "Unavailable", "Tidak tersedia", "不可用", "無法使用"};
// Carries no provider name, so it makes sense only next to one.
inline constexpr TextRow kNotConnected{"linked_accounts_not_connected", "Not connected", "Tidak disambungkan", "未关联", "未連結"};
// The token is spelled like the one in kSupportEmailLine but means another address: that of the
// linked account.
inline constexpr TextRow kConnectedAs{"linked_accounts_connected_as", "Connected as {email}", "Disambungkan sebagai {email}", "已关联为 {email}", "已連結為 {email}"};
// Names one provider per text; the same name should then fill kConnected when the link is made.
inline constexpr TextRow kConnect{"linked_accounts_connect", "Connect {provider}", "Sambungkan {provider}", "关联 {provider}", "連結 {provider}"};
// Opens the removal of a link, while kDisconnectQuestion asks for confirmation and kDisconnected
// reports the result.
inline constexpr TextRow kDisconnect{"linked_accounts_disconnect", "Disconnect {provider}", "Putuskan {provider}", "取消关联 {provider}", "取消連結 {provider}"};
// The question shows a provider name, but unlinkIdentity takes a numeric id, so both must come
// from the same linked entry. It also promises sign-in by password, which an account described by
// kNoPasswordYet does not have.
inline constexpr TextRow kDisconnectQuestion{"linked_accounts_disconnect_question", "Disconnect {provider}? You will sign in with your email address and password.", "Putuskan {provider}? Anda akan log masuk dengan alamat e-mel dan kata laluan anda.", "取消关联 {provider}？您将使用电子邮件地址和密码登录。", "取消連結 {provider}？您將使用電子郵件地址和密碼登入。"};
// The provider name opens the sentence in every column, so it must be supplied with the capitals
// it should be shown with.
inline constexpr TextRow kConnected{"linked_accounts_connected", "{provider} connected", "{provider} disambungkan", "{provider} 已关联", "{provider} 已連結"};
// A result, not a state: kNotConnected describes an account that is simply without a link.
inline constexpr TextRow kDisconnected{"linked_accounts_disconnected", "{provider} disconnected", "{provider} diputuskan", "{provider} 已取消关联", "{provider} 已取消連結"};
// Names the provider in a full sentence, where kNotConnected is only a short status.
inline constexpr TextRow kNotLinked{"linked_accounts_not_linked", "{provider} is not connected to this account.", "{provider} tidak disambungkan ke akaun ini.", "此账户未关联 {provider}。", "此帳戶未連結 {provider}。"};
// The obstacle is on this account's side: it already has a link to that provider, so the old one
// stands in the way of a second.
inline constexpr TextRow kAlreadyLinked{"linked_accounts_already_linked", "A {provider} account is already connected to this account.", "Akaun {provider} sudah disambungkan ke akaun ini.", "此账户已关联一个 {provider} 账户。", "此帳戶已連結一個 {provider} 帳戶。"};
// The obstacle is on the provider's side: that account is tied to another user account. Mixing it
// up with kAlreadyLinked would send the user to look in the wrong place.
inline constexpr TextRow kLinkedElsewhere{"linked_accounts_linked_elsewhere", "This {provider} account is already connected to another account.", "Akaun {provider} ini sudah disambungkan ke akaun lain.", "此 {provider} 账户已关联到另一个账户。", "此 {provider} 帳戶已連結到另一個帳戶。"};
// clang-format on

inline constexpr auto kAll = std::to_array<const TextRow*>({&kError,
                                                            &kPassword,
                                                            &kClose,
                                                            &kCancel,
                                                            &kOk,
                                                            &kPasswordEmpty,
                                                            &kNoPasswordYet,
                                                            &kAuthenticatorTitle,
                                                            &kAuthenticatorEnabled,
                                                            &kAuthenticatorNotConfigured,
                                                            &kConfigureAuthenticator,
                                                            &kContinue,
                                                            &kNoSetupAddress,
                                                            &kTipsTitle,
                                                            &kTipSecurityTitle,
                                                            &kTipSecurityBody,
                                                            &kTipSecurityAction,
                                                            &kTipCoinsTitle,
                                                            &kTipCoinsBody,
                                                            &kTipCoinsAction,
                                                            &kTipContactTitle,
                                                            &kTipContactBody,
                                                            &kTipContactAction,
                                                            &kSupportEmailLine,
                                                            &kBack,
                                                            &kNext,
                                                            &kDone,
                                                            &kAgreementTitle,
                                                            &kAgreementCheckbox,
                                                            &kAgreementNote,
                                                            &kDisagree,
                                                            &kAgree,
                                                            &kLeaveTitle,
                                                            &kLeaveSubtitle,
                                                            &kLeaveOnlyCompany,
                                                            &kLeaveOrdinary,
                                                            &kMembershipWord,
                                                            &kMembershipEndsPaid,
                                                            &kMembershipEnds,
                                                            &kLeftCompany,
                                                            &kLeftAccountDeleted,
                                                            &kLeftSignedOut,
                                                            &kNotInCompany,
                                                            &kWorkspaceTokenMissing,
                                                            &kCompanyHubTitle,
                                                            &kProfilesTitle,
                                                            &kMyProfile,
                                                            &kChangePassword,
                                                            &kLinkedAccounts,
                                                            &kAlertSounds,
                                                            &kMacdProfileSettings,
                                                            &kDeleteAccount,
                                                            &kDeleteWarningPassword,
                                                            &kDeleteWarningProvider,
                                                            &kDeleteWithProvider,
                                                            &kConfirmWith,
                                                            &kAccountDeleted,
                                                            &kCurrentPassword,
                                                            &kConfirmPassword,
                                                            &kSave,
                                                            &kPasswordTooShort,
                                                            &kPasswordsDiffer,
                                                            &kPasswordUpdated,
                                                            &kEmailAddress,
                                                            &kName,
                                                            &kIsAdmin,
                                                            &kAdministrator,
                                                            &kIsActive,
                                                            &kActive,
                                                            &kInactive,
                                                            &kTimezone,
                                                            &kNameRequired,
                                                            &kProfileUpdated,
                                                            &kLinkedAdminLine,
                                                            &kLinkedMemberLine,
                                                            &kUnavailable,
                                                            &kNotConnected,
                                                            &kConnectedAs,
                                                            &kConnect,
                                                            &kDisconnect,
                                                            &kDisconnectQuestion,
                                                            &kConnected,
                                                            &kDisconnected,
                                                            &kNotLinked,
                                                            &kAlreadyLinked,
                                                            &kLinkedElsewhere});

}  // namespace account::area_texts
