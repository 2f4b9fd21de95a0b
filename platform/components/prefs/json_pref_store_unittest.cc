/*
 * Drives JsonPrefStore through a PrefService over real files in a temporary folder. A test plants
 * files, starts a service, then checks its initialization status, its values, what lies in the
 * folder and often the captured error log. Writes are forced with CommitPendingWrite, and where
 * the files are checked after a run, a scope ends first so that the store's destructor, which also
 * commits, has had its chance to write.
 */
#include "components/prefs/json_pref_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/json/json_common.h"
#include "base/logging.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/task_environment.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"

namespace {

// A user-data folder with "Local State" in it, read by a fresh store each
// time the browser "starts".
class JsonPrefStoreFilesTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.CreateUniqueTempDir()); }

  // Builds a new registry and store each time, so nothing carries over between starts but the
  // files. The default of 4096 is what a test sees when no stored value was read.
  std::unique_ptr<PrefService> Start() {
    auto registry = base::MakeRefCounted<PrefRegistrySimple>();
    registry->RegisterIntegerPref("vorn.limits.ram_mb", 4096);
    registry->RegisterListPref("vorn.sidebar.apps");
    return std::make_unique<PrefService>(registry, std::make_unique<JsonPrefStore>(file()));
  }

  base::FilePath file() const { return dir_.GetPath().Append("Local State"); }
  // Builds the names by hand, apart from the store's private DamagedCopyPath: bad(0) is "Local
  // State.bad", bad(2) is "Local State.bad.2".
  base::FilePath bad(int n) const {
    base::FilePath path = file().AddExtension("bad");
    return n == 0 ? path : path.AddExtension(std::to_string(n));
  }
  // Gives a marker text on failure, so a missing file shows up as a plain mismatch in the
  // comparison.
  std::string Read(const base::FilePath& path) const {
    std::string text;
    return base::ReadFileToString(path, &text) ? text : "<unreadable>";
  }
  // Lstat does not follow links, so a link counts as existing whatever it points to.
  bool Exists(const base::FilePath& path) const {
    base::stat_wrapper_t st;
    return base::File::Lstat(path, &st) == 0;
  }
  // Gives the file type bits of the entry itself, a link being a link, or 0 when nothing is there.
  mode_t KindOf(const base::FilePath& path) const {
    base::stat_wrapper_t st;
    return base::File::Lstat(path, &st) == 0 ? (st.st_mode & S_IFMT) : 0;
  }

  // With mock time the store's ten-second commit timer does not run down in real time.
  base::test::TaskEnvironment env_{base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  base::test::ScopedLogCapture log_;
  base::ScopedTempDir dir_;
};

// What stands where "Local State" should be, none of it a readable file:
// start-up neither waits nor reads it, the store starts empty, and the thing
// stays as it is (never moved aside as damaged data, never written over).
TEST_F(JsonPrefStoreFilesTest, SpecialFilesAreUnreadableNotDamaged) {
  struct Case {
    const char* what;
    std::function<void(const base::FilePath&)> make;
  } cases[] = {
      {"FIFO", [](const base::FilePath& p) { ASSERT_EQ(0, mkfifo(p.value().c_str(), 0600)); }},
      {"link to /dev/zero",
       [](const base::FilePath& p) { ASSERT_EQ(0, symlink("/dev/zero", p.value().c_str())); }},
      {"link to a FIFO",
       [](const base::FilePath& p) {
         const std::string fifo = p.value() + " fifo";
         ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
         ASSERT_EQ(0, symlink(fifo.c_str(), p.value().c_str()));
       }},
      {"folder",
       [](const base::FilePath& p) {
         ASSERT_TRUE(base::CreateDirectory(p));
         ASSERT_TRUE(base::WriteFile(p.Append("inside"), "x"));
       }},
      {"file over the size limit",
       [](const base::FilePath& p) {
         // Valid JSON with a value other than the default: had the file been read, the check below
         // would see 1 and not 4096.
         ASSERT_TRUE(base::WriteFile(p, "{\"vorn\": {\"limits\": {\"ram_mb\": 1}}}"));
         // Sparse: the size is there without the bytes on disk.
         ASSERT_EQ(0, truncate(p.value().c_str(), JsonPrefStore::kMaxFileSize + 1));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one folder, and mkfifo and symlink fail on a name already taken, so each
    // case starts from an empty one.
    ASSERT_TRUE(base::DeletePathRecursively(dir_.GetPath()));
    ASSERT_TRUE(base::CreateDirectory(dir_.GetPath()));
    c.make(file());
    // Taken before the start and compared after it: a rename over a link would leave a regular
    // file in its place.
    const mode_t kind = KindOf(file());
    log_.Clear();

    {
      auto prefs = Start();
      EXPECT_EQ(PersistentPrefStore::PREF_READ_ERROR_ACCESS_DENIED,
                prefs->GetInitializationStatus());
      EXPECT_EQ(4096, prefs->GetInteger("vorn.limits.ram_mb"));
      // The new value is served from memory although the store will not write it to disk.
      prefs->SetInteger("vorn.limits.ram_mb", 2048);
      EXPECT_EQ(2048, prefs->GetInteger("vorn.limits.ram_mb"));
      prefs->CommitPendingWrite();
    }

    EXPECT_EQ(kind, KindOf(file()));
    EXPECT_FALSE(Exists(bad(0)));
    // Exactly one message: once the read has made the store unwritable, DoWrite returns before it
    // logs.
    EXPECT_EQ(std::vector<std::string>{"Can't read the preferences file " + file().value()},
              log_.MessagesAt(logging::LOGGING_ERROR));
  }
}

// The counterpart of the link cases above: the target's kind decides, not the link.
TEST_F(JsonPrefStoreFilesTest, ALinkToARegularFileIsRead) {
  const base::FilePath elsewhere = dir_.GetPath().Append("elsewhere.json");
  ASSERT_TRUE(base::WriteFile(elsewhere, "{\"vorn\": {\"limits\": {\"ram_mb\": 1234}}}"));
  ASSERT_EQ(0, symlink(elsewhere.value().c_str(), file().value().c_str()));

  auto prefs = Start();
  EXPECT_EQ(PersistentPrefStore::PREF_READ_ERROR_NONE, prefs->GetInitializationStatus());
  EXPECT_EQ(1234, prefs->GetInteger("vorn.limits.ram_mb"));
  EXPECT_TRUE(log_.MessagesAt(logging::LOGGING_ERROR).empty());
}

TEST_F(JsonPrefStoreFilesTest, EveryDamagedFileIsKeptUpToTheBound) {
  // One more damaged start than copies are kept.
  std::vector<std::string> damaged;
  // Runs with i from 0 to 5, so six damaged files compete for five places.
  for (int i = 0; i <= JsonPrefStore::kMaxDamagedCopies; ++i) {
    // The closing brace is left out, which makes the text a parse error, and the number tells the
    // copies apart.
    damaged.push_back("{\"damaged\": " + std::to_string(i));
    ASSERT_TRUE(base::WriteFile(file(), damaged.back()));
    auto prefs = Start();
    EXPECT_EQ(PersistentPrefStore::PREF_READ_ERROR_JSON_PARSE, prefs->GetInitializationStatus());
    EXPECT_EQ(damaged.back(), Read(bad(0)));
    // The store writes again once the damaged file is aside.
    prefs->SetInteger("vorn.limits.ram_mb", 100 + i);
    prefs->CommitPendingWrite();
    // The whole file is compared: it holds the one changed key, and the default of the sidebar
    // list is not written.
    EXPECT_EQ("{\"vorn\":{\"limits\":{\"ram_mb\":" + std::to_string(100 + i) + "}}}", Read(file()));
  }
  // Newest first: ".bad", ".bad.1", ...; the very first one has gone.
  for (int n = 0; n < JsonPrefStore::kMaxDamagedCopies; ++n) {
    SCOPED_TRACE(n);
    // With six texts, n = 0 expects index 5, the newest, and n = 4 expects index 1; index 0 was
    // dropped.
    EXPECT_EQ(damaged[damaged.size() - 1 - static_cast<size_t>(n)], Read(bad(n)));
  }
  EXPECT_FALSE(Exists(bad(JsonPrefStore::kMaxDamagedCopies)));
}

// With ".bad" to ".bad.3" taken and ".bad.4" impossible to delete, the first step of the shift,
// from 3 to 4, finds its target taken and gives up. No copy has moved by then, and the store stops
// writing, so the damaged original survives too.
TEST_F(JsonPrefStoreFilesTest, ADamagedFileThatCannotGoAsideReplacesNoEarlierOne) {
  for (int n = 0; n < JsonPrefStore::kMaxDamagedCopies - 1; ++n)
    ASSERT_TRUE(base::WriteFile(bad(n), "old " + std::to_string(n)));
  // The oldest slot can't be emptied: a folder with something in it.
  const base::FilePath oldest = bad(JsonPrefStore::kMaxDamagedCopies - 1);
  ASSERT_TRUE(base::CreateDirectory(oldest));
  ASSERT_TRUE(base::WriteFile(oldest.Append("keep"), "k"));
  ASSERT_TRUE(base::WriteFile(file(), "[damaged"));

  {
    auto prefs = Start();
    EXPECT_EQ(PersistentPrefStore::PREF_READ_ERROR_JSON_PARSE, prefs->GetInitializationStatus());
    // Gives the store something to write, so that an unchanged file below proves it held back.
    prefs->SetInteger("vorn.limits.ram_mb", 1);
    prefs->CommitPendingWrite();
  }

  EXPECT_EQ("[damaged", Read(file()));
  for (int n = 0; n < JsonPrefStore::kMaxDamagedCopies - 1; ++n)
    EXPECT_EQ("old " + std::to_string(n), Read(bad(n)));
  EXPECT_EQ("k", Read(oldest.Append("keep")));
}

TEST_F(JsonPrefStoreFilesTest, TemporaryFilesOfAKilledWriteGoAtTheNextStart) {
  const base::FilePath dir = dir_.GetPath();
  const base::FilePath outside = dir.Append("outside.txt");
  ASSERT_TRUE(base::WriteFile(outside, "outside"));
  // Left by killed writes of this file.
  const std::vector<std::string> leftovers = {"Local State.tmpAbC123", "Local State.tmp000000"};
  for (const std::string& name : leftovers)
    ASSERT_TRUE(base::WriteFile(dir.Append(name), "{\"half"));
  // Not the writer's own, or not regular files: they stay.
  const std::vector<std::string> kept_files = {"Local State.tmpAbC12", "Local State.tmpAbC1234",
                                               "Local State.tmpAb-123", "Preferences.tmpAbC123",
                                               "Local State.bad"};
  for (const std::string& name : kept_files)
    ASSERT_TRUE(base::WriteFile(dir.Append(name), "keep"));
  // This name, like those of the FIFO and the folder below, fits the pattern, so only the kind of
  // the entry can save it. The link's target is checked as well.
  ASSERT_EQ(0,
            symlink(outside.value().c_str(), dir.Append("Local State.tmpLink00").value().c_str()));
  ASSERT_EQ(0, mkfifo(dir.Append("Local State.tmpFifo00").value().c_str(), 0600));
  ASSERT_TRUE(base::CreateDirectory(dir.Append("Local State.tmpDir000")));
  ASSERT_TRUE(base::WriteFile(file(), "{\"vorn\": {\"limits\": {\"ram_mb\": 7}}}"));

  auto prefs = Start();

  EXPECT_EQ(7, prefs->GetInteger("vorn.limits.ram_mb"));
  for (const std::string& name : leftovers)
    EXPECT_FALSE(Exists(dir.Append(name))) << name;
  for (const std::string& name : kept_files)
    EXPECT_EQ("keep", Read(dir.Append(name))) << name;
  EXPECT_TRUE(base::IsLink(dir.Append("Local State.tmpLink00")));
  EXPECT_EQ("outside", Read(outside));
  EXPECT_EQ(static_cast<mode_t>(S_IFIFO), KindOf(dir.Append("Local State.tmpFifo00")));
  EXPECT_TRUE(base::DirectoryExists(dir.Append("Local State.tmpDir000")));
}

// The first run leaves a good file; the second sets a value nested too deep to serialise, and the
// good file must outlast the failed write.
TEST_F(JsonPrefStoreFilesTest, AValueTheWriterCannotTakeIsLoggedNotDroppedSilently) {
  {
    auto prefs = Start();
    prefs->SetInteger("vorn.limits.ram_mb", 512);
    prefs->CommitPendingWrite();
  }
  const std::string written = Read(file());
  // "vorn" and "sidebar" and the top level nest around the list.
  base::Value::List deep;
  // Wraps the list limit - 3 times, which makes limit - 2 lists; with the three dictionaries
  // around them the depth is limit + 1. For a limit of 10 that is 7 wraps, 8 lists and 11 levels.
  // Adding 3 to i, not subtracting it from the limit, keeps the unsigned arithmetic from wrapping.
  for (size_t i = 0; i + 3 < base::internal::kAbsoluteMaxDepth; ++i) {
    base::Value::List outer;
    outer.Append(std::move(deep));
    deep = std::move(outer);
  }
  auto prefs = Start();
  prefs->SetList("vorn.sidebar.apps", std::move(deep));
  prefs->CommitPendingWrite();

  EXPECT_EQ(written, Read(file()));
  EXPECT_EQ(std::vector<std::string>{"Can't serialise the preferences of " + file().value() +
                                     "; the file is not written"},
            log_.MessagesAt(logging::LOGGING_ERROR));
}

}  // namespace
