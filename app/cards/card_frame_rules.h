#pragma once
// The sizes of the dashboard's body and card frames: the body's outer spacing, the height left
// for a section's card, and the height of a card's body. Widths are the whole window's, in
// logical pixels.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cards {

// The space a card's header row and the gap below it take above its body.
inline constexpr double kCardHeaderReserve = 58;
// Below this window width a short card keeps to the remaining height and scrolls inside.
inline constexpr double kCardFitWidth = 700;

// 12 on windows at least 600 wide (or when the width is not a number), else 6.
double sectionBodySpacing(double width);
// The body's height less the spacing above and below it, never below 0.
double availableCardHeight(double width, double height);

// The height of a card body: what is left of `available` after `reserved`, else `minimum`; a
// remainder at most the minimum is the minimum on windows at least 700 wide (the page scrolls)
// and the remainder itself on narrower ones (the card scrolls inside).
double widgetBodyHeight(double screenWidth, std::optional<double> available, double minimum,
                        double reserved = 0);

// The actions of a card's header row, in the order they stand. The progress indicator stands in
// the place of Refresh while the card loads; "Remove widget" stands last.
enum class CardHeaderAction { Guide, LayoutToggle, Legend, FullScreen, Refresh, Progress, Remove };
struct CardHeaderParts {
  bool guide = false;
  bool layoutToggle = false;
  bool legend = false;
  bool fullScreen = false;
  bool refresh = false;
  bool loading = false;
  bool remove = false;
};
std::vector<CardHeaderAction> cardHeaderActionOrder(const CardHeaderParts& parts);

// The decoration of a dense filter field. Without label and hint: borderless and without
// spacing, so a drop-down fills the room it is given; with either: both shown, spacing
// (start 0, top 8, end 4, bottom 6) and line borders rounded 4 at the top, 1 px in the outline
// colour, 1.5 px in the primary colour while focused.
struct InputDecoration {
  std::optional<std::string> label;
  std::optional<std::string> hint;
  bool dense = true;
  bool borders = false;
  double paddingStart = 0;
  double paddingTop = 0;
  double paddingEnd = 0;
  double paddingBottom = 0;
  double topRadius = 0;
  double borderWidth = 0;
  double focusedBorderWidth = 0;
  bool operator==(const InputDecoration&) const = default;
};
InputDecoration compactInputDecoration(const std::optional<std::string>& label,
                                       const std::optional<std::string>& hint);

// The guide of a card on the dashboard and the tab it opens on (empty: none).
struct CardGuide {
  std::string_view card;
  std::string_view guide;
  std::string_view tab;
};
std::optional<CardGuide> cardGuideOf(std::string_view card);
// The layout key of a card that shows its items as a list or a grid.
std::optional<std::string> cardLayoutKeyOf(std::string_view card);
// The cards that choose one coin, and the coins offered until the member's coin catalogue
// reaches the dashboard.
bool isCoinCard(std::string_view card);
inline constexpr std::string_view kOfferedCoins[] = {"BTCUSDT",  "ETHUSDT",  "SOLUSDT", "BNBUSDT",
                                                     "XRPUSDT",  "DOGEUSDT", "ADAUSDT", "LINKUSDT",
                                                     "AVAXUSDT", "SUIUSDT"};

// The host page: landscape only when the window is wider than high (floating buttons over the
// card, inset 2); else a title bar above the card, inset 8.
struct FullScreenHostLayout {
  bool landscape = false;
  int inset = 8;
  bool operator==(const FullScreenHostLayout&) const = default;
};
FullScreenHostLayout fullScreenHostLayout(int width, int height);

}  // namespace cards
