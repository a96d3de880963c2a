// The invoices walk in English and Malay: the address copied by mouse and pasted into the hash
// dialog, a hash typed there by keyboard; PayPal opened in the browser and its payment checked;
// the PDF saved where the member chose, then a save cancelled; the receipt opened and left.

#include "e2e/billing/membership_invoices_walk.h"

namespace e2e {
namespace {

class MembershipInvoicesWalkLatin : public membership_walk::MembershipInvoicesWalk {};

TEST_P(MembershipInvoicesWalkLatin, AMemberPaysFollowsAndKeepsTheirInvoices) { walk(); }

INSTANTIATE_TEST_SUITE_P(TwoLanguages, MembershipInvoicesWalkLatin,
                         testing::Values(kAppLanguages[0], kAppLanguages[1]),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           return std::string(info.param.tag);
                         });

}  // namespace
}  // namespace e2e
