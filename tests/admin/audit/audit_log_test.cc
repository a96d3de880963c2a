// A page of audit entries as the screens show them, and the pager's rules.

#include "admin/audit/audit_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nlohmann::json;
using texts::Language;
using Lines = std::vector<std::string>;

// Feeds parsed JSON answers to the page reader and the row builder and compares the finished
// lines, then checks the pager's arithmetic. A page comes back as a result that can fail, so tests
// assert it before reading rows. The row builder has two forms, chosen by its last argument, and
// the same entry gives different lines in each.
TEST(AuditPage, EntriesReadTheirLinesInOrder) {
  const auto page = admin::readAuditPage(Language::English, json::parse(R"({"data":[
      {"action":"auth.login","created_at":"2024-03-05 06:07:09","ip_address":1234,
       "user_agent":"  Agent/1  ","details":{"admin_note":"ok"}},
      "not an entry",
      {"action":"coin.added","details":{"symbol":"BTC"}}],"total":120})"),
                                         2);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->total, 120);
  EXPECT_EQ(page->page, 2) << "the requested page when the answer names none";
  // The text between the two entries keeps its place as a row that is not shown, so row indices
  // still match the answer's.
  ASSERT_EQ(page->rows.size(), 3u);
  EXPECT_EQ(page->rows[0].title, "Signed in");
  EXPECT_EQ(page->rows[0].lines, (Lines{"Log Date/Time: 2024-03-05 06:07:09", "1234",
                                        "User-Agent: Agent/1", "Administrator Note: ok"}));
  EXPECT_FALSE(page->rows[0].hasDetails) << "a note alone is no details line";
  EXPECT_FALSE(page->rows[1].shown);
  EXPECT_EQ(page->rows[2].lines.back(), R"(Details: {"symbol":"BTC"})");
  EXPECT_TRUE(page->rows[2].hasDetails);

  // An object without data is an empty page, but an answer that is no object is a failure.
  const auto empty = admin::readAuditPage(Language::English, json::object(), 1);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->rows.empty());
  EXPECT_EQ(empty->total, 0);
  EXPECT_FALSE(admin::readAuditPage(Language::English, json::array(), 1));
}

TEST(AuditPage, ServerTextsStayOnTheirOwnLine) {
  // A forged line break or direction override in what a client sent.
  const auto entry = json::parse(R"({"action":"new.code\nSigned in","user_email":"a@b\nroot@x",
      "ip_address":"10.0.0.1\u202e","user_agent":"Agent\nAdministrator Note: forged",
      "details":{"admin_note":"ok\u2028Details: none","k":"v\u202ew"}})");
  // The trail form puts the user's email first. Line breaks, including U+2028, become a space and
  // the direction override U+202E is removed, so sent text cannot pose as a line of its own.
  const auto trail = admin::auditRowOf(Language::English, entry, true);
  EXPECT_EQ(trail.title, "new.code Signed in");
  EXPECT_EQ(trail.lines, (Lines{"a@b root@x", "Log Date/Time: ", "10.0.0.1",
                                "User-Agent: Agent Administrator Note: forged",
                                "Administrator Note: ok Details: none", R"(Details: {"k":"vw"})"}));

  // The trail shows a dash for a missing email, while the plain form has no such line and turns
  // the number 7 into text.
  const auto agentNumber = json::parse(R"({"user_agent":7})");
  EXPECT_EQ(admin::auditRowOf(Language::English, agentNumber, true).lines,
            (Lines{"-", "Log Date/Time: "}))
      << "the trail's agent only when it is a text";
  EXPECT_EQ(admin::auditRowOf(Language::English, agentNumber).lines,
            (Lines{"Log Date/Time: ", "User-Agent: 7"}));
}

TEST(AdminPaging, PagerAtFiftyFiftyOneAndOneHundredTwenty) {
  struct Case {
    std::int64_t total, page;
    bool shown, previous, next;
  };
  // A page holds 50 entries: with 120, page 2 ends at 100 and has a next one, while page 3 reaches
  // past the total.
  const Case cases[] = {
      {50, 1, false, false, false}, {51, 1, true, false, true},  {51, 2, true, true, false},
      {120, 2, true, true, true},   {120, 3, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.total) + " page " + std::to_string(c.page));
    EXPECT_EQ(admin::pagerShown(c.total), c.shown);
    EXPECT_EQ(admin::hasPreviousPage(c.page), c.previous);
    EXPECT_EQ(admin::hasNextPage(c.page, c.total), c.next);
  }
  // Neither 1e300 nor fifty times this page number fits a signed 64-bit integer, so both values
  // must be bounded for the comparison to hold.
  const auto huge = admin::readAuditPage(
      Language::English, json{{"page", 9'000'000'000'000'000'000ULL}, {"total", 1e300}}, 1);
  ASSERT_TRUE(huge);
  EXPECT_FALSE(admin::hasNextPage(huge->page, huge->total)) << "bounded, no overflow";
}

}  // namespace
