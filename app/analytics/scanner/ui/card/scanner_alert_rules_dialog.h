#pragma once
// The dialogs of Scanner Intelligence's alert rules, on the window's modal host: the list of
// rules (each with its delete button when its id is usable), "Add rule" and "Close"; and the
// form of a new rule. The list is fetched on opening and after each change; failures leave the
// dialog or the form as they were and show nothing.

#include <functional>
#include <optional>

#include <gtkmm.h>

#include "analytics/scanner/alert_rules/scanner_alert_rules.h"
#include "common/ui/shell/app_scope.h"

namespace scanner::ui {

// Fetches the rules and opens the dialog while `cardShown` holds; `newForm` gives the form of a
// new rule from the card's answer (none: "Add rule" opens nothing).
void openScannerAlertRulesDialog(common::ui::AppScope& scope, core::SessionApi api,
                                 std::function<std::optional<ScannerAlertRuleForm>()> newForm,
                                 std::function<bool()> cardShown);

// The form, for its own dialog: "Save" sends the rule and closes the form with "saved" once the
// server took it.
class ScannerAlertRuleFormView : public Gtk::Box {
 public:
  ScannerAlertRuleFormView(common::ui::AppScope& scope, std::shared_ptr<ScannerAlertRules> rules,
                           ScannerAlertRuleForm form);
  const ScannerAlertRuleForm& form() const { return form_; }
  void save();

 private:
  Gtk::Widget* field(const ::texts::TextRow& label, Gtk::ComboBox& control);
  void updateLabels();

  common::ui::AppScope& scope_;
  std::shared_ptr<ScannerAlertRules> rules_;
  ScannerAlertRuleForm form_;
  Gtk::ComboBoxText symbol_;
  Gtk::ComboBoxText timeframe_;
  Gtk::ComboBoxText condition_;
  Gtk::ComboBoxText direction_;
  Gtk::Label confidenceLabel_;
  Gtk::Scale confidence_;
  Gtk::Label cooldownLabel_;
  Gtk::Scale cooldown_;
  bool saving_ = false;
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace scanner::ui
