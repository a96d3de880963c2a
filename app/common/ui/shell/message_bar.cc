#include "common/ui/shell/message_bar.h"

#include "common/ui/controls/accessible_names.h"

namespace common::ui {

MessageBar::MessageBar(platform::Clock& clock) : clock_(clock) {
  set_name("message-bar");
  set_transition_type(Gtk::REVEALER_TRANSITION_TYPE_SLIDE_UP);
  set_transition_duration(150);
  set_halign(Gtk::ALIGN_CENTER);
  set_valign(Gtk::ALIGN_END);
  box_.get_style_context()->add_class("message-bar");
  text_.set_name("message-bar-text");
  text_.set_line_wrap(true);
  text_.set_xalign(0);
  action_.set_name("message-bar-action");
  action_.get_style_context()->add_class("flat");
  close_.set_name("message-bar-close");
  close_.set_image_from_icon_name("window-close-symbolic", Gtk::ICON_SIZE_BUTTON);
  close_.get_style_context()->add_class("flat");
  box_.pack_start(text_, Gtk::PACK_EXPAND_WIDGET);
  box_.pack_end(close_, Gtk::PACK_SHRINK);
  box_.pack_end(action_, Gtk::PACK_SHRINK);
  add(box_);
  box_.show();
  text_.show();
  action_.signal_clicked().connect([this] { runAction(); });
  close_.signal_clicked().connect([this] { hideCurrent(); });
  set_reveal_child(false);
  Gtk::Revealer::hide();
}

void MessageBar::show(MessageBarMessage message) {
  text_.set_text(message.text);
  action_.set_visible(message.actionLabel.has_value());
  if (message.actionLabel) action_.set_label(*message.actionLabel);
  close_.set_visible(message.showCloseButton);
  if (message.showCloseButton) nameIconButton(close_, message.closeLabel);
  onAction_ = std::move(message.action);
  showing_ = true;
  Gtk::Revealer::show();
  set_reveal_child(true);
  hideTimer_ = clock_.after(message.duration, [this] { hideCurrent(); });
}

void MessageBar::hideCurrent() {
  hideTimer_.cancel();
  onAction_ = nullptr;
  if (!showing_) return;
  showing_ = false;
  set_reveal_child(false);
  Gtk::Revealer::hide();
}

std::optional<std::string> MessageBar::currentText() const {
  if (!showing_) return std::nullopt;
  return std::string(text_.get_text());
}

void MessageBar::runAction() {
  auto action = std::move(onAction_);
  hideCurrent();
  if (action) action();
}

}  // namespace common::ui
