// What the credit-note and end-date dialogs accept and hand back, and the remainder a payment
// can still be credited.

#include "billing/seats/seat_dialog_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace billing;

// The accepted starting point from which each case departs in one respect. No password is asked
// for and no seat action is chosen, so amount and reason alone decide.
CreditNoteForm validCreditNote() {
  CreditNoteForm form;
  form.offerSeatActions = true;
  form.amount = "12.5";
  form.reason = "Refund";
  return form;
}

TEST(CreditNoteRules, AmountsReasonsDaysAndPassword) {
  const struct {
    const char* what;
    // A plain function pointer is enough because none of the lambdas captures anything; a
    // capturing one would not convert.
    void (*change)(CreditNoteForm&);
    bool valid;
  } cases[] = {
      {"12.5, five characters, NONE", [](CreditNoteForm&) {}, true},
      {"amount 0", [](CreditNoteForm& f) { f.amount = "0"; }, false},
      {"amount 0.000", [](CreditNoteForm& f) { f.amount = "0.000"; }, false},
      {"amount -5", [](CreditNoteForm& f) { f.amount = "-5"; }, false},
      {"amount in letters", [](CreditNoteForm& f) { f.amount = "ten"; }, false},
      {"amount with a comma", [](CreditNoteForm& f) { f.amount = "1,5"; }, false},
      {"amount 1e3", [](CreditNoteForm& f) { f.amount = "1e3"; }, false},
      {"amount with blanks", [](CreditNoteForm& f) { f.amount = "  7 "; }, true},
      {"four characters in blanks", [](CreditNoteForm& f) { f.reason = "  abcd  "; }, false},
      {"SHORTEN without days", [](CreditNoteForm& f) { f.seatAction = kSeatActionShorten; }, false},
      {"SHORTEN by 0",
       [](CreditNoteForm& f) {
         // The days count only with SHORTEN, and there they must be a positive number: an empty
         // field and "0" are both refused.
         f.seatAction = kSeatActionShorten;
         f.days = "0";
       },
       false},
      {"SHORTEN by 3",
       [](CreditNoteForm& f) {
         // Blanks around the number are dropped before it is read, as they are for the amount.
         f.seatAction = kSeatActionShorten;
         f.days = " 3 ";
       },
       true},
      {"END", [](CreditNoteForm& f) { f.seatAction = kSeatActionEnd; }, true},
      {"a password asked, none typed", [](CreditNoteForm& f) { f.hasPassword = true; }, false},
      {"a password of blanks",
       [](CreditNoteForm& f) {
         // Unlike the reason, the password is not trimmed before it is judged: two blanks count as
         // typed, and only an empty field is refused.
         f.hasPassword = true;
         f.password = "  ";
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh form for each case, so no change carries over to the next.
    auto form = validCreditNote();
    c.change(form);
    // The check and the entry must agree: a form that may be issued yields an entry, and a refused
    // one yields none.
    EXPECT_EQ(canIssueCreditNote(form), c.valid);
    EXPECT_EQ(creditNoteEntry(form).has_value(), c.valid);
  }
}

TEST(CreditNoteRules, TheEntryAsReturned) {
  // One form is altered step by step below, so later checks rest on earlier settings, such as the
  // days "4" that stay in the field.
  auto form = validCreditNote();
  form.amount = " 12.50 ";
  form.reason = "  Goodwill refund ";
  form.seatAction = kSeatActionShorten;
  form.days = "4";
  auto entry = creditNoteEntry(form);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->amount, "12.50") << "trimmed, not reformatted";
  EXPECT_EQ(entry->reason, "Goodwill refund");
  EXPECT_EQ(entry->seatAction, "SHORTEN");
  EXPECT_EQ(entry->seatDays, 4);
  EXPECT_EQ(entry->password, "");
  // Back to NONE: the typed days stay in the field but are not returned.
  form.seatAction = kSeatActionNone;
  entry = creditNoteEntry(form);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->seatDays, std::nullopt);
  // Not offered: NONE whatever was chosen.
  form.offerSeatActions = false;
  // END is set while seat actions are not offered, so a choice left in the form must not reach the
  // entry.
  form.seatAction = kSeatActionEnd;
  EXPECT_EQ(creditNoteEntry(form)->seatAction, "NONE");
  form.hasPassword = true;
  form.password = " pw ";
  EXPECT_EQ(creditNoteEntry(form)->password, " pw ") << "the password as typed";
}

TEST(SeatEndDateRules, DaysReasonAndPassword) {
  const struct {
    const char* days;
    const char* reason;
    bool hasPassword;
    const char* password;
    // No value means the form is refused; otherwise these are the signed days handed back.
    // 4294967297 is 2^32 + 1 and would turn into a valid 1 if it were cut to 32 bits.
    std::optional<int> want;
  } cases[] = {
      {"-3", "Moved earlier", false, "", -3},
      {"+5", "Moved later", false, "", 5},
      {" 12 ", "Moved later", false, "", 12},
      {"0", "Moved later", false, "", std::nullopt},
      {"", "Moved later", false, "", std::nullopt},
      {"+-2", "Moved later", false, "", std::nullopt},
      {"4294967297", "Moved later", false, "", std::nullopt},
      {"5", "  abcd ", false, "", std::nullopt},
      {"5", "Moved later", true, "", std::nullopt},
      {"5", "Moved later", true, "   ", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.days) + "|" + c.reason + "|" + c.password);
    const SeatEndDateForm form{
        .hasPassword = c.hasPassword, .days = c.days, .reason = c.reason, .password = c.password};
    EXPECT_EQ(canSaveSeatAdjustment(form), c.want.has_value());
    const auto entry = seatAdjustmentEntry(form);
    // Fatal, because the lines below read both optionals; refused rows then leave at the continue.
    ASSERT_EQ(entry.has_value(), c.want.has_value());
    if (!entry) continue;
    EXPECT_EQ(entry->days, *c.want);
    EXPECT_EQ(entry->password, c.password) << "kept as typed";
  }
}

TEST(SeatDialogRules, ReasonsAreCutAtFiveHundredCharacters) {
  std::string reason;
  // "é" takes two bytes in UTF-8, so this is 600 characters in 1200 bytes. A cut at 500 bytes
  // would leave only 250 characters and fail the count below.
  for (int i = 0; i < 600; ++i) reason += "é";
  // Everything else in the form is valid, which shows that an overlong reason is shortened and not
  // refused.
  SeatEndDateForm form{.hasPassword = false, .days = "1", .reason = reason, .password = ""};
  const auto entry = seatAdjustmentEntry(form);
  ASSERT_TRUE(entry);
  EXPECT_EQ(characterCount(entry->reason), kSeatReasonMaxChars);
}

// The paid amount wins over the quoted one: 10.5 - 0.3 gives 10.2 and the 99 is ignored. An amount
// that is no number, or is out of range like 1e400, counts as 0, and the result may fall below
// zero: 0 - 1 gives "-1".
TEST(CreditableRemainder, PaidElseQuotedLessCredited) {
  using nlohmann::json;
  const struct {
    json payment;
    const char* want;
  } cases[] = {
      {{{"paid_asset_amount", "10.5"}, {"quoted_asset_amount", "99"}, {"credited_amount", "0.3"}},
       "10.2"},
      {{{"quoted_asset_amount", 12}}, "12"},
      {{{"paid_asset_amount", "0.12345678"}}, "0.12345678"},
      {json::object(), "0"},
      {{{"paid_asset_amount", "lots"}, {"credited_amount", "1"}}, "-1"},
      {{{"paid_asset_amount", "1e400"}}, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.payment.dump());
    EXPECT_EQ(creditableRemainder(c.payment), c.want);
  }
}

}  // namespace
