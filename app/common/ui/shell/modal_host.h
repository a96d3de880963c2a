#pragma once
// Modal dialogs and bottom sheets, drawn inside the window above every page (a bottom sheet only in
// a window narrower than kSheetAsDialogWidth, else as a dialog): a dim layer takes
// the input while one is open; Escape or a click on the dim layer dismisses a dismissible one.
// The newest is on top; closing it shows the one below. A closed content is deleted on the next
// idle turn, so it may close itself from its own button handler. A content that focused one of
// its fields as it was shown keeps that focus; otherwise its first control takes it. While one is
// open, Tab and the arrow keys move only among its controls, wrapping at its ends, never to the
// page under the dim.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "common/texts/language.h"

namespace common::ui {

enum class ModalKind { Dialog, BottomSheet };

// From this window width on a bottom sheet shows as a dialog.
inline constexpr int kSheetAsDialogWidth = 600;

class ModalHost : public Gtk::EventBox {
 public:
  // The result a content closed with; none when it was dismissed.
  using Closed = std::function<void(std::optional<std::string> result)>;

  ModalHost();
  ~ModalHost() override;

  void present(ModalKind kind, std::unique_ptr<Gtk::Widget> content, Closed onClosed = {},
               bool dismissible = true);
  // Closes the top one with `result` (none: dismissed).
  void close(std::optional<std::string> result = std::nullopt);
  size_t openCount() const { return open_.size(); }
  // The language of the window's screens, for dialogs opened without one (the colour picker).
  void setLanguage(texts::Language language) { language_ = language; }
  texts::Language language() const { return language_; }
  // After every present and close.
  sigc::signal<void()>& signalOpenChanged() { return openChanged_; }

 private:
  struct Entry {
    std::unique_ptr<Gtk::EventBox> surface;  // takes the clicks that land on the content
    std::unique_ptr<Gtk::Widget> content;
    Closed onClosed;
    bool dismissible;
  };
  bool onScrimPress(GdkEventButton* event);
  bool onKeyPress(GdkEventKey* event);
  bool onWindowKeyPress(GdkEventKey* event);
  void on_parent_changed(Gtk::Widget* previous) override;
  bool keepFocusInside(Gtk::DirectionType direction);

  Gtk::Stack layers_;
  std::vector<Entry> open_;
  std::vector<Entry> retired_;
  sigc::connection reaper_;
  sigc::connection parentFocus_;
  sigc::connection windowKeys_;
  sigc::signal<void()> openChanged_;
  texts::Language language_ = texts::Language::English;
};

// The host of the window a widget stands in: an ancestor, or an overlay child of one; none
// when the widget is in no such window.
ModalHost* modalHostOf(Gtk::Widget& widget);

}  // namespace common::ui
