/*
 * Supplies the sign-in designer with its labels, its text edits and the sample content of its
 * preview. Texts are kept by language tag and then by key; an edit works on a copy and gives back
 * a new design, leaving the one passed in unchanged. Preview pages have fixed keys for lookup,
 * apart from their translated labels, and each page's sample is built afresh from the design,
 * company name and language.
 */
#include "company/designer/designer_sections.h"

#include <utility>

#include "account/registration/registration_texts.h"
#include "account/sign_in/sign_in_texts.h"
#include "common/text_utilities.h"
#include "company/designer/designer_texts.h"

namespace company {

namespace dt = designer_texts;
namespace st = account::sign_in_texts;

namespace {

std::string words(const texts::TextRow& row, texts::Language language) {
  return std::string(row.form(language));
}

}  // namespace

std::string designerTextLabel(std::string_view key, texts::Language language) {
  static constexpr std::array<std::pair<std::string_view, const texts::TextRow*>, 6> kLabels{{
      {"title", &dt::kTitleField},
      {"subtitle", &dt::kSubtitleField},
      {"welcome", &dt::kWelcomeField},
      {"login_label", &dt::kLoginLabelField},
      {"reset_label", &dt::kResetLabelField},
      {"register_label", &dt::kRegisterLabelField},
  }};
  for (const auto& [known, row] : kLabels)
    if (known == key) return words(*row, language);
  // A key outside the table is shown as it stands, so its box still has a label.
  return std::string(key);
}

// The tag and key together keep the names apart: "ms" and "title" give
// "auth_design_text_ms_title".
std::string designerTextBoxName(std::string_view languageTag, std::string_view key) {
  return "auth_design_text_" + std::string(languageTag) + "_" + std::string(key);
}

// A missing language and a missing key both read as empty, and `find` adds no entry to the design.
std::string designerTextValue(const account::SignInDesign& design, std::string_view languageTag,
                              std::string_view key) {
  const auto forms = design.texts.find(std::string(languageTag));
  if (forms == design.texts.end()) return {};
  const auto text = forms->second.find(std::string(key));
  return text == forms->second.end() ? std::string() : text->second;
}

account::SignInDesign withDesignText(const account::SignInDesign& design,
                                     const std::string& languageTag, const std::string& key,
                                     std::string_view value) {
  auto texts = design.texts;
  // The index creates an empty entry for a new language, which the last check removes again if
  // nothing was stored.
  auto& forms = texts[languageTag];
  // A blank value removes the text; any other is stored untrimmed, so spaces typed at its ends
  // survive.
  if (common::trimText(value).empty())
    forms.erase(key);
  else
    forms[key] = std::string(value);
  // No language is left with an empty map: blanking "title" when it is the sole "ms" text drops
  // "ms" altogether.
  if (forms.empty()) texts.erase(languageTag);
  return account::withDesignChanges(design, {.texts = std::move(texts)});
}

std::string previewPageLabel(PreviewPage page, texts::Language language) {
  switch (page) {
    case PreviewPage::SignIn:
      return words(dt::kPageSignIn, language);
    case PreviewPage::Register:
      return words(dt::kPageRegister, language);
    case PreviewPage::Reset:
      return words(dt::kPageReset, language);
    case PreviewPage::Verify:
      return words(dt::kPageVerify, language);
    case PreviewPage::Join:
      return words(dt::kPageJoin, language);
  }
  // Reached just for a value outside the enumeration; the switch covers the named pages.
  return {};
}

std::string_view previewPageKey(PreviewPage page) {
  switch (page) {
    case PreviewPage::SignIn:
      return "sign_in";
    case PreviewPage::Register:
      return "register";
    case PreviewPage::Reset:
      return "reset";
    case PreviewPage::Verify:
      return "verify";
    case PreviewPage::Join:
      return "join";
  }
  return {};
}

std::optional<PreviewPage> previewPageFromKey(std::string_view key) {
  // Searching through `previewPageKey` keeps both directions in step, but a new page must also be
  // in `kPreviewPages` to be found here.
  for (const auto page : kPreviewPages)
    if (previewPageKey(page) == key) return page;
  return std::nullopt;
}

// The table is static, so the reference and the label pointers in it stay valid after the call.
const std::array<PreviewDevice, 3>& previewDevices() {
  static constexpr std::array<PreviewDevice, 3> kDevices{
      {{&dt::kDevicePhone, 390}, {&dt::kDeviceTablet, 768}, {&dt::kDeviceDesktop, 1200}}};
  return kDevices;
}

PreviewSample previewSample(PreviewPage page, const account::SignInDesign& design,
                            const std::optional<std::string>& companyName,
                            const std::string& localeTag, texts::Language language) {
  const auto email = words(st::kEmailLabel, language);
  // The pages opened over the sign-in page have only the elements that make sense on every page.
  const std::vector<std::string> everyPage{"language", "welcome", "legal", "support", "telegram"};
  PreviewSample out;
  out.secondary = page != PreviewPage::SignIn;
  switch (page) {
    case PreviewPage::SignIn: {
      // A name of nothing but spaces counts as none and gives way to the product name for the
      // locale; otherwise the name is used untrimmed.
      const bool named = companyName && !common::trimText(*companyName).empty();
      out.defaultTitle = named ? *companyName : account::productNameForLocale(localeTag);
      out.fields = {email, words(st::kPasswordLabel, language)};
      // The design's own label wins over the standard button words.
      out.submit = account::signInDesignText(design, localeTag, "login_label")
                       .value_or(words(st::kLoginButton, language));
      for (const auto& element : account::defaultSignInElements())
        out.elements.push_back(element.key);
      // Leaves early with the full default element list, which the assignment after the switch
      // would otherwise replace with the shorter one.
      return out;
    }
    case PreviewPage::Register:
      // On the pages other than sign-in, the title and the button share the page's label.
      out.defaultTitle = out.submit = words(dt::kPageRegister, language);
      out.fields = {email, words(account::registration_texts::kName, language)};
      break;
    case PreviewPage::Reset:
      out.defaultTitle = out.submit = words(dt::kPageReset, language);
      out.fields = {email};
      break;
    case PreviewPage::Verify:
      out.defaultTitle = out.submit = words(dt::kPageVerify, language);
      out.fields = {"000000"};
      break;
    case PreviewPage::Join:
      out.defaultTitle = out.submit = words(dt::kPageJoin, language);
      out.fields = {email};
      break;
  }
  out.elements = everyPage;
  return out;
}

}  // namespace company
