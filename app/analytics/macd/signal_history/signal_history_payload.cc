/*
 * Builds the signal history request and turns its answer into a payload, from a parsed tree or
 * straight from text. The text path feeds JSON events to a builder that drafts each row as it
 * closes and keeps the rest as a small tree; both paths then meet in payloadOf. The asynchronous
 * entry runs decoding on a worker and hands the result back through a shared slot.
 */
#include "analytics/macd/signal_history/signal_history_payload.h"

#include <deque>
#include <utility>

#include "common/json_fields.h"
#include "common/markets/scanner_timeframes.h"
#include "platform/json_events.h"
#include "platform/json_worker.h"

namespace macd {
namespace {

using nlohmann::json;

// Builds the answer's tree except the rows of `data`: each row is built alone, taken apart at
// its end and freed while the next one is read, so the worker never holds (or frees) the tree of
// thousands of rows at once. Its events are called directly by the reader, not virtually.
class RowStreamingBuilder final : public platform::JsonEventTypes {
 public:
  // `root` is written through a reference and must outlive the builder. The false turns off the
  // tree builder's exceptions, so errors come back as a false return.
  explicit RowStreamingBuilder(json& root) : top_(root, false) {}

  // Every event goes to exactly one tree: the open row's if there is one, else the answer's. The
  // handlers below follow the same rule.
  bool null() { return inRow() ? row_->null() : top_.null(); }
  bool boolean(bool v) { return inRow() ? row_->boolean(v) : top_.boolean(v); }
  bool number_integer(number_integer_t v) {
    return inRow() ? row_->number_integer(v) : top_.number_integer(v);
  }
  bool number_unsigned(number_unsigned_t v) {
    return inRow() ? row_->number_unsigned(v) : top_.number_unsigned(v);
  }
  // The tree keeps the value, not its text: the number's text is not copied for it.
  bool number_float(number_float_t v, std::string_view) {
    static const string_t unread;
    return inRow() ? row_->number_float(v, unread) : top_.number_float(v, unread);
  }
  bool string(string_t& v) { return inRow() ? row_->string(v) : top_.string(v); }
  bool binary(binary_t& v) { return inRow() ? row_->binary(v) : top_.binary(v); }
  bool key(string_t& v) {
    // Only keys of the root object are remembered, so a "data" key nested deeper cannot be
    // mistaken for the row list.
    if (depth_ == 1) topKey_ = v;
    return inRow() ? row_->key(v) : top_.key(v);
  }
  bool start_object(std::size_t size) {
    // Counted before anything is built, so nesting beyond the limit stops the parse at once.
    if (++depth_ > platform::kMaxJsonDepth) return false;
    // A row of `data` starts.
    if (depth_ == 3 && inData_) {
      // The root object is depth 1, the `data` list 2 and a row 3. An object inside a list inside
      // `data` opens at depth 4 and starts no row. The row's parser is made before the event is
      // forwarded, so that it receives its own opening brace.
      rowValue_ = json();
      row_.emplace(rowValue_, false);
    }
    return inRow() ? row_->start_object(size) : top_.start_object(size);
  }
  bool end_object() {
    const bool ok = inRow() ? row_->end_object() : top_.end_object();
    // Objects nested in a row close at depth 4 or more, so this matches only the row's own end.
    // The row's parser has already taken the closing brace, and it is dropped before the value it
    // refers to is replaced.
    if (depth_ == 3 && row_) {
      row_.reset();
      addSignalHistoryRow(rows, draftSignalHistoryRow(rowValue_));
      rowValue_ = json();
    }
    --depth_;
    return ok;
  }
  bool start_array(std::size_t size) {
    if (++depth_ > platform::kMaxJsonDepth) return false;
    // Depth 2 restricts this to the list that is the direct value of the root's `data` key; lists
    // inside rows leave the flag alone.
    if (depth_ == 2 && topKey_ == "data") inData_ = true;
    return inRow() ? row_->start_array(size) : top_.start_array(size);
  }
  bool end_array() {
    const bool ok = inRow() ? row_->end_array() : top_.end_array();
    if (depth_ == 2) inData_ = false;
    --depth_;
    return ok;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
  }

  std::deque<RowDraft> rows;

 private:
  bool inRow() const { return row_.has_value(); }
  // Scalars and lists directly in `data` are no rows: they go to the tree's (empty) list.
  nlohmann::detail::json_sax_dom_parser<json> top_;
  std::optional<nlohmann::detail::json_sax_dom_parser<json>> row_;
  json rowValue_;
  std::string topKey_;
  // Containers open right now, the root included; raised before an opening event is handled and
  // lowered after a closing one.
  std::size_t depth_ = 0;
  bool inData_ = false;
};

std::vector<std::string> boundedTexts(const nlohmann::json& value) {
  auto texts = common::textList(value);
  if (texts.size() > kMaxSignalHistoryChoices) texts.resize(kMaxSignalHistoryChoices);
  return texts;
}

}  // namespace

// Macd, BTCUSDT, 15m, 24 hours and UTC give "macd|BTCUSDT|15m|24|UTC". A parameter added to the
// request belongs here as well, or two different questions would share a key. The paging time is
// not part of it.
std::string signalHistoryRequestKey(const SignalHistoryParameters& p) {
  return std::string(signalHistoryModeName(p.mode)) + "|" + p.symbol + "|" + p.timeframe + "|" +
         std::to_string(p.windowHours) + "|" + p.timeZone;
}

// Mode and window are always sent; an empty symbol, timeframe or time zone is left out instead of
// being sent blank. `beforeTimeMs` is given when asking for an older page.
core::ApiRequest signalHistoryRequest(const SignalHistoryParameters& p,
                                      std::optional<std::int64_t> beforeTimeMs) {
  core::ApiRequest request;
  request.path = std::string(kSignalHistoryPath);
  auto& query = request.repeatedQuery;
  query.emplace_back("mode", std::string(signalHistoryModeName(p.mode)));
  query.emplace_back("window_hours", std::to_string(p.windowHours));
  if (!p.symbol.empty()) query.emplace_back("symbol", p.symbol);
  if (!p.timeframe.empty()) query.emplace_back("timeframe", p.timeframe);
  if (beforeTimeMs) query.emplace_back("before_time_ms", std::to_string(*beforeTimeMs));
  if (!p.timeZone.empty()) query.emplace_back("timezone", p.timeZone);
  request.statusRule = core::StatusRule::Only200;
  request.shape = core::BodyShape::Object;
  request.decodeOffMainThread = true;
  return request;
}

namespace {

SignalHistoryPayload payloadOf(const json& answer, std::deque<RowDraft>&& rows) {
  SignalHistoryPayload payload;
  payload.symbol = common::memberText(answer, "symbol").value_or("");
  payload.timeframe = common::memberText(answer, "timeframe").value_or("15m");
  const auto& more = common::memberOrNull(answer, "has_more_history");
  // Only a JSON true counts: a missing member, 1 or "true" all read as no more history.
  payload.hasMoreHistory = more.is_boolean() && more.get<bool>();
  payload.lastUpdated = common::memberText(answer, "last_updated");
  payload.availableSymbols = boundedTexts(common::memberOrNull(answer, "available_symbols"));
  // The list is cut to its limit before sorting, so the server's order decides which timeframes
  // remain.
  payload.availableTimeframes =
      common::sortTimeframes(boundedTexts(common::memberOrNull(answer, "available_timeframes")));
  payload.columns = signalHistoryColumns(answer, std::move(rows));
  return payload;
}

platform::Failure notAnObject() {
  return platform::Failure::plain("The signal history answer is no object");
}

}  // namespace

// Here `data` is still in the tree, so its rows are drafted first; payloadOf takes rows only from
// the deque.
platform::Result<SignalHistoryPayload> signalHistoryPayloadFrom(nlohmann::json&& answer) {
  if (!answer.is_object()) return std::unexpected(notAnObject());
  std::deque<RowDraft> rows;
  const auto& data = common::memberOrNull(answer, "data");
  if (data.is_array())
    for (const auto& row : data)
      if (row.is_object()) addSignalHistoryRow(rows, draftSignalHistoryRow(row));
  return payloadOf(answer, std::move(rows));
}

// Rows drafted before a syntax error are discarded with the builder, so a broken answer never
// gives a partial payload. Valid JSON whose root is a list or a scalar passes the parse and is
// refused by the object check.
platform::Result<SignalHistoryPayload> decodeSignalHistoryText(std::string_view text) {
  json answer;
  RowStreamingBuilder builder(answer);
  if (!platform::readJsonEventsWith(text, builder))
    return std::unexpected(platform::Failure::plain("The signal history answer is not valid JSON"));
  if (!answer.is_object()) return std::unexpected(notAnObject());
  return payloadOf(answer, std::move(builder.rows));
}

void decodeSignalHistoryAsync(std::optional<std::string> contentType, std::string body,
                              std::function<void(platform::Result<SignalHistoryPayload>)> done) {
  // Written by the worker before the hand-off, read by the main loop after it.
  auto slot = std::make_shared<std::optional<platform::Result<SignalHistoryPayload>>>();
  // Both callbacks share ownership of the slot, so it lives until the second has run, whichever is
  // released first.
  platform::detail::runOnWorker(
      [slot, contentType = std::move(contentType), body = std::move(body)]() mutable {
        try {
          auto text = platform::decodeBodyText(contentType, body);
          // Swapping with an empty string releases the raw body's buffer before the parse, where
          // clear() could keep its capacity. The body is not read again.
          std::string().swap(body);
          if (!text)
            slot->emplace(std::unexpected(std::move(text.error())));
          else
            slot->emplace(decodeSignalHistoryText(*text));
        } catch (const std::exception& e) {
          // Exceptions become failures in the slot, because the callback below dereferences it
          // without checking that it was filled.
          slot->emplace(std::unexpected(platform::detail::converterThrew(e.what())));
        } catch (...) {
          slot->emplace(std::unexpected(platform::detail::converterThrew(nullptr)));
        }
      },
      [slot, done = std::move(done)] {
        if (done) done(std::move(**slot));
      });
}

}  // namespace macd
