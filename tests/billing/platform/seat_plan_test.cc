// What the seat page shows of the plan and the bill, as plain values: the seat card by pool and
// seats, the fee section by price, overdue, annual fee and invoices, the invoice labels in the
// four languages, and the payment dialog's choice, hash rule and quote view.

#include "billing/platform/seat_plan.h"

#include "common/texts/server_date_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using namespace billing::seat_plan;
using texts::Language;

// Language for the cases where wording in other languages is not the point. The label test further
// down names the other three languages itself.
constexpr auto kEn = Language::English;

// A date as every server date of the page shows.
std::string when(const char* text) { return texts::formatServerDateTime(json(text), "UTC", kEn); }

// The card has three shapes: a pool, platform seats without a pool, or neither. A pool wins over
// platform seats: the PAUSED case has a pool of 3 and platform_seats 9, and expects "0 of 3". A
// missing count reads as 0, and a pool status the card does not know ends in "No seats yet".
TEST(SeatPlanCardTest, TitleAndLinesFollowThePoolOrThePlatformSeats) {
  struct Case {
    const char* plan;
    const char* title;
    // Compared as a whole vector, so a missing, extra or reordered line fails the case.
    std::vector<std::string> lines;
  };
  // The numbers are read leniently: platform_seats 10.7 is cut down to 10, not rounded to 11, and
  // paid_member_seats sent as the string "2" still counts as 2.
  const Case cases[] = {
      {R"({"pool": {"seats": 5, "status": "ACTIVE", "period_end": "2027-03-01T00:00:00Z"},
           "assigned_seats": 2, "paid_member_seats": 4})",
       "Free seats",
       {"2 of 5 free seats given",
        "Renews automatically for free on " + when("2027-03-01T00:00:00Z"),
        "4 members pay you for Premium (not limited by the free seats)"}},
      {R"({"pool": {"seats": 5, "status": "GRACE"}, "assigned_seats": 5})",
       "Free seats",
       {"5 of 5 free seats given", "Period ended: grace days running, renew to keep seats",
        "0 members pay you for Premium (not limited by the free seats)"}},
      {R"({"pool": {"seats": 3, "status": "ENDED"}})",
       "Free seats",
       {"0 of 3 free seats given", "Seats ended: renew to give seats again",
        "0 members pay you for Premium (not limited by the free seats)"}},
      {R"({"pool": {"seats": 3, "status": "PAUSED"}, "platform_seats": 9})",
       "Free seats",
       {"0 of 3 free seats given", "No seats yet",
        "0 members pay you for Premium (not limited by the free seats)"}},
      {R"({"platform_seats": 10.7, "assigned_seats": 3, "paid_member_seats": "2"})",
       "10 free seats from the platform",
       {"3 of 10 seats in use", "No end date",
        "2 members pay you for Premium (not limited by the free seats)"}},
      {R"({"paid_member_seats": 1, "orders": []})",
       "No seats yet",
       {"1 members pay you for Premium (not limited by the free seats)"}},
  };
  for (const auto& c : cases) {
    const auto card = seatCard(json::parse(c.plan), "UTC", kEn);
    EXPECT_EQ(card.title, c.title) << c.plan;
    EXPECT_EQ(card.lines, c.lines) << c.plan;
  }
}

// The interval becomes a number of days, YEARLY 365 and MONTHLY 30, and COMPLIMENTARY takes the
// place of the price as "Free". The string at the end of the list is no order and gives no row.
TEST(SeatPlanCardTest, OrdersReadTheirIntervalAndPrice) {
  const auto rows = orderRows(json::parse(R"({"orders": [
      {"order_reference": "SO-1", "seats": 5, "billing_interval": "YEARLY",
       "status": "COMPLIMENTARY", "period_start": "2026-01-01T00:00:00Z", "period_end": "bad"},
      {"order_reference": "SO-2", "seats": 2, "billing_interval": "MONTHLY", "status": "PAID",
       "total_usd": "12.50"}, "not an order"]})"),
                              "UTC", kEn);
  // An ASSERT, because the lines below index rows[0] and rows[1] and would read past the end of a
  // shorter list.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].key, "company_seat_order_SO-1");
  EXPECT_EQ(rows[0].title, "5 seats · 365 days");
  // A date that cannot be read is shown as it was sent, so "bad" stands where the end date would
  // be.
  EXPECT_EQ(rows[0].subtitle, "SO-1 · Free\n" + when("2026-01-01T00:00:00Z") + " - bad");
  EXPECT_EQ(rows[1].title, "2 seats · 30 days");
  // SO-2 has no period at all: both dates come out empty and just the separator remains.
  EXPECT_EQ(rows[1].subtitle, "SO-2 · USD 12.50\n - ");
}

// The plan counts as billed when platform_billing is an object whose billed member is the JSON
// value true. The number 1 is not enough, and neither is an array that holds true.
TEST(SeatPlanFeeTest, OnlyABilledPlanHasAFeeSection) {
  EXPECT_EQ(billedPlatform(json::parse(R"({})")), nullptr);
  EXPECT_EQ(billedPlatform(json::parse(R"({"platform_billing": {"billed": 1}})")), nullptr);
  EXPECT_EQ(billedPlatform(json::parse(R"({"platform_billing": [true]})")), nullptr);
  // The plan is a temporary that dies at the end of this statement, so the pointer is compared
  // here and not kept.
  EXPECT_NE(billedPlatform(json::parse(R"({"platform_billing": {"billed": true}})")), nullptr);
}

// Each price runs twice, without and with an invoice, because the empty text depends on both while
// the price line and the running month depend on the price alone.
TEST(SeatPlanFeeTest, ThePriceDecidesTheRunningMonthAndTheEmptyText) {
  struct Case {
    // A piece of JSON text with its own trailing comma, spliced into the object below. That is why
    // "" leaves the member out and the JSON still parses.
    const char* price;  // the unit_price_usd member, or "" for none
    bool charged;
    const char* priceLine;
  };
  // A price charges when it is a finite number above zero. "nan" and "-1" are here because a
  // number parser may accept them, and they must still read as no fee. The amount is shown as
  // sent: the string "1.50" keeps its zero and the number 2.0 stays "2.0".
  const Case cases[] = {
      {R"("unit_price_usd": "0.00",)", false, "No platform fee is charged for now."},
      {"", false, "No platform fee is charged for now."},
      {R"("unit_price_usd": "abc",)", false, "No platform fee is charged for now."},
      {R"("unit_price_usd": "nan",)", false, "No platform fee is charged for now."},
      {R"("unit_price_usd": "-1",)", false, "No platform fee is charged for now."},
      {R"("unit_price_usd": "1.50",)", true,
       "The platform charges USD 1.50 a month for each member who pays you for Premium in that "
       "month. Seats you give for free are never charged. You get an invoice after each month "
       "ends."},
      {R"("unit_price_usd": 2.0,)", true,
       "The platform charges USD 2.0 a month for each member who pays you for Premium in that "
       "month. Seats you give for free are never charged. You get an invoice after each month "
       "ends."},
  };
  for (const auto& c : cases) {
    for (const bool withInvoice : {false, true}) {
      const auto billing = json::parse(
          std::string(R"({"billed": true,)") + c.price +
          R"("this_month": {"month": "2027-01", "paying_members": 3, "estimate_usd": "4.50"},
             "invoices": )" +
          (withInvoice ? R"([{"invoice_reference": "P-1", "month": "2026-12", "status": "PAID"}])"
                       : "[]") +
          "}");
      const auto section = feeSection(billing, "UTC", kEn);
      // The expectations below do not print their input, so the trace names the price and the
      // invoice variant of a failure.
      SCOPED_TRACE(std::string(c.price) + (withInvoice ? " with an invoice" : " alone"));
      EXPECT_EQ(chargesFee(billing), c.charged);
      EXPECT_EQ(section.price, c.priceLine);
      // this_month is in the JSON of every case, so its presence alone must not bring up the line:
      // without a charge it stays hidden.
      EXPECT_EQ(section.thisMonth.has_value(), c.charged);
      // Without a charge the optional is empty, and dereferencing it would be undefined behaviour.
      if (c.charged) {
        EXPECT_EQ(*section.thisMonth, "2027-01 so far: 3 paying members, about USD 4.50");
        EXPECT_EQ(section.thisMonthMonth, "2027-01");
      }
      // The empty text needs a charged fee and no invoice. At price "0.00" with an empty list the
      // price line already says that nothing is charged.
      EXPECT_EQ(section.noInvoices.has_value(), c.charged && !withInvoice);
      EXPECT_EQ(section.invoices.size(), withInvoice ? 1u : 0u) << "listed whatever the price";
    }
  }
}

// overdue counts as the JSON value true and not as the string "true". Both objects hold nothing
// else, so the section must also be built when price, month and invoices are missing.
TEST(SeatPlanFeeTest, OverdueShowsItsCard) {
  EXPECT_TRUE(feeSection(json::parse(R"({"overdue": true})"), "UTC", kEn).overdue);
  EXPECT_FALSE(feeSection(json::parse(R"({"overdue": "true"})"), "UTC", kEn).overdue);
}

// A card needs an annual object with a finite fee above zero; null, "0.00", "inf" and a bare
// string give none. With a card, the terms come first, then the progress of a started year or the
// start month of the first one, then one line for each past review.
TEST(SeatPlanFeeTest, TheAnnualCardFollowsItsFeeAndItsYear) {
  const std::string terms =
      "USD 99 a licence year, waived when you average 5 or more paying members a month, or your "
      "platform fees reach USD 60 in the licence year.";
  struct Case {
    // The whole billing object as JSON text, not just its annual member. It is a std::string
    // because some cases are joined from the shared base.
    std::string annual;
    std::vector<std::string> lines;  // empty: no card
  };
  // Members without their enclosing braces, so that each case can append its own started, on_track
  // and reviews. The case that leaves on_track out expects the "Not reached yet" line, so a
  // missing flag reads as not on track.
  const std::string base = R"("annual_fee_usd": "99", "min_average_members": 5,
                               "min_fees_usd": "60", "year_start": "2026-05", "year_end": "2027-04",
                               "months_so_far": 8, "average_members": "3.5", "fees_usd": "42.00")";
  const Case cases[] = {
      {R"({"annual": null})", {}},
      {R"({"annual": {"annual_fee_usd": "0.00", "started": true}})", {}},
      {R"({"annual": {"annual_fee_usd": "inf"}})", {}},
      {R"({"annual": "99"})", {}},
      {R"({"annual": {)" + base + R"(, "started": true, "on_track": true}})",
       {terms, "Licence year 2026-05 to 2027-04: 8 of 12 months so far",
        "Average 3.5 paying members a month · platform fees paid USD 42.00",
        "On track: the annual fee will be waived."}},
      {R"({"annual": {)" + base + R"(, "started": true}})",
       {terms, "Licence year 2026-05 to 2027-04: 8 of 12 months so far",
        "Average 3.5 paying members a month · platform fees paid USD 42.00",
        "Not reached yet: the average counts all 12 months of the licence year."}},
      {R"({"annual": {)" + base + R"(, "started": false, "reviews": [
            {"outcome": "WAIVED", "year_start": "2024-05", "year_end": "2025-04"},
            {"outcome": "INVOICED", "year_start": "2025-05", "year_end": "2026-04"}]}})",
       {terms, "Your first licence year starts in 2026-05.", "2024-05 to 2025-04: waived",
        "2025-05 to 2026-04: annual fee invoiced"}},
  };
  for (const auto& c : cases) {
    const auto section = feeSection(json::parse(c.annual), "UTC", kEn);
    // Empty lines stand for "no card". The loop must move on here, or the ASSERT below would end
    // the test at the first such case.
    if (c.lines.empty()) {
      EXPECT_FALSE(section.annual) << c.annual;
      continue;
    }
    // An ASSERT, since the next lines dereference the optional. A failure ends the test, and the
    // remaining cases do not run.
    ASSERT_TRUE(section.annual) << c.annual;
    EXPECT_EQ(section.annual->title, "Annual platform fee");
    EXPECT_EQ(section.annual->lines, c.lines) << c.annual;
  }
}

// Four invoices cover the choices of a card: monthly or annual title, due date or none, note or
// none, payable or not. P-3 and P-4 leave out the kind and still get a card.
TEST(SeatPlanFeeTest, InvoiceCardsByKindAndStatus) {
  const auto section = feeSection(json::parse(R"({"unit_price_usd": "1.00", "invoices": [
      {"invoice_reference": "P-1", "kind": "MONTHLY", "month": "2026-12", "paying_members": 4,
       "amount_usd": "4.00", "status": "UNPAID", "due_at": "2027-01-15T00:00:00Z",
       "overdue": true},
      {"invoice_reference": "P-2", "kind": "ANNUAL", "month": "2026-05", "amount_usd": "99",
       "status": "SUBMITTED", "due_at": "2027-02-01T00:00:00Z", "review_note": "  Hash\nchecked "},
      {"invoice_reference": "P-3", "month": "2026-11", "paying_members": 1, "amount_usd": "1.00",
       "status": "PAID", "due_at": "2026-12-15T00:00:00Z"},
      {"invoice_reference": "P-4", "month": "2026-10", "status": "LOST"}]})"),
                                  "UTC", kEn);
  // Checked before the indexing below. It also shows that P-4, with an unknown status and most
  // members missing, is kept in the list.
  ASSERT_EQ(section.invoices.size(), 4u);
  const auto& unpaid = section.invoices[0];
  EXPECT_EQ(unpaid.key, "platform_invoice_P-1");
  EXPECT_EQ(unpaid.title, "2026-12 · 4 paying members · USD 4.00");
  EXPECT_EQ(unpaid.status, "P-1 · Not paid · Due " + when("2027-01-15T00:00:00Z"));
  EXPECT_TRUE(unpaid.overdue);
  // The month whose members the card can open. For the annual invoice below it is empty, although
  // that invoice has a month too.
  EXPECT_EQ(unpaid.membersMonth, "2026-12");
  EXPECT_TRUE(unpaid.payable);
  const auto& annual = section.invoices[1];
  EXPECT_EQ(annual.title, "Annual platform fee · licence year from 2026-05 · USD 99");
  EXPECT_EQ(annual.status, "P-2 · Checking your payment · Due " + when("2027-02-01T00:00:00Z"));
  // The note is trimmed and its line break becomes a space, so "  Hash\nchecked " fits on one
  // line.
  EXPECT_EQ(annual.note, "Platform note: Hash checked");
  EXPECT_FALSE(annual.membersMonth) << "an annual invoice has no members to see";
  EXPECT_FALSE(annual.payable);
  EXPECT_EQ(section.invoices[2].status, "P-3 · Paid") << "a paid invoice has no due date";
  EXPECT_FALSE(section.invoices[2].note);
  // An unknown status is worded as "Not paid", and the missing due_at leaves nothing after "Due ".
  // The wording and the payment offer are decided apart: this card reads as unpaid and yet is not
  // payable.
  EXPECT_EQ(section.invoices[3].status, "P-4 · Not paid · Due ");
  EXPECT_FALSE(section.invoices[3].payable) << "only UNPAID offers payment";
}

TEST(SeatPlanFeeTest, ALongNoteIsCutForDisplay) {
  // The brace depth matters: a list of pairs that start with a string becomes an object, and the
  // extra pair of braces around it makes an array of one invoice.
  const json billing = {
      {"invoices", {{{"invoice_reference", "P-1"}, {"review_note", std::string(5000, 'x')}}}}};
  // The section is a temporary, so the note is copied out with auto; a reference into it would
  // dangle. at(0) throws on an empty list instead of reading past its end.
  const auto note = feeSection(billing, "UTC", kEn).invoices.at(0).note;
  ASSERT_TRUE(note);
  // The bound counts the note without its prefix, and the cut adds no ellipsis.
  EXPECT_EQ(*note, "Platform note: " + std::string(kMaxNoteChars, 'x'));
}

// An empty status takes the same words as UNPAID in each of the four languages, so an invoice
// without a usable status still has a label.
TEST(SeatPlanFeeTest, InvoiceLabelsInFourLanguages) {
  struct Case {
    const char* status;
    const char* en;
    const char* ms;
    const char* zhHans;
    const char* zhHant;
  };
  const Case cases[] = {
      {"PAID", "Paid", "Dibayar", "已付款", "已付款"},
      {"SUBMITTED", "Checking your payment", "Menyemak bayaran anda", "正在核对您的付款",
       "正在核對您的付款"},
      {"REVIEW", "Waiting for the platform to check", "Menunggu semakan platform", "等待平台核对",
       "等待平台核對"},
      {"UNPAID", "Not paid", "Belum dibayar", "未付款", "未付款"},
      {"", "Not paid", "Belum dibayar", "未付款", "未付款"},
  };
  for (const auto& c : cases) {
    const json invoice = {{"status", c.status}};
    EXPECT_EQ(platformInvoiceStatusLabel(invoice, kEn), c.en);
    EXPECT_EQ(platformInvoiceStatusLabel(invoice, Language::Malay), c.ms);
    EXPECT_EQ(platformInvoiceStatusLabel(invoice, Language::SimplifiedChinese), c.zhHans);
    EXPECT_EQ(platformInvoiceStatusLabel(invoice, Language::TraditionalChinese), c.zhHant);
  }
  // In the titles the words change with the language, while the month and the amount stay as sent.
  const json annual = {{"kind", "ANNUAL"}, {"month", "2026-05"}, {"amount_usd", "99"}};
  EXPECT_EQ(platformInvoiceTitle(annual, Language::Malay),
            "Yuran platform tahunan · tahun lesen dari 2026-05 · USD 99");
  EXPECT_EQ(platformInvoiceTitle(annual, Language::SimplifiedChinese),
            "年度平台费用 · 许可年自 2026-05 起 · USD 99");
}

// Each list is filled to five past its bound, taken from the constants, so the test stays valid
// when a bound changes. The three lists sit at different depths: in the plan, in its billing, and
// in the annual part of the billing.
TEST(SeatPlanRecordsTest, ListsKeepObjectsUpToTheirBound) {
  // destinations is a string where a list belongs. Reading drops that member and keeps the rest of
  // the plan.
  json plan = {{"orders", json::array()},
               {"platform_billing",
                {{"invoices", json::array()},
                 {"destinations", "none"},
                 {"annual", {{"reviews", json::array()}}}}}};
  for (std::size_t i = 0; i < kMaxOrders + 5; ++i) plan["orders"].push_back({{"seats", i}});
  plan["orders"].push_back(7);
  for (std::size_t i = 0; i < kMaxInvoices + 5; ++i)
    plan["platform_billing"]["invoices"].push_back({{"invoice_reference", std::to_string(i)}});
  for (std::size_t i = 0; i < kMaxReviews + 5; ++i)
    plan["platform_billing"]["annual"]["reviews"].push_back({{"outcome", "WAIVED"}});
  // The plan is moved into the reader, so plan must not be used after this line.
  auto read = readSeatPlan(std::move(plan));
  ASSERT_TRUE(read);
  EXPECT_EQ((*read)["orders"].size(), kMaxOrders);
  EXPECT_EQ((*read)["platform_billing"]["invoices"].size(), kMaxInvoices);
  EXPECT_EQ((*read)["platform_billing"]["annual"]["reviews"].size(), kMaxReviews);
  EXPECT_FALSE((*read)["platform_billing"].contains("destinations"));
  // A wrong type at the top is treated differently from one inside: there is nothing to keep, so
  // the whole read comes back empty.
  EXPECT_FALSE(readSeatPlan(json::array()));
  EXPECT_FALSE(readPlatformBilling(json("x")));
}

// The list keeps destinations whose id is a JSON whole number. The string "5" drops the Ethereum
// entry and leaves ids 4 and 6.
TEST(PaymentDialogTest, TheInvoicesNetworkChoosesTheDestination) {
  const auto destinations = paymentDestinations(json::parse(R"({"destinations": [
      {"id": 4, "asset": "USDT", "network_code": "TRON", "network_name": "Tron"},
      {"id": "5", "asset": "USDT", "network_code": "ETH", "network_name": "Ethereum"},
      {"id": 6, "asset": "USDT", "network_code": "BSC", "network_name": "BNB Chain"}]})"));
  ASSERT_EQ(destinations.size(), 2u) << "an id that is no whole number is no destination";
  EXPECT_EQ(destinations[1].label, "USDT · BNB Chain");
  // The invoice's network BSC picks id 6 although it is not first. An unlisted network or none at
  // all falls back to the first entry, 4, and an empty list has nothing to choose.
  EXPECT_EQ(initialDestination(destinations, {{"network_code", "BSC"}}), 6);
  EXPECT_EQ(initialDestination(destinations, {{"network_code", "SOL"}}), 4);
  EXPECT_EQ(initialDestination(destinations, json::object()), 4);
  EXPECT_EQ(initialDestination({}, {{"network_code", "BSC"}}), std::nullopt);
}

// Ten characters are needed after trimming. The first text is 13 characters long with its spaces
// but 9 without, so counting before trimming would wrongly accept it.
TEST(PaymentDialogTest, TheHashCountsTrimmed) {
  EXPECT_FALSE(hashReady("  123456789  "));
  EXPECT_TRUE(hashReady("  1234567890  "));
  EXPECT_EQ(trimmedHash("\t 0xabcdef0123 \n"), "0xabcdef0123");
}

TEST(PaymentDialogTest, AQuoteShowsOnlyWithItsAddress) {
  const json open = json::parse(R"({"kind": "MONTHLY", "month": "2026-12", "paying_members": 4,
      "amount_usd": "4.00", "quote_open": true, "destination_address": "TXyz\u202e987",
      "quoted_asset_amount": "4.000123", "network_name": "Tron",
      "quote_expires_at": "2027-01-03T15:00:00Z"})");
  const auto view = paymentView(open, "UTC", kEn);
  EXPECT_EQ(view.title, "2026-12 · 4 paying members · USD 4.00");
  EXPECT_TRUE(view.quoteOpen);
  EXPECT_EQ(view.sendLine, "Send exactly 4.000123 USDT on Tron to:");
  EXPECT_EQ(view.address, "TXyz987") << "no direction override reaches the copy";
  EXPECT_EQ(view.validLine, "This amount is valid until " + when("2027-01-03T15:00:00Z") + ".");
  // A copy that differs in the address alone, so the missing send line can have no other cause.
  auto empty = open;
  empty["destination_address"] = "";
  const auto noAddress = paymentView(empty, "UTC", kEn);
  EXPECT_TRUE(noAddress.quoteOpen) << "Submit payment still shows";
  EXPECT_FALSE(noAddress.sendLine);
  // quote_open counts as the JSON value true; the string "true" does not open the quote.
  empty["quote_open"] = "true";
  EXPECT_FALSE(paymentView(empty, "UTC", kEn).quoteOpen);
}

// The reference is percent-encoded before it joins the path. Left as it is, "/" would start a new
// segment, "?" a query and "#" a fragment, and the request would go to another path.
TEST(PaymentDialogTest, TheReferenceIsOneSegment) {
  EXPECT_EQ(quotePath("P/1 ?#"), "/company/platform-billing/invoices/P%2F1%20%3F%23/pay");
  EXPECT_EQ(transactionPath("P-1"), "/company/platform-billing/invoices/P-1/transaction");
}

}  // namespace
