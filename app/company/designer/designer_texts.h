/*
 * Holds the wording as compile-time rows, one per message: a key, then the English, Malay,
 * Simplified Chinese and Traditional Chinese forms. The controller in sign_in_designer.cc picks a
 * form with form(language) and hands the string to the window; where the row carries a version
 * number, it fills the placeholder first. Names in braces go by name, so they stay the same,
 * untranslated, in all four forms. The position of a string in its row decides its language, so
 * swapping two of them shows the wrong one without a compile error.
 */
#pragma once
// The sign-in designer's texts in the four languages.

#include "common/texts/text_row.h"

namespace company::designer_texts {

using texts::TextRow;

// clang-format off
inline constexpr TextRow kTitle{"auth_design_title", "Sign-in Designer", "Pereka Log Masuk", "登录页设计器", "登入頁設計器"};
inline constexpr TextRow kHubSubtitle{"auth_design_hub_subtitle", "The look of your members' sign-in page", "Rupa halaman log masuk ahli anda", "成员登录页的外观", "成員登入頁的外觀"};
inline constexpr TextRow kUnpublished{"auth_design_unpublished", "Unpublished changes", "Perubahan belum diterbitkan", "未发布的更改", "未發布的變更"};
inline constexpr TextRow kHistory{"auth_design_history", "History", "Sejarah", "历史", "歷史"};
// This reset concerns the design itself. kPageReset and kElementReset are about members resetting
// their access, so the rows cannot stand in for one another, though all three begin with Reset in
// English.
inline constexpr TextRow kReset{"auth_design_reset", "Reset to default", "Set semula ke lalai", "恢复默认", "恢復預設"};
inline constexpr TextRow kSave{"auth_design_save", "Save draft", "Simpan draf", "保存草稿", "儲存草稿"};
inline constexpr TextRow kPublish{"auth_design_publish", "Publish", "Terbitkan", "发布", "發布"};
inline constexpr TextRow kCancel{"auth_design_cancel", "Cancel", "Batal", "取消", "取消"};
inline constexpr TextRow kConfirm{"auth_design_confirm", "Confirm", "Sahkan", "确认", "確認"};
inline constexpr TextRow kPreview{"auth_design_preview", "Preview", "Pratonton", "预览", "預覽"};
// saveOrPublish asks this before it publishes. Saving a draft goes ahead without a question, as
// members do not see a draft.
inline constexpr TextRow kAskPublish{"auth_design_ask_publish", "Publish this design? Members see it the next time they open your site or app.", "Terbitkan reka bentuk ini? Ahli melihatnya apabila mereka membuka laman atau aplikasi anda seterusnya.", "发布此设计?成员下次打开您的网站或应用时会看到它。", "發布此設計?成員下次開啟您的網站或應用程式時會看到它。"};
// Says "at once" because a reset is a single request with no later publish step: after the
// confirmation resetToStandard posts it and then reports kPublished.
inline constexpr TextRow kAskReset{"auth_design_ask_reset", "Go back to the standard look? This is published at once.", "Kembali ke rupa standard? Ini diterbitkan serta-merta.", "恢复为标准外观?这会立即发布。", "恢復為標準外觀?這會立即發布。"};
// Shown after a successful publish and also after a successful reset, so any new wording has to
// fit both.
inline constexpr TextRow kPublished{"auth_design_published", "Published. Members see it the next time they open your site or app.", "Diterbitkan. Ahli melihatnya apabila mereka membuka laman atau aplikasi anda seterusnya.", "已发布。成员下次打开您的网站或应用时会看到它。", "已發布。成員下次開啟您的網站或應用程式時會看到它。"};
inline constexpr TextRow kDraftSaved{"auth_design_draft_saved", "Draft saved. Members still see the published design.", "Draf disimpan. Ahli masih melihat reka bentuk yang diterbitkan.", "草稿已保存。成员仍看到已发布的设计。", "草稿已儲存。成員仍看到已發布的設計。"};
inline constexpr TextRow kVersionsTitle{"auth_design_versions_title", "Published versions", "Versi diterbitkan", "已发布的版本", "已發布的版本"};
// {kept} shares its name with PublishedVersions::kept, which is the server's limit, or the number
// of rows received when the server names none. With 20 the English reads "The last 20 published
// versions are kept."
inline constexpr TextRow kVersionsNote{"auth_design_versions_note", "The last {kept} published versions are kept. Loading one puts it in the draft; it goes live only when you publish.", "{kept} versi terbitan terakhir disimpan. Memuatkan satu meletakkannya dalam draf; ia hanya disiarkan apabila anda menerbitkannya.", "保留最近 {kept} 个已发布版本。载入某个版本会放入草稿;只有发布后才会生效。", "保留最近 {kept} 個已發布版本。載入某個版本會放入草稿;只有發布後才會生效。"};
inline constexpr TextRow kNothingPublished{"auth_design_nothing_published", "Nothing has been published yet.", "Belum ada yang diterbitkan.", "尚未发布任何内容。", "尚未發布任何內容。"};
inline constexpr TextRow kVersion{"auth_design_version", "Version {version}", "Versi {version}", "版本 {version}", "版本 {version}"};
inline constexpr TextRow kLiveNow{"auth_design_live_now", "Live now", "Sedang disiarkan", "当前生效", "目前生效"};
inline constexpr TextRow kResetRow{"auth_design_reset_row", "Reset to the standard look", "Set semula ke rupa standard", "已恢复为标准外观", "已恢復為標準外觀"};
// {version} is the number of the older version, not of the row it stands on: version 9 made from
// version 4 reads "Restored from version 4".
inline constexpr TextRow kRestoredFrom{"auth_design_restored_from", "Restored from version {version}", "Dipulihkan daripada versi {version}", "从版本 {version} 恢复", "從版本 {version} 恢復"};
inline constexpr TextRow kLoad{"auth_design_load", "Load", "Muat", "载入", "載入"};
// Asked before restore() runs. The warning about unsaved changes is needed because the server's
// answer replaces the design being edited, along with whatever was changed since the last save.
inline constexpr TextRow kAskLoad{"auth_design_ask_load", "Load version {version} into the draft? Unsaved changes are replaced. Nothing goes live until you publish.", "Muatkan versi {version} ke dalam draf? Perubahan yang belum disimpan akan diganti. Tiada apa yang disiarkan sehingga anda menerbitkannya.", "将版本 {version} 载入草稿?未保存的更改将被替换。发布前不会生效。", "將版本 {version} 載入草稿?未儲存的變更將被取代。發布前不會生效。"};
inline constexpr TextRow kLoaded{"auth_design_loaded", "Version {version} is in the draft. Check the preview, then publish.", "Versi {version} berada dalam draf. Semak pratonton, kemudian terbitkan.", "版本 {version} 已在草稿中。请检查预览,然后发布。", "版本 {version} 已在草稿中。請檢查預覽,然後發布。"};
inline constexpr TextRow kLayoutSection{"auth_design_layout_section", "Layout and pictures", "Susun atur dan gambar", "布局和图片", "版面和圖片"};
inline constexpr TextRow kElementsSection{"auth_design_elements_section", "Elements", "Elemen", "元素", "元素"};
inline constexpr TextRow kTextSection{"auth_design_text_section", "Text", "Teks", "文字", "文字"};
inline constexpr TextRow kLayoutCentered{"auth_design_layout_centered", "Centred", "Di tengah", "居中", "置中"};
inline constexpr TextRow kLayoutSplit{"auth_design_layout_split", "Split screen", "Skrin terbahagi", "分屏", "分割畫面"};
inline constexpr TextRow kLayoutFullImage{"auth_design_layout_full_image", "Full picture", "Gambar penuh", "全幅图片", "全幅圖片"};
inline constexpr TextRow kLayoutMinimal{"auth_design_layout_minimal", "Minimal", "Minimum", "极简", "極簡"};
// Each layout has a name row and a row explaining it, whose key is the name's key plus "_about":
// auth_design_layout_centered and auth_design_layout_centered_about.
inline constexpr TextRow kLayoutCenteredAbout{"auth_design_layout_centered_about", "The form in the middle of the page.", "Borang di tengah halaman.", "表单位于页面中间。", "表單位於頁面中間。"};
inline constexpr TextRow kLayoutSplitAbout{"auth_design_layout_split_about", "A picture panel with your logo and title beside the form; a picture band above it on phones.", "Panel gambar dengan logo dan tajuk anda di sebelah borang; jalur gambar di atasnya pada telefon.", "表单旁边是带有您的标志和标题的图片面板;在手机上则是表单上方的图片横幅。", "表單旁邊是帶有您的標誌和標題的圖片面板;在手機上則是表單上方的圖片橫幅。"};
inline constexpr TextRow kLayoutFullImageAbout{"auth_design_layout_full_image_about", "The form on a card over your background picture.", "Borang pada kad di atas gambar latar belakang anda.", "表单以卡片形式显示在您的背景图片上。", "表單以卡片形式顯示在您的背景圖片上。"};
inline constexpr TextRow kLayoutMinimalAbout{"auth_design_layout_minimal_about", "A plain, narrow page without a card.", "Halaman ringkas dan sempit tanpa kad.", "简洁、窄版、不带卡片的页面。", "簡潔、窄版、不帶卡片的頁面。"};
inline constexpr TextRow kMoveUp{"auth_design_move_up", "Move up", "Alih ke atas", "上移", "上移"};
inline constexpr TextRow kMoveDown{"auth_design_move_down", "Move down", "Alih ke bawah", "下移", "下移"};
// Label of the box for the page's title; kTitle above names the designer itself.
inline constexpr TextRow kTitleField{"auth_design_title_field", "Title", "Tajuk", "标题", "標題"};
// This holds because withDesignText removes a text made only of blanks, after which the page uses
// its built-in wording in the member's language. A box with three spaces therefore counts as empty
// too.
inline constexpr TextRow kTextsHint{"auth_design_texts_hint", "Empty boxes use the standard wording, already translated.", "Kotak kosong menggunakan perkataan standard yang sudah diterjemahkan.", "留空的框使用已翻译好的标准文字。", "留空的方框使用已翻譯好的標準文字。"};
inline constexpr TextRow kTextLanguage{"auth_design_language", "Language", "Bahasa", "语言", "語言"};
inline constexpr TextRow kSubtitleField{"auth_design_subtitle_field", "Subtitle", "Subtajuk", "副标题", "副標題"};
// Same words as kElementWelcome, but this one labels the box where the message is typed and the
// other names the element that can be moved or hidden. With two rows either can change alone.
inline constexpr TextRow kWelcomeField{"auth_design_welcome_field", "Welcome message", "Mesej alu-aluan", "欢迎信息", "歡迎訊息"};
// This label and the two after it name what the typed words will appear on; they are not the words
// themselves. The box login_label, for example, takes up to 30 characters for the sign-in button.
inline constexpr TextRow kLoginLabelField{"auth_design_login_label_field", "Sign-in button", "Butang log masuk", "登录按钮", "登入按鈕"};
inline constexpr TextRow kResetLabelField{"auth_design_reset_label_field", "Reset access link", "Pautan set semula akses", "重置访问链接", "重設存取連結"};
inline constexpr TextRow kRegisterLabelField{"auth_design_register_label_field", "Register link", "Pautan daftar", "注册链接", "註冊連結"};
inline constexpr TextRow kPreviewPage{"auth_design_preview_page", "Page", "Halaman", "页面", "頁面"};
inline constexpr TextRow kPageSignIn{"auth_design_page_sign_in", "Sign in", "Log masuk", "登录", "登入"};
inline constexpr TextRow kPageRegister{"auth_design_page_register", "Register", "Daftar", "注册", "註冊"};
inline constexpr TextRow kPageReset{"auth_design_page_reset", "Reset", "Tetapkan Semula", "重置", "重設"};
inline constexpr TextRow kPageVerify{"auth_design_page_verify", "Verify code", "Sahkan kod", "验证代码", "驗證代碼"};
inline constexpr TextRow kPageJoin{"auth_design_page_join", "Join", "Sertai", "加入", "加入"};
inline constexpr TextRow kPreviewDevice{"auth_design_preview_device", "Device", "Peranti", "设备", "裝置"};
inline constexpr TextRow kDevicePhone{"auth_design_device_phone", "Phone", "Telefon", "手机", "手機"};
inline constexpr TextRow kDeviceTablet{"auth_design_device_tablet", "Tablet", "Tablet", "平板", "平板"};
inline constexpr TextRow kDeviceDesktop{"auth_design_device_desktop", "Desktop", "Desktop", "桌面", "桌面"};
// Carries the same words as kLightOrDark under a key of its own: one belongs to the preview, the
// other to the design's theme.
inline constexpr TextRow kPreviewBrightness{"auth_design_preview_brightness", "Light or dark", "Cerah atau gelap", "浅色或深色", "淺色或深色"};
// showsGoogleOnlyWarning is true only when the Google element is hidden and the count is known and
// above zero, so {count} is not 0 when it holds. The words in brackets repeat kElementReset in
// each language, so a change there has to be made here too.
inline constexpr TextRow kGoogleOnlyWarning{"auth_design_google_warning", "{count} members sign in only with Google. If you hide it, they need to set a password first (Reset access).", "{count} ahli log masuk hanya dengan Google. Jika anda menyembunyikannya, mereka perlu menetapkan kata laluan dahulu (Set semula akses).", "有 {count} 名成员只用 Google 登录。如果隐藏它，他们需要先设置密码（重置访问）。", "有 {count} 名成員只用 Google 登入。如果隱藏它，他們需要先設定密碼（重設存取）。"};
inline constexpr TextRow kLogo{"auth_design_logo", "Logo", "Logo", "标志", "標誌"};
// The 2 MB must agree with pictureKindRules, where the logo's limit is 2 * 1024 * 1024 = 2,097,152
// bytes.
inline constexpr TextRow kLogoHint{"auth_design_logo_hint", "PNG, JPEG or WebP, up to 2 MB. A PNG with a transparent background looks best.", "PNG, JPEG atau WebP, sehingga 2 MB. PNG dengan latar belakang lutsinar kelihatan terbaik.", "PNG、JPEG 或 WebP,最大 2 MB。透明背景的 PNG 效果最佳。", "PNG、JPEG 或 WebP,最大 2 MB。透明背景的 PNG 效果最佳。"};
inline constexpr TextRow kBackground{"auth_design_background", "Background picture", "Gambar latar belakang", "背景图片", "背景圖片"};
// The 8 MB has its counterpart in pictureKindRules as 8,388,608 bytes. upload() compares only the
// size before sending; format and pixels are not examined there.
inline constexpr TextRow kBackgroundHint{"auth_design_background_hint", "PNG, JPEG or WebP, up to 8 MB, at least 480 pixels on each side.", "PNG, JPEG atau WebP, sehingga 8 MB, sekurang-kurangnya 480 piksel pada setiap sisi.", "PNG、JPEG 或 WebP,最大 8 MB,每边至少 480 像素。", "PNG、JPEG 或 WebP,最大 8 MB,每邊至少 480 像素。"};
inline constexpr TextRow kLogoSize{"auth_design_logo_size", "Logo size", "Saiz logo", "标志大小", "標誌大小"};
inline constexpr TextRow kSmall{"auth_design_small", "Small", "Kecil", "小", "小"};
inline constexpr TextRow kMedium{"auth_design_medium", "Medium", "Sederhana", "中", "中"};
inline constexpr TextRow kLarge{"auth_design_large", "Large", "Besar", "大", "大"};
// Names two layouts by their labels, so it has to be kept in step with kLayoutSplit and
// kLayoutFullImage in each of the four languages.
inline constexpr TextRow kBackgroundUnused{"auth_design_background_unused", "This layout does not show the background picture. Choose Split screen or Full picture to use it.", "Susun atur ini tidak menunjukkan gambar latar belakang. Pilih Skrin terbahagi atau Gambar penuh untuk menggunakannya.", "此布局不显示背景图片。请选择分屏或全幅图片以使用它。", "此版面不顯示背景圖片。請選擇分割畫面或全幅圖片以使用它。"};
// The percent sign stands outside the braces, so the value filled in is a bare number: 40 gives
// "Darken picture: 40%".
inline constexpr TextRow kDarken{"auth_design_darken", "Darken picture: {percent}%", "Gelapkan gambar: {percent}%", "图片变暗:{percent}%", "圖片變暗:{percent}%"};
inline constexpr TextRow kRemove{"auth_design_remove", "Remove", "Buang", "移除", "移除"};
inline constexpr TextRow kUpload{"auth_design_upload", "Upload", "Muat naik", "上传", "上傳"};
inline constexpr TextRow kPictures{"auth_design_pictures", "Pictures", "Gambar", "图片", "圖片"};
inline constexpr TextRow kTooLarge{"auth_design_too_large", "The picture is too large.", "Gambar terlalu besar.", "图片太大。", "圖片太大。"};
// The reminder matters because an upload only puts the picture's id into the design being edited;
// until a save or publish, the stored design does not refer to it.
inline constexpr TextRow kUploaded{"auth_design_uploaded", "Picture uploaded. Save or publish to keep it.", "Gambar dimuat naik. Simpan atau terbitkan untuk menyimpannya.", "图片已上传。保存或发布以保留它。", "圖片已上傳。儲存或發布以保留它。"};
inline constexpr TextRow kThemeSection{"auth_design_theme_section", "Theme", "Tema", "主题", "主題"};
inline constexpr TextRow kLightOrDark{"auth_design_light_or_dark", "Light or dark", "Cerah atau gelap", "浅色或深色", "淺色或深色"};
inline constexpr TextRow kModeSystem{"auth_design_mode_system", "Follow the device", "Ikut peranti", "跟随设备", "跟隨裝置"};
inline constexpr TextRow kModeLight{"auth_design_mode_light", "Always light", "Sentiasa cerah", "始终浅色", "一律淺色"};
inline constexpr TextRow kModeDark{"auth_design_mode_dark", "Always dark", "Sentiasa gelap", "始终深色", "一律深色"};
inline constexpr TextRow kColourPrimary{"auth_design_color_primary", "Brand colour (buttons)", "Warna jenama (butang)", "品牌颜色(按钮)", "品牌顏色(按鈕)"};
inline constexpr TextRow kColourAccent{"auth_design_color_accent", "Accent colour", "Warna aksen", "强调色", "強調色"};
inline constexpr TextRow kColourBackground{"auth_design_color_background", "Page background", "Latar belakang halaman", "页面背景", "頁面背景"};
// One choice does two things: it turns the card on and sets the surface against which
// lowContrastColourRoles tests the text, title and link colours.
inline constexpr TextRow kColourCard{"auth_design_color_card", "Form card (shows the form in a card)", "Kad borang (menunjukkan borang dalam kad)", "表单卡片(将表单显示在卡片中)", "表單卡片(將表單顯示在卡片中)"};
inline constexpr TextRow kColourHeading{"auth_design_color_heading", "Title colour", "Warna tajuk", "标题颜色", "標題顏色"};
inline constexpr TextRow kColourText{"auth_design_color_text", "Text colour", "Warna teks", "文字颜色", "文字顏色"};
inline constexpr TextRow kColourLink{"auth_design_color_link", "Link colour", "Warna pautan", "链接颜色", "連結顏色"};
inline constexpr TextRow kStandard{"auth_design_standard", "Standard", "Standard", "标准", "標準"};
// lowContrastColourRoles returns a list of role names, so it has to be joined into one string
// before it can fill {roles}. An empty list means there is nothing to warn about.
inline constexpr TextRow kHardToRead{"auth_design_contrast", "Hard to read: {roles}. Choose colours with more contrast.", "Sukar dibaca: {roles}. Pilih warna dengan kontras lebih tinggi.", "难以阅读:{roles}。请选择对比度更高的颜色。", "難以閱讀:{roles}。請選擇對比度更高的顏色。"};
inline constexpr TextRow kButtonStyle{"auth_design_button_style", "Button style", "Gaya butang", "按钮样式", "按鈕樣式"};
inline constexpr TextRow kFilled{"auth_design_filled", "Filled", "Berisi", "填充", "填滿"};
inline constexpr TextRow kOutline{"auth_design_outline", "Outline", "Garis luar", "描边", "外框"};
inline constexpr TextRow kSoft{"auth_design_soft", "Soft", "Lembut", "柔和", "柔和"};
inline constexpr TextRow kCornerRounding{"auth_design_radius", "Corner rounding: {radius}", "Pembundaran sudut: {radius}", "圆角:{radius}", "圓角:{radius}"};
// The form and the sign-in button have no key among the ten that signInElementLabel knows, so they
// are not named as elements there.
inline constexpr TextRow kElementsHint{"auth_design_elements_hint", "Drag to change the order. The email and password form and the sign-in button are always shown.", "Seret untuk menukar susunan. Borang e-mel dan kata laluan serta butang log masuk sentiasa ditunjukkan.", "拖动以更改顺序。电子邮件和密码表单以及登录按钮始终显示。", "拖曳以變更順序。電子郵件和密碼表單以及登入按鈕一律顯示。"};
// The reset link also matters to members who sign in only with Google: kGoogleOnlyWarning sends
// them to it for a password.
inline constexpr TextRow kResetAlwaysShown{"auth_design_reset_always", "Always shown, so nobody is locked out", "Sentiasa ditunjukkan, supaya tiada sesiapa terkunci di luar", "始终显示,以免有人无法登录", "一律顯示,以免有人無法登入"};
inline constexpr TextRow kShow{"auth_design_show", "Show", "Tunjuk", "显示", "顯示"};
inline constexpr TextRow kDrag{"auth_design_drag", "Drag to move", "Seret untuk alih", "拖动以移动", "拖曳以移動"};
inline constexpr TextRow kPositionTop{"auth_design_position_top", "Top bar", "Bar atas", "顶部栏", "頂端列"};
inline constexpr TextRow kPositionAboveForm{"auth_design_position_above_form", "Above the form", "Di atas borang", "表单上方", "表單上方"};
inline constexpr TextRow kPositionBelowButton{"auth_design_position_below_button", "Under the button", "Di bawah butang", "按钮下方", "按鈕下方"};
inline constexpr TextRow kPositionFooter{"auth_design_position_footer", "Footer", "Kaki halaman", "页脚", "頁尾"};
// elementStyleChoices decides which of the three styles an element may take; legal gets link and
// button but not plain text.
inline constexpr TextRow kStyleLink{"auth_design_style_link", "Link", "Pautan", "链接", "連結"};
inline constexpr TextRow kStyleButton{"auth_design_style_button", "Button", "Butang", "按钮", "按鈕"};
inline constexpr TextRow kStyleText{"auth_design_style_text", "Plain text", "Teks biasa", "纯文本", "純文字"};
inline constexpr TextRow kPositionLabel{"auth_design_position_label", "Position", "Kedudukan", "位置", "位置"};
inline constexpr TextRow kStyleLabel{"auth_design_style_label", "Style", "Gaya", "样式", "樣式"};
// signInElementLabel keeps pointers to these ten rows in a static table, which works because the
// rows exist for the whole run. A new element needs a row here and an entry there; without the
// entry its raw key is shown.
inline constexpr TextRow kElementLanguage{"auth_design_element_language", "Language picker", "Pemilih bahasa", "语言选择器", "語言選擇器"};
inline constexpr TextRow kElementServer{"auth_design_element_server", "Server selector", "Pemilih pelayan", "服务器选择器", "伺服器選擇器"};
inline constexpr TextRow kElementWelcome{"auth_design_element_welcome", "Welcome message", "Mesej alu-aluan", "欢迎信息", "歡迎訊息"};
inline constexpr TextRow kElementRemember{"auth_design_element_remember", "Remember me", "Ingat saya", "记住我", "記住我"};
inline constexpr TextRow kElementGoogle{"auth_design_element_google", "Continue with Google", "Teruskan dengan Google", "使用 Google 继续", "使用 Google 繼續"};
inline constexpr TextRow kElementReset{"auth_design_element_reset", "Reset access", "Set semula akses", "重置访问", "重設存取"};
inline constexpr TextRow kElementRegister{"auth_design_element_register", "Register", "Daftar", "注册", "註冊"};
inline constexpr TextRow kElementLegal{"auth_design_element_legal", "Privacy, Terms and Account deletion", "Privasi, Terma dan Pemadaman akaun", "隐私、条款和账户删除", "隱私、條款和帳戶刪除"};
inline constexpr TextRow kElementSupport{"auth_design_element_support", "Contact support", "Hubungi sokongan", "联系支持", "聯絡支援"};
inline constexpr TextRow kElementTelegram{"auth_design_element_telegram", "Telegram", "Telegram", "Telegram", "Telegram"};
// clang-format on

}  // namespace company::designer_texts
