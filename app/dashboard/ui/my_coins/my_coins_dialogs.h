#pragma once
// The dialogs of My Coins: the question before deleting (with the company's Member coins link),
// the catalogue picker and the custom-coin dialog with its suggestions. Each is a thin view over
// the rules in app/dashboard/my_coins/; what they add or save runs in the list's state.

#include <functional>
#include <optional>
#include <string>

#include "common/ui/shell/app_scope.h"
#include "dashboard/my_coins/coin_catalog_picker.h"
#include "dashboard/my_coins/my_coins_state.h"

namespace dashboard::ui {

void showDeleteCoinsDialog(common::ui::AppScope& scope, int count, bool companyNote,
                           std::function<void(dashboard::my_coins::DeleteAnswer)> answer);

// `requestCoin` opens "Request a coin" with the picker's search text (none when empty).
void showCoinCatalogPicker(common::ui::AppScope& scope, dashboard::my_coins::MyCoinsState& list,
                           dashboard::my_coins::CoinCatalogPicker picker,
                           std::function<void(std::optional<std::string>)> requestCoin);

void showCustomCoinEntry(common::ui::AppScope& scope, dashboard::my_coins::MyCoinsState& list);

}  // namespace dashboard::ui
