#pragma once
// A page's body while a list loads: a spinner, the list in a scrolled window once it is there,
// the text said when there is nothing, and, where the page offers it, why a first load failed
// with a way to try again. The page fills the scrolled window and says which part shows.

#include <functional>
#include <optional>
#include <string>

#include <gtkmm.h>

namespace common::ui {

class LoadStateStack : public Gtk::Stack {
 public:
  // Where a page offers it: the button's text and what it does.
  struct Retry {
    std::string text;
    std::function<void()> action;
  };
  // `key` names the parts: <key>-loading, <key>-empty, <key>-failed, <key>-error, <key>-retry.
  LoadStateStack(const std::string& key, const std::string& emptyText,
                 std::optional<Retry> retry = std::nullopt);

  // The page's list goes in here; its name and scrolling are the page's.
  Gtk::ScrolledWindow& content() { return content_; }

  void showLoading();
  void showContent();
  void showEmpty();
  // Only where the page gave a retry; else the empty text shows.
  void showFailed(const std::string& why);

 private:
  Gtk::Spinner spinner_;
  Gtk::ScrolledWindow content_;
  Gtk::Box failed_{Gtk::ORIENTATION_VERTICAL, 12};
  Gtk::Label failedText_;
  Gtk::Button retry_;
  Gtk::Label empty_;
};

}  // namespace common::ui
