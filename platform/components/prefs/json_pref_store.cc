#include "components/prefs/json_pref_store.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "base/files/file_util.h"
#include "base/files/important_file_writer.h"
#include "base/json/json_reader.h"
#include "base/json/json_writer.h"
#include "base/logging.h"
#include "base/task/sequenced_task_runner.h"
#include "components/prefs/pref_registry.h"

namespace {

enum class FileRead { kOk, kMissing, kUnreadable };

// Reads the preferences file when it is a regular file of at most
// JsonPrefStore::kMaxFileSize bytes. A link is followed (a user may link
// "Local State" elsewhere) but only to a regular file. Nothing else is opened
// for reading, and the open never waits: a FIFO in place of the file would
// otherwise hold start-up for ever, a link to /dev/zero read until memory
// runs out.
FileRead ReadPrefsFile(const base::FilePath& path, std::string* text) {
  text->clear();
  base::stat_wrapper_t st;
  if (base::File::Stat(path, &st) != 0)
    return errno == ENOENT ? FileRead::kMissing : FileRead::kUnreadable;
  if (!S_ISREG(st.st_mode) || st.st_size > JsonPrefStore::kMaxFileSize)
    return FileRead::kUnreadable;
  // O_NONBLOCK in case something else took the file's place since the stat.
  const int fd = open(path.value().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0)
    return errno == ENOENT ? FileRead::kMissing : FileRead::kUnreadable;
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
            st.st_size <= JsonPrefStore::kMaxFileSize;
  // The file may grow while it is read; the limit holds for what is read.
  const size_t limit = static_cast<size_t>(JsonPrefStore::kMaxFileSize);
  char buf[65536];
  while (ok) {
    const ssize_t n = read(fd, buf, sizeof(buf));
    if (n < 0) {
      if (errno == EINTR)
        continue;
      ok = false;
    } else if (n == 0) {
      break;
    } else if (text->size() + static_cast<size_t>(n) > limit) {
      ok = false;
    } else {
      text->append(buf, static_cast<size_t>(n));
    }
  }
  close(fd);
  if (!ok)
    text->clear();
  return ok ? FileRead::kOk : FileRead::kUnreadable;
}

}  // namespace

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
  switch (ReadPrefsFile(path_, &text)) {
    case FileRead::kMissing:
      read_error_ = PREF_READ_ERROR_NO_FILE;
      return read_error_;
    case FileRead::kUnreadable:
      // Unreadable: leave it where it is and never write over it.
      read_error_ = PREF_READ_ERROR_ACCESS_DENIED;
      writable_ = false;
      LOG(ERROR) << "Can't read the preferences file " << path_;
      return read_error_;
    case FileRead::kOk:
      break;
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
    LOG(ERROR) << "Can't serialise the preferences of " << path_
               << "; the file is not written";
    return;
  }
  if (base::ImportantFileWriter::WriteFileAtomically(path_, *text)) {
    ++write_count_;
    last_write_result_ = WriteResult::kWritten;
  } else {
    LOG(ERROR) << "Can't write the preferences file " << path_;
  }
}
