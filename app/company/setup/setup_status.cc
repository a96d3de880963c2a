/*
 * Supplies the fixed set-up checklist with its translated titles, and fetches and reads the
 * server's report on how far the company has got. fetchSetupStatus sends the request and hands the
 * answer to readSetupStatus, whose result or failure goes to the caller's function. Reading is
 * lenient below the top level: a field of the wrong type falls back to zero, empty text or no
 * value, and only a body that is not an object fails as a whole. Nothing is kept between calls.
 */
#include "company/setup/setup_status.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "common/json_fields.h"

namespace company {
namespace {

using nlohmann::json;
using ::texts::TextRow;

// clang-format off
constexpr std::array<SetupChecklistItem, 8> kCatalogue{{
    {"profile",
     {"company_setup_profile_title", "Edit company information", "Sunting maklumat syarikat", "编辑公司信息", "編輯公司資訊"},
     {"company_setup_profile_description", "Update company registration and contact details", "Kemas kini butiran pendaftaran dan hubungan syarikat", "更新公司注册和联系信息", "更新公司註冊和聯絡資訊"}},
    {"email",
     {"company_setup_email_title", "Company email", "E-mel syarikat", "公司邮箱", "公司郵箱"},
     {"company_setup_email_description", "Your own mail server for invitations and payment emails.", "Pelayan mel anda sendiri untuk e-mel jemputan dan pembayaran.", "用于邀请和付款邮件的自有邮件服务器。", "用於邀請和付款郵件的自有郵件伺服器。"}},
    {"languages",
     {"company_setup_languages_title", "Languages", "Bahasa", "语言", "語言"},
     {"company_setup_languages_description", "Which languages your company's site and app offer", "Bahasa yang ditawarkan oleh laman dan aplikasi syarikat anda", "贵公司网站和应用提供的语言", "貴公司網站和應用程式提供的語言"}},
    {"support",
     {"company_setup_support_title", "Support & legal", "Sokongan & undang-undang", "支持与法律", "支援與法律"},
     {"company_setup_support_description", "Contact Us email, Privacy Policy, Terms and Account Deletion links", "E-mel Hubungi Kami, pautan Dasar Privasi, Terma dan Pemadaman Akaun", "联系我们邮箱、隐私政策、条款和删除账户链接", "聯絡我們郵箱、隱私政策、條款和刪除帳戶連結"}},
    {"agreement",
     {"company_setup_agreement_title", "User agreement", "Perjanjian pengguna", "用户协议", "用戶協議"},
     {"company_setup_agreement_description", "What members agree to on your company's site and app", "Perkara yang dipersetujui ahli di laman dan aplikasi syarikat anda", "会员在贵公司网站和应用上同意的内容", "會員在貴公司網站和應用程式上同意的內容"}},
    {"signup",
     {"company_setup_signup_title", "Sign-up approval", "Kelulusan pendaftaran", "注册审批", "註冊審批"},
     {"company_setup_signup_description", "Approve new sign-ups on your site before they can sign in", "Luluskan pendaftaran baharu di laman anda sebelum mereka boleh log masuk", "在新注册用户登录前先予以审批", "在新註冊用戶登入前先予以審批"}},
    {"billing",
     {"company_setup_billing_title", "Company billing", "Pengebilan syarikat", "公司账单", "公司帳單"},
     {"company_setup_billing_description", "Owner-only billing policy and renewal settings", "Dasar pengebilan dan tetapan pembaharuan untuk pemilik sahaja", "仅限所有者的账单政策和续费设置", "僅限擁有者的帳單政策和續費設定"}},
    {"app",
     {"company_setup_app_title", "Company app", "Aplikasi syarikat", "公司应用", "公司應用程式"},
     {"company_setup_app_description", "App icon and App store info", "Ikon aplikasi dan maklumat gedung aplikasi", "应用图标和应用商店信息", "應用程式圖示和應用程式商店資訊"}},
}};
// clang-format on

// A number truncated toward zero and held inside an int; anything else is none.
std::optional<int> wholeNumber(const json& value) {
  // Numbers written as text, such as "5", are not converted and give none.
  if (!value.is_number()) return std::nullopt;
  // Any int is exact as a double, so truncating there and clamping loses nothing.
  const double d = std::trunc(value.get<double>());
  // Clamped before the cast, because converting a double outside int's range is undefined
  // behaviour. So 3.9 gives 3, -2.7 gives -2 and 1e12 gives 2147483647.
  return static_cast<int>(
      std::clamp<double>(d, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Reads a count where absence means zero: a missing key, a value that is not a number or a parent
// that is not an object all give 0. Negative numbers pass through unchanged.
int counter(const json& object, const char* key) {
  if (!object.is_object()) return 0;
  const auto it = object.find(key);
  return it == object.end() ? 0 : wholeNumber(*it).value_or(0);
}

// Strict on type: a number or boolean gives empty text instead of being written out.
std::string textOf(const json& value) { return value.is_string() ? value.get<std::string>() : ""; }

// Bounds how many steps one answer can add to the status.
constexpr std::size_t kStepLimit = 100;

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run and callers
// need no copy. Its order is the catalogue's own and does not depend on the server's steps.
std::span<const SetupChecklistItem> setupChecklistCatalogue() { return kCatalogue; }

platform::Result<SetupStatus> readSetupStatus(const json& body) {
  if (!body.is_object())
    return std::unexpected(platform::Failure::plain("set-up status is not an object"));
  SetupStatus status;
  status.done = counter(body, "done");
  // Unlike done, an unreadable total stays without a value instead of becoming 0, so an unknown
  // total can be told from a real zero.
  if (const auto it = body.find("total"); it != body.end()) status.total = wholeNumber(*it);
  status.complete = common::memberOrNull(body, "complete") == json(true);
  // If waiting is present but is a list or null, counter gives 0 for all three.
  if (const auto it = body.find("waiting"); it != body.end()) {
    status.waitingSignups = counter(*it, "signups");
    status.waitingPlatformInvoices = counter(*it, "platform_invoices");
    status.waitingPaymentReviews = counter(*it, "payment_reviews");
  }
  // An exact, case-sensitive match; any other model, or none, reads as false.
  status.donations = textOf(common::memberOrNull(body, "funding_model")) == "DONATION";
  if (const auto it = body.find("steps"); it != body.end() && it->is_array()) {
    for (const auto& step : *it) {
      // Counts the steps kept, so entries skipped for not being objects do not use up the limit of
      // 100.
      if (status.steps.size() == kStepLimit) break;
      if (!step.is_object()) continue;
      // A step without a readable key or status is still kept, with empty text there. The whole
      // JSON object goes along, so fields not read here remain available to users of the status.
      status.steps.push_back({textOf(common::memberOrNull(step, "key")),
                              textOf(common::memberOrNull(step, "status")), step});
    }
  }
  // A next_step that is null or not text leaves nextStep at its default.
  if (const auto it = body.find("next_step"); it != body.end() && it->is_string())
    status.nextStep = it->get<std::string>();
  return status;
}

// The call handle goes to the caller, since this function has no state of its own to hold it.
core::ApiCall fetchSetupStatus(const core::SessionApi& api,
                               std::function<void(platform::Result<SetupStatus>)> done) {
  core::ApiRequest request;
  request.path = "/company/setup-status";
  request.shape = core::BodyShape::Object;
  return api.call(std::move(request), [done = std::move(done)](platform::Result<json> answer) {
    // The early return means done runs once per answer. A failed request and a body that is not an
    // object reach it the same way, as a Result holding a failure.
    if (!answer) return done(std::unexpected(std::move(answer.error())));
    done(readSetupStatus(*answer));
  });
}

}  // namespace company
