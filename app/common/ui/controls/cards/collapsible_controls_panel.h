#pragma once
// A card's controls header: the full controls when there is room, otherwise one compact line
// (the quick-pick chips of its selectors and a tune button, or a bar with the title and a
// summary of the choices) that opens the full controls in a bottom sheet.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "common/lifetime_token.h"
#include "common/selector_options.h"
#include "common/ui/shell/modal_host.h"

namespace common::ui {

class CompactSelector;

class CollapsibleControlsPanel : public Gtk::Box {
 public:
  struct Config {
    std::string title;
    std::string summary;
    std::unique_ptr<Gtk::Widget> controls;
    std::unique_ptr<Gtk::Widget> trailing;  // optional
    std::function<void()> onOpen;           // replaces the panel's own sheet
    std::string toggleKey = "mobile-widget-controls-toggle";
    int collapseWidth = 600;
    int padding = 0;
    int maximumWidth = 0;  // the widest the controls stand, at the start; 0: as wide as given
    std::vector<SelectorOptions> selectors;
    ModalHost* modals = nullptr;  // where the sheet opens
  };

  explicit CollapsibleControlsPanel(Config config);
  ~CollapsibleControlsPanel() override;

  bool collapsed() const { return collapsed_; }
  void setSummary(const std::string& summary);
  // The quick selectors' values, set in place; the same selectors as made.
  void setSelectors(std::vector<SelectorOptions> selectors);
  void openControlsSheet();
  bool sheetOpen() const { return sheet_ != nullptr; }

 protected:
  void get_preferred_width_vfunc(int& minimum, int& natural) const override;
  void on_size_allocate(Gtk::Allocation& allocation) override;

 private:
  // The width the parent offers decides the mode, even when the controls take less of it.
  int available_ = 0;
  struct Sheet {
    Gtk::Label* summary = nullptr;  // in the sheet's header, follows the panel's summary
    Gtk::ScrolledWindow* body = nullptr;
  };
  void buildCompact();
  void applyMode(bool collapsed);
  void sheetClosed(const Sheet* sheet);

  Config config_;
  Gtk::Box full_{Gtk::ORIENTATION_HORIZONTAL, 0};
  Gtk::Box compact_{Gtk::ORIENTATION_HORIZONTAL, 0};
  Gtk::Label summaryLabel_;
  std::vector<CompactSelector*> chips_;  // the quick selectors, managed by compact_
  bool collapsed_ = false;
  std::unique_ptr<Sheet> sheet_;
  LifetimeToken lifetime_;
};

}  // namespace common::ui
