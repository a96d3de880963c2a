#include "analytics/scanner/intelligence/scanner_intelligence_card.h"

#include "common/json_fields.h"

namespace scanner {

struct ScannerIntelligenceCard::Load {};

core::ApiRequest scannerIntelligenceRequest(const ScannerIntelligenceCardState&,
                                            const std::string&) {
  core::ApiRequest request;
  request.path = std::string(kScannerIntelligencePath);
  return request;
}

platform::Result<nlohmann::json> cutIntelligenceAnswer(nlohmann::json&& answer) {
  return std::move(answer);
}

ScannerIntelligenceCard::ScannerIntelligenceCard(Services services, ScannerIntelligenceHost host)
    : services_(std::move(services)), host_(std::move(host)) {}

ScannerIntelligenceCard::~ScannerIntelligenceCard() = default;

bool ScannerIntelligenceCard::isAdministrator() const { return false; }
bool ScannerIntelligenceCard::timerRunning() const { return timer_.has_value(); }
std::chrono::milliseconds ScannerIntelligenceCard::timerPeriod() const {
  return timer_ ? timer_->period() : std::chrono::milliseconds(0);
}

void ScannerIntelligenceCard::initScannerIntelligenceCard() {}
void ScannerIntelligenceCard::loadScannerIntelligence(bool, std::function<void()> done) {
  if (done) done();
}
void ScannerIntelligenceCard::saveScannerIntelligencePreferences() {}
void ScannerIntelligenceCard::updateScannerIntelligenceCard(ScannerIntelligenceHost host) {
  host_ = std::move(host);
}
void ScannerIntelligenceCard::openReplayForCoin(const std::string&, std::optional<std::string>) {}
void ScannerIntelligenceCard::chooseView(IntelligenceView view) {
  state_.view = view;
  changed();
}
void ScannerIntelligenceCard::chooseSymbol(const std::string&) {}
void ScannerIntelligenceCard::chooseWindow(int hours) { state_.windowHours = hours; }
void ScannerIntelligenceCard::chooseTimeframe(std::optional<std::string> timeframe) {
  state_.timeframe = std::move(timeframe);
}
std::vector<std::string> ScannerIntelligenceCard::availableTimeframes() const {
  return state_.answer
             ? common::textList(common::memberOrNull(*state_.answer, "available_timeframes"))
             : std::vector<std::string>{};
}
std::vector<std::string> ScannerIntelligenceCard::availableSymbols() const {
  return state_.answer ? common::textList(common::memberOrNull(*state_.answer, "available_symbols"))
                       : std::vector<std::string>{};
}
void ScannerIntelligenceCard::onSymbolChanged(const std::string&) {}
void ScannerIntelligenceCard::onTimeframeChanged(const std::string&) {}
LeaderFilters ScannerIntelligenceCard::leaderFilters() const {
  return {state_.direction, state_.event, state_.minimumConfidence, state_.leaderSort,
          state_.leaderLimit};
}
void ScannerIntelligenceCard::setLeaderFilters(const LeaderFilters&) {}
void ScannerIntelligenceCard::openLeadersForStage(const std::string&) {}
void ScannerIntelligenceCard::setLeaderSide(std::string side) { state_.leaderSide = side; }
void ScannerIntelligenceCard::setConfluenceDirection(std::string direction) {
  state_.confluenceDirection = direction;
}
void ScannerIntelligenceCard::setChartSelection(std::optional<ChartSelection> selection) {
  state_.chartSelection = selection;
}
void ScannerIntelligenceCard::setShowLegend(bool show) { state_.showLegend = show; }
void ScannerIntelligenceCard::setExportingImage(bool exporting) {
  state_.exportingImage = exporting;
}
void ScannerIntelligenceCard::setRotationScroll(RotationScroll scroll) {
  rotationScroll_ = std::move(scroll);
}
bool ScannerIntelligenceCard::isRotationNearEnd() const { return true; }
void ScannerIntelligenceCard::scrollRotationToEnd() {}
void ScannerIntelligenceCard::changed() { changed_.notify(); }

}  // namespace scanner
