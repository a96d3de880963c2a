// The designer's Text section and its preview's sample pages without a display: a text of blanks
// removes the text, a new language starts every box from that language's texts, and each page
// before sign-in has its own title, fields, submit words and elements.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "account/sign_in/sign_in_design.h"
#include "company/designer/designer_sections.h"

namespace {

using account::SignInDesign;
using company::PreviewPage;
using texts::Language;

// The default design with only its texts replaced, so whatever a test sees differ from the default
// comes from the texts it passed in.
SignInDesign designWith(account::DesignTexts texts) {
  return account::withDesignChanges(account::defaultSignInDesign(), {.texts = std::move(texts)});
}

TEST(DesignerTexts, ABoxOfBlanksRemovesItsTextAndThePageShowsTheDefaultTitle) {
  const auto design = designWith(
      {{"en", {{"title", "Acme Desk"}, {"subtitle", "Trade"}}}, {"ms", {{"title", "Meja Acme"}}}});
  // Each case starts again from the same design, because withDesignText returns a changed copy.
  // The expected value is the whole set of texts, which also catches a change to a language or key
  // that was not edited.
  const struct {
    const char* what;
    const char* tag;
    const char* key;
    const char* typed;
    account::DesignTexts texts;
  } cases[] = {
      {"spaces remove the English title alone",
       "en",
       "title",
       "   ",
       {{"en", {{"subtitle", "Trade"}}}, {"ms", {{"title", "Meja Acme"}}}}},
      {"the last Malay text takes its language with it",
       "ms",
       "title",
       " \t ",
       {{"en", {{"title", "Acme Desk"}, {"subtitle", "Trade"}}}}},
      {"kept as typed",
       "ms",
       "subtitle",
       " Dagangan ",
       {{"en", {{"title", "Acme Desk"}, {"subtitle", "Trade"}}},
        {"ms", {{"title", "Meja Acme"}, {"subtitle", " Dagangan "}}}}},
      {"a new language",
       "zh_Hant",
       "welcome",
       "歡迎",
       {{"en", {{"title", "Acme Desk"}, {"subtitle", "Trade"}}},
        {"ms", {{"title", "Meja Acme"}}},
        {"zh_Hant", {{"welcome", "歡迎"}}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(company::withDesignText(design, c.tag, c.key, c.typed).texts, c.texts);
  }

  // Without a title of its own, the page falls back first to the company's name and then, when
  // there is none, to the product's name for the locale.
  const auto untitled = company::withDesignText(design, "en", "title", "   ");
  EXPECT_FALSE(account::signInDesignText(untitled, "en", "title"));
  const auto sample = company::previewSample(PreviewPage::SignIn, untitled, "Acme Trading", "en",
                                             Language::English);
  EXPECT_EQ(sample.defaultTitle, "Acme Trading") << "the company's name stands in";
  EXPECT_EQ(
      company::previewSample(PreviewPage::SignIn, untitled, std::nullopt, "en", Language::English)
          .defaultTitle,
      account::productNameForLocale("en"))
      << "without a company name, the product's";
}

// A box shows only what its own language has. The Malay title box is empty although English has
// "Acme Desk", so a missing translation is seen as missing rather than filled in from English.
TEST(DesignerTexts, AnotherLanguageStartsEveryBoxFromItsOwnTexts) {
  const auto design = designWith({{"en", {{"title", "Acme Desk"}, {"subtitle", "Trade well"}}},
                                  {"ms", {{"subtitle", "Berdagang"}, {"login_label", "Masuk"}}}});
  const std::vector<std::string> keys{"title",       "subtitle",    "welcome",
                                      "login_label", "reset_label", "register_label"};
  // Both lists are walked by one index below, so their sizes must agree before the loop starts.
  ASSERT_EQ(company::kDesignTextBoxes.size(), keys.size());
  std::vector<std::string> english, malay;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const auto key = company::kDesignTextBoxes[i].key;
    EXPECT_EQ(key, keys[i]) << "in the section's order";
    // The language tag is part of the box's name, as in auth_design_text_ms_subtitle, so boxes for
    // the same key in two languages are never taken for one another.
    EXPECT_NE(company::designerTextBoxName("en", key), company::designerTextBoxName("ms", key));
    english.push_back(company::designerTextValue(design, "en", key));
    malay.push_back(company::designerTextValue(design, "ms", key));
  }
  EXPECT_EQ(english, (std::vector<std::string>{"Acme Desk", "Trade well", "", "", "", ""}));
  EXPECT_EQ(malay, (std::vector<std::string>{"", "Berdagang", "", "Masuk", "", ""}));
  EXPECT_EQ(company::designerTextBoxName("ms", "subtitle"), "auth_design_text_ms_subtitle");
  EXPECT_EQ(company::designerTextLabel("register_label", Language::English), "Register link");
  EXPECT_EQ(company::designerTextLabel("welcome", Language::Malay), "Mesej alu-aluan");

  // The preview speaks the member's language whatever the section edits.
  EXPECT_EQ(
      company::previewSample(PreviewPage::SignIn, design, "Acme", "en", Language::English).submit,
      "Login");
  EXPECT_EQ(
      company::previewSample(PreviewPage::SignIn, design, "Acme", "ms", Language::Malay).submit,
      "Masuk")
      << "the design's own sign-in words";
}

// Sign-in is the odd page out. Its title is the company's name and it has all ten elements, while
// the other four use their own label as title and submit text and share five elements.
TEST(DesignerPreviewPages, EachPageHasItsTitleFieldsSubmitAndElements) {
  const auto design = account::defaultSignInDesign();
  const std::vector<std::string> all{"language", "server",   "welcome", "remember", "google",
                                     "reset",    "register", "legal",   "support",  "telegram"};
  const std::vector<std::string> shared{"language", "welcome", "legal", "support", "telegram"};
  const struct {
    PreviewPage page;
    const char* label;
    const char* title;
    std::vector<std::string> fields;
    const char* submit;
    // A reference, so the two lists above must outlive the table; the pages other than sign-in all
    // point at the same one.
    const std::vector<std::string>& elements;
  } cases[] = {
      {PreviewPage::SignIn, "Sign in", "Acme Trading", {"Email Address", "Password"}, "Login", all},
      {PreviewPage::Register,
       "Register",
       "Register",
       {"Email Address", "Name"},
       "Register",
       shared},
      {PreviewPage::Reset, "Reset", "Reset", {"Email Address"}, "Reset", shared},
      {PreviewPage::Verify, "Verify code", "Verify code", {"000000"}, "Verify code", shared},
      {PreviewPage::Join, "Join", "Join", {"Email Address"}, "Join", shared},
  };
  // A page added to the picker but not to this table stops the test here, before the loop could
  // pair the two wrongly.
  ASSERT_EQ(std::size(cases), company::kPreviewPages.size());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.label);
    EXPECT_EQ(company::kPreviewPages[i], c.page) << "in the picker's order";
    EXPECT_EQ(company::previewPageLabel(c.page, Language::English), c.label);
    // The key must lead back to the same page, so no two pages may share one.
    EXPECT_EQ(company::previewPageFromKey(company::previewPageKey(c.page)), c.page);
    const auto sample =
        company::previewSample(c.page, design, "Acme Trading", "en", Language::English);
    EXPECT_EQ(sample.defaultTitle, c.title);
    EXPECT_EQ(sample.fields, c.fields);
    EXPECT_EQ(sample.submit, c.submit);
    // Copies of both lists are sorted, so the order in which a sample lists its elements is left
    // open; only which ones it has counts.
    auto elements = sample.elements, expected = c.elements;
    std::ranges::sort(elements);
    std::ranges::sort(expected);
    EXPECT_EQ(elements, expected);
    EXPECT_EQ(sample.secondary, c.page != PreviewPage::SignIn) << "a way back on every other page";
  }
  // No company name is given, and the fields and submit text still come out in Malay: on this page
  // they depend on the member's language alone.
  const auto malay =
      company::previewSample(PreviewPage::Register, design, std::nullopt, "ms", Language::Malay);
  EXPECT_EQ(malay.fields, (std::vector<std::string>{"Alamat E-mel", "Nama"}));
  EXPECT_EQ(malay.submit, "Daftar");
  const std::vector<std::pair<std::string, int>> devices{
      {"Phone", 390}, {"Tablet", 768}, {"Desktop", 1200}};
  // The devices are reduced to their English label and width, so one comparison covers their
  // number, order and sizes.
  std::vector<std::pair<std::string, int>> offered;
  for (const auto& device : company::previewDevices())
    offered.emplace_back(device.label->form(Language::English), device.width);
  EXPECT_EQ(offered, devices);
}

}  // namespace
