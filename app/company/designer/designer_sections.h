#pragma once
// What the designer's Text section and its preview show, without widgets: the six page texts per
// language with their boxes' limits, and the sample page the preview draws for each page a
// member meets before signing in (its title, fields, submit button and which elements it has).

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/sign_in/sign_in_design.h"
#include "common/texts/language.h"
#include "common/texts/text_row.h"

namespace company {

// The languages the Text section writes, with their picker's words (the same in every language).
struct DesignTextLanguage {
  std::string_view tag;
  std::string_view shown;
};
inline constexpr std::array<DesignTextLanguage, 4> kDesignTextLanguages{
    {{"en", "EN"}, {"ms", "MS"}, {"zh", "简"}, {"zh_Hant", "繁"}}};

// One box of the Text section.
struct DesignTextBox {
  std::string_view key;
  int maxChars = 0;
  int lines = 1;  // the welcome message grows to four lines, the others stay on one
};
inline constexpr std::array<DesignTextBox, 6> kDesignTextBoxes{{{"title", 60, 1},
                                                                {"subtitle", 140, 1},
                                                                {"welcome", 400, 4},
                                                                {"login_label", 30, 1},
                                                                {"reset_label", 40, 1},
                                                                {"register_label", 40, 1}}};

// The label of one text box ("Title"); the key itself for an unknown one.
std::string designerTextLabel(std::string_view key, texts::Language language);
// A box's name: one per language, so a new language starts every box afresh.
std::string designerTextBoxName(std::string_view languageTag, std::string_view key);
// What a box starts with: the design's text in that language as stored, "" when none.
std::string designerTextValue(const account::SignInDesign& design, std::string_view languageTag,
                              std::string_view key);
// The design with one text as typed; a value of only blanks removes the text, so the page falls
// back to its built-in wording in the member's language.
account::SignInDesign withDesignText(const account::SignInDesign& design,
                                     const std::string& languageTag, const std::string& key,
                                     std::string_view value);

// The pages the preview shows, in the picker's order.
enum class PreviewPage { SignIn, Register, Reset, Verify, Join };
inline constexpr std::array kPreviewPages{PreviewPage::SignIn, PreviewPage::Register,
                                          PreviewPage::Reset, PreviewPage::Verify,
                                          PreviewPage::Join};
std::string previewPageLabel(PreviewPage page, texts::Language language);
std::string_view previewPageKey(PreviewPage page);  // "sign_in", "register", …
std::optional<PreviewPage> previewPageFromKey(std::string_view key);

// The devices the preview simulates, with their widths.
struct PreviewDevice {
  const texts::TextRow* label;
  int width;
};
const std::array<PreviewDevice, 3>& previewDevices();

// The sample page of one preview page in the member's language.
struct PreviewSample {
  std::string defaultTitle;           // when the design has no title
  std::vector<std::string> fields;    // the sample fields' labels
  std::string submit;                 // the submit button's words
  std::vector<std::string> elements;  // the element keys the page offers, in no order
  bool secondary = false;             // opened over the sign-in page: its top bar leads back
};
// `companyName` is the site information's; `localeTag` the member's language, for the design's
// own button words.
PreviewSample previewSample(PreviewPage page, const account::SignInDesign& design,
                            const std::optional<std::string>& companyName,
                            const std::string& localeTag, texts::Language language);

}  // namespace company
