#pragma once
// What a host (a dashboard section, a workspace tab, the full-screen page, a coin's page) hands
// the card it makes: one record for every card kind. A field a card has no use for is left
// alone; an empty callback means the host offers nothing there.

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace common {
class CardLayouts;
class ChartColorPreferences;
}  // namespace common
namespace platform {
class PreferenceStore;
}

namespace cards {

class LinkedCoinService;
class SharedSymbolSelection;
class ScannerSymbolSelection;

// Inline: inside the host's section, with the card's own header, "Open full screen" and Refresh.
// FullScreen: on the full-screen page, which draws the title and Refresh itself.
// Page: a page of its own for one coin, with its own Refresh and no shared selection.
enum class CardMode { Inline, FullScreen, Page };

// How a card stands on the full-screen page: not at all, in its dashboard form, or in its form
// for a page of its own.
enum class FullScreenForm { NoPage, DashboardForm, FullPage };
// The shared coin selection a card takes.
enum class SymbolSelection { NoSelection, Scanner, Confirmation, MarketPulse };
// What a card's own action hands back to the dashboard from its full-screen page.
enum class FullScreenHandOff { NoHandOff, MacdView, ScannerInsights };

// Where a card stands among the home's sections: its group and its order there. NoSection: it
// is a view of another section's, or shows elsewhere.
enum class SectionGroup { NoSection, Explore, Analyze, Internal };
struct CardSection {
  SectionGroup group = SectionGroup::NoSection;
  int order = 0;
  // Its place in the member's section list, which mixes the groups. None: a newer section, which
  // follows the placed ones by its order and is brought once into a member's stored list.
  std::optional<int> listOrder{};
};

// A coin and timeframe a card is asked to open on (a hand-off into MACD Signal Insights).
struct CoinFocus {
  std::string symbol;
  std::string timeframe;
  bool operator==(const CoinFocus&) const = default;
};

// The run's objects a card may use; any may be missing (a card in a test, a page of its own).
struct CardServices {
  platform::PreferenceStore* preferences = nullptr;
  LinkedCoinService* linkedCoin = nullptr;
  common::CardLayouts* layouts = nullptr;
  common::ChartColorPreferences* colours = nullptr;
  // The coins sibling cards share: Market Confirmation's with Source Agreement, Market Pulse's
  // with MACD Signal Insights, the scanner cards'.
  SharedSymbolSelection* confirmationSymbol = nullptr;
  SharedSymbolSelection* marketPulseSymbol = nullptr;
  ScannerSymbolSelection* scannerSymbol = nullptr;
};

struct CardHost {
  CardMode mode = CardMode::Inline;
  // The host's refresh counter at the start; later values reach the made card.
  std::int64_t refreshGeneration = 0;
  // The height the host gives the card's body; none: the card's own.
  std::optional<double> height;
  // What the card's "Open full screen" handed over (opaque to the host); empty: the stored
  // choices and the defaults.
  std::any settings;
  // A coin (and timeframe) the host asks the card to start on; a new request number is a new
  // request. Empty: none.
  std::string symbol;
  std::string timeframe;
  std::uint64_t symbolRequest = 0;
  // The host's legend flag and toggle; none: the card shows its own.
  std::optional<bool> legendShown;
  std::function<void()> onToggleLegend;
  // The host's loading mirror (its header's progress sign).
  std::function<void(bool loading)> onLoadingChanged;
  // "Open full screen", with the card's current settings.
  std::function<void(std::any settings)> onOpenFullScreen;
  // Told the card's settings after each change the member made, for a host that hands the last
  // ones to the next card it makes (through `settings`). Empty: the host keeps none.
  std::function<void(std::any settings)> onSettingsChanged;
  // "Remove widget": the host takes the card off its screen. Empty: the card offers no removal.
  std::function<void()> onRemove;
  // A coin the member opened from the card (with a timeframe where the card has one).
  std::function<void(const std::string& symbol, const std::string& timeframe)> onOpenSymbol;
  // Told the name of the view the card shows after each build ("bar", "table", "macd"…), for
  // the host's guide.
  std::function<void(const std::string& view)> onViewName;
  CardServices services;
};

}  // namespace cards
