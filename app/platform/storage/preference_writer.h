#pragma once
// The preference store's one writer thread: takes changed keys from the main thread, coalesces
// them while a commit is under way and commits each batch in one transaction, so every row on
// disk holds either its old or its new value. Internal to PreferenceStore.

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/failure.h"
#include "platform/storage/sqlite_handle.h"

namespace platform {

class PreferenceWriter {
 public:
  // Takes over an open database holding the preferences table; from here on only the writer
  // thread touches it.
  static Result<std::unique_ptr<PreferenceWriter>> start(sqlite::Connection db);
  ~PreferenceWriter();  // commits everything queued, then stops the thread

  PreferenceWriter(const PreferenceWriter&) = delete;
  PreferenceWriter& operator=(const PreferenceWriter&) = delete;

  // Main thread: queue the new text of `key`, or its removal. Never waits on disk.
  void put(std::string key, std::string value);
  void erase(std::string key);
  // Main thread: waits until everything queued so far was committed (or failed and was logged).
  void flush();

 private:
  using Batch = std::map<std::string, std::optional<std::string>>;  // nullopt: remove the row

  PreferenceWriter(sqlite::Connection db, sqlite::Statement upsert, sqlite::Statement remove);
  void queue(std::string key, std::optional<std::string> value);
  void run();
  Result<void> commit(const Batch& batch);

  std::mutex mutex_;
  std::condition_variable wake_;       // the writer waits here for work or the stop
  std::condition_variable committed_;  // flush() waits here
  Batch pending_;                      // guarded by mutex_: newest change per key
  uint64_t queued_ = 0;                // guarded: changes handed over so far
  uint64_t written_ = 0;               // guarded: changes the writer has finished with
  bool stopping_ = false;              // guarded

  // Writer thread only (after start).
  sqlite::Connection db_;
  sqlite::Statement upsert_;
  sqlite::Statement remove_;

  std::thread thread_;  // last: starts once everything above exists
};

}  // namespace platform
