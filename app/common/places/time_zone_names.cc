/*
 * Keeps the text of one zic file in a process-wide Database and answers name queries from it.
 * Loading only stores the text; the first query parses it into a sorted list that later lookups
 * search. Until a load succeeds, the queries see a list holding just "UTC".
 */
#include "common/places/time_zone_names.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "common/text_utilities.h"

namespace common {
namespace {

struct Database {
  std::optional<std::string> text;  // the zic input, once loaded
  std::vector<std::string> names;   // computed on the first ask after the load
  bool computed = false;
};

Database& database() {
  static Database instance;
  return instance;
}

const std::vector<std::string>& onlyUtc() {
  static const std::vector<std::string> names = {"UTC"};
  return names;
}

// "Z name ..." declares a zone, "L target name" a link; both are location names.
std::vector<std::string> namesOf(const std::string& text) {
  std::vector<std::string> names;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string kind, first, second;
    // "L Europe/Berlin Arctic/Longyearbyen" yields the second name, the link itself. Lines of
    // other kinds, such as rules and zone continuations, match neither branch.
    words >> kind >> first;
    if (kind == "Z" && !first.empty()) {
      names.push_back(first);
    } else if (kind == "L" && (words >> second)) {
      names.push_back(second);
    }
  }
  // unique drops only neighbouring duplicates, and isKnownTimeZoneName searches by halves, so both
  // rely on this order.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace

platform::Result<void> loadTimeZoneDatabase(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that can't be opened leaves the database loaded earlier as it was.
  if (!in) return std::unexpected(platform::Failure::plain("cannot read " + file.string()));
  std::ostringstream text;
  text << in.rdbuf();
  auto& db = database();
  db.text = text.str();
  // Empties the very vector timeZoneNames hands out by reference, so a caller must not hold its
  // elements across a load or unload.
  db.names.clear();
  db.computed = false;
  return {};
}

void unloadTimeZoneDatabase() { database() = Database{}; }

bool timeZoneDatabaseLoaded() { return database().text.has_value(); }

const std::vector<std::string>& timeZoneNames() {
  auto& db = database();
  if (!db.text) return onlyUtc();
  if (!db.computed) {
    db.names = namesOf(*db.text);
    db.computed = true;
  }
  return db.names;
}

bool isKnownTimeZoneName(std::string_view name) {
  const auto& names = timeZoneNames();
  // std::less<> compares the view with the strings directly, without building a std::string.
  return std::binary_search(names.begin(), names.end(), name, std::less<>());
}

std::string normalizeTimeZoneName(std::string_view name) {
  std::string trimmed = trimText(name);
  if (trimmed.empty() || trimmed == "Etc/UTC" || trimmed == "Etc/GMT" || trimmed == "GMT") {
    return "UTC";
  }
  // A known link keeps its own name rather than its target's. Before a load, every name ends up as
  // "UTC".
  return isKnownTimeZoneName(trimmed) ? trimmed : "UTC";
}

}  // namespace common
