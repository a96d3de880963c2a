#pragma once
// How many columns a card's item collection lays out: one in the list layout; in the grid, one
// more for every further 428 px (a 420 px item and an 8 px gap), between 1 and 4.

#include <cstddef>

#include "common/shared_enums.h"

namespace cards {

inline constexpr int kGridItemWidth = 420;
inline constexpr int kGridGap = 8;
inline constexpr int kGridMaxColumns = 4;

int gridColumns(common::CardLayout layout, double availableWidth, double horizontalPadding = 0);
std::size_t gridRows(std::size_t itemCount, int columns);

}  // namespace cards
