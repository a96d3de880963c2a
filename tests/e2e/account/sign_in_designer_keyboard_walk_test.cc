// The sign-in designer by Tab alone, once in each language: Tab goes round the whole designer
// and back to the title bar's Back, every stop named for a screen reader in the member's
// language, the Text section's boxes and the preview's choices among them; in English each stop
// also shows its focus (the ring does not change by language).

#include <set>

#include "account/area/account_area_texts.h"
#include "common/ui/controls/shared_control_texts.h"
#include "company/designer/designer_texts.h"
#include "e2e/account/designer_walk.h"

namespace e2e {
namespace {

namespace dt = company::designer_texts;

class SignInDesignerKeyboardWalk : public DesignerWalk {};

TEST_P(SignInDesignerKeyboardWalk, EveryTabStopIsNamedAndShowsItsFocus) {
  serveTheAdministrator();
  if (!startInTheDesigner()) return;
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_PUSH_BUTTON, text(dt::kPublish), 10s))
      << user().describeShowing();
  ASSERT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, text(dt::kLayoutSection), 10s))
      << user().describeShowing();
  const bool rings = GetParam().language == texts::Language::English;

  // The pointer rests on a heading: no hover for a focus ring to hide behind.
  user().pointAt(user().find(ATSPI_ROLE_LABEL, text(dt::kLayoutSection)));
  const auto back = text(common::ui::control_texts::kBack);
  std::vector<std::string> stops, nameless, unringed;
  std::set<std::string> names;
  for (int i = 0; i < 240; ++i) {
    user().press("Tab");
    user().settle(80ms);
    const auto focus = user().focusedAnywhere();
    const auto where = focus ? focus.describe() : std::string("nothing");
    if (focus && focus.name() == back && !stops.empty()) break;
    stops.push_back(where);
    if (focus) names.insert(focus.name());
    if (!focus || focus.name().empty()) {
      nameless.push_back(where + " after " + (stops.size() > 1 ? stops[stops.size() - 2] : ""));
      continue;
    }
    if (!rings) continue;
    if (const auto ring = focusRingContrast(focus); !ring || *ring <= 0.002)
      unringed.push_back(where);
  }
  const auto listed = [](const std::vector<std::string>& all) {
    std::string out;
    for (const auto& one : all) out += "\n  " + one;
    return out;
  };
  EXPECT_GE(stops.size(), 40u) << listed(stops);
  EXPECT_LT(stops.size(), 240u) << "Tab never comes back to Back";
  EXPECT_TRUE(nameless.empty()) << "stops without a name:" << listed(nameless);
  EXPECT_TRUE(unringed.empty()) << "stops without a focus showing:" << listed(unringed);
  // Among them the Text section's language and six boxes and the preview's three choices.
  for (const auto* row :
       {&dt::kTextLanguage, &dt::kTitleField, &dt::kSubtitleField, &dt::kWelcomeField,
        &dt::kLoginLabelField, &dt::kResetLabelField, &dt::kRegisterLabelField, &dt::kPreviewPage,
        &dt::kPreviewDevice, &dt::kPreviewBrightness})
    EXPECT_TRUE(names.contains(text(*row))) << text(*row) << " is no stop:" << listed(stops);
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, SignInDesignerKeyboardWalk,
                         testing::ValuesIn(kAppLanguages),
                         [](const testing::TestParamInfo<AppLanguage>& info) {
                           return info.param.tag;
                         });

}  // namespace
}  // namespace e2e
