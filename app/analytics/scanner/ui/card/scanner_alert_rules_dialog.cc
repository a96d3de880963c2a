/*
 * Shows the alert rules in one modal dialog and the form for a new rule in a second one. The rules
 * are fetched before the list dialog opens, and after a deletion or a saved form they are fetched
 * again and the rows rebuilt, so the list shows what the service returned and not a local edit.
 * Both dialogs share one ScannerAlertRules object. Replies may arrive after a dialog has closed,
 * so callbacks hold a weak pointer to its alive_ member and check it before touching the dialog.
 */
#include "analytics/scanner/ui/card/scanner_alert_rules_dialog.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analytics/scanner/alert_rules/alert_rules_texts.h"
#include "common/ui/controls/combo_choices.h"
#include "common/ui/controls/showing_viewport.h"

namespace scanner::ui {
namespace {

namespace at = alert_texts;
constexpr int kDialogWidth = 560;

std::string tr(common::ui::AppScope& scope, const ::texts::TextRow& row) {
  return std::string(common::ui::localizationsOf(scope).text(row));
}

Gtk::Label* titleLabel(const std::string& text) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  // The title is set as markup, so it is escaped first; a plain "&" or "<" in a translation would
  // otherwise break the parsing.
  label->set_markup("<b>" + Glib::Markup::escape_text(text) + "</b>");
  label->set_xalign(0);
  return label;
}

// Lists the rules with a delete button each and an add button below. It keeps a reference to the
// scope, which must outlive it, and a shared hold on the rules service.
class ScannerAlertRulesDialog : public Gtk::Box {
 public:
  ScannerAlertRulesDialog(common::ui::AppScope& scope, std::shared_ptr<ScannerAlertRules> rules,
                          std::function<std::optional<ScannerAlertRuleForm>()> newForm,
                          std::vector<nlohmann::json> list)
      : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 12),
        scope_(scope),
        rules_(std::move(rules)),
        newForm_(std::move(newForm)),
        list_(std::move(list)) {
    set_name("scanner-alert-rules");
    set_size_request(kDialogWidth, -1);
    set_border_width(16);
    pack_start(*titleLabel(tr(scope_, at::kRulesTitle)), Gtk::PACK_SHRINK);
    scroller_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    // The dialog grows with its rows up to the maximum height set next, and scrolls from there on.
    scroller_.set_propagate_natural_height(true);
    scroller_.set_max_content_height(420);
    common::ui::addScrolled(scroller_, rows_);
    pack_start(scroller_, Gtk::PACK_EXPAND_WIDGET);
    auto* actions = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    auto* add = Gtk::make_managed<Gtk::Button>(tr(scope_, at::kAddRule));
    add->set_name("scanner-alert-rules-add");
    add->signal_clicked().connect([this] { addRule(); });
    auto* close = Gtk::make_managed<Gtk::Button>(tr(scope_, at::kClose));
    close->set_name("scanner-alert-rules-close");
    close->signal_clicked().connect([this] { scope_.modals.close(); });
    actions->pack_end(*close, Gtk::PACK_SHRINK);
    actions->pack_end(*add, Gtk::PACK_SHRINK);
    pack_start(*actions, Gtk::PACK_SHRINK);
    rebuild();
    show_all();
  }

 private:
  void rebuild() {
    // Managed rows: destroying one takes it out and frees it.
    for (auto* child : rows_.get_children()) gtk_widget_destroy(child->gobj());
    const auto& texts = common::ui::localizationsOf(scope_);
    if (list_.empty()) {
      auto* empty = Gtk::make_managed<Gtk::Label>(tr(scope_, at::kNoRules));
      empty->set_name("scanner-alert-rules-empty");
      empty->set_xalign(0);
      rows_.pack_start(*empty, Gtk::PACK_SHRINK);
    }
    for (std::size_t i = 0; i < list_.size(); ++i) {
      const auto row = scannerAlertRuleRow(texts, list_[i]);
      auto* line = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
      line->set_name("scanner-alert-rule:" + std::to_string(i));
      auto* words = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
      auto* first = Gtk::make_managed<Gtk::Label>(row.first);
      first->set_xalign(0);
      first->set_ellipsize(Pango::ELLIPSIZE_END);
      auto* second = Gtk::make_managed<Gtk::Label>(row.second);
      second->set_xalign(0);
      second->set_ellipsize(Pango::ELLIPSIZE_END);
      second->get_style_context()->add_class("dim-label");
      words->pack_start(*first, Gtk::PACK_SHRINK);
      words->pack_start(*second, Gtk::PACK_SHRINK);
      line->pack_start(*words, Gtk::PACK_EXPAND_WIDGET);
      // A rule without an id can't be named in a remove request, so its row is shown without the
      // button.
      if (row.id) {
        auto* remove = Gtk::make_managed<Gtk::Button>();
        remove->set_image_from_icon_name("user-trash-symbolic", Gtk::ICON_SIZE_BUTTON);
        remove->set_relief(Gtk::RELIEF_NONE);
        remove->set_name("scanner-alert-rule-delete:" + std::to_string(*row.id));
        const auto tip = tr(scope_, at::kDeleteRule);
        remove->set_tooltip_text(tip);
        // The button has only an icon, so the tooltip's text also becomes its name for screen
        // readers.
        remove->get_accessible()->set_name(tip);
        // The id is copied into the handler: row is a local of this loop pass and is gone by the
        // time of a click.
        remove->signal_clicked().connect([this, id = *row.id] { deleteRule(id); });
        line->pack_end(*remove, Gtk::PACK_SHRINK);
      }
      rows_.pack_start(*line, Gtk::PACK_SHRINK);
    }
    rows_.show_all();
  }

  void refetch() {
    rules_->fetch([this, alive = std::weak_ptr<char>(alive_)](auto rules) {
      // A failed fetch leaves the old list and its rows in place.
      if (alive.expired() || !rules) return;
      list_ = std::move(*rules);
      rebuild();
    });
  }

  // The row stays until the service confirms the removal and the new list arrives; on failure
  // nothing changes.
  void deleteRule(std::int64_t id) {
    rules_->remove(id, [this, alive = std::weak_ptr<char>(alive_)](auto done) {
      if (!alive.expired() && done) refetch();
    });
  }

  void addRule() {
    // The form is asked for at each click, so it can reflect the card's state at that moment. A
    // missing function or an empty answer opens nothing.
    auto form = newForm_ ? newForm_() : std::nullopt;
    if (!form) return;
    scope_.modals.present(
        common::ui::ModalKind::Dialog,
        std::make_unique<ScannerAlertRuleFormView>(scope_, rules_, std::move(*form)),
        [this, alive = std::weak_ptr<char>(alive_)](std::optional<std::string> result) {
          // Only the form's own "saved" result triggers a new fetch; closing it with Cancel leaves
          // the list alone.
          if (!alive.expired() && result == "saved") refetch();
        });
  }

  common::ui::AppScope& scope_;
  std::shared_ptr<ScannerAlertRules> rules_;
  std::function<std::optional<ScannerAlertRuleForm>()> newForm_;
  std::vector<nlohmann::json> list_;
  Gtk::ScrolledWindow scroller_;
  Gtk::Box rows_{Gtk::ORIENTATION_VERTICAL, 8};
  // Carries no data. Its end together with the dialog is what makes the callbacks' weak pointers
  // expire.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace

// Opens nothing until the rules have arrived, and nothing at all if the fetch fails or the card is
// no longer shown by then. An empty cardShown counts as shown. The scope is captured by reference
// and must still exist when the reply comes.
void openScannerAlertRulesDialog(common::ui::AppScope& scope, core::SessionApi api,
                                 std::function<std::optional<ScannerAlertRuleForm>()> newForm,
                                 std::function<bool()> cardShown) {
  auto rules = std::make_shared<ScannerAlertRules>(std::move(api));
  // Capturing rules in the callback keeps the service object alive until the reply, as no dialog
  // holds it yet. The lambda is mutable so that newForm can be moved on into the dialog.
  rules->fetch([&scope, rules, newForm = std::move(newForm),
                cardShown = std::move(cardShown)](auto list) mutable {
    if (!list || (cardShown && !cardShown())) return;
    scope.modals.present(common::ui::ModalKind::Dialog,
                         std::make_unique<ScannerAlertRulesDialog>(scope, rules, std::move(newForm),
                                                                   std::move(*list)));
  });
}

// Fills the controls from form_ and then keeps form_ up to date through their signals, so save
// reads form_ and not the widgets. Each combo gets its starting choice before its handler is
// connected, so the setup doesn't write back to the form. The two scales are built from values in
// form_, which therefore has to be initialised before them.
ScannerAlertRuleFormView::ScannerAlertRuleFormView(common::ui::AppScope& scope,
                                                   std::shared_ptr<ScannerAlertRules> rules,
                                                   ScannerAlertRuleForm form)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 10),
      scope_(scope),
      rules_(std::move(rules)),
      form_(std::move(form)),
      confidence_(Gtk::Adjustment::create(form_.minimumConfidence, 0, 100, kConfidenceStep,
                                          kConfidenceStep)),
      cooldown_(Gtk::Adjustment::create(form_.cooldownMinutes, kCooldownMinimum, kCooldownMaximum,
                                        kConfidenceStep, kConfidenceStep)) {
  set_name("scanner-alert-form");
  set_size_request(kDialogWidth, -1);
  set_border_width(16);
  const auto language = common::ui::localizationsOf(scope_).language();
  pack_start(*titleLabel(tr(scope_, at::kFormTitle)), Gtk::PACK_SHRINK);
  auto* fields = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 10);

  symbol_.set_name("scanner-alert-form-symbol");
  for (const auto& symbol : form_.symbols) symbol_.append(symbol, symbol);
  // set_active_id returns false when no entry has that id.
  if (!symbol_.set_active_id(form_.symbol)) {
    // A coin the answer no longer lists is offered too, first.
    symbol_.prepend(form_.symbol, form_.symbol);
    symbol_.set_active_id(form_.symbol);
  }
  symbol_.signal_changed().connect([this] { form_.symbol = symbol_.get_active_id(); });
  timeframe_.set_name("scanner-alert-form-timeframe");
  timeframe_.append("", tr(scope_, at::kAnyTimeframe));
  for (const auto& timeframe : form_.timeframes) timeframe_.append(timeframe, timeframe);
  // The empty id is always in the list, so a failed selection means that the form does hold a
  // timeframe and it can be read directly. It is then added at the end and selected.
  if (!timeframe_.set_active_id(form_.timeframe.value_or(""))) {
    timeframe_.append(*form_.timeframe, *form_.timeframe);
    timeframe_.set_active_id(*form_.timeframe);
  }
  timeframe_.signal_changed().connect([this] {
    const std::string id = timeframe_.get_active_id();
    // The entry with the empty id stands for any timeframe and is stored as no value, the reverse
    // of the value_or above. The direction combo works the same way.
    form_.timeframe = id.empty() ? std::nullopt : std::optional<std::string>(id);
  });
  condition_.set_name("scanner-alert-form-condition");
  for (auto value : kScannerAlertConditions)
    condition_.append(std::string(value), scannerAlertConditionLabel(language, value));
  condition_.set_active_id(form_.condition);
  condition_.signal_changed().connect([this] { form_.condition = condition_.get_active_id(); });
  direction_.set_name("scanner-alert-form-direction");
  direction_.append("", tr(scope_, at::kAnyDirection));
  // The ids are the values stored in the form, while the user sees the bullish and bearish words.
  direction_.append("LONG", tr(scope_, at::kBullish));
  direction_.append("SHORT", tr(scope_, at::kBearish));
  direction_.set_active_id(form_.direction.value_or(""));
  direction_.signal_changed().connect([this] {
    const std::string id = direction_.get_active_id();
    form_.direction = id.empty() ? std::nullopt : std::optional<std::string>(id);
  });
  for (auto* scale : {&confidence_, &cooldown_}) {
    // The scales draw no number of their own; updateLabels writes it into the label above each
    // one.
    scale->set_draw_value(false);
    scale->set_digits(0);
    scale->set_hexpand(true);
  }
  confidence_.set_name("scanner-alert-form-confidence");
  cooldown_.set_name("scanner-alert-form-cooldown");
  confidence_.signal_value_changed().connect([this] {
    form_.minimumConfidence = snapToStep(confidence_.get_value(), 0, 100, kConfidenceStep);
    // A drag can stop between steps, so the handle is put back on the stored value. set_value
    // raises this signal again, and the comparison ends the repetition once scale and form agree.
    if (confidence_.get_value() != form_.minimumConfidence)
      confidence_.set_value(form_.minimumConfidence);
    updateLabels();
  });
  cooldown_.signal_value_changed().connect([this] {
    form_.cooldownMinutes =
        snapToStep(cooldown_.get_value(), kCooldownMinimum, kCooldownMaximum, kConfidenceStep);
    if (cooldown_.get_value() != form_.cooldownMinutes) cooldown_.set_value(form_.cooldownMinutes);
    updateLabels();
  });
  fields->pack_start(*field(at::kSymbol, symbol_), Gtk::PACK_SHRINK);
  fields->pack_start(*field(at::kTimeframe, timeframe_), Gtk::PACK_SHRINK);
  fields->pack_start(*field(at::kCondition, condition_), Gtk::PACK_SHRINK);
  fields->pack_start(*field(at::kDirection, direction_), Gtk::PACK_SHRINK);
  for (auto* label : {&confidenceLabel_, &cooldownLabel_}) label->set_xalign(0);
  fields->pack_start(confidenceLabel_, Gtk::PACK_SHRINK);
  fields->pack_start(confidence_, Gtk::PACK_SHRINK);
  fields->pack_start(cooldownLabel_, Gtk::PACK_SHRINK);
  fields->pack_start(cooldown_, Gtk::PACK_SHRINK);
  // No value signal has fired yet, so the labels need this first call to show the starting values.
  updateLabels();
  auto* scroller = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroller->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  scroller->set_propagate_natural_height(true);
  scroller->set_max_content_height(480);
  common::ui::addScrolled(*scroller, *fields);
  pack_start(*scroller, Gtk::PACK_EXPAND_WIDGET);

  auto* actions = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
  auto* cancel = Gtk::make_managed<Gtk::Button>(tr(scope_, at::kCancel));
  cancel->set_name("scanner-alert-form-cancel");
  cancel->signal_clicked().connect([this] { scope_.modals.close(); });
  auto* save = Gtk::make_managed<Gtk::Button>(tr(scope_, at::kSave));
  save->set_name("scanner-alert-form-save");
  save->get_style_context()->add_class("suggested-action");
  save->signal_clicked().connect([this] { this->save(); });
  actions->pack_end(*save, Gtk::PACK_SHRINK);
  actions->pack_end(*cancel, Gtk::PACK_SHRINK);
  pack_start(*actions, Gtk::PACK_SHRINK);
  show_all();
}

Gtk::Widget* ScannerAlertRuleFormView::field(const ::texts::TextRow& label,
                                             Gtk::ComboBox& control) {
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  auto* text = Gtk::make_managed<Gtk::Label>(tr(scope_, label));
  text->set_xalign(0);
  // Ties the label to its control, for mnemonic keys as well as for assistive tools.
  text->set_mnemonic_widget(control);
  common::ui::nameCombo(control, tr(scope_, label));
  box->pack_start(*text, Gtk::PACK_SHRINK);
  box->pack_start(control, Gtk::PACK_SHRINK);
  return box;
}

// Reads the rounded values from form_, so the handlers must store the new value before they call
// this. The label texts double as the scales' accessible names and so keep the current number in
// them.
void ScannerAlertRuleFormView::updateLabels() {
  const auto whole = [](double value) { return std::to_string(std::llround(value)); };
  confidenceLabel_.set_text(tr(scope_, at::kMinimumConfidence) + ": " +
                            whole(form_.minimumConfidence));
  cooldownLabel_.set_text(tr(scope_, at::kCooldown) + ": " + whole(form_.cooldownMinutes) + " " +
                          tr(scope_, at::kMinutes));
  confidence_.get_accessible()->set_name(confidenceLabel_.get_text());
  cooldown_.get_accessible()->set_name(cooldownLabel_.get_text());
}

void ScannerAlertRuleFormView::save() {
  // Ignores further clicks while a request is under way, so a double click creates one rule and
  // not two.
  if (saving_) return;
  saving_ = true;
  rules_->create(scannerAlertRuleBody(form_),
                 [this, alive = std::weak_ptr<char>(alive_)](platform::Result<void> done) {
                   // This check comes before any use of a member, since the form may have been
                   // closed while the request ran.
                   if (alive.expired()) return;
                   // Cleared for success and refusal alike, so that after a refusal the user can
                   // press Save again.
                   saving_ = false;
                   // A refusal keeps the form and its values.
                   if (done) scope_.modals.close(std::string("saved"));
                 });
}

}  // namespace scanner::ui
