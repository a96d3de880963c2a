#include "dashboard/ui/navigation/coin_picker_sheet.h"

#include <memory>
#include <vector>

#include "common/ui/controls/accessible_names.h"
#include "common/ui/controls/showing_viewport.h"
#include "dashboard/coin_picker_model.h"
#include "dashboard/home_texts.h"

namespace dashboard::ui {
namespace {

namespace ht = home_texts;

// The sheet's content; it lives while the modal host holds it.
class CoinPickerContent : public Gtk::Box {
 public:
  CoinPickerContent(common::ui::AppScope& scope, cards::LinkedCoinService& linked,
                    const common::SelectorOptions& options)
      : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 8), scope_(scope), linked_(linked) {
    set_name("coin-picker");
    set_border_width(12);
    set_size_request(420, -1);
    selected_ = options.selected.value_or("");
    for (const auto& choice : options.choices)
      options_.push_back({choice.value, choice.label, choice.enabled});
    const auto& texts = common::ui::localizationsOf(scope_);
    search_.set_name("coin-picker-search");
    search_.set_placeholder_text(std::string(texts.text(ht::kSearchCoin)));
    search_.set_icon_from_icon_name("system-search-symbolic", Gtk::ENTRY_ICON_PRIMARY);
    common::ui::markEntryIconsDecorative(search_);
    search_.set_input_purpose(Gtk::INPUT_PURPOSE_FREE_FORM);
    search_.get_accessible()->set_name(std::string(texts.text(ht::kSearchCoin)));
    search_.signal_changed().connect([this] { renderList(); });
    search_.signal_activate().connect([this] {
      if (auto value = coinPickerSubmit(options_, search_.get_text().raw()))
        scope_.modals.close(*value);
    });
    pack_start(search_, Gtk::PACK_SHRINK);

    auto* linkRow = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    auto* icon = Gtk::make_managed<Gtk::Image>();
    icon->set_from_icon_name("insert-link-symbolic", Gtk::ICON_SIZE_BUTTON);
    linkRow->pack_start(*icon, Gtk::PACK_SHRINK);
    auto* titles = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
    auto* title = Gtk::make_managed<Gtk::Label>(std::string(texts.text(ht::kLinkCoin)));
    title->set_xalign(0);
    auto* subtitle = Gtk::make_managed<Gtk::Label>(std::string(texts.text(ht::kLinkCoinSubtitle)));
    subtitle->set_xalign(0);
    subtitle->set_line_wrap(true);
    subtitle->get_style_context()->add_class("dim-label");
    titles->pack_start(*title, Gtk::PACK_SHRINK);
    titles->pack_start(*subtitle, Gtk::PACK_SHRINK);
    linkRow->pack_start(*titles, Gtk::PACK_EXPAND_WIDGET);
    link_.set_name("coin-picker-link");
    link_.set_valign(Gtk::ALIGN_CENTER);
    link_.get_accessible()->set_name(std::string(texts.text(ht::kLinkCoin)));
    link_.set_active(linked_.linkingOn());
    link_.property_active().signal_changed().connect([this] {
      if (link_.get_active() == linked_.linkingOn()) return;
      linked_.setLinkedCoinEnabled(link_.get_active(), selected_);
    });
    linkRow->pack_start(link_, Gtk::PACK_SHRINK);
    pack_start(*linkRow, Gtk::PACK_SHRINK);
    pack_start(*Gtk::make_managed<Gtk::Separator>(), Gtk::PACK_SHRINK);

    scroll_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    scroll_.set_propagate_natural_height(true);
    scroll_.set_max_content_height(420);
    common::ui::addScrolled(scroll_, holder_);
    pack_start(scroll_, Gtk::PACK_EXPAND_WIDGET);
    changes_ = linked_.observe([this] {
      link_.set_active(linked_.linkingOn());
      // A pick changes the linked coin from inside the chosen row's own handler: the rows are
      // built again on the next turn, never under it.
      if (!pendingList_.connected())
        pendingList_ = Glib::signal_idle().connect([this] {
          renderList();
          return false;
        });
    });
    renderList();
    show_all();
    // After the modal host has placed its own focus: a long list starts in the search field, a
    // short one on its first coin.
    signal_map().connect([this] {
      Glib::signal_idle().connect_once(sigc::mem_fun(*this, &CoinPickerContent::placeFocus));
    });
  }

  ~CoinPickerContent() override { pendingList_.disconnect(); }

 private:
  void placeFocus() {
    if (options_.size() > kCoinPickerFocusThreshold) {
      search_.grab_focus();
      return;
    }
    for (auto* child : list_ ? list_->get_children() : std::vector<Gtk::Widget*>{}) {
      if (auto* row = dynamic_cast<Gtk::Button*>(child); row && row->get_sensitive()) {
        row->grab_focus();
        return;
      }
    }
  }

  void renderList() {
    if (list_) holder_.remove(*list_);
    list_ = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    const auto& texts = common::ui::localizationsOf(scope_);
    for (const auto& row :
         coinPickerRows(options_, selected_, linked_.recentCoins(), search_.get_text().raw())) {
      using Kind = CoinPickerRow::Kind;
      if (row.kind == Kind::RecentCaption || row.kind == Kind::AllCaption ||
          row.kind == Kind::NoMatch) {
        const auto& text = row.kind == Kind::RecentCaption ? ht::kRecent
                           : row.kind == Kind::AllCaption  ? ht::kAllCoins
                                                           : ht::kNoCoinMatches;
        auto* caption = Gtk::make_managed<Gtk::Label>(std::string(texts.text(text)));
        caption->set_xalign(0);
        caption->set_margin_top(row.kind == Kind::NoMatch ? 16 : 8);
        caption->set_margin_start(row.kind == Kind::NoMatch ? 16 : 4);
        caption->get_style_context()->add_class("dim-label");
        list_->pack_start(*caption, Gtk::PACK_SHRINK);
        continue;
      }
      auto* button = Gtk::make_managed<Gtk::Button>();
      button->set_name(row.key());
      button->set_relief(Gtk::RELIEF_NONE);
      auto* inside = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
      auto* label = Gtk::make_managed<Gtk::Label>(row.option->label);
      label->set_xalign(0);
      inside->pack_start(*label, Gtk::PACK_SHRINK);
      if (row.selected) {
        auto* check = Gtk::make_managed<Gtk::Image>();
        check->set_from_icon_name("object-select-symbolic", Gtk::ICON_SIZE_BUTTON);
        inside->pack_start(*check, Gtk::PACK_SHRINK);
      }
      button->add(*inside);
      button->get_accessible()->set_name(row.option->label);
      button->set_sensitive(row.option->enabled);
      button->signal_clicked().connect(
          [this, value = row.option->value] { scope_.modals.close(value); });
      list_->pack_start(*button, Gtk::PACK_SHRINK);
    }
    holder_.pack_start(*list_, Gtk::PACK_SHRINK);
    list_->show_all();
  }

  common::ui::AppScope& scope_;
  cards::LinkedCoinService& linked_;
  std::vector<CoinOption> options_;
  std::string selected_;
  Gtk::Entry search_;
  Gtk::Switch link_;
  Gtk::ScrolledWindow scroll_;
  Gtk::Box holder_{Gtk::ORIENTATION_VERTICAL, 0};
  std::unique_ptr<Gtk::Box> list_;
  common::Subscription changes_;
  sigc::connection pendingList_;
};

}  // namespace

void showCoinPicker(common::ui::AppScope& scope, cards::LinkedCoinService& linked,
                    const common::SelectorOptions& options,
                    std::function<void(std::optional<std::string>)> done) {
  scope.modals.present(common::ui::ModalKind::BottomSheet,
                       std::make_unique<CoinPickerContent>(scope, linked, options),
                       [done = std::move(done)](std::optional<std::string> value) {
                         if (done) done(std::move(value));
                       });
}

}  // namespace dashboard::ui
