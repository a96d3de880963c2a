#include "platform/storage/preference_writer.h"

#include <glib.h>

#include <utility>

namespace platform {

Result<std::unique_ptr<PreferenceWriter>> PreferenceWriter::start(sqlite::Connection db) {
  auto upsert = sqlite::prepare(db.get(),
                                "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
                                "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  if (!upsert) return std::unexpected(upsert.error());
  auto remove = sqlite::prepare(db.get(), "DELETE FROM preferences WHERE key = ?1");
  if (!remove) return std::unexpected(remove.error());
  return std::unique_ptr<PreferenceWriter>(
      new PreferenceWriter(std::move(db), std::move(*upsert), std::move(*remove)));
}

PreferenceWriter::PreferenceWriter(sqlite::Connection db, sqlite::Statement upsert,
                                   sqlite::Statement remove)
    : db_(std::move(db)),
      upsert_(std::move(upsert)),
      remove_(std::move(remove)),
      thread_([this] { run(); }) {}

PreferenceWriter::~PreferenceWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
  // Statements go before the connection, which then checkpoints the journal as it closes.
  upsert_.reset();
  remove_.reset();
  db_.reset();
}

void PreferenceWriter::put(std::string key, std::string value) {
  queue(std::move(key), std::move(value));
}

void PreferenceWriter::erase(std::string key) { queue(std::move(key), std::nullopt); }

void PreferenceWriter::queue(std::string key, std::optional<std::string> value) {
  {
    std::lock_guard lock(mutex_);
    pending_.insert_or_assign(std::move(key), std::move(value));  // a newer change wins
    ++queued_;
  }
  wake_.notify_one();
}

void PreferenceWriter::flush() {
  std::unique_lock lock(mutex_);
  const uint64_t target = queued_;
  committed_.wait(lock, [&] { return written_ >= target; });
}

void PreferenceWriter::run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || !pending_.empty(); });
    if (pending_.empty()) return;  // stopping with nothing left
    Batch batch = std::exchange(pending_, {});
    const uint64_t upTo = queued_;
    lock.unlock();

    // Writer thread: the disk work happens without the lock, so the main thread never waits.
    auto result = commit(batch);

    lock.lock();
    if (!result) {
      g_warning("Preferences could not be saved: %s", result.error().message.c_str());
      // Kept for the next batch unless a newer change replaced them meanwhile; a failure is
      // not retried on its own, so a full or locked disk does not spin this thread.
      for (auto& [key, value] : batch) pending_.try_emplace(key, std::move(value));
      if (stopping_) pending_.clear();  // the last attempt failed: the values stay in memory
    }
    written_ = upTo;
    committed_.notify_all();
    if (!result && !stopping_) {
      wake_.wait(lock, [&] { return stopping_ || queued_ != upTo; });
    }
  }
}

Result<void> PreferenceWriter::commit(const Batch& batch) {
  sqlite3* db = db_.get();
  if (auto begun = sqlite::run(db, "BEGIN IMMEDIATE"); !begun) return begun;
  for (const auto& [key, value] : batch) {
    sqlite3_stmt* statement = value ? upsert_.get() : remove_.get();
    const bool bound =
        sqlite::bindText(statement, 1, key) && (!value || sqlite::bindText(statement, 2, *value));
    const int rc = bound ? sqlite3_step(statement) : SQLITE_MISUSE;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc != SQLITE_DONE) {
      Failure failure = sqlite::failureOf(db, "Writing a preference");
      sqlite::run(db, "ROLLBACK");
      return std::unexpected(failure);
    }
  }
  if (auto done = sqlite::run(db, "COMMIT"); !done) {
    sqlite::run(db, "ROLLBACK");
    return done;
  }
  return {};
}

}  // namespace platform
