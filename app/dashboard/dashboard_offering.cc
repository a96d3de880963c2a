/*
 * Turns the company's answer about offered sections and views into an OfferingValue, answers
 * questions about it, and keeps the shared DashboardOffering up to date. A refresh records its
 * key, resets the value if the key is new, asks the server, and applies the parsed answer only if
 * neither the run nor the key has moved on. Parsing drops unusable parts instead of failing.
 */
#include "dashboard/dashboard_offering.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/session/session_state.h"

namespace dashboard {
namespace {

bool usableId(const nlohmann::json& value) {
  if (!value.is_string()) return false;
  const auto& text = value.get_ref<const std::string&>();
  return !text.empty() && text.size() <= kMaxOfferedIdLength;
}

}  // namespace

// The overview counts as offered under any restriction, so falling back to it works.
bool OfferingValue::isSectionOffered(std::string_view id) const {
  return id == "overview" || !restricted || sections.find(id) != sections.end();
}

bool OfferingValue::isViewOffered(std::string_view section, std::string_view view) const {
  if (!restricted) return true;
  const auto it = sections.find(section);
  return it != sections.end() &&
         std::find(it->second.begin(), it->second.end(), view) != it->second.end();
}

OfferingValue offeringOfAnswer(const nlohmann::json& answer) {
  OfferingValue out;
  if (!answer.is_object()) return out;
  const auto flag = answer.find("restricted");
  out.restricted = flag != answer.end() && flag->is_boolean() && flag->get<bool>();
  const auto sections = answer.find("sections");
  if (sections == answer.end() || !sections->is_object()) return out;
  for (const auto& [id, views] : sections->items()) {
    if (out.sections.size() == kMaxOfferedSections) break;
    if (!usableId(id)) continue;
    // The section is entered before its views are checked, so one whose views are not an array
    // counts as offered, with none of its views offered.
    auto& kept = out.sections[id];
    if (!views.is_array()) continue;
    for (const auto& view : views) {
      if (kept.size() == kMaxOfferedViews) break;
      if (!usableId(view)) continue;
      const auto& text = view.get_ref<const std::string&>();
      // Repeats are skipped and take none of the 16 places.
      if (std::find(kept.begin(), kept.end(), text) == kept.end()) kept.push_back(text);
    }
  }
  return out;
}

std::string pickOfferedView(const OfferingValue& offering, std::string_view section,
                            const std::string& current,
                            const std::vector<std::string_view>& candidates) {
  if (!offering.restricted || offering.isViewOffered(section, current)) return current;
  for (auto candidate : candidates)
    if (offering.isViewOffered(section, candidate)) return std::string(candidate);
  return current;
}

void DashboardOffering::apply(OfferingValue value) {
  if (value == value_) return;
  value_ = std::move(value);
  notifier_.notify();
}

void refreshDashboardOffering(DashboardOffering& offering, const core::SessionApi& api, bool force,
                              const std::string& key) {
  if (!api.signedIn()) return;
  if (!force && offering.lastKey_ == key) return;
  if (offering.lastKey_ != key) {
    // Kept before the answer arrives, so an unforced call with the same key sends nothing more,
    // even after a failure.
    offering.lastKey_ = key;
    offering.apply({});
  }
  // The run lets a late answer be told from that of a newer forced refresh under the same key,
  // which the key check alone would let through.
  const auto run = offering.load_.begin();
  core::ApiRequest request;
  request.path = "/company/dashboard";
  request.statusRule = core::StatusRule::Only200;
  request.shape = core::BodyShape::Object;
  offering.load_.keep(
      api.call(std::move(request), [&offering, run, key](platform::Result<nlohmann::json> r) {
        // The offering lives with the run, and the calls with the offering.
        if (!r || !offering.load_.current(run) || offering.lastKey_ != key) return;
        offering.apply(offeringOfAnswer(*r));
      }));
}

// Tenant 7 at generation 3 gives "7:3"; without a tenant it is ":3".
std::string offeringKey(const core::SessionState& session) {
  const auto& fields = session.fields();
  return fmt::format("{}:{}", fields.tenantId ? std::to_string(*fields.tenantId) : std::string(),
                     fields.workspaceGeneration);
}

}  // namespace dashboard
