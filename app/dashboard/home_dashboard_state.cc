#include "dashboard/home_dashboard_state.h"

#include "common/preference_scope.h"
#include "platform/storage/preference_store.h"

namespace dashboard {
namespace {

struct SlotKey {
  std::string_view slot;
  std::string_view key;
  std::string_view fallback;
};
constexpr SlotKey kSlotKeys[] = {
    {"market_pulse", "dashboard_market_pulse_workspace_view", "pulse"},
    {"scanner_intelligence", "dashboard_scanner_workspace_view", "intelligence"},
    {"market_confirmation", "dashboard_market_confirmation_workspace_view", "confirmation"},
    {"trends_info", "dashboard_trends_info_workspace_view", "records"},
};

}  // namespace

HomeDashboardState::HomeDashboardState(platform::PreferenceStore* preferences,
                                       std::optional<std::string> scope, bool adminRights)
    : preferences_(preferences), scope_(std::move(scope)) {
  context_.adminRights = adminRights;
  context_.visible = defaultDashboardSections(adminRights);
  for (const auto& s : kSlotKeys) views_[std::string(s.slot)] = std::string(s.fallback);
  for (auto card : kCountedCards) counters_[std::string(card)] = 0;
}

std::string HomeDashboardState::key(std::string_view name) const {
  return common::scopedPreferenceKey(name, scope_);
}

std::optional<std::string> HomeDashboardState::storedText(std::string_view name) const {
  if (!preferences_) return std::nullopt;
  auto value = preferences_->get(key(name));
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

void HomeDashboardState::store(std::string_view name, nlohmann::json value) {
  if (preferences_) preferences_->set(key(name), std::move(value));
}

void HomeDashboardState::migrateDashboardLayout() {
  if (preferences_) {
    context_.visible =
        readDashboardSections(preferences_->get(key("dashboard_sections")), context_.adminRights);
    for (const auto& s : kSlotKeys)
      if (auto view = storedText(s.key)) views_[std::string(s.slot)] = *view;
    auto flag = [&](std::string_view name, bool fallback) {
      auto value = preferences_->get(key(name));
      return value && value->is_boolean() ? value->get<bool>() : fallback;
    };
    wideAnnouncements_ = flag("dashboard_announcements_visible", true);
    narrowAnnouncements_ = flag("dashboard_mobile_announcements_visible", false);
    if (auto v = storedText("dashboard_last_explore_section")) context_.lastExplore = *v;
    if (auto v = storedText("dashboard_last_analyze_section")) context_.lastAnalyze = *v;
    if (auto v = storedText("dashboard_last_internal_section")) context_.lastInternal = *v;
    auto current = storedText("dashboard_selected_section").value_or(std::string(kOverview));
    const bool open =
        current == kOverview || current == kMe || isSectionAvailable(context_, current);
    context_.current = open ? current : std::string(kOverview);
    // Only a stored list is adopted; a read that is not a list keeps the empty one.
    if (auto stored = preferences_->get(key("dashboard_pinned_widgets"));
        stored && stored->is_array()) {
      pinned_.clear();
      for (const auto& item : *stored)
        if (item.is_string()) pinned_.push_back(item.get<std::string>());
    }
    store("dashboard_layout_version", kDashboardLayoutVersion);
  }
  notifier_.notify();
}

void HomeDashboardState::saveRememberedSections() {
  store("dashboard_selected_section", context_.current);
  store("dashboard_last_explore_section", context_.lastExplore);
  store("dashboard_last_analyze_section", context_.lastAnalyze);
  store("dashboard_last_internal_section", context_.lastInternal);
}

void HomeDashboardState::raise(std::string_view card) {
  if (auto it = counters_.find(card); it != counters_.end()) ++it->second;
}

void HomeDashboardState::startLoad(std::string_view id) {
  if (id == "market_pulse" || id == "market_confirmation" || id == "scanner_intelligence") {
    raise(cardOfSlot(id, slotView(id)));
  } else if (id == "trend_tracker") {
    raise(id);
  } else if (id == "macd_shadow_books" || id == "leverage_flush") {
    if (context_.adminRights) raise(id);
  }
}

bool HomeDashboardState::openDashboardSection(std::string_view id) {
  if (id != kOverview && id != kMe && !isSectionAvailable(context_, id)) return false;
  if (id != context_.current) {
    context_.current = std::string(id);
    switch (groupOfSection(id).value_or(NavGroup::Overview)) {
      case NavGroup::Explore:
        context_.lastExplore = context_.current;
        break;
      case NavGroup::Analyze:
        context_.lastAnalyze = context_.current;
        break;
      case NavGroup::Internal:
        context_.lastInternal = context_.current;
        break;
      default:
        break;
    }
    backToTop_ = false;
  }
  saveRememberedSections();
  startLoad(id);
  notifier_.notify();
  return true;
}

void HomeDashboardState::onNavigationTap(int index) {
  openDashboardSection(navigationTarget(context_, index));
}

void HomeDashboardState::togglePinnedSection(std::string_view id) {
  pinned_ = togglePinned(pinned_, id);
  notifier_.notify();
  store("dashboard_pinned_widgets", pinned_);
}

void HomeDashboardState::toggleAnnouncementsVisible(bool narrow) {
  bool& flag = narrow ? narrowAnnouncements_ : wideAnnouncements_;
  flag = !flag;
  notifier_.notify();
  store(narrow ? "dashboard_mobile_announcements_visible" : "dashboard_announcements_visible",
        flag);
}

void HomeDashboardState::setSlotView(std::string_view slot, std::string view) {
  for (const auto& s : kSlotKeys) {
    if (s.slot != slot) continue;
    store(s.key, view);
    views_[std::string(slot)] = std::move(view);
    notifier_.notify();
  }
}

void HomeDashboardState::setBackToTopShown(bool shown) {
  if (backToTop_ == shown) return;
  backToTop_ = shown;
  notifier_.notify();
}

std::string HomeDashboardState::slotView(std::string_view slot) const {
  auto it = views_.find(slot);
  return it == views_.end() ? std::string() : it->second;
}

HomeSectionId HomeDashboardState::currentCard() const {
  return cardOfSlot(context_.current, slotView(context_.current));
}

std::int64_t HomeDashboardState::reloadCounter(std::string_view card) const {
  auto it = counters_.find(card);
  return it == counters_.end() ? 0 : it->second;
}

}  // namespace dashboard
