// The offer and invoice records as the page reads them: shapes, bounds, whole ids, shown values
// and the labels of states, checks and ways to pay in the four languages.

#include "billing/premium_records.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using nlohmann::json;
using namespace billing;
using texts::Language;

// The order is tied to Four: index 0 is English, 1 Malay, 2 Simplified and 3 Traditional Chinese.
// Changing it here would compare each label with the text of another language.
constexpr std::array kLanguages{Language::English, Language::Malay, Language::SimplifiedChinese,
                                Language::TraditionalChinese};
using Four = std::array<const char*, 4>;

// Uses EXPECT and not ASSERT, so one wrong form does not hide the others; the index in the message
// tells which language failed.
void expectFour(const std::function<std::string(Language)>& label, const Four& forms,
                const std::string& what) {
  for (std::size_t i = 0; i < kLanguages.size(); ++i)
    EXPECT_EQ(label(kLanguages[i]), forms[i]) << what << " in language " << i;
}

// A contribution has its own words while awaiting payment and once verified, and shares the
// general ones for a pending quote. A status without a label is shown as sent, the same in all
// four languages.
TEST(PremiumRecords, StatusLabelsByKind) {
  struct Case {
    const char* invoice;
    Four forms;
  };
  const Case cases[] = {
      {R"({"status":"AWAITING_PAYMENT"})",
       {"Awaiting payment", "Menunggu pembayaran", "等待付款", "等待付款"}},
      {R"({"status":"AWAITING_PAYMENT","contribution":true})",
       {"Awaiting your contribution", "Menunggu sumbangan anda", "等待您的贡献", "等待您的貢獻"}},
      {R"({"status":"VERIFIED","contribution":true})",
       {"Contribution received - thank you", "Sumbangan diterima - terima kasih",
        "已收到贡献，谢谢", "已收到貢獻，謝謝"}},
      {R"({"status":"PENDING_QUOTE","contribution":true})",
       {"Quote pending", "Sebut harga belum selesai", "报价处理中", "報價處理中"}},
      {R"({"status":"COMPLIMENTARY"})",
       {"Listed price waived", "Harga senarai diketepikan", "已免除标价", "已免除標價"}},
      // A contribution has no waived price; the flag counts only as true.
      {R"({"status":"COMPLIMENTARY","contribution":true})",
       {"COMPLIMENTARY", "COMPLIMENTARY", "COMPLIMENTARY", "COMPLIMENTARY"}},
      {R"({"status":"REJECTED","contribution":"true"})",
       {"Payment not accepted", "Pembayaran tidak diterima", "付款未被接受", "付款未被接受"}},
      {R"({"status":"ON_HOLD"})", {"ON_HOLD", "ON_HOLD", "ON_HOLD", "ON_HOLD"}},
  };
  for (const auto& c : cases) {
    const auto invoice = json::parse(c.invoice);
    // The lambda holds invoice by reference, which is fine as expectFour calls it before this
    // round of the loop ends.
    expectFour([&](Language l) { return invoiceStatusLabel(invoice, l); }, c.forms, c.invoice);
  }
}

// The reason is looked at before the state: the first case also says FAILED, yet gets the receipt
// text. A state that is missing or unknown, like SOMETHING_NEW, falls through to "Payment
// submitted".
TEST(PremiumRecords, VerificationTextsFirstMatchWins) {
  struct Case {
    const char* invoice;
    Four forms;
  };
  const Case cases[] = {
      {R"({"verification_reason":"MANUAL_PROOF_SUBMITTED","verification_state":"FAILED"})",
       {"Waiting for the company to check your receipt.", "Menunggu syarikat menyemak resit anda.",
        "正在等待公司核对您的收据。", "正在等待公司核對您的收據。"}},
      {R"({"verification_state":"NOT_FOUND"})",
       {"Not found on the blockchain yet. It is checked again automatically.",
        "Belum ditemui di blockchain. Ia disemak semula secara automatik.",
        "尚未在区块链上找到，系统会自动重新检查。", "尚未在區塊鏈上找到，系統會自動重新檢查。"}},
      {R"({"verification_state":"REVIEW_REQUIRED"})",
       {"The company Owner will review this payment.",
        "Pemilik syarikat akan menyemak pembayaran ini.", "公司所有者将审核此付款。",
        "公司擁有者將審核此付款。"}},
      {R"({"status":"SUBMITTED"})",
       {"Payment submitted", "Pembayaran dihantar", "付款已提交", "付款已提交"}},
      {R"({"verification_state":"SOMETHING_NEW"})",
       {"Payment submitted", "Pembayaran dihantar", "付款已提交", "付款已提交"}},
  };
  for (const auto& c : cases) {
    const auto invoice = json::parse(c.invoice);
    expectFour([&](Language l) { return premiumVerificationText(invoice, l); }, c.forms, c.invoice);
  }
}

// A gateway with a label of its own ignores display_name: PAYPAL stays "PayPal" despite "Pay
// here". Others show their display_name cleaned to one line, and without a usable one the general
// "Others" text. A gateway that is no string, like 5, takes that last way too.
TEST(PremiumRecords, GatewayLabels) {
  struct Case {
    const char* option;
    Four forms;
  };
  const Case cases[] = {
      {R"({"gateway":"CRYPTO"})", {"Crypto", "Kripto", "加密货币", "加密貨幣"}},
      {R"({"gateway":"PAYPAL","display_name":"Pay here"})",
       {"PayPal", "PayPal", "PayPal", "PayPal"}},
      {R"({"gateway":"STRIPE"})",
       {"Stripe (cards, FPX)", "Stripe (kad, FPX)", "Stripe（银行卡、FPX）",
        "Stripe（信用卡、FPX）"}},
      {R"({"gateway":"ONLINE"})",
       {"Online payment (cards, FPX)", "Pembayaran dalam talian (kad, FPX)",
        "在线支付（银行卡、FPX）", "線上付款（信用卡、FPX）"}},
      {R"({"gateway":"BANK","display_name":" Bank\ntransfer "})",
       {"Bank transfer", "Bank transfer", "Bank transfer", "Bank transfer"}},
      {R"({"gateway":"QR"})",
       {"Others (e-wallet, QR, cash)", "Lain-lain (e-dompet, QR, tunai)",
        "其他（电子钱包、二维码、现金）", "其他（電子錢包、QR 碼、現金）"}},
      {R"({"gateway":5,"display_name":""})",
       {"Others (e-wallet, QR, cash)", "Lain-lain (e-dompet, QR, tunai)",
        "其他（电子钱包、二维码、现金）", "其他（電子錢包、QR 碼、現金）"}},
  };
  for (const auto& c : cases) {
    const auto option = json::parse(c.option);
    expectFour([&](Language l) { return premiumGatewayLabel(option, l); }, c.forms, c.option);
  }
}

TEST(PremiumRecords, IdsCountOnlyAsWholeNumbersInRange) {
  // 7.0 is whole and counts, 7.5 does not. 1e300 is whole as well but far beyond 64 bits, and
  // 18446744073709551615 is above the signed maximum 9223372036854775807, so both need a range
  // check before the conversion.
  const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
      {"7", 7},
      {"7.0", 7},
      {"0", 0},
      {"7.5", std::nullopt},
      {R"("7")", std::nullopt},
      {"-3", std::nullopt},
      {"true", std::nullopt},
      {"1e300", std::nullopt},
      {"18446744073709551615", std::nullopt},
      {"null", std::nullopt}};
  for (const auto& [value, id] : cases) EXPECT_EQ(wholeId(json::parse(value)), id) << value;
}

TEST(PremiumRecords, ValuesAreShownAsSent) {
  // A price sent as "10.50" keeps its last zero because the string is not turned into a number.
  // Values that are neither text nor number show nothing, and a direction override is removed.
  const std::pair<const char*, std::string> cases[] = {
      {R"("10.50")", "10.50"},  {"10.5", "10.5"}, {"1000", "1000"},
      {R"("a\nb")", "a b"},     {"true", ""},     {"null", ""},
      {R"("\u202eUSD")", "USD"}};
  for (const auto& [value, shown] : cases)
    EXPECT_EQ(shownValue(json::parse(value)), shown) << value;
  const auto cut = shownValue(json(std::string(500, 'x')));
  // The ellipsis counts as one character of the bound, so kMaxShownText - 1 letters remain before
  // it. In UTF-8 it takes three bytes, so the result is longer in bytes than in characters.
  EXPECT_EQ(cut, std::string(kMaxShownText - 1, 'x') + "…");
}

TEST(PremiumRecords, OfferShapes) {
  EXPECT_FALSE(readPremiumOffer(json::array()));
  EXPECT_FALSE(readPremiumOffer(json("offer")));
  // Wrong entries inside a list are dropped one by one, so CRYPTO survives between 1 and null. A
  // member that should be a list but is a string is removed as a whole.
  auto offer = readPremiumOffer(json::parse(
      R"({"payment_options":[1,{"gateway":"CRYPTO"},null],"payment_destinations":"none"})"));
  ASSERT_TRUE(offer);
  EXPECT_EQ(offerGateways(*offer), std::vector<std::string>{"CRYPTO"});
  EXPECT_FALSE(offer->contains("payment_destinations"));
  json many = json::object();
  many["payment_destinations"] = json::array();
  for (int i = 0; i < 300; ++i) many["payment_destinations"].push_back({{"id", i}});
  // The 300 destinations are cut to the bound during the read, before destinationIds collects the
  // ids. many is moved from and must not be used again.
  EXPECT_EQ(destinationIds(*readPremiumOffer(std::move(many))).size(), kMaxDestinations);
}

TEST(PremiumRecords, InvoiceShapes) {
  const auto empty = readPremiumInvoices(json::array());
  // An empty list is a valid answer, "no invoices", and must stay distinct from the failed read
  // that an object gives.
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  EXPECT_FALSE(readPremiumInvoices(json::object()));
  // Stricter than the offer's lists: one entry that is no object refuses the whole answer instead
  // of being dropped.
  EXPECT_FALSE(readPremiumInvoices(json::parse(R"([{"status":"VERIFIED"}, 3])")));
  json many = json::array();
  for (int i = 0; i < 700; ++i) many.push_back({{"invoice_reference", std::to_string(i)}});
  const auto cut = readPremiumInvoices(std::move(many));
  ASSERT_TRUE(cut);
  // An ASSERT, because front() on an empty list would be undefined. The cut takes from the end, so
  // invoice "0" stays first.
  ASSERT_EQ(cut->size(), kMaxInvoices);
  EXPECT_EQ(cut->front()["invoice_reference"], "0") << "the server's order stands";
}

TEST(PremiumRecords, TheOffersGroupChange) {
  // group_id 3.0 has to become the key "3": it is read as a whole number first and then written
  // without a fraction. The string "3" further down is no id and finds nothing, though a key of
  // that name exists.
  const auto offer = json::parse(
      R"({"group_id":3.0,"group_changes":{"3":{"kind":"UPGRADE_FULL"},"4":{"kind":"DOWNGRADE"}}})");
  ASSERT_NE(groupChangeForOffer(offer), nullptr);
  EXPECT_TRUE(isUpgradeChange(groupChangeForOffer(offer)));
  EXPECT_EQ(groupChangeForOffer(json::parse(R"({"group_id":5,"group_changes":{"3":{}}})")),
            nullptr);
  EXPECT_EQ(groupChangeForOffer(json::parse(R"({"group_id":"3","group_changes":{"3":{}}})")),
            nullptr);
  // offer is const, and operator[] on a const json requires that the key exists, as "4" does here.
  EXPECT_FALSE(isUpgradeChange(&offer["group_changes"]["4"]));
  const json donation{{"funding_model", "DONATION"}};
  // The record is passed by pointer so that a missing one can be null, which reads as not donation
  // funded.
  EXPECT_TRUE(isDonationFunding(&donation));
  EXPECT_FALSE(isDonationFunding(nullptr));
}

}  // namespace
