#pragma once
// The Scanner Intelligence card as the member sees it: on the dashboard the header row (title
// and description, guide, list/grid in Scanner Confluence, legends, full screen, Refresh or its
// ring, the export and alert menu) above the capture area; on the full-screen page the capture
// area alone. The capture area stacks the toolbar (the export caption while an image is taken),
// the status line, the legend strip and the body; the body shows a progress sign, the notice
// that scanner history is being prepared, or the view, and keeps the breakout feed alive beside
// the views once it has been opened. Redrawn on the idle turn after each change of the card's
// state. Main-loop thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "analytics/scanner/intelligence/scanner_intelligence_card.h"
#include "analytics/scanner/ui/feed/breakout_feed_card.h"
#include "analytics/scanner/ui/scanner_intelligence_views.h"
#include "common/lifetime_token.h"
#include "common/observable.h"
#include "platform/desktop/plugin_call.h"
#include "platform/storage/file_saving.h"

namespace chart::ui {
class CaptureBoundary;
}

namespace scanner::ui {

// The file-saving service: the dialog and the atomic write; answers the written path, none
// when the member cancelled.
using ScannerSaveFile =
    std::function<void(platform::SaveFileRequest, platform::Callback<std::optional<std::string>>)>;

class ScannerIntelligenceCardWidget : public Gtk::Box {
 public:
  // Starts the card (its stored settings, the first load, the refresh timer).
  ScannerIntelligenceCardWidget(common::ui::AppScope& scope, cards::CardServices services,
                                std::unique_ptr<ScannerIntelligenceCard> card,
                                ScannerSaveFile saveFile);
  ~ScannerIntelligenceCardWidget() override;

  ScannerIntelligenceCard& card() { return *card_; }
  std::weak_ptr<void> watch() const { return lifetime_.watch(); }
  // The key the image export captures.
  const std::string& captureKey() const { return captureKey_; }
  // The host's counter: a new value reloads.
  void setRefreshGeneration(std::int64_t generation);
  // Draws the state at once (the card does it on the idle turn after a change).
  void redraw();

  // The header menu's entries.
  void exportScannerCsv();
  void exportScannerImage();
  void openScannerAlertRules();

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;

 private:
  std::unique_ptr<Gtk::Widget> header();
  void updateBody();
  void showView();
  void reportExportFailure(const std::string& error);
  void scheduleRedraw();
  ScannerViewContext context();
  BreakoutFeedParameters feedParameters();

  common::ui::AppScope& scope_;
  cards::CardServices services_;
  std::unique_ptr<ScannerIntelligenceCard> card_;
  ScannerSaveFile saveFile_;
  std::string captureKey_;

  Gtk::Box* headerHolder_ = nullptr;
  std::unique_ptr<Gtk::Widget> header_;
  std::unique_ptr<Gtk::Menu> menu_;
  Gtk::EventBox boundary_;
  Gtk::Box inside_{Gtk::ORIENTATION_VERTICAL, 0};
  Gtk::Box toolbarSlot_{Gtk::ORIENTATION_VERTICAL, 0};
  Gtk::Box gap_{Gtk::ORIENTATION_VERTICAL, 0};
  Gtk::Stack body_;      // "views", "feed"
  Gtk::Stack viewBody_;  // "progress", "building", "empty", "view"
  Gtk::Box viewHolder_{Gtk::ORIENTATION_VERTICAL, 0};
  IntelligenceViewPtr toolbar_;
  std::unique_ptr<Gtk::Widget> toolbarFrame_;
  IntelligenceViewPtr caption_;
  IntelligenceViewPtr statusLine_;
  IntelligenceViewPtr legendStrip_;
  IntelligenceViewPtr view_;
  std::optional<IntelligenceView> viewMade_;
  std::unique_ptr<BreakoutFeedCard> feed_;
  std::unique_ptr<chart::ui::CaptureBoundary> boundaryMark_;
  std::string headerSignature_;
  bool narrow_ = false;  // the description on one line
  common::Subscription changes_;
  sigc::connection pending_;
  common::LifetimeToken lifetime_;
};

}  // namespace scanner::ui
