#include "analytics/scanner/ui/scanner_intelligence_views.h"

#include <gtkmm/label.h>

namespace scanner::ui {
namespace {

class PlaceholderView : public IntelligenceViewWidget {
 public:
  explicit PlaceholderView(const char* name) : label_(name) { label_.set_name(name); }
  Gtk::Widget& widget() override { return label_; }
  void update() override {}

 private:
  Gtk::Label label_;
};

}  // namespace

// IntelligenceViewPtr deletes a view through this base, so the destructor has to be virtual.
IntelligenceViewWidget::~IntelligenceViewWidget() = default;

IntelligenceViewPtr makePlaceholderView(const char* name) {
  return std::make_unique<PlaceholderView>(name);
}

}  // namespace scanner::ui
