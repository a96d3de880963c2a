#pragma once
// The one list of the cards the program has. Each subsystem's plug adds its cards
// (`plugs.offer<cards::ui::CardCatalogue>().add(…)`); the dashboard, the full-screen page and
// the widgets screen find a card here by its id and make it through its factory, so a new card
// edits no host.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtkmm.h>

#include "cards/card_host.h"
#include "common/texts/text_row.h"
#include "common/ui/shell/app_scope.h"

namespace cards::ui {

// A card as its factory made it; a host keeps the shown answer across a reload by handing the
// card its counter's new values rather than making it anew.
struct MadeCard {
  std::unique_ptr<Gtk::Widget> widget;
  // A new value makes the card reload; a no-op once the card is gone. Empty: the card is made
  // anew on a refresh.
  std::function<void(std::int64_t refreshGeneration)> setRefreshGeneration;
  // The card's current settings; empty once it is gone.
  std::function<std::any()> settings;
};

// The made card's widget, for its host to pack; owned by GTK from here on. A factory that made
// none (an entry that failed to make its card) leaves an empty body, so a host never packs
// nothing.
Gtk::Widget& managedWidget(MadeCard& made);

// Who may see a card.
enum class CardAudience { Members, Administrators };

struct CardEntry {
  std::string id;  // the dashboard's card id ("trend_tracker")
  texts::TextRow title;
  std::string icon;  // a symbolic icon name of the theme
  CardAudience audience = CardAudience::Members;
  std::function<MadeCard(common::ui::AppScope&, CardHost)> make{};
  // A refresh hands the made card the counter's new value instead of making it anew.
  bool reloadsInPlace = false;
  // The view the card shows before it tells one (CardHost::onViewName), for the host's guide.
  std::string firstView{};
  // The card's settings for one coin ("ALL" for every coin), for a hand-off that opens it there;
  // empty: the card takes no coin.
  std::function<std::any(const std::string& symbol)> coinSettings{};
  // Names what the settings show, for a host that makes the card anew when that changes;
  // empty: the same card whatever its settings.
  std::function<std::string(const std::any& settings)> settingsKey{};
  // Its section on the home; the dashboard keeps its own order for the sections it knows.
  CardSection section{};
  // The card on the full-screen page, the shared coin it takes and its hand-off from there.
  FullScreenForm fullScreen = FullScreenForm::FullPage;
  SymbolSelection selection = SymbolSelection::NoSelection;
  FullScreenHandOff handOff = FullScreenHandOff::NoHandOff;
  // The page offers the hand-off of the linked coin beside the card, which has none of its own.
  bool pageHandOff = false;
  // A host's stand-in for a card still to come: inline the host draws its own coming card, which
  // a subsystem's entry of the same id replaces.
  bool standIn = false;
};

class CardCatalogue {
 public:
  // A second entry of the same id replaces the first.
  void add(CardEntry entry);
  const CardEntry* find(std::string_view id) const;
  const std::vector<CardEntry>& entries() const { return entries_; }

  // The card of `id` made for `host`; none for an id the catalogue lacks.
  MadeCard make(std::string_view id, common::ui::AppScope& scope, CardHost host) const;

 private:
  std::vector<CardEntry> entries_;
};

}  // namespace cards::ui
