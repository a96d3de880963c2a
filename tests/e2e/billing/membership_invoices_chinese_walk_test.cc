// The invoices walk of membership_invoices_walk_test.cc in Simplified and Traditional Chinese.

#include "e2e/billing/membership_invoices_walk.h"

namespace e2e {
namespace {

class MembershipInvoicesWalkChinese : public membership_walk::MembershipInvoicesWalk {};

TEST_P(MembershipInvoicesWalkChinese, AMemberPaysFollowsAndKeepsTheirInvoices) { walk(); }

INSTANTIATE_TEST_SUITE_P(TwoLanguages, MembershipInvoicesWalkChinese,
                         testing::Values(kAppLanguages[2], kAppLanguages[3]),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           return std::string(info.param.tag);
                         });

}  // namespace
}  // namespace e2e
