/*
 * Turns the session's fields, the last set-up status and the SMC answer into a hub view that is
 * ready to draw. A fixed table holds the entries with their section, audience, badge and wording.
 * companyHubView walks it once, drops the entries whose audience does not match and opens a new
 * block when the section changes, so table order is screen order. The optional status feeds the
 * progress bar, the waiting counts and the contribution wording. No state is kept between calls,
 * so a change of session, status or language needs a fresh view.
 */
#include "company/hub/company_hub.h"

#include <algorithm>
#include <array>

#include "common/text_utilities.h"
#include "company/company_helpers.h"
#include "company/hub/company_hub_texts.h"
#include "core/session/session_state.h"

namespace company {
namespace {

using ::texts::TextRow;
namespace ht = hub_texts;
using A = HubAudience;
using S = HubSection;

// clang-format off
const std::array<HubEntry, 18> kEntries{{
    {"companies_members", "system-users-symbolic", S::Members, A::Admin,
     {"companies_members_title", "Company members", "Ahli syarikat", "公司成员", "公司成員"},
     {"companies_members_subtitle", "Manage company roles and access", "Urus peranan dan akses syarikat", "管理公司角色和访问权限", "管理公司角色和存取權限"}},
    {"companies_signup_approval", "contact-new-symbolic", S::Members, A::Owner,
     {"companies_signup_title", "Sign-up approval", "Kelulusan pendaftaran", "注册审批", "註冊審批"},
     {"companies_signup_subtitle", "Approve new sign-ups on your site before they can sign in", "Luluskan pendaftaran baharu di laman anda sebelum mereka boleh log masuk", "在新注册用户登录前先予以审批", "在新註冊用戶登入前先予以審批"},
     std::nullopt, std::nullopt, HubBadge::Signups},
    {"companies_subscription", "emblem-documents-symbolic", S::Members, A::Admin,
     {"companies_subscription_title", "Subscription and seats", "Langganan dan tempat duduk", "订阅和席位", "訂閱和席位"},
     {"companies_subscription_subtitle", "Review the company plan and assign optional member seats", "Semak pelan syarikat dan tetapkan tempat duduk ahli pilihan", "查看公司方案并分配可选成员席位", "查看公司方案並分配可選成員席位"}},
    {"companies_dashboard", "view-grid-symbolic", S::Members, A::Admin,
     {"companies_dashboard_title", "Dashboard", "Papan pemuka", "仪表板", "儀表板"},
     {"companies_dashboard_subtitle", "Choose the widgets each member group sees.", "Pilih widget yang dilihat oleh setiap kumpulan ahli.", "选择每个成员组看到的小部件。", "選擇每個成員組看到的小工具。"}},
    {"companies_seat_plan", "view-list-symbolic", S::Members, A::Owner,
     {"companies_seat_plan_title", "Seats", "Tempat duduk", "席位", "席位"},
     {"companies_seat_plan_subtitle", "Free seats for members, and the platform fee.", "Tempat duduk percuma untuk ahli, dan yuran platform.", "成员的免费席位和平台费用。", "成員的免費席位和平台費用。"},
     std::nullopt, std::nullopt, HubBadge::PlatformInvoices},
    {"companies_payment_reviews", "emblem-ok-symbolic", S::Payments, A::Owner,
     {"companies_payment_reviews_title", "Payment reviews", "Semakan pembayaran", "付款审核", "付款審核"},
     {"companies_payment_reviews_subtitle", "Approve or reject member payments that need your decision.", "Luluskan atau tolak pembayaran ahli yang memerlukan keputusan anda.", "批准或拒绝需要您决定的成员付款。", "批准或拒絕需要您決定的成員付款。"},
     TextRow{"companies_contribution_reviews_title", "Contribution reviews", "Semakan sumbangan", "捐助审核", "捐助審核"},
     TextRow{"companies_contribution_reviews_subtitle", "Approve or reject contributions that need your decision.", "Luluskan atau tolak sumbangan yang memerlukan keputusan anda.", "批准或拒绝需要您决定的捐助。", "批准或拒絕需要您決定的捐助。"},
     HubBadge::PaymentReviews},
    {"companies_payments", "view-list-bullet-symbolic", S::Payments, A::Owner,
     {"companies_payments_title", "Payments", "Pembayaran", "付款", "付款"},
     {"companies_payments_subtitle", "Every member payment, refunds and a CSV export.", "Setiap pembayaran ahli, bayaran balik dan eksport CSV.", "所有成员付款、退款和 CSV 导出。", "所有成員付款、退款和 CSV 匯出。"},
     TextRow{"companies_contributions_title", "Contributions", "Sumbangan", "捐助", "捐助"},
     TextRow{"companies_contributions_subtitle", "Every member contribution and a CSV export.", "Setiap sumbangan ahli dan eksport CSV.", "所有成员捐助和 CSV 导出。", "所有成員捐助和 CSV 匯出。"}},
    {"companies_groups", "starred-symbolic", S::Payments, A::Owner,
     {"companies_groups_title", "Groups & prices", "Kumpulan & harga", "分组与价格", "分組與價格"},
     {"companies_groups_subtitle", "Standard, Premium, VIP: what each unlocks and its price", "Standard, Premium, VIP: apa yang dibuka setiap satu dan harganya", "标准、高级、VIP：各自解锁的内容及价格", "標準、高級、VIP：各自解鎖的內容及價格"},
     TextRow{"companies_groups_donation_title", "Groups & contributions", "Kumpulan & sumbangan", "分组与捐助", "分組與捐助"},
     TextRow{"companies_groups_donation_subtitle", "Standard, Premium, VIP: what each unlocks and its suggested contribution", "Standard, Premium, VIP: apa yang dibuka setiap satu dan sumbangan yang dicadangkan", "标准、高级、VIP：各自解锁的内容及建议捐助", "標準、高級、VIP：各自解鎖的內容及建議捐助"}},
    {"companies_billing", "preferences-system-symbolic", S::Payments, A::Owner,
     {"companies_billing_title", "Company billing", "Pengebilan syarikat", "公司账单", "公司帳單"},
     {"companies_billing_subtitle", "Owner-only billing policy and renewal settings", "Dasar pengebilan dan tetapan pembaharuan untuk pemilik sahaja", "仅限所有者的账单政策和续费设置", "僅限擁有者的帳單政策和續費設定"},
     TextRow{"companies_contribution_setup_title", "Contribution setup", "Persediaan sumbangan", "捐助设置", "捐助設定"},
     TextRow{"companies_contribution_setup_subtitle", "USDT wallets and contribution settings", "Dompet USDT dan tetapan sumbangan", "USDT 钱包和捐助设置", "USDT 錢包和捐助設定"}},
    {"companies_auth_design", "preferences-desktop-theme-symbolic", S::Settings, A::Admin,
     {"companies_auth_design_title", "Sign-in Designer", "Pereka Log Masuk", "登录页设计器", "登入頁設計器"},
     {"companies_auth_design_subtitle", "Your own look for Sign in, Register, Reset access, Verify code and Join", "Rupa anda sendiri untuk Log masuk, Daftar, Set semula akses, Sahkan kod dan Sertai", "为登录、注册、重置访问、验证码和加入设置您自己的外观", "為登入、註冊、重設存取、驗證碼和加入設定您自己的外觀"}},
    {"companies_document_design", "x-office-document-symbolic", S::Settings, A::Admin,
     {"companies_document_design_title", "Document Designer", "Pereka Dokumen", "文档设计器", "文件設計器"},
     {"companies_document_design_subtitle", "The look of your invoices, receipts, credit notes and PnL report", "Rupa invois, resit, nota kredit dan laporan PnL anda", "发票、收据、贷记单和盈亏报告的外观", "發票、收據、貸記單和盈虧報告的外觀"}},
    {"companies_smc_setup", "x-office-spreadsheet-symbolic", S::Settings, A::AdminWithSmc,
     {"companies_smc_setup_title", "SMC setup", "Persediaan SMC", "SMC 设置", "SMC 設定"},
     {"companies_smc_setup_subtitle", "Share SMC alerts with your member groups", "Kongsi amaran SMC dengan kumpulan ahli anda", "与您的成员组共享 SMC 提醒", "與您的成員組共享 SMC 提醒"}},
    {"companies_telegram_groups", "mail-send-symbolic", S::Settings, A::Owner,
     {"companies_telegram_groups_title", "Telegram groups", "Kumpulan Telegram", "Telegram 群组", "Telegram 群組"},
     {"companies_telegram_groups_subtitle", "Your Trend Summary, Trend Status and My Strategies groups", "Kumpulan Ringkasan Trend, Status Trend dan Strategi Saya anda", "您的趋势摘要、趋势状态和我的策略群组", "您的趨勢摘要、趨勢狀態和我的策略群組"}},
    {"companies_default_coins", "emblem-favorite-symbolic", S::Settings, A::Admin,
     {"companies_default_coins_title", "Member coins", "Syiling ahli", "成员币种", "成員幣種"},
     {"companies_default_coins_subtitle", "Which coins members and Telegram get, and the coins new members start with", "Syiling yang diterima ahli dan Telegram, dan syiling permulaan ahli baharu", "成员和 Telegram 获得的币种，以及新成员的初始币种", "成員和 Telegram 獲得的幣種，以及新成員的初始幣種"}},
    {"companies_setup", "emblem-system-symbolic", S::Settings, A::Owner,
     {"companies_setup_title", "Company setup", "Persediaan syarikat", "公司设置", "公司設定"},
     {"companies_setup_subtitle", "Set up your company step by step", "Sediakan syarikat anda langkah demi langkah", "逐步设置您的公司", "逐步設定您的公司"}},
    {"companies_profile", "x-office-address-book-symbolic", S::Settings, A::AdminNotOwner,
     {"companies_profile_title", "Edit company information", "Sunting maklumat syarikat", "编辑公司信息", "編輯公司資訊"},
     {"companies_profile_subtitle", "Update company registration and contact details", "Kemas kini butiran pendaftaran dan hubungan syarikat", "更新公司注册和联系信息", "更新公司註冊和聯絡資訊"}},
    {"companies_premium_access", "starred-symbolic", S::Membership, A::Company,
     {"companies_premium_access_title", "Membership", "Keahlian", "会员资格", "會員資格"},
     {"companies_premium_access_subtitle", "View your membership offer, invoices and group changes.", "Lihat tawaran keahlian, invois dan perubahan kumpulan anda.", "查看您的会员优惠、发票和分组变更。", "查看您的會員優惠、發票和分組變更。"}},
    {"companies_leave", "system-log-out-symbolic", S::Membership, A::Company,
     {"leave_company_title", "Leave company", "Tinggalkan syarikat", "离开公司", "離開公司"},
     {"leave_company_subtitle", "Leave this workspace without deleting your account", "Tinggalkan ruang kerja ini tanpa memadam akaun anda", "离开此工作区而不删除您的账户", "離開此工作區而不刪除您的帳戶"}},
}};
// clang-format on

bool company(const core::SessionState::Fields& f) { return f.tenantType == "COMPANY"; }

// Company admits any role in a company workspace; the other audiences look at the role. The role
// OWNER passes Admin too, since administersCompany accepts both roles, so an entry for
// administrators alone needs AdminNotOwner, as the company profile has. A new audience needs its
// own case here.
bool shows(HubAudience audience, const core::SessionState::Fields& f, bool smc) {
  switch (audience) {
    case A::Company:
      return company(f);
    case A::Admin:
      return administersCompany(f);
    case A::Owner:
      return isCompanyOwner(f);
    case A::AdminWithSmc:
      return administersCompany(f) && smc;
    case A::AdminNotOwner:
      return administersCompany(f) && !isCompanyOwner(f);
  }
  // Reached only by a value outside the enumeration; such an entry stays hidden.
  return false;
}

// Links an entry's badge to its counter in the status. A row draws a badge only above 0, so an
// entry without a badge and a status that has not arrived both give 0 and look alike.
int waiting(HubBadge badge, const std::optional<SetupStatus>& status) {
  if (!status) return 0;
  switch (badge) {
    case HubBadge::Signups:
      return status->waitingSignups;
    case HubBadge::PlatformInvoices:
      return status->waitingPlatformInvoices;
    case HubBadge::PaymentReviews:
      return status->waitingPaymentReviews;
    case HubBadge::None:
      break;
  }
  return 0;
}

}  // namespace

// The workspace type must match exactly, while the role is forgiving: " admin " becomes "ADMIN"
// and passes, but a type of "company" does not. A missing role turns into an empty string and
// fails.
bool administersCompany(const core::SessionState::Fields& fields) {
  if (fields.tenantType != "COMPANY") return false;
  const auto role = common::upperCaseText(common::trimText(fields.tenantRole.value_or("")));
  return role == "OWNER" || role == "ADMIN";
}

// The span looks straight into the table, which lives as long as the program, so callers may keep
// it without copying.
std::span<const HubEntry> companyHubEntries() { return kEntries; }

// The complete flag alone chooses the finished wording; the counts are then ignored, even if done
// is below total. Otherwise the line is joined from three text pieces and two numbers: 3 of 8
// gives "Setup: 3 of 8 done" in English and "Persediaan: 3 daripada 8 selesai" in Malay. The
// pieces bring their own spaces, so none are added here.
std::string setupProgressLine(int done, int total, bool complete, ::texts::Language language) {
  if (complete) return std::string(ht::kSetupComplete.form(language));
  return std::string(ht::kSetupPrefix.form(language)) + std::to_string(done) +
         std::string(ht::kSetupOf.form(language)) + std::to_string(total) +
         std::string(ht::kSetupDone.form(language));
}

double setupProgressFraction(int done, int total) {
  // Guards the division and also covers a negative total.
  if (total <= 0) return 0;
  // The cast comes before the division, since 3 / 8 in integers would be 0 instead of 0.375. The
  // clamp keeps the bar within its ends when the counts disagree: 9 of 8 gives 1.0, and a negative
  // done gives 0.
  return std::clamp(static_cast<double>(done) / total, 0.0, 1.0);
}

// Fills the view from the top down: the card's fields first, then the progress, then the blocks.
// The order matters, because view.donations must be set before the loop picks headings and row
// wording from it.
HubView companyHubView(const core::SessionState::Fields& fields,
                       const std::optional<SetupStatus>& status, bool smcAvailable,
                       ::texts::Language language) {
  HubView view;
  view.card = company(fields);
  view.companyName = common::trimText(fields.tenantName.value_or(""));
  view.cardLine = std::string(ht::kCardLine.form(language));
  // Without a status the payment wording is used, so the words can change once the first status
  // arrives.
  view.donations = status && status->donations;
  // Outside a company workspace the view ends here, with no progress and no blocks, though the
  // name, card line and donations flag are already filled.
  if (!view.card) return view;
  // Other members, and an owner whose status has not arrived, get no progress, which leaves the
  // card with its plain line.
  if (status && isCompanyOwner(fields)) {
    // A status may come without a total; the length of the set-up checklist then stands in. The
    // fallback serves both the line and the fraction, so the two agree.
    const int total = status->total.value_or(static_cast<int>(setupChecklistCatalogue().size()));
    view.progress = HubProgress{
        .line = setupProgressLine(status->done, total, status->complete, language),
        .fraction = setupProgressFraction(status->done, total),
        .button =
            std::string((status->complete ? ht::kReviewSetup : ht::kContinueSetup).form(language))};
  }
  for (const auto& entry : kEntries) {
    if (!shows(entry.audience, fields, smcAvailable)) continue;
    // Compares with the last block only, so a section's entries must stay together in the table; a
    // Members entry placed after the Payments ones would open a second Members block. Blocks open
    // only for an entry that passed the audience check, so no heading stands without rows. An
    // ADMIN who is not the owner sees no Payments block, as all four of its entries are for the
    // owner.
    if (view.blocks.empty() || view.blocks.back().section != entry.section) {
      // Only the Payments heading depends on donations. The last branch takes whatever is left, so
      // a new section would be headed as Membership until it gets a branch of its own.
      const auto& heading = entry.section == S::Members ? ht::kMembers
                            : entry.section == S::Payments
                                ? (view.donations ? ht::kContributions : ht::kPayments)
                            : entry.section == S::Settings ? ht::kCompanySettings
                                                           : ht::kMyMembership;
      view.blocks.push_back({entry.section, common::upperCaseText(heading.form(language)), {}});
    }
    // Title and subtitle fall back separately, so an entry may have contribution wording for just
    // one of them. Entries with neither, such as the members list, read the same in both modes.
    const auto& title = view.donations && entry.donationTitle ? *entry.donationTitle : entry.title;
    const auto& subtitle =
        view.donations && entry.donationSubtitle ? *entry.donationSubtitle : entry.subtitle;
    // The values follow the field order of HubRow. The first four are all strings, so swapping two
    // would still compile and show the wrong text. Copying them frees the view from the table and
    // the language used.
    view.blocks.back().rows.push_back(
        {std::string(entry.key), std::string(entry.icon), std::string(title.form(language)),
         std::string(subtitle.form(language)), waiting(entry.badge, status)});
  }
  return view;
}

}  // namespace company
