/*
 * Turns the stored JSON design of the sign-in page into a complete SignInDesign, writes it back,
 * and answers what the page asks of it. signInDesignOf and applyDesignEnvelope both go through
 * normalizeSignInDesign, which starts from the defaults and replaces what the document states in
 * readable form. A document of the wrong shape is refused as a whole, while a single bad member
 * just falls back. The functions share nothing but the constant defaults; changes are made on
 * copies.
 */
#include "account/sign_in/sign_in_design.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "platform/json_worker.h"

namespace account {
namespace {

using P = AuthPosition;
using S = AuthElementStyle;

std::string keyText(const nlohmann::json& value) { return common::textOrJson(value); }

// Matching is exact, so "Small" gives the fallback. The fallback itself needn't be listed: a
// stored "medium" logo size isn't among the allowed values, yet comes out as "medium".
std::string oneOf(const nlohmann::json& theme, std::string_view member,
                  std::initializer_list<std::string_view> allowed, std::string fallback) {
  const auto& value = common::memberOrNull(theme, member);
  if (!value.is_string()) return fallback;
  const auto& text = value.get_ref<const std::string&>();
  return std::find(allowed.begin(), allowed.end(), text) != allowed.end() ? text : fallback;
}

std::optional<std::string> pictureId(const nlohmann::json& theme, std::string_view member) {
  const auto& value = common::memberOrNull(theme, member);
  // The type test must come first, because get_ref throws on a value that isn't a string.
  if (!value.is_string() || !isDesignPictureId(value.get_ref<const std::string&>()))
    return std::nullopt;
  return value.get<std::string>();
}

// The texts, at most 8 locales of 16 texts of 1,000 code points each; blank texts dropped.
DesignTexts readTexts(const nlohmann::json& text) {
  DesignTexts out;
  if (!text.is_object()) return out;
  for (const auto& [locale, forms] : text.items()) {
    if (!forms.is_object()) continue;
    // The JSON object iterates in key order, so with ten locales the first eight by name are kept.
    // Entries that aren't objects are skipped before this test and take up no place.
    if (out.size() == kMaxDesignLocales) break;
    // The locale is entered before its texts are read, so one with only blank texts stays as an
    // empty map and counts towards the limit.
    auto& kept = out[locale];
    for (const auto& [key, value] : forms.items()) {
      if (kept.size() == kMaxDesignTextsPerLocale) break;
      auto form = keyText(value);
      // Trimming serves only the test; a kept text retains its outer spaces.
      if (common::trimAscii(form, " \t\r\n\f\v").empty()) continue;
      // Counting code points rather than bytes keeps the cut from splitting a character: "万" is
      // three bytes in UTF-8 but counts once.
      if (common::codePointCount(form) > kMaxDesignTextCodePoints)
        form = common::codePointSlice(form, 0, kMaxDesignTextCodePoints);
      kept[key] = std::move(form);
    }
  }
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The sRGB curve undone, giving 0 to 1. Dark channels use the straight part: 10 / 255 is about
// 0.039 and is divided by 12.92, while 11 / 255 is about 0.043 and takes the power.
double linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so white gives 1 and black 0; pure green alone gives 0.7152.
double luminance(DesignColour colour) {
  return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

}  // namespace

// Both the default order and the full set of known keys: normalizing drops entries with other keys
// and appends those a document leaves out, so an element added here turns up in every stored
// design.
const std::vector<SignInElement>& defaultSignInElements() {
  static const std::vector<SignInElement> elements{
      {"language", true, P::Top, S::Text},         {"server", true, P::AboveForm, S::Text},
      {"welcome", false, P::AboveForm, S::Text},   {"remember", true, P::BelowButton, S::Text},
      {"google", true, P::BelowButton, S::Button}, {"reset", true, P::BelowButton, S::Link},
      {"register", true, P::BelowButton, S::Link}, {"legal", true, P::Footer, S::Link},
      {"support", false, P::Footer, S::Link},      {"telegram", false, P::Footer, S::Link}};
  return elements;
}

const SignInDesign& defaultSignInDesign() {
  static const SignInDesign design{.elements = defaultSignInElements()};
  return design;
}

// An absent or null document gives the defaults. Nothing is returned for a document that isn't an
// object, or whose "elements" is neither null nor a list. Any other fault costs only the member it
// is in.
std::optional<SignInDesign> normalizeSignInDesign(const std::optional<nlohmann::json>& document) {
  SignInDesign design = defaultSignInDesign();
  if (!document || document->is_null()) return design;
  if (!document->is_object()) return std::nullopt;
  const auto& d = *document;
  const auto& list = common::memberOrNull(d, "elements");
  if (!list.is_null() && !list.is_array()) return std::nullopt;
  const auto& theme = common::memberOrNull(d, "theme");

  for (std::size_t role = 0; role < kColourRoleNames.size(); ++role)
    design.colours[role] = parseDesignColour(common::memberOrNull(theme, kColourRoleNames[role]));

  if (list.is_array()) {
    const auto& defaults = defaultSignInElements();
    std::vector<SignInElement> ordered;
    std::set<std::string> taken;
    for (const auto& entry : list) {
      if (!entry.is_object()) continue;
      const auto key = keyText(common::memberOrNull(entry, "key"));
      const auto known = std::find_if(defaults.begin(), defaults.end(),
                                      [&](const auto& e) { return e.key == key; });
      // The unknown-key test short-circuits, so only known keys enter `taken`. A repeated key
      // fails the insert, which makes its first entry win.
      if (known == defaults.end() || !taken.insert(key).second) continue;
      // Starting from the default means {"key": "legal"} alone keeps the default visibility,
      // position and style.
      SignInElement element = *known;
      const auto& visible = common::memberOrNull(entry, "visible");
      // Only a JSON boolean counts; 0 or "false" leaves the default.
      if (visible.is_boolean()) element.visible = visible.get<bool>();
      if (key == "reset") element.visible = true;  // nobody is locked out
      const auto& position = common::memberOrNull(entry, "position");
      // A name that isn't recognised also keeps the default, through value_or; the style is
      // treated alike.
      if (!position.is_null())
        element.position =
            common::authPositionFromStored(keyText(position)).value_or(element.position);
      const auto& style = common::memberOrNull(entry, "style");
      if (!style.is_null())
        element.style = common::authElementStyleFromStored(keyText(style)).value_or(element.style);
      ordered.push_back(std::move(element));
    }
    // A list naming just google and legal yields those two first, then the other eight in default
    // order. Each known key thus occurs exactly once in the result.
    for (const auto& element : defaults)
      if (!taken.count(element.key)) ordered.push_back(element);
    design.elements = std::move(ordered);
  }

  design.texts = readTexts(common::memberOrNull(d, "text"));
  const auto& layout = common::memberOrNull(theme, "layout");
  design.layout =
      layout.is_null() ? AuthLayout::Centered : common::authLayoutFromStored(keyText(layout));
  design.logo = pictureId(theme, "logo");
  design.backgroundImage = pictureId(theme, "background_image");
  design.logoSize = oneOf(theme, "logo_size", {"small", "large"}, "medium");
  const auto& overlay = common::memberOrNull(theme, "overlay");
  if (overlay.is_number()) {
    // 72.5 becomes 73, 95 becomes 80 and -3 becomes 0. The clamp has to come before the cast,
    // since converting a double outside the range of int is undefined. A value that isn't a number
    // keeps the default.
    const double value = overlay.get<double>();
    design.overlay =
        std::isfinite(value) ? static_cast<int>(std::clamp(std::round(value), 0.0, 80.0)) : 30;
  }
  design.mode = oneOf(theme, "mode", {"light", "dark"}, "system");
  design.buttonStyle = oneOf(theme, "button_style", {"outline", "tonal"}, "filled");
  const auto& radius = common::memberOrNull(theme, "radius");
  if (radius.is_number()) {
    // Clamped but not rounded: 40 becomes 28, while 12.5 stays 12.5 until signInDesignToJson
    // writes it as 13.
    const double value = radius.get<double>();
    design.radius = std::isfinite(value) ? std::clamp(value, 0.0, 28.0) : 12.0;
  }
  return design;
}

nlohmann::ordered_json signInElementToJson(const SignInElement& element) {
  nlohmann::ordered_json out;
  out["key"] = element.key;
  out["visible"] = element.visible;
  out["position"] = std::string(common::authPositionStored(element.position));
  out["style"] = std::string(common::authElementStyleStored(element.style));
  return out;
}

// Writes the shape normalizeSignInDesign reads, with members in the order they are set here.
// Pictures and colours that aren't set are left out instead of being written as null.
nlohmann::ordered_json signInDesignToJson(const SignInDesign& design) {
  nlohmann::ordered_json theme;
  theme["mode"] = design.mode;
  theme["button_style"] = design.buttonStyle;
  theme["radius"] = static_cast<long long>(std::round(design.radius));  // halves away from zero
  theme["layout"] = std::string(common::authLayoutStored(design.layout));
  theme["logo_size"] = design.logoSize;
  theme["overlay"] = design.overlay;
  if (design.logo) theme["logo"] = *design.logo;
  if (design.backgroundImage) theme["background_image"] = *design.backgroundImage;
  for (std::size_t role = 0; role < kColourRoleNames.size(); ++role)
    if (const auto& colour = design.colours[role])
      theme[std::string(kColourRoleNames[role])] = designColourText(*colour);
  auto elements = nlohmann::ordered_json::array();
  for (const auto& element : design.elements) elements.push_back(signInElementToJson(element));
  nlohmann::ordered_json text = nlohmann::ordered_json::object();
  for (const auto& [locale, forms] : design.texts) {
    auto& kept = text[locale];
    // text[locale] starts as null, so without this a locale with no texts would be written as null
    // and be skipped when read back.
    kept = nlohmann::ordered_json::object();
    for (const auto& [key, value] : forms) kept[key] = value;
  }
  nlohmann::ordered_json out;
  out["version"] = 1;
  out["theme"] = std::move(theme);
  out["elements"] = std::move(elements);
  out["text"] = std::move(text);
  return out;
}

SignInDesign signInDesignOf(const std::optional<std::string>& authDesign) {
  // The size is tested before parsing, so an oversized document costs no parse. Every failure in
  // this function ends in the default design, and callers need no error path.
  if (!authDesign || authDesign->size() > kMaxDesignDocumentBytes) return defaultSignInDesign();
  auto parsed = platform::parseJson(*authDesign);
  if (!parsed || !parsed->is_object()) return defaultSignInDesign();
  return normalizeSignInDesign(*parsed).value_or(defaultSignInDesign());
}

SignInDesign signInDesignOf(const core::SiteInfoState& siteInfo) {
  return signInDesignOf(siteInfo.siteInfoValue("auth_design"));
}

std::optional<DesignColour> parseDesignColour(const nlohmann::json& value) {
  if (value.is_null()) return std::nullopt;
  const auto text = keyText(value);
  // Exactly "#" and six digits, so the short form "#fff" is refused. "#1A2b3C" gives the digit
  // pairs 1 and 10, 2 and 11, 3 and 12, hence 26, 43 and 60.
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  int digits[6];
  for (int i = 0; i < 6; ++i)
    if ((digits[i] = hexDigit(text[i + 1])) < 0) return std::nullopt;
  return DesignColour{static_cast<std::uint8_t>(digits[0] * 16 + digits[1]),
                      static_cast<std::uint8_t>(digits[2] * 16 + digits[3]),
                      static_cast<std::uint8_t>(digits[4] * 16 + digits[5])};
}

// Two digits for each channel keep the length parseDesignColour demands: 26, 43, 60 gives
// "#1A2B3C". Lower-case input therefore comes back in upper case.
std::string designColourText(DesignColour colour) {
  return fmt::format("#{:02X}{:02X}{:02X}", colour.red, colour.green, colour.blue);
}

// designPictureAddress puts the id into a path without escaping it, so only lower-case hex digits
// may pass; a slash or an upper-case digit is refused.
bool isDesignPictureId(std::string_view id) {
  return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

// All trailing slashes of the base are dropped, so a base with none, one or two of them gives the
// same address.
std::string designPictureAddress(std::string_view baseUrl, std::string_view id) {
  while (baseUrl.ends_with('/')) baseUrl.remove_suffix(1);
  return std::string(baseUrl) + "/public/auth-design-images/" + std::string(id);
}

// A change that isn't set leaves its field alone. Colours, elements and texts are replaced as a
// whole, not merged, so a caller changing one element has to pass the full list.
SignInDesign withDesignChanges(const SignInDesign& design, const DesignChanges& changes) {
  SignInDesign out = design;
  if (changes.layout) out.layout = *changes.layout;
  if (changes.logo) out.logo = *changes.logo;
  if (changes.backgroundImage) out.backgroundImage = *changes.backgroundImage;
  if (changes.logoSize) out.logoSize = *changes.logoSize;
  if (changes.overlay) out.overlay = *changes.overlay;
  if (changes.mode) out.mode = *changes.mode;
  if (changes.colours) out.colours = *changes.colours;
  if (changes.buttonStyle) out.buttonStyle = *changes.buttonStyle;
  if (changes.radius) out.radius = *changes.radius;
  if (changes.elements) out.elements = *changes.elements;
  if (changes.texts) out.texts = *changes.texts;
  return out;
}

SignInElement withElementChanges(const SignInElement& element, const ElementChanges& changes) {
  SignInElement out = element;
  if (changes.visible) out.visible = *changes.visible;
  if (changes.position) out.position = *changes.position;
  if (changes.style) out.style = *changes.style;
  return out;
}

SignInElement googleSignInElement(const SignInDesign& design) {
  for (const auto& element : design.elements)
    if (element.key == "google") return element;
  // A normalized design always has this element; the fallback serves designs built otherwise and
  // must stay equal to the entry in defaultSignInElements.
  return {"google", true, P::BelowButton, S::Button};
}

// Works on its own copy of the state, so a refused answer leaves the caller's envelope as it was.
std::optional<DesignEnvelope> applyDesignEnvelope(DesignEnvelope state,
                                                  const nlohmann::json& answer) {
  if (!answer.is_object()) return std::nullopt;
  // A missing draft keeps the present design, whereas a null draft resets it to the defaults.
  if (const auto found = answer.find("draft"); found != answer.end()) {
    if (!found->is_object() && !found->is_null()) return std::nullopt;
    auto design = normalizeSignInDesign(*found);
    if (!design) return std::nullopt;
    state.design = std::move(*design);
  }
  // Unlike the members around it, this one doesn't keep its old value when absent: anything but
  // the JSON value true clears it.
  state.hasUnpublishedChanges = common::memberOrNull(answer, "has_unpublished_changes") == true;
  const auto& google = common::memberOrNull(answer, "google_only_members");
  if (google.is_number()) {
    // 3.9 counts as 3 and a negative number as 0. Clamping to the range of int before the cast
    // keeps a huge number from being an undefined conversion.
    const double value = google.get<double>();
    if (std::isfinite(value))
      state.googleOnlyMembers =
          static_cast<int>(std::clamp(std::trunc(value), 0.0, static_cast<double>(INT32_MAX)));
  }
  if (const auto& published = common::memberOrNull(answer, "published"); published.is_object())
    state.published = published;
  return state;
}

// Elements keep their order from the design, so that one list also sets the order within each
// position.
std::vector<SignInElement> visibleSignInElementsAt(const SignInDesign& design,
                                                   AuthPosition position) {
  std::vector<SignInElement> out;
  for (const auto& element : design.elements)
    if (element.visible && element.position == position) out.push_back(element);
  return out;
}

std::optional<std::string> signInDesignText(const SignInDesign& design, std::string_view localeTag,
                                            std::string_view key) {
  const std::string tag = common::asciiLower(localeTag);
  std::string language;
  // "zh-TW" and "zh_Hant_HK" select "zh_Hant", "zh-CN" selects "zh", and "pt-BR" is cut to "pt". A
  // tag without a separator is used whole.
  if (tag.starts_with("zh")) {
    const bool traditional =
        tag.find("hant") != std::string::npos || tag.ends_with("tw") || tag.ends_with("hk");
    language = traditional ? "zh_Hant" : "zh";
  } else {
    language = tag.substr(0, tag.find_first_of("-_"));
  }
  auto lookup = [&](const std::string& lang) -> const std::string* {
    const auto forms = design.texts.find(lang);
    if (forms == design.texts.end()) return nullptr;
    const auto text = forms->second.find(std::string(key));
    return text == forms->second.end() ? nullptr : &text->second;
  };
  const std::string* text = lookup(language);
  // English is tried only when the entry is missing; a blank entry in the member's language ends
  // in no text.
  if (!text) text = lookup("en");
  if (!text || common::trimAscii(*text, " \t\r\n\f\v").empty()) return std::nullopt;
  return *text;
}

// The lighter colour goes on top, so the order of the arguments doesn't matter. Black and white
// give 1.05 / 0.05 = 21, equal colours give 1, and the added 0.05 keeps the divisor above zero.
double contrastRatio(DesignColour a, DesignColour b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// For #777777, white reaches about 4.48 and black about 4.69, so black is chosen; a tie goes to
// white.
DesignColour readableOnColour(DesignColour colour) {
  constexpr DesignColour white{255, 255, 255}, black{0, 0, 0};
  return contrastRatio(white, colour) >= contrastRatio(black, colour) ? white : black;
}

std::string productNameForLocale(std::string_view localeTag) {
  std::string tag = common::asciiLower(localeTag);
  // With one separator, "zh-TW" and "zh_TW" meet the same tests. The traditional forms must be
  // tested before the plain "zh" prefix, which would match them too.
  std::replace(tag.begin(), tag.end(), '-', '_');
  if (tag.starts_with("zh_hant") || tag == "zh_tw" || tag == "zh_hk") return "萬泰爾";
  if (tag.starts_with("zh")) return "万泰尔";
  return "Vantyr";
}

}  // namespace account
