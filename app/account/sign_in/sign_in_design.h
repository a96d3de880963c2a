#pragma once
// The company's design of the sign-in page as data: layout, pictures, colours, button look,
// radius, the ten page elements (where each goes and in which style) and the page texts per
// language, with the reader that turns any document into a valid design and the writer the
// designer sends. Pure values; no toolkit.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/shared_enums.h"
#include "core/server/site_info_state.h"

namespace account {

using common::AuthElementStyle;
using common::AuthLayout;
using common::AuthPosition;

// An opaque colour.
struct DesignColour {
  std::uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const DesignColour&) const = default;
  std::uint32_t argb() const { return 0xFF000000u | red << 16 | green << 8 | blue; }
};

// The roles a design may colour, in the document's order.
enum class ColourRole { Primary, Accent, Background, Card, Heading, Text, Link };
inline constexpr std::array<std::string_view, 7> kColourRoleNames = {
    "primary", "accent", "background", "card", "heading", "text", "link"};
using DesignColours = std::array<std::optional<DesignColour>, kColourRoleNames.size()>;

struct SignInElement {
  std::string key;
  bool visible = true;
  AuthPosition position = AuthPosition::Footer;
  AuthElementStyle style = AuthElementStyle::Link;
  bool operator==(const SignInElement&) const = default;
};

// Locale key ("en", "ms", "zh", "zh_Hant", …) to text key ("title", …) to a text never blank.
using DesignTexts = std::map<std::string, std::map<std::string, std::string>>;

struct SignInDesign {
  AuthLayout layout = AuthLayout::Centered;
  std::optional<std::string> logo{};  // a picture id
  std::optional<std::string> backgroundImage{};
  std::string logoSize = "medium";  // "small", "medium", "large"
  int overlay = 30;                 // percent of black over the background picture, 0..80
  std::string mode = "system";      // "system", "light", "dark"
  DesignColours colours{};
  std::string buttonStyle = "filled";  // "filled", "outline", "tonal"
  double radius = 12.0;                // 0..28 logical pixels
  std::vector<SignInElement> elements;
  DesignTexts texts{};

  const std::optional<DesignColour>& colour(ColourRole role) const {
    return colours[static_cast<std::size_t>(role)];
  }
  bool operator==(const SignInDesign&) const = default;
};

// Beyond these, a document counts as absent and its texts are cut: a design is small data.
inline constexpr std::size_t kMaxDesignDocumentBytes = 64 * 1024;
inline constexpr std::size_t kMaxDesignLocales = 8;
inline constexpr std::size_t kMaxDesignTextsPerLocale = 16;
inline constexpr std::size_t kMaxDesignTextCodePoints = 1000;

// The ten elements in their default order, visibility, position and style.
const std::vector<SignInElement>& defaultSignInElements();
// Every default, the ten default elements, no colours, no texts.
const SignInDesign& defaultSignInDesign();

// A valid design of any document (none: the default): unknown or malformed values take their
// defaults, unknown and repeated elements are dropped, the missing ones follow in default order,
// "reset" is always visible. None (a format error) when "elements" is neither an array nor
// null, or the document is neither an object nor none.
std::optional<SignInDesign> normalizeSignInDesign(const std::optional<nlohmann::json>& document);

// The document of the design: "version", "theme", "elements", "text", in that order.
nlohmann::ordered_json signInDesignToJson(const SignInDesign& design);
nlohmann::ordered_json signInElementToJson(const SignInElement& element);

// The design of the site's "auth_design": the default when absent, over 64 KiB, not JSON, not
// an object or not readable.
SignInDesign signInDesignOf(const core::SiteInfoState& siteInfo);
SignInDesign signInDesignOf(const std::optional<std::string>& authDesign);

// "#RRGGBB" in either letter case, nothing around it; else none.
std::optional<DesignColour> parseDesignColour(const nlohmann::json& value);
// "#RRGGBB" in upper case.
std::string designColourText(DesignColour colour);
// Exactly 32 lower-case hexadecimal digits.
bool isDesignPictureId(std::string_view id);
// The public address of a design picture under the server's base address (no token needed).
std::string designPictureAddress(std::string_view baseUrl, std::string_view id);

// A changed copy; a field left empty keeps its value. For the two pictures an inner none clears
// the picture, an outer none keeps it.
struct DesignChanges {
  std::optional<AuthLayout> layout{};
  std::optional<std::optional<std::string>> logo{};
  std::optional<std::optional<std::string>> backgroundImage{};
  std::optional<std::string> logoSize{};
  std::optional<int> overlay{};
  std::optional<std::string> mode{};
  std::optional<DesignColours> colours{};
  std::optional<std::string> buttonStyle{};
  std::optional<double> radius{};
  std::optional<std::vector<SignInElement>> elements{};
  std::optional<DesignTexts> texts{};
};
SignInDesign withDesignChanges(const SignInDesign& design, const DesignChanges& changes);

struct ElementChanges {
  std::optional<bool> visible{};
  std::optional<AuthPosition> position{};
  std::optional<AuthElementStyle> style{};
};
SignInElement withElementChanges(const SignInElement& element, const ElementChanges& changes);

// The design's "google" element, else the default one (visible).
SignInElement googleSignInElement(const SignInDesign& design);

// What the designer keeps of its answers: the edited design and what the server says of it.
struct DesignEnvelope {
  SignInDesign design = defaultSignInDesign();
  bool hasUnpublishedChanges = false;
  std::optional<int> googleOnlyMembers{};
  std::optional<nlohmann::json> published;  // only a publish answer carries it
};
// The envelope after an answer of the designer's endpoints; none when "draft" is neither an
// object nor null (or the draft cannot be read).
std::optional<DesignEnvelope> applyDesignEnvelope(DesignEnvelope state,
                                                  const nlohmann::json& answer);

// The design's visible elements at `position`, in design order.
std::vector<SignInElement> visibleSignInElementsAt(const SignInDesign& design,
                                                   AuthPosition position);

// The design's text for `key` in the tag's language ("zh_Hant" for Hant, TW and HK; "zh" for
// other Chinese), else English; none when the found text is blank.
std::optional<std::string> signInDesignText(const SignInDesign& design, std::string_view localeTag,
                                            std::string_view key);

// WCAG 2 contrast of two opaque colours, 1 to 21.
double contrastRatio(DesignColour a, DesignColour b);
// White or black, whichever reads better on `colour` (white when equal).
DesignColour readableOnColour(DesignColour colour);

// The product's name for the page title in the tag's language.
std::string productNameForLocale(std::string_view localeTag);

}  // namespace account
