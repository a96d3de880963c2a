#include "common/ui/shell/message_bar.h"

#include "common/ui/controls/accessible_names.h"

namespace common::ui {

MessageBar::MessageBar(platform::Clock& clock) : clock_(clock) {
  set_name("message-bar");
  set_transition_type(Gtk::REVEALER_TRANSITION_TYPE_SLIDE_UP);
  set_transition_duration(150);
  set_halign(Gtk::ALIGN_CENTER);
  set_valign(Gtk::ALIGN_END);
  set_reveal_child(false);
  Gtk::Revealer::hide();
}

MessageBar::Content& MessageBar::content() {
  if (content_) return *content_;
  content_ = std::make_unique<Content>();
  auto& c = *content_;
  c.box.get_style_context()->add_class("message-bar");
  c.text.set_name("message-bar-text");
  c.text.set_line_wrap(true);
  c.text.set_xalign(0);
  c.action.set_name("message-bar-action");
  c.action.get_style_context()->add_class("flat");
  c.close.set_name("message-bar-close");
  c.close.set_image_from_icon_name("window-close-symbolic", Gtk::ICON_SIZE_BUTTON);
  c.close.get_style_context()->add_class("flat");
  c.box.pack_start(c.text, Gtk::PACK_EXPAND_WIDGET);
  c.box.pack_end(c.close, Gtk::PACK_SHRINK);
  c.box.pack_end(c.action, Gtk::PACK_SHRINK);
  add(c.box);
  c.box.show();
  c.text.show();
  c.action.signal_clicked().connect([this] { runAction(); });
  c.close.signal_clicked().connect([this] { hideCurrent(); });
  return c;
}

void MessageBar::show(MessageBarMessage message) {
  nextTimer_.cancel();
  auto& c = content();
  c.text.set_text(message.text);
  c.action.set_visible(message.actionLabel.has_value());
  if (message.actionLabel) c.action.set_label(*message.actionLabel);
  c.close.set_visible(message.showCloseButton);
  if (message.showCloseButton) nameIconButton(c.close, message.closeLabel);
  onAction_ = std::move(message.action);
  showing_ = true;
  Gtk::Revealer::show();
  set_reveal_child(true);
  hideTimer_ = clock_.after(message.duration, [this] { hideCurrent(); });
}

void MessageBar::showAfterCurrent(MessageBarMessage notice) {
  waiting_.push_back(std::move(notice));
  if (!showing_ && !nextTimer_) showNextWaiting();
}

void MessageBar::hideCurrent() {
  hideTimer_.cancel();
  onAction_ = nullptr;
  if (!showing_) return;
  showing_ = false;
  set_reveal_child(false);
  Gtk::Revealer::hide();
  if (!waiting_.empty())
    nextTimer_ = clock_.after(std::chrono::milliseconds(0), [this] {
      nextTimer_ = {};
      showNextWaiting();
    });
}

void MessageBar::showNextWaiting() {
  while (!waiting_.empty() && !showing_) {
    auto next = std::move(waiting_.front());
    waiting_.pop_front();
    if (!next.stillWanted || next.stillWanted()) show(std::move(next));
  }
}

std::optional<std::string> MessageBar::currentText() const {
  if (!showing_ || !content_) return std::nullopt;
  return std::string(content_->text.get_text());
}

void MessageBar::runAction() {
  auto action = std::move(onAction_);
  hideCurrent();
  if (action) action();
}

}  // namespace common::ui
