#pragma once
// The sizes of the dashboard's body and card frames: the body's outer spacing, the height left
// for a section's card, and the height of a card's body. Widths are the whole window's, in
// logical pixels.

#include <optional>

namespace dashboard {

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

}  // namespace dashboard
