#include "common/ui/controls/six_box_code_input.h"

#include <algorithm>

namespace common::ui {
namespace {

std::string digitsOf(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c >= '0' && c <= '9') digits.push_back(c);
  }
  return digits;
}

}  // namespace

std::pair<int, int> codeBoxGeometry(int availableWidth) {
  const int gap = availableWidth >= 300 ? 8 : 6;
  return {std::clamp((availableWidth - 5 * gap) / 6, 36, 48), gap};
}

SixBoxCodeInput::SixBoxCodeInput(Config config)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 8), config_(std::move(config)) {
  set_name("six-box-code-input");
  set_halign(Gtk::ALIGN_CENTER);
  set_valign(Gtk::ALIGN_CENTER);
  for (int i = 0; i < 6; ++i) {
    auto& box = boxes_[i];
    box.set_name("code-box-" + std::to_string(i));
    box.set_alignment(0.5f);
    box.set_width_chars(1);
    box.set_max_width_chars(2);
    box.set_size_request(48, 56);
    box.set_input_purpose(Gtk::INPUT_PURPOSE_DIGITS);
    box.set_activates_default(i == 5);
    box.signal_changed().connect([this, i] { onBoxChanged(i); });
    box.signal_key_press_event().connect([this, i](GdkEventKey* e) { return onKeyPress(i, e); },
                                         false);
    pack_start(box, Gtk::PACK_SHRINK);
  }
  setEnabled(config_.enabled);
  show_all_children();
}

void SixBoxCodeInput::setAccessibleName(const std::string& name) {
  for (int i = 0; i < 6; ++i) {
    boxes_[i].get_accessible()->set_name(name + " " + std::to_string(i + 1) + "/6");
  }
}

void SixBoxCodeInput::setEnabled(bool enabled) {
  config_.enabled = enabled;
  for (auto& box : boxes_) box.set_sensitive(enabled);
}

std::string SixBoxCodeInput::code() const {
  std::string joined;
  for (const auto& box : boxes_) joined += box.get_text();
  return joined;
}

void SixBoxCodeInput::on_size_allocate(Gtk::Allocation& allocation) {
  if (allocation.get_width() != laidOutWidth_) {
    laidOutWidth_ = allocation.get_width();
    const auto [width, gap] = codeBoxGeometry(laidOutWidth_);
    // Resizing the boxes here asks for a new layout; do it after this one.
    Glib::signal_idle().connect_once(sigc::track_obj(
        [this, width, gap] {
          set_spacing(gap);
          for (auto& box : boxes_) box.set_size_request(width, 56);
        },
        *this));
  }
  Gtk::Box::on_size_allocate(allocation);
}

void SixBoxCodeInput::on_map() {
  Gtk::Box::on_map();
  if (!focusedOnce_ && config_.enabled) {
    focusedOnce_ = true;
    boxes_[0].grab_focus();
  }
}

void SixBoxCodeInput::onBoxChanged(int index) {
  if (rewriting_) return;
  const std::string digits = digitsOf(boxes_[index].get_text());
  rewriting_ = true;
  if (digits.empty()) {
    boxes_[index].set_text("");
  } else if (digits.size() == 1) {
    boxes_[index].set_text(digits);
    boxes_[index].set_position(-1);
  } else {
    for (int i = index; i < 6; ++i) boxes_[i].set_text("");
    for (std::size_t d = 0; d < digits.size() && index + static_cast<int>(d) < 6; ++d) {
      boxes_[index + d].set_text(std::string(1, digits[d]));
    }
  }
  rewriting_ = false;

  const std::string joined = code();
  if (joined.size() == 6) {
    // Every box is full: nothing keeps the focus, so the keyboard closes.
    if (auto* window = dynamic_cast<Gtk::Window*>(get_toplevel())) window->unset_focus();
  } else if (!digits.empty()) {
    auto empty = std::find_if(boxes_.begin(), boxes_.end(),
                              [](const Gtk::Entry& box) { return box.get_text().empty(); });
    (empty == boxes_.end() ? boxes_[5] : *empty).grab_focus();
  }
  report();
}

bool SixBoxCodeInput::onKeyPress(int index, GdkEventKey* event) {
  if (event->keyval != GDK_KEY_BackSpace || index == 0 || !boxes_[index].get_text().empty()) {
    return false;
  }
  rewriting_ = true;
  boxes_[index - 1].set_text("");
  rewriting_ = false;
  boxes_[index - 1].grab_focus();
  report();
  return true;
}

void SixBoxCodeInput::report() {
  const std::string joined = code();
  if (config_.onChange) config_.onChange(joined);
  if (joined.size() == 6 && config_.onComplete) config_.onComplete(joined);
}

}  // namespace common::ui
