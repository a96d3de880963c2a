// The lenient field readers every record shares.

#include "common/json_fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace {

using nlohmann::json;

TEST(JsonFields, LenientReaders) {
  const std::pair<json, std::optional<std::int64_t>> ints[] = {{"42", 42},
                                                               {42.9, 42},
                                                               {-7.5, -7},
                                                               {"abc", std::nullopt},
                                                               {nullptr, std::nullopt},
                                                               {true, std::nullopt},
                                                               {"4 2", std::nullopt},
                                                               {json(INT64_MAX), INT64_MAX},
                                                               {json(UINT64_MAX), std::nullopt}};
  for (const auto& [value, expected] : ints) EXPECT_EQ(common::jsonInt(value), expected) << value;

  const std::pair<json, std::optional<std::string>> names[] = {
      {"  Ann   \t Lee ", "Ann Lee"}, {"   ", std::nullopt}, {nullptr, std::nullopt}, {7, "7"}};
  for (const auto& [value, expected] : names)
    EXPECT_EQ(common::normalizeWhitespace(value), expected) << value;
  EXPECT_EQ(common::trimmedTextOrNone(" help@x.test  "), "help@x.test");
  EXPECT_EQ(common::trimmedTextOrNone(" "), std::nullopt);
}

}  // namespace
