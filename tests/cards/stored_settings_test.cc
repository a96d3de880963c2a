// A card's stored choices from one table: each type checked once, refused values left at their
// defaults, a card's own reading of a value of another type, the stop at a value of another type
// where a card asks for it, and the scoped keys.

#include "cards/stored_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/temp_preferences.h"

namespace {

using nlohmann::json;

// The defaults differ from the values the tests store, so a field that still holds its default
// shows that the stored value was refused, skipped or never reached.
struct Choices {
  std::string sort = "conflicts";
  int window = 6;
  bool legend = true;
  double zoom = 1.5;
};

// The table keeps hold of the fields of `c`: read() fills them and write() takes from them after
// this function has returned. The caller's Choices must therefore outlive the table.
cards::StoredSettings tableOf(
    platform::PreferenceStore* store, Choices& c,
    cards::StoredSettings::OnWrongType onWrong = cards::StoredSettings::OnWrongType::Skip) {
  cards::StoredSettings settings(store, std::string("ana@example.com"), "probe", onWrong);
  // An empty text is refused, and a window must lie from 1 to 168. The last two rows have no
  // check, so only the type decides there.
  settings.text("sort", c.sort, [](const std::string& s) { return !s.empty(); })
      .whole("window", c.window, [](int hours) { return hours > 0 && hours <= 168; })
      .flag("legend", c.legend)
      .number("zoom", c.zoom);
  return settings;
}

TEST(StoredSettingsTest, EachValueIsTakenOnlyWhenItsTypeAndCheckHold) {
  const struct {
    const char* name;
    // Held as json so that a case can store a value of any type under any row.
    json sort, window, legend, zoom;
    Choices expected;
  } cases[] = {
      {"all good", "symbol", 24, false, 2.0, {"symbol", 24, false, 2.0}},
      {"a whole float is a whole number", "symbol", 24.0, false, 2, {"symbol", 24, false, 2.0}},
      {"refused by the checks", "", 9000, false, 2.0, {"conflicts", 6, false, 2.0}},
      {"a fraction is no whole number", "symbol", 1.5, false, 2.0, {"symbol", 6, false, 2.0}},
      {"other types are skipped", 3, "24", "yes", "2", {"conflicts", 6, true, 1.5}},
      {"too large for the member", "symbol", 1e12, false, 2.0, {"symbol", 6, false, 2.0}},
  };
  // A new store and new defaults for each case keep one case's values from passing for the next
  // one's.
  for (const auto& c : cases) {
    support::TempPreferences preferences;
    Choices choices;
    auto settings = tableOf(preferences.get(), choices);
    // The values are stored after the table was made, which works because the table looks them up
    // only in read(). Using key() puts them where read() looks.
    preferences->set(settings.key("sort"), c.sort);
    preferences->set(settings.key("window"), c.window);
    preferences->set(settings.key("legend"), c.legend);
    preferences->set(settings.key("zoom"), c.zoom);
    settings.read();
    // Each field is compared by itself, since a skipped row does not hold up the others: with ""
    // and 9000 stored, sort and window keep "conflicts" and 6 while legend and zoom are taken.
    EXPECT_EQ(choices.sort, c.expected.sort) << c.name;
    EXPECT_EQ(choices.window, c.expected.window) << c.name;
    EXPECT_EQ(choices.legend, c.expected.legend) << c.name;
    EXPECT_EQ(choices.zoom, c.expected.zoom) << c.name;
  }
}

TEST(StoredSettingsTest, ACardsOwnReadingComesBeforeTheTypeAndTheCheck) {
  const struct {
    const char* name;
    json sort, window;
    std::string sortRead;
    int windowRead;
  } cases[] = {
      {"numbers as text and text as a number", 5, "24", "5", 24},
      {"a fraction is cut to its whole part", true, 2.7, "true", 2},
      {"null is no value", nullptr, nullptr, "conflicts", 6},
      {"the check still refuses", json::array(), "9000", "[]", 6},
  };
  for (const auto& c : cases) {
    support::TempPreferences preferences;
    Choices choices;
    cards::StoredSettings settings(preferences.get(), std::string("ana@example.com"), "probe");
    // readAs() belongs to the row named just before it. Sort has no check here, so the text "[]"
    // is accepted. The window's check sees the converted number: "9000" becomes 9000, which is
    // over 168, and 6 stays.
    settings.text("sort", choices.sort)
        .readAs(cards::storedAsText)
        .whole("window", choices.window, [](int hours) { return hours > 0 && hours <= 168; })
        .readAs(cards::storedAsWhole);
    preferences->set(settings.key("sort"), c.sort);
    preferences->set(settings.key("window"), c.window);
    settings.read();
    EXPECT_EQ(choices.sort, c.sortRead) << c.name;
    EXPECT_EQ(choices.window, c.windowRead) << c.name;
  }
}

TEST(StoredSettingsTest, AWrongTypeEndsTheReadingWhereTheCardAsks) {
  support::TempPreferences preferences;
  Choices choices;
  auto settings =
      tableOf(preferences.get(), choices, cards::StoredSettings::OnWrongType::StopReading);
  // The rows are read in the table's order, and the text under window is the first wrong type.
  // Sort comes before it and is taken; legend comes after it and keeps true although false is
  // stored.
  preferences->set(settings.key("sort"), "symbol");
  preferences->set(settings.key("window"), "24");
  preferences->set(settings.key("legend"), false);
  EXPECT_FALSE(settings.read()) << "a value of another type was met";
  EXPECT_EQ(choices.sort, "symbol");
  EXPECT_EQ(choices.window, 6);
  EXPECT_TRUE(choices.legend) << "read after the wrong type: left as it was";
}

// A card that takes an integer only, and all its settings or none, reads into a copy.
TEST(StoredSettingsTest, AnIntegerRowTakesNoFloatAndTheReadingSaysSo) {
  const struct {
    const char* name;
    json window;
    // What read() returns. Only a value of another type makes it false: the 0 refused by the check
    // and the missing value both count as a complete reading.
    bool read;
    int expected;
  } cases[] = {
      {"an integer", 24, true, 24},
      {"a whole float", 24.0, false, 6},
      {"refused by the check", 0, true, 6},
      {"nothing stored", nullptr, true, 6},
  };
  for (const auto& c : cases) {
    support::TempPreferences preferences;
    int window = 6;
    cards::StoredSettings settings(preferences.get(), std::nullopt, "probe");
    settings.integer("window", window, [](int hours) { return hours > 0; });
    // A null in the table means that the key is never set, unlike the null stored as a value in
    // the test of a card's own reading.
    if (!c.window.is_null()) preferences->set(settings.key("window"), c.window);
    EXPECT_EQ(settings.read(), c.read) << c.name;
    EXPECT_EQ(window, c.expected) << c.name;
  }
}

TEST(StoredSettingsTest, WrittenUnderTheScopedKeysAndReadBack) {
  support::TempPreferences preferences;
  Choices written{"agreement", 48, false, 3.25};
  tableOf(preferences.get(), written).write();
  // The keys are spelt out instead of taken from key(), so a change in how they are formed fails
  // here and not only for choices already stored.
  EXPECT_EQ(preferences->get("sort_ana@example.com"), json("agreement"));
  EXPECT_EQ(preferences->get("window_ana@example.com"), json(48));
  // Starts from the defaults again, so the values below can only have come from the store.
  Choices read;
  tableOf(preferences.get(), read).read();
  EXPECT_EQ(read.sort, "agreement");
  EXPECT_EQ(read.window, 48);
  EXPECT_FALSE(read.legend);
  EXPECT_EQ(read.zoom, 3.25);

  // Without a store nothing is read or written, and nothing fails.
  Choices none;
  tableOf(nullptr, none).write();
  tableOf(nullptr, none).read();
  EXPECT_EQ(none.window, 6);
}

}  // namespace
