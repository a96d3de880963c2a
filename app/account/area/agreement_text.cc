/*
 * Keeps four complete translations of one agreement as compile-time constants and picks one by
 * language. The constants sit in an unnamed namespace, so other code reaches them through the
 * lookup at the end. Each text is a view onto a string literal, which lives as long as the
 * program, so nothing is allocated or freed. The sections have the same numbers and order in all
 * four, so a change of terms has to be made in each.
 */
#include "account/area/agreement_text.h"

namespace account {
namespace {

// clang-format off
constexpr std::string_view kEnglish =
    "Welcome to Vantyr. Before you continue, please read and agree to the following:\n\n"
    "1. Free Service, Voluntary Donations.\nVantyr is free of charge for every participant. Donations are voluntary; they help cover infrastructure, operating costs, software maintenance, feature requests, bug fixes and ongoing development. A donation gives no right to guaranteed features, support response times or refunds.\n\n"
    "2. Not Financial Advice.\nSignals, alerts, scores and analytics are for information only and are not financial, investment or trading advice. Cryptocurrency trading carries significant risk, including the total loss of your funds. You alone are responsible for your trading and investment decisions.\n\n"
    "3. No Performance Guarantee.\nPast signal performance is not a reliable indicator of future results. We give no warranty, express or implied, on accuracy, completeness or profitability.\n\n"
    "4. Account Security.\nYou keep your login credentials secure and are responsible for all activity under your account. We strongly recommend enabling an authenticator app.\n\n"
    "5. Data & Privacy.\nWe collect the account, device and usage information needed to operate the service, detect fraud and abuse, and provide support. We do not sell your personal data.\n\n"
    "6. Changes to This Agreement.\nThis agreement may be updated as the service evolves. Continuing to use Vantyr after an update means you accept the revised agreement.\n\n"
    "By ticking \"I Agree\" below, you confirm that you have read, understood and agree to be bound by this User Agreement.";

// The pieces are adjacent literals that the compiler joins into one, so no comma stands between
// them. Each piece but the last ends with its own \n\n; a paragraph added without it would run
// into the next. Inside a section a single \n parts the heading from its body.
constexpr std::string_view kMalay =
    "Selamat datang ke Vantyr. Sebelum anda meneruskan, sila baca dan bersetuju dengan perkara berikut:\n\n"
    "1. Perkhidmatan Percuma, Derma Sukarela.\nVantyr adalah percuma untuk setiap peserta. Derma adalah sukarela; ia membantu menampung infrastruktur, kos operasi, penyelenggaraan perisian, permintaan ciri, pembetulan pepijat dan pembangunan berterusan. Derma tidak memberi hak kepada ciri yang dijamin, masa respons sokongan atau bayaran balik.\n\n"
    "2. Bukan Nasihat Kewangan.\nIsyarat, amaran, skor dan analitik adalah untuk maklumat sahaja dan bukan nasihat kewangan, pelaburan atau dagangan. Dagangan mata wang kripto membawa risiko yang besar, termasuk kehilangan keseluruhan dana anda. Anda sendiri bertanggungjawab atas keputusan dagangan dan pelaburan anda.\n\n"
    "3. Tiada Jaminan Prestasi.\nPrestasi isyarat yang lalu bukan petunjuk yang boleh dipercayai bagi keputusan masa hadapan. Kami tidak memberi sebarang waranti, nyata atau tersirat, tentang ketepatan, kesempurnaan atau keuntungan.\n\n"
    "4. Keselamatan Akaun.\nAnda menjaga keselamatan maklumat log masuk anda dan bertanggungjawab atas semua aktiviti di bawah akaun anda. Kami amat mengesyorkan agar anda mendayakan aplikasi pengesah.\n\n"
    "5. Data & Privasi.\nKami mengumpul maklumat akaun, peranti dan penggunaan yang diperlukan untuk mengendalikan perkhidmatan, mengesan penipuan dan penyalahgunaan, serta memberikan sokongan. Kami tidak menjual data peribadi anda.\n\n"
    "6. Perubahan kepada Perjanjian Ini.\nPerjanjian ini mungkin dikemas kini apabila perkhidmatan berkembang. Terus menggunakan Vantyr selepas kemas kini bermakna anda menerima perjanjian yang disemak.\n\n"
    "Dengan menandakan \"Saya Bersetuju\" di bawah, anda mengesahkan bahawa anda telah membaca, memahami dan bersetuju untuk terikat dengan Perjanjian Pengguna ini.";

// The tick label stands in curly quotation marks here, which need no backslash, unlike the ASCII
// ones around "Saya Bersetuju". The view's size counts bytes, not characters, so a cut at an
// arbitrary offset can split a character.
constexpr std::string_view kSimplifiedChinese =
    "欢迎使用 Vantyr。在继续之前，请阅读并同意以下内容：\n\n"
    "1. 免费服务，自愿捐赠。\nVantyr 对所有参与者免费。捐赠完全自愿，用于支付基础设施、运营成本、软件维护、功能需求、缺陷修复和持续开发。捐赠不赋予获得保证功能、支持响应时间或退款的权利。\n\n"
    "2. 非财务建议。\n信号、提醒、评分和分析仅供参考，不构成任何财务、投资或交易建议。加密货币交易具有重大风险，包括损失全部资金。您需独自对自己的交易和投资决定负责。\n\n"
    "3. 不保证表现。\n过往信号表现并不能可靠地预示未来结果。我们对准确性、完整性或盈利能力不作任何明示或暗示的保证。\n\n"
    "4. 账户安全。\n您应妥善保管登录凭据，并对您账户下的所有活动负责。我们强烈建议您启用身份验证器应用。\n\n"
    "5. 数据与隐私。\n我们收集运营服务、检测欺诈和滥用以及提供支持所需的账户、设备和使用信息。我们不会出售您的个人数据。\n\n"
    "6. 本协议的变更。\n本协议可能随服务发展而更新。更新后继续使用 Vantyr 即表示您接受修订后的协议。\n\n"
    "勾选下方的“我同意”，即表示您确认已阅读、理解并同意受本用户协议约束。";

// Worded on its own, not converted character by character from the Simplified text: bug fixes are
// 缺陷修复 there and 錯誤修正 here. An edit to one has to be phrased anew for the other.
constexpr std::string_view kTraditionalChinese =
    "歡迎使用 Vantyr。在繼續之前，請閱讀並同意以下內容：\n\n"
    "1. 免費服務，自願捐贈。\nVantyr 對所有參與者免費。捐贈完全自願，用於支付基礎設施、營運成本、軟體維護、功能需求、錯誤修正和持續開發。捐贈不賦予獲得保證功能、支援回應時間或退款的權利。\n\n"
    "2. 非財務建議。\n訊號、提醒、評分和分析僅供參考，不構成任何財務、投資或交易建議。加密貨幣交易具有重大風險，包括損失全部資金。您需獨自對自己的交易和投資決定負責。\n\n"
    "3. 不保證表現。\n過往訊號表現並不能可靠地預示未來結果。我們對準確性、完整性或獲利能力不作任何明示或暗示的保證。\n\n"
    "4. 帳戶安全。\n您應妥善保管登入憑證，並對您帳戶下的所有活動負責。我們強烈建議您啟用驗證器應用程式。\n\n"
    "5. 資料與隱私。\n我們收集營運服務、偵測詐騙和濫用以及提供支援所需的帳戶、裝置和使用資訊。我們不會出售您的個人資料。\n\n"
    "6. 本協議的變更。\n本協議可能隨服務發展而更新。更新後繼續使用 Vantyr 即表示您接受修訂後的協議。\n\n"
    "勾選下方的「我同意」，即表示您確認已閱讀、理解並同意受本使用者協議約束。";
// clang-format on

}  // namespace

// The result owns nothing and never expires, so a caller may keep it without copying the text.
std::string_view builtInAgreementText(texts::Language language) {
  // There is no default label, so a compiler that warns about unhandled enumerators can point here
  // when a language is added.
  switch (language) {
    case texts::Language::Malay:
      return kMalay;
    case texts::Language::SimplifiedChinese:
      return kSimplifiedChinese;
    case texts::Language::TraditionalChinese:
      return kTraditionalChinese;
    // English leaves the switch instead of returning, and so shares the last return with a value
    // that matches no case; every path has a result.
    case texts::Language::English:
      break;
  }
  return kEnglish;
}

}  // namespace account
