/*
 * Shows one card over the whole window and makes the chrome around it anew whenever the page turns
 * between portrait and landscape. A size allocation reaches followSize(), which leaves the turn to
 * an idle callback; layOut() then lifts the card out of the old chrome, builds the new one and
 * puts the same card back. The builder runs only in placeCard(), called by the first layOut() and
 * by each refresh, which raises reload_ beforehand. cardHolder_ and refreshSlot_ are borrowed
 * pointers into content_, so they hold only until the next layOut().
 */
#include "cards/ui/full_screen_card_host.h"
#include "cards/card_frame_texts.h"

#include "cards/card_frame_rules.h"
#include "cards/ui/server_card_frame.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/shell/page_header.h"

namespace cards::ui {
namespace {

// Where a scope hangs on the widget that holds the card.
constexpr char kScopeData[] = "vantyr-full-screen-scope";
// Shared by the hosts of the whole process and raised before use: the first host gets
// "full-screen-card-1", the next "full-screen-card-2". A plain int, so hosts are to be made on the
// main thread.
int hostNumber = 0;

}  // namespace

// Climbs the GTK parents from the widget itself and stops at the first scope found, with or
// without a key. A chart in an area marked without a key thus gets null even when a landscape host
// stands further up.
const FullScreenScope* FullScreenScope::of(const Gtk::Widget& widget) {
  for (auto* w = const_cast<Gtk::Widget*>(&widget)->gobj(); w; w = gtk_widget_get_parent(w)) {
    auto* scope = static_cast<const FullScreenScope*>(g_object_get_data(G_OBJECT(w), kScopeData));
    if (scope) return scope->key ? scope : nullptr;
  }
  return nullptr;
}

// One static scope serves every marked area. It lives as long as the process, so the raw pointer
// hung on the widget needs no destroy function.
void FullScreenScope::markWithoutKey(Gtk::Widget& area) {
  static const FullScreenScope kWithoutKey;
  g_object_set_data(G_OBJECT(area.gobj()), kScopeData, const_cast<FullScreenScope*>(&kWithoutKey));
}

FullScreenCardHost::FullScreenCardHost(const texts::AppLocalizations& texts, std::string title,
                                       std::int64_t initialReload, Builder build,
                                       std::function<void()> exit)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      texts_(texts),
      title_(std::move(title)),
      reload_(initialReload),
      build_(std::move(build)),
      exit_(std::move(exit)) {
  set_name("dashboard-fullscreen");
  set_hexpand(true);
  set_vexpand(true);
  // Set once and kept through turns and refreshes; of the scope only the card pointer changes
  // later. It must stand before layOut() hangs the scope on the holder.
  scope_.key = "full-screen-card-" + std::to_string(++hostNumber);
  signal_size_allocate().connect([this](Gtk::Allocation&) { followSize(); });
  // The focus goes to the page's first control: the page itself taking it would keep Tab from
  // ever reaching its controls.
  signal_map().connect([this] { child_focus(Gtk::DIR_TAB_FORWARD); });
  signal_key_press_event().connect(
      [this](GdkEventKey* key) {
        // Other keys are passed on. The `false` at the end of this connection puts the handler
        // ahead of the widget's default one.
        if (key->keyval != GDK_KEY_Escape) return false;
        exitFullScreen();
        return true;
      },
      false);
  // Portrait until the page learns its size; a wider than high page then turns.
  layOut();
}

FullScreenCardHost::~FullScreenCardHost() {
  // Both idle callbacks capture this page, so one still waiting would run on a destroyed object.
  pendingLayout_.disconnect();
  pendingRefresh_.disconnect();
}

void FullScreenCardHost::followSize() {
  const auto layout = fullScreenHostLayout(get_allocated_width(), get_allocated_height());
  // Sizes that keep the orientation cost nothing, and a turn already waiting is not queued twice.
  if (layout.landscape == landscape_ || pendingLayout_.connected()) return;
  // Never inside the allocation: the turn lays the page out again around the same card.
  pendingLayout_ = Glib::signal_idle().connect([this] {
    // Measured again because the size may have changed since the callback was queued: a window
    // that went wide and came back in the meantime keeps its portrait page.
    const auto now = fullScreenHostLayout(get_allocated_width(), get_allocated_height());
    if (now.landscape != landscape_) {
      landscape_ = now.landscape;
      layOut();
    }
    // Ends the idle source after one run, which also makes connected() false again so the next
    // turn can be queued.
    return false;
  });
}

// Makes a managed button that the caller has to place in a container. It sits at the top start
// corner of its room unless the caller aligns it otherwise.
Gtk::Widget* FullScreenCardHost::floatingButton(const std::string& name, const char* icon,
                                                const std::string& tooltip,
                                                std::function<void()> action) {
  auto* button = Gtk::make_managed<Gtk::Button>();
  button->set_name(name);
  auto* image = Gtk::make_managed<Gtk::Image>();
  image->set_from_icon_name(icon, Gtk::ICON_SIZE_BUTTON);
  image->set_pixel_size(18);
  button->add(*image);
  // Twice the 16 pixel radius in the CSS below, which is what makes the square a circle; the two
  // change together.
  button->set_size_request(32, 32);
  button->set_tooltip_text(tooltip);
  button->get_accessible()->set_name(tooltip);
  button->set_halign(Gtk::ALIGN_START);
  button->set_valign(Gtk::ALIGN_START);
  // A circle of the surface colour at 86 % over the card.
  common::ui::setWidgetCss(*button,
                           "* { border-radius: 16px; padding: 0; min-width: 32px; min-height: "
                           "32px; background: alpha(@theme_base_color, 0.86); }");
  button->signal_clicked().connect(std::move(action));
  return button;
}

// Hands the surface to the caller and, as a side effect, points cardHolder_ at the empty box
// inside it. layOut() relies on that to put the card in afterwards.
std::unique_ptr<Gtk::Widget> FullScreenCardHost::cardSurface(int inset) {
  auto surface = std::make_unique<Gtk::Frame>();
  surface->set_name("dashboard-fullscreen-surface");
  surface->set_shadow_type(Gtk::SHADOW_NONE);
  surface->get_style_context()->add_class("card");
  auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
  // Scrolls downwards only, so the card has to fit the width of the page.
  scroll->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroll->set_vexpand(true);
  scroll->set_hexpand(true);
  auto* holder = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  holder->set_border_width(static_cast<unsigned>(inset));
  common::ui::addScrolled(*scroll, *holder);
  surface->add(*scroll);
  cardHolder_ = holder;
  return surface;
}

void FullScreenCardHost::layOut() {
  // The card moves to the new layout as it stands: a turn of the page makes no new card, so it
  // asks the service once per open.
  if (card_ && cardHolder_) cardHolder_->remove(*card_);
  // The card has left the holder by now; destroying the old chrome with the card still inside
  // would destroy the card's widget as well.
  if (content_) remove(*content_);
  content_.reset();
  // Both pointed into the chrome just destroyed; cardSurface() and refreshStack set them again
  // below.
  cardHolder_ = nullptr;
  refreshSlot_ = nullptr;
  const int inset = landscape_ ? 2 : 8;
  const std::string refreshText(texts_.text(cards::card_frame_texts::kRefresh));
  const std::string exitText(texts_.text(cards::card_frame_texts::kExitFullScreen));
  // Sets refreshSlot_ and returns the spinner still unplaced, so each branch adds its own Refresh
  // as "button" and the spinner as "progress", the names showRefreshing() switches between.
  auto refreshStack = [&](int spinnerSize) {
    auto* stack = Gtk::make_managed<Gtk::Stack>();
    stack->set_name("dashboard-fullscreen-refresh-slot");
    auto* spinner = Gtk::make_managed<Gtk::Spinner>();
    spinner->set_name("dashboard-fullscreen-refreshing");
    spinner->set_size_request(spinnerSize, spinnerSize);
    spinner->set_halign(Gtk::ALIGN_CENTER);
    spinner->set_valign(Gtk::ALIGN_CENTER);
    // Started once and left running; the stack alone decides whether it is seen.
    spinner->start();
    refreshSlot_ = stack;
    return std::make_pair(stack, spinner);
  };
  if (landscape_) {
    auto overlay = std::make_unique<Gtk::Overlay>();
    overlay->set_name("dashboard-fullscreen-landscape");
    auto surface = cardSurface(inset);
    // The container takes over the ownership that the unique_ptr gives up.
    overlay->add(*Gtk::manage(surface.release()));
    auto* corner = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 4);
    corner->set_halign(Gtk::ALIGN_START);
    corner->set_valign(Gtk::ALIGN_START);
    corner->set_margin_top(6);
    corner->set_margin_start(6);
    corner->pack_start(*floatingButton("dashboard-fullscreen-back", "go-previous-symbolic",
                                       std::string(texts_.text(common::ui::control_texts::kBack)),
                                       [this] { exitFullScreen(); }),
                       Gtk::PACK_SHRINK);
    // As large as the floating button it replaces.
    auto [stack, spinner] = refreshStack(32);
    stack->add(*floatingButton("dashboard-fullscreen-refresh", "view-refresh-symbolic", refreshText,
                               [this] { refreshFullScreenCard(); }),
               "button");
    stack->add(*spinner, "progress");
    corner->pack_start(*stack, Gtk::PACK_SHRINK);
    overlay->add_overlay(*corner);
    auto* exit = floatingButton("dashboard-fullscreen-exit", "view-restore-symbolic", exitText,
                                [this] { exitFullScreen(); });
    exit->set_halign(Gtk::ALIGN_END);
    exit->set_margin_top(6);
    exit->set_margin_end(6);
    overlay->add_overlay(*exit);
    content_ = std::move(overlay);
  } else {
    auto column = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    column->set_name("dashboard-fullscreen-portrait");
    auto* header = Gtk::make_managed<common::ui::PageHeader>("dashboard-fullscreen",
                                                             [this] { exitFullScreen(); });
    header->setTitle(title_, texts_);
    // Packed from the end, so the exit button is outermost and Refresh, packed later, stands
    // before it.
    header->pack_end(
        *cards::ui::cardActionButton("dashboard-fullscreen-exit", "view-restore-symbolic", exitText,
                                     [this] { exitFullScreen(); }),
        Gtk::PACK_SHRINK);
    auto [stack, spinner] = refreshStack(20);
    auto* refresh =
        cards::ui::cardActionButton("dashboard-fullscreen-refresh", "view-refresh-symbolic",
                                    refreshText, [this] { refreshFullScreenCard(); });
    stack->add(*refresh, "button");
    stack->add(*spinner, "progress");
    header->pack_end(*stack, Gtk::PACK_SHRINK);
    column->pack_start(*header, Gtk::PACK_SHRINK);
    auto surface = cardSurface(inset);
    column->pack_start(*Gtk::manage(surface.release()), Gtk::PACK_EXPAND_WIDGET);
    content_ = std::move(column);
  }
  pack_start(*content_, Gtk::PACK_EXPAND_WIDGET);
  content_->show_all();
  if (card_) {
    cardHolder_->pack_start(*card_, Gtk::PACK_EXPAND_WIDGET);
    card_->show_all();
  } else {
    // Reached only on the first layout, so the builder already runs inside the constructor, before
    // the page has a parent.
    placeCard();
  }
  // Only the landscape card stands in the scope the chart looks up.
  g_object_set_data(G_OBJECT(cardHolder_->gobj()), kScopeData, landscape_ ? &scope_ : nullptr);
  // A new stack starts on its first child, so a turn during a refresh has to bring the spinner
  // back. This comes after show_all() because a GTK stack does not switch to a hidden child.
  showRefreshing();
}

// Needs cardHolder_ set. The new card is built while the old one still exists; the assignment then
// destroys the old one.
void FullScreenCardHost::placeCard() {
  if (card_) cardHolder_->remove(*card_);
  card_ = build_(reload_);
  cardHolder_->pack_start(*card_, Gtk::PACK_EXPAND_WIDGET);
  card_->show_all();
  // Renewed with each card, as the former pointer refers to a destroyed widget.
  scope_.card = card_.get();
}

void FullScreenCardHost::showRefreshing() {
  if (refreshSlot_) refreshSlot_->set_visible_child(refreshing_ ? "progress" : "button");
}

void FullScreenCardHost::refreshFullScreenCard() {
  // Presses made while one is waiting are dropped, so reload_ rises once for them all.
  if (refreshing_) return;
  refreshing_ = true;
  showRefreshing();
  // One turn of the main loop first; a page closed meanwhile drops the connection.
  pendingRefresh_ = Glib::signal_idle().connect([this] {
    // A page taken out of its container but not destroyed keeps its card and value; only the flag
    // is put back.
    if (get_parent()) {
      // With an initial value of 3 the first refresh builds the card with 4.
      ++reload_;
      placeCard();
    }
    // The progress ends once the builder has returned; it does not follow what the new card loads
    // afterwards.
    refreshing_ = false;
    showRefreshing();
    return false;
  });
}

void FullScreenCardHost::exitFullScreen() {
  if (exit_) exit_();
}

}  // namespace cards::ui
