#pragma once
// The MACD shadow books as the service gives them to an administrator: the books answer, whose
// trades are those of the asked book only when one is asked, and the live-book answer; and the
// pager's range text a walk reads.

#include <functional>
#include <string>
#include <utility>

#include "analytics/macd/shadow/shadow_texts.h"
#include "e2e/walk.h"
#include "support/fakes/fake_service.h"

namespace e2e {

inline constexpr char kShadowBooksPath[] = "/dashboard/macd-shadow-books";

inline void serveShadowBooks(support::FakeService& service, std::function<json()> answer,
                             const std::string& liveBook) {
  service.route("GET", kShadowBooksPath,
                [answer = std::move(answer)](const support::FakeService::Request& r) {
                  auto body = answer();
                  if (const auto book = r.query.find("book"); book != r.query.end()) {
                    json trades = json::array();
                    for (const auto& trade : body["recent_trades"])
                      if (trade["book_key"] == book->second) trades.push_back(trade);
                    body["recent_trades"] = trades;
                  }
                  return support::FakeService::Response::json(200, body.dump());
                });
  service.route("GET", "/admin/strategy/live-book",
                support::FakeService::Response::json(
                    200, json{{"live_books", json::array({liveBook})}}.dump()));
}

// "1–10 of 12" in the walk's language.
inline std::string shadowPageRange(const AppLanguage& language, int first, int last, int total) {
  std::string text = language.text(macd::shadow_texts::kPageRange);
  const auto put = [&text](const std::string& name, int value) {
    text.replace(text.find(name), name.size(), std::to_string(value));
  };
  put("{first}", first);
  put("{last}", last);
  put("{total}", total);
  return text;
}

}  // namespace e2e
