#pragma once
// The small pieces the account area's screens share: a list row with an icon, a title, an
// optional line beneath and an optional chevron; a pushed page with its header and a scrolling
// list; the frame of a dialog (title, content, actions); and the 4-second message.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "common/texts/text_row.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/page_header.h"
#include "common/ui/shell/screen_factory.h"

namespace account::ui {

struct ListRowContent {
  std::string name{};  // the row's stable key
  std::string icon{};  // a symbolic icon name
  std::string title{};
  std::optional<std::string> subtitle{};
  bool chevron = false;
  bool danger = false;  // title and icon in the error colour
};
struct ListRow {
  Gtk::Widget* widget = nullptr;
  Gtk::Label* subtitle = nullptr;  // none without a subtitle
  std::string title{};
  bool readOnly = false;

  // Shows `text` beneath the title and tells a screen reader so.
  void setSubtitle(const std::string& text) const;
};
// A flat button row; `pressed` empty: a read-only row, no control, read as its title with the
// line beneath as the value.
ListRow makeListRow(const ListRowContent& content, std::function<void()> pressed);

// A page pushed over the current one: header with a way back, then a scrolling column.
class AccountAreaPage : public Gtk::Box {
 protected:
  AccountAreaPage(common::ui::AppScope& scope, const std::string& name, const std::string& title);
  common::ui::AppScope& scope_;
  common::ui::PageHeader header_;
  Gtk::ScrolledWindow scroller_;
  Gtk::Box list_{Gtk::ORIENTATION_VERTICAL, 0};
};

// A dialog's content: its title, a column for the body and a row for the actions (end-aligned).
struct DialogFrame {
  std::unique_ptr<Gtk::Box> content;
  Gtk::Box* body = nullptr;
  Gtk::Box* actions = nullptr;
  Gtk::Label* title = nullptr;
};
DialogFrame makeDialogFrame(const std::string& name, const std::string& title, int width = 380);
Gtk::Button* addDialogButton(DialogFrame& frame, const std::string& name, const std::string& label,
                             bool filled, bool danger = false);

// The 4-second message; `replace`: the message on screen goes first.
void showAreaMessage(common::ui::AppScope& scope, std::string text, bool replace = true);

// A button that gives way to a spinner while busy.
class SpinnerButton : public Gtk::Stack {
 public:
  SpinnerButton(const std::string& name, const std::string& label, bool filled,
                bool danger = false);
  Gtk::Button& button() { return button_; }
  void setBusy(bool busy, bool enabledWhenIdle = true);

 private:
  Gtk::Button button_;
  Gtk::Spinner spinner_;
};

}  // namespace account::ui

namespace account::ui {

// A pushed page with a title and a way back, holding the place of a screen whose subsystem has
// not landed yet.
common::ui::ScreenFactory titledStandIn(std::string name, const texts::TextRow& title);

}  // namespace account::ui
