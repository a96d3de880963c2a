// What a table view starts from when a screen opens one: the table's default order, page 1 of
// 50, the filters that are not empty, and the search text in the box even without a column.

#include "common/generic_table_query.h"

#include <gtest/gtest.h>

namespace {

using common::GenericTableOrder;

TEST(GenericTableQuery, DefaultOrderByTable) {
  EXPECT_EQ(common::defaultTableOrder("scanner_signals"), (GenericTableOrder{"trend", "asc"}));
  for (const char* table : {"strategy_trades", "market_collapse_states", "", "Scanner_Signals"})
    EXPECT_EQ(common::defaultTableOrder(table), (GenericTableOrder{"id", "desc"})) << table;
}

TEST(GenericTableQuery, TheViewsStart) {
  bool closed = false;
  common::GenericTableQuery query{.table = "strategy_trades",
                                  .title = "Closed trades",
                                  .status = "closed",
                                  .date = "",
                                  .searchColumn = std::nullopt,
                                  .searchText = "ETH",
                                  .embedded = true,
                                  .close = [&] { closed = true; }};
  const auto start = common::genericTableStart(query);
  EXPECT_EQ(start.table, "strategy_trades");
  EXPECT_EQ(start.page, 1);
  EXPECT_EQ(start.pageSize, 50);
  EXPECT_EQ(start.order, (GenericTableOrder{"id", "desc"}));
  EXPECT_EQ(start.status, "closed");
  EXPECT_EQ(start.date, std::nullopt) << "an empty day is no filter";
  EXPECT_EQ(start.searchColumn, std::nullopt);
  EXPECT_EQ(start.searchText, "ETH") << "the box shows it even when nothing is searched";
  query.close();
  EXPECT_TRUE(closed);
  EXPECT_EQ(common::genericTableStart({.table = "t", .title = "T"}).searchText, "");
}

}  // namespace
