// The catalogue's tables are complete in four languages and fill their placeholders.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/texts/app_localizations.h"

namespace texts {
namespace {

using L = Language;

// Checks the text tables as data, then the lookups that read them. The first tests walk
// kTextFamilies for row counts, complete translations and the shared Chinese flag; the later ones
// read texts through AppLocalizations and localizationsFor, and the last calls fillPlaceholders
// and placeholderNames on patterns of its own. No test leaves state for another, so each can run
// alone. The counts are exact, so adding or removing a row in a listed family means changing its
// number and the total here.
TEST(TextCatalogue, FamiliesHoldTheirKeys) {
  // Families are looked up by name, so their order in the table is free. The eight counts add up
  // to the 272 checked at the end; a family that is not listed is not counted.
  const std::pair<std::string_view, std::size_t> expected[] = {
      {"general", 22}, {"account", 36}, {"membership", 40}, {"company settings", 53},
      {"groups", 30},  {"billing", 39}, {"coins", 32},      {"administration", 20}};
  std::size_t catalogue = 0;
  for (auto [name, count] : expected) {
    const auto family = std::find_if(std::begin(kTextFamilies), std::end(kTextFamilies),
                                     [&](const TextFamily& f) { return f.name == name; });
    // A fatal check, because the next line reads through the iterator and must not do so at the
    // end of the table.
    ASSERT_NE(family, std::end(kTextFamilies)) << name;
    EXPECT_EQ(family->rows.size(), count) << name;
    catalogue += family->rows.size();
  }
  EXPECT_EQ(catalogue, 272u);
}

TEST(TextCatalogue, EveryRowIsCompleteAndConsistent) {
  // Declared outside both loops, so a key must be unique across families and not just within one:
  // TextId::find takes a key with no family to tell two apart.
  std::set<std::string_view> keys;
  std::size_t parametrised = 0;
  for (const auto& family : kTextFamilies) {
    for (const auto& row : family.rows) {
      SCOPED_TRACE(std::string(family.name) + " / " + std::string(row.key));
      EXPECT_TRUE(keys.insert(row.key).second) << "duplicate key";
      // The English names are the reference for the other languages. placeholderNames gives each
      // name once and in sorted order, so a translation may move or repeat a placeholder but may
      // not drop, add or rename one.
      const auto names = placeholderNames(row.en);
      for (auto language : kLanguages) {
        EXPECT_FALSE(row.form(language).empty()) << languageTag(language);
        EXPECT_EQ(placeholderNames(row.form(language)), names) << languageTag(language);
        // Doubled braces are no escape here: filling "{{a}}" with 1 gives "{1}", so the outer pair
        // would show up in the text.
        EXPECT_EQ(row.form(language).find("{{"), std::string_view::npos);
      }
      // Checked in one direction only: a flagged row must have equal Chinese forms, while an
      // unflagged row may still happen to have them equal.
      if (row.sharedChinese) {
        EXPECT_EQ(row.zhHans, row.zhHant);
      }
      // Counts rows, not placeholders: a row with three names, such as fieldLengthInvalid, adds
      // one.
      if (!names.empty() && family.name != "errors") ++parametrised;
    }
  }
  EXPECT_EQ(parametrised, 17u);
}

TEST(TextCatalogue, DeclaredSharedChineseKeysAreEqual) {
  // The list and the flags must agree both ways. A flag on an unlisted row fails, and so does a
  // listed row without the flag, so a new shared text has to be added in both places.
  const std::set<std::string_view> declared = {"siteAddressTaken",
                                               "companyIdTaken",
                                               "seatCapacityReached",
                                               "manualDonationUnavailable",
                                               "announcementNotFound",
                                               "coinNoLongerOffered",
                                               "coinNoLongerOfferedWithReason"};
  for (const auto& family : kTextFamilies) {
    if (family.name == "errors") continue;
    for (const auto& row : family.rows) {
      EXPECT_EQ(row.sharedChinese, declared.contains(row.key)) << row.key;
    }
  }
  // The same equality again, this time through the key lookup that callers use instead of the raw
  // rows.
  const AppLocalizations simplified(L::SimplifiedChinese), traditional(L::TraditionalChinese);
  for (auto key : declared) {
    const auto id = TextId::find(key);
    // Fatal because the id is dereferenced on the next line; a listed key that is in no table
    // stops here.
    ASSERT_TRUE(id) << key;
    EXPECT_EQ(simplified.text(*id), traditional.text(*id)) << key;
  }
}

TEST(TextCatalogue, SwitchingLanguageChangesTheText) {
  const std::pair<L, std::string_view> cases[] = {{L::English, "Tenant access denied"},
                                                  {L::Malay, "Akses ruang kerja ditolak"},
                                                  {L::SimplifiedChinese, "租户访问被拒绝"},
                                                  {L::TraditionalChinese, "租戶存取遭拒"}};
  for (auto [language, text] : cases) {
    EXPECT_EQ(localizationsFor(language).text("tenantAccessDenied"), text);
    EXPECT_EQ(localizationsFor(language).language(), language);
  }
  EXPECT_EQ(localizationsFor(L::TraditionalChinese).localeName(), "zh_Hant");
  // An unknown key gives an empty result that the caller can test.
  EXPECT_FALSE(TextId::find("noSuchKey"));
}

TEST(TextCatalogue, ParametrisedTextsFillEveryPlace) {
  struct Case {
    const char* name;
    L language;
    TextId id;
    std::vector<TextParam> params;
    std::string_view expected;
  };
  // Parameters are matched by name and not by position: coinChangeLimitExceeded is given
  // lastChangeAt first, yet its Traditional Chinese text writes nextAllowedAt first. Values go in
  // exactly as they are, so 1000 gets no separator, and an empty name leaves the blanks on both
  // sides of it, as in "of  yet".
  const Case cases[] = {
      {"two attempts",
       L::English,
       "loginAttemptsRemaining",
       {{"attemptsLeft", 2}},
       "Incorrect email or password. 2 attempts remaining."},
      {"two attempts zh-Hant",
       L::TraditionalChinese,
       "loginAttemptsRemaining",
       {{"attemptsLeft", 2}},
       "信箱或密碼不正確。還可嘗試 2 次。"},
      {"zero is written",
       L::English,
       "loginAttemptsRemaining",
       {{"attemptsLeft", 0}},
       "Incorrect email or password. 0 attempts remaining."},
      {"no grouping",
       L::English,
       "coinLimitReached",
       {{"maxCoins", 1000}},
       "Coin limit reached. You can add up to 1000 coins."},
      {"negative",
       L::Malay,
       "coinLimitReached",
       {{"maxCoins", -3}},
       "Had syiling dicapai. Anda boleh menambah sehingga -3 syiling."},
      {"name twice",
       L::English,
       "notCompanyMemberYet",
       {{"companyName", "Kestrel Trading"}},
       "This account is not a member of Kestrel Trading yet. Ask Kestrel Trading for an "
       "invitation to join, or sign up with a different email address."},
      {"empty name keeps blanks",
       L::English,
       "notCompanyMemberYet",
       {{"companyName", ""}},
       "This account is not a member of  yet. Ask  for an invitation to join, or sign up with a "
       "different email address."},
      {"trade id",
       L::English,
       "tradeAlreadyOpen",
       {{"symbol", "BTCUSDT"}, {"tradeId", "42"}},
       "BTCUSDT already has an open trade (#42)."},
      {"empty trade id",
       L::English,
       "tradeAlreadyOpen",
       {{"symbol", "BTCUSDT"}, {"tradeId", ""}},
       "BTCUSDT already has an open trade (#)."},
      {"empty symbol", L::English, "coinAlreadyExists", {{"symbol", ""}}, " coin already exists!"},
      {"symbol moves",
       L::SimplifiedChinese,
       "coinNotInCompanyCatalog",
       {{"symbol", "ETH"}},
       "ETH 代币不在此公司目录中。"},
      {"no stop after reason",
       L::TraditionalChinese,
       "coinNoLongerOfferedWithReason",
       {{"symbol", "LUNA"}, {"reason", "delisted"}},
       "LUNA 已不再提供：delisted"},
      {"field length",
       L::English,
       "fieldLengthInvalid",
       {{"fieldLabel", "Subject"}, {"minimum", 5}, {"maximum", 120}},
       "Subject must be between 5 and 120 characters."},
      {"field length zh-Hans",
       L::SimplifiedChinese,
       "fieldLengthInvalid",
       {{"fieldLabel", "主题"}, {"minimum", 5}, {"maximum", 120}},
       "主题 必须介于 5 到 120 个字符之间。"},
      {"value order differs",
       L::TraditionalChinese,
       "coinChangeLimitExceeded",
       {{"lastChangeAt", "B"}, {"nextAllowedAt", "A"}},
       "您已超過過去 24 小時的幣種變更限額。請在 A 後重試。上次幣種變更：B。"},
  };
  for (const auto& c : cases) {
    // One expectation serves the whole table, so the case's name is what tells which row failed.
    EXPECT_EQ(localizationsFor(c.language).text(c.id, std::span(c.params)), c.expected) << c.name;
  }
}

TEST(PlaceholderFormat, LeavesOtherBracesAsWritten) {
  const TextParam params[] = {{"a", "1"}, {"b", "2"}};
  // Only a brace pair around a known name is replaced. "{c} {a}" keeps "{c}" because no parameter
  // has that name, "{a b}" is no name because of the blank, and an unclosed "x{a" stays whole.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"{a}{b}{a}", "121"}, {"{c} {a}", "{c} 1"}, {"{} {", "{} {"},
      {"{a b}", "{a b}"},   {"x{a", "x{a"},       {"{{a}}", "{1}"}};
  for (auto [pattern, expected] : cases) EXPECT_EQ(fillPlaceholders(pattern, params), expected);
  // The second "{b}" adds nothing, "a" sorts before "b", and "{9x}" is not taken as a name.
  EXPECT_EQ(placeholderNames("{b} {a} {b} {9x}"), (std::vector<std::string_view>{"a", "b"}));
}

}  // namespace
}  // namespace texts
