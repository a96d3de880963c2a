#include "analytics/forecast/ui/forecast_metric_table_view.h"

#include <algorithm>
#include <cmath>

namespace forecast::ui {
namespace {

void setColour(const Cairo::RefPtr<Cairo::Context>& cr, Argb colour, double opacity) {
  cr->set_source_rgba(((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                      (colour & 0xFF) / 255.0, ((colour >> 24) & 0xFF) / 255.0 * opacity);
}

Gtk::Label* cellLabel(const std::string& text, const ForecastCellLook& look, double pixels,
                      bool end) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_xalign(end ? 1 : 0);
  label->set_yalign(0.5);
  label->set_justify(end ? Gtk::JUSTIFY_RIGHT : Gtk::JUSTIFY_LEFT);
  label->set_line_wrap(true);
  label->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  label->set_margin_start(static_cast<int>(kForecastCellPaddingX));
  label->set_margin_end(static_cast<int>(kForecastCellPaddingX));
  label->set_margin_top(static_cast<int>(kForecastCellPaddingY));
  label->set_margin_bottom(static_cast<int>(kForecastCellPaddingY));
  styleLabel(*label, look.colour, look.weight, pixels);
  return label;
}

}  // namespace

ForecastMetricTableView::ForecastMetricTableView(ForecastMetricTable table,
                                                 const ForecastTheme& theme, double scale,
                                                 double fontPixels, ForecastViewMemory* memory,
                                                 double initialWidth)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0),
      table_(std::move(table)),
      rows_(forecastTableRows(table_)),
      theme_(theme),
      scale_(scale),
      fontPixels_(fontPixels),
      memory_(memory) {
  const std::string& key = table_.key;
  set_name("forecast-table:" + key);
  labels_.set_name("forecast-table:" + key + ":metrics");
  values_.set_name("forecast-table:" + key + ":values");
  scroll_.set_name("forecast-scroll:" + key);
  scroll_.get_hscrollbar()->set_name("forecast-table:" + key + ":horizontal-scroll");
  scroll_.get_hscrollbar()->get_accessible()->set_name("forecast-table:" + key +
                                                       ":horizontal-scroll");
  scroll_.set_overlay_scrolling(false);
  scroll_.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_NEVER);
  scroll_.set_hexpand(true);
  scroll_.set_propagate_natural_height(true);
  scroll_.add(values_);
  pack_start(labels_, Gtk::PACK_SHRINK);
  pack_start(scroll_, Gtk::PACK_EXPAND_WIDGET);

  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const auto& row = rows_[r];
    const bool heading = forecastRowIsHeading(row, r);
    auto* label =
        cellLabel(row.label, forecastCellLook(nullptr, heading, theme_), fontPixels_, false);
    labels_.attach(*label, 0, static_cast<int>(r));
    labelCells_.push_back(label);
    std::vector<Gtk::Label*> cells;
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
      const auto& cell = row.cells[c];
      auto* value =
          cellLabel(cell.text, forecastCellLook(&cell, heading, theme_), fontPixels_, true);
      if (cell.key) value->set_name(*cell.key);
      if (const auto name = forecastCellAccessibleLabel(row, cell, r))
        value->get_accessible()->set_name(*name);
      values_.attach(*value, static_cast<int>(c), static_cast<int>(r));
      cells.push_back(value);
    }
    valueCells_.push_back(std::move(cells));
  }
  labels_.signal_draw().connect(
      [this](const Cairo::RefPtr<Cairo::Context>& cr) { return paintRows(cr, labels_); }, false);
  values_.signal_draw().connect(
      [this](const Cairo::RefPtr<Cairo::Context>& cr) { return paintRows(cr, values_); }, false);

  // Sideways by keyboard: a value view that scrolls takes the focus and moves by a column;
  // one that fits is no stop of the Tab chain.
  scroll_.get_accessible()->set_name(table_.key);
  scroll_.add_events(Gdk::KEY_PRESS_MASK | Gdk::BUTTON_PRESS_MASK);
  // A click into the values gives them the keys, as a click into any list does.
  scroll_.signal_button_press_event().connect(
      [this](GdkEventButton*) {
        scroll_.grab_focus();
        return false;
      },
      false);
  scroll_.signal_key_press_event().connect([this](GdkEventKey* e) { return onKey(e); }, false);
  scroll_.get_hadjustment()->signal_value_changed().connect([this] {
    if (memory_ && restored_)
      memory_->scrolled[table_.key] = scroll_.get_hadjustment()->get_value();
  });
  layoutFor(initialWidth);
}

ForecastMetricTableView::~ForecastMetricTableView() { relayout_.disconnect(); }

double ForecastMetricTableView::measure(const std::string& text, int weight, double width) {
  if (!measuring_) {
    measuring_ = create_pango_layout("");
    measuring_->set_wrap(Pango::WRAP_WORD_CHAR);
  }
  Pango::FontDescription font = get_style_context()->get_font();
  font.set_absolute_size(fontPixels_ * PANGO_SCALE);
  font.set_weight(static_cast<Pango::Weight>(weight));
  measuring_->set_font_description(font);
  measuring_->set_width(static_cast<int>(std::max(1.0, width) * PANGO_SCALE));
  measuring_->set_text(text);
  int w = 0;
  int h = 0;
  measuring_->get_pixel_size(w, h);
  return h;
}

void ForecastMetricTableView::layoutFor(double width) {
  if (width <= 1 || std::abs(width - laidOutWidth_) <= 0.5) return;
  laidOutWidth_ = width;
  const int n = static_cast<int>(table_.columnHeaders.size());
  columns_ = forecastTableColumns(width, n, scale_);
  heights_.assign(rows_.size(), 0);
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const auto& row = rows_[r];
    const bool heading = forecastRowIsHeading(row, r);
    const double labelHeight = measure(row.label, forecastCellLook(nullptr, heading, theme_).weight,
                                       columns_.label - 2 * kForecastCellPaddingX);
    std::vector<double> cellHeights;
    for (const auto& cell : row.cells)
      cellHeights.push_back(measure(cell.text, forecastCellLook(&cell, heading, theme_).weight,
                                    columns_.column - 2 * kForecastCellPaddingX));
    heights_[r] = forecastRowHeight(labelHeight, cellHeights);
  }
  const auto inner = [](double total, double padding) {
    return std::max(1, static_cast<int>(std::floor(total - 2 * padding)));
  };
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const int h = inner(heights_[r], kForecastCellPaddingY);
    labelCells_[r]->set_size_request(inner(columns_.label, kForecastCellPaddingX), h);
    for (auto* cell : valueCells_[r])
      cell->set_size_request(inner(columns_.column, kForecastCellPaddingX), h);
  }
  labels_.set_size_request(static_cast<int>(columns_.label), -1);
  scroll_.set_policy(columns_.scrolls ? Gtk::POLICY_ALWAYS : Gtk::POLICY_NEVER, Gtk::POLICY_NEVER);
  values_.set_margin_bottom(columns_.scrolls ? static_cast<int>(kForecastScrollbarRoom) : 0);
  scroll_.set_min_content_width(columns_.scrolls ? 1 : -1);
  if (!restored_ && memory_) {
    restored_ = true;
    if (const auto it = memory_->scrolled.find(table_.key); it != memory_->scrolled.end()) {
      auto adjustment = scroll_.get_hadjustment();
      const double value = it->second;
      Glib::signal_idle().connect_once([adjustment, value] { adjustment->set_value(value); });
    }
  }
  restored_ = true;
}

void ForecastMetricTableView::on_size_allocate(Gtk::Allocation& allocation) {
  Gtk::Box::on_size_allocate(allocation);
  const double width = allocation.get_width();
  if (std::abs(width - laidOutWidth_) > 0.5 && !relayout_.connected())
    relayout_ = Glib::signal_idle().connect([this, width] {
      layoutFor(width);
      return false;
    });
}

bool ForecastMetricTableView::paintRows(const Cairo::RefPtr<Cairo::Context>& cr,
                                        Gtk::Widget& grid) {
  const double width = grid.get_allocated_width();
  double y = 0;
  for (std::size_t r = 0; r < rows_.size() && r < heights_.size(); ++r) {
    const double tint = forecastRowTint(r, forecastRowIsHeading(rows_[r], r));
    if (tint > 0) {
      setColour(cr, theme_.primary, tint);
      cr->rectangle(0, y, width, heights_[r]);
      cr->fill();
    }
    y += heights_[r];
    if (r + 1 < rows_.size()) {
      setColour(cr, theme_.outline, 0.5);
      cr->rectangle(0, y - 1, width, 1);
      cr->fill();
    }
  }
  return false;
}

bool ForecastMetricTableView::onKey(GdkEventKey* event) {
  auto adjustment = scroll_.get_hadjustment();
  const double step = std::max(1.0, columns_.column);
  double value = adjustment->get_value();
  switch (event->keyval) {
    case GDK_KEY_Left:
      value -= step;
      break;
    case GDK_KEY_Right:
      value += step;
      break;
    case GDK_KEY_Home:
      value = adjustment->get_lower();
      break;
    case GDK_KEY_End:
      value = adjustment->get_upper();
      break;
    default:
      return false;
  }
  adjustment->set_value(std::clamp(value, adjustment->get_lower(),
                                   adjustment->get_upper() - adjustment->get_page_size()));
  return true;
}

}  // namespace forecast::ui
