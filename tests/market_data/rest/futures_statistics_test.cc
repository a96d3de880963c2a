// The futures statistics against the loopback exchange: paging inside the 30-day retention, a
// window older than it, a failing later or first page, skipped elements, the premium index and
// the back-off of a 429.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "market_data/exchange_fixture.h"
#include "market_data/json_readers.h"
#include "market_data/rest/futures_statistics.h"

namespace {

using market_data::FuturesStatisticsClient;
using market_data::StatFetch;
using market_data::StatSeries;
using nlohmann::json;
using support::FakeService;

constexpr std::int64_t kHour = 3'600'000;
constexpr char kRatioPath[] = "/futures/data/globalLongShortAccountRatio";

class FuturesStatisticsTest : public market_data_test::ExchangeFixture {
 protected:
  std::int64_t nowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock_->now().time_since_epoch())
        .count();
  }
  // The requests for one path, in the order they arrived, so sent[0] is the first page and sent[1]
  // the next older one.
  std::vector<FakeService::Request> requests(const std::string& path) const {
    std::vector<FakeService::Request> found;
    for (auto& r : exchange_->requestsTo(market_data_test::kBinanceHost))
      if (r.path == path) found.push_back(r);
    return found;
  }
  // Fetches one series, with the end before the start as in fetchSeries. The result has three
  // layers: whether an answer came at all, whether it was a back-off, and whether there is a
  // series.
  std::optional<StatFetch<StatSeries>> ratios(FuturesStatisticsClient& client, std::string period,
                                              std::int64_t end, std::int64_t start) {
    return await<StatFetch<StatSeries>>([&](auto done) {
      // The function given here reads one element. Returning nullopt skips that element and keeps
      // the rest; the timestamp is read by the client, not here.
      return client.fetchSeries(
          "globalLongShortAccountRatio", {{"symbol", "BTCUSDT"}}, period, end, start,
          [](const json& row) -> std::optional<double> {
            return row.contains("longShortRatio") ? market_data::decimalOf(row["longShortRatio"])
                                                  : std::nullopt;
          },
          done);
    });
  }
};

// Hourly rows from the given time on. The ratio is a text and the timestamp a number, and both
// rise, so no two rows of a page are alike.
json page(std::int64_t from, int count) {
  json rows = json::array();
  for (int i = 0; i < count; ++i) {
    rows.push_back({{"symbol", "BTCUSDT"},
                    {"longShortRatio", std::to_string(1.0 + i * 0.01)},
                    {"timestamp", from + i * kHour}});
  }
  return rows;
}

TEST_F(FuturesStatisticsTest, PagesNeverReachBeforeTheRetentionCutoff) {
  // The answer starts at the requested startTime, so each page has points of its own and the two
  // can be told apart when merged.
  exchange_->rest().route("GET", kRatioPath, [](const FakeService::Request& r) {
    const auto start = std::stoll(r.query.at("startTime"));
    return FakeService::Response{.status = 200, .body = page(start, 3).dump()};
  });
  FuturesStatisticsClient client(context_);
  const auto end = nowMs();
  // Sixty days are asked for, twice what is retained. The window is cut at the cutoff instead of
  // being refused.
  const auto got = ratios(client, "1h", end, end - 60 * 24 * kHour);
  ASSERT_TRUE(got && *got && **got);
  const auto sent = requests(kRatioPath);
  const auto cutoff = market_data::binanceRetentionCutoff(clock_->now());
  ASSERT_EQ(sent.size(), 2u);  // 499 hours, then the rest down to the cutoff
  EXPECT_EQ(sent[0].query.at("endTime"), std::to_string(end));
  // Both ends of a page count: 500 hourly points span 499 hours.
  EXPECT_EQ(sent[0].query.at("startTime"), std::to_string(end - 499 * kHour));
  EXPECT_EQ(sent[0].query.at("limit"), "500");
  EXPECT_EQ(sent[0].query.at("period"), "1h");
  // One millisecond before the start of the first page, so the point on the border is not fetched
  // twice.
  EXPECT_EQ(sent[1].query.at("endTime"), std::to_string(end - 499 * kHour - 1));
  EXPECT_EQ(sent[1].query.at("startTime"), std::to_string(cutoff));
  EXPECT_EQ((**got)->size(), 6u);
}

TEST_F(FuturesStatisticsTest, PageStartsAreAtMostThreeAndInsideTheRetention) {
  const std::int64_t cutoff = 0;
  // Five-minute points: a page spans 499 x 5 minutes, about 41.6 hours. The 10,000 hours asked for
  // would take hundreds of pages, so here the cap of three ends the list and not the cutoff.
  const auto starts = market_data::statisticPageStarts(60'000 * 5, 10'000 * kHour, -1, cutoff);
  ASSERT_EQ(starts.size(), 3u);
  // The newest page comes first. If the cap cuts something off, it is the oldest part.
  EXPECT_EQ(starts[0], 10'000 * kHour - 499 * 300'000);
  for (auto s : starts) EXPECT_GE(s, cutoff);
  // The end, at 10 h, lies before the cutoff at 20 h: nothing of the window is retained and there
  // are no pages.
  EXPECT_EQ(market_data::statisticPageStarts(kHour, 10 * kHour, 0, 20 * kHour).size(), 0u);
}

TEST_F(FuturesStatisticsTest, AWindowOlderThanTheRetentionAsksForTheLatestPoints) {
  serve(kRatioPath, 200, page(1000, 2).dump());
  FuturesStatisticsClient client(context_);
  // Forty days ago, beyond the 30 days retained, so the window yields no page at all.
  const auto end = nowMs() - 40 * 24 * kHour;
  const auto got = ratios(client, "1h", end, end - 100 * kHour);
  ASSERT_TRUE(got && *got && **got);
  const auto sent = requests(kRatioPath);
  ASSERT_EQ(sent.size(), 1u);
  // Both times have to be left out together. The one request then asks for the latest points
  // instead of a range with no data.
  EXPECT_FALSE(sent[0].query.contains("startTime"));
  EXPECT_FALSE(sent[0].query.contains("endTime"));
}

TEST_F(FuturesStatisticsTest, ALaterFailingPageKeepsTheFirstAndAFailingFirstPageGivesNone) {
  // Counts across both fetches below. Only the very first request succeeds, so the second fetch
  // fails on its first page. The route keeps a reference to it.
  int calls = 0;
  exchange_->rest().route("GET", kRatioPath, [&calls](const FakeService::Request& r) {
    if (++calls == 1) {
      auto rows = page(std::stoll(r.query.at("startTime")), 2);
      rows.push_back({{"timestamp", 5}});           // no ratio: skipped
      rows.push_back({{"longShortRatio", "1.5"}});  // no timestamp: skipped
      // Not even an object: it is skipped like the two incomplete rows, and the page still counts
      // as good.
      rows.push_back("junk");
      return FakeService::Response{.status = 200, .body = rows.dump()};
    }
    return FakeService::Response{.status = 500, .body = "{}"};
  });
  FuturesStatisticsClient client(context_);
  const auto end = nowMs();
  auto got = ratios(client, "1h", end, end - 60 * 24 * kHour);
  ASSERT_TRUE(got && *got && **got);
  // The two complete rows of the first page. The 500 for the second page ends the paging without
  // spoiling what was already read.
  EXPECT_EQ((**got)->size(), 2u);
  got = ratios(client, "1h", end, end - 60 * 24 * kHour);
  ASSERT_TRUE(got && *got);
  // No series, but no back-off either: a 500 gives the caller nothing to wait for.
  EXPECT_FALSE(**got);
}

TEST_F(FuturesStatisticsTest, ATooManyRequestsAnswerIsTheBackOff) {
  serve(kRatioPath, 429, "{}", {{"Retry-After", "60"}});
  FuturesStatisticsClient client(context_);
  const auto end = nowMs();
  const auto got = ratios(client, "5m", end, end - kHour);
  ASSERT_TRUE(got);
  // Unlike the 500 above, a 429 is reported in the middle layer, with the wait taken from
  // Retry-After.
  ASSERT_FALSE(*got);
  EXPECT_EQ(got->error().wait, std::chrono::seconds(60));
}

TEST_F(FuturesStatisticsTest, BasisIsAFractionOfTheIndexPrice) {
  // The second row has an index price of 0, which allows no fraction; it is left out while the
  // first stays, as 5 / 1000 = 0.005.
  serve("/futures/data/basis", 200,
        json::array({{{"timestamp", 1}, {"basis", "5"}, {"indexPrice", "1000"}},
                     {{"timestamp", 2}, {"basis", "5"}, {"indexPrice", "0"}}})
            .dump());
  FuturesStatisticsClient client(context_);
  const auto end = nowMs();
  const auto got = await<StatFetch<StatSeries>>(
      [&](auto done) { return client.fetchBasisSeries("btc/usdt", "5m", end, end - kHour, done); });
  ASSERT_TRUE(got && *got && **got);
  ASSERT_EQ((**got)->size(), 1u);
  EXPECT_DOUBLE_EQ((**got)->front().value, 0.005);
  const auto sent = requests("/futures/data/basis");
  ASSERT_EQ(sent.size(), 1u);
  // This endpoint takes the normalised symbol as "pair", together with a contract type.
  EXPECT_EQ(sent[0].query.at("pair"), "BTCUSDT");
  EXPECT_EQ(sent[0].query.at("contractType"), "PERPETUAL");
}

// A funding time of 0 and a rate that is no number both give none. In every case the middle layer
// holds a value, so the caller is not told to wait.
TEST_F(FuturesStatisticsTest, PremiumIndexNeedsARateAndAFutureTime) {
  struct Case {
    json body;
    bool some;
  };
  const Case cases[] = {
      {{{"lastFundingRate", "0.0001"}, {"nextFundingTime", 1'800'000'000'000}}, true},
      {{{"lastFundingRate", "0.0001"}, {"nextFundingTime", 0}}, false},
      {{{"lastFundingRate", "abc"}, {"nextFundingTime", 1'800'000'000'000}}, false},
  };
  FuturesStatisticsClient client(context_);
  for (const auto& c : cases) {
    serve("/fapi/v1/premiumIndex", 200, c.body.dump());
    const auto got = await<StatFetch<market_data::PremiumIndex>>(
        [&](auto done) { return client.fetchPremiumIndex("BTCUSDT", done); });
    ASSERT_TRUE(got && *got) << c.body.dump();
    EXPECT_EQ(static_cast<bool>(**got), c.some) << c.body.dump();
  }
}

TEST(TakerVolumeKlines, RowsAndTheirFailures) {
  // The rows arrive newest first and come out ascending. The sell volume is not in the answer: it
  // is the quote volume less the taker buy volume, 100 - 40 = 60 for the row at 1000.
  const auto rows = market_data::parseTakerVolumeKlines(
      R"([[2000,"1","1","1","1","1",0,"100",7,"0","120","0"],
          [1000,"1","1","1","1","1",0,"100",3,"0","40","0"]])");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ(rows->front(), (market_data::TakerVolumeRow{1000, 40, 60, 3}));
  // 100 - 120 would be negative, so the difference stops at 0.
  EXPECT_EQ(rows->back().takerSell, 0);  // taker buy above the quote volume
  // Ten elements are too few, since the taker buy volume stands at index 10.
  EXPECT_FALSE(market_data::parseTakerVolumeKlines(R"([[1,2,3,4,5,6,7,8,9,10]])"));
  // One unreadable number fails the whole answer; a row is not skipped here as it is in the
  // statistics series.
  EXPECT_FALSE(
      market_data::parseTakerVolumeKlines(R"([[1000,"1","1","1","1","1",0,"x",3,"0","40","0"]])"));
}

TEST_F(FuturesStatisticsTest, ACompositeTimeframeSumsItsBaseKlinesPerBucket) {
  constexpr std::int64_t kDay = 24 * kHour;
  json rows = json::array();
  for (int d = 0; d < 4; ++d) {
    // Each day has a quote volume of 100, a taker buy volume of 30 and 2 trades, which makes the
    // sums of a bucket easy to follow.
    rows.push_back({d * kDay, "1", "1", "1", "1", "1", 0, "100", 2, "0", "30", "0"});
  }
  serve("/fapi/v1/klines", 200, rows.dump());
  FuturesStatisticsClient client(context_);
  const auto got = await<StatFetch<market_data::TakerRows>>([&](auto done) {
    return client.fetchTakerVolume(false, "BTCUSDT", "2d", 4 * kDay, 300, 0, done);
  });
  ASSERT_TRUE(got && *got && **got);
  const auto sent = requests("/fapi/v1/klines");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].query.at("interval"), "1d");
  // Two days for each of the 300 buckets.
  EXPECT_EQ(sent[0].query.at("limit"), "600");
  // Buckets start on odd day numbers: day 0 alone, days 1-2, day 3 alone.
  ASSERT_EQ((**got)->size(), 3u);
  EXPECT_EQ((**got)->at(1).openTimeMs, kDay);
  // Days 1 and 2 together: 30 + 30 bought, and 2 + 2 trades in the count below.
  EXPECT_EQ((**got)->at(1).takerBuy, 60);
  EXPECT_EQ((**got)->at(1).tradeCount, 4);
}

}  // namespace
