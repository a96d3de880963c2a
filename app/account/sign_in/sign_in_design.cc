#include "account/sign_in/sign_in_design.h"

#include <algorithm>
#include <cctype>

#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "platform/json_worker.h"

namespace account {
namespace {

using P = ElementPosition;
using S = ElementStyle;

std::optional<ElementPosition> positionOf(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  const auto text = value.get<std::string>();
  if (text == "top") return P::Top;
  if (text == "above_form") return P::AboveForm;
  if (text == "below_button") return P::BelowButton;
  if (text == "footer") return P::Footer;
  return std::nullopt;
}

std::optional<ElementStyle> styleOf(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  const auto text = value.get<std::string>();
  if (text == "link") return S::Link;
  if (text == "button") return S::Button;
  if (text == "text") return S::Text;
  return std::nullopt;
}

std::string oneOf(const nlohmann::json& object, const char* member,
                  std::initializer_list<std::string_view> allowed, std::string fallback) {
  const auto found = object.find(member);
  if (found == object.end() || !found->is_string()) return fallback;
  const auto text = found->get<std::string>();
  return std::find(allowed.begin(), allowed.end(), text) != allowed.end() ? text : fallback;
}

int clampedInt(const nlohmann::json& object, const char* member, int low, int high, int fallback) {
  const auto found = object.find(member);
  if (found == object.end() || !found->is_number()) return fallback;
  const double value = found->get<double>();
  if (value < low || value > high) return fallback;
  return static_cast<int>(value);
}

std::string blankTrimmed(const nlohmann::json& value) {
  if (!value.is_string()) return {};
  return std::string(common::trimAscii(value.get_ref<const std::string&>(), " \t\r\n"));
}

}  // namespace

const SignInDesign& defaultSignInDesign() {
  static const SignInDesign design{.elements = {{"language", true, P::Top, S::Text},
                                                {"server", true, P::AboveForm, S::Text},
                                                {"welcome", false, P::AboveForm, S::Text},
                                                {"remember", true, P::BelowButton, S::Text},
                                                {"google", true, P::BelowButton, S::Button},
                                                {"reset", true, P::BelowButton, S::Link},
                                                {"register", true, P::BelowButton, S::Link},
                                                {"legal", true, P::Footer, S::Link},
                                                {"support", false, P::Footer, S::Link},
                                                {"telegram", false, P::Footer, S::Link}}};
  return design;
}

SignInDesign normalizeSignInDesign(const std::optional<nlohmann::json>& document) {
  SignInDesign design = defaultSignInDesign();
  if (!document || !document->is_object()) return design;
  const auto& d = *document;
  design.layout = oneOf(d, "layout", {"centered", "split", "full_image", "minimal"}, "centered");
  design.logoSize = oneOf(d, "logo_size", {"small", "medium", "large"}, "medium");
  design.overlay = clampedInt(d, "overlay", 0, 80, 30);
  design.mode = oneOf(d, "mode", {"system", "light", "dark"}, "system");
  design.buttonStyle = oneOf(d, "button_style", {"filled", "outline", "tonal"}, "filled");
  design.radius = clampedInt(d, "radius", 0, 28, 12);
  if (const auto texts = d.find("text"); texts != d.end() && texts->is_object())
    design.texts = *texts;
  if (const auto list = d.find("elements"); list != d.end() && list->is_array()) {
    // The document's order for the elements it names; the rest keep their default place.
    std::vector<SignInElement> ordered;
    for (const auto& entry : *list) {
      if (!entry.is_object() || !entry.contains("key") || !entry["key"].is_string()) continue;
      const auto key = entry["key"].get<std::string>();
      auto known = std::find_if(design.elements.begin(), design.elements.end(),
                                [&](const auto& e) { return e.key == key; });
      if (known == design.elements.end()) continue;
      SignInElement element = *known;
      if (entry.contains("visible") && entry["visible"].is_boolean())
        element.visible = entry["visible"].get<bool>();
      element.position =
          positionOf(common::memberOrNull(entry, "position")).value_or(element.position);
      element.style = styleOf(common::memberOrNull(entry, "style")).value_or(element.style);
      ordered.push_back(element);
      design.elements.erase(known);
    }
    ordered.insert(ordered.end(), design.elements.begin(), design.elements.end());
    design.elements = std::move(ordered);
  }
  for (auto& element : design.elements)
    if (element.key == "reset") element.visible = true;
  return design;
}

SignInDesign signInDesignOf(const std::optional<std::string>& authDesign) {
  if (!authDesign) return defaultSignInDesign();
  auto parsed = platform::parseJson(*authDesign);
  if (!parsed || !parsed->is_object()) return defaultSignInDesign();
  return normalizeSignInDesign(*parsed);
}

SignInDesign signInDesignOf(const core::SiteInfoState& siteInfo) {
  return signInDesignOf(siteInfo.siteInfoValue("auth_design"));
}

std::optional<std::string> signInDesignText(const SignInDesign& design, std::string_view localeTag,
                                            std::string_view key) {
  const std::string tag = common::asciiLower(localeTag);
  std::string language;
  if (tag.starts_with("zh")) {
    const bool traditional =
        tag.find("hant") != std::string::npos || tag.ends_with("tw") || tag.ends_with("hk");
    language = traditional ? "zh_Hant" : "zh";
  } else {
    language = tag.substr(0, tag.find_first_of("-_"));
  }
  auto lookup = [&](const std::string& lang) -> std::optional<nlohmann::json> {
    const auto forms = design.texts.find(lang);
    if (forms == design.texts.end() || !forms->is_object()) return std::nullopt;
    const auto text = forms->find(std::string(key));
    if (text == forms->end()) return std::nullopt;
    return *text;
  };
  auto text = lookup(language);
  if (!text) text = lookup("en");
  if (!text) return std::nullopt;
  auto trimmed = blankTrimmed(*text);
  if (trimmed.empty()) return std::nullopt;
  return trimmed;
}

std::string productNameForLocale(std::string_view localeTag) {
  std::string tag = common::asciiLower(localeTag);
  std::replace(tag.begin(), tag.end(), '-', '_');
  if (tag.starts_with("zh_hant") || tag == "zh_tw" || tag == "zh_hk") return "萬泰爾";
  if (tag.starts_with("zh")) return "万泰尔";
  return "Vantyr";
}

}  // namespace account
