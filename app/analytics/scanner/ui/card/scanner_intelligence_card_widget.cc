/*
 * Shows one ScannerIntelligenceCard and passes the member's choices back to it. Data runs in a
 * loop: a call changes the card, its observer queues an idle turn, and redraw() rebuilds the
 * header if needed, chooses toolbar or caption, and lets updateBody() pick the page. The toolbar,
 * status line, legend and views read the card through context(), so card_ must outlive them.
 * Callbacks that can arrive late carry a weak token from lifetime_ and test it before touching the
 * widget. The two exports take their file name from the state at the moment they are asked for,
 * then finish asynchronously.
 */
#include "analytics/scanner/ui/card/scanner_intelligence_card_widget.h"

#include <atomic>

#include "analytics/scanner/export/export_texts.h"
#include "analytics/scanner/export/scanner_export.h"
#include "analytics/scanner/rotation/intelligence_legend.h"
#include "analytics/scanner/ui/card/card_texts.h"
#include "analytics/scanner/ui/card/scanner_alert_rules_dialog.h"
#include "cards/card_frame_rules.h"
#include "cards/ui/busy_indicator.h"
#include "cards/ui/card_header_row.h"
#include "cards/ui/card_rebuild.h"
#include "cards/ui/dashboard_row_frame.h"
#include "chart/ui/chart_capture.h"
#include "common/debug_log.h"
#include "common/json_fields.h"
#include "common/ui/shell/layout_context.h"

namespace scanner::ui {
namespace {

namespace ct = card_texts;
// The underscore form is the id for the guide and layout lookups and the shared header names; the
// hyphen form below prefixes this widget's own names and its capture key. They are not
// interchangeable.
constexpr char kCardId[] = "scanner_intelligence";
constexpr char kKey[] = "scanner-intelligence";
// Minimum height shared by the "progress" and "building" pages, so that moving from one to the
// other does not make the card jump.
constexpr int kProgressHeight = 180;

// Gives each widget its own key: the first gets "scanner-intelligence-capture:1", the next ":2".
// Two cards alive at once therefore never share a capture boundary.
std::string nextCaptureKey() {
  static std::atomic<int> made{0};
  return std::string(kKey) + "-capture:" + std::to_string(++made);
}

// Alignment is set on the child because the pages pack it with expand, which would otherwise
// stretch it over the whole page. Returns the same pointer, so the call can sit inside pack_start.
Gtk::Widget* centred(Gtk::Widget* child) {
  child->set_halign(Gtk::ALIGN_CENTER);
  child->set_valign(Gtk::ALIGN_CENTER);
  return child;
}

std::int64_t millisecondsOf(std::chrono::system_clock::time_point time) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

}  // namespace

// Builds the fixed widget tree first and starts the card last, so that a change raised while it
// starts finds the parts redraw() works on. The feed and the current view are not made here;
// updateBody() makes them when they are first needed.
ScannerIntelligenceCardWidget::ScannerIntelligenceCardWidget(
    common::ui::AppScope& scope, cards::CardServices services,
    std::unique_ptr<ScannerIntelligenceCard> card, ScannerSaveFile saveFile)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scope_(scope),
      services_(services),
      card_(std::move(card)),
      saveFile_(std::move(saveFile)),
      captureKey_(nextCaptureKey()) {
  set_name(std::string(kKey) + "-card");
  const bool framed = card_->host().framed;
  // Only an unframed host gets a header of its own. With a framed one headerHolder_ stays null,
  // and redraw() and on_size_allocate() use that as the test for "no header here".
  if (!framed) {
    headerHolder_ = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    headerHolder_->set_margin_bottom(8);
    pack_start(*headerHolder_, Gtk::PACK_SHRINK);
  }
  // The capture area, on the theme's background so that an image has one.
  boundary_.set_name(std::string(kKey) + "-capture");
  boundary_.get_style_context()->add_class("background");
  // An event box paints its background only with a window of its own, so the style class above
  // depends on this.
  boundary_.set_visible_window(true);
  boundary_.add(inside_);
  pack_start(boundary_, Gtk::PACK_EXPAND_WIDGET);
  boundaryMark_ = std::make_unique<chart::ui::CaptureBoundary>(captureKey_, boundary_);

  toolbar_ = makeIntelligenceToolbar(context());
  caption_ = makeIntelligenceExportCaption(context());
  statusLine_ = makeIntelligenceStatusLine(context());
  legendStrip_ = makeIntelligenceLegendStrip(context());
  auto toolbarBox = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  toolbarBox->pack_start(toolbar_->widget(), Gtk::PACK_SHRINK);
  toolbarFrame_ = std::make_unique<cards::ui::DashboardRowFrame>(std::move(toolbarBox));
  toolbarSlot_.pack_start(*toolbarFrame_, Gtk::PACK_SHRINK);
  // Toolbar and caption share one slot, and redraw() shows one of the two. The caption thus
  // appears in the image without shifting what lies below the slot to another place in the tree.
  toolbarSlot_.pack_start(caption_->widget(), Gtk::PACK_SHRINK);
  inside_.pack_start(toolbarSlot_, Gtk::PACK_SHRINK);
  inside_.pack_start(statusLine_->widget(), Gtk::PACK_SHRINK);
  inside_.pack_start(legendStrip_->widget(), Gtk::PACK_SHRINK);
  gap_.set_size_request(-1, 8);
  inside_.pack_start(gap_, Gtk::PACK_SHRINK);

  auto* spinner = cards::ui::busyIndicator(std::string(kKey) + "-progress", 24);
  auto* progress = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  progress->set_size_request(-1, kProgressHeight);
  progress->pack_start(*centred(spinner), Gtk::PACK_EXPAND_WIDGET);
  const auto& texts = common::ui::localizationsOf(scope_);
  auto* building = Gtk::make_managed<Gtk::Label>(std::string(texts.text(ct::kBuilding)));
  building->set_name(std::string(kKey) + "-building");
  building->set_line_wrap(true);
  building->set_justify(Gtk::JUSTIFY_CENTER);
  building->get_style_context()->add_class("dim-label");
  auto* buildingBox = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  buildingBox->set_size_request(-1, kProgressHeight);
  buildingBox->pack_start(*centred(building), Gtk::PACK_EXPAND_WIDGET);
  viewBody_.add(*progress, "progress");
  viewBody_.add(*buildingBox, "building");
  // A blank page to stand on while the feed is shown, so that no view stays the visible child of
  // the hidden stack.
  viewBody_.add(*Gtk::make_managed<Gtk::Box>(), "empty");
  viewBody_.add(viewHolder_, "view");
  // The stack takes the height of the visible page instead of the tallest one. A tall view would
  // otherwise leave empty space under the progress sign.
  viewBody_.set_vhomogeneous(false);
  viewBody_.set_transition_type(Gtk::STACK_TRANSITION_TYPE_NONE);
  viewBody_.set_name(std::string(kKey) + "-view-body");
  body_.set_name(std::string(kKey) + "-body");
  body_.add(viewBody_, "views");
  body_.set_vhomogeneous(false);
  body_.set_transition_type(Gtk::STACK_TRANSITION_TYPE_NONE);
  inside_.pack_start(body_, Gtk::PACK_EXPAND_WIDGET);

  // Subscribed before the card is started, so that changes made during its start are noticed too.
  changes_ = card_->observe([this] { scheduleRedraw(); });
  // Must come before redraw(): it makes everything visible, including the caption and toolbar
  // together, and redraw() then hides what the state does not call for.
  show_all();
  card_->initScannerIntelligenceCard();
  redraw();
}

// The idle handler and the observer both hold a bare `this`, so they are cut off before anything
// is torn down. The remaining parts that read the card are members declared after card_, and so
// are destroyed before it.
ScannerIntelligenceCardWidget::~ScannerIntelligenceCardWidget() {
  pending_.disconnect();
  changes_ = {};
  boundaryMark_.reset();
  // The views go before the card they read.
  feed_.reset();
  view_.reset();
}

ScannerViewContext ScannerIntelligenceCardWidget::context() {
  return ScannerViewContext{*card_, common::ui::localizationsOf(scope_), scope_, services_};
}

// Ignores a repeated value: with 3 stored, 3 returns at once, while 4 goes to the card in a copy
// of its host that differs in this field alone.
void ScannerIntelligenceCardWidget::setRefreshGeneration(std::int64_t generation) {
  auto host = card_->host();
  if (host.refreshGeneration == generation) return;
  host.refreshGeneration = generation;
  card_->updateScannerIntelligenceCard(std::move(host));
}

void ScannerIntelligenceCardWidget::scheduleRedraw() {
  // Several changes before the idle turn share one redraw, which reads the state as it is by then.
  if (pending_.connected()) return;
  // Never inside the handler that changed the state: the change may come from a view's button.
  pending_ = Glib::signal_idle().connect([this] {
    redraw();
    return false;
  });
}

// Catches a resize that crosses the narrow limit. The header is not rebuilt here, since changing
// children during allocation would ask for a new layout in the middle of this one. The queued
// redraw() stores the new value in narrow_, which ends the cycle.
void ScannerIntelligenceCardWidget::on_size_allocate(Gtk::Allocation& allocation) {
  Gtk::Box::on_size_allocate(allocation);
  if (headerHolder_ && common::ui::isNarrowLayout(*this) != narrow_) scheduleRedraw();
}

void ScannerIntelligenceCardWidget::redraw() {
  // A direct call makes the queued one needless. Clearing it first also lets a change raised
  // during this drawing queue a new turn.
  pending_.disconnect();
  const auto& state = card_->state();
  if (headerHolder_) {
    narrow_ = common::ui::isNarrowLayout(*this);
    // Joins what the header's look depends on, for example the view's name followed by
    // "|idle|legend|narrow". While the text stays equal the header is kept, so unrelated changes
    // do not close its open menu or replace a button being pressed. Anything new that header()
    // reads from the state belongs in here as well.
    const auto signature = std::string(intelligenceViewName(state.view)) +
                           (state.loading ? "|loading" : "|idle") +
                           (state.showLegend ? "|legend" : "|plain") + (narrow_ ? "|narrow" : "");
    if (signature != headerSignature_) {
      headerSignature_ = signature;
      cards::ui::keepingFocus(*headerHolder_, [this] {
        // The old row leaves its holder before it is destroyed, and the old menu is dropped before
        // header() runs, because header() stores the new menu in menu_. Resetting it afterwards
        // would destroy the new one.
        if (header_) headerHolder_->remove(*header_);
        header_.reset();
        menu_.reset();
        header_ = header();
        headerHolder_->pack_start(*header_, Gtk::PACK_SHRINK);
        header_->show_all();
      });
    }
  }
  const bool breakouts = state.view == IntelligenceView::recentBreakouts;
  // Only the one being shown is updated; the other catches up on the redraw that brings it back.
  toolbarFrame_->set_visible(!state.exportingImage);
  caption_->widget().set_visible(state.exportingImage);
  if (state.exportingImage)
    caption_->update();
  else
    toolbar_->update();
  statusLine_->widget().set_visible(!breakouts);
  legendStrip_->widget().set_visible(!breakouts);
  gap_.set_visible(!breakouts);
  if (!breakouts) {
    statusLine_->update();
    legendStrip_->update();
  }
  updateBody();
}

// Collects what the feed needs from the card's current state. It is called again for each update,
// so the feed follows the card's symbol, timeframe and legend choice.
BreakoutFeedParameters ScannerIntelligenceCardWidget::feedParameters() {
  const auto& state = card_->state();
  BreakoutFeedParameters parameters;
  parameters.refreshGeneration = state.recentBreakoutsGeneration;
  parameters.onLoadingChanged = card_->host().onLoadingChanged;
  // The token is tested before `this` is used, since the feed's callback may be kept longer than
  // this widget lives.
  parameters.onOpenTrendLanes = [this, alive = lifetime_.watch()](const std::string& coin) {
    if (!alive.expired()) card_->openReplayForCoin(coin, std::string("CONFIRMED"));
  };
  parameters.showLegend = state.showLegend;
  parameters.hostSymbol = state.rotationSymbolFilter;
  parameters.hostTimeframe = state.timeframe;
  parameters.hostSymbols = card_->availableSymbols();
  parameters.onSymbolChanged = [this, alive = lifetime_.watch()](const std::string& coin) {
    if (!alive.expired()) card_->onSymbolChanged(coin);
  };
  parameters.onTimeframeChanged = [this, alive = lifetime_.watch()](const std::string& timeframe) {
    if (!alive.expired()) card_->onTimeframeChanged(timeframe);
  };
  parameters.apiClient = card_->api();
  return parameters;
}

// Picks the visible page; the order of the tests matters. Take the rotation view: loading without
// an answer, or with the funnel's answer, gives "progress"; loading with a rotation answer keeps
// the view on screen during the refresh; a "building" status gives the notice; everything else
// goes to showView().
void ScannerIntelligenceCardWidget::updateBody() {
  const auto& state = card_->state();
  // Runs before the view is looked at, so an opened feed keeps receiving parameters while another
  // view is in front. It also creates the "feed" page that the branch below switches to, so the
  // card must set this flag whenever it selects that view.
  if (state.recentBreakoutsOpened) {
    if (!feed_) {
      feed_ = std::make_unique<BreakoutFeedCard>(scope_, services_, feedParameters());
      body_.add(feed_->widget(), "feed");
      feed_->widget().show_all();
    } else {
      feed_->update(feedParameters());
    }
  }
  if (state.view == IntelligenceView::recentBreakouts) {
    viewBody_.set_visible_child("empty");
    body_.set_visible_child("feed");
    return;
  }
  body_.set_visible_child("views");
  const auto& answer = state.answer;
  const bool otherView = answer && common::textOrJson(common::memberOrNull(*answer, "view")) !=
                                       intelligenceRequestViewName(state.view);
  if (state.loading && (!answer || otherView)) {
    viewBody_.set_visible_child("progress");
    return;
  }
  if (answer && common::memberOrNull(*answer, "status") == "building") {
    viewBody_.set_visible_child("building");
    return;
  }
  showView();
}

// Keeps one view at a time. A change of view replaces it, while new data for the same view only
// updates it, so its widgets survive a refresh.
void ScannerIntelligenceCardWidget::showView() {
  const auto view = card_->state().view;
  if (!view_ || viewMade_ != view) {
    // Taken out of the holder while the widget still exists; the reset after it destroys the view.
    if (view_) viewHolder_.remove(view_->widget());
    view_.reset();
    switch (view) {
      case IntelligenceView::rotation:
        view_ = makeRotationView(context());
        break;
      case IntelligenceView::funnel:
        view_ = makeFunnelView(context());
        break;
      case IntelligenceView::replay:
        view_ = makeReplayView(context());
        break;
      case IntelligenceView::leaders:
        view_ = makeLeadersView(context());
        break;
      case IntelligenceView::confluence:
        view_ = makeConfluenceView(context());
        break;
      case IntelligenceView::outcomes:
        view_ = makeOutcomesView(context());
        break;
      // updateBody() returns before reaching here for the feed, which is not one of these views.
      // The case keeps the switch complete and leaves view_ empty, so nothing below may run.
      case IntelligenceView::recentBreakouts:
        return;
    }
    viewMade_ = view;
    viewHolder_.pack_start(view_->widget(), Gtk::PACK_EXPAND_WIDGET);
    view_->widget().show_all();
  }
  viewBody_.set_visible_child("view");
  view_->update();
}

// Builds a fresh row for the current state and hands it to the caller. As a side effect it fills
// menu_, which has to live as long as the row's menu button uses it.
std::unique_ptr<Gtk::Widget> ScannerIntelligenceCardWidget::header() {
  const auto& texts = common::ui::localizationsOf(scope_);
  const auto& state = card_->state();
  auto row = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  row->set_name(std::string("card-header:") + kCardId);

  auto* titles = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  auto* title = Gtk::make_managed<Gtk::Label>();
  title->set_markup("<b>" + Glib::Markup::escape_text(std::string(texts.text(ct::kTitle))) +
                    "</b>");
  title->set_name(std::string("card-title:") + kCardId);
  title->set_xalign(0);
  title->set_ellipsize(Pango::ELLIPSIZE_END);
  auto* description = Gtk::make_managed<Gtk::Label>(std::string(texts.text(ct::kDescription)));
  description->set_name(std::string(kKey) + "-description");
  description->set_xalign(0);
  description->set_line_wrap(true);
  // The line limit works only together with wrapping and ellipsizing, both set around it.
  description->set_lines(narrow_ ? 1 : 2);
  description->set_ellipsize(Pango::ELLIPSIZE_END);
  description->get_style_context()->add_class("dim-label");
  titles->pack_start(*title, Gtk::PACK_SHRINK);
  titles->pack_start(*description, Gtk::PACK_SHRINK);
  row->pack_start(*titles, Gtk::PACK_EXPAND_WIDGET);

  cards::ui::CardHeaderActions actions;
  actions.card = kCardId;
  if (auto guide = cards::cardGuideOf(kCardId)) {
    actions.guideId = std::string(guide->guide);
    actions.guideTitle = std::string(texts.text(ct::kTitle));
    actions.currentTab = std::string(intelligenceViewName(state.view));
  }
  common::CardLayouts* layouts = services_.layouts;
  // The list/grid choice needs both the confluence view and a layout service; without either, the
  // key stays unset.
  if (state.view == IntelligenceView::confluence && layouts)
    actions.layoutKey = cards::cardLayoutKeyOf(kCardId);
  if (hasIntelligenceLegend(state.view)) {
    actions.legendShown = state.showLegend;
    actions.toggleLegend = [this, alive = lifetime_.watch()] {
      // Reads the legend state at the click, not the value from when the header was built.
      if (!alive.expired()) card_->setShowLegend(!card_->state().showLegend);
    };
  }
  actions.openFullScreen = card_->host().onOpenFullScreen;
  actions.refresh = [this, alive = lifetime_.watch()] {
    // A click during a load is dropped, so Refresh does not start a second one on top of it.
    if (!alive.expired() && !card_->state().loading) card_->loadScannerIntelligence(false);
  };
  actions.loading = state.loading;
  auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 2);
  box->set_name(std::string("card-actions:") + kCardId);
  box->set_valign(Gtk::ALIGN_CENTER);
  // The list may contain null entries, which are skipped.
  for (auto* action : cards::ui::cardHeaderActions(scope_, layouts, actions))
    if (action) box->pack_start(*action, Gtk::PACK_SHRINK);

  if (state.view != IntelligenceView::recentBreakouts) {
    auto* button = Gtk::make_managed<Gtk::MenuButton>();
    button->set_name(std::string(kKey) + "-menu");
    const std::string tip(texts.text(ct::kMenu));
    button->set_tooltip_text(tip);
    button->get_accessible()->set_name(tip);
    button->set_relief(Gtk::RELIEF_NONE);
    auto* dots = Gtk::make_managed<Gtk::Image>();
    dots->set_from_icon_name("view-more-symbolic", Gtk::ICON_SIZE_BUTTON);
    button->set_image(*dots);
    // Held by this class rather than managed by a container, so redraw() decides when it goes.
    menu_ = std::make_unique<Gtk::Menu>();
    menu_->set_name(std::string(kKey) + "-menu-entries");
    const std::pair<const char*, const ::texts::TextRow*> entries[] = {
        {"csv", &export_texts::kExportCsv},
        {"image", &export_texts::kSaveImage},
        {"alerts", &ct::kAlertRules}};
    for (const auto& [value, label] : entries) {
      auto* item = Gtk::make_managed<Gtk::MenuItem>(std::string(texts.text(*label)));
      item->set_name(std::string(kKey) + "-menu:" + value);
      item->signal_activate().connect(
          [this, alive = lifetime_.watch(), choice = std::string(value)] {
            if (alive.expired()) return;
            // After the menu has closed, so that the capture and the dialogs see the card.
            Glib::signal_idle().connect_once([this, alive, choice] {
              // Tested a second time because the card can be removed between the click and this
              // idle turn.
              if (alive.expired()) return;
              if (choice == "csv")
                exportScannerCsv();
              else if (choice == "image")
                exportScannerImage();
              else
                openScannerAlertRules();
            });
          });
      menu_->append(*item);
    }
    menu_->show_all();
    button->set_popup(*menu_);
    box->pack_start(*button, Gtk::PACK_SHRINK);
  }
  row->pack_end(*box, Gtk::PACK_SHRINK);
  return row;
}

// The detail goes to the debug log and the member sees a general text. It uses scope_ and the
// message bar, so late callbacks call it only after their token has passed.
void ScannerIntelligenceCardWidget::reportExportFailure(const std::string& error) {
  common::logDebug("Scanner Intelligence export failed: " + error);
  const auto& texts = common::ui::localizationsOf(scope_);
  common::ui::MessageBarMessage message;
  message.text = std::string(texts.text(export_texts::kExportFailed));
  scope_.messageBar.show(std::move(message));
}

void ScannerIntelligenceCardWidget::exportScannerCsv() {
  const auto& state = card_->state();
  // With no rows to write, the export ends here without a dialog or a message.
  if (exportRows(state).empty()) return;
  // One reading of the clock serves both the time inside the file and the one in its name, so the
  // two agree.
  const auto now = scope_.clock.now();
  ScannerCsvContext csv;
  csv.exportedAtUtc = formatExportTimeUtc(now);
  csv.windowHours = state.windowHours;
  csv.scope = exportScope(state);
  csv.timeframe = state.timeframe;
  csv.timeZone = card_->api().session().fields().timeZone;
  csv.viewName = std::string(intelligenceViewName(state.view));
  // Made before `csv` is moved into the call below, since it still reads the scope and view name
  // from it.
  auto name = exportFileName("csv", csv.scope, millisecondsOf(now), csv.viewName);
  buildScannerCsvAsync(
      state, std::move(csv),
      [this, alive = lifetime_.watch(), name = std::move(name)](std::string text) {
        if (alive.expired() || text.empty() || !saveFile_) return;
        platform::SaveFileRequest request;
        request.bytes.assign(text.begin(), text.end());
        request.mimeType = "text/csv";
        request.suggestedName = name;
        request.title =
            std::string(common::ui::localizationsOf(scope_).text(export_texts::kExportCsv));
        request.filterName = "CSV";
        saveFile_(std::move(request), [this, alive](auto written) {
          // `written` is false only for an error. A cancelled dialog is a success holding no path,
          // so it reports nothing. If the card has gone meanwhile, the error is just logged.
          if (!written && !alive.expired()) reportExportFailure(written.error().message);
          if (!written && alive.expired())
            common::logDebug("Scanner Intelligence export failed: " + written.error().message);
        });
      });
}

void ScannerIntelligenceCardWidget::exportScannerImage() {
  const auto& state = card_->state();
  const auto now = scope_.clock.now();
  // Fixed before the capture starts, so the name matches the view that was on screen when the
  // export was asked for.
  const auto name = exportFileName("png", exportScope(state), millisecondsOf(now),
                                   intelligenceViewName(state.view));
  // A card that is not mapped has nothing on screen to capture. Leaving before the flag is set
  // means there is nothing to undo.
  if (!get_mapped()) return;
  card_->setExportingImage(true);
  redraw();  // the caption stands in the toolbar's place before the frame is captured
  chart::ui::captureChartPng(
      captureKey_, 2.0, std::nullopt, [this, alive = lifetime_.watch(), name](auto captured) {
        // Without the card there is no flag to put back and no message bar to use, so an error is
        // only logged and a finished image is dropped.
        if (alive.expired()) {
          if (!captured)
            common::logDebug("Scanner Intelligence export failed: " + captured.error().message);
          return;
        }
        if (!captured) {
          reportExportFailure(captured.error().message);
          // Each path on which the card is still alive clears the flag; if one did not, the
          // caption would stay in the toolbar's place.
          card_->setExportingImage(false);
          return;
        }
        card_->setExportingImage(false);
        // The capture can succeed and still bring no image: the result wraps an optional, which
        // may be unset or hold zero bytes. Both count as a failed export.
        if (!*captured || (*captured)->empty()) {
          reportExportFailure("chart could not be captured");
          return;
        }
        if (!saveFile_) return;
        platform::SaveFileRequest request;
        // The first star opens the result and the second the optional inside it; the bytes are
        // moved rather than copied.
        request.bytes = std::move(**captured);
        request.mimeType = "image/png";
        request.suggestedName = name;
        request.title =
            std::string(common::ui::localizationsOf(scope_).text(export_texts::kSaveImage));
        request.filterName = "PNG";
        request.folder = platform::picturesFolder();
        saveFile_(std::move(request), [this, alive](auto written) {
          if (written) return;
          if (alive.expired())
            common::logDebug("Scanner Intelligence export failed: " + written.error().message);
          else
            reportExportFailure(written.error().message);
        });
      });
}

// The dialog gets two callbacks instead of the card itself. The first builds a new rule's form
// from the state at the time it is called, or gives none once the card is gone. The second reports
// whether this widget still exists, not whether it can be seen.
void ScannerIntelligenceCardWidget::openScannerAlertRules() {
  openScannerAlertRulesDialog(
      scope_, card_->api(),
      [this, alive = lifetime_.watch()]() -> std::optional<ScannerAlertRuleForm> {
        if (alive.expired()) return std::nullopt;
        return newScannerAlertRuleForm(card_->state());
      },
      [alive = lifetime_.watch()] { return !alive.expired(); });
}

}  // namespace scanner::ui
