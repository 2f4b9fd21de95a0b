// Copyright The Vorn Authors.
// Start-up on a "Local State" file of arbitrary bytes: the browser's whole
// Local State registry reads it, every key is read with its getter, one key
// is written and the store is committed. A readable file must keep every
// value it held; a damaged one must survive byte for byte as
// "Local State.bad".

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/check.h"
#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/json/json_reader.h"
#include "base/logging.h"
#include "base/memory/scoped_refptr.h"
#include "base/no_destructor.h"
#include "base/values.h"
#include "chrome/browser/prefs/browser_prefs.h"
#include "components/prefs/json_pref_store.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"

namespace {

// The key written after start-up: an integer the browser itself writes.
constexpr char kWrittenKey[] = "vorn.network.cost";

const base::FilePath& UserDataDir() {
  static base::NoDestructor<base::ScopedTempDir> dir([] {
    base::ScopedTempDir d;
    CHECK(d.CreateUniqueTempDir());
    return d;
  }());
  return dir->GetPath();
}

void ReadWithRegisteredGetter(const PrefService& prefs, const std::string& name) {
  const PrefService::Preference* pref = prefs.FindPreference(name);
  CHECK(pref);
  switch (pref->GetType()) {
    case base::Value::Type::BOOLEAN:
      prefs.GetBoolean(name);
      break;
    case base::Value::Type::INTEGER:
      prefs.GetInteger(name);
      break;
    case base::Value::Type::DOUBLE:
      prefs.GetDouble(name);
      break;
    case base::Value::Type::STRING:
      prefs.GetString(name);
      break;
    case base::Value::Type::LIST:
      prefs.GetList(name);
      break;
    case base::Value::Type::DICT:
      prefs.GetDict(name);
      break;
    default:
      CHECK(false) << "unexpected registered type of " << name;
  }
  CHECK(pref->GetValue());
  CHECK(pref->GetValue()->type() == pref->GetType());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Every damaged file logs an error; millions of them only slow the run.
  logging::SetMinLogLevel(logging::LOGGING_FATAL);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const base::FilePath path = UserDataDir().Append("Local State");
  const base::FilePath bad = UserDataDir().Append("Local State.bad");
  base::DeleteFile(bad);
  CHECK(base::WriteFile(path, bytes));

  // What the store should keep: the file's object, or nothing.
  std::optional<base::Value> original = base::JSONReader::Read(bytes, base::JSON_PARSE_RFC);
  const bool readable = original && original->is_dict();

  int written;
  {
    auto registry = base::MakeRefCounted<PrefRegistrySimple>();
    RegisterLocalState(registry.get());
    PrefService local_state(registry, std::make_unique<JsonPrefStore>(path));
    CHECK_EQ(readable,
             local_state.GetInitializationStatus() == PersistentPrefStore::PREF_READ_ERROR_NONE);

    for (const std::string& name : local_state.GetRegisteredPrefNames())
      ReadWithRegisteredGetter(local_state, name);

    written = local_state.GetInteger(kWrittenKey) == 1 ? 2 : 1;
    local_state.SetInteger(kWrittenKey, written);
    CHECK_EQ(written, local_state.GetInteger(kWrittenKey));
    local_state.CommitPendingWrite();
  }

  if (readable) {
    CHECK(!base::PathExists(bad));
    base::Value::Dict expected = std::move(*original).TakeDict();
    expected.SetByDottedPath(kWrittenKey, written);
    std::string text;
    CHECK(base::ReadFileToString(path, &text));
    std::optional<base::Value> stored = base::JSONReader::Read(text, base::JSON_PARSE_RFC);
    CHECK(stored && stored->is_dict());
    CHECK(stored->GetDict() == expected);
  } else {
    std::string kept;
    CHECK(base::ReadFileToString(bad, &kept));
    CHECK(kept == bytes);
    // The store started empty: the new file holds the written key alone.
    std::string text;
    CHECK(base::ReadFileToString(path, &text));
    base::Value::Dict expected;
    expected.SetByDottedPath(kWrittenKey, written);
    std::optional<base::Value> stored = base::JSONReader::Read(text, base::JSON_PARSE_RFC);
    CHECK(stored && stored->is_dict());
    CHECK(stored->GetDict() == expected);
  }
  return 0;
}
