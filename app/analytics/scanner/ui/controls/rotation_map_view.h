#pragma once
// The Rotation Map view: one painted surface holding the coin labels, the time header and the
// grid of tiles, scrolled sideways by its own scroll bar (the card's rotation scroll) and up and
// down as a whole. The map is rebuilt only when the answer or the rows change; a repaint draws
// the exposed slots alone. A tile shows its details as a tooltip; a click, or Return on the
// slot the arrow keys reach, opens the coin's Signal Replay through the card. The surface's
// accessible name follows the focused tile.

#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "analytics/scanner/paint/rotation_map_painter.h"
#include "analytics/scanner/rotation/rotation_map_model.h"
#include "analytics/scanner/ui/scanner_intelligence_views.h"
#include "common/lifetime_token.h"

namespace scanner::ui {

class RotationMapCanvas : public Gtk::DrawingArea {
 public:
  RotationMapCanvas();

  void setModel(std::shared_ptr<const RotationMapModel> model, ::texts::Language language);
  const RotationMapModel& model() const { return *model_; }
  Glib::RefPtr<Gtk::Adjustment> horizontal() const { return horizontal_; }
  const paint::RotationMapGeometry& geometry() const { return geometry_; }
  std::optional<paint::RotationSlot> focusedSlot() const { return focus_; }
  void focusSlot(paint::RotationSlot slot);
  // Taps the cell of a slot (an empty slot does nothing).
  bool activateSlot(paint::RotationSlot slot);
  // Hears the symbol of a tapped cell.
  std::function<void(const std::string&)> onTap;

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
  void on_size_allocate(Gtk::Allocation& allocation) override;
  void get_preferred_width_vfunc(int& minimum, int& natural) const override;
  void get_preferred_height_vfunc(int& minimum, int& natural) const override;
  bool on_button_press_event(GdkEventButton* event) override;
  bool on_button_release_event(GdkEventButton* event) override;
  bool on_key_press_event(GdkEventKey* event) override;
  bool on_scroll_event(GdkEventScroll* event) override;
  bool on_focus_in_event(GdkEventFocus* event) override;
  bool on_focus_out_event(GdkEventFocus* event) override;

 private:
  void syncScroll();
  void moveFocus(long dRow, long dColumn);
  void announce();
  bool queryTooltip(int x, int y, bool keyboard, const Glib::RefPtr<Gtk::Tooltip>& tip);

  std::shared_ptr<const RotationMapModel> model_ = std::make_shared<RotationMapModel>();
  ::texts::Language language_ = ::texts::Language::English;
  paint::RotationMapGeometry geometry_;
  paint::RotationLabelCache labels_;
  Glib::RefPtr<Gtk::Adjustment> horizontal_ = Gtk::Adjustment::create(0, 0, 0);
  std::optional<paint::RotationSlot> focus_;
  std::optional<paint::RotationSlot> pressed_;
  Gtk::Label tooltipLabel_;
};

class RotationMapView : public IntelligenceViewWidget {
 public:
  explicit RotationMapView(ScannerViewContext context);
  ~RotationMapView() override;
  Gtk::Widget& widget() override { return root_; }
  void update() override;
  RotationMapCanvas& canvas() { return canvas_; }

 private:
  ScannerViewContext context_;
  Gtk::Stack root_;
  Gtk::Label empty_;
  Gtk::Box map_{Gtk::ORIENTATION_VERTICAL, 0};
  Gtk::ScrolledWindow vertical_;
  RotationMapCanvas canvas_;
  Gtk::Scrollbar scrollbar_;
  std::string shown_;
  common::LifetimeToken lifetime_;
};

}  // namespace scanner::ui
