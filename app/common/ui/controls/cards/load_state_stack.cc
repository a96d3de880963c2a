/*
 * Shows one of several named pages of a stack: a spinner, the caller's content, an empty text or a
 * failure with a retry button. All pages are built in the constructor, and the show methods only
 * switch between them. GtkStack ignores a switch to a page that is itself hidden, so the pages
 * must have been shown first.
 */
#include "common/ui/controls/cards/load_state_stack.h"

#include <utility>

namespace common::ui {

LoadStateStack::LoadStateStack(const std::string& key, const std::string& emptyText,
                               std::optional<Retry> retry) {
  spinner_.set_name(key + "-loading");
  spinner_.set_halign(Gtk::ALIGN_CENTER);
  spinner_.set_valign(Gtk::ALIGN_CENTER);
  spinner_.start();
  add(spinner_, "loading");
  add(content_, "content");
  // The failure page joins the stack only when a retry is given; showFailed() relies on this.
  if (retry) {
    failed_.set_name(key + "-failed");
    failed_.set_valign(Gtk::ALIGN_CENTER);
    failed_.set_halign(Gtk::ALIGN_CENTER);
    failed_.set_border_width(24);
    failedText_.set_name(key + "-error");
    failedText_.set_line_wrap(true);
    failedText_.set_justify(Gtk::JUSTIFY_CENTER);
    retry_.set_name(key + "-retry");
    retry_.set_label(retry->text);
    retry_.set_halign(Gtk::ALIGN_CENTER);
    retry_.signal_clicked().connect(std::move(retry->action));
    failed_.pack_start(failedText_, Gtk::PACK_SHRINK);
    failed_.pack_start(retry_, Gtk::PACK_SHRINK);
    add(failed_, "failed");
  }
  empty_.set_name(key + "-empty");
  empty_.set_text(emptyText);
  empty_.get_style_context()->add_class("dim-label");
  empty_.set_line_wrap(true);
  add(empty_, "empty");
  set_vexpand(true);
}

void LoadStateStack::showLoading() { set_visible_child("loading"); }

void LoadStateStack::showContent() { set_visible_child("content"); }

void LoadStateStack::showEmpty() { set_visible_child("empty"); }

void LoadStateStack::showFailed(const std::string& why) {
  // No parent means no retry was given and there is no "failed" page to switch to. The empty page
  // stands in, and the reason is not shown.
  if (!failed_.get_parent()) return showEmpty();
  failedText_.set_text(why);
  set_visible_child("failed");
}

}  // namespace common::ui
