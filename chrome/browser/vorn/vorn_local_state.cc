/*
 * Gives access to preferences in Local State, with a fallback for when there is none. The other
 * functions ask LocalState() afresh on each call and keep no pointer, so they follow the browser
 * process through start-up and shutdown.
 */
#include "chrome/browser/vorn/vorn_local_state.h"

#include <string>

#include "base/json/json_reader.h"
#include "base/json/json_writer.h"
#include "base/no_destructor.h"
#include "base/time/time.h"
#include "chrome/browser/browser_process.h"
#include "components/prefs/pref_service.h"

namespace vorn {

PrefService* LocalState() {
  return g_browser_process ? g_browser_process->local_state() : nullptr;
}

std::string LocalStateString(const char* key) {
  PrefService* local_state = LocalState();
  return local_state ? local_state->GetString(key) : std::string();
}

const base::Value::List& LocalStateList(const char* key) {
  // The function returns a reference, so the fallback must outlive the call; this shared empty
  // list is never destroyed.
  static const base::NoDestructor<base::Value::List> kNoItems;
  PrefService* local_state = LocalState();
  return local_state ? local_state->GetList(key) : *kNoItems;
}

std::optional<base::Value::Dict> ReadJsonDictPref(const char* key) {
  PrefService* local_state = LocalState();
  if (!local_state)
    return std::nullopt;
  return base::JSONReader::ReadDict(local_state->GetString(key), base::JSON_PARSE_RFC);
}

void WriteRequestRecord(const char* key, base::Value::Dict& request) {
  // Set() replaces an earlier "at", so a dictionary can be sent again. The caller's copy keeps the
  // stamp even if nothing is stored.
  request.Set("at", base::Time::Now().InMillisecondsFSinceUnixEpoch());
  const std::optional<std::string> json = base::WriteJson(request);
  if (!json)
    return;
  if (PrefService* local_state = LocalState())
    local_state->SetString(key, *json);
}

}  // namespace vorn
