#ifndef COMPONENTS_PREFS_JSON_PREF_STORE_H_
#define COMPONENTS_PREFS_JSON_PREF_STORE_H_

#include <cstdint>
#include <memory>

#include "base/files/file_path.h"
#include "base/time/time.h"
#include "base/timer/timer.h"
#include "components/prefs/persistent_pref_store.h"

// The user's values of one store, kept in a JSON file ("Local State" or a
// profile's "Preferences"). Changes are batched: a write is scheduled a
// moment after the first change and writes everything then, atomically
// (temporary file, flush, rename). A corrupt file is moved aside to
// "<name>.bad" before anything is written, and the store starts empty; older
// damaged files move on to "<name>.bad.1" and up. A file that can't be read
// (no access, too large, or not a regular file at all: a FIFO, a device, a
// folder) is left where it is, never written over, and the store starts
// empty.
class JsonPrefStore : public PersistentPrefStore {
 public:
  // What the latest write of the file came to. Each write holds every value,
  // so after kWritten the file has all of them until the next change.
  enum class WriteResult {
    kNone,     // nothing was written yet
    kWritten,  // the file was replaced
    kFailed,   // the file was not written (its folder refused it, or the
               // store keeps off a damaged file it could not move aside)
  };

  // How long changes gather before one write.
  static constexpr base::TimeDelta kCommitInterval = base::Seconds(10);
  // Far above any real profile; a larger file is not read at all.
  static constexpr int64_t kMaxFileSize = int64_t{256} * 1024 * 1024;
  // Damaged files kept: "<name>.bad" (the newest) and "<name>.bad.1" to
  // "<name>.bad.4"; the oldest is dropped when a sixth comes.
  static constexpr int kMaxDamagedCopies = 5;

  explicit JsonPrefStore(const base::FilePath& path);
  JsonPrefStore(const JsonPrefStore&) = delete;
  JsonPrefStore& operator=(const JsonPrefStore&) = delete;
  ~JsonPrefStore() override;

  const base::Value* GetValue(std::string_view key) const override;
  void SetValue(std::string_view key, base::Value value, uint32_t flags) override;
  void RemoveValue(std::string_view key, uint32_t flags) override;
  PrefReadError ReadPrefs() override;
  PrefReadError GetReadError() const override { return read_error_; }
  void CommitPendingWrite() override;
  const base::Value::Dict& GetValues() const override { return values_; }

  const base::FilePath& path() const { return path_; }
  bool HasPendingWrite() const { return pending_write_; }
  // Files written so far (tests and benchmarks count them).
  int write_count() const { return write_count_; }
  WriteResult last_write_result() const { return last_write_result_; }

 private:
  void ScheduleWrite(uint32_t flags);
  void DoWrite();
  // "<name>.bad" for 0, "<name>.bad.<n>" for n above.
  base::FilePath DamagedCopyPath(int n) const;
  // Moves the file to "<name>.bad", first moving older damaged copies one
  // number up. False when that would replace any of them.
  bool MoveDamagedFileAside();

  const base::FilePath path_;
  base::Value::Dict values_;
  PrefReadError read_error_ = PREF_READ_ERROR_NONE;
  // False when the file could not be read or a damaged file could not be
  // moved aside: then the store never writes, so the user's file is not lost.
  bool writable_ = true;
  bool pending_write_ = false;
  int write_count_ = 0;
  WriteResult last_write_result_ = WriteResult::kNone;
  base::OneShotTimer commit_timer_;
};

#endif  // COMPONENTS_PREFS_JSON_PREF_STORE_H_
