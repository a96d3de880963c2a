// The sign-in design as data: what the reader makes of any document, what the writer sends, the
// texts by language, the colours a page derives and the element lists it draws.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "account/sign_in/sign_in_design.h"
#include "account/sign_in/sign_in_theme.h"

namespace {

using account::AuthElementStyle;
using account::AuthLayout;
using account::AuthPosition;
using account::ColourRole;
using account::DesignColour;
using account::SignInDesign;
using json = nlohmann::json;

// For documents that must be readable. A refusal is recorded as a failure and the default design
// is returned, so the calling test can go on. Documents that should be refused are given to the
// reader directly.
SignInDesign read(const json& document) {
  auto design = account::normalizeSignInDesign(document);
  EXPECT_TRUE(design) << document.dump();
  return design.value_or(account::defaultSignInDesign());
}

// The accepted form of a picture id: 32 lower-case hexadecimal digits.
const std::string kId(32, 'a');

TEST(SignInDesignReader, EveryValueFallsBackToItsDefault) {
  // An empty document and no document at all must give the same design.
  EXPECT_EQ(read(json::object()), account::defaultSignInDesign());
  EXPECT_EQ(account::normalizeSignInDesign(std::nullopt), account::defaultSignInDesign());
  const auto& d = account::defaultSignInDesign();
  EXPECT_EQ(d.layout, AuthLayout::Centered);
  EXPECT_EQ(d.logoSize, "medium");
  EXPECT_EQ(d.overlay, 30);
  EXPECT_EQ(d.mode, "system");
  EXPECT_EQ(d.buttonStyle, "filled");
  EXPECT_EQ(d.radius, 12.0);
  EXPECT_EQ(d.elements.size(), 10u);
  EXPECT_TRUE(d.texts.empty());

  // Only the theme part is given. The loop wraps it in a document, and the predicate looks at the
  // fields that matter for the row.
  struct Case {
    const char* what;
    json theme;
    std::function<bool(const SignInDesign&)> holds;
  };
  // A number out of range is moved to the nearest bound, 95 to 80 and -3 to 0, but a value of the
  // wrong type gives the default: the text "40" leaves the overlay at 30. Words must match
  // exactly, including their case, and a malformed picture id leaves the picture unset.
  const Case cases[] = {
      {"overlay 95, radius -3",
       {{"overlay", 95}, {"radius", -3}},
       [](auto& x) { return x.overlay == 80 && x.radius == 0.0; }},
      {"overlay as a text", {{"overlay", "40"}}, [](auto& x) { return x.overlay == 30; }},
      {"radius 12.4 kept as a real", {{"radius", 12.4}}, [](auto& x) { return x.radius == 12.4; }},
      {"layouts by their names",
       {{"layout", "full_image"}},
       [](auto& x) { return x.layout == AuthLayout::FullImage; }},
      {"an unknown layout",
       {{"layout", "fullImage"}},
       [](auto& x) { return x.layout == AuthLayout::Centered; }},
      {"a lower-case picture id",
       {{"logo", kId}, {"background_image", kId}},
       [](auto& x) { return x.logo == kId && x.backgroundImage == kId; }},
      {"an upper-case id", {{"logo", std::string(32, 'A')}}, [](auto& x) { return !x.logo; }},
      {"31 and 33 digits",
       {{"logo", std::string(31, 'a')}, {"background_image", std::string(33, 'a')}},
       [](auto& x) { return !x.logo && !x.backgroundImage; }},
      {"sizes, modes and buttons",
       {{"logo_size", "large"}, {"mode", "dark"}, {"button_style", "tonal"}},
       [](auto& x) {
         return x.logoSize == "large" && x.mode == "dark" && x.buttonStyle == "tonal";
       }},
      {"unknown words",
       {{"logo_size", "huge"}, {"mode", "Dark"}, {"button_style", "ghost"}},
       [](auto& x) {
         // Each unknown word falls back on its own, to the same values as an empty theme.
         return x.logoSize == "medium" && x.mode == "system" && x.buttonStyle == "filled";
       }},
      {"colour forms",
       {{"primary", "#a1b2c3"},
        {"accent", "#A1B2C3FF"},
        {"background", "#abc"},
        {"card", " #A1B2C3"},
        {"heading", "red"},
        {"link", "#0F0F0F"}},
       [](auto& x) {
         // Only a hash with six digits is a colour, in either case: #a1b2c3 gives A1, B2, C3, and
         // 0F gives 15. Eight digits, three digits, a leading blank and a colour's name leave the
         // role unset.
         return x.colour(ColourRole::Primary) == DesignColour{0xA1, 0xB2, 0xC3} &&
                !x.colour(ColourRole::Accent) && !x.colour(ColourRole::Background) &&
                !x.colour(ColourRole::Card) && !x.colour(ColourRole::Heading) &&
                x.colour(ColourRole::Link) == DesignColour{15, 15, 15};
       }},
  };
  for (const auto& c : cases) EXPECT_TRUE(c.holds(read({{"theme", c.theme}}))) << c.what;
}

TEST(SignInDesignReader, ElementsKeepTheirOrderOnceEachAndResetStaysVisible) {
  // Listing a single element does not remove the others. It moves to the front with the given
  // values, and the missing nine follow.
  const auto lone = read(
      {{"elements",
        {{{"key", "telegram"}, {"visible", true}, {"position", "top"}, {"style", "button"}}}}});
  ASSERT_EQ(lone.elements.size(), 10u);
  EXPECT_EQ(lone.elements[0], (account::SignInElement{"telegram", true, AuthPosition::Top,
                                                      AuthElementStyle::Button}));
  // Telegram is last among the defaults, so taking it out leaves the others in order, each one
  // place later: element 1 here is default 0.
  for (std::size_t i = 1; i < 10; ++i)
    EXPECT_EQ(lone.elements[i], account::defaultSignInElements()[i - 1]) << i;

  // Three of the six entries survive: the repeated google, the unknown key and the text are
  // dropped. The seven elements not named are then added, which makes ten again.
  const auto odd = read({{"elements",
                          {{{"key", "reset"}, {"visible", false}},
                           {{"key", "google"}, {"position", "footer"}},
                           {{"key", "google"}, {"position", "top"}},
                           {{"key", "bogus"}},
                           "not an object",
                           {{"key", "support"}, {"visible", "yes"}, {"position", "middle"}}}}});
  EXPECT_EQ(odd.elements[0].key, "reset");
  // The document asked for it to be hidden. The way to regain access may not be switched off by a
  // design.
  EXPECT_TRUE(odd.elements[0].visible);
  EXPECT_EQ(odd.elements[1].key, "google");
  EXPECT_EQ(odd.elements[1].position, AuthPosition::Footer) << "the first of two wins";
  EXPECT_EQ(odd.elements[2].key, "support");
  EXPECT_FALSE(odd.elements[2].visible) << "a visible flag as a text keeps the default";
  // The unknown place "middle" gives this element's own default place.
  EXPECT_EQ(odd.elements[2].position, AuthPosition::Footer);
  EXPECT_EQ(odd.elements.size(), 10u);

  // Neither an array nor null: a format error, which the site's reader turns into the default.
  EXPECT_FALSE(account::normalizeSignInDesign(json{{"elements", {{"key", "x"}}}}));
  // Null counts as a missing list, not as a format error.
  EXPECT_EQ(read({{"elements", nullptr}}).elements, account::defaultSignInElements());
  // This reader takes the document as text and always has to give a design, so the error above
  // becomes the default here.
  EXPECT_EQ(account::signInDesignOf(std::optional<std::string>(R"({"elements":{}})")),
            account::defaultSignInDesign());
}

TEST(SignInDesignReader, TextsAreKeptWithTheirBlanksAndWithinBounds) {
  // Covers what is kept: a text of blanks only is dropped, outer blanks in a real text stay, and a
  // number becomes its text. A language whose value is no object disappears, while an empty object
  // stays as a language without texts.
  const auto design = read({{"text",
                             {{"en", {{"title", "   "}, {"subtitle", "  Hi  "}, {"n", 5}}},
                              {"ms", "not an object"},
                              {"zh", json::object()}}}});
  EXPECT_EQ(design.texts.at("en").count("title"), 0u);
  EXPECT_EQ(design.texts.at("en").at("subtitle"), "  Hi  ");
  EXPECT_EQ(design.texts.at("en").at("n"), "5");
  EXPECT_EQ(design.texts.count("ms"), 0u);
  EXPECT_TRUE(design.texts.at("zh").empty());

  // Each bound is passed by one: 9 languages for 8, 17 keys for 16, 1,001 characters for 1,000.
  // The surplus is cut and the rest still read. That makes over 150,000 characters, yet it is not
  // refused, because the limit on the whole document is applied when it is read from text.
  json many = json::object();
  for (int locale = 0; locale < 9; ++locale) {
    for (int key = 0; key < 17; ++key)
      many["l" + std::to_string(locale)]["k" + std::to_string(key)] = std::string(1001, 'x');
  }
  const auto bounded = read({{"text", many}});
  EXPECT_EQ(bounded.texts.size(), 8u);
  for (const auto& [locale, forms] : bounded.texts) {
    EXPECT_EQ(forms.size(), 16u) << locale;
    for (const auto& [key, text] : forms) EXPECT_EQ(text.size(), 1000u) << key;
  }

  // A document beyond 64 KiB counts as absent.
  json big = {{"theme", {{"layout", "split"}}},
              {"text", {{"en", {{"title", std::string(70'000, 'x')}}}}}};
  // The limit is 65,536 bytes and the title alone has 70,000. The layout is valid and comes before
  // it, yet it must not be taken over, as the document is refused as a whole.
  EXPECT_EQ(account::signInDesignOf(std::optional<std::string>(big.dump())),
            account::defaultSignInDesign());
}

TEST(SignInDesignWriter, WritesTheDocumentInOrderAndReadsBack) {
  // Sets only some of the values, so the text below shows both what was given and which defaults
  // are written out.
  auto design = read({{"theme",
                       {{"layout", "split"},
                        {"radius", 12.4},
                        {"primary", "#a1b2c3"},
                        {"logo", kId},
                        {"overlay", 55}}},
                      {"text", {{"ms", {{"title", " Selamat "}}}}}});
  const auto written = account::signInDesignToJson(design);
  // The whole text is compared, so the order of the keys counts. The radius is rounded from 12.4
  // to 12 and the colour is written in upper case. Pictures and colours that are not set are left
  // out, while all ten elements are written although the document named none.
  EXPECT_EQ(written.dump(),
            R"({"version":1,"theme":{"mode":"system","button_style":"filled","radius":12,)"
            R"("layout":"split","logo_size":"medium","overlay":55,"logo":")" +
                kId + R"(","primary":"#A1B2C3"},"elements":[)" +
                R"({"key":"language","visible":true,"position":"top","style":"text"},)"
                R"({"key":"server","visible":true,"position":"above_form","style":"text"},)"
                R"({"key":"welcome","visible":false,"position":"above_form","style":"text"},)"
                R"({"key":"remember","visible":true,"position":"below_button","style":"text"},)"
                R"({"key":"google","visible":true,"position":"below_button","style":"button"},)"
                R"({"key":"reset","visible":true,"position":"below_button","style":"link"},)"
                R"({"key":"register","visible":true,"position":"below_button","style":"link"},)"
                R"({"key":"legal","visible":true,"position":"footer","style":"link"},)"
                R"({"key":"support","visible":false,"position":"footer","style":"link"},)"
                R"({"key":"telegram","visible":false,"position":"footer","style":"link"}],)"
                R"("text":{"ms":{"title":" Selamat "}}})");
  // Goes through text and the reader again, as a stored design would.
  const auto back = read(json::parse(written.dump()));
  EXPECT_EQ(back.radius, 12.0);
  EXPECT_EQ(back.colour(ColourRole::Primary), design.colour(ColourRole::Primary));
  // Rounding the radius is the only loss in writing. With that evened out, the two designs must be
  // equal in every other value.
  design.radius = 12.0;
  EXPECT_EQ(back, design);
  // A half is rounded up, so 12.5 is written as 13.
  EXPECT_EQ(account::signInDesignToJson(account::withDesignChanges(design, {.radius = 12.5}))
                .at("theme")
                .at("radius"),
            13);

  // Changes: an inner none clears a picture, an outer none keeps it.
  EXPECT_FALSE(account::withDesignChanges(design, {.logo = std::optional<std::string>()}).logo);
  // Changing only the overlay leaves the picture's outer optional empty, so the id stays.
  EXPECT_EQ(account::withDesignChanges(design, {.overlay = 10}).logo, kId);
  EXPECT_EQ(account::googleSignInElement(design).style, AuthElementStyle::Button);
  // The base address ends in a slash and the path begins with one, but the result has only one
  // between them.
  EXPECT_EQ(account::designPictureAddress("https://api.acme.test/", kId),
            "https://api.acme.test/public/auth-design-images/" + kId);
}

TEST(SignInDesignEnvelope, TakesTheDraftAndTheCounts) {
  account::DesignEnvelope state;
  // Set to something other than zero, so that keeping the old count can be told from resetting it.
  state.googleOnlyMembers = 4;
  // This envelope has no member count and gives the flag as the number 1, which does not pass for
  // true.
  auto next = account::applyDesignEnvelope(
      state, {{"draft", {{"theme", {{"layout", "minimal"}}}}}, {"has_unpublished_changes", 1}});
  ASSERT_TRUE(next);
  EXPECT_EQ(next->design.layout, AuthLayout::Minimal);
  EXPECT_FALSE(next->hasUnpublishedChanges) << "only the boolean true";
  EXPECT_EQ(next->googleOnlyMembers, 4) << "left as it was";
  // Applied to the result of the first step. A null draft replaces the minimal layout with the
  // default design, 2.7 members are cut to 2, and an object under "published" counts as published.
  next = account::applyDesignEnvelope(*next, {{"draft", nullptr},
                                              {"has_unpublished_changes", true},
                                              {"google_only_members", 2.7},
                                              {"published", {{"version", 1}}}});
  ASSERT_TRUE(next);
  EXPECT_EQ(next->design, account::defaultSignInDesign());
  EXPECT_TRUE(next->hasUnpublishedChanges);
  EXPECT_EQ(next->googleOnlyMembers, 2);
  EXPECT_TRUE(next->published);
  // A draft that is neither an object nor null refuses the whole envelope, so the caller keeps the
  // state it had.
  EXPECT_FALSE(account::applyDesignEnvelope(state, {{"draft", "x"}}));
}

TEST(SignInDesignTexts, ByLanguageTag) {
  // The title exists only in English, while each language has a subtitle. This separates falling
  // back for one text from falling back for a whole language.
  const auto design = read({{"text",
                             {{"en", {{"title", "Welcome"}, {"subtitle", "Sub"}}},
                              {"zh_Hant", {{"subtitle", "繁"}}},
                              {"zh", {{"subtitle", "简"}}},
                              {"ms", {{"subtitle", "Melayu"}}}}}});
  // The script in a tag decides first, so zh-Hant-TW finds zh_Hant despite the different
  // separator. Without a script, TW and HK take the traditional texts, and CN and MO the plain zh
  // ones. A language the design does not have, such as French, gets English.
  const std::pair<const char*, const char*> subtitles[] = {
      {"zh-Hant-TW", "繁"}, {"zh-TW", "繁"},     {"zh-HK", "繁"},  {"zh-CN", "简"},
      {"zh-MO", "简"},      {"ms-MY", "Melayu"}, {"en-GB", "Sub"}, {"fr", "Sub"}};
  for (const auto& [tag, text] : subtitles)
    EXPECT_EQ(account::signInDesignText(design, tag, "subtitle"), text) << tag;
  // The first three tags have a language of their own in the design, but without this key, so the
  // fallback to English is made text by text.
  for (const char* tag : {"zh-Hant-TW", "zh-CN", "ms-MY", "en"})
    EXPECT_EQ(account::signInDesignText(design, tag, "title"), "Welcome") << tag;
  // A key that no language has gives none and not an empty text, which leaves the page free to use
  // its own wording.
  EXPECT_EQ(account::signInDesignText(design, "en", "welcome"), std::nullopt);
}

TEST(SignInTheme, ColoursFromTheDesignOverTheApplicationsTheme) {
  // The grey whose contrast with white and with black is the same reads in white.
  const DesignColour grey{0x76, 0x76, 0x76};
  // White has a luminance of 1 and this grey about 0.181, so the ratio is 1.05 / 0.231, about
  // 4.54.
  EXPECT_NEAR(account::contrastRatio(grey, {255, 255, 255}), 4.54, 0.01);
  // One step darker than the grey above, contrast is about 4.61 with white and 4.56 with black, so
  // white is chosen by a narrow margin.
  EXPECT_EQ(account::readableOnColour({0x75, 0x75, 0x75}), (DesignColour{255, 255, 255}));
  EXPECT_EQ(account::readableOnColour({0xFF, 0xEB, 0x3B}), (DesignColour{0, 0, 0}));
  // The largest possible ratio: 1.05 / 0.05.
  EXPECT_NEAR(account::contrastRatio({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);

  // The page background differs from the card and the surface, so the tests below can tell which
  // of them a derived page colour came from.
  const account::AppThemeColours light{.dark = false,
                                       .primary = {0x00, 0x79, 0x6B},
                                       .onPrimary = {255, 255, 255},
                                       .surface = {255, 255, 255},
                                       .pageBackground = {0xF5, 0xF6, 0xF7},
                                       .card = {255, 255, 255},
                                       .text = {0x1F, 0x23, 0x26},
                                       .outline = {0xC4, 0xCB, 0xCF}};
  // Dark over a light application: a dark scheme grown from the application's primary.
  const auto dark = account::deriveSignInTheme(read({{"theme", {{"mode", "dark"}}}}), light);
  EXPECT_TRUE(dark.dark);
  // Forced means that the design's mode goes against the application's, here dark over light.
  EXPECT_TRUE(dark.forced);
  // Bounds are checked in place of exact colours, since the scheme is computed. A ratio below 2
  // with black means a luminance below 0.05.
  EXPECT_LT(account::contrastRatio(dark.pageBackground, {0, 0, 0}), 2.0) << "a dark page";
  EXPECT_GE(account::contrastRatio(dark.primary, dark.surface), 3.0);
  // A forced scheme has to bring its own text colour, as the application's is dark and would not
  // be readable on this page.
  ASSERT_TRUE(dark.text);
  EXPECT_GE(account::contrastRatio(*dark.text, dark.pageBackground), 4.5);
  // The design names no heading colour, so the title takes the primary one.
  EXPECT_EQ(dark.title, dark.primary);

  // Light on light: the application's own roles, the design's colours over them.
  const auto own = account::deriveSignInTheme(read({{"theme",
                                                     {{"mode", "light"},
                                                      {"primary", "#FFEB3B"},
                                                      {"card", "#101010"},
                                                      {"heading", "#222222"},
                                                      {"button_style", "outline"},
                                                      {"radius", 20}}}}),
                                              light);
  // Naming the mode that the application already has forces nothing.
  EXPECT_FALSE(own.forced);
  EXPECT_EQ(own.primary, (DesignColour{0xFF, 0xEB, 0x3B}));
  // The application's white would be hard to read on this yellow, so the colour on it is worked
  // out from the design's primary.
  EXPECT_EQ(own.onPrimary, (DesignColour{0, 0, 0}));
  EXPECT_EQ(own.surface, (DesignColour{0x10, 0x10, 0x10}));
  // Without a background of its own, the page takes the design's card colour and not the
  // application's page colour.
  EXPECT_EQ(own.pageBackground, own.surface) << "a forced mode without a background colour";
  EXPECT_EQ(own.title, (DesignColour{0x22, 0x22, 0x22}));
  // The radius of 20 in the design becomes 16 for the fields.
  EXPECT_EQ(own.fieldRadius, 16.0);
  EXPECT_FALSE(own.submit.background) << "outline: transparent";
  // With no fill, the border carries the primary colour.
  EXPECT_EQ(own.submit.border, own.primary);
  // The default design follows the application's mode and sets no colours, so the page and the
  // button keep the application's, and the text colour stays unset.
  const auto system = account::deriveSignInTheme(account::defaultSignInDesign(), light);
  EXPECT_EQ(system.pageBackground, light.pageBackground);
  EXPECT_FALSE(system.text);
  EXPECT_EQ(system.submit.background, light.primary);
  EXPECT_EQ(system.submit.foreground, light.onPrimary);
}

TEST(SignInDesignElements, VisibleOnesAtAPlaceInDesignOrder) {
  // Moves register into the footer and hides legal, which is there by default. Support and
  // telegram also belong to the footer but are hidden by default.
  const auto design = read(
      {{"elements",
        {{{"key", "register"}, {"position", "footer"}}, {{"key", "legal"}, {"visible", false}}}}});
  std::vector<std::string> footer;
  for (const auto& e : account::visibleSignInElementsAt(design, AuthPosition::Footer))
    footer.push_back(e.key);
  // Being at the place is not enough: of the four footer elements only the visible one is
  // returned.
  EXPECT_EQ(footer, (std::vector<std::string>{"register"}));
  // The document does not name the language element, yet it is found at the top, because the
  // defaults fill in what is missing.
  EXPECT_EQ(account::visibleSignInElementsAt(design, AuthPosition::Top).size(), 1u);
}

}  // namespace
