// Server codes reach a message in every language, with their params and dates in the zone.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/texts/error_code_messages.h"
#include "common/texts/error_code_table.h"
#include "common/texts/server_date_format.h"

namespace texts {
namespace {

using L = Language;
using nlohmann::json;

// Every code the server may send, in the order the table tests them.
// clang-format off
constexpr std::string_view kServerCodes[] = {
    "oidc_cancelled",
    "oidc_provider_unavailable",
    "oidc_request_invalid",
    "oidc_request_expired",
    "oidc_verification_failed",
    "oidc_email_unverified",
    "oidc_account_exists_link_required",
    "oidc_admin_password_only",
    "oidc_identity_linked_elsewhere",
    "oidc_provider_already_linked",
    "oidc_identity_mismatch",
    "oidc_unlink_requires_password",
    "oidc_not_linked",
    "reauthentication_required",
    "app_release_invalid",
    "app_release_duplicate",
    "app_release_not_found",
    "api_region_invalid",
    "api_region_duplicate",
    "api_region_not_found",
    "network_unavailable",
    "request_timeout",
    "signed_out",
    "invalid_timezone",
    "invalid_date_format",
    "invalid_binance_coin",
    "binance_verification_failed",
    "email_already_registered",
    "account_creation_unavailable",
    "account_pending_approval",
    "account_inactive",
    "account_locked",
    "account_locked_failed_attempts",
    "coin_deletion_limit_exceeded",
    "authenticator_request_invalid",
    "authenticator_code_invalid",
    "authenticator_setup_expired",
    "email_2fa_removed",
    "incorrect_email_or_password",
    "login_attempts_remaining",
    "invalid_reset_code",
    "password_used_recently",
    "invalid_token",
    "access_token_expired",
    "invalid_session",
    "user_not_found",
    "administrator_access_required",
    "tenant_access_denied",
    "tenant_write_access_required",
    "tenant_manage_access_required",
    "company_context_required",
    "company_payment_collection_disabled",
    "company_payment_invalid_transaction_hash",
    "company_payment_unsupported_network",
    "company_payment_duplicate_transaction",
    "company_payment_already_under_verification",
    "company_invoice_not_payable",
    "company_billing_asset_unsupported",
    "company_invoice_quote_expired",
    "company_invoice_quote_unavailable",
    "company_invoice_destination_unavailable",
    "company_seat_plan_auto_renewed",
    "company_contribution_terms_required",
    "company_contribution_below_minimum",
    "company_contribution_on_website",
    "company_contribution_no_documents",
    "company_donation_crypto_only",
    "company_smtp_host_invalid",
    "company_smtp_host_unresolvable",
    "company_smtp_host_not_public",
    "company_smtp_port_invalid",
    "company_smtp_from_platform_domain",
    "company_smtp_from_not_company_domain",
    "company_smtp_from_other_company_domain",
    "company_domain_taken",
    "no_company_workspace",
    "company_support_email_invalid",
    "company_telegram_link_invalid",
    "company_link_invalid",
    "company_contact_not_configured",
    "company_languages_required",
    "company_default_language_invalid",
    "company_agreement_changed",
    "company_agreement_too_long",
    "company_app_icon_invalid",
    "company_group_name_invalid",
    "company_group_name_taken",
    "company_group_price_invalid",
    "company_group_coin_limit_invalid",
    "company_group_timeframe_invalid",
    "company_group_standard_fixed",
    "company_group_in_use",
    "company_group_unavailable",
    "company_group_not_found",
    "company_group_change_at_period_end",
    "company_group_change_company_seat",
    "company_group_change_subscription_active",
    "company_group_change_needs_payment",
    "company_group_upgrade_one_time",
    "company_group_change_no_seat",
    "company_telegram_interval_invalid",
    "company_telegram_interval_unavailable",
    "company_telegram_chat_invalid",
    "company_telegram_token_required",
    "company_telegram_token_invalid",
    "company_telegram_unreachable",
    "company_telegram_group_unavailable",
    "company_telegram_invite_failed",
    "company_telegram_unsubscribe_failed",
    "company_telegram_choose_group",
    "company_telegram_not_for_your_group",
    "company_telegram_audience_required",
    "company_coin_not_found",
    "company_default_coins_too_many",
    "company_default_coin_not_in_catalog",
    "company_join_email_invalid",
    "company_join_too_many_codes",
    "company_join_code_invalid",
    "company_join_code_expired",
    "company_join_token_invalid",
    "company_email_unavailable",
    "company_site_access_denied",
    "company_signup_not_pending",
    "company_app_name_too_long",
    "company_app_short_description_too_long",
    "company_app_full_description_too_long",
    "company_app_store_language_invalid",
    "company_auth_design_version_not_found",
    "company_auth_design_image_invalid",
    "company_auth_design_image_too_large",
    "company_auth_design_image_too_small",
    "company_auth_design_image_missing",
    "company_auth_design_image_limit",
    "company_app_icon_too_large",
    "company_app_icon_not_square",
    "company_app_icon_size_invalid",
    "company_logo_invalid",
    "company_logo_too_large",
    "company_logo_size_invalid",
    "company_domain_required_first",
    "company_domain_reserved",
    "company_domain_public_mail",
    "company_domain_invalid",
    "company_smtp_from_invalid",
    "company_smtp_from_name_invalid",
    "company_smtp_username_invalid",
    "company_smtp_security_invalid",
    "company_smtp_password_required",
    "company_smtp_password_unreadable",
    "company_smtp_test_failed",
    "company_smtp_not_configured",
    "company_smtp_encryption_unavailable",
    "company_credit_amount_invalid",
    "company_credit_reason_invalid",
    "company_credit_seat_action_invalid",
    "company_credit_seat_days_invalid",
    "company_credit_not_verified",
    "company_credit_no_paid_seat",
    "company_credit_note_not_found",
    "company_seat_adjust_days_invalid",
    "company_seat_adjust_no_seat",
    "company_seat_adjust_pool",
    "company_receipt_not_available",
    "company_site_invalid",
    "company_regions_invalid",
    "company_site_platform_domain",
    "company_site_taken",
    "company_plan_payment_not_available",
    "company_seat_plan_below_assigned",
    "company_seat_plan_seats_invalid",
    "company_seat_plan_managed_by_platform",
    "company_seat_pool_ended",
    "company_pricing_invalid",
    "company_payment_no_refund_due",
    "company_payment_refund_resolution_invalid",
    "company_payment_not_under_review",
    "company_payment_review_note_invalid",
    "company_payment_review_not_approvable",
    "company_payment_review_not_recheckable",
    "company_member_not_found",
    "company_owner_workflow_required",
    "company_member_self_update_forbidden",
    "company_admin_delegation_forbidden",
    "company_not_available",
    "company_not_active",
    "company_invitation_required",
    "company_invitation_invalid",
    "company_invitation_email_mismatch",
    "company_invitation_member_exists",
    "company_invitation_not_found",
    "company_invitation_not_revocable",
    "company_corp_id_invalid",
    "company_corp_id_exists",
    "company_name_invalid",
    "company_profile_invalid",
    "company_website_invalid",
    "company_business_email_invalid",
    "company_telephone_invalid",
    "company_country_invalid",
    "company_registration_id_exists",
    "company_owner_unavailable",
    "company_owner_access_required",
    "company_not_found",
    "company_ownership_transfer_required",
    "company_ownership_target_invalid",
    "company_ownership_state_invalid",
    "company_membership_not_active",
    "company_subscription_not_found",
    "company_subscription_inactive",
    "company_billing_policy_not_found",
    "company_seat_limit_required",
    "company_seat_limit_below_assigned",
    "company_seats_disabled",
    "company_seat_member_inactive",
    "company_seat_capacity_reached",
    "personal_workspace_not_found",
    "personal_workspace_not_available",
    "company_membership_suspended",
    "company_join_request_not_found",
    "company_join_request_already_decided",
    "company_join_applicant_unavailable",
    "donation_configuration_invalid",
    "donation_unavailable",
    "donation_invoice_not_found",
    "donation_active_invoice_exists",
    "donation_transaction_already_used",
    "donation_invoice_not_submittable",
    "donation_invoice_not_cancellable",
    "donation_review_invalid",
    "donation_self_review_forbidden",
    "donation_admin_note_required",
    "donation_status_invalid",
    "field_length_invalid",
    "contact_support_not_configured",
    "contact_severity_invalid",
    "contact_category_invalid",
    "invalid_email_address",
    "contact_attachment_unsupported",
    "contact_attachment_too_large",
    "record_fetch_not_supported",
    "incorrect_password",
    "user_role_filter_invalid",
    "user_participation_filter_invalid",
    "user_status_filter_invalid",
    "administrator_self_deactivation_forbidden",
    "announcement_message_required",
    "announcement_not_found",
    "coin_limit_reached",
    "coin_already_exists",
    "coin_not_available_for_plan",
    "coin_not_available_in_company_catalog",
    "coin_not_found_or_not_owned",
    "coin_request_required",
    "coin_already_in_catalog",
    "coin_request_already_decided",
    "coin_unlisted",
    "vip_participation_required",
    "vip_participation_required_for_table",
    "record_not_found",
    "report_generation_failed",
    "token_missing",
    "unauthorized_or_token_expired",
    "validation_failed",
    "invalid_macd_profile_configuration",
    "invalid_macd_profile_preset",
    "macd_profile_backfill_failed",
    "api_welcome",
    "authenticator_code_required",
    "authenticator_setup_required",
    "reset_code_sent",
    "account_reset_successful",
    "contact_request_submitted",
    "logout_successful",
    "app_close_recorded",
    "password_updated",
    "authenticator_configured",
    "authenticator_reset_successful",
    "coin_deleted",
    "no_closed_trades",
    "trade_symbol_required",
    "trade_entry_time_invalid",
    "trade_stop_loss_invalid",
    "trade_symbol_already_open",
    "trade_symbol_not_configured",
    "trade_not_found",
    "trade_already_closed",
    "trade_exit_price_required",
    "trade_stop_loss_direction_invalid",
    "trade_take_profit_direction_invalid",
    "trade_stop_loss_beyond_liquidation",
    "pnl_report_range_invalid",
};
// clang-format on

std::optional<std::string> message(L language, std::string code, json params = json::object(),
                                   std::string_view siteCompany = {}) {
  // The second field stays empty, so the answer can come only from the code, its params and the
  // company of the site. An empty result means that the code has no message, which the tests tell
  // apart from an empty sentence. Both code and params are taken by value and moved on, so callers
  // can pass temporaries or their own table rows without seeing them changed.
  return errorCodeMessages(localizationsFor(language),
                           ApiErrorInfo{std::move(code), std::nullopt, std::move(params)},
                           siteCompany);
}

// Adding, removing or moving a row in kErrorCodeMessages needs the same change in kServerCodes,
// because the two lists are compared position by position.
TEST(ErrorCodeMessages, EveryServerCodeResolvesInTableOrder) {
  // The loop below uses one index for both arrays, so unequal sizes must end the test here: with
  // fewer rows in kErrorCodeMessages the index would run past its end. It also catches a code that
  // was added to one list only.
  ASSERT_EQ(std::size(kErrorCodeMessages), std::size(kServerCodes));
  for (std::size_t i = 0; i < std::size(kServerCodes); ++i) {
    // Comparing by index checks the order as well as the content. Two swapped rows fail twice, and
    // each failure names its row number.
    EXPECT_EQ(kErrorCodeMessages[i].code, kServerCodes[i]) << "row " << i;
    for (auto language : kLanguages) {
      // No params are passed, so this also covers messages that expect values: each one must still
      // produce a sentence when the server leaves all of them out. For example,
      // "coin_already_exists" then reads " coin already exists!", with nothing in place of the
      // symbol.
      const auto text = message(language, std::string(kServerCodes[i]));
      // This must be an ASSERT, as the next line dereferences the optional, which is undefined
      // when it is empty. The first code without a message therefore ends the whole test, while an
      // empty message is only noted and the loop goes on.
      ASSERT_TRUE(text) << kServerCodes[i];
      EXPECT_FALSE(text->empty()) << kServerCodes[i];
    }
  }
}

TEST(ErrorCodeMessages, SharedGroupsShareAndOthersStandAlone) {
  // Each inner list holds codes that are meant to read the same to the user. The first code of a
  // list is the reference for the others, so a list needs at least one entry. A code that is given
  // the text of another on purpose belongs here, or the uniqueness check further down reports it.
  const std::vector<std::vector<std::string_view>> groups = {
      {"access_token_expired", "invalid_session"},
      {"company_payment_invalid_transaction_hash", "company_payment_unsupported_network"},
      {"company_smtp_host_invalid", "company_smtp_host_unresolvable"},
      {"company_smtp_from_other_company_domain", "company_domain_taken"},
      {"company_app_icon_not_square", "company_app_icon_size_invalid"},
      {"company_smtp_from_invalid", "company_smtp_from_name_invalid",
       "company_smtp_username_invalid", "company_smtp_security_invalid"},
      {"company_smtp_password_required", "company_smtp_password_unreadable"},
      {"company_credit_reason_invalid", "company_credit_seat_action_invalid",
       "company_credit_seat_days_invalid"},
      {"company_not_available", "company_not_found"},
      {"company_business_email_invalid", "invalid_email_address"},
      {"personal_workspace_not_found", "personal_workspace_not_available"},
      {"donation_configuration_invalid", "donation_unavailable"}};
  // Collects every code of the lists above, so that the second half of the test can pass over rows
  // that repeat a text by design.
  std::set<std::string_view> grouped;
  for (const auto& group : groups) {
    for (auto code : group) {
      grouped.insert(code);
      // Compares the finished sentences in Malay alone. That both sides are not simply missing is
      // covered by the test before this one, which requires a message for every code in every
      // language.
      EXPECT_EQ(message(L::Malay, std::string(code)), message(L::Malay, std::string(group[0])))
          << code;
    }
  }
  // Apart from the groups, one message stands for one code (the join e-mail check shares the
  // e-mail text on purpose).
  std::map<std::string_view, std::string_view> owner;
  // Walks the real table and not the list of server codes, and compares text keys instead of
  // sentences, so no language has to be chosen. The first row to use a key becomes its owner, and
  // any later row with the same key fails.
  for (const auto& row : kErrorCodeMessages) {
    // Grouped rows are skipped, with one exception: "invalid_email_address" still claims the
    // e-mail text. Its partner "company_business_email_invalid" is skipped as grouped, and the
    // join check is skipped on the next line, so the claim is made once. An ungrouped row that
    // took over the e-mail text would then be reported.
    if (grouped.contains(row.code) && row.code != "invalid_email_address") continue;
    if (row.code == "company_join_email_invalid") continue;
    // emplace() leaves an existing entry alone and returns it with fresh set to false. That makes
    // at->second the code which claimed the key first, and the failure message can name both rows.
    const auto [at, fresh] = owner.emplace(row.text.key(), row.code);
    EXPECT_TRUE(fresh) << row.code << " repeats the text of " << at->second;
  }
}

// Counts are read leniently. The text "2" counts as 2, 20.9 is cut to 20 and not rounded up to 21,
// and 120.0 prints as 120. A value that is no number ("many") or is too large (UINT64_MAX) becomes
// 0, and the sentence is still produced.
TEST(ErrorCodeMessages, CodesWithValues) {
  // An empty expected value means that no message may be found at all, as for "no_such_code".
  // Codes that start with "http_" need no row of their own: "http_503" takes the status from the
  // code itself, while "http_too_many" has no number there and takes 429 from status_code.
  struct Case {
    const char* name;
    L language;
    std::string code;
    json params;
    std::optional<std::string> expected;
  };
  // Values placed as text follow other rules than counts. A missing symbol leaves a gap, so the
  // sentence starts with a blank, and UINT64_MAX as a symbol keeps all its digits. A trade id of
  // 42 may come as a number, and a liquidation price of 2.5 keeps its fraction. The reason is
  // trimmed, and a blank one drops the colon and what follows it. The company is only tested for
  // being blank: " Acme" keeps its leading blank, which gives the two double blanks in the
  // expected text.
  const Case cases[] = {
      {"unknown code", L::English, "no_such_code", json::object(), std::nullopt},
      {"telling row", L::English, "network_unavailable", json::object(),
       "No internet connection. Please check your network and try again."},
      {"session", L::TraditionalChinese, "invalid_session", json::object(),
       "您的工作階段已過期。請重新登入。"},
      {"status from code", L::English, "http_503", json::object(),
       "Request failed with status 503"},
      {"status from params",
       L::SimplifiedChinese,
       "http_too_many",
       {{"status_code", 429}},
       "请求失败，状态码 429"},
      {"removal limit",
       L::English,
       "coin_deletion_limit_exceeded",
       {{"limit", 5}, {"next_allowed_at", "2025-01-15T10:30:00Z"}},
       "You may remove up to 5 coins within any rolling 24-hour period."},
      {"attempts as text",
       L::Malay,
       "login_attempts_remaining",
       {{"count", "2"}},
       "E-mel atau kata laluan tidak betul. 2 percubaan berbaki."},
      {"fraction cut",
       L::English,
       "coin_limit_reached",
       {{"count", 20.9}},
       "Coin limit reached. You can add up to 20 coins."},
      {"not a number",
       L::English,
       "coin_limit_reached",
       {{"count", "many"}},
       "Coin limit reached. You can add up to 0 coins."},
      {"out of range",
       L::English,
       "coin_limit_reached",
       {{"count", UINT64_MAX}},
       "Coin limit reached. You can add up to 0 coins."},
      {"field of its own name",
       L::English,
       "field_length_invalid",
       {{"field", "email"}, {"minimum", "3"}, {"maximum", 120.0}},
       "email must be between 3 and 120 characters."},
      {"field label",
       L::TraditionalChinese,
       "field_length_invalid",
       {{"field", "subject"}, {"minimum", 5}, {"maximum", 120}},
       "主旨 必須介於 5 到 120 個字元之間。"},
      {"missing symbol", L::English, "coin_already_exists", json::object(),
       " coin already exists!"},
      {"a large unsigned as text",
       L::English,
       "coin_already_exists",
       {{"symbol", UINT64_MAX}},
       "18446744073709551615 coin already exists!"},
      {"plan symbol",
       L::English,
       "coin_not_available_for_plan",
       {{"symbol", "PEPE"}},
       "The PEPE coin is not available for Standard User."},
      {"blank reason",
       L::English,
       "coin_unlisted",
       {{"symbol", "LUNA"}, {"reason", "   "}},
       "LUNA is no longer offered."},
      {"trimmed reason",
       L::English,
       "coin_unlisted",
       {{"symbol", "LUNA"}, {"reason", " gone "}},
       "LUNA is no longer offered: gone"},
      {"company sent untrimmed",
       L::English,
       "company_site_access_denied",
       {{"company", " Acme"}},
       "This account is not a member of  Acme yet. Ask  Acme for an invitation to join, or sign "
       "up with a different email address."},
      {"blank company takes the site's",
       L::English,
       "company_site_access_denied",
       {{"company", "  "}},
       "This account is not a member of Kestrel yet. Ask Kestrel for an invitation to join, or "
       "sign up with a different email address."},
      {"trade id as number",
       L::English,
       "trade_symbol_already_open",
       {{"symbol", "BTCUSDT"}, {"trade_id", 42}},
       "BTCUSDT already has an open trade (#42)."},
      {"place name",
       L::SimplifiedChinese,
       "trade_symbol_not_configured",
       {{"symbol", "SOLUSDT"}},
       "SOLUSDT 尚未设置。请先在我的币种中新增。"},
      {"liquidation",
       L::English,
       "trade_stop_loss_beyond_liquidation",
       {{"leverage", 20}, {"liquidation_price", 2.5}},
       "At 20x the position would be liquidated near 2.5, before the stop loss. Lower the "
       "leverage or move the stop loss closer."},
      {"default range", L::English, "pnl_report_range_invalid", json::object(),
       "Choose a range of 1 to 366 days."},
      {"range as sent",
       L::Malay,
       "pnl_report_range_invalid",
       {{"max_days", 90}},
       "Pilih tempoh 1 hingga 90 hari."},
  };
  // Some rows pin what stands in for a value. The field "email" is shown under its own name, while
  // "subject" gets a translated label. A profit report without max_days says 366, and with
  // max_days 90 it says 90. The removal limit row sends next_allowed_at without last_change_at,
  // and the answer is the sentence about the rolling 24 hours with its limit of 5, not the one
  // with the two times.
  for (const auto& c : cases) {
    // Every row gets "Kestrel" as the company of the site, but it may show only where the params
    // hold a blank company. The row with " Acme" proves that a name from the server goes before
    // it. Comparing the optionals directly covers the row without a message too.
    EXPECT_EQ(message(c.language, c.code, c.params, "Kestrel"), c.expected) << c.name;
  }
}

// With both times present, "coin_deletion_limit_exceeded" reads as a sentence with two dates. Each
// date is converted to the zone in the params and followed by the zone's name in brackets, so the
// member can tell which clock is meant.
TEST(ErrorCodeMessages, ChangeTimesInTheMembersZone) {
  struct Case {
    const char* name;
    L language;
    json params;
    std::string expected;
  };
  // The two times spell UTC differently, one with "Z" and one with "+00:00", and both forms have
  // to be read. They lie on either side of midnight UTC, so a conversion that shifts the hour but
  // not the day is noticed.
  const json both = {{"next_allowed_at", "2025-01-15T10:30:00Z"},
                     {"last_change_at", "2025-01-14T23:05:00+00:00"}};
  // Copies the shared params and adds the zone to the copy, so the rows do not affect each other.
  // A null zone adds no key at all: the row for the missing zone therefore tests an absent
  // "timezone", not one that is present and null.
  auto with = [&](json zone) {
    auto p = both;
    if (!zone.is_null()) p["timezone"] = zone;
    return p;
  };
  const Case cases[] = {
      {"Kuala Lumpur", L::English, with("Asia/Kuala_Lumpur"),
       "You have exceeded the coin change limit for the last 24 hours. Please try again after "
       "1/15/2025 6:30\u202fPM (Asia/Kuala_Lumpur). Last coin change: 1/15/2025 7:05\u202fAM "
       "(Asia/Kuala_Lumpur)."},
      {"Etc/GMT is UTC", L::English, with("Etc/GMT"),
       "You have exceeded the coin change limit for the last 24 hours. Please try again after "
       "1/15/2025 10:30\u202fAM (UTC). Last coin change: 1/14/2025 11:05\u202fPM (UTC)."},
      {"missing zone is UTC", L::SimplifiedChinese, with(nullptr),
       "您已超过过去 24 小时的币种变更限额。请在 2025/1/15 10:30 (UTC) 后重试。上次币种变更："
       "2025/1/14 23:05 (UTC)。"},
      {"unknown zone is UTC", L::Malay, with("Mars/Olympus"),
       "Anda telah melebihi had perubahan syiling bagi 24 jam terakhir. Sila cuba lagi selepas "
       "15/1/2025 10:30\u202fPG (UTC). Perubahan syiling terakhir: 14/1/2025 11:05\u202fPTG "
       "(UTC)."},
      {"New York in winter", L::TraditionalChinese, with("America/New_York"),
       "您已超過過去 24 小時的幣種變更限額。請在 2025/1/15 上午5:30 (America/New_York) 後重試。"
       "上次幣種變更：2025/1/14 下午6:05 (America/New_York)。"},
      {"not a date is shown as sent",
       L::English,
       {{"next_allowed_at", "tomorrow"},
        {"last_change_at", "2025-01-14T23:05:00Z"},
        {"timezone", "UTC"}},
       "You have exceeded the coin change limit for the last 24 hours. Please try again after "
       "tomorrow. Last coin change: 1/14/2025 11:05\u202fPM (UTC)."},
  };
  // The last row shows that each date is handled by itself: "tomorrow" cannot be read as a time
  // and appears as sent, without a zone after it, while the other date in the same sentence is
  // still formatted and marked (UTC).
  for (const auto& c : cases) {
    EXPECT_EQ(message(c.language, "coin_deletion_limit_exceeded", c.params), c.expected) << c.name;
  }
}

// The normalized name is also the one shown to the member, as in "(UTC)" for a zone sent as
// "Etc/GMT", so the aliases must end in one spelling.
TEST(ServerDateFormat, ZoneNames) {
  // Three kinds of input end as "UTC": an empty name, the aliases of UTC and GMT, and names that
  // stand for no zone, among them one shaped like a file path. A known zone such as "Asia/Taipei"
  // comes back unchanged.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "UTC"},         {"Etc/UTC", "UTC"},      {"Etc/GMT", "UTC"},
      {"GMT", "UTC"},      {"Nowhere/City", "UTC"}, {"Asia/Taipei", "Asia/Taipei"},
      {"../../etc", "UTC"}};
  // The zone name is printed on failure, so the row can be found without a name field of its own.
  for (auto [name, normal] : cases) EXPECT_EQ(normalizeZoneName(name), normal) << name;
}

}  // namespace
}  // namespace texts
