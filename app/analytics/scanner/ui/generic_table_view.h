#pragma once
// The row-details page of a server table, for the scanner's record links ("Open Trends Info
// record"). Given the row it shows at once, one card per column (its label and its value as the
// tables show it), without a request; without a row it stands in, titled, until the server
// tables' own details page lands and fetches the record itself. A page with its own title bar
// and a way back; every text is plain text.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/ui/shell/screen_factory.h"

namespace scanner::ui {

struct GenericTableViewArgs {
  std::string tableId;   // "scanner_signal_history"
  std::string recordId;  // names the page
  std::optional<nlohmann::json> row;
  std::optional<std::string> title;  // none: the table's label and "Details"
};

// The page, pushed through the navigator by whoever opens it; it pops itself.
common::ui::ScreenFactory genericTableViewScreen(GenericTableViewArgs args);

}  // namespace scanner::ui
