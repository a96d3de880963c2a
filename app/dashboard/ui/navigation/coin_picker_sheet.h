#pragma once
// The coin picker: a sheet with a search field, the switch that links the coin across the
// cards, the member's recent coins the card offers and every matching coin. It closes with the
// chosen value (none when dismissed).

#include <functional>
#include <optional>
#include <string>

#include "cards/linked_coin_service.h"
#include "common/selector_options.h"
#include "common/ui/shell/app_scope.h"

namespace dashboard::ui {

void showCoinPicker(common::ui::AppScope& scope, cards::LinkedCoinService& linked,
                    const common::SelectorOptions& options,
                    std::function<void(std::optional<std::string>)> done);

}  // namespace dashboard::ui
