// Every reader family against hostile answers: each member of every seed answer, at any depth,
// turned into a value of another kind, and answers nested far past the reader's bound. A reader
// gives its defaults or drops the item; it never throws, aborts or runs out of stack.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "reader_families.h"

namespace {

using nlohmann::json;

std::vector<std::string> seedsOf(std::string_view family) {
  std::vector<std::string> out;
  const auto folder = std::filesystem::path(VANTYR_SOURCE_DIR) / "tests/fuzz/seeds" / family;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return out;
}

// Every place in `value` that holds a value, as JSON pointers.
void placesOf(const json& value, const json::json_pointer& at,
              std::vector<json::json_pointer>& out) {
  if (!at.empty()) out.push_back(at);
  if (value.is_object())
    for (const auto& [key, member] : value.items()) placesOf(member, at / key, out);
  else if (value.is_array())
    for (std::size_t i = 0; i < value.size(); ++i) placesOf(value[i], at / i, out);
}

std::string nested(std::size_t levels) {
  return std::string(levels, '[') + std::string(levels, ']');
}

TEST(HostileAnswers, EveryReaderFamilyKeepsGoingWhateverTheAnswerHolds) {
  const json kinds[] = {"yes",
                        "",
                        1,
                        -1,
                        1.5e308,
                        json(UINT64_MAX),
                        true,
                        nullptr,
                        json::object(),
                        json::array(),
                        json::array({json::object()})};
  for (const auto& family : fuzz::readerFamilies()) {
    SCOPED_TRACE(family.name);
    const auto seeds = seedsOf(family.name);
    ASSERT_FALSE(seeds.empty());
    std::size_t read = 0;
    for (const auto& seed : seeds) {
      EXPECT_NO_THROW(family.read(seed));
      const auto answer = json::parse(seed, nullptr, false);
      if (answer.is_discarded()) continue;  // a stored text, not JSON
      std::vector<json::json_pointer> places;
      placesOf(answer, json::json_pointer(), places);
      for (const auto& kind : kinds) {
        EXPECT_NO_THROW(family.read(kind.dump())) << kind;
        for (const auto& place : places) {
          json hostile = answer;
          hostile[place] = kind;
          EXPECT_NO_THROW(family.read(hostile.dump())) << place.to_string() << " = " << kind;
          ++read;
        }
      }
      // The whole answer, and one of its members, nested far past the bound.
      EXPECT_NO_THROW(family.read(nested(100'000)));
      for (const auto& place : places) {
        const std::string marker = "\"__deep__\"";
        json hostile = answer;
        hostile[place] = "__deep__";
        auto text = hostile.dump();
        text.replace(text.find(marker), marker.size(), nested(100'000));
        EXPECT_NO_THROW(family.read(text)) << place.to_string();
      }
    }
    EXPECT_GT(read, 0u);
  }
}

}  // namespace
