#include "common/ui/navigator.h"

namespace common::ui {

Navigator::Navigator() {
  set_name("navigator");
  set_transition_type(Gtk::STACK_TRANSITION_TYPE_NONE);
  set_hexpand(true);
  set_vexpand(true);
}

Navigator::~Navigator() { reaper_.disconnect(); }

void Navigator::push(std::unique_ptr<Gtk::Widget> page, std::function<void()> onPopped) {
  page->show();
  add(*page);
  pages_.push_back({std::move(page), std::move(onPopped)});
  showTop();
}

bool Navigator::pop() {
  if (pages_.size() <= 1) return false;
  Entry top = std::move(pages_.back());
  pages_.pop_back();
  showTop();
  auto onPopped = std::move(top.onPopped);
  retire(std::move(top));
  if (onPopped) onPopped();
  return true;
}

void Navigator::popToFirst() {
  while (pop()) {
  }
}

void Navigator::replaceAll(std::unique_ptr<Gtk::Widget> page) {
  auto old = std::move(pages_);
  pages_.clear();
  push(std::move(page));
  for (auto& entry : old) retire(std::move(entry));
}

Gtk::Widget* Navigator::currentPage() const {
  return pages_.empty() ? nullptr : pages_.back().page.get();
}

void Navigator::showTop() {
  if (auto* page = currentPage()) set_visible_child(*page);
}

void Navigator::retire(Entry entry) {
  remove(*entry.page);
  retired_.push_back(std::move(entry.page));
  if (reaper_.connected()) return;
  reaper_ = Glib::signal_idle().connect([this] {
    retired_.clear();
    return false;
  });
}

}  // namespace common::ui
