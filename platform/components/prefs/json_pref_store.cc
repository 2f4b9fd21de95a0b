#include "components/prefs/json_pref_store.h"

#include <errno.h>

#include <string>

#include "base/files/file_util.h"
#include "base/files/important_file_writer.h"
#include "base/json/json_reader.h"
#include "base/json/json_writer.h"
#include "base/logging.h"
#include "base/task/sequenced_task_runner.h"
#include "components/prefs/pref_registry.h"

JsonPrefStore::JsonPrefStore(const base::FilePath& path) : path_(path) {}

JsonPrefStore::~JsonPrefStore() {
  CommitPendingWrite();
}

const base::Value* JsonPrefStore::GetValue(std::string_view key) const {
  return values_.FindByDottedPath(key);
}

void JsonPrefStore::SetValue(std::string_view key, base::Value value, uint32_t flags) {
  values_.SetByDottedPath(key, std::move(value));
  ScheduleWrite(flags);
}

void JsonPrefStore::RemoveValue(std::string_view key, uint32_t flags) {
  if (values_.RemoveByDottedPath(key)) {
    // Leave no empty parents behind: "a.b.c" removed may empty "a.b".
    std::string parent(key);
    while (true) {
      size_t dot = parent.rfind('.');
      if (dot == std::string::npos)
        break;
      parent.resize(dot);
      const base::Value::Dict* dict = values_.FindDictByDottedPath(parent);
      if (!dict || !dict->empty())
        break;
      values_.RemoveByDottedPath(parent);
    }
    ScheduleWrite(flags);
  }
}

PersistentPrefStore::PrefReadError JsonPrefStore::ReadPrefs() {
  values_.clear();
  // What a killed write left behind; no write of this store has run yet.
  base::ImportantFileWriter::DeleteLeftoverTemporaryFiles(path_);
  std::string text;
  // A link is followed (a user may link "Local State" elsewhere), to a
  // regular file only.
  switch (base::ReadRegularFileToString(path_, kMaxFileSize, &text)) {
    case base::RegularFileRead::kOk:
      break;
    case base::RegularFileRead::kMissing:
      read_error_ = PREF_READ_ERROR_NO_FILE;
      return read_error_;
    default:
      // Unreadable (a FIFO, a device, a folder, too large): leave it where it
      // is and never write over it.
      read_error_ = PREF_READ_ERROR_ACCESS_DENIED;
      writable_ = false;
      LOG(ERROR) << "Can't read the preferences file " << path_;
      return read_error_;
  }
  // Text nested deeper than the reader goes counts as corrupt.
  std::optional<base::Value> value = base::JSONReader::Read(text, base::JSON_PARSE_RFC);
  if (value && value->is_dict()) {
    values_ = std::move(*value).TakeDict();
    read_error_ = PREF_READ_ERROR_NONE;
    return read_error_;
  }
  read_error_ = value ? PREF_READ_ERROR_JSON_TYPE : PREF_READ_ERROR_JSON_PARSE;
  if (MoveDamagedFileAside()) {
    LOG(ERROR) << "The preferences file " << path_ << " is damaged; it was moved to "
               << DamagedCopyPath(0);
  } else {
    writable_ = false;
    LOG(ERROR) << "The preferences file " << path_
               << " is damaged and could not be moved aside; it will not be written";
  }
  return read_error_;
}

base::FilePath JsonPrefStore::DamagedCopyPath(int n) const {
  base::FilePath bad = path_.AddExtension("bad");
  return n == 0 ? bad : bad.AddExtension(std::to_string(n));
}

bool JsonPrefStore::MoveDamagedFileAside() {
  // Each move goes to a name that is free: rename() would silently replace
  // whatever stands there, and that is an earlier damaged file.
  auto taken = [](const base::FilePath& path) {
    base::stat_wrapper_t st;
    return base::File::Lstat(path, &st) == 0 || errno != ENOENT;
  };
  base::DeleteFile(DamagedCopyPath(kMaxDamagedCopies - 1));
  for (int n = kMaxDamagedCopies - 2; n >= 0; --n) {
    const base::FilePath from = DamagedCopyPath(n);
    if (!taken(from))
      continue;
    const base::FilePath to = DamagedCopyPath(n + 1);
    if (taken(to) || !base::ReplaceFile(from, to, nullptr))
      return false;
  }
  return !taken(DamagedCopyPath(0)) && base::ReplaceFile(path_, DamagedCopyPath(0), nullptr);
}

void JsonPrefStore::ScheduleWrite(uint32_t flags) {
  pending_write_ = true;
  if (flags & PrefRegistry::LOSSY_PREF)
    return;
  if (commit_timer_.IsRunning())
    return;
  if (!base::SequencedTaskRunner::HasCurrentDefault()) {
    DoWrite();
    return;
  }
  commit_timer_.Start(FROM_HERE, kCommitInterval,
                      base::BindOnce(&JsonPrefStore::DoWrite, base::Unretained(this)));
}

void JsonPrefStore::CommitPendingWrite() {
  commit_timer_.Stop();
  if (pending_write_)
    DoWrite();
}

void JsonPrefStore::DoWrite() {
  pending_write_ = false;
  // Every way out says what became of the write, so that nobody reports
  // values as saved that are not on disk.
  last_write_result_ = WriteResult::kFailed;
  if (!writable_)
    return;
  std::optional<std::string> text = base::WriteJson(values_);
  if (!text) {
    // Every later write would fail the same way; say so rather than drop
    // the user's changes without a word.
    LOG(ERROR) << "Can't serialise the preferences of " << path_ << "; the file is not written";
    return;
  }
  if (base::ImportantFileWriter::WriteFileAtomically(path_, *text)) {
    ++write_count_;
    last_write_result_ = WriteResult::kWritten;
  } else {
    LOG(ERROR) << "Can't write the preferences file " << path_;
  }
}
