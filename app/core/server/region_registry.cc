/*
 * Turns a server's list of regions into the registry that decides which server addresses may be
 * chosen, and looks regions up in it. RegionRegistryLoad asks one candidate address after another;
 * the first usable answer is read by readFirstRegions, written to the preferences, given the
 * company home region and installed. loadCachedRegionRegistry brings the stored text back along a
 * similar path without a request. Both end in installRegistry, which replaces the trusted
 * addresses and the configuration's registry together, so the two agree. A load that fails leaves
 * both as they were.
 */
#include "core/server/region_registry.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <utility>

#include "common/debug_log.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "core/build_config.h"
#include "core/rest/api_client.h"
#include "core/rest/server_base_url.h"
#include "core/server_address.h"
#include "platform/json_worker.h"

namespace core {
namespace {

std::string trimmed(std::string_view text) { return std::string(common::trimAscii(text)); }

constexpr std::array<std::string_view, 4> kNameLanguages = {"en", "ms", "zh", "zh_Hant"};

// A missing key or null counts as empty text.
std::string textForm(const nlohmann::json& map, const char* key) {
  return common::memberText(map, key).value_or("");
}

// Allows 2 to 32 characters, a lower-case letter first, then lower-case letters, digits and
// underscores: "my_2" passes, "2my" and "m" do not. The caller lower-cases the code beforehand, so
// capitals from a server are no reason to refuse it.
bool validRegionCode(const std::string& code) {
  if (code.size() < 2 || code.size() > 32) return false;
  if (code[0] < 'a' || code[0] > 'z') return false;
  return std::all_of(code.begin() + 1, code.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// Gives empty text when the address does not parse or names no host. The host belongs to the GUri,
// so it is copied before the unref.
std::string hostOf(const std::string& address) {
  GUri* uri = g_uri_parse(address.c_str(), G_URI_FLAGS_NONE, nullptr);
  if (!uri) return {};
  std::string host = g_uri_get_host(uri) ? g_uri_get_host(uri) : "";
  g_uri_unref(uri);
  return host;
}

std::vector<std::string> baseUrlsOf(const std::vector<ServerRegion>& regions) {
  std::vector<std::string> out;
  out.reserve(regions.size());
  for (const auto& region : regions) out.push_back(region.baseUrl);
  return out;
}

void logLeftOut(std::size_t listed, const std::string& firstLeftOut) {
  common::logDebug("The region registry lists " + std::to_string(listed) + " regions: the first " +
                   std::to_string(kMaxRegions) + " by sort order are used, the rest from " +
                   firstLeftOut + " on are left out");
}

// A sorted list cut to kMaxRegions; what is left out is logged.
void keepFirstRegions(std::vector<ServerRegion>& regions) {
  if (regions.size() <= kMaxRegions) return;
  logLeftOut(regions.size(), regions[kMaxRegions].regionCode);
  regions.resize(kMaxRegions);
}

// Orders by sort_order, then by name. Regions equal in both count as equivalent, and stable_sort
// and upper_bound then leave them in their order of arrival.
bool regionBefore(const ServerRegion& a, const ServerRegion& b) {
  if (a.sortOrder != b.sortOrder) return a.sortOrder < b.sortOrder;
  return a.displayName < b.displayName;  // UTF-8 bytes order as code points do
}

// Reads a JSON list one element at a time, each as a value of its own, keeping only the first
// kMaxRegions by the registry order: the list's length never decides what is held.
class FirstRegionsReader {
 public:
  using json = nlohmann::json;
  using number_integer_t = json::number_integer_t;
  using number_unsigned_t = json::number_unsigned_t;
  using number_float_t = json::number_float_t;
  using string_t = json::string_t;
  using binary_t = json::binary_t;

  // The parser calls these handlers as it meets each token, and a false return stops it. Values
  // inside a region are passed on to element_, which builds that one region's JSON in value_.
  bool null() { return inElement() && element_->null(); }
  bool boolean(bool value) { return inElement() && element_->boolean(value); }
  bool number_integer(number_integer_t value) {
    return inElement() && element_->number_integer(value);
  }
  bool number_unsigned(number_unsigned_t value) {
    return inElement() && element_->number_unsigned(value);
  }
  bool number_float(number_float_t value, const string_t& text) {
    return inElement() && element_->number_float(value, text);
  }
  bool string(string_t& value) { return inElement() && element_->string(value); }
  bool binary(binary_t& value) { return inElement() && element_->binary(value); }
  bool start_object(std::size_t size) {
    if (depth_ == 0) return fail("not a JSON list");
    // An object directly in the list starts a new region with a parser of its own; deeper objects
    // go to the one already running.
    if (depth_ == 1) element_.emplace(value_, false);
    return deeper() && element_->start_object(size);
  }
  // Needs no depth test: a key comes only inside an object, and start_object has set element_ by
  // then.
  bool key(string_t& value) { return element_->key(value); }
  bool end_object() {
    if (!element_->end_object()) return false;
    // Depth 1 after the decrement means the region itself has closed. For {"display_names": {...}}
    // the inner brace goes from 3 to 2 and reading goes on; the outer one goes from 2 to 1 and
    // elementRead takes the finished value.
    return --depth_ != 1 || elementRead();
  }
  bool start_array(std::size_t size) {
    // The outermost array is the list itself and is not passed on, so it is never built as a
    // value.
    if (depth_ == 0) {
      depth_ = 1;
      started = true;
      return true;
    }
    // inElement comes first, so an array directly in the list is refused before the depth changes.
    return inElement() && deeper() && element_->start_array(size);
  }
  bool end_array() {
    if (depth_ == 1) {
      depth_ = 0;
      return true;
    }
    --depth_;
    return element_->end_array();
  }
  // Leaves `failure` unset on purpose of the result: broken or cut text ends the reading, but the
  // regions finished before it remain usable.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
  }

  bool started = false;                      // the text opened a list
  std::optional<platform::Failure> failure;  // the list as a whole is unusable
  std::vector<ServerRegion> regions;         // sorted, at most kMaxRegions
  std::size_t listed = 0;
  std::optional<ServerRegion> firstLeftOut;

 private:
  // A value inside an element; one directly in the list (or no list at all) breaks the rules.
  bool inElement() {
    if (depth_ == 0) return fail("not a JSON list");
    if (depth_ == 1) return fail("a region is not a JSON object");
    return true;
  }
  // Past the nesting limit the text counts as gone wrong here: what was read before stands.
  bool deeper() { return ++depth_ <= platform::kMaxJsonDepth; }
  bool fail(std::string message) {
    failure = platform::Failure::plain(std::move(message));
    return false;
  }
  // Runs once for each finished region. The parser holds a reference to value_, so it is dropped
  // before value_ is emptied for the next one. A region that readServerRegion leaves out is passed
  // over and not counted in `listed`; an error from it ends the whole list.
  bool elementRead() {
    auto region = readServerRegion(value_);
    element_.reset();
    value_ = json();
    if (!region) {
      failure = std::move(region.error());
      return false;
    }
    if (*region) keep(std::move(**region));
    return true;
  }
  void keep(ServerRegion region) {
    ++listed;
    // After every one of an equal order already kept, as a stable sort of the whole list has it.
    regions.insert(std::upper_bound(regions.begin(), regions.end(), region, regionBefore),
                   std::move(region));
    if (regions.size() <= kMaxRegions) return;
    // The last region is the one pushed out, and firstLeftOut follows the foremost of those. With
    // a limit of 2 and sort orders 5, 7, 3, 1, the 3 pushes out 7 and the 1 pushes out 5, so 5 is
    // the one reported.
    if (!firstLeftOut || regionBefore(regions.back(), *firstLeftOut))
      firstLeftOut = std::move(regions.back());
    regions.pop_back();
  }

  std::size_t depth_ = 0;  // 1 inside the list, 2 inside an element
  json value_;
  std::optional<nlohmann::detail::json_sax_dom_parser<json>> element_;
};

void installRegistry(ServerConfig& config, std::vector<ServerRegion> registry) {
  // The addresses are copied out first, because the next line moves the registry away.
  setTrustedServerAddresses(baseUrlsOf(registry));
  config.update([&](ServerConfig::Fields& f) { f.registry = std::move(registry); });
}

}  // namespace

// Has two ways to refuse. An empty optional means this entry is left out and the list goes on; an
// error, given only for a sort_order that is not a number, makes the callers refuse the whole
// list.
platform::Result<std::optional<ServerRegion>> readServerRegion(const nlohmann::json& map) {
  if (!map.is_object()) return std::optional<ServerRegion>();
  ServerRegion region;
  if (const auto it = map.find("sort_order"); it != map.end() && !it->is_null()) {
    if (!it->is_number())
      return std::unexpected(platform::Failure::plain("sort_order is not a number"));
    const double value = it->get<double>();
    constexpr double kMax = std::numeric_limits<int>::max();
    constexpr double kMin = std::numeric_limits<int>::min();
    // The value is clamped before the cast, since converting a double outside int's range is
    // undefined. 2.9 becomes 2, and 1e12 becomes 2147483647.
    region.sortOrder = static_cast<int>(std::clamp(std::trunc(value), kMin, kMax));
  }
  region.regionCode = trimmed(textForm(map, "region_code"));
  std::transform(region.regionCode.begin(), region.regionCode.end(), region.regionCode.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (!validRegionCode(region.regionCode)) return std::optional<ServerRegion>();
  region.displayName = trimmed(textForm(map, "display_name"));
  if (region.displayName.empty()) return std::optional<ServerRegion>();
  region.baseUrl = normalizeServerBaseUrl(textForm(map, "base_url"));
  if (!isHttpsRootAddress(region.baseUrl)) return std::optional<ServerRegion>();
  if (const auto names = map.find("display_names"); names != map.end() && names->is_object()) {
    for (const auto& [key, value] : names->items()) {
      auto language = trimmed(key);
      auto name = trimmed(common::textForm(value).value_or(""));
      if (name.empty() ||
          std::find(kNameLanguages.begin(), kNameLanguages.end(), language) == kNameLanguages.end())
        continue;
      // Keys that differ only in surrounding blanks meet here, and the later one replaces the
      // earlier.
      region.displayNames[std::move(language)] = std::move(name);
    }
  }
  // Adds the plain name only when the map brought no English one, so a region read here has an
  // "en" entry to fall back on.
  region.displayNames.try_emplace("en", region.displayName);
  region.isDefault = common::flagOr(map, "is_default", false);
  region.companyList = common::flagOr(map, "company_list", false);
  return std::optional(std::move(region));
}

// Writes the form in which the cache keeps a region; the keys are those readServerRegion reads, so
// a stored region can be read back.
nlohmann::ordered_json serverRegionJson(const ServerRegion& region) {
  nlohmann::ordered_json names = nlohmann::ordered_json::object();
  for (const auto& [language, name] : region.displayNames) names[language] = name;
  nlohmann::ordered_json out = {
      {"region_code", region.regionCode}, {"display_name", region.displayName},
      {"display_names", names},           {"base_url", region.baseUrl},
      {"is_default", region.isDefault},   {"sort_order", region.sortOrder}};
  // Written only when true, as a missing key is read back as false.
  if (region.companyList) out["company_list"] = true;
  return out;
}

void sortRegions(std::vector<ServerRegion>& regions) {
  std::stable_sort(regions.begin(), regions.end(), regionBefore);
}

platform::Result<RegionListStart> readFirstRegions(std::string_view text) {
  FirstRegionsReader reader;
  // The last argument asks for the whole text to be used up, so anything after the closing bracket
  // makes `complete` false while the regions read still stand.
  const bool complete =
      nlohmann::json::sax_parse(text, &reader, nlohmann::detail::input_format_t::json, true);
  // A recorded failure outweighs the regions already kept. The test after it catches text that
  // broke off before any list opened, such as an empty body, where no failure was recorded.
  if (reader.failure) return std::unexpected(std::move(*reader.failure));
  if (!reader.started) return std::unexpected(platform::Failure::plain("not a JSON list"));
  if (reader.firstLeftOut) logLeftOut(reader.listed, reader.firstLeftOut->regionCode);
  return RegionListStart{std::move(reader.regions), reader.listed, complete};
}

// Keeps the list's own order and length; sorting and cutting are left to the caller. One element
// that is not an object refuses the whole list.
platform::Result<std::vector<ServerRegion>> readRegionList(const nlohmann::json& list) {
  if (!list.is_array()) return std::unexpected(platform::Failure::plain("not a JSON list"));
  std::vector<ServerRegion> regions;
  for (const auto& element : list) {
    if (!element.is_object())
      return std::unexpected(platform::Failure::plain("a region is not a JSON object"));
    auto region = readServerRegion(element);
    if (!region) return std::unexpected(std::move(region.error()));
    if (*region) regions.push_back(std::move(**region));
  }
  return regions;
}

// Adds the build's default server in front unless a region already has the company list or that
// same address. It is called after the cut, so the registry may hold one region more than
// kMaxRegions.
std::vector<ServerRegion> addCompanyHomeRegion(std::vector<ServerRegion> regions) {
  if (std::any_of(regions.begin(), regions.end(), [](const auto& r) { return r.companyList; }))
    return regions;
  std::string home(defaultServerBaseUrl());
  while (!home.empty() && home.back() == '/') home.pop_back();
  if (std::any_of(regions.begin(), regions.end(), [&](const auto& r) { return r.baseUrl == home; }))
    return regions;
  // Built through readServerRegion so that the entry obeys the same rules as a listed one. If the
  // default address is not an https root, nothing is added.
  const auto entry = readServerRegion({{"region_code", kCompanyHomeCode},
                                       {"display_name", hostOf(home)},
                                       {"base_url", home},
                                       {"is_default", true},
                                       {"sort_order", -1}});
  if (!entry || !*entry) return regions;
  regions.insert(regions.begin(), std::move(**entry));
  return regions;
}

// Each false return comes before installRegistry, so an absent, broken or empty cache changes
// nothing.
bool loadCachedRegionRegistry(ServerConfig& config, const platform::PreferenceStore& preferences) {
  const auto stored = preferences.get(kRegionRegistryKey);
  if (!stored || !stored->is_string() || stored->get_ref<const std::string&>().empty())
    return false;
  auto parsed = platform::parseJson(stored->get_ref<const std::string&>());
  if (!parsed || !parsed->is_array()) return false;
  auto regions = readRegionList(*parsed);
  if (!regions || regions->empty()) return false;
  // The stored order stands: the cache was written sorted (by an older build maybe uncut).
  keepFirstRegions(*regions);
  installRegistry(config, addCompanyHomeRegion(std::move(*regions)));
  return true;
}

// The first request starts in the constructor. Its callback captures `this`, so the object must
// stay at the same address while a request is under way.
RegionRegistryLoad::RegionRegistryLoad(ServerConfig& config, platform::PreferenceStore& preferences,
                                       platform::HttpClient& http, std::function<void(bool)> done)
    : config_(config), preferences_(preferences), http_(http), done_(std::move(done)) {
  auto add = [this](std::string address) {
    address = normalizeServerBaseUrl(address);
    if (std::find(candidates_.begin(), candidates_.end(), address) == candidates_.end())
      candidates_.push_back(std::move(address));
  };
  // The order is the order of asking: the current server, the build's default, then the installed
  // regions. Repeats are dropped, so no address is asked twice.
  add(currentServerBaseUrl());
  add(std::string(defaultServerBaseUrl()));
  for (const auto& region : config_.fields().registry) add(region.baseUrl);
  tryNext();
}

void RegionRegistryLoad::tryNext() {
  if (next_ >= candidates_.size()) {
    // Every address failed: registry, trusted set and cache stay as they were.
    if (auto done = std::exchange(done_, nullptr)) done(false);
    return;
  }
  // next_ moves on before the request is sent, so calling tryNext again after a failure takes the
  // following address.
  const auto address = candidates_[next_++];
  platform::HttpRequest request;
  request.url =
      buildRequestUrl(address, "/app-regions", {{"site", std::string(buildSiteAddress())}});
  request.timeout = kRegistryTimeLimit;
  request.maxBodyBytes = kRegistryBodyLimit;
  request.keepBodyStart = true;  // a longer list still has its first regions
  // Goes straight to the HTTP client and not through sendApiRequest, so an error status or
  // time-out of one candidate does not set off the slow-server notice.
  request_ = http_.send(std::move(request),
                        [this, address](platform::Result<platform::HttpResponse> response) {
                          answered(address, std::move(response));
                        });
}

void RegionRegistryLoad::answered(const std::string& address,
                                  platform::Result<platform::HttpResponse> response) {
  auto fail = [&](const std::string& error) {
    common::logDebug("API server registry load failed for " + address + ": " + error);
    tryNext();
  };
  if (!response) {
    // Stays set while the remaining addresses are tried, so a refused certificate is still known
    // after the last one fails.
    if (response.error().kind == platform::Failure::Kind::Untrusted) certificateRefused_ = true;
    return fail(response.error().message);
  }
  if (response->status < 200 || response->status > 299) return tryNext();
  // A cut may split a character; it lies in the element the cut leaves unfinished anyway.
  if (response->bodyCut) {
    // Drops the whole run of non-ASCII bytes at the end: when the cut falls inside "é" (C3 A9),
    // the C3 left over goes.
    auto& body = response->body;
    while (!body.empty() && static_cast<unsigned char>(body.back()) >= 0x80) body.pop_back();
  }
  auto text = response->text();
  if (!text) return fail(text.error().message);
  auto read = readFirstRegions(*text);
  if (!read) return fail(read.error().message);
  if (!read->complete)
    common::logDebug("The region registry from " + address +
                     (response->bodyCut ? " is longer than it may be" : " goes wrong") + ": the " +
                     std::to_string(read->listed) + " regions before are read");
  auto& regions = read->regions;
  // A list without one usable region counts as no answer, and the next address is asked; the
  // stored cache is not overwritten with an empty list.
  if (regions.empty()) return tryNext();
  // The cache takes the sorted, cut list without the company home region, which is worked out anew
  // at each load. It must be written before the regions are moved into the registry below.
  nlohmann::ordered_json cache = nlohmann::ordered_json::array();
  for (const auto& region : regions) cache.push_back(serverRegionJson(region));
  preferences_.set(std::string(kRegionRegistryKey), cache.dump());
  installRegistry(config_, addCompanyHomeRegion(std::move(regions)));
  // done_ is emptied before the call, so the result is reported once, and no member is touched
  // afterwards.
  if (auto done = std::exchange(done_, nullptr)) done(true);
}

// The pointer leads into the configuration's registry, so it must not be kept across the
// installation of another one. Null stands for no code as well as for an unknown one.
const ServerRegion* findRegionByCode(const ServerConfig& config,
                                     const std::optional<std::string>& code) {
  if (!code) return nullptr;
  for (const auto& region : config.fields().registry)
    if (region.regionCode == *code) return &region;
  return nullptr;
}

const ServerRegion* findRegionByBaseUrl(const ServerConfig& config, std::string_view address) {
  // Stored addresses are normalised, so the one asked for must be too before a plain comparison
  // can match.
  const auto normal = normalizeServerBaseUrl(address);
  for (const auto& region : config.fields().registry)
    if (region.baseUrl == normal) return &region;
  return nullptr;
}

namespace {

// Upper-cased, with the deprecated region codes read as their successors.
std::string canonicalCountry(std::string_view country) {
  std::string upper(country);
  // The cast to unsigned char matters: toupper is undefined for the negative values a plain char
  // may hold.
  for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  static constexpr std::pair<std::string_view, std::string_view> kReplaced[] = {
      {"BU", "MM"}, {"DD", "DE"}, {"FX", "FR"}, {"TP", "TL"}, {"YD", "YE"}, {"ZR", "CD"}};
  for (const auto& [old, current] : kReplaced)
    if (upper == old) return std::string(current);
  return upper;
}

std::string lowered(std::string text) {
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// Looks for the name under the exact tag, then the bare language, then English, and last takes
// display_name. For a locale zh with country "hk" it tries "zh_Hant", "zh" and "en" in turn.
std::string regionDisplayName(const ServerRegion& region, const common::Locale& locale) {
  const auto language = lowered(common::canonicalLanguageCode(locale.language));
  std::string tag = language;
  if (language == "zh") {
    // Traditional by script, else by the places that write it, whatever script was named.
    const auto country = canonicalCountry(locale.country);
    // Either sign is enough: script "Hans" with country "TW" still gives traditional, and so does
    // script "Hant" with any country.
    const bool traditional =
        lowered(locale.script) == "hant" || country == "HK" || country == "MO" || country == "TW";
    tag = traditional ? "zh_Hant" : "zh";
  }
  const auto& names = region.displayNames;
  for (const auto& key : {tag, language, std::string("en")}) {
    // An empty name counts as missing, so a caller does not get a blank while a later key has
    // text.
    if (auto it = names.find(key); it != names.end() && !it->second.empty()) return it->second;
  }
  return region.displayName;
}

}  // namespace core
