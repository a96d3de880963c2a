#pragma once
// The company's design of the sign-in page: layout, the ordered page elements (where each goes
// and in which style) and its texts per language. The design document itself belongs to the
// company-branding screens; until those land, a readable document only contributes its element
// placements and texts, and every page is drawn in the centred layout.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/server/site_info_state.h"

namespace account {

enum class ElementPosition { Top, AboveForm, BelowButton, Footer };
enum class ElementStyle { Link, Button, Text };

struct SignInElement {
  std::string key;
  bool visible = true;
  ElementPosition position = ElementPosition::Footer;
  ElementStyle style = ElementStyle::Link;
  bool operator==(const SignInElement&) const = default;
};

struct SignInDesign {
  std::string layout = "centered";
  std::string logoSize = "medium";
  int overlay = 30;
  std::string mode = "system";
  std::string buttonStyle = "filled";
  int radius = 12;
  std::vector<SignInElement> elements;
  nlohmann::json texts = nlohmann::json::object();  // language code -> key -> text
  bool operator==(const SignInDesign&) const = default;
};

// The built-in design: the ten elements in their fixed order.
const SignInDesign& defaultSignInDesign();

// Every missing or invalid value replaced by its default; "reset" always visible.
SignInDesign normalizeSignInDesign(const std::optional<nlohmann::json>& document);

// The design of the site's "auth_design": the default when absent, not JSON, or not an object.
SignInDesign signInDesignOf(const core::SiteInfoState& siteInfo);
SignInDesign signInDesignOf(const std::optional<std::string>& authDesign);

// The design's text for `key` in the tag's language, else English; none when blank.
std::optional<std::string> signInDesignText(const SignInDesign& design, std::string_view localeTag,
                                            std::string_view key);

// The product's name for the page title in the tag's language.
std::string productNameForLocale(std::string_view localeTag);

}  // namespace account
