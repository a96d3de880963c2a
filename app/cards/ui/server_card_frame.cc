/*
 * Assembles a card's frame from a header with its actions and a holder whose one child is swapped
 * as the card's state changes. The constructor settles the layout for good; later setContent() and
 * dropContent() touch only the holder, and setRefreshing() only trades the Refresh button for the
 * spinner. The free functions make the labels, buttons and ready bodies that go into these places.
 */
#include "cards/ui/server_card_frame.h"

#include "cards/card_frame_texts.h"
#include "cards/ui/card_header_row.h"

namespace cards::ui {
namespace {

std::string tr(const texts::AppLocalizations& texts, const texts::TextRow& row) {
  return std::string(texts.text(row));
}

Gtk::Label* label(const std::string& text, const std::string& name = {}, bool dim = false) {
  return cardLabel(text, name, dim);
}

}  // namespace

ServerCardFrame::ServerCardFrame(const texts::AppLocalizations& texts, Config config) {
  set_name("card:" + config.id);
  fillContent_ = config.fillContent;
  if (config.bare) {
    // No container will ever free it, and deleting a null header does nothing.
    delete config.header;  // managed but never placed
    set_shadow_type(Gtk::SHADOW_NONE);
    column_.pack_start(holder_, fillContent_ ? Gtk::PACK_EXPAND_WIDGET : Gtk::PACK_SHRINK);
    add(column_);
    // Leaves spinner_ without a parent and refresh_ null, so a later setRefreshing() on a bare
    // card shows nothing.
    return;
  }
  column_.set_border_width(12);
  auto* header = config.header ? config.header : Gtk::make_managed<Gtk::Box>();
  // A card header row takes them among its actions, in their order: full screen, then Refresh
  // with the spinner in its place while a refresh runs.
  auto* row = dynamic_cast<CardHeaderRow*>(header);
  // A header that is a plain box, or the empty one made above, takes the actions directly after
  // whatever it already holds.
  Gtk::Box& actions = row ? row->actions() : *header;
  if (config.openFullScreen)
    actions.pack_start(
        *cardActionButton("card-full-screen:" + config.id, "view-fullscreen-symbolic",
                          tr(texts, cards::card_frame_texts::kOpenFullScreen),
                          config.openFullScreen),
        Gtk::PACK_SHRINK);
  // Keeps a show_all() on the page from revealing the spinner of an idle card.
  spinner_.set_no_show_all(true);
  spinner_.set_name("card-loading:" + config.id);
  spinner_.set_size_request(18, 18);
  spinner_.get_accessible()->set_name(tr(texts, card_frame_texts::kLoading));
  actions.pack_start(spinner_, Gtk::PACK_SHRINK);
  // Without a refresh callback refresh_ stays null, but the spinner is packed all the same and can
  // still show a running refresh.
  if (config.refresh) {
    refresh_ = cardActionButton("card-refresh:" + config.id, "view-refresh-symbolic",
                                tr(texts, cards::card_frame_texts::kRefresh), config.refresh);
    actions.pack_start(*refresh_, Gtk::PACK_SHRINK);
  }
  column_.pack_start(*header, Gtk::PACK_SHRINK);
  // The holder here and the content in setContent() use the same packing: both must expand for the
  // content to reach the frame's full height.
  column_.pack_start(holder_, fillContent_ ? Gtk::PACK_EXPAND_WIDGET : Gtk::PACK_SHRINK);
  add(column_);
}

void ServerCardFrame::setRefreshing(bool refreshing) {
  spinner_.setBusy(refreshing);
  if (refresh_) {
    // Kept hidden through a show_all() of the page around it.
    refresh_->set_no_show_all(refreshing);
    refresh_->set_visible(!refreshing);
  }
}

// The content must not be null, as it is packed at once. The old widget leaves the holder before
// the assignment destroys it.
void ServerCardFrame::setContent(std::unique_ptr<Gtk::Widget> content) {
  if (content_) holder_.remove(*content_);
  content_ = std::move(content);
  holder_.pack_start(*content_, fillContent_ ? Gtk::PACK_EXPAND_WIDGET : Gtk::PACK_SHRINK);
  content_->show_all();
}

// Does nothing when the frame is empty; the holder stays, so new content can follow.
void ServerCardFrame::dropContent() {
  if (content_) holder_.remove(*content_);
  content_.reset();
}

Gtk::Label* cardLabel(const std::string& text, const std::string& name, bool dim) {
  auto* l = Gtk::make_managed<Gtk::Label>(text);
  // An empty name leaves GTK's default widget name in place.
  if (!name.empty()) l->set_name(name);
  l->set_xalign(0);
  l->set_line_wrap(true);
  if (dim) l->get_style_context()->add_class("dim-label");
  return l;
}

Gtk::Button* cardActionButton(const std::string& name, const char* icon, const std::string& tooltip,
                              std::function<void()> action) {
  auto* button = Gtk::make_managed<Gtk::Button>();
  button->set_name(name);
  button->set_image_from_icon_name(icon, Gtk::ICON_SIZE_BUTTON);
  button->set_relief(Gtk::RELIEF_NONE);
  button->set_tooltip_text(tooltip);
  button->get_accessible()->set_name(tooltip);
  // An empty std::function would throw when the button is clicked, so it is not connected; the
  // caller can attach its own handler later.
  if (action) button->signal_clicked().connect(std::move(action));
  return button;
}

std::unique_ptr<Gtk::Widget> loadingContent(const texts::AppLocalizations& texts) {
  auto row = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  row->set_name("card-loading");
  auto* spinner = Gtk::make_managed<Gtk::Spinner>();
  spinner->start();
  row->pack_start(*spinner, Gtk::PACK_SHRINK);
  row->pack_start(*label(tr(texts, cards::card_frame_texts::kLoadingText), "", true),
                  Gtk::PACK_SHRINK);
  return row;
}

std::unique_ptr<Gtk::Widget> dimContent(const std::string& text, const std::string& name) {
  // The label is managed and needs a container, while the caller expects to own what it gets; the
  // box serves both.
  auto box = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  box->pack_start(*label(text, name, true), Gtk::PACK_SHRINK);
  return box;
}

std::unique_ptr<Gtk::Widget> errorContent(const texts::AppLocalizations& texts,
                                          const std::string& error, std::function<void()> retry) {
  auto row = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  row->set_name("card-error");
  row->pack_start(*label(error, "card-error-text"), Gtk::PACK_EXPAND_WIDGET);
  auto* button = Gtk::make_managed<Gtk::Button>(tr(texts, cards::card_frame_texts::kRetry));
  button->set_name("card-retry");
  // Connected without a check, unlike the action of cardActionButton(), so `retry` has to be
  // callable.
  button->signal_clicked().connect(std::move(retry));
  row->pack_end(*button, Gtk::PACK_SHRINK);
  return row;
}

}  // namespace cards::ui
