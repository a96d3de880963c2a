/*
 * Keeps two forms of a card's controls in one box, full_ and compact_, with one visible at a time.
 * Each allocation records the width offered, and a crossing of collapseWidth switches the form in
 * an idle callback through applyMode(). The compact form's button opens the full controls in a
 * bottom sheet; the same widget is moved there and back, never copied, and config_ owns it
 * throughout. sheet_ exists just while the panel's own sheet is open, and it guards against a
 * second opening.
 */
#include "common/ui/controls/cards/collapsible_controls_panel.h"

#include <algorithm>

#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/showing_viewport.h"
#include "common/ui/pickers/compact_selector.h"

namespace common::ui {
namespace {

constexpr char kLineCss[] =
    "* { background-color: alpha(@vantyr_surface, 0.45); border-radius: 8px; padding: 4px 6px; }";
constexpr char kBarCss[] =
    "* { background-color: alpha(@vantyr_surface, 0.45); border-radius: 8px; padding: 0 10px; "
    "background-image: none; border: none; }";

// The pixel size overrides the button size named with the icon. The image is managed, so the
// container it is added to takes charge of it.
Gtk::Image* icon(const char* name, int size) {
  auto* image = Gtk::manage(new Gtk::Image());
  image->set_from_icon_name(name, Gtk::ICON_SIZE_BUTTON);
  image->set_pixel_size(size);
  return image;
}

}  // namespace

CollapsibleControlsPanel::CollapsibleControlsPanel(Config config)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0), config_(std::move(config)) {
  set_name("collapsible-controls-panel");
  full_.set_name("collapsible-controls-full");
  compact_.set_name("collapsible-controls-compact");
  compact_.set_border_width(std::max(0, config_.padding));
  // Packing gives full_ no ownership: the controls stay with the unique_ptr in config_, which is
  // what lets them change parents later.
  if (config_.controls) full_.pack_start(*config_.controls, Gtk::PACK_EXPAND_WIDGET);
  buildCompact();
  pack_start(full_, Gtk::PACK_SHRINK);
  pack_start(compact_, Gtk::PACK_SHRINK);
  full_.show_all();
  compact_.show_all();
  // Set after both were shown with their contents. From here a show_all() on the panel leaves the
  // two alone, and applyMode() alone decides which is visible.
  full_.set_no_show_all(true);
  compact_.set_no_show_all(true);
  applyMode(false);
}

CollapsibleControlsPanel::~CollapsibleControlsPanel() {
  // The sheet may outlive the panel for a moment: take the controls back out of it first.
  if (sheet_ && config_.controls && config_.controls->get_parent()) {
    config_.controls->get_parent()->remove(*config_.controls);
  }
}

// Builds one of two forms, chosen once by whether there are selectors: a line of chips with a
// small tune button, or a single wide button. Both open the sheet through the same handler, and
// the trailing widget, if given, goes into whichever is built.
void CollapsibleControlsPanel::buildCompact() {
  auto* tune = Gtk::manage(new Gtk::Button());
  tune->set_name(config_.toggleKey);
  tune->set_tooltip_text(config_.title);
  // An icon alone says its icon's name aloud, not what it opens.
  if (auto accessible = tune->get_accessible()) accessible->set_name(config_.title);
  tune->signal_clicked().connect([this] { openControlsSheet(); });
  if (!config_.selectors.empty()) {
    auto* line = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4));
    setWidgetCss(*line, kLineCss);
    auto* scroller = Gtk::manage(new Gtk::ScrolledWindow());
    scroller->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
    // With vertical scrolling off, the line has to be as tall as the chips; only their width may
    // overflow and scroll.
    scroller->set_propagate_natural_height(true);
    auto* chips = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    for (const auto& options : config_.selectors) {
      // The chips are kept in selector order, because setSelectors() matches them by index.
      chips_.push_back(Gtk::manage(new CompactSelector(options, 36)));
      chips->pack_start(*chips_.back(), Gtk::PACK_SHRINK);
    }
    common::ui::addScrolled(*scroller, *chips);
    line->pack_start(*scroller, Gtk::PACK_EXPAND_WIDGET);
    if (config_.trailing) line->pack_start(*config_.trailing, Gtk::PACK_SHRINK);
    tune->set_image(*icon("preferences-system-symbolic", 18));
    tune->set_relief(Gtk::RELIEF_NONE);
    line->pack_start(*tune, Gtk::PACK_SHRINK);
    compact_.pack_start(*line, Gtk::PACK_EXPAND_WIDGET);
    return;
  }
  // No selectors: the whole bar is the button, titled and summed up.
  setWidgetCss(*tune, kBarCss);
  // A width of -1 leaves the width to the contents; only the height has a floor of 40.
  tune->set_size_request(-1, 40);
  auto* bar = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
  bar->pack_start(*icon("preferences-system-symbolic", 18), Gtk::PACK_SHRINK);
  auto* title = Gtk::manage(new Gtk::Label(config_.title));
  title->set_name("collapsible-controls-title");
  title->set_ellipsize(Pango::ELLIPSIZE_END);
  title->set_margin_start(7);
  bar->pack_start(*title, Gtk::PACK_SHRINK);
  summaryLabel_.set_name("collapsible-controls-summary");
  summaryLabel_.set_text(config_.summary);
  summaryLabel_.set_ellipsize(Pango::ELLIPSIZE_END);
  summaryLabel_.set_xalign(1);
  summaryLabel_.set_margin_start(10);
  summaryLabel_.set_margin_end(4);
  summaryLabel_.get_style_context()->add_class("dim-label");
  // The summary takes the space left over and, with its xalign of 1, sits against the trailing
  // end. It is the part that shortens when the bar is tight.
  bar->pack_start(summaryLabel_, Gtk::PACK_EXPAND_WIDGET);
  if (config_.trailing) {
    config_.trailing->set_margin_end(2);
    bar->pack_start(*config_.trailing, Gtk::PACK_SHRINK);
  }
  bar->pack_start(*icon("go-up-symbolic", 20), Gtk::PACK_SHRINK);
  tune->add(*bar);
  compact_.pack_start(*tune, Gtk::PACK_EXPAND_WIDGET);
}

void CollapsibleControlsPanel::get_preferred_width_vfunc(int& minimum, int& natural) const {
  // The panel may be given less than its full controls need: it then folds them.
  int fullMin = 0, fullNat = 0, compactMin = 0, compactNat = 0;
  full_.get_preferred_width(fullMin, fullNat);
  compact_.get_preferred_width(compactMin, compactNat);
  // The smaller minimum is reported while open, since a parent that honoured the full controls'
  // minimum might never offer a width small enough to fold them. If the two measure 500 and 120,
  // the open panel asks for at least 120.
  minimum = collapsed_ ? compactMin : std::min(fullMin, compactMin);
  natural = std::max(fullNat, compactNat);
  // The cap yields to the minimum, as a natural width below it would be invalid. With a cap of
  // 400, a minimum of 120 and a natural width of 700 give 400, but a minimum of 450 gives 450.
  if (config_.maximumWidth > 0)
    natural = std::max(minimum, std::min(natural, config_.maximumWidth));
}

void CollapsibleControlsPanel::on_size_allocate(Gtk::Allocation& allocation) {
  // Taken before the cap below narrows the allocation; otherwise a maximumWidth under
  // collapseWidth would keep the panel folded at any width. The comparison is strict, so with the
  // default of 600 a width of 600 stays full and 599 folds.
  available_ = allocation.get_width();
  const bool collapse = available_ < config_.collapseWidth;
  if (collapse != collapsed_) {
    // Switching children asks for a new layout: do it once this one is done.
    Glib::signal_idle().connect_once(
        sigc::track_obj([this] { applyMode(available_ < config_.collapseWidth); }, *this));
  }
  if (config_.maximumWidth > 0 && allocation.get_width() > config_.maximumWidth) {
    // Right to left, the start is the right edge, so the box moves by the width it gives up: at x
    // 0 with 900 offered and a cap of 600, it stands at x 300.
    if (get_direction() == Gtk::TEXT_DIR_RTL)
      allocation.set_x(allocation.get_x() + allocation.get_width() - config_.maximumWidth);
    allocation.set_width(config_.maximumWidth);
  }
  Gtk::Box::on_size_allocate(allocation);
}

void CollapsibleControlsPanel::applyMode(bool collapsed) {
  collapsed_ = collapsed;
  full_.set_visible(!collapsed);
  compact_.set_visible(collapsed);
}

// The text is stored as well as shown, because the next sheet to open reads it from config_. An
// open sheet has its own label, which is updated here too.
void CollapsibleControlsPanel::setSummary(const std::string& summary) {
  config_.summary = summary;
  summaryLabel_.set_text(summary);
  if (sheet_ && sheet_->summary) sheet_->summary->set_text(summary);
}

// Values are paired with the chips by position and no chip is added or removed, so the order must
// be the one given at construction. The chips are updated before the vector is moved into config_.
void CollapsibleControlsPanel::setSelectors(std::vector<SelectorOptions> selectors) {
  for (std::size_t i = 0; i < chips_.size() && i < selectors.size(); ++i)
    chips_[i]->chip().setOptions(selectors[i]);
  config_.selectors = std::move(selectors);
}

// With onOpen set, the caller takes over entirely: the controls stay in full_ and sheetOpen()
// remains false. Otherwise nothing happens without a modal host or controls, or while a sheet is
// already open.
void CollapsibleControlsPanel::openControlsSheet() {
  if (config_.onOpen) {
    config_.onOpen();
    return;
  }
  if (!config_.modals || !config_.controls || sheet_) return;
  auto sheet = std::make_unique<Sheet>();
  auto content = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  content->set_name("controls-sheet");
  content->get_style_context()->add_class(kControlsSheetClass);
  auto* header = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 8));
  header->set_margin_start(16);
  header->set_margin_end(16);
  header->set_margin_bottom(8);
  header->pack_start(*icon("preferences-system-symbolic", 20), Gtk::PACK_SHRINK);
  auto* words = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
  auto* title = Gtk::manage(new Gtk::Label());
  // The title is escaped because set_markup() parses it; a bare "&" or "<" would break the markup.
  title->set_markup("<b>" + Glib::Markup::escape_text(config_.title) + "</b>");
  title->set_xalign(0);
  sheet->summary = Gtk::manage(new Gtk::Label(config_.summary));
  sheet->summary->set_name("controls-sheet-summary");
  sheet->summary->set_ellipsize(Pango::ELLIPSIZE_END);
  sheet->summary->set_xalign(0);
  sheet->summary->get_style_context()->add_class("dim-label");
  words->pack_start(*title, Gtk::PACK_SHRINK);
  words->pack_start(*sheet->summary, Gtk::PACK_SHRINK);
  header->pack_start(*words, Gtk::PACK_EXPAND_WIDGET);
  content->pack_start(*header, Gtk::PACK_SHRINK);
  sheet->body = Gtk::manage(new Gtk::ScrolledWindow());
  sheet->body->set_name("controls-sheet-body");
  sheet->body->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  sheet->body->set_propagate_natural_height(true);
  sheet->body->set_margin_bottom(16);
  if (auto* top = get_toplevel(); top && top->get_is_toplevel()) {
    // The body grows with its contents up to 85% of the window's height, then scrolls: 680 in a
    // window 800 high. Without a window no limit is set.
    sheet->body->set_max_content_height(static_cast<int>(top->get_allocated_height() * 0.85));
  }
  // The full controls move into the sheet while it is open and come back when it closes.
  full_.remove(*config_.controls);
  common::ui::addScrolled(*sheet->body, *config_.controls);
  content->pack_start(*sheet->body, Gtk::PACK_EXPAND_WIDGET);
  content->show_all();
  // Serves only as a mark of this opening. It is compared in sheetClosed() and never dereferenced,
  // so it may outlast its Sheet.
  const Sheet* opened = sheet.get();
  sheet_ = std::move(sheet);
  config_.modals->present(ModalKind::BottomSheet, std::move(content),
                          [this, alive = lifetime_.watch(), opened](std::optional<std::string>) {
                            if (!alive.expired()) sheetClosed(opened);
                          });
}

void CollapsibleControlsPanel::sheetClosed(const Sheet* sheet) {
  if (sheet_.get() != sheet) return;  // an older opening: nothing of it is kept
  // The direct parent is asked for, as addScrolled() may have put a viewport between the controls
  // and the sheet's body.
  if (auto* parent = config_.controls->get_parent()) parent->remove(*config_.controls);
  full_.pack_start(*config_.controls, Gtk::PACK_EXPAND_WIDGET);
  // Allows the next opening and drops the label pointer that setSummary() would otherwise still
  // write to.
  sheet_.reset();
}

}  // namespace common::ui
