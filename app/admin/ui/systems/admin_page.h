#pragma once
// What the administrators' record screens share: the page (header with its title, Refresh and
// add button; a body that is the refusal, the busy indicator, the empty text or the cards), a
// record's card with its actions menu, the form dialog with its fields and the messages beneath
// them, and the failure's 4-second "Error: …".

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "account/ui/area/account_area_widgets.h"
#include "cards/ui/busy_indicator.h"
#include "cards/ui/server_page.h"
#include "common/texts/text_row.h"
#include "common/ui/shell/app_scope.h"
#include "common/ui/shell/page_header.h"
#include "platform/failure.h"

namespace admin::ui {

// "Error: " and the localised failure, for 4 seconds.
void showAdminError(common::ui::AppScope& scope, const platform::Failure& failure);

// A text field of a form: caption, entry, and the message under it once Save was pressed.
struct FormField {
  Gtk::Box* box = nullptr;
  Gtk::Entry* entry = nullptr;
  Gtk::Label* message = nullptr;
  std::string text() const { return entry->get_text(); }
  // None hides the message.
  void setMessage(const texts::AppLocalizations& texts, const texts::TextRow* row) const;
};
FormField makeFormField(const std::string& name, const std::string& caption,
                        const std::string& value);

// A caption and a switch on one line.
Gtk::Switch* addFormSwitch(Gtk::Box& column, const std::string& name, const std::string& caption,
                           bool on);

// A captioned drop-down of `labels`, `chosen` shown.
Gtk::ComboBoxText* addFormChoice(Gtk::Box& column, const std::string& name,
                                 const std::string& caption, const std::vector<std::string>& labels,
                                 int chosen);

// A form dialog: its title, a scrolling column `width` wide, Cancel and Save. Save runs `save`,
// which says whether the dialog closes.
struct FormDialog {
  account::ui::DialogFrame frame;
  Gtk::Box* column = nullptr;
};
FormDialog makeFormDialog(const texts::AppLocalizations& texts, const std::string& name,
                          const std::string& title, int width);
void presentFormDialog(common::ui::AppScope& scope, FormDialog dialog, const std::string& name,
                       std::function<bool()> save);

struct CardAction {
  std::string name;
  std::string label;
  std::function<void()> run;
};
// A record's card: icon, title, the lines beneath, then a menu button ("Actions") of `actions`
// or, with one action and an icon, that icon button.
Gtk::Widget* makeRecordCard(const std::string& name, const std::string& icon,
                            const std::string& title, const std::string& subtitle,
                            const std::string& menuName, const std::string& menuTooltip,
                            std::vector<CardAction> actions, const std::string& actionIcon = {});

class AdminListPage : public cards::ui::ServerPage {
 protected:
  AdminListPage(common::ui::AppScope& scope, const std::string& name, std::function<void()> onBack,
                const texts::TextRow& title, const texts::TextRow& add);

  // The body, made at once: the refusal without access (and no header buttons), else the
  // indicator while busy, else `empty` (none: nothing) without records, else the cards `fill`
  // packs. Refresh waits while busy.
  void showBody(bool access, bool busy, bool hasRecords, const texts::TextRow* empty,
                const std::function<void(Gtk::Box& list)>& fill);
  // Refresh and the add button run these; the first load runs once the page has drawn.
  void connect(std::function<void()> reload, std::function<void()> add);
  const texts::AppLocalizations& texts() const { return common::ui::localizationsOf(scope_); }
  std::string say(const texts::TextRow& row) const { return std::string(texts().text(row)); }

  common::ui::AppScope& scope_;

 private:
  void buildBody(Gtk::Box& body) override;
  // The whole page: a focused header button keeps the focus too.
  Gtk::Widget& focusRoot() override { return *this; }
  cards::ui::FocusReturn focusReturn() override { return {}; }

  std::string name_;
  Gtk::Button add_;
  std::function<void()> addRun_;
  bool busy_ = false;
  // What the next rebuild shows; set by showBody just before it.
  std::function<void(Gtk::Box& body)> shown_;
};

}  // namespace admin::ui
